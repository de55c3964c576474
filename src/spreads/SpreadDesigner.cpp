/*
 * Keeps a working copy of one spread, draws its grid and positions onto an image surface through
 * PicDraw, and turns presses, drags, keys and file commands into edits of that copy. Index 0 of
 * the layout is the deck, and 1..DesignCardCount are the positions. The detail fields mirror one
 * position. ShowPosition first writes the label and comment back into the record named by
 * fields.number, so any command that renumbers or replaces records zeroes that number first.
 * DrawPositions stores each drawn box in the record's X1..Y2, and HitTest reads those boxes, so
 * every change of place, shape or table size is followed by DrawGrid and DrawPositions. Store
 * calls report through Messages, and ReportWatch lets a command tell whether one failed.
 */
#include "spreads/SpreadDesigner.h"

#include "components/Messages.h"
#include "draw/Colors.h"
#include "interp/CategoryList.h"
#include "reading/ReadingLayout.h"
#include "reading/TableGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The moving box measures 450 by 720 twips.
constexpr double kCardBoxTwipsW = 450;
constexpr double kCardBoxTwipsH = 720;
constexpr int kDottedStyle = 2;

// Joins the lines of the Save and Delete prompts, the same CR LF break that comments keep.
const QString kCrLf = QStringLiteral("\r\n");

// Forwards to the program's messages and notes whether anything was reported, so a command
// can stop after a store operation that failed.
class ReportWatch : public Messages {
 public:
  explicit ReportWatch(Messages& inner) : inner_(inner) {}
  MessageAnswer Show(const QString& text, const QString& title, MessageButtons buttons, MessageIcon icon) override {
    // Set before forwarding, so any Show through the watch counts as a report, whatever the user
    // answers.
    reported = true;
    return inner_.Show(text, title, buttons, icon);
  }
  bool reported = false;

 private:
  Messages& inner_;
};

// Rounds a pixel offset to the nearest half step: the offset is doubled, divided by the step,
// rounded half up and halved. For example, offset 20 with step 37 gives 40/37 = 1.08, then
// floor(1.58) = 1, so 0.5. Offset 30 gives 1.62, floor(2.12) = 2, so 1.0. Offset -5 gives -0.27,
// floor(0.23) = 0, so 0.
float HalfCells(int offset, int step) {
  const float cells = static_cast<float>(2 * offset) / static_cast<float>(step);
  return std::floor(cells + 0.5f) / 2.0f;
}

// Cuts a field's text to the limit; a line break is never cut in half.
QString CutToLimit(const QString& text) {
  QString cut = text.left(kDesignTextLimit);
  // If the 255th kept character is a CR, its LF fell past the cut, so the CR goes too and the text
  // ends at 254 characters.
  if (cut.endsWith(u'\r')) cut.chop(1);
  return cut;
}

}  // namespace

// With the default metrics (steps of 37 and 61), a place that needs no clamping, row 1 and column
// 0.5, gives left int(18.5) + 7 = 25 and top 61 + 13 = 74. The box then runs to 54 and 121,
// inclusive.
QRect DesignGrid::Box(float row, float col) const {
  // Places come clamped from the store; a reading file's may lie anywhere, so clamp again here.
  const int left = static_cast<int>(GridPlaceOnTable(col, kLastGridColumn) * static_cast<float>(ColStep())) + GapX;
  const int top = static_cast<int>(GridPlaceOnTable(row, kLastGridRow) * static_cast<float>(RowStep())) + GapY;
  return QRect(QPoint(left, top), QPoint(left + CardBoxW - 1, top + CardBoxH - 1));
}

GridPlace SnapToGrid(const DesignGrid& grid, QPoint corner) {
  GridPlace place;
  // The corner is measured from the gap, turned into half cells and held within 0..Columns-1 and
  // 0..Rows-1. On the small grid, a box dropped far to the right lands in column 6.
  place.Col = std::clamp(HalfCells(corner.x() - grid.GapX, grid.ColStep()), 0.0f, static_cast<float>(grid.Columns - 1));
  place.Row = std::clamp(HalfCells(corner.y() - grid.GapY, grid.RowStep()), 0.0f, static_cast<float>(grid.Rows - 1));
  return place;
}

