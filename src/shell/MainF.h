#pragma once

#include "interp/CardViewer.h"
#include "reading/TableKeys.h"
#include "reading/TableScale.h"
#include "readingfiles/ReadingCommands.h"
#include "shell/MainMenus.h"

#include <QMainWindow>
#include <array>
#include <memory>
#include <utility>
#include <vector>

class HelpF;
class Messages;
class CardPointer;
class PicDraw;
class PictureBox;
class PictureButton;
class QLabel;
class ReadingSteps;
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

  // Commands of the buttons and menus.
  void NewReadingCommand();
  void ShuffleCommand();
  void CutCommand();
  void DealCommand();
  void SelectDeckCommand(int index);
  void DeckSizeCommand(int mode);
  void InputQuestionCommand();
  void ShowHelp();
  void ShowAbout();
  void TileCommand(int index);
  void GridSizeCommand(int size);
  void ChooseCardCommand(int card);
  void ReverseCommand();
  void SelectSpreadCommand();
  void EditSpreadsCommand();
  void LoadReadingCommand();
  void SaveReadingCommand();
  // The reading file dialog; tests answer it without a window.
  ReadingDialogRunner readingDialog;
  // Runs after a reading was saved to a file; the viewer's notes on the cards.
  std::function<void()> readingSaved;
  CardNotesHooks viewerNotes;

  // Deck- and position-changing commands wait while a deal or an animation runs.
  bool CommandsBlocked() const;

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
  // The journal's commands; whether the table's reading is kept is asked here.
  class JournalCommands& journal() { return *journal_; }
  // The position whose Cards menu was opened by a right click; 0 for none.
  int MenuPosition = 0;
  // Set by "Edit Spreads..."; the Spreads button opens the designer once its menu has closed.
  bool EditSpreadsRequested = false;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPanels();
  void ConnectMenus();
  void PopUp(QMenu* menu, QWidget* under);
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
  void AskForTestMenu();
  // Mouse on the table, the deck box and the flying card.
  bool HandlePointer(QObject* watched, QEvent* event);
  void UpdatePointerFrames();
  // The resize handler's part: where the deck box and the table lie, for the pointer.
  void KeepPointerRects();
  // Puts a stored spread on the table and starts a new reading on it.
  void LoadSpreadOnTable(qint32 id, bool askQuestion);
  // Runs an animated command with the commands blocked meanwhile.
  void Animating(const std::function<void()>& work);

  ProgramState& state_;
  Messages& messages_;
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
  HelpF* help_ = nullptr;
  class JournalCommands* journal_ = nullptr;
  // Asks before the table's reading is thrown away; false when the user kept it on the table.
  bool ReadingMayGo();

  TableScale scale_;
  double pixelRatio_ = 1.0;
  // Widgets on the background panel with their design rectangles.
  std::vector<std::pair<QWidget*, QRect>> placed_;
  TableKeys keys_;
  bool started_ = false;
  bool redrawPending_ = false;

  bool shutDown_ = false;
  bool animating_ = false;
  int lastTileIndex_ = 0;
};
