/*
 * Builds the window's whole menu tree into a menu bar once, then keeps captions and check marks in
 * step with the program state through the Refresh and Rebuild calls. Build must run first, because
 * every Refresh method writes through the pointers and vectors it fills. List entries carry a data
 * value (deck index, category, card or tile number), which later code reads back instead of
 * relying on an entry's position in its menu.
 */
#include "shell/MainMenus.h"

#include "cards/CardCatalogue.h"
#include "shell/ProgramState.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

// Captions are Latin-1 literals. The object name identifies the entry apart from its caption.
QAction* Entry(QMenu* menu, const char* caption, const char* name, bool enabled = true) {
  QAction* action = menu->addAction(QString::fromLatin1(caption));
  action->setObjectName(QString::fromLatin1(name));
  action->setEnabled(enabled);
  return action;
}

QAction* Toggle(QMenu* menu, const char* caption, const char* name) {
  QAction* action = Entry(menu, caption, name);
  action->setCheckable(true);
  return action;
}

// Names from data files show their "&" instead of taking it as a shortcut mark.
QString MenuText(const QString& text) { return QString(text).replace(u'&', QStringLiteral("&&")); }

QMenu* Submenu(QMenu* parent, const char* caption, const char* name) {
  QMenu* menu = parent->addMenu(QString::fromLatin1(caption));
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

}  // namespace

