/*
 * Reads and writes spreads in the "Layouts" table, one header row per spread, and the "Cards"
 * table, one row per position numbered from 0, where 0 is the deck's place. Each public function
 * opens its own session with OpenDatabase. Reads go through QuerySpread, which checks the header's
 * position count before QueryPositions sizes a layout from it. Writes change rows and finish with
 * Commit, returning false at the first failed step. A database without a "Crossing" column is read
 * with 0 in its place and given the column on the first save.
 */
#include "spreads/SpreadStore.h"

#include "components/Database.h"
#include "components/Messages.h"
#include "reading/DeckInPlay.h"
#include "reading/ReadingLayout.h"
#include "reading/TableGeometry.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// A layout read from "Cards", with complete false when the query failed or a position row was
// missing.
struct StoredPositions {
  std::vector<LayoutPos> layout;
  bool complete = true;
};

// The most positions a spread can have: one per half-cell place of the larger table.
constexpr qint64 kMaxCardCount = kMaxSpreadPositions;

struct HeaderRow {
  SpreadHeader header;
  // False when the stored count is not a number or lies outside 0..kMaxCardCount.
  bool countIsSound = true;
  QString storedCount;  // the count as stored, for the message about a damaged row
};

// The "Layouts" row as stored; only the position count is checked, not acted on.
std::optional<HeaderRow> QueryHeaderRow(DatabaseSession& db, Messages& messages, qint32 id) {
  QSqlQuery query = db.Prepare(QStringLiteral("SELECT %1, \"Card_Count\", \"DeckSize\", \"LargeTable\" FROM \"Layouts\""
                                              " WHERE \"ID\" = ?")
                                   .arg(BoundedColumn("Name", kMaxFieldChars)));
  query.addBindValue(id);
  // A missing row gives nothing just as a failed query does, so callers cannot tell the two apart
  // here.
  if (!ExecOrReport(db, query, messages) || !query.next()) return std::nullopt;
  HeaderRow row;
  row.header.Name = query.value(0).toString();
  bool isNumber = false;
  // Read as a 64-bit number so a stored count too big for int is still caught rather than wrapped.
  const qint64 count = query.value(1).toLongLong(&isNumber);
  row.countIsSound = isNumber && count >= 0 && count <= kMaxCardCount;
  // Cut to 40 characters so a long stored text cannot swell the message.
  row.storedCount = query.value(1).toString().left(40);
  // A damaged count becomes 0, so nothing is sized by it even where the lenient row is used.
  row.header.Card_Count = row.countIsSound ? static_cast<int>(count) : 0;
  // A value that is not a number reads as 0: the complete deck and the smaller table.
  row.header.DeckSize = query.value(2).toInt();
  row.header.LargeTable = query.value(3).toInt();
  return row;
}

// The header of a spread whose positions are wanted. A count no spread can have marks a
// damaged row: it is reported by the spread's name before anything is sized by it.
std::optional<SpreadHeader> QueryHeader(DatabaseSession& db, Messages& messages, qint32 id) {
  auto row = QueryHeaderRow(db, messages, id);
  if (!row) return std::nullopt;
  // Only the count is refused; the stored name, deck size and table pass on as read.
  if (!row->countIsSound) {
    // %4 takes the fourth arg and %5 the fifth, so the stored count appears before the limit in
    // the sentence: a stored -3 reads "positions, -3, is not between 0 and" the limit.
    messages.Show(QStringLiteral("The spread \"%1\" (ID %2) in the database %3 is damaged: its number of "
                                 "positions, %5, is not between 0 and %4. It cannot be loaded.")
                      .arg(row->header.Name.trimmed())
                      .arg(id)
                      .arg(db.filePath())
                      .arg(kMaxCardCount)
                      .arg(row->storedCount.isEmpty() ? QStringLiteral("(none)") : row->storedCount),
                  QStringLiteral("Damaged Spread"), MessageButtons::Ok, MessageIcon::Critical);
    return std::nullopt;
  }
  return row->header;
}

// Whether the spread is stored, whatever state its row is in.
bool IsStored(DatabaseSession& db, Messages& messages, qint32 id) { return QueryHeaderRow(db, messages, id).has_value(); }

