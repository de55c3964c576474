/*
 * Builds the Spread Designer dialog: a grid surface on the left, spread and position fields on the
 * right, a File menu and a position pop-up menu. Every edit is passed to the SpreadDesigner
 * member, which keeps the design and the DesignFields that ShowFields copies back into the
 * widgets; most commands go through Run. The busy_ flag is set through BusyScope while widgets are
 * filled from code, so that their change signals are not fed back into the designer as edits. The
 * grid view paints the designer's surface image and passes mouse and key events to handlers that
 * Connect sets.
 */
#include "spreads/LayoutF.h"

#include "components/BusyScope.h"
#include "components/DialogParts.h"
#include "interp/QuestionDialogs.h"
#include "reading/CardPointer.h"
#include "reading/ReadingLayout.h"
#include "spreads/SpreadF.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace designer_detail {

// The box that follows the pointer while a position is dragged.
class MovingBox : public QWidget {
 public:
  explicit MovingBox(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("picMove")); }
  QString number;
  std::function<void()> onClick;

 protected:
  // The box is teal with a white outline. The rectangle is shrunk by one pixel so the outline's
  // right and bottom edges fall inside the widget.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 128, 128));
    p.setPen(Qt::white);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawText(rect(), Qt::AlignCenter, number);
  }
  // Any mouse button calls onClick, if it is set; Connect sets it to the designer's ClickMoving.
  void mousePressEvent(QMouseEvent*) override {
    if (onClick) onClick();
  }
};

// The grid surface with the frame around the position shown in the details.
class GridView : public QWidget {
 public:
  GridView(SpreadDesigner& designer, QWidget* parent) : QWidget(parent), designer_(designer) {
    setObjectName(QStringLiteral("Picture2"));
    // The view is sized once, at construction, to the designer's surface.
    setFixedSize(designer.surface().size());
    moving = new MovingBox(this);
    moving->hide();
  }

  // The press, move and release handlers are called without a check, so all three must be set
  // before the widget receives mouse events; Connect does this. Only onKey may be empty.
  std::function<void(QMouseEvent*)> onPress;
  std::function<void(QMouseEvent*)> onMove;
  std::function<void(QMouseEvent*)> onRelease;
  std::function<bool(QKeyEvent*)> onKey;
  MovingBox* moving;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, designer_.surface().image());
    const DesignFields& fields = designer_.fields;
    // The frame is not drawn during a drag, while the moving box stands in for the position.
    if (fields.frameShown && !designer_.dragging()) {
      const DesignGrid& grid = designer_.grid();
      QPen pen(palette().color(QPalette::ToolTipBase), 2);
      pen.setJoinStyle(Qt::MiterJoin);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      // A border of 2 drawn inside the frame's (box + 3) extent.
      QSizeF box(grid.CardBoxW, grid.CardBoxH);
      if (fields.crossing) box.transpose();  // a crossing position lies turned
      p.drawRect(QRectF(fields.frameAt, box + QSizeF(3, 3)).adjusted(1, 1, -1, -1));
    }
  }
  void mousePressEvent(QMouseEvent* event) override { onPress(event); }
  void mouseMoveEvent(QMouseEvent* event) override { onMove(event); }
  void mouseReleaseEvent(QMouseEvent* event) override { onRelease(event); }
  // A key that onKey does not claim, or any key when onKey is empty, goes to the base handler so
  // it can pass on to the dialog.
  void keyPressEvent(QKeyEvent* event) override {
    if (!onKey || !onKey(event)) QWidget::keyPressEvent(event);
  }

 private:
  SpreadDesigner& designer_;
};

}  // namespace designer_detail

using designer_detail::GridView;

