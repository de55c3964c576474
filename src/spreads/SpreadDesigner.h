#pragma once

#include "components/ScreenScale.h"
#include "draw/PicDraw.h"
#include "draw/Surface.h"
#include "interp/QuestionState.h"
#include "spreads/SpreadStore.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <utility>

class Messages;
struct ReadingLayout;

// Metrics of the design grid, in pixels of the grid surface.
struct DesignGrid {
  int CardBoxW = 30;
  int CardBoxH = 48;
  int GapX = 7;
  int GapY = 13;
  int Columns = 7;
  int Rows = 4;

  int ColStep() const { return CardBoxW + GapX; }
  int RowStep() const { return CardBoxH + GapY; }
  int GridRight() const { return Columns * ColStep() + 2 * GapX; }
  int GridBottom() const { return Rows * RowStep() + 2 * GapY; }
  // Room for the large grid and the deck's column beside it, whatever the table size.
  QSize SurfaceSize() const { return {9 * ColStep() + 2 * GapX, 6 * RowStep() + 2 * GapY}; }
  // The box of a grid place, corners inclusive.
  QRect Box(float row, float col) const;
};

struct GridPlace {
  float Row = 0;
  float Col = 0;
  friend bool operator==(const GridPlace&, const GridPlace&) = default;
};

// The place of a box whose top-left pixel is `corner`: the nearest half cell, kept inside the
// grid so that every place of a spread lies on the table.
GridPlace SnapToGrid(const DesignGrid& grid, QPoint corner);

// What the designer's controls show. The window copies it into its controls and reports the
// user's edits back.
struct DesignFields {
  QString name;             // the spread's name field
  int deckSize = 0;         // the checked deck-size option; -1 when none is checked
  bool large = false;       // "Large Layout" pressed
  int number = 0;           // the number label: the position in the detail fields, 0 for none
  QString label;
  QString comment;          // line breaks as CR LF
  QString categories;       // names of the position's categories
  bool crossing = false;    // the position lies across the card at its place
  bool frameShown = false;  // the frame around the position in the detail fields
  QPoint frameAt;
};

inline constexpr int kDesignTextLimit = 255;

// The spread designer without its window: the working copy, the grid picture, the mouse
// gestures and the file commands against the spread store. Questions and reports go through
// `Messages`; the category and spread choices through the callbacks.
class SpreadDesigner {
 public:
  struct Services {
    QString databaseFolder;  // the folder of the database the designer reads and changes
    const CategoryNameList& categoryNames;
    // Edits a category list in place; leaves it alone when the user cancels.
    std::function<void(QString&)> chooseCategories;
    // The ID of the stored spread the user picks, 0 for none.
    std::function<qint32(qint32 preselect)> selectSpread;
  };

  SpreadDesigner(Services services, Messages& messages);

  // The working copy, whether it has unsaved changes, and the position shown in the details.
  SpreadDesign design;
  // The spread of the reading on the table (set by Open), and whether Delete removed it: the
  // table must then be given another spread.
  qint32 TableSpreadId = 0;
  bool TableSpreadDeleted = false;
  bool DesignDirty = false;
  int DesignCurrent = 0;
  DesignFields fields;

  const DesignGrid& grid() const { return grid_; }
  // The grid picture; its change callback lets a window repaint.
  ImageSurface& surface() { return surface_; }

  // Opens on the reading's spread, with the positions as the reading has them.
  void Open(const ReadingLayout& reading, int deckSizeMode);

  void SetupGrid();
  void DrawGrid();
  // Draws every position (the dragged one only once it is dropped) and stores the boxes.
  void DrawPositions();
  // The first position whose box holds the point, -1 for none.
  int HitTest(QPoint at) const;
  int AddPosition();
  void DeletePosition(int p);
  void SwapPositions(int p, int n);
  // Takes the detail fields over into the position they show, then shows position n.
  void ShowPosition(int n);
  void Previous();
  void Next();
  void ChooseCategories();

  // The user's edits of the controls; the texts come back cut to the limit.
  void EditName(const QString& text);
  void EditDeckSize(int size);
  QString EditLabel(const QString& text);
  QString EditComment(const QString& text);
  // Marks the shown position as lying across the card at its place, turned a quarter.
  void EditCrossing(bool crossing);
  void ToggleLarge();

  // Mouse on the grid; `code` is the button-and-keys code of the press.
  enum class PressOutcome { Nothing, Drag, PopUp };
  PressOutcome Press(const QString& code, QPoint at);
  void Move(QPoint at);
  void Release(QPoint at);
  // A click on the moving box ends a drag without placing it.
  void ClickMoving();
  bool dragging() const { return dragActive_; }
  int dragged() const { return dragged_; }
  QPoint movingAt() const { return movingAt_; }
  int popUpTarget() const { return popUpTarget_; }
  void DeletePopUpTarget();
  // The keyboard's way of placing positions: the shown position moves by half a cell in the
  // grid (a step that would leave the grid is not taken); a new position starts at the grid's
  // top-left place and is shown; the shown position is deleted.
  void NudgeCurrent(float rows, float cols);
  void AddPositionOnGrid();
  // Says so when the spread already has the most positions a table holds.
  bool SpreadIsFull();
  void DeleteCurrent() { DeletePosition(DesignCurrent); }
  void DealOrder(int n);
  // True once after a position was added (dragged out of the deck or by Insert): the window
  // then hands the focus to its label, so that what the user types next names it.
  bool TakePositionAdded() { return std::exchange(positionAdded_, false); }

  // File commands. AskSaveChanges and Exit return false when the user cancels or the save
  // fails: the command then stops and nothing is lost.
  bool AskSaveChanges();
  void New();
  void CopyAsNew();
  void Load();
  bool Save(bool asNew);
  void Delete();
  bool Exit() { return AskSaveChanges(); }

 private:
  void TakeOverDetails();
  void TakeOverForSave();
  void ShowWorkingCopy();
  void DrawPosition(int p, bool storeBox);
  void ClearDetails();

  Services services_;
  Messages& messages_;
  ScreenScale scale_;
  PicDraw draw_{scale_};
  ImageSurface surface_;
  DesignGrid grid_;

  int dragged_ = 0;
  QPoint grab_;
  QPoint movingAt_;
  bool dragActive_ = false;
  bool draggingNew_ = false;
  bool positionAdded_ = false;
  int popUpTarget_ = 0;
};

// After the designer deleted the spread on the table: spread 1, or else the first stored
// spread, for the table to show instead, said in a message. 0 (also said) when none is stored.
qint32 SpreadReplacingDeleted(const QString& appPath, Messages& messages);