// Whether the positions table has the "Crossing" column; databases made before it have not.
bool HasCrossingColumn(DatabaseSession& db) {
  QSqlQuery query = db.Prepare(
      QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('Cards') WHERE \"name\" = 'Crossing'"));
  return query.exec() && query.next() && query.value(0).toInt() > 0;
}

// Positions 0..cardCount, empty apart from what the store holds; reading stops at the first
// missing row, leaving the rest empty.
StoredPositions QueryPositions(DatabaseSession& db, Messages& messages, qint32 id, int cardCount) {
  StoredPositions result;
  // Sized before reading so every position 0..cardCount exists even when rows are missing; a count
  // of 3 gives four entries.
  result.layout.assign(static_cast<size_t>(cardCount) + 1, LayoutPos{});
  // Without the column a constant 0 keeps the select's seven columns, and every position reads as
  // not crossing.
  const QString crossing = HasCrossingColumn(db) ? QStringLiteral("\"Crossing\"") : QStringLiteral("0");
  QSqlQuery query = db.Prepare(QStringLiteral("SELECT \"Card_Nmbr\", \"Row\", \"Col\", %1, %2, %3, %4 FROM \"Cards\""
                                              " WHERE \"ID\" = ? AND \"Card_Nmbr\" BETWEEN 0 AND ? ORDER BY \"Card_Nmbr\"")
                                   .arg(BoundedColumn("posName", kMaxFieldChars), BoundedColumn("Comment", kMaxFieldChars),
                                        BoundedColumn("Categories", kMaxFieldChars), crossing));
  query.addBindValue(id);
  // BETWEEN 0 AND cardCount skips rows numbered below 0 or beyond the stored count.
  query.addBindValue(cardCount);
  if (!ExecOrReport(db, query, messages)) {
    result.complete = false;
    return result;
  }
  int expected = 0;
  while (query.next()) {
    // Rows arrive in Card_Nmbr order, so the first gap or duplicate stops reading: rows 0, 1, 3
    // fill positions 0 and 1 and leave complete false.
    if (query.value(0).toInt() != expected) break;
    LayoutPos& pos = result.layout[static_cast<size_t>(expected)];
    // Clamped while still a double: a stored 1e30 or a text must not reach an integer conversion.
    pos.Row = GridPlaceOnTable(query.value(1).toDouble(), kLastGridRow);
    pos.Col = GridPlaceOnTable(query.value(2).toDouble(), kLastGridColumn);
    if (expected == 0 && (pos.Col == 0 || pos.Col == 7)) pos.Col = kDeckColumn;
    pos.posName = FieldText(query.value(3));
    pos.Comment = FieldText(query.value(4));
    pos.Categories = FieldText(query.value(5));
    pos.Crossing = expected > 0 && query.value(6).toInt() != 0;  // the deck's place never crosses
    ++expected;
  }
  // With 3 positions, rows 0..3 must all be read; an empty spread needs only row 0.
  result.complete = expected == cardCount + 1;
  return result;
}

struct StoredSpread {
  SpreadHeader header;
  StoredPositions positions;
};

// A whole stored spread, read in one session; nothing when the database cannot be opened or
// the spread is not stored.
std::optional<StoredSpread> QuerySpread(const QString& appPath, Messages& messages, qint32 id) {
  auto db = OpenDatabase(appPath, messages);
  if (!db) return std::nullopt;
  auto header = QueryHeader(*db, messages, id);
  if (!header) return std::nullopt;
  // Header and positions come from the same session, so the count that sizes the layout is the one
  // read with it.
  return StoredSpread{*header, QueryPositions(*db, messages, id, header->Card_Count)};
}

bool RemovePositions(DatabaseSession& db, Messages& messages, qint32 id) {
  QSqlQuery query = db.Prepare(QStringLiteral("DELETE FROM \"Cards\" WHERE \"ID\" = ?"));
  query.addBindValue(id);
  return ExecOrReport(db, query, messages);
}

// An empty name or comment is stored as one space; blank categories are handled apart and stored
// as NULL.
QVariant StoredText(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

}  // namespace

