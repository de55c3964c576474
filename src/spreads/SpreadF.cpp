#include "spreads/SpreadF.h"

#include "components/DialogParts.h"
#include "components/Messages.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

SpreadF::SpreadF(const std::vector<SpreadListEntry>& spreads, qint32 preselect, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Select Spread"));
  setObjectName(QStringLiteral("SpreadF"));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("List1"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  QPushButton* ok = nullptr;
  layout->addLayout(OkCancelRow(this, ok));
  resize(320, 360);

  int selected = 0;
  for (size_t i = 0; i < spreads.size(); ++i) {
    auto* item = new QListWidgetItem(spreads[i].Name, list_);
    item->setData(Qt::UserRole, spreads[i].ID);
    if (spreads[i].ID == preselect) selected = static_cast<int>(i);
  }
  list_->setCurrentRow(selected);

  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

qint32 SpreadF::Chosen() const {
  const QListWidgetItem* item = list_->currentItem();
  return item ? item->data(Qt::UserRole).toInt() : 0;
}

qint32 SelectSpread(QWidget* parent, const QString& appPath, Messages& messages, qint32 preselect) {
  const std::vector<SpreadListEntry> spreads = ListSpreads(appPath, messages);
  if (spreads.empty()) {
    messages.Show(QStringLiteral("No spreads available."));
    return 0;
  }
  SpreadF dialog(spreads, preselect, parent);
  return dialog.exec() == QDialog::Accepted ? dialog.Chosen() : 0;
}
