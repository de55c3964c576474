#pragma once

#include "deckimport/DeckArchive.h"
#include "deckimport/DeckToml.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QTemporaryDir;

// How an import ended; the numbers are the command line's exit statuses.
enum class ImportStatus { Done = 0, NotFound = 2, Incomplete = 3, BadInput = 4, NotWritten = 5 };

// The most files a deck folder may hold, as for archive entries.
inline constexpr int kMaxDeckFiles = 2000;

// A deck as found: a folder, an unpacked archive or a deck.toml deck folder, with
// its picture files and what it says of itself.
struct DeckSource {
  QString root;          // the folder the paths below are relative to
  QStringList pictures;  // picture files, '/' between folders
  QStringList skipped;   // files that are not pictures
  std::optional<DeckDescription> description;  // from deck.toml
  QString suggestedName;                       // the deck's own name, else the folder's or archive's
  std::shared_ptr<QTemporaryDir> unpacked;     // an archive's contents, removed with the last copy
  bool scalable = false;                       // the pictures are SVG drawings
};

struct DeckSourceResult {
  ImportStatus status = ImportStatus::Done;
  QString error;
  DeckSource source;
};

// Opens a folder, a folder with deck.toml, or an archive (unpacked into a temporary folder
// within the bounds).
DeckSourceResult OpenDeckSource(const QString& path, const ArchiveLimits& limits = {});

// Whether the import reads the file as a picture (by its name); WebP only where Qt reads it.
bool IsPictureName(const QString& name);