void MainMenus::Build(QMenuBar* bar, QObject* owner) {
  file = bar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  help = Entry(file, "Help... (F1) ", "mnuHelp");
  about = Entry(file, "About Tarot...", "mnuAbout");
  file->addSeparator();
  inputQuestion = Entry(file, "Input Question/Categories...", "mnuQuestion");
  file->addSeparator();
  loadReading = Entry(file, "Load Reading...", "mnuLoad");
  saveReading = Entry(file, "Save Reading...", "mnuSave");
  file->addSeparator();
  // Commands that arrive with their own windows stay disabled until then.
  showReport = Entry(file, "Show Report", "mnuShowReport", false);
  printReport = Entry(file, "Print Report", "mnuPrintReport", false);
  printLayout = Entry(file, "Print Reading Layout", "mnuPrintLayout", false);
  reportToFile = Submenu(file, "Report to File", "mnuReportToFile");
  rtfFile = Entry(reportToFile, "RTF File", "mnuRtfFile", false);
  htmlFile = Entry(reportToFile, "HTML File", "mnuHtmlFile", false);
  pdfFile = Entry(reportToFile, "PDF File...", "mnuPdfFile", false);
  emailReading = Entry(file, "Email Reading...", "mnuEmail", false);
  // The entry is hidden as well as disabled; testEmail on the Test menu is the visible way in.
  emailReading->setVisible(false);
  file->addSeparator();
  exit = Entry(file, "Exit", "mnuExit");

  decks = bar->addMenu(QStringLiteral("&Decks"));
  decks->setObjectName(QStringLiteral("mnuDecks"));

  options = bar->addMenu(QStringLiteral("&Options"));
  options->setObjectName(QStringLiteral("mnuOptions"));
  // Entry i stands for DeckSizeMode i. The three toggles share no group, so RefreshOptions is what
  // keeps a single one checked.
  const char* sizeCaptions[] = {"Complete Deck", "Major Arcana", "Court Cards"};
  const char* sizeNames[] = {"mnuCompleteDeck", "mnuMajorArcana", "mnuCourtCards"};
  for (int i = 0; i < 3; ++i) deckSizes[i] = Toggle(options, sizeCaptions[i], sizeNames[i]);
  options->addSeparator();
  htmlPath = Entry(options, "HTML Path...", "mnuHtmlPath", false);
  options->addSeparator();
  reversedCards = Toggle(options, "Reversed Cards", "mnuReversed");
  reversedMeanings = Toggle(options, "Reversed Meanings", "mnuReversedMeanings");
  dealFaceDown = Toggle(options, "Deal Face Down", "mnuDealFaceDown");
  scaleTable = Toggle(options, "Scale Table With Window", "mnuScaleTable");
  astroKeys = Toggle(options, "Astrological Keys", "mnuAstroKeys");
  sounds = Toggle(options, "Sounds On", "mnuSounds");
  autoQuestion = Toggle(options, "Auto Question Input", "mnuAutoQuestion");
  popupInterpretations = Submenu(options, "Popup Interpretations", "mnuPopup");
  // Quick Show starts checked, and neither entry is kept in a field; the whole submenu is hidden
  // just below.
  Toggle(popupInterpretations, "Quick Show", "mnuQuickShow")->setChecked(true);
  Toggle(popupInterpretations, "Browse Show", "mnuBrowseShow");
  popupInterpretations->menuAction()->setVisible(false);
  options->addSeparator();
  tableTop = Entry(options, "Table Top...", "mnuTableTop");

  spreads = bar->addMenu(QStringLiteral("&Spreads"));
  spreads->setObjectName(QStringLiteral("mnuSpreads"));
  selectSpread = Entry(spreads, "Select Spread...", "mnuSelectSpread");
  editSpreads = Entry(spreads, "Edit Spreads...", "mnuEditSpreads");
  spreads->addSeparator();
  cardLibrary = Entry(spreads, "Card Library...", "mnuCardLibrary");

  category = bar->addMenu(QStringLiteral("&Category"));
  category->setObjectName(QStringLiteral("mnuCategory"));
  // A Qt action group is exclusive by default, so checking one category unchecks the others. The
  // group belongs to `owner`, not to the menu.
  auto* categoryGroup = new QActionGroup(owner);
  // The loop makes kCategoryCount + 1 entries, with entry 0 as None. Only the first two get
  // captions here; the rest stay blank until RefreshCategories writes the names from the state.
  for (int i = 0; i <= kCategoryCount; ++i) {
    QAction* entry = Toggle(category, i == 0 ? "None" : i == 1 ? "Focus" : "", "mnuCategoryEntry");
    entry->setData(i);
    categoryGroup->addAction(entry);
    categoryEntries.push_back(entry);
  }

  cards = bar->addMenu(QStringLiteral("C&ards"));
  cards->setObjectName(QStringLiteral("mnuCards"));
  majorArcana = Submenu(cards, "Major Arcana", "mnuMajor");
  // The entries start with the standard names; RefreshCardNames later replaces them with the
  // current deck's names.
  const CardNameTables standard = StandardCardNames();
  // Cards 1 to 22 are pushed first and in order, so cardEntries[card - 1] is that card's entry.
  for (int card = 1; card <= 22; ++card) {
    QAction* entry = majorArcana->addAction(Card_Name(standard, card));
    entry->setData(card);
    cardEntries.push_back(entry);
  }
  const char* suitNames[] = {"Wands", "Cups", "Pentacles", "Swords"};
  for (int suit = 0; suit < 4; ++suit) {
    suitMenus[suit] = Submenu(cards, suitNames[suit], "mnuSuit");
    for (int rank = 1; rank <= 14; ++rank) {
      // Each suit takes 14 numbers: Wands rank 1 is card 23, Cups rank 1 is 37, and Swords rank 14
      // is 22 + 3*14 + 14 = 78.
      const int card = 22 + suit * 14 + rank;
      QAction* entry = suitMenus[suit]->addAction(Card_Name(standard, card));
      entry->setData(card);
      cardEntries.push_back(entry);
    }
  }
  cards->addSeparator();
  reverse = Entry(cards, "Reverse", "mnuReverse");

  test = bar->addMenu(QStringLiteral("&Test"));
  test->setObjectName(QStringLiteral("mnuTest"));
  QMenu* tiles = Submenu(test, "Tiles", "mnuTiles");
  for (int k = 0; k < 22; ++k) {
    QAction* entry = Toggle(tiles, kTileNames[k], "mnuTile");
    entry->setData(k);
    tileEntries.push_back(entry);
  }
  // The tile toggles share no group, so more than one can be checked. Only tile 0 starts checked.
  tileEntries[0]->setChecked(true);
  drawGrid = Entry(test, "Draw Grid", "mnuDrawGrid");
  QMenu* gridSize = Submenu(test, "Grid Size", "mnuGridSize");
  gridSizes[0] = Entry(gridSize, "7 x 4", "mnuGrid74");
  gridSizes[1] = Entry(gridSize, "8 x 5", "mnuGrid85");
  size800 = Entry(test, "Size 800 x 600", "mnuSize800");
  size800Inside = Entry(test, "Size 800 x 600 Inside", "mnuSize800Inside");
  printerSizes = Entry(test, "Printer Sizes", "mnuPrinterSizes", false);
  printerTestSheet = Entry(test, "Printer Test Sheet", "mnuPrinterTestSheet", false);
  categorySelect = Entry(test, "Category Select", "mnuCategorySelect");
  testEmail = Entry(test, "Email Reading...", "mnuTestEmail");
  menusOff = Entry(test, "Menus Off", "mnuMenusOff");
  menusOn = Entry(test, "Menus On", "mnuMenusOn");
}

