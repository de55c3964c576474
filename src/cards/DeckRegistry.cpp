#include "cards/DeckRegistry.h"

#include "cards/CardCatalogue.h"
#include "components/Cp1252.h"
#include "components/FieldReader.h"
#include "components/Messages.h"
#include "shell/ProgramState.h"

std::vector<DeckCaption> ParseDeckList(const QString& text) {
  std::vector<DeckCaption> decks;
  FieldReader reader(text);
  while (!reader.AtEnd()) {
    const QString caption = reader.Next();
    if (caption.isEmpty()) continue;
    const QString folder = reader.Next();
    decks.push_back(DeckCaption{caption, folder});
  }
  return decks;
}

DeckCaption BuiltInDeck() { return DeckCaption{QStringLiteral("Kelmar/Dovra"), QStringLiteral("dovra")}; }

void LoadDeckList(ProgramState& state, Messages& messages) {
  const QString path = state.AppPath + QStringLiteral("/Decks/Decks.txt");
  const auto text = ReadTextFile(path);
  state.DeckCaptions = text ? ParseDeckList(*text) : std::vector<DeckCaption>{};
  if (state.DeckCaptions.empty()) {
    if (!text) {
      messages.Show(QStringLiteral("The list of decks could not be read from\n%1\n\n"
                                   "Only the deck \"Kelmar/Dovra\" is offered.")
                        .arg(path),
                    {}, MessageButtons::Ok, MessageIcon::Warning);
    }
    state.DeckCaptions.push_back(BuiltInDeck());
  }
  if (state.DeckIndex < 0 || state.DeckIndex >= state.DeckCount()) state.DeckIndex = 0;
}

void SelectDeck(ProgramState& state, int index, Messages& messages) {
  if (index < 0 || index >= state.DeckCount()) return;
  state.DeckIndex = index;
  state.DeckName = state.DeckCaptions[index].Folder;
  state.DeckPath = DeckFolderPath(state.AppPath, state.DeckName);
  LoadCardNames(state, messages);
}

QString DeckFolderPath(const QString& appPath, const QString& deckName) {
  return appPath + QStringLiteral("/Decks/") + deckName + u'/';
}
