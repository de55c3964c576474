#include "shell/MainF.h"

#include "cards/DeckRegistry.h"
#include "components/Messages.h"
#include "components/Paths.h"
#include "components/Pictures.h"
#include "components/WindowPlacement.h"
#include "draw/Colors.h"
#include "draw/PicDraw.h"
#include "draw/TableF.h"
#include "interp/CardLibrary.h"
#include "interp/CardViewer.h"
#include "interp/QuestionDialogs.h"
#include "reading/CardPointer.h"
#include "reading/DeckOps.h"
#include "reading/Reading.h"
#include "reading/TableView.h"
#include "readingfiles/ReadingF.h"
#include "shell/AboutF.h"
#include "shell/HelpF.h"
#include "shell/DeckMenus.h"
#include "shell/JournalMenus.h"
#include "shell/MailMenus.h"
#include "shell/OptionsMenus.h"
#include "shell/PictureWidgets.h"
#include "shell/ProgramState.h"
#include "shell/ReadingSteps.h"
#include "shell/ReportMenus.h"
#include "shell/Settings.h"
#include "spreads/LayoutF.h"
#include "spreads/SpreadF.h"
#include "spreads/SpreadStore.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace {

constexpr QSize kBackgroundSize(790, 571);
constexpr QSize kButtonCell(87, 21);
constexpr QSize kCategoryCell(99, 19);

struct ButtonPlace {
  const char* caption;
  const char* tip;
  QPoint pos;
};

// Buttons 0..7 as the window lays them out; 8 (category) and 9 (test) start hidden.
const ButtonPlace kButtons[10] = {
    {"File", "File Menu", {2, 269}},          {"Decks", "Select Tarot Deck", {2, 294}},
    {"Options", "Option Menu", {2, 319}},     {"Spreads", "Select Spread", {2, 346}},
    {"Shuffle", "Shuffle Deck", {90, 294}},   {"Cut", "Cut Deck", {90, 319}},
    {"Deal", "Deal Cards", {90, 346}},        {"New Reading", "New Reading", {90, 269}},
    {"Category", "Select Question Category", {46, 447}}, {"Test", "", {48, 234}},
};

QImage LoadArt(const ProgramState& state, const char* name) {
  return ReadPicture(state.AppPath + QStringLiteral("/art/") + QString::fromLatin1(name));
}

}  // namespace

