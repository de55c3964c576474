#pragma once

#include "spreads/SpreadPreview.h"
#include "spreads/SpreadStore.h"

#include <QDialog>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class Messages;
class QLabel;
class QListWidget;

// The outline of a stored spread for the preview; nothing when it cannot be read.
using SpreadOutlineSource = std::function<std::optional<SpreadOutline>(qint32 id)>;

// "Select Spread": the stored spreads by name, and beside the list a small picture of the
// chosen spread's layout with its number of positions, deck size and table.
class SpreadF : public QDialog {
  Q_OBJECT

 public:
  static constexpr QSize kPreviewSize{200, 192};  // the table's shape, about a third of its size

  SpreadF(const std::vector<SpreadListEntry>& spreads, qint32 preselect, QWidget* parent = nullptr,
          SpreadOutlineSource outlines = {});
  // The chosen spread's ID, or 0.
  qint32 Chosen() const;
  QListWidget* list() const { return list_; }
  QLabel* preview() const { return preview_; }
  QLabel* details() const { return details_; }

 private:
  void ShowPreview();

  QListWidget* list_;
  QLabel* preview_;
  QLabel* details_;
  SpreadOutlineSource outlines_;
  std::map<qint32, std::optional<SpreadOutline>> read_;  // each spread is read once per opening
};

// The ID of the spread the user picks, or 0 when there are none or the dialog is cancelled.
qint32 SelectSpread(QWidget* parent, const QString& appPath, Messages& messages, qint32 preselect);