SpreadDesigner::SpreadDesigner(Services services, Messages& messages)
    : services_(std::move(services)), messages_(messages), surface_(QSize(1, 1), pColor(QStringLiteral("darkgreen"))) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(8);
  surface_.font = font;
  surface_.foreColor = pColor(QStringLiteral("white"));
  draw_.pSurfacePic(&surface_);
  SetupGrid();
}

void SpreadDesigner::Open(const ReadingLayout& reading, int deckSizeMode) {
  // A negative count from the reading is taken as 0.
  design.DesignCardCount = std::max(0, reading.CardCount);
  design.DesignName = reading.SpreadName;
  design.DesignId = reading.SpreadId;
  // Remembered so that Delete can tell whether it removes the spread the table is using.
  TableSpreadId = reading.SpreadId;
  design.DesignDeckSize = deckSizeMode;
  design.DesignLargeTable = reading.LargeTable;
  design.DesignLayout = reading.Layout;
  // One more record than positions, for the deck at index 0. Every index 0..DesignCardCount is
  // then valid even when the reading's list is shorter.
  design.DesignLayout.resize(static_cast<size_t>(design.DesignCardCount) + 1);
  DesignDirty = false;
  dragActive_ = false;
  SetupGrid();
  DrawGrid();
  DrawPositions();
  ShowWorkingCopy();
}

// The name, options and details after the working copy was replaced.
void SpreadDesigner::ShowWorkingCopy() {
  fields.name = design.DesignName;
  // Any deck-size value outside 0..2 shows as -1, no option checked.
  fields.deckSize = design.DesignDeckSize >= 0 && design.DesignDeckSize <= 2 ? design.DesignDeckSize : -1;
  fields.large = design.DesignLargeTable == 1;
  DesignCurrent = 1;
  // Zeroed so that the TakeOverDetails inside ShowPosition writes none of the old copy's label or
  // comment into position 1 of the new one.
  fields.number = 0;
  ShowPosition(1);
}

void SpreadDesigner::SetupGrid() {
  grid_.CardBoxW = static_cast<int>(std::lround(kCardBoxTwipsW / scale_.TwipsPerPixelX));
  grid_.CardBoxH = static_cast<int>(std::lround(kCardBoxTwipsH / scale_.TwipsPerPixelY));
  draw_.pCharSize(grid_.GapX, grid_.GapY);
  // Large table: 8 columns by 5 rows; otherwise 7 by 4. The surface keeps the 9-by-6 size of
  // SurfaceSize either way.
  grid_.Columns = design.DesignLargeTable == 1 ? 8 : 7;
  grid_.Rows = grid_.Columns - 3;
  surface_.Resize(grid_.SurfaceSize());
}

void SpreadDesigner::DrawGrid() {
  const quint32 previous = draw_.pForeColor(pColor(QStringLiteral("darkblue")));
  // Cls wipes the positions too, so every call here is followed by DrawPositions.
  surface_.Cls();
  const int left = grid_.GapX;
  const int top = grid_.GapY;
  const int right = grid_.GridRight() - grid_.GapX - 1;
  const int bottom = grid_.GridBottom() - grid_.GapY - 1;
  draw_.pBox(left, top, right, bottom);
  for (int i = 1; i <= grid_.Columns; ++i) {
    // Solid lines on each cell's right edge. With left 7 and step 37, the first is at x = 43.
    const int x = left + i * grid_.ColStep() - 1;
    draw_.pLine(x, top, x, bottom);
  }
  for (int i = 1; i <= grid_.Rows; ++i) {
    const int y = top + i * grid_.RowStep() - 1;
    draw_.pLine(left, y, right, y);
  }
  for (int i = 0; i < grid_.Columns; ++i) {
    // Dotted lines through each cell's middle mark the half-cell places. The first is at 7 + 18 -
    // 1 = 24.
    const int x = left + grid_.ColStep() / 2 + i * grid_.ColStep() - 1;
    draw_.pLineStyle(x, top, x, bottom, kDottedStyle);
  }
  for (int i = 0; i < grid_.Rows; ++i) {
    const int y = top + grid_.RowStep() / 2 + i * grid_.RowStep() - 1;
    draw_.pLineStyle(left, y, right, y, kDottedStyle);
  }
  draw_.pForeColor(previous);
}

