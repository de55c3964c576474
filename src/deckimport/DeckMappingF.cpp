/*
 * A window that edits a DeckMapping owned by the caller. One thumbnail per picture is decoded in
 * the constructor and stored in the mapping's picture order, so a picture's index selects its
 * icon. Dropping a picture on a card and pressing Use Picture both reach UsePicture, which changes
 * the mapping and calls Refresh. Refresh rebuilds the card list and summary and enables OK only
 * when the mapping is complete.
 */
#include "deckimport/DeckMappingF.h"

#include "components/DialogParts.h"
#include "components/Pictures.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kThumb{40, 70};

// The rectangle is drawn one pixel smaller than the pixmap so the right and bottom edges of the
// border stay inside it.
QIcon Blank(QSize size) {
  QPixmap blank(size);
  blank.fill(QColor(0xc8, 0xc8, 0xc8));
  QPainter painter(&blank);
  painter.setPen(QColor(0x80, 0x80, 0x80));
  painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
  return QIcon(blank);
}

}  // namespace

QIcon PictureThumbnail(const QString& path, QSize size) {
  QImageReader reader(path);
  const QSize claimed = reader.size();
  // When the header size is known and within kMaxPicturePixels, the reader is asked to decode at
  // thumbnail size. expandedTo keeps a very narrow picture from scaling to a zero width or height.
  if (claimed.isValid() && qint64{claimed.width()} * claimed.height() <= kMaxPicturePixels)
    reader.setScaledSize(claimed.scaled(size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
  // If no size can be read from the header, nothing is decoded and the grey blank is returned.
  const QImage image = claimed.isValid() ? reader.read() : QImage();
  if (image.isNull()) return Blank(size);
  // The picture is scaled again because not every format honours setScaledSize.
  return QIcon(QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

DeckMappingF::DeckMappingF(DeckMapping& mapping, const QString& root, QWidget* parent)
    : QDialog(parent), mapping_(mapping) {
  setWindowTitle(QStringLiteral("Import Deck: Match the Pictures"));
  setObjectName(QStringLiteral("DeckMappingF"));
  // The wait cursor covers decoding every thumbnail. Override and restore must stay paired.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QDir dir(root);
  for (const QString& picture : mapping_.Pictures()) thumbnails_.push_back(PictureThumbnail(dir.filePath(picture), kThumb));
  QApplication::restoreOverrideCursor();

  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("lblSummary"));
  summary_->setWordWrap(true);
  cards_ = new QListWidget(this);
  cards_->setObjectName(QStringLiteral("lstCards"));
  cards_->setIconSize(kThumb);
  cards_->setAcceptDrops(true);
  // Drag events go to the list's viewport, not to the list, so the filter is installed there.
  cards_->viewport()->installEventFilter(this);
  pictures_ = new QListWidget(this);
  pictures_->setObjectName(QStringLiteral("lstPictures"));
  pictures_->setViewMode(QListView::IconMode);
  pictures_->setIconSize(kThumb);
  pictures_->setGridSize(QSize(110, 100));
  pictures_->setResizeMode(QListView::Adjust);
  // With static movement the pictures cannot be rearranged. With drag enabled they can still be
  // dragged onto a card.
  pictures_->setMovement(QListView::Static);
  pictures_->setDragEnabled(true);
  pictures_->setWordWrap(true);
  for (int i = 0; i < mapping_.Pictures().size(); ++i) {
    auto* item = new QListWidgetItem(thumbnails_[static_cast<size_t>(i)], mapping_.Pictures()[i], pictures_);
    item->setToolTip(mapping_.Pictures()[i]);
  }
  use_ = NamedButton(this, QStringLiteral("&Use Picture"), QStringLiteral("cmdUse"));
  // Both actions use the current rows. With no selection a row is -1, and UsePicture ignores it.
  connect(use_, &QPushButton::clicked, this, [this] { UsePicture(cards_->currentRow(), pictures_->currentRow()); });
  connect(pictures_, &QListWidget::itemDoubleClicked, this, [this] { UsePicture(cards_->currentRow(), pictures_->currentRow()); });

  auto* lists = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel(QStringLiteral("Cards:"), this));
  left->addWidget(cards_);
  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel(QStringLiteral("Pictures (drag one onto a card, or pick both and press Use Picture):"), this));
  right->addWidget(pictures_);
  lists->addLayout(left, 2);
  lists->addLayout(right, 3);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addLayout(lists, 1);
  // OkCancelRow supplies ok_, and Refresh at 634 uses it, so this line must come first.
  QHBoxLayout* buttons = OkCancelRow(this, ok_);
  buttons->insertWidget(0, use_);
  layout->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  resize(860, 600);
  Refresh();
  // The first card that needs a picture is chosen.
  std::vector<int> open = mapping_.Missing();
  for (const int card : mapping_.Ambiguous()) open.push_back(card);
  // The lowest-numbered card that is missing a picture or is ambiguous is selected first.
  if (!open.empty()) cards_->setCurrentRow(*std::min_element(open.begin(), open.end()));
}

void DeckMappingF::UsePicture(int card, int picture) {
  if (card < 0 || card >= DeckMapping::kCards || picture < 0) return;
  mapping_.Assign(card, picture);
  Refresh();
  // Refresh clears the list, so the card just given a picture is selected again.
  cards_->setCurrentRow(card);
}

void DeckMappingF::Refresh() {
  // The current row is saved before the clear and restored at 669.
  const int current = cards_->currentRow();
  cards_->clear();
  for (int card = 0; card < DeckMapping::kCards; ++card) {
    const int chosen = mapping_.Chosen(card);
    const auto& claims = mapping_.Claims(card);
    QString state;
    QIcon icon = Blank(kThumb);
    if (chosen >= 0) {
      state = mapping_.Pictures()[chosen];
      icon = thumbnails_[static_cast<size_t>(chosen)];
    } else if (claims.size() > 1) {
      QStringList names;
      for (const int p : claims) names << mapping_.Pictures()[p];
      state = QStringLiteral("claimed by %1 - pick one").arg(names.join(QStringLiteral(", ")));
    } else {
      // A back without a picture is not an error: it is described but not shown in red at 667.
      state = card == 0 ? QStringLiteral("none - a plain back is drawn") : QStringLiteral("no picture");
    }
    auto* item = new QListWidgetItem(icon, StandardCardName(card) + QStringLiteral(": ") + state, cards_);
    if (card != 0 && chosen < 0) item->setForeground(QColor(0xb0, 0x20, 0x20));
  }
  if (current >= 0) cards_->setCurrentRow(current);
  const auto missing = mapping_.Missing().size();
  const auto ambiguous = mapping_.Ambiguous().size();
  summary_->setText(mapping_.Complete()
                        ? QStringLiteral("Every card has its picture. Press OK to import the deck.")
                        : QStringLiteral("%1 card(s) without a picture, %2 claimed by more than one picture. Give each "
                                         "card its picture, or press Cancel to stop the import; nothing is written until "
                                         "the deck is complete.")
                              .arg(missing)
                              .arg(ambiguous));
  // OK is the only way to accept the dialog, so an incomplete mapping cannot be accepted.
  ok_->setEnabled(mapping_.Complete());
}

bool DeckMappingF::eventFilter(QObject* watched, QEvent* event) {
  if (watched == cards_->viewport()) {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
      // Both drag-enter and drag-move events are QDropEvent subclasses, so the cast holds.
      auto* drag = static_cast<QDropEvent*>(event);
      // Only drags that start in the picture list are accepted. Anything else falls through to
      // QDialog.
      if (drag->source() == pictures_) {
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
      }
    } else if (event->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      if (drop->source() == pictures_) {
        const QListWidgetItem* target = cards_->itemAt(drop->position().toPoint());
        // The dropped picture is taken to be the picture list's current row. A drop on empty space
        // is still accepted but assigns nothing.
        if (target) UsePicture(cards_->row(target), pictures_->currentRow());
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}
