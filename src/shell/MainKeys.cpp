// The main window's keyboard: the command keys and the focus frame on the table.
#include "shell/MainF.h"

#include "reading/CardPointer.h"
#include "reading/ReadingLayout.h"
#include "shell/CardMenus.h"
#include "shell/PictureWidgets.h"
#include "shell/ReadingMenus.h"
#include "shell/ProgramState.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QShortcut>

namespace {

// The keys of the commands, shown in the tool tips of their buttons and in the menus.
struct CommandKey {
  int button;
  QKeyCombination keys;
};
constexpr CommandKey kCommandKeys[] = {
    {7, Qt::CTRL | Qt::Key_N},  // New Reading
    {4, Qt::CTRL | Qt::Key_H},  // Shuffle
    {5, Qt::CTRL | Qt::Key_T},  // Cut
    {6, Qt::CTRL | Qt::Key_D},  // Deal
};
constexpr QKeyCombination kSelectSpreadKey = Qt::CTRL | Qt::Key_L;

QString WithKeys(const QString& tip, const QKeySequence& keys) {
  return tip + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) + u')';
}

}  // namespace

void MainF::ConnectKeys() {
  for (const CommandKey& command : kCommandKeys) {
    PictureButton* button = buttons_[static_cast<size_t>(command.button)];
    auto* shortcut = new QShortcut(QKeySequence(command.keys), this);
    connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    button->setToolTip(WithKeys(button->toolTip(), shortcut->key()));
  }
  // The menu bar is hidden, so the window itself carries the entry's key.
  menus_.selectSpread->setShortcut(QKeySequence(kSelectSpreadKey));
  addAction(menus_.selectSpread);
  buttons_[3]->setToolTip(WithKeys(buttons_[3]->toolTip(), menus_.selectSpread->shortcut()));

  keys_.openViewer = [this](int position) {
    if (state_.flags.DealInProgress || reading_->Animating() || !pointer_->openViewer) return;
    // As with a click: a card lying face down is turned first, the viewer opens on the next Enter.
    if (state_.reading.Layout[static_cast<size_t>(position)].IsFaceDown(0)) {
      pointer_->TurnFaceUp(position, 0);
      return;
    }
    pointer_->openViewer(position, 0);
  };
  keys_.showCardsMenu = [this](int position) {
    if (state_.flags.DealInProgress || reading_->Animating()) return;
    const LayoutPos& pos = state_.reading.Layout[static_cast<size_t>(position)];
    cards_->ShowMenu(position, picTable_->mapToGlobal(scale_.Scaled(QPoint(pos.X1, pos.Y2 + 2))));
  };
}

bool MainF::HandleTableKey(QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) keys_.TabbedIn();
      picTable_->update();
      return false;
    }
    case QEvent::FocusOut:
      picTable_->update();
      return false;
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (!keys_.Key(key->key(), key->modifiers())) return false;
      picTable_->update();
      return true;
    }
    default:
      return false;
  }
}

void MainF::NoteMousePress(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return;
  if (watched != picTable_ && watched != picPick_ && watched != picMove_) return;
  keys_.MousePressed();
  picTable_->update();
}

void MainF::DrawFocusFrame(QPainter& painter) {
  if (!picTable_->hasFocus() || !keys_.frameShown()) return;
  const LayoutPos& pos = state_.reading.Layout[static_cast<size_t>(keys_.focused())];
  // Just outside the card's black frame and round the label under it, so that no dash runs
  // through the label's text; white under a dark dash, so it shows on any table top.
  QRect design(QPoint(pos.X1 - 3, pos.Y1 - 3), QPoint(pos.X2 + 3, pos.Y2 + 3));
  const QRect label = view_->LabelRect(keys_.focused());
  if (!label.isEmpty()) design = design.united(label.adjusted(-3, -1, 3, 2));
  const QRect frame = scale_.Scaled(design);
  const int width = std::max(2, static_cast<int>(2 * scale_.factor));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, width));
  painter.drawRect(frame);
  painter.setPen(QPen(QColor(170, 20, 40), width, Qt::DashLine));
  painter.drawRect(frame);
}