void SpreadDesigner::DrawPosition(int p, bool storeBox) {
  LayoutPos& pos = design.DesignLayout[static_cast<size_t>(p)];
  QRect box = grid_.Box(pos.Row, pos.Col);
  // The deck is never drawn turned. A crossing box swaps width and height around the same centre,
  // so 30 by 48 becomes 48 by 30.
  if (pos.Crossing && p > 0) {
    // Drawn turned a quarter across its place, as the table lays it.
    box = QRect(QPoint(0, 0), box.size().transposed());
    box.moveCenter(grid_.Box(pos.Row, pos.Col).center());
  }
  draw_.pBoxFill(box.left(), box.top(), box.right(), box.bottom(), pColor(QStringLiteral("teal")));
  draw_.pBox(box.left(), box.top(), box.right(), box.bottom());
  // The deck is labelled "Dk", and the other positions by their number.
  draw_.pcxyPrint(box.left() + box.width() / 2, box.top() + box.height() / 2,
                  p == 0 ? QStringLiteral("Dk") : QString::number(p));
  if (storeBox) {
    // The stored box is the turned one when crossing, so HitTest and the detail frame follow the
    // drawn shape.
    pos.X1 = static_cast<qint16>(box.left());
    pos.Y1 = static_cast<qint16>(box.top());
    pos.X2 = static_cast<qint16>(box.right());
    pos.Y2 = static_cast<qint16>(box.bottom());
  }
}

void SpreadDesigner::DrawPositions() {
  for (int p = 0; p <= design.DesignCardCount; ++p) {
    // During a drag the dragged record is left out, and no box is stored. HitTest keeps using the
    // boxes from before the press.
    if (dragActive_ && p == dragged_) continue;
    DrawPosition(p, !dragActive_);
  }
}

int SpreadDesigner::HitTest(QPoint at) const {
  // Records are drawn in rising order, so a higher number paints over a lower one. Here the lowest
  // number whose box holds the point is returned.
  for (int p = 0; p <= design.DesignCardCount; ++p) {
    const LayoutPos& pos = design.DesignLayout[static_cast<size_t>(p)];
    if (pos.X1 <= at.x() && at.x() <= pos.X2 && pos.Y1 <= at.y() && at.y() <= pos.Y2) return p;
  }
  return -1;
}

int SpreadDesigner::AddPosition() {
  // The new record is appended with default fields; callers draw and show it.
  ++design.DesignCardCount;
  design.DesignLayout.resize(static_cast<size_t>(design.DesignCardCount) + 1);
  DesignDirty = true;
  return design.DesignCardCount;
}

void SpreadDesigner::DeletePosition(int p) {
  // The deck (0) cannot be deleted, and a number out of range does nothing.
  if (design.DesignCardCount == 0 || p < 1 || p > design.DesignCardCount) return;
  // Edits in the details of another position are kept; those of the deleted one go with it.
  if (fields.number != p) TakeOverDetails();
  design.DesignLayout.erase(design.DesignLayout.begin() + p);
  --design.DesignCardCount;
  if (p == DesignCurrent) {
    // With 5 positions and 3 shown, deleting 3 shows 2 and deleting 2 also shows 2, the same
    // record under its new number. Deleting the only position shows 1, which ShowPosition then
    // clears.
    DesignCurrent = std::max(1, p - 1);
  } else if (p < DesignCurrent) {
    --DesignCurrent;  // the shown position moved down one number
  }
  DesignDirty = true;
  // Zeroed so that ShowPosition does not write the detail fields into whatever record now carries
  // that number.
  fields.number = 0;
  DrawGrid();
  DrawPositions();
  ShowPosition(DesignCurrent);
}