bool LoadSpread(ReadingLayout& reading, DeckInPlay& deck, TableGeometry& geometry, const QString& appPath,
                Messages& messages, qint32 id) {
  auto spread = QuerySpread(appPath, messages, id);
  if (!spread) return false;
  reading.SpreadId = id;
  reading.SpreadName = spread->header.Name;
  reading.CardCount = spread->header.Card_Count;
  reading.LargeTable = spread->header.LargeTable;
  // The layout always has Card_Count + 1 entries, however many rows were read.
  reading.Layout = std::move(spread->positions.layout);
  deck.DeckSizeMode = spread->header.DeckSize;
  geometry.TableGridSize = spread->header.LargeTable;
  return spread->positions.complete;
}

std::optional<SpreadHeader> ReadSpreadHeader(const QString& appPath, Messages& messages, qint32 id) {
  auto db = OpenDatabase(appPath, messages);
  if (!db) return std::nullopt;
  // Refuses a damaged count with a message, where ReadSpreadName below accepts any row.
  return QueryHeader(*db, messages, id);
}

QString ReadSpreadName(const QString& appPath, Messages& messages, qint32 id) {
  auto db = OpenDatabase(appPath, messages);
  if (!db) return {};
  // The lenient header read is used, so a spread with a damaged count still has its name found.
  const auto row = QueryHeaderRow(*db, messages, id);
  return row ? FieldText(row->header.Name) : QString();
}

PositionCategories ReadPositionCategories(const QString& appPath, Messages& messages, qint32 id, int position) {
  auto db = OpenDatabase(appPath, messages);
  if (!db) return {StoreLookup::Failed, {}};
  QSqlQuery query = db->Prepare(QStringLiteral(
      "SELECT (SELECT COUNT(*) FROM \"Layouts\" WHERE \"ID\" = ?), %1 FROM \"Cards\""
      " WHERE \"ID\" = ? AND \"Card_Nmbr\" = ?").arg(BoundedColumn("Categories", kMaxFieldChars)));
  // id is bound twice, once for each placeholder that takes it, in the order the placeholders
  // appear.
  query.addBindValue(id);
  query.addBindValue(id);
  query.addBindValue(position);
  if (!ExecOrReport(*db, query, messages)) return {StoreLookup::Failed, {}};
  // A row comes back only when the position is stored; the subquery then tells whether its spread
  // still has a header, and both must hold for Found, so position rows without a "Layouts" row
  // count as not stored.
  if (!query.next() || query.value(0).toInt() == 0) return {StoreLookup::NotStored, {}};
  return {StoreLookup::Found, FieldText(query.value(1))};
}

std::vector<SpreadListEntry> ListSpreads(const QString& appPath, Messages& messages) {
  std::vector<SpreadListEntry> spreads;
  auto db = OpenDatabase(appPath, messages);
  if (!db) return spreads;
  QSqlQuery query = db->Prepare(QStringLiteral("SELECT %1, \"ID\" FROM \"Layouts\" ORDER BY \"ID\"")
                                    .arg(BoundedColumn("Name", kMaxFieldChars)));
  if (!ExecOrReport(*db, query, messages)) return spreads;
  while (query.next()) spreads.push_back(SpreadListEntry{query.value(0).toString(), query.value(1).toInt()});
  return spreads;
}

bool LoadSpreadDesign(const QString& appPath, Messages& messages, qint32 id, SpreadDesign& design) {
  auto spread = QuerySpread(appPath, messages, id);
  if (!spread) return false;
  design.DesignId = id;
  design.DesignName = spread->header.Name;
  design.DesignCardCount = spread->header.Card_Count;
  design.DesignDeckSize = spread->header.DeckSize;
  design.DesignLargeTable = spread->header.LargeTable;
  design.DesignLayout = std::move(spread->positions.layout);
  return spread->positions.complete;
}