namespace {

// The designer keeps comments with CRLF line ends, while the text box shows LF. ShownComment
// converts for display and WorkingComment converts back, so the comment handler compares texts in
// their CRLF form.
QString ShownComment(const QString& crlf) { return QString(crlf).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
QString WorkingComment(const QString& field) { return QString(field).replace(u'\n', QStringLiteral("\r\n")); }

QPushButton* PlainButton(QWidget* parent, const char* caption, const char* name) {
  QPushButton* button = NamedButton(parent, QString::fromLatin1(caption), QString::fromLatin1(name));
  // Enter in a text field must not press a button of the window.
  button->setAutoDefault(false);
  return button;
}

QLabel* Caption(QWidget* parent, const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

}  // namespace

// The designer receives two callbacks that use this dialog as parent: one for choosing categories
// and one for selecting a spread. The spread callback copies the database folder. The category
// callback keeps a reference to parts.categoryNames, which must therefore outlive the dialog. Open
// runs before the controls are built, so BuildControls can size the grid from the opened design.
// ShowFields comes after Connect, and the fixed size constraint makes the dialog follow its
// contents.
LayoutF::LayoutF(const DesignerParts& parts, Messages& messages, QWidget* parent)
    : QDialog(parent),
      designer_(
          SpreadDesigner::Services{
              parts.databaseFolder, parts.categoryNames,
              [this, &names = parts.categoryNames](QString& list) { ::ChooseCategories(this, names, list); },
              [this, databaseFolder = parts.databaseFolder, &messages](qint32 preselect) {
                return SelectSpread(this, databaseFolder, messages, preselect);
              }},
          messages),
      busy_(parts.busy) {
  setWindowTitle(QStringLiteral("Spread Designer"));
  setObjectName(QStringLiteral("LayoutF"));
  designer_.Open(parts.reading, parts.deckSizeMode);
  BuildControls();
  BuildMenus();
  Connect();
  ShowFields();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// This clears the callback set in BuildControls, so the surface no longer calls into the grid once
// the dialog is being destroyed.
LayoutF::~LayoutF() { designer_.surface().onChanged = nullptr; }

QWidget* LayoutF::grid() const { return grid_; }
QWidget* LayoutF::movingBox() const { return grid_->moving; }

void LayoutF::BuildControls() {
  auto* frame = new QFrame(this);
  frame->setFrameShape(QFrame::Panel);
  frame->setFrameShadow(QFrame::Sunken);
  grid_ = new GridView(designer_, frame);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->setContentsMargins(2, 2, 2, 2);
  frameLayout->addWidget(grid_, 0, Qt::AlignLeft | Qt::AlignTop);
  // The moving box takes the card box size of the design opened in the constructor.
  grid_->moving->setFixedSize(designer_.grid().CardBoxW, designer_.grid().CardBoxH);
  // Every change to the surface schedules a repaint of the grid.
  designer_.surface().onChanged = [this] { grid_->update(); };

  // The spread: name, deck size, table size and the file buttons.
  auto* spread = new QGroupBox(this);
  auto* lblLayout = new QLabel(QStringLiteral("Spread"), spread);
  lblLayout->setObjectName(QStringLiteral("lblLayout"));
  QFont heading = lblLayout->font();
  heading.setBold(true);
  lblLayout->setFont(heading);
  txtLayNm_ = new QLineEdit(spread);
  txtLayNm_->setObjectName(QStringLiteral("txtLayNm"));
  // The radio buttons' indices 0 to 2 are the deck size values that ShowFields compares and that
  // EditDeckSize receives.
  const char* sizeCaptions[] = {"Full Deck", "Major ", "Court"};
  auto* sizes = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) {
    optDkSz_[i] = new QRadioButton(QString::fromLatin1(sizeCaptions[i]), spread);
    optDkSz_[i]->setObjectName(QStringLiteral("optDkSz%1").arg(i));
    sizes->addWidget(optDkSz_[i]);
  }
  sizes->addStretch();
  // The button is checkable, but ShowFields resets its check state from fields.large after each
  // click.
  eCmdLarge_ = PlainButton(spread, "Large Layout", "eCmdLarge");
  eCmdLarge_->setCheckable(true);
  // Load, Save and New are stored in cmdFile_ in that order, and Connect relies on indices 0, 1
  // and 2.
  cmdFile_[0] = PlainButton(spread, "&Load", "cmdLay0");
  cmdFile_[1] = PlainButton(spread, "&Save", "cmdLay1");
  cmdFile_[2] = PlainButton(spread, "&New", "cmdLay2");
  auto* files = new QHBoxLayout;
  for (QPushButton* button : cmdFile_) files->addWidget(button);
  auto* spreadLayout = new QVBoxLayout(spread);
  spreadLayout->addWidget(lblLayout);
  spreadLayout->addWidget(txtLayNm_);
  spreadLayout->addLayout(sizes);
  auto* largeRow = new QHBoxLayout;
  largeRow->addWidget(eCmdLarge_);
  largeRow->addStretch();
  spreadLayout->addLayout(largeRow);
  spreadLayout->addLayout(files);

  // The details of one position.
  auto* details = new QGroupBox(this);
  lblCardIX_ = new QLabel(details);
  lblCardIX_->setObjectName(QStringLiteral("lblCardIX"));
  lblCardIX_->setToolTip(QStringLiteral("Card Position"));
  lblCardIX_->setAlignment(Qt::AlignCenter);
  lblCardIX_->setFrameShape(QFrame::StyledPanel);
  lblCardIX_->setMinimumWidth(40);
  QFont bold = lblCardIX_->font();
  bold.setBold(true);
  lblCardIX_->setFont(bold);
  cmdPrev_ = new QToolButton(details);
  cmdPrev_->setObjectName(QStringLiteral("cmdLay3"));
  cmdPrev_->setArrowType(Qt::LeftArrow);
  cmdPrev_->setToolTip(QStringLiteral("Previous Card"));
  cmdPrev_->setAccessibleName(cmdPrev_->toolTip());
  cmdNext_ = new QToolButton(details);
  cmdNext_->setObjectName(QStringLiteral("cmdLay4"));
  cmdNext_->setArrowType(Qt::RightArrow);
  cmdNext_->setToolTip(QStringLiteral("Next Card"));
  cmdNext_->setAccessibleName(cmdNext_->toolTip());
  txtLabel_ = new QLineEdit(details);
  txtLabel_->setObjectName(QStringLiteral("txtLabel"));
  cmdCategories_ = PlainButton(details, "Categories", "cmdLay5");
  lblCategories_ = new QLabel(details);
  lblCategories_->setObjectName(QStringLiteral("lblCard2"));
  lblCategories_->setWordWrap(true);
  lblCategories_->setStyleSheet(QStringLiteral("QLabel { background: white; color: black; border: 1px solid gray; padding: 2px; }"));
  // This leaves room for two lines of text plus 6 pixels for padding and border; with a line
  // spacing of 16, that is 38.
  lblCategories_->setMinimumHeight(2 * lblCategories_->fontMetrics().lineSpacing() + 6);
  lblCategories_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  txtComment_ = new QPlainTextEdit(details);
  txtComment_->setObjectName(QStringLiteral("txtComment"));
  // Tab moves the focus on instead of being typed into the comment.
  txtComment_->setTabChangesFocus(true);
  // The height fits five lines plus 12 pixels; with a line spacing of 16, that is 92.
  txtComment_->setFixedHeight(5 * txtComment_->fontMetrics().lineSpacing() + 12);
  chkCrossing_ = new QCheckBox(QStringLiteral("C&rosses the card beneath (turned a quarter)"), details);
  chkCrossing_->setObjectName(QStringLiteral("chkCrossing"));

  auto* order = new QHBoxLayout;
  order->addWidget(cmdPrev_);
  order->addWidget(lblCardIX_);
  order->addWidget(cmdNext_);
  order->addStretch();
  auto* detailLayout = new QGridLayout(details);
  detailLayout->addWidget(Caption(details, "Deal Order:"), 0, 0);
  detailLayout->addLayout(order, 0, 1);
  QLabel* labelCaption = Caption(details, "Card La&bel:");
  labelCaption->setBuddy(txtLabel_);
  detailLayout->addWidget(labelCaption, 1, 0);
  detailLayout->addWidget(txtLabel_, 1, 1);
  detailLayout->addWidget(cmdCategories_, 2, 0, Qt::AlignTop);
  detailLayout->addWidget(lblCategories_, 2, 1);
  QLabel* comments = Caption(details, "Co&mments:");
  comments->setBuddy(txtComment_);
  comments->setAlignment(Qt::AlignRight | Qt::AlignTop);
  detailLayout->addWidget(comments, 3, 0);
  detailLayout->addWidget(txtComment_, 3, 1);
  detailLayout->addWidget(chkCrossing_, 4, 1);
  detailLayout->setColumnStretch(1, 1);

  auto* right = new QVBoxLayout;
  right->addWidget(spread);
  right->addWidget(details);
  right->addStretch();
  auto* columns = new QHBoxLayout;
  columns->addWidget(frame, 0, Qt::AlignTop);
  columns->addLayout(right, 1);
  auto* main = new QVBoxLayout(this);
  main->addLayout(columns);
  spread->setMinimumWidth(280);

  // The filter on these two fields is what lets eventFilter select their text when they gain
  // focus.
  for (QWidget* field : {static_cast<QWidget*>(txtLabel_), static_cast<QWidget*>(txtComment_)}) {
    field->installEventFilter(this);
  }
}

void LayoutF::BuildMenus() {
  auto* bar = new QMenuBar(this);
  // setMenuBar places the bar above the columns, outside the layout's rows.
  layout()->setMenuBar(bar);
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  auto entry = [this, file](const char* caption, const char* name, QKeySequence keys, auto&& work) {
    QAction* action = file->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, work);
    return action;
  };
  // Each File entry runs its designer command through Run; "Copy as New Spread" has no shortcut.
  entry("New Spread", "mnuNew", QKeySequence(Qt::CTRL | Qt::Key_N), [this] { Run([this] { designer_.New(); }); });
  entry("Copy as New Spread", "mnuCopyAsNew", QKeySequence(), [this] { Run([this] { designer_.CopyAsNew(); }); });
  entry("Load Spread...", "mnuLoad", QKeySequence(Qt::CTRL | Qt::Key_L), [this] { Run([this] { designer_.Load(); }); });
  entry("Save Spread...", "mnuSave", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Run([this] { designer_.Save(false); }); });
  entry("Save As New Spread...", "mnuSaveAsNew", QKeySequence(Qt::CTRL | Qt::Key_R),
        [this] { Run([this] { designer_.Save(true); }); });
  entry("Delete Spread", "mnuDelete", QKeySequence(Qt::CTRL | Qt::Key_D), [this] { Run([this] { designer_.Delete(); }); });
  file->addSeparator();
  // Exit calls reject, so it goes through the designer's Exit check like any other way of closing.
  entry("E&xit", "mnuExit", QKeySequence(Qt::CTRL | Qt::Key_X), [this] { reject(); });

