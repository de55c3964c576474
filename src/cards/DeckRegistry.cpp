/*
 * Builds the list of decks on offer and switches the current deck. LoadDeckList reads the shipped
 * list, falls back to the built-in entry, and then adds the user's imported decks from
 * ParseUserDeckList. SelectDeck takes an entry from that list, finds its folder through
 * DeckFolderOf and loads its card names. DeckFolderOf relies on the UserDeck flags in the list, so
 * the list has to be loaded before a deck is selected or a folder is looked up.
 */
#include "cards/DeckRegistry.h"

#include "cards/CardCatalogue.h"
#include "components/Cp1252.h"
#include "components/FieldReader.h"
#include "components/Messages.h"

#include <algorithm>

std::vector<DeckCaption> ParseDeckList(const QString& text) {
  std::vector<DeckCaption> decks;
  FieldReader reader(text);
  while (!reader.AtEnd()) {
    const QString caption = reader.Next();
    // Skipping only the empty caption means the next field is tried as a caption, keeping later
    // pairs aligned.
    if (caption.isEmpty()) continue;
    const QString folder = reader.Next();
    decks.push_back(DeckCaption{caption, folder});
  }
  return decks;
}

std::vector<DeckCaption> ParseUserDeckList(const QString& folder) {
  if (folder.isEmpty()) return {};
  const auto text = ReadTextFile(folder + u'/' + QString::fromLatin1(kUserDeckList), kMaxListFileBytes);
  if (!text) return {};
  std::vector<DeckCaption> decks = ParseDeckList(*text);
  // Fields are unescaped after splitting, and every entry is marked as the user's so that
  // DeckFolderOf looks in the user's folder.
  for (DeckCaption& deck : decks) {
    deck.Caption = PathFromCp1252Value(deck.Caption);
    deck.Folder = PathFromCp1252Value(deck.Folder);
    deck.UserDeck = true;
  }
  // Entries without a folder are dropped, since no folder could be built for them.
  std::erase_if(decks, [](const DeckCaption& deck) { return deck.Folder.isEmpty(); });
  return decks;
}

DeckCaption BuiltInDeck() { return DeckCaption{QStringLiteral("Kelmar/Dovra"), QStringLiteral("dovra")}; }

void LoadDeckList(CurrentDeck& deck, const QString& appPath, Messages& messages) {
  const QString path = appPath + QStringLiteral("/Decks/Decks.txt");
  QString why;
  const auto text = ReadTextFile(path, kMaxListFileBytes, nullptr, &why);
  deck.DeckCaptions = text ? ParseDeckList(*text) : std::vector<DeckCaption>{};
  // A file that reads but names no deck gets the built-in entry without a message. Only a read
  // failure is reported.
  if (deck.DeckCaptions.empty()) {
    if (!text) {
      messages.Show(QStringLiteral("The list of decks could not be read from\n%1\n%2\n"
                                   "Only the deck \"Kelmar/Dovra\" is offered.")
                        .arg(path, ListFileProblem(why)),
                    {}, MessageButtons::Ok, MessageIcon::Warning);
    }
    deck.DeckCaptions.push_back(BuiltInDeck());
  }
  // The user's decks follow the shipped ones; one whose folder a shipped deck already has is
  // left out, so a name always means one folder.
  for (DeckCaption& own : ParseUserDeckList(deck.UserDecksFolder)) {
    // The comparison ignores case, so a user deck in "Dovra" is left out beside a shipped "dovra".
    const bool taken = std::any_of(deck.DeckCaptions.begin(), deck.DeckCaptions.end(), [&](const DeckCaption& d) {
      return d.Folder.compare(own.Folder, Qt::CaseInsensitive) == 0;
    });
    if (!taken) deck.DeckCaptions.push_back(std::move(own));
  }
  // A saved index beyond a list that has shrunk falls back to the first entry.
  if (deck.DeckIndex < 0 || deck.DeckIndex >= deck.DeckCount()) deck.DeckIndex = 0;
}

void SelectDeck(CurrentDeck& deck, const QString& appPath, int index, Messages& messages) {
  // An index outside the list changes nothing, not even the card names.
  if (index < 0 || index >= deck.DeckCount()) return;
  deck.DeckIndex = index;
  deck.DeckName = deck.DeckCaptions[index].Folder;
  deck.DeckPath = DeckFolderOf(deck, appPath, deck.DeckName);
  // A card-name failure falls back to the standard names inside LoadCardNames.
  LoadCardNames(deck, messages);
}

QString DeckFolderPath(const QString& appPath, const QString& deckName) {
  return appPath + QStringLiteral("/Decks/") + deckName + u'/';
}

QString DeckFolderOf(const CurrentDeck& deck, const QString& appPath, const QString& deckName) {
  // The first user entry whose folder matches, ignoring case, wins. Any other name gives the
  // shipped path, even a name missing from the list.
  for (const DeckCaption& entry : deck.DeckCaptions) {
    if (entry.UserDeck && entry.Folder.compare(deckName, Qt::CaseInsensitive) == 0)
      return deck.UserDecksFolder + u'/' + entry.Folder + u'/';
  }
  return DeckFolderPath(appPath, deckName);
}
