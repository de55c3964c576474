/*
 * Builds test decks on disk. Each naming scheme maps a card number to a file name: 0 is the back,
 * 1 to 22 are the majors, and 23 to 78 are the minors in four blocks of 14. WriteDeckFolder writes
 * one small picture for each named card, and its colour is derived from the card number alone, so
 * a test can later tell which card a picture came from. The two archive writers pack either a
 * whole folder or an exact list of entries. They share NewWriter and AddEntry, and each opens,
 * fills and closes its archive within the one call.
 */
#include "DeckFixtures.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <archive.h>
#include <archive_entry.h>

namespace {

// Indexed by card minus one, so card 1 is "fool" and card 22 is "world".
const char* const kMajors[22] = {"fool",   "magician", "high priestess", "empress",    "emperor", "hierophant",
                                 "lovers", "chariot",  "strength",       "hermit",     "wheel of fortune", "justice",
                                 "hanged man", "death", "temperance",   "devil",      "tower",   "star",
                                 "moon",   "sun",      "judgement",      "world"};
const char* const kRanks[14] = {"ace", "two", "three", "four", "five", "six", "seven",
                                "eight", "nine", "ten", "page", "knight", "queen", "king"};
const char* const kSuits[4] = {"wands", "cups", "pentacles", "swords"};

// Only meaningful for minors 23..78; card 40 gives (40 - 23) / 14 = 1, the second suit, and RankOf
// gives 17 % 14 + 1 = 4, so card 40 is the four of cups.
int SuitOf(int card) { return (card - 23) / 14; }
int RankOf(int card) { return (card - 23) % 14 + 1; }
// Zero-pads to two digits, so 5 becomes "05"; numbers of 100 or more keep all their digits.
QString Two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

// Expects 1..22; any other card indexes outside the table.
QString MajorWords(int card) { return QString::fromLatin1(kMajors[card - 1]); }
// Expects 1..14: rank 1 is "ace", 11 "page" and 14 "king".
QString RankWord(int rank) { return QString::fromLatin1(kRanks[rank - 1]); }

std::vector<NamedScheme> AllSchemes() {
  // The back is named in every scheme, and none returns an empty name, so a deck written with any
  // of them holds all 79 pictures.
  return {
      {"numbers from 00", [](int c) { return c == 0 ? QStringLiteral("back.jpg") : Two(c - 1) + QStringLiteral(".jpg"); }},
      {"numbers from 1", [](int c) { return c == 0 ? QStringLiteral("reverse.jpg") : QString::number(c) + QStringLiteral(".jpg"); }},
      {"arcana folders",
       [](int c) {
         if (c == 0) return QStringLiteral("back.png");
         // Majors are numbered from 00 inside their own folder, so card 1 becomes
         // "major_arcana/00.png".
         if (c <= 22) return QStringLiteral("major_arcana/") + Two(c - 1) + QStringLiteral(".png");
         // The suit word picks the folder and the rank is padded, so card 40 becomes
         // "cups/04.png".
         return QString::fromLatin1(kSuits[SuitOf(c)]) + u'/' + Two(RankOf(c)) + QStringLiteral(".png");
       }},
      {"short forms",
       [](int c) {
         static const char* const prefix[4] = {"wa", "cu", "pe", "sw"};
         if (c == 0) return QStringLiteral("Back.jpg");
         if (c <= 22) return QStringLiteral("ar") + Two(c - 1) + QStringLiteral(".jpg");
         // The upper-case extension sits beside the lower-case "Back.jpg", so one deck mixes both
         // cases; card 23 becomes "wa01.JPG".
         return QString::fromLatin1(prefix[SuitOf(c)]) + Two(RankOf(c)) + QStringLiteral(".JPG");
       }},
      {"names and synonyms",
       [](int c) {
         // Majors as "00-fool", suits by their synonyms, ranks as words or numbers, any case.
         static const char* const synonym[4] = {"Rods", "Chalices", "Coins", "Swords"};
         if (c == 0) return QStringLiteral("card back.png");
         // Spaces become underscores, so card 3 becomes "02-high_priestess.png".
         if (c <= 22) return Two(c - 1) + u'-' + MajorWords(c).replace(u' ', u'_') + QStringLiteral(".png");
         const int rank = RankOf(c);
         const QString suit = QString::fromLatin1(synonym[SuitOf(c)]);
         // The page (rank 11) is written as a knave with the suit in lower case, so card 33
         // becomes "knave_of_rods.png".
         if (rank == 11) return QStringLiteral("knave_of_") + suit.toLower() + QStringLiteral(".png");
         // Pip ranks 2..10 are given as digits, so card 24 becomes "2 of Rods.png".
         if (rank >= 2 && rank <= 10) return QString::number(rank) + QStringLiteral(" of ") + suit + QStringLiteral(".png");
         // Ace and the other courts are given as words with a capital first letter, so card 36
         // (rank 14) becomes "King of Rods.png".
         return RankWord(rank).left(1).toUpper() + RankWord(rank).mid(1) + QStringLiteral(" of ") + suit + QStringLiteral(".png");
       }},
      {"program's own names",
       [](int c) {
         static const char* const prefix[4] = {"Wand", "Cups", "Pent", "Sword"};
         if (c == 0) return QStringLiteral("Back-b.jpg");
         // Every name here ends in "-b.jpg", so card 2 becomes "Major01-b.jpg".
         if (c <= 22) return QStringLiteral("Major") + Two(c - 1) + QStringLiteral("-b.jpg");
         return QString::fromLatin1(prefix[SuitOf(c)]) + Two(RankOf(c)) + QStringLiteral("-b.jpg");
       }},
  };
}

QByteArray TinyPicture(int card, const QString& name, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // The hue is (card * 37) % 360 and the value is 100 + card. For card 2 that gives hue 74 and
  // value 102, and card 78 stays below 255 with value 178.
  image.fill(QColor::fromHsv((card * 37) % 360, 200, 100 + card));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The format follows the name's ending, ignoring case: ".png" gives PNG, and anything else is
  // saved as JPEG.
  image.save(&buffer, name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? "PNG" : "JPG");
  return bytes;
}

void WriteDeckFolder(const QString& folder, const NameScheme& scheme) {
  // Covers 0..78 inclusive, which is 79 cards counting the back.
  for (int card = 0; card <= 78; ++card) {
    const QString name = scheme(card);
    // An empty name is how a scheme leaves a card out of the deck.
    if (name.isEmpty()) continue;
    const QString path = QDir(folder).filePath(name);
    // Creates the subfolders that a scheme puts into the name, such as "major_arcana/", before the
    // file is opened.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(TinyPicture(card, name));
  }
}

namespace {

archive* NewWriter(const QString& archivePath, const QString& format) {
  archive* a = archive_write_new();
  // "zip" selects ZIP, and every other format string selects a restricted pax tar.
  if (format == u"zip") {
    archive_write_set_format_zip(a);
  } else {
    archive_write_set_format_pax_restricted(a);
    // Only "tar.gz" adds compression, so any other non-zip string yields a plain tar.
    if (format == u"tar.gz") archive_write_add_filter_gzip(a);
  }
  archive_write_open_filename(a, QFile::encodeName(archivePath).constData());
  return a;
}

void AddEntry(archive* a, const RawEntry& raw) {
  archive_entry* entry = archive_entry_new();
  archive_entry_set_pathname(entry, raw.path.constData());
  if (raw.symlink) {
    // A link entry carries its target in the header and declares size 0, so no data follows it.
    archive_entry_set_filetype(entry, AE_IFLNK);
    archive_entry_set_symlink(entry, raw.linkTarget.constData());
    archive_entry_set_size(entry, 0);
  } else {
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_size(entry, raw.data.size());
  }
  archive_entry_set_perm(entry, 0644);
  // libarchive needs the header before the data, and the data length must match the size that was
  // set above.
  archive_write_header(a, entry);
  if (!raw.symlink) archive_write_data(a, raw.data.constData(), static_cast<size_t>(raw.data.size()));
  archive_entry_free(entry);
}

}  // namespace

void WriteArchiveOf(const QString& folder, const QString& archivePath, const QString& format) {
  archive* a = NewWriter(archivePath, format);
  const QDir root(folder);
  // Lists files only, descending into subfolders, so empty folders are not stored.
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    // Inside a folder of its own, as archives of decks usually are.
    AddEntry(a, RawEntry{(QStringLiteral("my deck/") + root.relativeFilePath(path)).toUtf8(), file.readAll()});
  }
  // Closing finishes the archive; free then releases the handle.
  archive_write_close(a);
  archive_write_free(a);
}

void WriteRawArchive(const QString& archivePath, const QString& format, const std::vector<RawEntry>& entries) {
  archive* a = NewWriter(archivePath, format);
  // Entries are stored in the given order, with their paths left untouched.
  for (const RawEntry& entry : entries) AddEntry(a, entry);
  archive_write_close(a);
  archive_write_free(a);
}
