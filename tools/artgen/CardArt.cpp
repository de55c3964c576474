// The deck loop: every deck of the deck list gets its pictures and its card-name file, and the
// review sheet of one deck folder.

#include "CardArt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <cstdio>

#include "Artgen.h"
#include "cards/CardCatalogue.h"
#include "cards/DeckRegistry.h"
#include "components/Cp1252.h"

namespace {

// Cards numbered 1 to 22 are the Major Arcana; the four suits follow with 14 ranks each, so 22 + 4
// × 14 makes card 78 the last.
constexpr int kMajorCount = 22;
constexpr int kRanks = 14;
constexpr int kJpegQuality = 90;

void Complain(const QString& text) { std::fprintf(stderr, "artgen: %s\n", qPrintable(text)); }

// Reads the whole source into memory and writes it over the target. A short write counts as a
// failure, just like an open error.
bool CopyFile(const QString& from, const QString& to) {
  const auto bytes = ReadBinaryFile(from);
  if (!bytes) {
    Complain(QStringLiteral("cannot read %1").arg(from));
    return false;
  }
  QFile out(to);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(*bytes) != bytes->size()) {
    Complain(QStringLiteral("cannot write %1").arg(to));
    return false;
  }
  return true;
}

// Greedy conversion: the largest value that still fits is taken first and subtracted, so 9 gives
// "IX" and 7 gives "V" then "II". X is the largest digit, which is enough for the ranks 2..10 it
// is called with.
QString Roman(int n) {
  static const std::pair<int, const char*> kDigits[] = {{10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
  QString out;
  for (const auto& [value, letters] : kDigits) {
    while (n >= value) {
      out += QString::fromLatin1(letters);
      n -= value;
    }
  }
  return out;
}

// True only for a non-empty word made of the upper-case letters I, V, X, L and C. The test is
// case-sensitive, so "iv" is not a numeral.
bool IsRoman(const QString& word) {
  if (word.isEmpty()) return false;
  for (QChar c : word) {
    if (!QStringLiteral("IVXLC").contains(c)) return false;
  }
  return true;
}

// The word before " of" and the like: "Knight of" gives "Knight".
QString RankWord(const CardNameTables& names, int rank, int suit) {
  // Trace: "Knight of Wands" with suit name "Wands" loses the suit name, is trimmed to "Knight
  // of", then loses " of" and returns "Knight". The suit name is removed only when it ends the
  // word in exactly that case.
  QString word = names.SuitCardNames[rank][suit];
  const QString suitName = names.SuitNames[suit];
  if (!suitName.isEmpty() && word.endsWith(suitName)) word.chop(suitName.size());
  word = word.trimmed();
  if (word.endsWith(QStringLiteral(" of"), Qt::CaseInsensitive)) word.chop(3);
  return word.trimmed();
}

// Court initials: the King keeps one letter, the others take two where they would clash.
QString CourtIndex(const CardNameTables& names, int rank, int suit) {
  const QString word = RankWord(names, rank, suit);
  // A court card whose name leaves no rank word falls back to its rank number, for example "12".
  if (word.isEmpty()) return QString::number(rank);
  // The King's single letter is settled before any clash test, so a King/Knight clash is resolved
  // by giving the other card two letters: King "K", Knight "Kn".
  if (rank == kRanks) return word.left(1).toUpper();
  // Compares first letters, ignoring case, with the other court ranks 11..14 of the same suit. A
  // Page and a Queen with distinct initials keep one letter.
  for (int other = 11; other <= kRanks; ++other) {
    if (other == rank) continue;
    const QString otherWord = RankWord(names, other, suit);
    if (!otherWord.isEmpty() && otherWord.at(0).toUpper() == word.at(0).toUpper()) {
      return word.left(1).toUpper() + word.mid(1, 1).toLower();
    }
  }
  return word.left(1).toUpper();
}

cardart::CardSpec DescribeCard(const CardNameTables& names, int number) {
  cardart::CardSpec card;
  card.number = number;
  card.name = Card_Name(names, number).simplified();
  card.title = card.name;
  if (number <= kMajorCount) {
    QStringList words = card.name.split(u' ', Qt::SkipEmptyParts);
    // A Major without a trailing numeral shows "0": "The Fool" keeps numeral "0", title "The Fool"
    // and caption "Fool".
    card.numeral = QStringLiteral("0");
    // Only a name of two or more words gives up its last word, so "The Magician I" yields numeral
    // "I" and title "The Magician". A one-word name is never split.
    if (words.size() > 1 && IsRoman(words.last())) card.numeral = words.takeLast();
    card.title = words.join(u' ');
    // The leading "The" is dropped from the caption only, never from the title, and only while
    // another word remains.
    if (words.size() > 1 && words.first().compare(QStringLiteral("The"), Qt::CaseInsensitive) == 0) {
      words.removeFirst();
    }
    card.corner = card.numeral;
    card.caption = words.join(u' ');
    return card;
  }
  // Suit 1..4 and rank 1..14 from the number: 23 gives suit 1 rank 1 (Ace), 36 gives suit 1 rank
  // 14, 37 gives suit 2 rank 1, and 78 gives suit 4 rank 14.
  const int suit = (number - kMajorCount - 1) / kRanks + 1;
  const int rank = number - kMajorCount - (suit - 1) * kRanks;
  // The Ace and the court cards leave the numeral empty; only ranks 2..10 get a Roman numeral
  // beside their digit index.
  if (rank == 1) {
    card.corner = QStringLiteral("A");
    card.caption = names.SuitNames[suit];
  } else if (rank <= 10) {
    card.numeral = Roman(rank);
    card.corner = QString::number(rank);
    card.caption = names.SuitNames[suit];
  } else {
    card.corner = CourtIndex(names, rank, suit);
    card.caption = RankWord(names, rank, suit);
  }
  return card;
}

bool SaveJpeg(const QImage& image, const QString& path) {
  if (image.save(path, "JPG", kJpegQuality)) return true;
  Complain(QStringLiteral("cannot write %1").arg(path));
  return false;
}

// A deck without small pictures must not keep any from an earlier run: their presence is
// what tells the program to use them.
void RemoveSmallPictures(const QString& folder) {
  QDir dir(folder);
  for (const QString& file : dir.entryList(QDir::Files)) {
    if (file.endsWith(QStringLiteral("-t.jpg"), Qt::CaseInsensitive)) dir.remove(file);
  }
}

bool WriteDeck(const QString& sourceFolder, const QString& targetFolder, const QString& folderName) {
  const QString namesPath = sourceFolder + QStringLiteral("/CardNms.Txt");
  const auto text = ReadTextFile(namesPath);
  // The names are parsed before anything is created, so a deck whose name file is missing or
  // unparsable leaves no target folder behind.
  const auto names = text ? ParseCardNames(*text) : std::nullopt;
  if (!names) {
    Complain(QStringLiteral("cannot read the card names in %1").arg(namesPath));
    return false;
  }
  if (!QDir().mkpath(targetFolder) || !CopyFile(namesPath, targetFolder + QStringLiteral("/CardNms.Txt"))) {
    return false;
  }
  const cardart::DeckStyle& style = cardart::StyleForDeck(folderName);
  if (!style.smallPictures) RemoveSmallPictures(targetFolder);
  bool ok = true;
  for (int number = kCardBack; number <= kGrayCard; ++number) {
    for (int size : {1, 0}) {
      if (size == 0 && !style.smallPictures) continue;
      const QSize pixels = size == 1 ? cardart::kLargeSize : cardart::kSmallSize;
      QImage image;
      if (number == kCardBack) {
        image = cardart::DrawBack(style, pixels);
      } else if (number == kGrayCard) {
        image = cardart::DrawGrayCard(pixels);
      } else {
        const cardart::CardSpec card = DescribeCard(*names, number);
        image = size == 1 ? cardart::DrawLargeCard(style, card) : cardart::DrawSmallCard(style, card);
      }
      // The save comes before "&& ok" so that one failed file does not short-circuit the remaining
      // saves; the deck still reports failure at the end.
      ok = SaveJpeg(image, targetFolder + u'/' + Card_Flnm(number, size)) && ok;
    }
    // The sharp copy of every large picture but the grey blank, for the viewer, reports and printing.
    if (number == kGrayCard) continue;
    // 186 × 325 times 3 gives 558 × 975 pixels. The card is redrawn at that size rather than
    // scaled up from the large picture.
    const QSize sharpSize = cardart::kLargeSize * cardart::kSharpFactor;
    const QImage sharp = number == kCardBack
                             ? cardart::DrawBack(style, sharpSize)
                             : cardart::DrawLargeCard(style, DescribeCard(*names, number), cardart::kSharpFactor);
    ok = SaveJpeg(sharp, targetFolder + u'/' + Card_Flnm(number, kSharpPicture)) && ok;
  }
  return ok;
}

// The deck's picture files in card order, then anything else, for one size suffix.
QStringList PicturesInCardOrder(const QDir& dir, int size) {
  // Returns only files matching a card's expected name, compared without case and spelled as on
  // disk; other files are dropped. A matched file leaves `present`, so it cannot be picked twice.
  QStringList present = dir.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
  QStringList ordered;
  for (int number = kCardBack; number <= kGrayCard; ++number) {
    const QString wanted = Card_Flnm(number, size);
    for (const QString& file : present) {
      if (file.compare(wanted, Qt::CaseInsensitive) == 0) {
        ordered << file;
        present.removeOne(file);
        break;
      }
    }
  }
  return ordered;
}

// One grid of pictures with their file names, starting at `top`; returns the height used.
int DrawGrid(QPainter* p, const QDir& dir, const QStringList& files, int columns, int top, int width) {
  // Called twice per grid: first with a null painter only to measure, then to draw. Each call
  // loads every image again, and a file that fails to load gives a null image that still takes a
  // slot.
  if (files.isEmpty()) return 0;
  QSize cell(0, 0);
  std::vector<QImage> images;
  for (const QString& file : files) {
    images.emplace_back(dir.filePath(file));
    cell = cell.expandedTo(images.back().size());
  }
  const int labelHeight = 16;
  const int gap = 10;
  // Keeps each column at least 90 pixels wide so the file-name label under a 64-pixel small
  // picture has room, which gives a pitch of 100.
  const int pitchX = std::max(cell.width(), 90) + gap;
  const int pitchY = cell.height() + labelHeight + gap;
  // Rounds up: 80 files in 10 columns make 8 rows, and 81 would make 9.
  const int rows = (static_cast<int>(files.size()) + columns - 1) / columns;
  if (p) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    p->setFont(font);
    // Centres the block. With the 2000-pixel sheet and large pictures, pitchX is 196 and left is
    // (2000 − 1960 + 10) / 2 = 25.
    const int left = (width - columns * pitchX + gap) / 2;
    for (int i = 0; i < files.size(); ++i) {
      const int x = left + (i % columns) * pitchX;
      const int y = top + (i / columns) * pitchY;
      const QImage& image = images[static_cast<size_t>(i)];
      p->drawImage(x + (pitchX - gap - image.width()) / 2, y, image);
      p->setPen(QColor(235, 235, 235));
      p->drawText(QRect(x - gap / 2, y + cell.height() + 1, pitchX, labelHeight), Qt::AlignCenter, files[i]);
    }
  }
  return rows * pitchY;
}

}  // namespace

