// Builds the shipped database from the text sources in data/:
//   makedb DATA_FOLDER OUTPUT_FILE
#include "ContentSources.h"

#include "cards/CardCatalogue.h"
#include "components/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QVariant>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace {

// Indexed by (card − 23) / 14: cards 23–36 are Wands, 37–50 Cups, 51–64 Pentacles and 65–78
// Swords.
const char* const kSuits[] = {"Wands", "Cups", "Pentacles", "Swords"};

// The driver's error text becomes the exception message. main catches it, deletes the temporary
// file and exits with 1.
void Exec(QSqlQuery& query) {
  if (!query.exec()) throw std::runtime_error(query.lastError().text().toStdString());
}

void WriteCategories(DatabaseSession& db, const std::vector<CategorySource>& categories) {
  QSqlQuery insert = db.Prepare(QStringLiteral("INSERT INTO \"Category\" (\"CategoryIx\", \"CategoryNm\") VALUES (?, ?)"));
  for (const CategorySource& category : categories) {
    insert.addBindValue(category.index);
    insert.addBindValue(category.name);
    Exec(insert);
  }
}

// Each text gets its category's name, its card name and its suit placing. The last category with a
// matching index wins, and no match leaves the name empty.
void WriteInterpretations(DatabaseSession& db, const std::vector<InterpretationSource>& texts,
                          const std::vector<CategorySource>& categories) {
  const CardNameTables names = StandardCardNames();
  QSqlQuery insert = db.Prepare(QStringLiteral(
      "INSERT INTO \"Interp\" (\"DeckIx\", \"Card\", \"CategoryIx\", \"CategoryNm\", \"Suit\", \"SuitIx\", \"Text\")"
      " VALUES (?, ?, ?, ?, ?, ?, ?)"));
  for (const InterpretationSource& text : texts) {
    // A card outside 1..kLastCard stops the whole build before any value is bound.
    if (text.card < 1 || text.card > kLastCard) throw std::runtime_error("card number out of range");
    QString categoryName;
    for (const CategorySource& category : categories) {
      if (category.index == text.category) categoryName = category.name;
    }
    // Cards 1–22 are stored as "Major" with the card number as SuitIx. Minor cards get SuitIx card
    // − 22 − 14 × suit. Example: card 40 gives suit 1, Cups, and SuitIx 4; card 23 gives Wands and
    // SuitIx 1.
    const bool major = text.card <= 22;
    const int suit = major ? -1 : (text.card - 23) / 14;
    insert.addBindValue(text.card);
    insert.addBindValue(Card_Name(names, text.card));
    insert.addBindValue(text.category);
    insert.addBindValue(categoryName);
    insert.addBindValue(major ? QStringLiteral("Major") : QString::fromLatin1(kSuits[suit]));
    insert.addBindValue(major ? text.card : text.card - 22 - 14 * suit);
    insert.addBindValue(text.text);
    Exec(insert);
  }
}

void WriteReversedMeanings(DatabaseSession& db, const std::vector<InterpretationSource>& texts) {
  QSqlQuery insert = db.Prepare(QStringLiteral("INSERT INTO \"Reversed\" (\"DeckIx\", \"Text\") VALUES (?, ?)"));
  for (const InterpretationSource& text : texts) {
    if (text.card < 1 || text.card > kLastCard) throw std::runtime_error("card number out of range");
    insert.addBindValue(text.card);
    insert.addBindValue(text.text);
    Exec(insert);
  }
}

