#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The small window of a batch run, "Tarot": "Reading Tarot for:" and the name, and an "Ok"
// button that shows only when the run has to wait for the user. It has no close box.
class BatchStatusF : public QWidget {
  Q_OBJECT

 public:
  BatchStatusF(const QString& appPath, const QString& userName, QWidget* parent = nullptr);

  // Centres the window on the screen.
  void CenterOnScreen();
  // Shows "Ok" and handles events until it is pressed.
  void WaitForOk();
  bool done() const { return done_; }
  QLabel* nameLabel() const { return name_; }
  QPushButton* okButton() const { return ok_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QImage picture_;
  QLabel* name_;
  QPushButton* ok_;
  bool done_ = false;
};