// Copies the deck list, then writes each deck it names. A failing deck does not stop the others,
// but any failure makes the result false.
bool WriteDecks(const QString& dataDir, const QString& appDir) {
  const QString listPath = dataDir + QStringLiteral("/Decks/Decks.txt");
  const auto list = ReadTextFile(listPath);
  if (!list) {
    Complain(QStringLiteral("cannot read %1").arg(listPath));
    return false;
  }
  const QString decksDir = appDir + QStringLiteral("/Decks");
  if (!QDir().mkpath(decksDir) || !CopyFile(listPath, decksDir + QStringLiteral("/Decks.txt"))) return false;
  bool ok = true;
  for (const DeckCaption& deck : ParseDeckList(*list)) {
    ok = WriteDeck(dataDir + QStringLiteral("/Decks/") + deck.Folder, decksDir + u'/' + deck.Folder, deck.Folder) && ok;
  }
  return ok;
}

// A sharp sheet shows only the sharp pictures. Otherwise the large pictures come first and the
// small ones follow in a second grid below a rule.
bool WriteContactSheet(const QString& deckFolder, const QString& outputPng, bool sharp) {
  const QDir dir(deckFolder);
  if (!dir.exists()) {
    Complain(QStringLiteral("no folder %1").arg(deckFolder));
    return false;
  }
  const QStringList large = PicturesInCardOrder(dir, sharp ? kSharpPicture : 1);
  const QStringList small = sharp ? QStringList() : PicturesInCardOrder(dir, 0);
  if (large.isEmpty() && small.isEmpty()) {
    Complain(QStringLiteral("no card pictures in %1").arg(deckFolder));
    return false;
  }
  // Room for ten large columns plus margins: 10 × (186 + 10) + 40 = 2000 pixels, or 5720 for the
  // sharp sheet.
  const int width = 10 * (cardart::kLargeSize.width() * (sharp ? cardart::kSharpFactor : 1) + 10) + 40;
  const int titleHeight = 40;
  // These measuring passes give the grid heights the sheet must be sized to before anything is
  // drawn.
  const int largeHeight = DrawGrid(nullptr, dir, large, 10, 0, width);
  const int smallHeight = DrawGrid(nullptr, dir, small, 16, 0, width);
  const int separator = small.isEmpty() ? 0 : 30;
  // Height is the 40-pixel title, the large grid, a 30-pixel separator when small pictures exist,
  // the small grid and a 10-pixel bottom margin.
  QImage sheet(width, titleHeight + largeHeight + separator + smallHeight + 10, QImage::Format_RGB32);
  sheet.fill(QColor(58, 62, 66));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont title(QStringLiteral("Liberation Sans"));
  title.setPixelSize(20);
  title.setBold(true);
  p.setFont(title);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, width, titleHeight), Qt::AlignCenter, QDir(deckFolder).dirName());
  DrawGrid(&p, dir, large, 10, titleHeight, width);
  if (!small.isEmpty()) {
    QPen rule(QColor(140, 140, 140), 1);
    p.setPen(rule);
    // The rule sits in the middle of the separator, 15 pixels below the large grid.
    const int y = titleHeight + largeHeight + separator / 2;
    p.drawLine(20, y, width - 20, y);
    DrawGrid(&p, dir, small, 16, titleHeight + largeHeight + separator, width);
  }
  p.end();
  if (!sheet.save(outputPng, "PNG")) {
    Complain(QStringLiteral("cannot write %1").arg(outputPng));
    return false;
  }
  return true;
}