MainF::MainF(ProgramState& state, Messages& messages, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      messages_(messages),
      draw_(std::make_unique<PicDraw>(state.scale)),
      view_(std::make_unique<TableView>(state.Table(), *draw_, messages)),
      steps_(std::make_unique<ReadingSteps>(state, *view_, messages, this)),
      pointer_(std::make_unique<CardPointer>(state.Hand(), *view_, *steps_)),
      keys_(state.reading) {
  setWindowTitle(QStringLiteral("Keswin Tarot"));
  setObjectName(QStringLiteral("MainF"));
  const QImage icon = LoadArt(state_, "Icon.png");
  if (!icon.isNull()) setWindowIcon(QIcon(QPixmap::fromImage(icon)));

  menus_.Build(menuBar(), this);
  BuildPanels();
  ConnectMenus();
  ConnectReportMenus(menus_, state_, messages_, this, *draw_);
  ConnectMailMenus(menus_, state_, messages_, this);
  journal_ = &ConnectJournalMenus(*this, state_, messages_);
  ConnectDeckMenus(menus_, state_, messages_, this, [this](int index) { SelectDeckCommand(index); });
  steps_->showSpreadName = [this] { UpdateLabels(); };
  view_->onLayoutChanged = [this] { SyncFloatingWidgets(); };
  view_->onOuterColor = [this](quint32 color) {
    QPalette palette = elasMain_->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    elasMain_->setPalette(palette);
  };
  view_->isWindowVisible = [this] { return isVisible(); };
  view_->LoadStackPieces();
  pointer_->openViewer = [this](int position, int slot) {
    OpenCardViewer(
        this, state_.Sources(), state_.reading, state_.Placements(), messages_,
        [this](int stored) -> std::optional<QString> {
          const PositionCategories read =
              ReadPositionCategories(state_.folders.databaseFolder, messages_, state_.reading.SpreadId, stored);
          if (read.lookup == StoreLookup::Failed) return std::nullopt;
          return read.categories;  // empty when not stored
        },
        position, slot, viewerNotes);
  };
  readingDialog = [this](const ReadingDialogSetup& setup, const CategoryNamesOf& names) {
    return RunReadingDialog(this, setup, messages_, names);
  };
  pointer_->showCardsMenu = [this](int position) {
    MenuPosition = position;
    menus_.cards->exec(QCursor::pos());
  };
  ConnectKeys();

  // The window's load: 800 x 600 with its frame at the top-left corner, menus hidden, the
  // default tile.
  move(0, 0);
  ResizeOuter(*this, QSize(800, 600));
  Menus_Off();
  state_.scale.TwipsPerPixelX = state_.scale.TwipsPerPixelY =
      static_cast<float>(1440.0 / (screen() ? screen()->logicalDotsPerInch() : 96.0));
  CenterBackground();
  view_->TileTable(state_.AppPath + QStringLiteral("/Tiles/02.jpg"));
  // Smaller than this, the centred panel would cut off the buttons or the deck.
  setMinimumSize(786, 440);

  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  f1->setContext(Qt::ApplicationShortcut);
  connect(f1, &QShortcut::activated, this, &MainF::ShowHelp);
  qApp->installEventFilter(this);
}

MainF::~MainF() { qApp->removeEventFilter(this); }

void MainF::BuildPanels() {
  elasMain_ = new QWidget(this);
  elasMain_->setObjectName(QStringLiteral("elasMain"));
  elasMain_->setAutoFillBackground(true);
  setCentralWidget(elasMain_);

  picBkgd_ = new StillPicture(LoadArt(state_, "Background.jpg"), kBackgroundSize, elasMain_);
  picBkgd_->setObjectName(QStringLiteral("picBkgd"));

  picTable_ = new PictureBox(&view_->table, picBkgd_);
  picTable_->setObjectName(QStringLiteral("picTable"));
  picTable_->setGeometry(QRect(TableView::kTablePos, TableView::kTableSize));
  placed_.emplace_back(picTable_, picTable_->geometry());
  view_->table.onChanged = [this] { picTable_->update(); };
  picTable_->setFocusPolicy(Qt::StrongFocus);
  picTable_->setAccessibleName(QStringLiteral("Table"));
  picTable_->overlay = [this](QPainter& p) { DrawFocusFrame(p); };

  picMove_ = new PictureBox(&view_->moving, picTable_);
  picMove_->setObjectName(QStringLiteral("picMove"));
  picMove_->hide();
  view_->moving.onChanged = [this] { picMove_->update(); };

  picPick_ = new PictureBox(&view_->deckBox, picBkgd_);
  picPick_->setObjectName(QStringLiteral("picPick"));
  picPick_->setToolTip(QStringLiteral("Deck - Select Card"));
  picPick_->setAccessibleName(QStringLiteral("Deck"));
  picPick_->move(TableView::kDeckBoxLeft, 10);
  view_->deckBox.onChanged = [this] { picPick_->update(); };

  // A card taken from the deck is carried above everything else on the window.
  picSrc_ = new PictureBox(&view_->dragged, elasMain_);
  picSrc_->setObjectName(QStringLiteral("picSrc"));
  picSrc_->setAttribute(Qt::WA_TransparentForMouseEvents);
  picSrc_->hide();
  view_->dragged.onChanged = [this] { picSrc_->update(); };
  for (QWidget* surface : {static_cast<QWidget*>(picTable_), static_cast<QWidget*>(picPick_),
                           static_cast<QWidget*>(picMove_)}) {
    surface->installEventFilter(this);
  }

  const QImage strip = LoadArt(state_, "Buttons.png");
  const QImage categoryStrip = LoadArt(state_, "CategoryButton.png");
  for (int i = 0; i < 10; ++i) {
    QImage normal, down;
    if (i < 8) {
      normal = StripCell(strip, kButtonCell, 3 * i + 1);
      down = StripCell(strip, kButtonCell, 3 * i + 2);
    } else if (i == 8) {
      normal = StripCell(categoryStrip, kCategoryCell, 1);
      down = StripCell(categoryStrip, kCategoryCell, 2);
    }
    auto* button = new PictureButton(normal, down, QString::fromLatin1(kButtons[i].caption), picBkgd_);
    button->setObjectName(QStringLiteral("eCmd%1").arg(i));
    button->setToolTip(QString::fromLatin1(kButtons[i].tip));
    button->move(kButtons[i].pos);
    placed_.emplace_back(button, button->geometry());
    buttons_[static_cast<size_t>(i)] = button;
  }
  buttons_[8]->hide();
  buttons_[9]->hide();

  auto label = [this](const char* name, int y) {
    auto* l = new QLabel(picBkgd_);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText);  // deck and spread names are data, never markup
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(9);
    font.setBold(true);
    l->setFont(font);
    l->setGeometry(2, y, 175, 20);
    placed_.emplace_back(l, l->geometry());
    return l;
  };
  lblDeckNm_ = label("lblDeckNm", 378);
  lblSpreadNm_ = label("lblSpreadNm", 400);
  // Tab goes from the table through the buttons row by row, as they are read.
  QWidget* previous = picTable_;
  for (int i : {9, 0, 7, 1, 4, 2, 5, 3, 6, 8}) {
    setTabOrder(previous, buttons_[static_cast<size_t>(i)]);
    previous = buttons_[static_cast<size_t>(i)];
  }
}

