#include "shell/Startup.h"

#include "cards/CardCatalogue.h"
#include "cards/DeckRegistry.h"
#include "draw/TableTop.h"
#include "interp/InterpStore.h"
#include "reading/DeckOps.h"
#include "shell/ProgramState.h"
#include "shell/Settings.h"
#include "spreads/SpreadStore.h"

CommandLine ParseCommandLine(const QStringList& arguments) {
  CommandLine result;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    if (arguments[i].compare(QStringLiteral("/cmd"), Qt::CaseInsensitive) == 0 && i + 1 < arguments.size()) {
      result.batch = true;
      result.batchFile = arguments[i + 1];
      break;
    }
  }
  return result;
}

void PrepareProgramState(ProgramState& state, Messages& messages, QWidget* mainWindow) {
  state.ReversePercent = 28;
  state.DeckSizeMode = 0;
  state.PrintName.clear();
  state.PrintQuestion.clear();
  ResetTableTop(state);
  state.HTMLPath = QString::fromLatin1(kDefaultHTMLPath);
  state.HTMLDeckPath = state.HTMLPath + state.DeckName + u'/';

  LoadSettings(state, mainWindow);
  state.DeckPath = DeckFolderPath(state.AppPath, state.DeckName);
  LoadDeckList(state, messages);
  LoadCardNames(state, messages);

  BuildDeck(state);
  ShuffleDeck(state);
  CutDeck(state);
  LoadCategories(state, messages);
  state.CardPicW = 64;
  state.CardPicH = 112;
  // A last spread that is no longer stored leaves an empty table; the deck built above is
  // kept even though the spread sets its own deck size for the next new reading.
  LoadSpread(state, messages, state.LastSpreadId);
}