  // The pop-up menu of a position; it never shows on the menu bar.
  popUp_ = new QMenu(QStringLiteral("PopUp"), this);
  popUp_->setObjectName(QStringLiteral("mnuPop"));
  deleteCard_ = popUp_->addAction(QStringLiteral("Delete Card"));
  deleteCard_->setObjectName(QStringLiteral("mnuDeleteCard"));
  connect(deleteCard_, &QAction::triggered, this, [this] { Run([this] { designer_.DeletePopUpTarget(); }); });
  popUp_->addSeparator();
  dealOrder_ = popUp_->addMenu(QStringLiteral("Deal Order"));
  dealOrder_->setObjectName(QStringLiteral("mnuDealOrder"));
  QAction* first = dealOrder_->addAction(QStringLiteral("1"));
  first->setObjectName(QStringLiteral("mnuNmb"));
  first->setData(1);
  connect(first, &QAction::triggered, this, [this] { Run([this] { designer_.DealOrder(1); }); });
  connect(popUp_, &QMenu::aboutToShow, this, &LayoutF::RebuildDealOrder);
}

// Every entry after the first is removed and deleted later, then entries 2 to DesignCardCount are
// added. With 5 positions the submenu lists 1 to 5; with 0 or 1 positions only the fixed 1
// remains.
void LayoutF::RebuildDealOrder() {
  const QList<QAction*> entries = dealOrder_->actions();
  for (qsizetype i = 1; i < entries.size(); ++i) {
    dealOrder_->removeAction(entries[i]);
    entries[i]->deleteLater();
  }
  for (int n = 2; n <= designer_.design.DesignCardCount; ++n) {
    QAction* entry = dealOrder_->addAction(QString::number(n));
    entry->setObjectName(QStringLiteral("mnuNmb"));
    entry->setData(n);
    connect(entry, &QAction::triggered, this, [this, n] { Run([this, n] { designer_.DealOrder(n); }); });
  }
}