bool SaveSpreadDesign(const QString& appPath, Messages& messages, SpreadDesign& design) {
  auto db = OpenDatabase(appPath, messages);
  if (!db) return false;
  // A negative count is saved as 0, so only the deck's place, row 0, is written.
  const int count = std::max(0, design.DesignCardCount);
  // The layout is grown, never shrunk, so positions 0..count can be indexed below; extra entries
  // past count are not written.
  if (static_cast<int>(design.DesignLayout.size()) < count + 1) design.DesignLayout.resize(count + 1);

  qint32 id = design.DesignId;
  // An ID of 0, or one not in the store, is inserted as a new spread; a stored one, even with a
  // damaged count, is updated in place since IsStored uses the lenient read.
  const bool stored = id != 0 && IsStored(*db, messages, id);
  QSqlQuery header = db->Prepare(
      stored ? QStringLiteral("UPDATE \"Layouts\" SET \"Name\" = ?, \"Card_Count\" = ?, \"DeckSize\" = ?,"
                              " \"LargeTable\" = ? WHERE \"ID\" = ?")
             : QStringLiteral("INSERT INTO \"Layouts\" (\"Name\", \"Card_Count\", \"DeckSize\", \"LargeTable\")"
                              " VALUES (?, ?, ?, ?)"));
  header.addBindValue(design.DesignName);
  header.addBindValue(count);
  header.addBindValue(design.DesignDeckSize);
  header.addBindValue(design.DesignLargeTable);
  if (stored) header.addBindValue(id);
  if (!ExecOrReport(*db, header, messages)) return false;
  // lastInsertId gives the ID the database chose for the new header row; the positions are written
  // under it.
  if (!stored) id = header.lastInsertId().toInt();

  // All old position rows go first, so a spread made shorter leaves none behind.
  if (!RemovePositions(*db, messages, id)) return false;
  if (!HasCrossingColumn(*db)) {
    // A database made before crossing cards gains the column with the first save.
    QSqlQuery add = db->Prepare(QStringLiteral("ALTER TABLE \"Cards\" ADD COLUMN \"Crossing\" INTEGER"));
    if (!ExecOrReport(*db, add, messages)) return false;
  }
  // Prepared once and rebound on each pass of the loop.
  QSqlQuery row = db->Prepare(QStringLiteral(
      "INSERT INTO \"Cards\" (\"ID\", \"Card_Nmbr\", \"Row\", \"Col\", \"posName\", \"Comment\", \"Categories\","
      " \"Crossing\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
  for (int i = 0; i <= count; ++i) {
    const LayoutPos& pos = design.DesignLayout[static_cast<size_t>(i)];
    const QString categories = pos.Categories.trimmed();
    row.addBindValue(id);
    row.addBindValue(i);
    // Row and column are written as doubles, keeping any fraction.
    row.addBindValue(static_cast<double>(pos.Row));
    row.addBindValue(static_cast<double>(pos.Col));
    row.addBindValue(StoredText(pos.posName));
    // Only the comment is cut, to 255 characters; name and categories are stored at full length.
    row.addBindValue(StoredText(pos.Comment.left(255)));
    // A typed null QString binds SQL NULL, so blank categories are stored as NULL rather than a
    // space.
    row.addBindValue(categories.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(categories));
    // Position 0 is always written as not crossing, matching the read side.
    row.addBindValue(i > 0 && pos.Crossing ? 1 : 0);
    if (!ExecOrReport(*db, row, messages)) return false;
  }
  // DesignId is written back only after the commit, so a failed save leaves the working copy's ID
  // as it was.
  if (!db->Commit()) return false;
  design.DesignId = id;
  return true;
}

bool DeleteSpread(const QString& appPath, Messages& messages, qint32 id) {
  auto db = OpenDatabase(appPath, messages);
  // The lenient header read lets a spread with a damaged count be deleted too.
  if (!db || !IsStored(*db, messages, id)) return false;
  QSqlQuery query = db->Prepare(QStringLiteral("DELETE FROM \"Layouts\" WHERE \"ID\" = ?"));
  query.addBindValue(id);
  // Header then positions in one session; the && chain stops at the first failure, so nothing is
  // committed after a failed step.
  return ExecOrReport(*db, query, messages) && RemovePositions(*db, messages, id) && db->Commit();
}

bool DeleteSpreadPositions(const QString& appPath, Messages& messages, qint32 id) {
  auto db = OpenDatabase(appPath, messages);
  // Unlike DeleteSpread this does not check that the spread exists; an unknown ID removes no rows
  // and still commits.
  return db && RemovePositions(*db, messages, id) && db->Commit();
}
