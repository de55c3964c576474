/*
 * A dialog for choosing one card and its orientation, with a search box above an icon grid of
 * cards 1 to kLastCard, Upright and Reversed buttons, and Place and Cancel. Typing hides the cards
 * MatchingCards does not return and selects the first one still shown. Arrow and paging keys typed
 * in the box go to the grid. chosen reads the current visible card, negated when Reversed is
 * checked, and only after the dialog was accepted. AskCardToPlace runs the dialog modally and
 * returns that card.
 */
#include "reading/PlaceCardF.h"

#include "cards/CardSearch.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cstdlib>

namespace {
// Thumbnails are scaled to fit this box, keeping their aspect ratio.
constexpr QSize kThumb(40, 70);
}

PlaceCardF::PlaceCardF(const CardNameTables& names, PictureOf picture, int current, QWidget* parent)
    : QDialog(parent), names_(names) {
  setWindowTitle(QStringLiteral("Place Card"));
  setObjectName(QStringLiteral("PlaceCardF"));
  auto* layout = new QVBoxLayout(this);
  auto* searchRow = new QHBoxLayout;
  auto* searchLabel = new QLabel(QStringLiteral("&Find:"), this);
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("txtFind"));
  search_->setPlaceholderText(QStringLiteral("Type part of the name, e.g. \"queen cups\" or \"3 swords\""));
  search_->setClearButtonEnabled(true);
  searchLabel->setBuddy(search_);
  searchRow->addWidget(searchLabel);
  searchRow->addWidget(search_, 1);
  layout->addLayout(searchRow);

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("lstCards"));
  list_->setViewMode(QListView::IconMode);
  list_->setIconSize(kThumb);
  list_->setGridSize(QSize(118, 112));
  list_->setResizeMode(QListView::Adjust);
  list_->setMovement(QListView::Static);
  list_->setWordWrap(true);
  list_->setUniformItemSizes(true);
  // Row r holds card r + 1, which Narrow and the first selection rely on. The card number is also
  // stored under UserRole, where chosen reads it.
  for (int card = 1; card <= kLastCard; ++card) {
    // Without a picture function, or when it returns a null image, the item shows only its name.
    QImage image = picture ? picture(card) : QImage();
    auto* item = new QListWidgetItem(Card_Name(names_, card), list_);
    if (!image.isNull()) item->setIcon(QIcon(QPixmap::fromImage(image.scaled(kThumb, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
    item->setData(Qt::UserRole, card);
  }
  layout->addWidget(list_, 1);

  auto* orientation = new QHBoxLayout;
  upright_ = new QRadioButton(QStringLiteral("&Upright"), this);
  reversed_ = new QRadioButton(QStringLiteral("&Reversed"), this);
  upright_->setObjectName(QStringLiteral("optUpright"));
  reversed_->setObjectName(QStringLiteral("optReversed"));
  auto* group = new QButtonGroup(this);
  group->addButton(upright_);
  group->addButton(reversed_);
  (current < 0 ? reversed_ : upright_)->setChecked(true);
  orientation->addWidget(upright_);
  orientation->addWidget(reversed_);
  orientation->addStretch(1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Place"));
  orientation->addWidget(buttons);
  layout->addLayout(orientation);

  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    // Place accepts only while a card is selected and not hidden by the search, so a search with
    // no match cannot be accepted this way.
    if (list_->currentItem() && !list_->currentItem()->isHidden()) accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(list_, &QListWidget::itemActivated, this, [this] { accept(); });
  connect(search_, &QLineEdit::textChanged, this, &PlaceCardF::Narrow);
  search_->installEventFilter(this);
  setTabOrder(search_, list_);
  setTabOrder(list_, upright_);
  setTabOrder(upright_, reversed_);
  // Example: a current card of -12 or 12 selects row 11.
  if (current != 0) list_->setCurrentRow(std::abs(current) - 1);
  else list_->setCurrentRow(0);
  resize(720, 520);
  search_->setFocus();
}

void PlaceCardF::Narrow() {
  const std::vector<int> found = MatchingCards(names_, search_->text());
  int first = -1;
  for (int row = 0; row < list_->count(); ++row) {
    // binary_search needs found in ascending order; card number row + 1 is looked up.
    const bool shown = std::binary_search(found.begin(), found.end(), row + 1);
    list_->item(row)->setHidden(!shown);
    if (shown && first < 0) first = row;
  }
  if (first >= 0) {
    list_->setCurrentRow(first);
  } else {
    // With no match nothing is current, so Place does nothing and chosen gives no card.
    list_->setCurrentItem(nullptr);
  }
}

bool PlaceCardF::eventFilter(QObject* watched, QEvent* event) {
  // Arrows and paging in the search box move through the list, so the hands stay on the keys.
  if (watched == search_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
      // A new key event with the same key and modifiers goes to the list. Returning true keeps the
      // search box from handling the key as well.
      QKeyEvent copy(QEvent::KeyPress, key, static_cast<QKeyEvent*>(event)->modifiers());
      QCoreApplication::sendEvent(list_, &copy);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<int> PlaceCardF::chosen() const {
  const QListWidgetItem* item = list_->currentItem();
  if (result() != QDialog::Accepted || !item || item->isHidden()) return std::nullopt;
  const int card = item->data(Qt::UserRole).toInt();
  // Example: card 12 with Reversed checked gives -12, the form layout slots use for a reversed
  // card.
  return reversed_->isChecked() ? -card : card;
}

std::optional<int> AskCardToPlace(QWidget* parent, const CardNameTables& names, const PlaceCardF::PictureOf& picture,
                                  int current) {
  PlaceCardF dialog(names, picture, current, parent);
  // Cancel or closing gives no card; an accepted dialog still gives none when chosen finds no
  // visible current card.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.chosen();
}