void LayoutF::Connect() {
  // ShowFields runs after every press. A press that the designer answers with PopUp opens the
  // position menu at the pointer's screen position.
  grid_->onPress = [this](QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const auto outcome = designer_.Press(PointerCode(event->button(), event->modifiers()), at);
    ShowFields();
    if (outcome == SpreadDesigner::PressOutcome::PopUp) OpenPopUp(event->globalPosition().toPoint());
  };
  // Moves outside a drag are ignored. During a drag the designer updates the position, and the
  // moving box follows movingAt.
  grid_->onMove = [this](QMouseEvent* event) {
    if (!designer_.dragging()) return;
    designer_.Move(event->position().toPoint());
    grid_->moving->move(designer_.movingAt());
  };
  // A release counts only while dragging. FocusNewLabel afterwards moves the focus only if the
  // designer reports that a position was added.
  grid_->onRelease = [this](QMouseEvent* event) {
    if (!designer_.dragging()) return;
    Run([&] { designer_.Release(event->position().toPoint()); });
    FocusNewLabel();
  };
  // A press on the moving box goes to the box, not the grid, so it is handled here through
  // ClickMoving.
  grid_->moving->onClick = [this] { Run([this] { designer_.ClickMoving(); }); };
  // The grid by keyboard: arrows move the shown position by half a cell, Insert adds one,
  // Delete removes the shown one. Tab reaches it (before the name field); a drag on it leaves
  // the focus where it was, except that a new position hands it to its label.
  grid_->setFocusPolicy(Qt::TabFocus);
  // The dialog opens with focus in the name field; the grid gains focus by Tab only, never by a
  // click.
  txtLayNm_->setFocus();
  grid_->setAccessibleName(QStringLiteral("Spread grid"));
  // Any modifier other than the keypad flag leaves the key unhandled, so Shift+Left or Ctrl+Delete
  // go to the base handler, while keypad keys still count. NudgeCurrent takes the vertical step
  // first and the horizontal step second.
  grid_->onKey = [this](QKeyEvent* event) {
    if (event->modifiers() & ~Qt::KeypadModifier) return false;
    switch (event->key()) {
      case Qt::Key_Left: Run([this] { designer_.NudgeCurrent(0, -0.5f); }); return true;
      case Qt::Key_Right: Run([this] { designer_.NudgeCurrent(0, 0.5f); }); return true;
      case Qt::Key_Up: Run([this] { designer_.NudgeCurrent(-0.5f, 0); }); return true;
      case Qt::Key_Down: Run([this] { designer_.NudgeCurrent(0.5f, 0); }); return true;
      case Qt::Key_Insert:
        Run([this] { designer_.AddPositionOnGrid(); });
        FocusNewLabel();
        return true;
      case Qt::Key_Delete: Run([this] { designer_.DeleteCurrent(); }); return true;
      default: return false;
    }
  };

  // Each field handler does nothing while busy_ is set, so text written by ShowFields is not sent
  // back as an edit.
  connect(txtLayNm_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!busy_) designer_.EditName(text);
  });
  // Only the option being turned on reports, so switching options gives one EditDeckSize call.
  for (int i = 0; i < 3; ++i) {
    connect(optDkSz_[i], &QRadioButton::toggled, this, [this, i](bool checked) {
      if (!busy_ && checked) designer_.EditDeckSize(i);
    });
  }
  // ShowFields runs even when busy_ is set, so the button's own toggle is always brought back to
  // fields.large.
  connect(eCmdLarge_, &QPushButton::clicked, this, [this] {
    if (!busy_) designer_.ToggleLarge();
    ShowFields();
  });
  connect(cmdFile_[0], &QPushButton::clicked, this, [this] { Run([this] { designer_.Load(); }); });
  connect(cmdFile_[1], &QPushButton::clicked, this, [this] { Run([this] { designer_.Save(false); }); });
  connect(cmdFile_[2], &QPushButton::clicked, this, [this] { Run([this] { designer_.New(); }); });
  connect(cmdPrev_, &QToolButton::clicked, this, [this] { Run([this] { designer_.Previous(); }); });
  connect(cmdNext_, &QToolButton::clicked, this, [this] { Run([this] { designer_.Next(); }); });
  connect(cmdCategories_, &QPushButton::clicked, this, [this] { Run([this] { designer_.ChooseCategories(); }); });

  // EditLabel returns the label it kept. When that differs from the typed text, the field is
  // rewritten under BusyScope so the rewrite does not come back into this handler.
  connect(txtLabel_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (busy_) return;
    const QString kept = designer_.EditLabel(text);
    if (kept != text) {
      BusyScope busy(busy_);
      txtLabel_->setText(kept);
    }
  });
  connect(chkCrossing_, &QCheckBox::toggled, this, [this](bool on) {
    if (busy_) return;
    designer_.EditCrossing(on);
    ShowFields();
  });
  // A rewrite converts the kept comment back to LF for display and moves the cursor to the end,
  // because setPlainText leaves it at the start.
  connect(txtComment_, &QPlainTextEdit::textChanged, this, [this] {
    if (busy_) return;
    const QString text = WorkingComment(txtComment_->toPlainText());
    const QString kept = designer_.EditComment(text);
    if (kept != text) {
      BusyScope busy(busy_);
      txtComment_->setPlainText(ShownComment(kept));
      txtComment_->moveCursor(QTextCursor::End);
    }
  });
}

