#include "shell/MainF.h"

#include "components/Messages.h"
#include "components/Pictures.h"
#include "components/WindowPlacement.h"
#include "draw/Colors.h"
#include "draw/PicDraw.h"
#include "interp/CardViewer.h"
#include "reading/CardPointer.h"
#include "reading/TableView.h"
#include "shell/CardMenus.h"
#include "shell/DeckMenus.h"
#include "shell/HelpMenus.h"
#include "shell/JournalMenus.h"
#include "shell/MailMenus.h"
#include "shell/OptionsMenus.h"
#include "shell/PictureWidgets.h"
#include "shell/ProgramState.h"
#include "shell/ReadingMenus.h"
#include "shell/ReadingSteps.h"
#include "shell/ReportMenus.h"
#include "shell/Settings.h"
#include "shell/SpreadMenus.h"
#include "shell/TableMenus.h"
#include "shell/TestMenus.h"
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

QString ArtPath(const QString& appPath, const char* name) {
  return appPath + QStringLiteral("/art/") + QString::fromLatin1(name);
}

QImage LoadArt(const ProgramState& state, const char* name) { return ReadPicture(ArtPath(state.AppPath, name)); }

// The window's own pictures, in the order the window reads them.
constexpr const char* kIconPicture = "Icon.png";
constexpr const char* kBackgroundPicture = "Background.jpg";
constexpr const char* kButtonsPicture = "Buttons.png";
constexpr const char* kCategoryButtonPicture = "CategoryButton.png";

}  // namespace

QStringList MainF::WindowPictures(const QString& appPath) {
  QStringList paths;
  for (const char* name : {kIconPicture, kBackgroundPicture, kButtonsPicture, kCategoryButtonPicture}) {
    paths << ArtPath(appPath, name);
  }
  return paths;
}

MainF::MainF(ProgramState& state, Messages& messages, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      messages_(messages),
      bar_(menuBar()),
      draw_(std::make_unique<PicDraw>(state.scale)),
      view_(std::make_unique<TableView>(state.Table(), *draw_, messages)),
      steps_(std::make_unique<ReadingSteps>(state, *view_, messages, this)),
      pointer_(std::make_unique<CardPointer>(state.Hand(), *view_, *steps_)),
      keys_(state.reading) {
  setWindowTitle(QStringLiteral("Keswin Tarot"));
  setObjectName(QStringLiteral("MainF"));
  const QImage icon = LoadArt(state_, kIconPicture);
  if (!icon.isNull()) setWindowIcon(QIcon(QPixmap::fromImage(icon)));

  menus_.Build(bar_, this);
  BuildPanels();
  ConnectMenus();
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
  pointer_->showCardsMenu = [this](int position) { cards_->ShowMenu(position, QCursor::pos()); };
  ConnectKeys();

  // The window's load: 800 x 600 with its frame at the top-left corner, menus hidden. The table
  // top (the default tile unless the settings say otherwise) is painted by FinishStartUp, which
  // clears the table first, so it is not tiled here as well.
  move(0, 0);
  ResizeOuter(*this, QSize(800, 600));
  Menus_Off();
  state_.scale.TwipsPerPixelX = state_.scale.TwipsPerPixelY =
      static_cast<float>(1440.0 / (screen() ? screen()->logicalDotsPerInch() : 96.0));
  CenterBackground();
  // Smaller than this, the centred panel would cut off the buttons or the deck.
  setMinimumSize(786, 440);

  qApp->installEventFilter(this);
}

MainF::~MainF() { qApp->removeEventFilter(this); }

void MainF::BuildPanels() {
  elasMain_ = new QWidget(this);
  elasMain_->setObjectName(QStringLiteral("elasMain"));
  elasMain_->setAutoFillBackground(true);
  setCentralWidget(elasMain_);

  picBkgd_ = new StillPicture(LoadArt(state_, kBackgroundPicture), kBackgroundSize, elasMain_);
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

  const QImage strip = LoadArt(state_, kButtonsPicture);
  const QImage categoryStrip = LoadArt(state_, kCategoryButtonPicture);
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
    // White on the panel, nothing behind it (a label fills no background of its own). A palette,
    // not a style sheet: the first style sheet costs the start a style of its own.
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(palette);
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
  // The buttons that only pop their menu up; the Spreads button's is with its commands.
  const std::pair<size_t, QMenu*> popUps[] = {
      {0, menus_.file}, {1, menus_.decks}, {2, menus_.options}, {8, menus_.category}, {9, menus_.test}};
  for (const auto& [index, menu] : popUps) {
    PictureButton* button = buttons_[index];
    connect(button, &QAbstractButton::clicked, this, [menu, button] { PopUpUnder(menu, button); });
  }
  connect(menus_.exit, &QAction::triggered, this, &MainF::ShutDown);
  // One line per area. The reading's commands come first: what else follows the Deal button
  // sees the click after the deal.
  reading_ = &ConnectReadingMenus(*this, state_, messages_, *steps_, [this] {
    if (redrawPending_) RedrawScaled();
  });
  cards_ = &ConnectCardMenus(menus_, state_, *view_, this);
  spreads_ = &ConnectSpreadMenus(*this, state_, messages_);
  ConnectOptionsMenus(menus_, state_, this, [this](int mode) { reading_->DeckSizeCommand(mode); },
                      [this] { CenterBackground(); });
  ConnectTableMenus(menus_, state_, messages_, *view_, this);
  ConnectTestMenus(*this, state_);
  ConnectHelpMenus(menus_, state_, this);
  ConnectReportMenus(menus_, state_, messages_, this, *draw_);
  ConnectMailMenus(menus_, state_, messages_, this);
  journal_ = &ConnectJournalMenus(*this, state_, messages_);
  ConnectDeckMenus(menus_, state_, messages_, this, [this](int index) { reading_->SelectDeckCommand(index); });
}

void MainF::FinishStartUp() {
  view_->PaintTableTop();
  menus_.RefreshOptions(state_);
  menus_.RebuildDecks(state_, this, [this](int index) { reading_->SelectDeckCommand(index); });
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
  redrawPending_ = !started_ || reading_->CommandsBlocked() || pointer_->TableDragActive || pointer_->DeckPickIndex != 0;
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
      if (state_.flags.DealInProgress || reading_->Animating()) return true;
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
      if (state_.flags.DealInProgress || reading_->Animating()) return true;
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
      AskForTestMenu(messages_, buttons_[9]);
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
  if (shutDown_ || !reading_->ReadingMayGo()) return;
  shutDown_ = true;
  SaveSettingsAtExit(state_, this, messages_);
  hide();
  CloseHelp(this);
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
