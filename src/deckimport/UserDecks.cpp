/*
 * Keeps the list of imported decks, one text file in the user's decks folder, in step with the
 * deck folders beside it. Each change reads the whole list, edits it in memory and writes it back
 * whole through WriteUserDecks. Rename and remove touch the disk only around that write, and a
 * folder rename is undone when the list cannot be written. DeckNameProblem checks a name against
 * folder-name rules and the captions and folders already taken, and RenameUserDeck runs it before
 * it changes anything.
 */
#include "deckimport/UserDecks.h"

#include "cards/CardCatalogue.h"
#include "cards/DeckRegistry.h"
#include "components/Cp1252.h"
#include "components/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Quotes one field of the list. Text that does not fit Cp1252 goes through PathToCp1252Value
// first. Each straight double quote inside becomes U+201D, so the closing quote is the only
// straight one: My "best" deck becomes "My ”best” deck".
QString Field(const QString& text) {
  QString value = FitsCp1252(text) ? text : PathToCp1252Value(text);
  value.replace(u'"', QChar(0x201D));
  return u'"' + value + u'"';
}

}  // namespace

QString EnsureUserDecksFolder(const QString& folder) { return EnsureFolder(folder); }

std::vector<DeckCaption> ReadUserDecks(const QString& folder) {
  return ParseUserDeckList(folder);
}

QString WriteUserDecks(const QString& folder, const std::vector<DeckCaption>& decks) {
  QString text;
  // One CR LF line per deck, caption then folder. An empty vector writes an empty file.
  for (const DeckCaption& deck : decks) text += Field(deck.Caption) + u',' + Field(deck.Folder) + QStringLiteral("\r\n");
  QString error;
  const QString path = QDir(folder).filePath(QString::fromLatin1(kUserDeckList));
  // The message names the full path; an empty result means the list was written.
  if (!WriteTextFile(path, text, &error)) return QStringLiteral("The list of your decks %1 cannot be written: %2").arg(path, error);
  return {};
}

QString AddUserDeck(const QString& folder, const DeckCaption& deck) {
  // The deck is appended as given; no name check is made here.
  std::vector<DeckCaption> decks = ReadUserDecks(folder);
  decks.push_back(deck);
  return WriteUserDecks(folder, decks);
}

QString DeckNameProblem(const QString& name, const std::vector<DeckCaption>& existing) {
  // Trimming only finds blank names; a name with outer blanks is refused below because trimmed !=
  // name, so " Red" gets the folder-name message.
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return QStringLiteral("The deck needs a name.");
  static const QString kForbidden = QStringLiteral("/\\:*?\"<>|");
  bool control = false;
  // Any code below 32, DEL or a forbidden character sets the flag, and it stays set.
  for (const QChar c : trimmed) control = control || c.unicode() < 32 || c.unicode() == 127 || kForbidden.contains(c);
  // The limit counts UTF-16 units of the name, so 60 is the most allowed.
  if (control || trimmed.startsWith(u'.') || trimmed.endsWith(u'.') || trimmed != name || trimmed.size() > 60)
    return QStringLiteral("\"%1\" cannot be a deck's folder name: use at most 60 letters, digits and spaces, without "
                          "/ \\ : * ? \" < > | and not beginning or ending with a dot or a blank.")
        .arg(name);
  for (const DeckCaption& deck : existing) {
    // Each existing deck's caption and folder are compared without case: "red" is refused if any
    // deck has the caption "Red" or the folder "RED".
    if (deck.Caption.compare(trimmed, Qt::CaseInsensitive) == 0 || deck.Folder.compare(trimmed, Qt::CaseInsensitive) == 0)
      return QStringLiteral("A deck named \"%1\" is already there; please choose another name.").arg(trimmed);
  }
  return {};
}

QString RenameUserDeck(const QString& folder, const QString& oldFolder, const QString& newName,
                       const std::vector<DeckCaption>& existing) {
  // The deck being renamed is left out, so keeping its name or changing only its letter case is
  // not reported as taken. Only a user deck with that folder is left out; a shipped deck with the
  // same folder still counts.
  std::vector<DeckCaption> others;
  for (const DeckCaption& deck : existing) {
    if (!(deck.UserDeck && deck.Folder == oldFolder)) others.push_back(deck);
  }
  if (const QString problem = DeckNameProblem(newName, others); !problem.isEmpty()) return problem;
  std::vector<DeckCaption> decks = ReadUserDecks(folder);
  // Only the first entry with that folder is changed.
  auto entry = std::find_if(decks.begin(), decks.end(), [&](const DeckCaption& d) { return d.Folder == oldFolder; });
  if (entry == decks.end()) return QStringLiteral("\"%1\" is not one of your imported decks.").arg(oldFolder);
  QDir root(folder);
  // A change of letter case only is a rename as well.
  if (oldFolder != newName && !root.rename(oldFolder, newName))
    return QStringLiteral("The folder %1 cannot be renamed.").arg(root.filePath(oldFolder));
  // Caption and folder both become the new name.
  entry->Caption = newName;
  entry->Folder = newName;
  // When the list cannot be written, the folder is renamed back so the list on disk still matches
  // the folders.
  if (const QString error = WriteUserDecks(folder, decks); !error.isEmpty()) {
    root.rename(newName, oldFolder);
    return error;
  }
  // The deck.toml is read from the moved folder; a missing or unreadable one gives an empty
  // description that gets only the new name.
  DeckDescription description = UserDeckDescription(root.filePath(newName));
  description.name = newName;
  WriteFileAtomic(root.filePath(newName + QStringLiteral("/deck.toml")), WriteDeckToml(description));
  return {};
}

QString RemoveUserDeck(const QString& folder, const QString& deckFolder) {
  std::vector<DeckCaption> decks = ReadUserDecks(folder);
  const auto before = decks.size();
  // Every entry with that folder is dropped, duplicates included.
  std::erase_if(decks, [&](const DeckCaption& d) { return d.Folder == deckFolder; });
  if (decks.size() == before) return QStringLiteral("\"%1\" is not one of your imported decks.").arg(deckFolder);
  if (const QString error = WriteUserDecks(folder, decks); !error.isEmpty()) return error;
  // Out of the list first: a folder that cannot be removed whole is no longer offered.
  QDir(QDir(folder).filePath(deckFolder)).removeRecursively();
  return {};
}

DeckDescription UserDeckDescription(const QString& deckFolderPath) {
  // At most kMaxDeckTomlBytes are read; a missing or unreadable file gives a default description.
  const auto bytes = ReadBinaryFile(QDir(deckFolderPath).filePath(QStringLiteral("deck.toml")), kMaxDeckTomlBytes);
  if (!bytes) return {};
  DeckTomlResult read = ReadDeckToml(std::string_view(bytes->constData(), static_cast<size_t>(bytes->size())));
  // A file that reads but does not parse also gives a default DeckDescription, so callers cannot
  // tell the cases apart.
  return read.deck.value_or(DeckDescription{});
}
