/*
 * Builds the spread selection dialog and the SelectSpread call that runs it. The constructor fills
 * a list with one item per spread, keeping each ID in the item's user data. Beside the list it
 * places a group box holding a preview picture and a details label, and shows the box only when an
 * outline source is given. Each change of the current row calls ShowPreview, which asks the source
 * for the chosen ID's outline once per dialog and caches the answer, including a failed read, in
 * read_. Chosen reads the ID back from the current item, and SelectSpread returns it only when the
 * dialog is accepted.
 */
#include "spreads/SpreadF.h"

#include "components/DialogParts.h"
#include "components/Messages.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

SpreadF::SpreadF(const std::vector<SpreadListEntry>& spreads, qint32 preselect, QWidget* parent,
                 SpreadOutlineSource outlines)
    : QDialog(parent), outlines_(std::move(outlines)) {
  setWindowTitle(QStringLiteral("Select Spread"));
  setObjectName(QStringLiteral("SpreadF"));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("List1"));

  auto* box = new QGroupBox(QStringLiteral("Layout"), this);
  box->setObjectName(QStringLiteral("fraPreview"));
  preview_ = new QLabel(box);
  preview_->setObjectName(QStringLiteral("picPreview"));
  preview_->setFixedSize(kPreviewSize);
  preview_->setAlignment(Qt::AlignCenter);
  preview_->setAccessibleName(QStringLiteral("Layout of the chosen spread"));
  details_ = new QLabel(box);
  details_->setObjectName(QStringLiteral("lblDetails"));
  details_->setTextFormat(Qt::PlainText);
  details_->setWordWrap(true);
  auto* boxLayout = new QVBoxLayout(box);
  boxLayout->addWidget(preview_);
  boxLayout->addWidget(details_);
  boxLayout->addStretch(1);
  box->setVisible(static_cast<bool>(outlines_));

  auto* row = new QHBoxLayout;
  row->addWidget(list_, 1);
  row->addWidget(box);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  QPushButton* ok = nullptr;
  layout->addLayout(OkCancelRow(this, ok));
  // Without an outline source the preview box is hidden, so the dialog is made 320 instead of 560
  // pixels wide.
  resize(outlines_ ? QSize(560, 360) : QSize(320, 360));

  // When no entry matches preselect the first row is chosen; with duplicate IDs the last match
  // wins, since the loop keeps overwriting selected.
  int selected = 0;
  for (size_t i = 0; i < spreads.size(); ++i) {
    auto* item = new QListWidgetItem(spreads[i].Name, list_);
    item->setData(Qt::UserRole, spreads[i].ID);
    if (spreads[i].ID == preselect) selected = static_cast<int>(i);
  }
  // Connected before setCurrentRow so the first selection already draws a preview; the explicit
  // ShowPreview below covers a row that was already current and emits nothing, and a repeat call
  // only reuses the cached outline.
  connect(list_, &QListWidget::currentRowChanged, this, &SpreadF::ShowPreview);
  list_->setCurrentRow(selected);
  ShowPreview();

  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  // Centred on the primary screen's available area; with no screen the window keeps its default
  // position.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void SpreadF::ShowPreview() {
  if (!outlines_) return;
  // With an empty list Chosen gives 0, and the source is still asked for ID 0.
  const qint32 id = Chosen();
  auto found = read_.find(id);
  // A failed read is cached as nullopt too, so a spread that cannot be read is asked for only once
  // while the dialog is open.
  if (found == read_.end()) found = read_.emplace(id, outlines_(id)).first;
  // The reference stays valid across later emplace calls, since std::map never moves its elements.
  const std::optional<SpreadOutline>& outline = found->second;
  if (!outline) {
    preview_->setPixmap(QPixmap());
    preview_->setText(QStringLiteral("No preview"));
    details_->setText(QStringLiteral("This spread cannot be read."));
    return;
  }
  preview_->setPixmap(QPixmap::fromImage(DrawSpreadPreview(*outline, kPreviewSize)));
  // For example, deckSize 1 and largeTable 0 give "Major Arcana (22 cards)" and "7 x 4".
  details_->setText(QStringLiteral("Positions: %1\nDeck: %2\nTable: %3")
                        .arg(outline->cardCount)
                        .arg(DeckSizeText(outline->deckSize), TableSizeText(outline->largeTable)));
}

qint32 SpreadF::Chosen() const {
  const QListWidgetItem* item = list_->currentItem();
  // 0 when there is no current item, as with an empty list.
  return item ? item->data(Qt::UserRole).toInt() : 0;
}

qint32 SelectSpread(QWidget* parent, const QString& appPath, Messages& messages, qint32 preselect) {
  const std::vector<SpreadListEntry> spreads = ListSpreads(appPath, messages);
  // An empty result also comes from a database that could not be opened or queried, so this
  // message then follows any report made while listing.
  if (spreads.empty()) {
    messages.Show(QStringLiteral("No spreads available."));
    return 0;
  }
  // appPath is captured by value so the source stays valid for the dialog's whole life; each
  // outline read opens the database again through ReadSpreadOutline.
  SpreadF dialog(spreads, preselect, parent, [appPath](qint32 id) { return ReadSpreadOutline(appPath, id); });
  // Chosen is read after exec returns but before the dialog is destroyed at the end of this scope.
  return dialog.exec() == QDialog::Accepted ? dialog.Chosen() : 0;
}
