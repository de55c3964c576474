#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

// Decks made by the tests: tiny pictures named in one of the naming schemes deck files use.

// Lower-case major names without "the", card 1..22 ("fool", "high priestess", ...).
QString MajorWords(int card);
// "ace" .. "king" for rank 1..14.
QString RankWord(int rank);

// A picture file's name (with folders) for card 0..78 in a scheme; "" leaves the card out.
using NameScheme = std::function<QString(int card)>;

struct NamedScheme {
  const char* label;
  NameScheme name;
};
// Every scheme the import recognises, each naming the back as well.
std::vector<NamedScheme> AllSchemes();

// A small picture (JPEG or PNG by the name's ending) whose colour tells the card.
QByteArray TinyPicture(int card, const QString& name, int width = 22, int height = 38);
// Writes the deck's pictures under `folder`; cards for which `scheme` gives "" are left out.
void WriteDeckFolder(const QString& folder, const NameScheme& scheme);

// An archive of the files under `folder` (format "zip" or "tar.gz"), written with libarchive.
void WriteArchiveOf(const QString& folder, const QString& archivePath, const QString& format);

struct RawEntry {
  QByteArray path;
  QByteArray data;
  bool symlink = false;
  QByteArray linkTarget = {};
};
// An archive holding exactly these entries, paths as given (for hostile archives).
void WriteRawArchive(const QString& archivePath, const QString& format, const std::vector<RawEntry>& entries);