void SpreadDesigner::SwapPositions(int p, int n) {
  if (p == n || p < 1 || n < 1 || p > design.DesignCardCount || n > design.DesignCardCount) return;
  // Whole records trade indexes, places included. The boxes stay where they were and only their
  // numbers change, which is why redrawing without DrawGrid is enough.
  std::swap(design.DesignLayout[static_cast<size_t>(p)], design.DesignLayout[static_cast<size_t>(n)]);
  DesignDirty = true;
  DrawPositions();
  // The details keep belonging to the record they show.
  if (fields.number == p || fields.number == n) {
    fields.number = fields.number == p ? n : p;
    DesignCurrent = fields.number;
  }
}

void SpreadDesigner::TakeOverDetails() {
  const int k = fields.number;
  // Only label and comment come from the fields. Categories and crossing are written into the
  // record directly by ChooseCategories and EditCrossing.
  if (k < 1 || k > design.DesignCardCount) return;
  LayoutPos& pos = design.DesignLayout[static_cast<size_t>(k)];
  pos.posName = fields.label;
  pos.Comment = fields.comment;
}

void SpreadDesigner::ClearDetails() {
  fields.number = 0;
  fields.label.clear();
  fields.comment.clear();
  fields.categories.clear();
  fields.crossing = false;
  DesignCurrent = 0;
}

void SpreadDesigner::ShowPosition(int n) {
  if (design.DesignCardCount == 0) {
    fields.frameShown = false;
    ClearDetails();
    return;
  }
  fields.frameShown = true;
  TakeOverDetails();
  if (n <= 0 || n > design.DesignCardCount) {
    ClearDetails();
    return;
  }
  const LayoutPos& pos = design.DesignLayout[static_cast<size_t>(n)];
  fields.number = n;
  fields.label = pos.posName;
  fields.categories = CategoryListNames(pos.Categories, services_.categoryNames);
  fields.comment = pos.Comment;
  fields.crossing = pos.Crossing;
  // One pixel up and left of the stored box, so the frame surrounds it.
  fields.frameAt = QPoint(pos.X1 - 1, pos.Y1 - 1);
  DesignCurrent = n;
}

// At position 1 Previous stays on 1, and at the last position Next stays on the last.
void SpreadDesigner::Previous() { ShowPosition(std::max(1, DesignCurrent - 1)); }

void SpreadDesigner::Next() { ShowPosition(std::min(design.DesignCardCount, DesignCurrent + 1)); }

void SpreadDesigner::ChooseCategories() {
  // A shown number out of range falls back to record 0, the deck.
  const int p = DesignCurrent >= 0 && DesignCurrent <= design.DesignCardCount ? DesignCurrent : 0;
  QString& categories = design.DesignLayout[static_cast<size_t>(p)].Categories;
  const QString before = categories;
  if (services_.chooseCategories) services_.chooseCategories(categories);
  fields.categories = CategoryListNames(categories, services_.categoryNames);
  // Only a changed list marks the copy dirty. A cancelled choice leaves the text alone.
  if (categories != before) DesignDirty = true;
}

void SpreadDesigner::EditName(const QString& text) {
  // Name and deck size reach the copy only through TakeOverForSave.
  fields.name = text;
  DesignDirty = true;
}

void SpreadDesigner::EditDeckSize(int size) {
  fields.deckSize = size;
  DesignDirty = true;
}

QString SpreadDesigner::EditLabel(const QString& text) {
  // Marked dirty on every edit, even when the text is unchanged. The returned text is what the
  // window writes back into its control.
  DesignDirty = true;
  fields.label = text;
  if (text.size() > kDesignTextLimit) {
    messages_.Show(QStringLiteral("Labels are limited to a maximum of 255 characters."), QStringLiteral("Label Too Long"));
    fields.label = CutToLimit(text);
  }
  return fields.label;
}

