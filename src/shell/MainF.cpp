#include "shell/MainF.h"

#include "shell/ProgramState.h"
#include "shell/Settings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>

MainF::MainF(ProgramState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
  setWindowTitle(QStringLiteral("Keswin Tarot"));
  setObjectName(QStringLiteral("MainF"));
  resize(800, 600);
  move(0, 0);

  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  QAction* exit = file->addAction(QStringLiteral("E&xit"));
  exit->setObjectName(QStringLiteral("mnuExit"));
  connect(exit, &QAction::triggered, this, &MainF::ShutDown);

  status_ = new QLabel(this);
  status_->setAlignment(Qt::AlignCenter);
  setCentralWidget(status_);
  UpdateLabels();
}

void MainF::UpdateLabels() {
  const QString deck = state_.DeckIndex >= 0 && state_.DeckIndex < state_.DeckCount()
                           ? state_.DeckCaptions[state_.DeckIndex].Caption
                           : state_.DeckName;
  status_->setText(QStringLiteral("Deck: %1\nSpread: %2\nCards in the deck: %3")
                       .arg(deck, state_.SpreadName)
                       .arg(state_.DeckString.size()));
}

void MainF::ShutDown() {
  if (shutDown_) return;
  shutDown_ = true;
  SaveSettings(state_, this);
  hide();
  QApplication::quit();
}

void MainF::closeEvent(QCloseEvent* event) {
  ShutDown();
  event->accept();
}
