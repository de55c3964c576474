#pragma once

#include "draw/TableTopEditor.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class Messages;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
struct TableTop;

// The table-top dialog: the preview, the tile list with "Other Picture...", the style and the
// three colour buttons with their swatches. Everything it decides is the editor's.
class TableF : public QDialog {
  Q_OBJECT

 public:
  TableF(TableTopEditor& editor, QWidget* parent = nullptr);

  // The platform's colour and file dialogs; tests put their own answers here.
  std::function<std::optional<QColor>(const QColor& initial, const QString& title, QWidget* parent)> chooseColor;
  std::function<QString(const QString& folder, QWidget* parent)> choosePicture;

  TableTopEditor& editor() { return editor_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ChooseColor(int which);
  void BrowsePicture();
  // Shows the editor's state in the controls.
  void Refresh();

  TableTopEditor& editor_;
  QLabel* preview_;
  QListWidget* tiles_;
  QLabel* pictureName_;
  QComboBox* style_;
  std::array<QLabel*, 3> swatches_{};
  QLabel* contrast_ = nullptr;  // the warning when the text colour stands out poorly
};

// Opens the dialog on the current table top; on OK the new settings are in `top` and the
// result is true (the caller repaints the table). Cancel changes nothing. `cardBack` is the
// current deck's back picture for the preview's card.
bool OpenTableTopDialog(QWidget* parent, TableTop& top, const QString& appPath, Messages& messages,
                        const QString& cardBack = QString());