// All writes happen under BusyScope. Text fields are written only when their text differs, so the
// cursor and selection in a field being typed in are not disturbed.
void LayoutF::ShowFields() {
  BusyScope busy(busy_);
  const DesignFields& fields = designer_.fields;
  if (txtLayNm_->text() != fields.name) txtLayNm_->setText(fields.name);
  for (int i = 0; i < 3; ++i) {
    // An unknown deck size leaves every option unchecked.
    optDkSz_[i]->setAutoExclusive(false);
    optDkSz_[i]->setChecked(fields.deckSize == i);
    optDkSz_[i]->setAutoExclusive(true);
  }
  eCmdLarge_->setChecked(fields.large);
  lblCardIX_->setText(QString::number(fields.number));
  if (txtLabel_->text() != fields.label) txtLabel_->setText(fields.label);
  const QString comment = ShownComment(fields.comment);
  if (txtComment_->toPlainText() != comment) txtComment_->setPlainText(comment);
  lblCategories_->setText(fields.categories);
  chkCrossing_->setChecked(fields.crossing);
  // The crossing box can be changed only when the shown position number is above 0.
  chkCrossing_->setEnabled(fields.number > 0);
  auto* moving = grid_->moving;
  // During a drag the box shows the dragged position's number at movingAt and is raised above the
  // grid's own painting.
  if (designer_.dragging()) {
    moving->number = QString::number(designer_.dragged());
    moving->move(designer_.movingAt());
    moving->show();
    moving->raise();
    moving->update();
  } else {
    moving->hide();
  }
  grid_->update();
}