void MainF::ConnectMenus() {
  auto on = [this](QAction* action, auto&& work) { connect(action, &QAction::triggered, this, work); };
  connect(buttons_[0], &QAbstractButton::clicked, this, [this] { PopUp(menus_.file, buttons_[0]); });
  connect(buttons_[1], &QAbstractButton::clicked, this, [this] { PopUp(menus_.decks, buttons_[1]); });
  connect(buttons_[2], &QAbstractButton::clicked, this, [this] { PopUp(menus_.options, buttons_[2]); });
  connect(buttons_[3], &QAbstractButton::clicked, this, [this] {
    EditSpreadsRequested = false;
    PopUp(menus_.spreads, buttons_[3]);
    if (EditSpreadsRequested) EditSpreadsCommand();
    EditSpreadsRequested = false;
  });
  connect(buttons_[4], &QAbstractButton::clicked, this, &MainF::ShuffleCommand);
  connect(buttons_[5], &QAbstractButton::clicked, this, &MainF::CutCommand);
  connect(buttons_[6], &QAbstractButton::clicked, this, &MainF::DealCommand);
  connect(buttons_[7], &QAbstractButton::clicked, this, &MainF::NewReadingCommand);
  connect(buttons_[8], &QAbstractButton::clicked, this, [this] { PopUp(menus_.category, buttons_[8]); });
  connect(buttons_[9], &QAbstractButton::clicked, this, [this] { PopUp(menus_.test, buttons_[9]); });

  on(menus_.selectSpread, &MainF::SelectSpreadCommand);
  on(menus_.editSpreads, [this] { EditSpreadsRequested = true; });
  on(menus_.cardLibrary, [this] { OpenCardLibrary(this, state_.Sources(), messages_); });
  on(menus_.help, &MainF::ShowHelp);
  on(menus_.about, &MainF::ShowAbout);
  on(menus_.inputQuestion, &MainF::InputQuestionCommand);
  on(menus_.loadReading, &MainF::LoadReadingCommand);
  on(menus_.saveReading, &MainF::SaveReadingCommand);
  on(menus_.exit, &MainF::ShutDown);
  on(menus_.tableTop, [this] {
    if (OpenTableTopDialog(this, state_.tableTop, state_.AppPath, messages_, view_->CardBackFile())) view_->RedrawTable();
  });

  ConnectOptionsMenus(menus_, state_, this, [this](int mode) { DeckSizeCommand(mode); },
                      [this] { CenterBackground(); });

  for (QAction* entry : menus_.categoryEntries) {
    on(entry, [this, entry] {
      state_.question.CurrentCategory = entry->data().toInt();
      menus_.RefreshCategories(state_);
    });
  }
  for (QAction* entry : menus_.cardEntries) on(entry, [this, entry] { ChooseCardCommand(entry->data().toInt()); });
  on(menus_.reverse, &MainF::ReverseCommand);

  for (QAction* entry : menus_.tileEntries) on(entry, [this, entry] { TileCommand(entry->data().toInt()); });
  on(menus_.drawGrid, [this] { view_->DrawGridCheck(); });
  on(menus_.gridSizes[0], [this] { GridSizeCommand(0); });
  on(menus_.gridSizes[1], [this] { GridSizeCommand(1); });
  on(menus_.size800, [this] {
    ResizeOuter(*this, QSize(800, 600));
    QApplication::processEvents();
  });
  on(menus_.size800Inside, [this] {
    resize(800, 600);
    QApplication::processEvents();
  });
  on(menus_.categorySelect, [this] {
    QString list = QStringLiteral("10,5");
    ChooseCategories(this, state_.question.CategoryNames, list);
  });
  on(menus_.menusOff, &MainF::Menus_Off);
  on(menus_.menusOn, &MainF::Menus_On);
}

