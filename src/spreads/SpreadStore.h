#pragma once

#include "reading/LayoutPos.h"

#include <QString>
#include <optional>
#include <vector>

struct DeckInPlay;
struct ReadingLayout;
struct TableGeometry;
class Messages;

// The header of a stored spread.
struct SpreadHeader {
  QString Name;
  int Card_Count = 0;
  int DeckSize = 0;
  int LargeTable = 0;
};

struct SpreadListEntry {
  QString Name;
  qint32 ID = 0;
  friend bool operator==(const SpreadListEntry&, const SpreadListEntry&) = default;
};

// The spread designer's working copy.
struct SpreadDesign {
  qint32 DesignId = 0;
  QString DesignName;
  int DesignCardCount = 0;
  int DesignDeckSize = 0;
  int DesignLargeTable = 0;
  std::vector<LayoutPos> DesignLayout = std::vector<LayoutPos>(1);
};

// Every operation opens the database, works under an exclusive lock and closes it again.

// Loads spread `id` into the reading: every position empty, DeckSizeMode and TableGridSize
// from the spread. False when the spread is missing or damaged (a position count outside 0 to
// 32767, reported by the spread's name; nothing changes) or only partly stored (what was read
// stays). ReadSpreadHeader and LoadSpreadDesign refuse a damaged spread in the same way.
bool LoadSpread(ReadingLayout& reading, DeckInPlay& deck, TableGeometry& geometry, const QString& appPath,
                Messages& messages, qint32 id);
std::optional<SpreadHeader> ReadSpreadHeader(const QString& appPath, Messages& messages, qint32 id);
// The trimmed name, "" when there is no such spread.
QString ReadSpreadName(const QString& appPath, Messages& messages, qint32 id);
// What a lookup in the store came to: a read that failed (reported) is not "not stored".
enum class StoreLookup { Found, NotStored, Failed };

struct PositionCategories {
  StoreLookup lookup = StoreLookup::Failed;
  QString categories;  // the stored list when found, else empty
};

// The stored categories of position `position` of spread `id`.
PositionCategories ReadPositionCategories(const QString& appPath, Messages& messages, qint32 id, int position);
// Every stored spread in ascending ID order.
std::vector<SpreadListEntry> ListSpreads(const QString& appPath, Messages& messages);

bool LoadSpreadDesign(const QString& appPath, Messages& messages, qint32 id, SpreadDesign& design);
// Writes the working copy in one transaction (a failure leaves the stored spread whole); a
// spread never stored gets a fresh ID, written back into the working copy.
bool SaveSpreadDesign(const QString& appPath, Messages& messages, SpreadDesign& design);
// Deletes the spread and its positions; an ID that is not stored deletes nothing.
bool DeleteSpread(const QString& appPath, Messages& messages, qint32 id);
// Removes every position row of the spread.
bool DeleteSpreadPositions(const QString& appPath, Messages& messages, qint32 id);

// The deck's place is beside the grid: a stored column 0 or 7 for position 0 reads as 8.
inline constexpr float kDeckColumn = 8;
