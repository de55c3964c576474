#pragma once

#include <QObject>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
struct ProgramState;

// The main window's menus and their check marks; the window connects the entries.
struct MainMenus {
  QMenu* file = nullptr;
  QMenu* decks = nullptr;
  QMenu* options = nullptr;
  QMenu* spreads = nullptr;
  QMenu* category = nullptr;
  QMenu* cards = nullptr;
  QMenu* test = nullptr;

  QAction* help = nullptr;
  QAction* about = nullptr;
  QAction* inputQuestion = nullptr;
  QAction* loadReading = nullptr;
  QAction* saveReading = nullptr;
  QAction* showReport = nullptr;
  QAction* printReport = nullptr;
  QAction* printLayout = nullptr;
  QMenu* reportToFile = nullptr;
  QAction* rtfFile = nullptr;
  QAction* htmlFile = nullptr;
  QAction* pdfFile = nullptr;
  QAction* emailReading = nullptr;
  QAction* exit = nullptr;

  std::array<QAction*, 3> deckSizes{};
  QAction* htmlPath = nullptr;
  QAction* reversedCards = nullptr;
  QAction* astroKeys = nullptr;
  QAction* reversedMeanings = nullptr;
  QAction* dealFaceDown = nullptr;
  QAction* scaleTable = nullptr;
  QAction* sounds = nullptr;
  QAction* autoQuestion = nullptr;
  QMenu* popupInterpretations = nullptr;
  QAction* tableTop = nullptr;

  QAction* selectSpread = nullptr;
  QAction* editSpreads = nullptr;
  QAction* cardLibrary = nullptr;

  std::vector<QAction*> deckEntries;
  // "Import Deck...", "Manage Decks...", "Export Deck...": below the decks, kept across rebuilds.
  std::vector<QAction*> deckCommands;
  std::vector<QAction*> categoryEntries;  // 0..32
  QMenu* majorArcana = nullptr;
  std::array<QMenu*, 4> suitMenus{};
  std::vector<QAction*> cardEntries;  // index = card number - 1
  QAction* reverse = nullptr;

  std::vector<QAction*> tileEntries;  // 0..21
  QAction* drawGrid = nullptr;
  std::array<QAction*, 2> gridSizes{};
  QAction* size800 = nullptr;
  QAction* size800Inside = nullptr;
  QAction* printerSizes = nullptr;
  QAction* printerTestSheet = nullptr;
  QAction* categorySelect = nullptr;
  QAction* testEmail = nullptr;  // "Email Reading...": the reachable way to the e-mail window
  QAction* menusOff = nullptr;
  QAction* menusOn = nullptr;

  // Builds every menu into the bar (which the window keeps hidden).
  void Build(QMenuBar* bar, QObject* owner);
  // Check marks and captions of the Options menu from the options.
  void RefreshOptions(const ProgramState& state);
  // One entry per installed deck, the current one checked; choosing one calls `onSelect` with
  // its index. The deck commands follow the entries.
  void RebuildDecks(const ProgramState& state, QObject* owner, const std::function<void(int)>& onSelect);
  void RefreshDeckChecks(const ProgramState& state);
  // Names of the current deck on the Cards menu.
  void RefreshCardNames(const ProgramState& state);
  // Category names, the current category checked.
  void RefreshCategories(const ProgramState& state);
};

// Opens `menu` with its top-left corner on that of `under` (a button of the window).
void PopUpUnder(QMenu* menu, QWidget* under);
