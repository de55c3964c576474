#pragma once

#include <QMainWindow>

struct ProgramState;
class QLabel;

// The program's one lasting window.
class MainF : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainF(ProgramState& state, QWidget* parent = nullptr);

  // Writes the settings once and ends the program, whichever way it is asked for.
  void ShutDown();
  bool IsShutDown() const { return shutDown_; }

  // Shows the current deck and spread.
  void UpdateLabels();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  ProgramState& state_;
  QLabel* status_ = nullptr;
  bool shutDown_ = false;
};
