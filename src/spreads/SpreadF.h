#pragma once

#include "spreads/SpreadStore.h"

#include <QDialog>
#include <vector>

class Messages;
class QListWidget;

// "Select Spread": the stored spreads by name.
class SpreadF : public QDialog {
  Q_OBJECT

 public:
  SpreadF(const std::vector<SpreadListEntry>& spreads, qint32 preselect, QWidget* parent = nullptr);
  // The chosen spread's ID, or 0.
  qint32 Chosen() const;
  QListWidget* list() const { return list_; }

 private:
  QListWidget* list_;
};

// The ID of the spread the user picks, or 0 when there are none or the dialog is cancelled.
qint32 SelectSpread(QWidget* parent, const QString& appPath, Messages& messages, qint32 preselect);