void MainF::FinishStartUp() {
  view_->PaintTableTop();
  menus_.RefreshOptions(state_);
  menus_.RebuildDecks(state_, this, [this](int index) { SelectDeckCommand(index); });
  menus_.RefreshCardNames(state_);
  UpdateLabels();
  view_->ComputeTableGeometry();
  menus_.RefreshCategories(state_);
  view_->DrawDeckStack();
  view_->DrawPositions();
  started_ = true;
  picTable_->setFocus();
}

void MainF::UpdateLabels() {
  lblDeckNm_->setText(state_.deck.DeckIndex >= 0 && state_.deck.DeckIndex < state_.deck.DeckCount()
                          ? state_.deck.DeckCaptions[state_.deck.DeckIndex].Caption
                          : QString());
  lblSpreadNm_->setText(state_.reading.SpreadName);
}

void MainF::Menus_On() {
  menuBar()->show();
  CenterBackground();
}

void MainF::Menus_Off() {
  menuBar()->hide();
  CenterBackground();
}

QWidget* MainF::tableWidget() const { return picTable_; }
QWidget* MainF::draggedCardWidget() const { return picSrc_; }
QWidget* MainF::deckWidget() const { return picPick_; }
QWidget* MainF::backgroundPanel() const { return picBkgd_; }

void MainF::CenterBackground() {
  if (!picBkgd_ || isMinimized()) return;
  const TableScale scale = ScaleWindow(elasMain_->size(), kBackgroundSize, state_.options.ScaleTableOn);
  const bool rescaled = scale.factor != scale_.factor || TablePixelRatio(scale) != pixelRatio_;
  scale_ = scale;
  if (rescaled) ApplyScale();
  picBkgd_->move(scale_.panelOrigin);
  KeepPointerRects();
}

double MainF::TablePixelRatio(const TableScale& scale) const {
  // Below one pixel per design pixel the table is still drawn whole at its design size and shown
  // smaller: painters do not draw at a ratio under 1, which cut the table off instead.
  return std::max(1.0, scale.factor * devicePixelRatioF());
}

void MainF::ApplyScale() {
  picBkgd_->resize(scale_.Scaled(QRect(QPoint(0, 0), kBackgroundSize)).size());
  for (const auto& [widget, design] : placed_) widget->setGeometry(scale_.Scaled(design));
  for (QLabel* label : {lblDeckNm_, lblSpreadNm_}) {
    QFont font = label->font();
    font.setPointSizeF(9 * scale_.factor);
    label->setFont(font);
  }
  pixelRatio_ = TablePixelRatio(scale_);
  view_->SetPixelRatio(pixelRatio_);
  SyncFloatingWidgets();
  RedrawScaled();
}

void MainF::RedrawScaled() {
  // What the table shows is drawn again at the new resolution, once nothing is moving on it;
  // until then it shows stretched. The Test menu's tile and grid pictures are not kept.
  redrawPending_ = !started_ || CommandsBlocked() || pointer_->TableDragActive || pointer_->DeckPickIndex != 0;
  if (redrawPending_ || !started_) return;
  view_->RedrawTable();
  view_->DrawDeckStack();
}

