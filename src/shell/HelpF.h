#pragma once

#include <QWidget>

class QTextBrowser;

// The help file in a window of its own; its Close button and Esc close it.
class HelpF : public QWidget {
  Q_OBJECT

 public:
  explicit HelpF(const QString& appPath, QWidget* parent = nullptr);
  QTextBrowser* browser() const { return browser_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QTextBrowser* browser_;
};

// The help file's path in the program folder.
QString HelpFilePath(const QString& appPath);
