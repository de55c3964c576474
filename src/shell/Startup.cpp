/*
 * Fills the program state before the window is shown, and decides from the environment whether the
 * menu bar stays inside the window. PrepareProgramState sets defaults first and then loads the
 * settings, so the values read from the settings can replace them. The deck path depends on the
 * deck list and the deck name, and the card names depend on that path. The deck is built, shuffled
 * and cut from the shared random source before the last spread is loaded.
 */
#include "shell/Startup.h"

#include "cards/CardCatalogue.h"
#include "cards/DeckRegistry.h"
#include "draw/TableTop.h"
#include "interp/InterpStore.h"
#include "reading/DeckOps.h"
#include "shell/ProgramState.h"
#include "shell/Settings.h"
#include "spreads/SpreadStore.h"

#include <QCoreApplication>
#include <QFileInfo>

void PrepareProgramState(ProgramState& state, Messages& messages, QWidget* mainWindow) {
  state.deckInPlay.ReversePercent = 28;
  state.deckInPlay.DeckSizeMode = 0;
  state.reading.PrintName.clear();
  state.reading.PrintQuestion.clear();
  ResetTableTop(state.tableTop, state.AppPath);
  // HTMLDeckPath is formed from the deck name held at this point, which is before the settings are
  // loaded.
  state.options.HTMLPath = QString::fromLatin1(kDefaultHTMLPath);
  state.options.HTMLDeckPath = state.options.HTMLPath + state.deck.DeckName + u'/';

  LoadSettings(state, mainWindow);
  ReportSettingsLeftAlone(state, messages);
  state.deck.UserDecksFolder = state.folders.userDecks;
  LoadDeckList(state.deck, state.AppPath, messages);
  state.deck.DeckPath = DeckFolderOf(state.deck, state.AppPath, state.deck.DeckName);
  LoadCardNames(state.deck, messages);

  BuildDeck(state.deckInPlay, state.Random);
  ShuffleDeck(state.deckInPlay, state.Random);
  CutDeck(state.deckInPlay, state.Random);
  LoadCategories(state.question.CategoryNames, state.folders.databaseFolder, messages);
  // The card picture size is fixed at 64 by 112 after the settings and before LoadSpread, which
  // receives this geometry.
  state.geometry.CardPicW = 64;
  state.geometry.CardPicH = 112;
  // A last spread that is no longer stored leaves an empty table; the deck built above is
  // kept even though the spread sets its own deck size for the next new reading.
  LoadSpread(state.reading, state.deckInPlay, state.geometry, state.folders.databaseFolder, messages,
             state.reading.LastSpreadId);
}

// An empty address is not final, because the bus may still be found by its socket. An empty
// runtime folder never counts, so "/bus" at the root of the file system is never checked.
bool SessionBusKnown(const QByteArray& busAddress, const QString& runtimeFolder) {
  if (!busAddress.isEmpty()) return true;
  return !runtimeFolder.isEmpty() && QFileInfo::exists(runtimeFolder + QStringLiteral("/bus"));
}

void KeepMenuBarInWindowWithoutSessionBus() {
  if (!SessionBusKnown(qgetenv("DBUS_SESSION_BUS_ADDRESS"), qEnvironmentVariable("XDG_RUNTIME_DIR"))) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  }
}