void MainF::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  CenterBackground();
}

void MainF::SyncFloatingWidgets() {
  picPick_->setVisible(view_->deckBoxVisible);
  picPick_->setGeometry(scale_.Scaled(QRect(view_->deckBoxPos, view_->deckBox.size())));
  picMove_->setGeometry(scale_.Scaled(QRect(view_->movingPos, view_->moving.size())));
  picMove_->setVisible(view_->movingVisible);
  picSrc_->setGeometry(QRect(scale_.ToWindow(view_->draggedPos), scale_.Scaled(QRect(QPoint(0, 0), view_->dragged.size())).size()));
  picSrc_->setVisible(view_->draggedVisible);
  if (view_->draggedVisible) picSrc_->raise();
  picTable_->update();
}

void MainF::UpdatePointerFrames() {
  // The pointer code works in design pixels, whatever the window's scale.
  PointerFrames& frames = pointer_->frames;
  frames.deckOrigin = scale_.panelOrigin + view_->deckBoxPos;
  frames.tableOrigin = scale_.panelOrigin + TableView::kTablePos;
}

void MainF::KeepPointerRects() {
  UpdatePointerFrames();
  PointerFrames& frames = pointer_->frames;
  frames.deckRect = QRect(frames.deckOrigin, view_->deckBox.size());
  frames.tableRect = QRect(frames.tableOrigin, TableView::kTableSize);
}

bool MainF::HandlePointer(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  // At a larger scale the table's point is found through the window, as the deck's is.
  const QPointF at = scale_.factor == 1.0 ? mouse->position()
                                          : scale_.FromWindow(elasMain_->mapFromGlobal(mouse->globalPosition())) -
                                                QPointF(pointer_->frames.tableOrigin);
  CardPointer& pointer = *pointer_;
  if (watched == picMove_) {
    if (type == QEvent::MouseButtonPress && !pointer.TableDragActive) pointer.FloatingCardClick();
    return false;
  }
  UpdatePointerFrames();
  if (watched == picTable_) {
    if (type == QEvent::MouseButtonPress) {
      if (state_.flags.DealInProgress || animating_) return true;
      pointer.TablePress(PointerCode(mouse->button(), mouse->modifiers()), at.x(), at.y());
    } else if (type == QEvent::MouseMove) {
      pointer.TableMove(at.x(), at.y());
    } else {
      pointer.TableRelease(at.x(), at.y());
      if (redrawPending_) RedrawScaled();
    }
    return true;
  }
  if (watched == picPick_) {
    // The box shrinks as cards leave it, so the pointer is placed by its window position, not
    // by the box it was pressed on: a click on the bottom card stays a click on the deck.
    const QPointF window = scale_.FromWindow(elasMain_->mapFromGlobal(mouse->globalPosition()));
    const QPointF at = window - QPointF(pointer.frames.deckOrigin);
    if (type == QEvent::MouseButtonPress) {
      if (state_.flags.DealInProgress || animating_) return true;
      pointer.DeckPress(PointerCode(mouse->button(), mouse->modifiers()), at.x(), at.y());
    } else if (type == QEvent::MouseMove) {
      pointer.DeckMove(at.x(), at.y());
    } else {
      pointer.DeckRelease(at.x(), at.y());
      if (redrawPending_) RedrawScaled();
    }
    return true;
  }
  return false;
}

void MainF::PopUp(QMenu* menu, QWidget* under) { menu->exec(under->mapToGlobal(QPoint(0, 0))); }

bool MainF::CommandsBlocked() const { return state_.flags.DealInProgress || animating_ || state_.flags.Busy; }

void MainF::Animating(const std::function<void()>& work) {
  animating_ = true;
  work();
  animating_ = false;
  if (redrawPending_) RedrawScaled();
}

bool MainF::ReadingMayGo() {
  const ReadingKeeper keeper = journal_->Keeper();
  return ConfirmDiscardReading(state_.Files(), messages_, readingDialog, &keeper);
}