QString SpreadDesigner::EditComment(const QString& text) {
  DesignDirty = true;
  fields.comment = text;
  if (text.size() > kDesignTextLimit) {
    messages_.Show(QStringLiteral("Comments are limited to a maximum of 255 characters."),
                   QStringLiteral("Comments Too Long"));
    fields.comment = CutToLimit(text);
  }
  return fields.comment;
}

void SpreadDesigner::EditCrossing(bool crossing) {
  const int p = fields.number;
  if (p < 1 || p > design.DesignCardCount) return;
  LayoutPos& pos = design.DesignLayout[static_cast<size_t>(p)];
  fields.crossing = crossing;
  // An unchanged flag only updates the field. A change redraws, because the stored box turns and
  // the frame must follow it.
  if (pos.Crossing == crossing) return;
  pos.Crossing = crossing;
  DesignDirty = true;
  DrawGrid();
  DrawPositions();
  fields.frameAt = QPoint(pos.X1 - 1, pos.Y1 - 1);
}

void SpreadDesigner::ToggleLarge() {
  // Any value other than 1 counts as small, so a toggle from such a value makes the table large.
  design.DesignLargeTable = 1 - (design.DesignLargeTable == 1 ? 1 : 0);
  fields.large = design.DesignLargeTable == 1;
  DesignDirty = true;
  SetupGrid();
  DrawGrid();
  DrawPositions();
}

SpreadDesigner::PressOutcome SpreadDesigner::Press(const QString& code, QPoint at) {
  if (dragActive_) return PressOutcome::Nothing;
  const int hit = HitTest(at);
  // Code "1000" on a box starts a drag. "1100" or "2000" on a position, not the deck, opens the
  // pop-up for it.
  if (code == u"1000") {
    if (hit < 0) return PressOutcome::Nothing;
    const LayoutPos& pos = design.DesignLayout[static_cast<size_t>(hit)];
    movingAt_ = QPoint(pos.X1, pos.Y1);
    // The offset of the press inside the box keeps the moving box under the cursor at the same
    // spot.
    grab_ = at - movingAt_;
    draggingNew_ = hit == 0;
    if (hit == 0) {
      // A press on the deck appends a record and drags that one, unless the spread is full. The
      // new record is not drawn until it is dropped.
      if (SpreadIsFull()) return PressOutcome::Nothing;
      dragged_ = AddPosition();
      dragActive_ = true;
    } else {
      dragged_ = hit;
      dragActive_ = true;
      // Redrawing with dragActive_ set removes the dragged position from the picture. The window
      // draws it at movingAt() instead.
      DrawGrid();
      DrawPositions();
    }
    fields.frameShown = false;
    return PressOutcome::Drag;
  }
  if ((code == u"1100" || code == u"2000") && hit >= 1) {
    popUpTarget_ = hit;
    return PressOutcome::PopUp;
  }
  return PressOutcome::Nothing;
}

void SpreadDesigner::Move(QPoint at) {
  if (dragActive_) movingAt_ = at - grab_;
}

void SpreadDesigner::Release(QPoint at) {
  if (!dragActive_) return;
  LayoutPos& pos = design.DesignLayout[static_cast<size_t>(dragged_)];
  // The moving box's top-left, not the cursor, is snapped.
  const GridPlace place = SnapToGrid(grid_, at - grab_);
  // A dragged-out new position is already dirty from AddPosition, even if it drops on its default
  // place.
  if (place.Row != pos.Row || place.Col != pos.Col) DesignDirty = true;
  pos.Row = place.Row;
  pos.Col = place.Col;
  dragActive_ = false;
  DrawGrid();
  DrawPositions();
  ShowPosition(dragged_);
  fields.frameShown = true;
  // Read once by TakePositionAdded. Cleared here so that the next drag of an existing position
  // reports nothing.
  positionAdded_ = std::exchange(draggingNew_, false);
}