void WriteSpreads(DatabaseSession& db, const std::vector<SpreadSource>& spreads) {
  QSqlQuery layout = db.Prepare(QStringLiteral(
      "INSERT INTO \"Layouts\" (\"ID\", \"Name\", \"Card_Count\", \"DeckSize\", \"LargeTable\") VALUES (?, ?, ?, ?, ?)"));
  QSqlQuery card = db.Prepare(QStringLiteral(
      "INSERT INTO \"Cards\" (\"ID\", \"Card_Nmbr\", \"Row\", \"Col\", \"posName\", \"Comment\", \"Categories\","
      " \"Crossing\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
  for (const SpreadSource& spread : spreads) {
    layout.addBindValue(spread.id);
    layout.addBindValue(spread.name);
    // Card_Count is one less than the number of positions, so 10 positions store 9.
    layout.addBindValue(static_cast<int>(spread.positions.size()) - 1);
    layout.addBindValue(spread.deckSize);
    layout.addBindValue(spread.largeTable);
    Exec(layout);
    for (const PositionSource& position : spread.positions) {
      card.addBindValue(spread.id);
      card.addBindValue(position.number);
      card.addBindValue(position.row);
      card.addBindValue(position.col);
      // An empty label or comment is stored as a single space. Empty categories become a null
      // string, which is stored as SQL NULL.
      card.addBindValue(position.label.isEmpty() ? QStringLiteral(" ") : position.label);
      card.addBindValue(position.comment.isEmpty() ? QStringLiteral(" ") : position.comment);
      card.addBindValue(position.categories.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                                      : QVariant(position.categories));
      card.addBindValue(position.crossing ? 1 : 0);
      Exec(card);
    }
  }
}

}  // namespace

// All sources are read before any file is touched, so a parse error leaves the existing output
// alone. The database is built in OUTPUT.new and renamed over the output only after a successful
// commit. Any exception removes the temporary file and exits with 1, and wrong usage exits with 2.
int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: makedb DATA_FOLDER OUTPUT_FILE\n");
    return 2;
  }
  const QString data = QString::fromLocal8Bit(argv[1]);
  const QString output = QString::fromLocal8Bit(argv[2]);
  const QString temporary = output + QStringLiteral(".new");
  try {
    const auto categories = ReadCategorySources(data + QStringLiteral("/categories.txt"));
    std::vector<InterpretationSource> texts;
    // Only files are listed, sorted by name, so entries from several files are appended in
    // file-name order. A missing folder gives an empty list, not an error.
    const QStringList files = QDir(data + QStringLiteral("/interp")).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
      auto more = ReadInterpretationSources(data + QStringLiteral("/interp/") + file);
      texts.insert(texts.end(), more.begin(), more.end());
    }
    std::vector<InterpretationSource> reversed;
    const QStringList reversedFiles =
        QDir(data + QStringLiteral("/reversed")).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString& file : reversedFiles) {
      auto more = ReadReversedSources(data + QStringLiteral("/reversed/") + file);
      reversed.insert(reversed.end(), more.begin(), more.end());
    }
    const auto spreads = ReadSpreadSources(data + QStringLiteral("/spreads.txt"));

    // Any leftover file at the temporary path is removed first, and an empty file is then created
    // there. A failure to create it is reported with its path.
    QFile::remove(temporary);
    QFile create(temporary);
    if (!create.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot create " + temporary.toStdString());
    create.close();
    {
      // The block scope ends the session before the rename.
      DatabaseSession db(temporary);
      if (!db.IsOpen()) throw std::runtime_error(db.errorText().toStdString());
      if (!CreateTarotTables(db)) throw std::runtime_error("cannot create the tables");
      WriteCategories(db, categories);
      WriteInterpretations(db, texts, categories);
      WriteReversedMeanings(db, reversed);
      WriteSpreads(db, spreads);
      if (!db.Commit()) throw std::runtime_error("cannot commit");
    }
    // The throwing overload of rename reports failure as std::filesystem::filesystem_error. The
    // catch below handles it, because that type derives from std::exception.
    std::filesystem::rename(temporary.toStdString(), output.toStdString());
    // %zu matches the size_t counts returned by size().
    std::printf("makedb: %zu categories, %zu texts, %zu reversed meanings, %zu spreads\n", categories.size(), texts.size(),
                reversed.size(), spreads.size());
  } catch (const std::exception& error) {
    QFile::remove(temporary);
    std::fprintf(stderr, "makedb: %s\n", error.what());
    return 1;
  }
  return 0;
}