void MainF::NewReadingCommand() {
  if (CommandsBlocked() || !ReadingMayGo()) return;
  Animating([this] {
    NewReading(state_.reading, state_.deckInPlay, state_.Random, *steps_, state_.options.AutoQuestionOn);
  });
}

void MainF::ShuffleCommand() {
  if (CommandsBlocked()) return;
  Animating([this] {
    ShuffleDeck(state_.deckInPlay, state_.Random);
    view_->PlayShuffleAnimation();
  });
}

void MainF::CutCommand() {
  if (CommandsBlocked()) return;
  Animating([this] {
    CutDeck(state_.deckInPlay, state_.Random);
    view_->PlayCutAnimation();
  });
}

void MainF::DealCommand() {
  if (CommandsBlocked()) return;
  DealCards(state_.reading, state_.deckInPlay, state_.Random, state_.flags, *steps_);
  if (redrawPending_) RedrawScaled();
}

void MainF::SelectDeckCommand(int index) {
  if (CommandsBlocked()) {
    menus_.RefreshDeckChecks(state_);
    return;
  }
  SelectDeck(state_.deck, state_.AppPath, index, messages_);
  UpdateLabels();
  menus_.RefreshDeckChecks(state_);
  menus_.RefreshCardNames(state_);
  view_->ComputeTableGeometry();
  view_->RedrawTable();
}

void MainF::DeckSizeCommand(int mode) {
  if (CommandsBlocked()) {
    menus_.RefreshOptions(state_);
    return;
  }
  state_.deckInPlay.DeckSizeMode = mode;
  menus_.RefreshOptions(state_);
  Animating([this] { RestartWithDeckSize(state_.deckInPlay, state_.Random, *steps_); });
  menus_.RefreshOptions(state_);
}

void MainF::InputQuestionCommand() { AskQuestion(this, state_.question, true); }