void SpreadDesigner::ClickMoving() {
  if (!dragActive_) return;
  // The record keeps the place it had before the press and is drawn there again.
  dragActive_ = false;
  DrawGrid();
  DrawPositions();
  fields.frameShown = DesignCurrent > 0;
}

void SpreadDesigner::DeletePopUpTarget() { DeletePosition(popUpTarget_); }

void SpreadDesigner::NudgeCurrent(float rows, float cols) {
  if (dragActive_ || DesignCurrent < 1 || DesignCurrent > design.DesignCardCount) return;
  LayoutPos& pos = design.DesignLayout[static_cast<size_t>(DesignCurrent)];
  const float row = pos.Row + rows, col = pos.Col + cols;
  // A step past the grid is refused, not clamped. On the small grid, row 3.5 plus 0.5 gives 4,
  // which is more than 3, so nothing moves.
  if (row < 0 || col < 0 || row > static_cast<float>(grid_.Rows - 1) || col > static_cast<float>(grid_.Columns - 1)) return;
  pos.Row = row;
  pos.Col = col;
  DesignDirty = true;
  DrawGrid();
  DrawPositions();
  ShowPosition(DesignCurrent);
}

bool SpreadDesigner::SpreadIsFull() {
  if (design.DesignCardCount < kMaxSpreadPositions) return false;
  messages_.Show(QStringLiteral("A spread has at most %1 positions, one on each place of the larger table.")
                     .arg(kMaxSpreadPositions),
                 QStringLiteral("Spread Full"), MessageButtons::Ok, MessageIcon::Information);
  return true;
}

void SpreadDesigner::AddPositionOnGrid() {
  if (dragActive_ || SpreadIsFull()) return;
  const int added = AddPosition();
  DrawGrid();
  DrawPositions();
  ShowPosition(added);
  positionAdded_ = true;
}

// The pop-up's target takes number n, and the position that had n takes the target's number.
void SpreadDesigner::DealOrder(int n) { SwapPositions(popUpTarget_, n); }

void SpreadDesigner::TakeOverForSave() {
  TakeOverDetails();
  design.DesignName = fields.name;
  // With no deck-size option checked (-1), the stored deck size stays as it was.
  if (fields.deckSize >= 0 && fields.deckSize <= 2) design.DesignDeckSize = fields.deckSize;
}

bool SpreadDesigner::AskSaveChanges() {
  if (!DesignDirty) return true;
  const MessageAnswer answer =
      messages_.Show(QStringLiteral("Save changes to ") + design.DesignName + u'?', QStringLiteral("Save Changes"),
                     MessageButtons::YesNoCancel, MessageIcon::Question);
  // Yes with a failed save also returns false and leaves the copy dirty. No just clears the dirty
  // flag.
  if (answer == MessageAnswer::Cancel) return false;
  if (answer == MessageAnswer::Yes) {
    TakeOverForSave();
    if (!SaveSpreadDesign(services_.databaseFolder, messages_, design)) return false;
  }
  DesignDirty = false;
  return true;
}

void SpreadDesigner::New() {
  if (!AskSaveChanges()) return;
  // Fresh copy, whose deck record must exist for the next line.
  design = SpreadDesign{};
  design.DesignName = QStringLiteral("New Layout");
  design.DesignLayout[0].Col = kDeckColumn;
  design.DesignLayout[0].posName = QStringLiteral("Deck");
  DesignDirty = false;
  fields.number = 0;
  // With no positions this only clears the details. The zeroed number keeps the old label out of
  // the fresh copy.
  ShowPosition(0);
  // After the reset, so the grid returns to the small table.
  SetupGrid();
  DrawGrid();
  DrawPositions();
  fields.name = design.DesignName;
  fields.deckSize = 0;
  fields.large = false;
}

void SpreadDesigner::CopyAsNew() {
  design.DesignName += QStringLiteral(" (Copy)");
  // ID 0 makes the next Save store a new spread. The copy is not marked dirty by this.
  design.DesignId = 0;
  fields.name = design.DesignName;
}