void MainMenus::RefreshOptions(const ProgramState& state) {
  // A mode outside 0 to 2 leaves all three entries unchecked.
  for (int i = 0; i < 3; ++i) deckSizes[i]->setChecked(state.deckInPlay.DeckSizeMode == i);
  reversedCards->setChecked(state.deckInPlay.ReversedOn);
  astroKeys->setChecked(state.options.AstroKeysOn);
  reversedMeanings->setChecked(state.options.ReversedMeaningsOn);
  dealFaceDown->setChecked(state.deckInPlay.DealFaceDownOn);
  scaleTable->setChecked(state.options.ScaleTableOn);
  autoQuestion->setChecked(state.options.AutoQuestionOn);
  // The Sounds entry's caption follows the setting, as well as its check mark.
  sounds->setText(state.options.SoundsOn ? QStringLiteral("Sounds On") : QStringLiteral("Sounds Off"));
  sounds->setChecked(state.options.SoundsOn);
}

void MainMenus::RebuildDecks(const ProgramState& state, QObject* owner, const std::function<void(int)>& onSelect) {
  // clear() deletes the entries the menu owns, so deckEntries is emptied too rather than keep
  // pointers to deleted actions.
  decks->clear();
  deckEntries.clear();
  // A new exclusive group is made on each rebuild, parented to owner.
  auto* group = new QActionGroup(owner);
  for (int i = 0; i < state.deck.DeckCount(); ++i) {
    QAction* entry = decks->addAction(MenuText(state.deck.DeckCaptions[i].Caption));
    entry->setObjectName(QStringLiteral("mnuDeck%1").arg(i));
    entry->setCheckable(true);
    entry->setData(i);
    group->addAction(entry);
    deckEntries.push_back(entry);
    // Each lambda holds its own copy of i, so each entry reports its own index. Connecting with
    // owner as context ends the call when owner is destroyed.
    QObject::connect(entry, &QAction::triggered, owner, [onSelect, i] { onSelect(i); });
  }
  // clear() also took the deck commands off the menu, so they are appended again. The separator is
  // added only when there are commands.
  if (!deckCommands.empty()) decks->addSeparator();
  for (QAction* command : deckCommands) decks->addAction(command);
  RefreshDeckChecks(state);
}

void MainMenus::RefreshDeckChecks(const ProgramState& state) {
  // A DeckIndex that matches no entry, such as -1, leaves every entry unchecked.
  for (size_t i = 0; i < deckEntries.size(); ++i) deckEntries[i]->setChecked(static_cast<int>(i) == state.deck.DeckIndex);
}

void MainMenus::RefreshCardNames(const ProgramState& state) {
  // Each entry's stored card number is used rather than its position. Suit titles read SuitNames
  // from index 1, so SuitNames[1] titles the Wands menu.
  for (QAction* entry : cardEntries) entry->setText(MenuText(Card_Name(state.deck.Cards, entry->data().toInt())));
  for (int suit = 0; suit < 4; ++suit) suitMenus[suit]->setTitle(MenuText(state.deck.Cards.SuitNames[suit + 1]));
}

void MainMenus::RefreshCategories(const ProgramState& state) {
  // categoryEntries must hold kCategoryCount + 1 entries, as Build makes them.
  for (int i = 0; i <= kCategoryCount; ++i) {
    categoryEntries[i]->setText(MenuText(state.question.CategoryNames[i]));
    categoryEntries[i]->setChecked(i == state.question.CurrentCategory);
  }
}

// exec runs the menu modally and returns only when it closes. Its result is ignored, so each entry
// acts only through its own triggered connection.
void PopUpUnder(QMenu* menu, QWidget* under) { menu->exec(under->mapToGlobal(QPoint(0, 0))); }
