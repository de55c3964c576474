#pragma once

#include "interp/CardViewer.h"
#include "reading/TableKeys.h"
#include "reading/TableScale.h"
#include "shell/MainMenus.h"

#include <QMainWindow>
#include <array>
#include <memory>
#include <utility>
#include <vector>

class CardCommands;
class CardPointer;
class JournalCommands;
class Messages;
class PicDraw;
class PictureBox;
class PictureButton;
class QLabel;
class ReadingCommands;
class ReadingSteps;
class SpreadCommands;
class StillPicture;
class TableView;
struct ProgramState;

// The program's one lasting window: the table, the deck, the eight command buttons, the two
// labels, and the menus that pop up under the buttons.
class MainF : public QMainWindow {
  Q_OBJECT

 public:
  MainF(ProgramState& state, Messages& messages, QWidget* parent = nullptr);
  ~MainF() override;

  // The start-up steps that need the window, after the program state is prepared.
  void FinishStartUp();
  // Writes the settings once and ends the program, whichever way it is asked for; first
  // offers to save a reading that would be lost (Cancel keeps the program running).
  void ShutDown();
  bool IsShutDown() const { return shutDown_; }

  void Menus_On();
  void Menus_Off();
  void UpdateLabels();
  // Brings the window to the front in its normal state, or the modal window open above it
  // (a second copy of the program asks for this).
  void RaiseRestored();
  // The files of the window's own pictures (background, buttons, icon), in the order it reads them.
  static QStringList WindowPictures(const QString& appPath);

  // The viewer's notes on the cards.
  CardNotesHooks viewerNotes;

  TableView& view() { return *view_; }
  CardPointer& pointer() { return *pointer_; }
  QWidget* draggedCardWidget() const;
  MainMenus& menus() { return menus_; }
  PictureButton* commandButton(int index) { return buttons_[static_cast<size_t>(index)]; }
  QWidget* tableWidget() const;
  QWidget* deckWidget() const;
  QWidget* backgroundPanel() const;
  // How the panel, the table and the cards are scaled to the window's present size.
  const TableScale& scale() const { return scale_; }
  TableKeys& tableKeys() { return keys_; }
  // Each area's commands, which the window composes. Whether the table's reading is kept is
  // asked of the journal.
  ReadingCommands& reading() { return *reading_; }
  CardCommands& cards() { return *cards_; }
  SpreadCommands& spreads() { return *spreads_; }
  JournalCommands& journal() { return *journal_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPanels();
  void ConnectMenus();
  void SyncFloatingWidgets();
  void CenterBackground();
  // Sizes the panel and everything on it for scale_ and redraws the table at its resolution.
  // Screen pixels per design pixel of the table's pictures at that scale.
  double TablePixelRatio(const TableScale& scale) const;
  void ApplyScale();
  void RedrawScaled();
  void ConnectKeys();
  void DrawFocusFrame(QPainter& painter);
  // A mouse press on the table or the deck hides the focus frame until a key moves it.
  void NoteMousePress(QObject* watched, QEvent* event);
  bool HandleTableKey(QEvent* event);
  // Mouse on the table, the deck box and the flying card.
  bool HandlePointer(QObject* watched, QEvent* event);
  void UpdatePointerFrames();
  // The resize handler's part: where the deck box and the table lie, for the pointer.
  void KeepPointerRects();

  ProgramState& state_;
  Messages& messages_;
  // Made before anything large is drawn: without a session bus, making the menu bar starts the
  // bus's launcher as a child process, and every page written before that is copied after it.
  QMenuBar* const bar_;
  std::unique_ptr<PicDraw> draw_;
  std::unique_ptr<TableView> view_;
  std::unique_ptr<ReadingSteps> steps_;
  std::unique_ptr<CardPointer> pointer_;
  MainMenus menus_;

  QWidget* elasMain_ = nullptr;
  StillPicture* picBkgd_ = nullptr;
  PictureBox* picTable_ = nullptr;
  PictureBox* picPick_ = nullptr;
  PictureBox* picMove_ = nullptr;
  PictureBox* picSrc_ = nullptr;
  std::array<PictureButton*, 10> buttons_{};
  QLabel* lblDeckNm_ = nullptr;
  QLabel* lblSpreadNm_ = nullptr;
  ReadingCommands* reading_ = nullptr;
  CardCommands* cards_ = nullptr;
  SpreadCommands* spreads_ = nullptr;
  JournalCommands* journal_ = nullptr;

  TableScale scale_;
  double pixelRatio_ = 1.0;
  // Widgets on the background panel with their design rectangles.
  std::vector<std::pair<QWidget*, QRect>> placed_;
  TableKeys keys_;
  bool started_ = false;
  bool redrawPending_ = false;

  bool shutDown_ = false;
};