void SpreadDesigner::Load() {
  if (!AskSaveChanges()) return;
  // No spread is preselected; an ID of 0 or less means the user chose none.
  const qint32 id = services_.selectSpread ? services_.selectSpread(0) : 0;
  if (id <= 0) return;
  fields.name.clear();
  fields.deckSize = 0;
  fields.number = 0;
  fields.label.clear();
  fields.comment.clear();
  LoadSpreadDesign(services_.databaseFolder, messages_, id, design);
  DesignDirty = false;
  SetupGrid();
  DrawGrid();
  DrawPositions();
  ShowWorkingCopy();
}

bool SpreadDesigner::Save(bool asNew) {
  TakeOverForSave();
  // Any No or failure below restores the ID, so the copy still points at its stored record.
  const qint32 remembered = design.DesignId;
  if (asNew) design.DesignId = 0;
  QString question;
  if (design.DesignId != 0) {
    ReportWatch watch(messages_);
    const QString stored = ReadSpreadName(services_.databaseFolder, watch, design.DesignId);
    // The stored name could not be read, so nothing is asked or saved.
    if (watch.reported) {
      design.DesignId = remembered;
      return false;
    }
    question = QStringLiteral("Replace ") + stored + QStringLiteral(" with ") + kCrLf + design.DesignName + u'?';
  } else {
    question = QStringLiteral("Save changes to the spread ") + design.DesignName + u'?';
  }
  if (messages_.Show(question, {}, MessageButtons::YesNo, MessageIcon::Question) != MessageAnswer::Yes ||
      !SaveSpreadDesign(services_.databaseFolder, messages_, design)) {
    design.DesignId = remembered;
    return false;
  }
  DesignDirty = false;
  return true;
}

void SpreadDesigner::Delete() {
  // A copy with ID 0 was never stored, so there is nothing to delete.
  if (design.DesignId == 0) return;
  ReportWatch watch(messages_);
  const QString stored = ReadSpreadName(services_.databaseFolder, watch, design.DesignId);
  if (watch.reported) return;
  const bool inUse = design.DesignId == TableSpreadId;
  const QString question = QStringLiteral("Delete ") + stored + QStringLiteral(" from Spread Database?");
  // The table cannot go on dealing a spread that no longer exists: say what deleting it does.
  const MessageAnswer answer =
      inUse ? messages_.Show(question + kCrLf + kCrLf + stored +
                                 QStringLiteral(" is the spread on the table. Its reading will be cleared and the "
                                                "table will show the first stored spread."),
                             {}, MessageButtons::YesNoDefaultNo, MessageIcon::Warning)
            : messages_.Show(question, {}, MessageButtons::YesNo, MessageIcon::Question);
  if (answer != MessageAnswer::Yes) return;
  DeleteSpread(services_.databaseFolder, watch, design.DesignId);
  if (watch.reported) return;  // nothing was deleted
  if (inUse) TableSpreadDeleted = true;
  // The working copy is no longer stored; kept if the user cancels the prompt of New.
  design.DesignId = 0;
  New();
}

qint32 SpreadReplacingDeleted(const QString& appPath, Messages& messages) {
  const std::vector<SpreadListEntry> stored = ListSpreads(appPath, messages);
  const auto first = std::find_if(stored.begin(), stored.end(), [](const SpreadListEntry& s) { return s.ID == 1; });
  // Spread 1 is preferred; otherwise the first in list order is used, and null when the list is
  // empty.
  const SpreadListEntry* chosen = first != stored.end() ? &*first : stored.empty() ? nullptr : &stored.front();
  const QString title = QStringLiteral("Spread Deleted");
  if (!chosen) {
    messages.Show(QStringLiteral("The spread on the table was deleted, and no other spread is stored."), title,
                  MessageButtons::Ok, MessageIcon::Warning);
    return 0;
  }
  messages.Show(QStringLiteral("The spread on the table was deleted. The table now shows \"%1\".").arg(chosen->Name.trimmed()),
                title, MessageButtons::Ok, MessageIcon::Information);
  return chosen->ID;
}
