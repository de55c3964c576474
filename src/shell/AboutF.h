#pragma once

#include <QDialog>

// "About Tarot": the maker's notices in white over the About picture; a click closes it.
class AboutF : public QDialog {
  Q_OBJECT

 public:
  explicit AboutF(const QString& appPath, QWidget* parent = nullptr);

  // The groups of lines shown, separated by white rules.
  static QList<QStringList> Notices();
  // The program's version, as the build was made.
  static QString Version();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};