void MainF::ShowHelp() {
  if (!help_) help_ = new HelpF(state_.AppPath, this);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void MainF::ShowAbout() {
  AboutF about(state_.AppPath, this);
  about.exec();
}

void MainF::TileCommand(int index) {
  const QString failure = view_->TileTable(state_.AppPath + QStringLiteral("/Tiles/%1.jpg").arg(index, 2, 10, QLatin1Char('0')));
  if (!failure.isEmpty()) messages_.Show(failure, {}, MessageButtons::Ok, MessageIcon::Warning);
  menus_.tileEntries[static_cast<size_t>(lastTileIndex_)]->setChecked(false);
  menus_.tileEntries[static_cast<size_t>(index)]->setChecked(true);
  lastTileIndex_ = index;
}

void MainF::GridSizeCommand(int size) {
  state_.geometry.TableGridSize = size;
  view_->TileTable(state_.AppPath + QStringLiteral("/Tiles/02.jpg"));
  view_->DrawGridCheck();
}

void MainF::ChooseCardCommand(int card) {
  const int position = MenuPosition;
  MenuPosition = 0;
  // The card leaves the deck (or its other place) and the one it replaces goes to the bottom.
  if (PlaceChosenCard(state_.reading, state_.deckInPlay, position, card).empty()) return;
  view_->RedrawTable();
  view_->DrawDeckStack();
}

void MainF::ReverseCommand() {
  const int position = MenuPosition;
  MenuPosition = 0;
  if (position < 1 || position > state_.reading.CardCount) return;
  LayoutPos& pos = state_.reading.Layout[position];
  if (pos.Card == 0) return;
  pos.Card = static_cast<qint16>(-pos.Card);
  view_->DrawCardAt(view_->SlotPicture(pos, 0), pos.X1, pos.Y1);
}

void MainF::SelectSpreadCommand() {
  if (CommandsBlocked()) return;
  const qint32 chosen = SelectSpread(this, state_.folders.databaseFolder, messages_, state_.reading.SpreadId);
  if (chosen <= 0 || !ReadingMayGo()) return;
  LoadSpreadOnTable(chosen, state_.options.AutoQuestionOn);
}

void MainF::LoadSpreadOnTable(qint32 id, bool askQuestion) {
  state_.deckInPlay.DeckSizeMode = 0;
  LoadSpread(state_.reading, state_.deckInPlay, state_.geometry, state_.folders.databaseFolder, messages_, id);
  UpdateLabels();
  view_->ComputeTableGeometry();
  state_.reading.PrintName.clear();
  state_.reading.PrintQuestion.clear();
  view_->PaintTableTop();
  view_->DrawPositions();
  Animating([this, askQuestion] {
    NewReading(state_.reading, state_.deckInPlay, state_.Random, *steps_, askQuestion);
  });
}

void MainF::EditSpreadsCommand() {
  // Spreads are changed in the user's own copy of the database when the shipped one is shared.
  const QString failure = PrepareUserDatabase(state_.folders);
  if (!failure.isEmpty()) {
    messages_.Show(QStringLiteral("The spreads cannot be copied for changing.\n\n") + failure,
                   QStringLiteral("Spread Designer"), MessageButtons::Ok, MessageIcon::Critical);
    return;
  }
  const bool tableSpreadDeleted =
      OpenSpreadDesigner(this,
                         DesignerParts{state_.folders.databaseFolder, state_.reading, state_.deckInPlay.DeckSizeMode,
                                       state_.question.CategoryNames, state_.flags.Busy},
                         messages_);
  if (!tableSpreadDeleted) return;
  if (const qint32 replacement = SpreadReplacingDeleted(state_.folders.databaseFolder, messages_)) {
    LoadSpreadOnTable(replacement, false);
  }
}

void MainF::LoadReadingCommand() {
  if (CommandsBlocked()) return;
  const ReadingKeeper keeper = journal_->Keeper();
  if (!LoadReading(state_.Files(), messages_, readingDialog, &keeper)) return;
  MenuPosition = 0;
  UpdateLabels();
  view_->ComputeTableGeometry();
  view_->RedrawTable();
  view_->DrawDeckStack();
}

void MainF::SaveReadingCommand() {
  if (CommandsBlocked()) return;
  if (SaveReading(state_.Files(), messages_, readingDialog) && readingSaved) readingSaved();
}

void MainF::AskForTestMenu() {
  const QString text = QStringLiteral("You pressed Shift-F9 do you want to turn on the Test Menu?") + QString(16, u' ') +
                       u'\r' + QString(41, u' ') + u'\r';
  if (messages_.Show(text, QStringLiteral("Warning!"), MessageButtons::YesNoDefaultNo, MessageIcon::Critical) ==
      MessageAnswer::Yes) {
    buttons_[9]->show();
  }
}

bool MainF::eventFilter(QObject* watched, QEvent* event) {
  NoteMousePress(watched, event);
  if ((watched == picTable_ || watched == picPick_ || watched == picMove_) && HandlePointer(watched, event)) return true;
  if (watched == picTable_ && HandleTableKey(event)) return true;
  // A screen of another pixel density needs the table drawn at its resolution.
  if (watched == this && event->type() == QEvent::ScreenChangeInternal) QTimer::singleShot(0, this, [this] { CenterBackground(); });
  // The window sees Shift+F9 before its controls do.
  if (event->type() == QEvent::KeyPress && isActiveWindow()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F9 && key->modifiers() == Qt::ShiftModifier && !key->isAutoRepeat()) {
      AskForTestMenu();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainF::RaiseRestored() {
  if (isMinimized() || isMaximized()) showNormal();
  show();
  raise();
  // A modal window (the card viewer, a dialog) blocks this one, so it comes forward instead:
  // raising only the main window would hide the window that takes the input.
  QWidget* front = QApplication::activeModalWidget();
  if (front) {
    if (front->isMinimized()) front->showNormal();
    front->raise();
  } else {
    front = this;
  }
  front->activateWindow();
}

void MainF::ShutDown() {
  if (shutDown_ || !ReadingMayGo()) return;
  shutDown_ = true;
  SaveSettingsAtExit(state_, this, messages_);
  hide();
  if (help_) help_->close();
  QApplication::quit();
}

void MainF::closeEvent(QCloseEvent* event) {
  ShutDown();
  if (shutDown_) {
    event->accept();
  } else {
    event->ignore();  // the user chose to keep the reading
  }
}