// Nothing happens unless TakePositionAdded reports an added position; in that case the label field
// gets the focus with its whole text selected.
void LayoutF::FocusNewLabel() {
  // Typing right after adding a position names it, instead of renaming the spread.
  if (!designer_.TakePositionAdded()) return;
  txtLabel_->setFocus(Qt::OtherFocusReason);
  txtLabel_->selectAll();
}

// exec returns only when the menu closes, and the fields are then refreshed to show whatever the
// chosen entry changed.
void LayoutF::OpenPopUp(QPoint global) {
  popUp_->exec(global);
  ShowFields();
}

// Escape, closing the window and the Exit entry all come here, and the designer's Exit can refuse,
// which keeps the dialog open.
void LayoutF::reject() {
  if (!designer_.Exit()) return;
  QDialog::reject();
}

bool LayoutF::eventFilter(QObject* watched, QEvent* event) {
  // Entering a detail field selects its whole text.
  if (event->type() == QEvent::FocusIn) {
    // selectAll is deferred by a zero timer because, on a focus change by mouse click, the click
    // would otherwise place the cursor and clear the selection.
    if (watched == txtLabel_) QTimer::singleShot(0, txtLabel_, &QLineEdit::selectAll);
    if (watched == txtComment_) QTimer::singleShot(0, txtComment_, &QPlainTextEdit::selectAll);
  }
  return QDialog::eventFilter(watched, event);
}

// The dialog lives on the stack and runs modally. TableSpreadDeleted is read from its designer
// after exec returns.
bool OpenSpreadDesigner(QWidget* parent, const DesignerParts& parts, Messages& messages) {
  LayoutF window(parts, messages, parent);
  window.adjustSize();
  // Subtracting the dialog's own centre from the screen's centre gives the top-left corner that
  // centres it: a 600 by 400 dialog on a 1920 by 1040 area at the origin goes to about 660, 320.
  // With no screen found, the dialog is not moved.
  if (const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen()) {
    window.move(screen->availableGeometry().center() - window.rect().center());
  }
  window.exec();
  return window.designer().TableSpreadDeleted;
}
