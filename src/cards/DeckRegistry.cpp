#include "cards/DeckRegistry.h"

#include "cards/CardCatalogue.h"
#include "components/Cp1252.h"
#include "components/FieldReader.h"
#include "components/Messages.h"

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

void LoadDeckList(CurrentDeck& deck, const QString& appPath, Messages& messages) {
  const QString path = appPath + QStringLiteral("/Decks/Decks.txt");
  QString why;
  const auto text = ReadTextFile(path, kMaxListFileBytes, nullptr, &why);
  deck.DeckCaptions = text ? ParseDeckList(*text) : std::vector<DeckCaption>{};
  if (deck.DeckCaptions.empty()) {
    if (!text) {
      messages.Show(QStringLiteral("The list of decks could not be read from\n%1\n%2\n"
                                   "Only the deck \"Kelmar/Dovra\" is offered.")
                        .arg(path, ListFileProblem(why)),
                    {}, MessageButtons::Ok, MessageIcon::Warning);
    }
    deck.DeckCaptions.push_back(BuiltInDeck());
  }
  if (deck.DeckIndex < 0 || deck.DeckIndex >= deck.DeckCount()) deck.DeckIndex = 0;
}

void SelectDeck(CurrentDeck& deck, const QString& appPath, int index, Messages& messages) {
  if (index < 0 || index >= deck.DeckCount()) return;
  deck.DeckIndex = index;
  deck.DeckName = deck.DeckCaptions[index].Folder;
  deck.DeckPath = DeckFolderPath(appPath, deck.DeckName);
  LoadCardNames(deck, messages);
}

QString DeckFolderPath(const QString& appPath, const QString& deckName) {
  return appPath + QStringLiteral("/Decks/") + deckName + u'/';
}
