#pragma once

#include "spreads/SpreadDesigner.h"

#include <QDialog>
#include <array>

class Messages;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
struct ReadingLayout;

namespace designer_detail {
class GridView;
}

// What the designer needs of the program: the reading it opens on, the category names and
// the shared busy flag (set while the window fills its own controls).
struct DesignerParts {
  QString databaseFolder;  // the folder of the database the designer changes
  const ReadingLayout& reading;
  int deckSizeMode = 0;
  const CategoryNameList& categoryNames;
  bool& busy;
};

// "Spread Designer": the grid on the left, the spread's name, deck size and table size and the
// details of one position on the right. All editing is done by `SpreadDesigner`.
class LayoutF : public QDialog {
  Q_OBJECT

 public:
  LayoutF(const DesignerParts& parts, Messages& messages, QWidget* parent = nullptr);
  ~LayoutF() override;

  SpreadDesigner& designer() { return designer_; }
  QWidget* grid() const;
  QWidget* movingBox() const;
  QMenu* popUpMenu() const { return popUp_; }
  QMenu* dealOrderMenu() const { return dealOrder_; }
  // Copies the designer's fields into the controls, with the busy flag set.
  void ShowFields();

  // Exit, the close box and Escape: the save-changes prompt, then the window hides; Cancel
  // keeps it open.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class designer_detail::GridView;
  void BuildMenus();
  void BuildControls();
  void Connect();
  void OpenPopUp(QPoint global);
  void FocusNewLabel();
  void RebuildDealOrder();
  // Runs a designer command and shows its outcome.
  template <typename Work>
  void Run(Work&& work) {
    work();
    ShowFields();
  }

  SpreadDesigner designer_;
  bool& busy_;
  designer_detail::GridView* grid_ = nullptr;
  QLineEdit* txtLayNm_ = nullptr;
  std::array<QRadioButton*, 3> optDkSz_{};
  QPushButton* eCmdLarge_ = nullptr;
  std::array<QPushButton*, 3> cmdFile_{};  // Load, Save, New
  QLabel* lblCardIX_ = nullptr;
  QToolButton* cmdPrev_ = nullptr;
  QToolButton* cmdNext_ = nullptr;
  QLineEdit* txtLabel_ = nullptr;
  QPushButton* cmdCategories_ = nullptr;
  QLabel* lblCategories_ = nullptr;
  QPlainTextEdit* txtComment_ = nullptr;
  QCheckBox* chkCrossing_ = nullptr;
  QMenu* popUp_ = nullptr;
  QMenu* dealOrder_ = nullptr;
  QAction* deleteCard_ = nullptr;
};

// Opens the designer on the reading's spread and shows it modally. Nothing flows back into the
// reading: a saved spread reaches the table when it is next loaded. True when the spread on the
// table was deleted, and the table needs another (SpreadReplacingDeleted).
bool OpenSpreadDesigner(QWidget* parent, const DesignerParts& parts, Messages& messages);
