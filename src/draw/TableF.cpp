/*
 * Builds the table-top dialog's controls and keeps them as a view of a TableTopEditor. Each user
 * action is passed to the editor and then followed by Refresh, which reads the editor's state back
 * into the controls. Refresh blocks the combo box's and the list's signals, so setting those
 * controls from the editor does not call the editor again. The colour and file pickers go through
 * the replaceable chooseColor and choosePicture functions. OpenTableTopDialog builds the editor on
 * the caller's TableTop, runs the dialog modally and copies the editor's result back only on OK.
 */
#include "draw/TableF.h"

#include "components/DialogParts.h"
#include "draw/Colors.h"
#include "draw/TableTop.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The leading spaces indent the captions inside buttons whose text is left-aligned; index i also
// picks the swatch, the editor's colour and the picker title of the same row.
const char* const kColorCaptions[3] = {"  Back Color:", "  Fore Color:", "  Maximize Border:"};
const char* const kColorTitles[3] = {"Back Color", "Fore Color", "Maximize Border"};

// A cancelled colour dialog returns an invalid colour, which becomes no answer here, so
// ChooseColor leaves the colour unchanged.
std::optional<QColor> PlatformColor(const QColor& initial, const QString& title, QWidget* parent) {
  const QColor chosen = QColorDialog::getColor(initial, parent, title);
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

// Returns an empty string on cancel, which BrowsePicture treats as no choice.
QString PlatformPicture(const QString& folder, QWidget* parent) {
  return QFileDialog::getOpenFileName(parent, QStringLiteral("Table Top Picture"), folder,
                                      QStringLiteral("Pictures (*.jpg *.jpeg *.png *.bmp *.gif);;All Files (*)"));
}

}  // namespace

TableF::TableF(TableTopEditor& editor, QWidget* parent)
    : QDialog(parent), chooseColor(PlatformColor), choosePicture(PlatformPicture), editor_(editor) {
  setWindowTitle(QStringLiteral("Table Top"));
  setObjectName(QStringLiteral("TableF"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  preview_ = new QLabel(this);
  preview_->setObjectName(QStringLiteral("elasTable"));
  // Two pixels more than the preview picture leave room for the one-pixel box frame on each side.
  preview_->setFixedSize(TableTopEditor::kPreviewSize + QSize(2, 2));
  preview_->setFrameShape(QFrame::Box);
  preview_->setAlignment(Qt::AlignCenter);

  style_ = new QComboBox(this);
  style_->setObjectName(QStringLiteral("cboBkgd"));
  style_->addItems({QStringLiteral("None"), QStringLiteral("Center"), QStringLiteral("Tile"), QStringLiteral("Stretch")});

  auto* colours = new QGridLayout;
  colours->addWidget(new QLabel(QStringLiteral("Style:"), this), 0, 0);
  colours->addWidget(style_, 0, 1);
  // The row index i is later cast straight to TableTopEditor::Swatch, so the three rows must
  // follow that enum's order.
  for (int i = 0; i < 3; ++i) {
    QPushButton* button = NamedButton(this, QString::fromLatin1(kColorCaptions[i]), QStringLiteral("eCmdColr%1").arg(i));
    button->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 8px 3px 2px;"));
    auto* swatch = new QLabel(this);
    swatch->setObjectName(QStringLiteral("lblBkColor%1").arg(i));
    swatch->setFixedSize(56, 22);
    swatches_[static_cast<size_t>(i)] = swatch;
    colours->addWidget(button, i + 1, 0);
    colours->addWidget(swatch, i + 1, 1, Qt::AlignLeft);
    connect(button, &QPushButton::clicked, this, [this, i] { ChooseColor(i); });
  }
  colours->setColumnStretch(2, 1);

  contrast_ = new QLabel(this);
  contrast_->setObjectName(QStringLiteral("lblContrast"));
  contrast_->setWordWrap(true);
  // The warning wraps within the preview's width instead of widening the left column.
  contrast_->setFixedWidth(preview_->width());
  contrast_->setTextFormat(Qt::PlainText);

  auto* left = new QVBoxLayout;
  left->addWidget(preview_);
  left->addSpacing(4);
  left->addLayout(colours);
  left->addWidget(contrast_);
  left->addStretch();

  auto* pictureBox = new QGroupBox(QStringLiteral("Picture"), this);
  tiles_ = new QListWidget(pictureBox);
  tiles_->setObjectName(QStringLiteral("File1"));
  tiles_->setIconSize(TableTopEditor::kIconSize);
  tiles_->setSpacing(1);
  tiles_->setUniformItemSizes(true);
  tiles_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  tiles_->setMinimumWidth(290);
  // Rows follow the editor's tile order, so a list row and the editor's tileRow index the same
  // tile.
  for (const TileEntry& tile : editor_.tiles()) {
    auto* item = new QListWidgetItem(tile.caption, tiles_);
    if (!tile.icon.isNull()) {
      // The same picture when selected, so the highlight does not tint the preview.
      QIcon icon;
      const QPixmap picture = QPixmap::fromImage(tile.icon);
      icon.addPixmap(picture, QIcon::Normal);
      icon.addPixmap(picture, QIcon::Selected);
      item->setIcon(icon);
    }
    item->setToolTip(QDir::toNativeSeparators(tile.path));
  }
  QPushButton* browse = NamedButton(pictureBox, QStringLiteral("Other &Picture..."), QStringLiteral("cmdBrowse"));
  pictureName_ = new QLabel(pictureBox);
  pictureName_->setObjectName(QStringLiteral("lblPicture"));
  pictureName_->setMinimumWidth(1);
  auto* pictureLayout = new QVBoxLayout(pictureBox);
  pictureLayout->addWidget(tiles_, 1);
  pictureLayout->addWidget(pictureName_);
  auto* browseRow = new QHBoxLayout;
  browseRow->addWidget(browse);
  browseRow->addStretch();
  pictureLayout->addLayout(browseRow);

  QPushButton* ok = nullptr;
  QHBoxLayout* bottom = OkCancelRow(this, ok);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* grid = new QGridLayout(this);
  grid->addLayout(left, 0, 0);
  grid->addWidget(pictureBox, 0, 1);
  grid->addLayout(bottom, 1, 0, 1, 2);
  // SetFixedSize holds the dialog at the size its layout asks for, so it cannot be resized.
  grid->setSizeConstraint(QLayout::SetFixedSize);

  // The combo's rows were added as none, centre, tile, stretch, so the index is passed on as the
  // BackgroundStyle value 0 to 3.
  connect(style_, &QComboBox::currentIndexChanged, this, [this](int index) {
    editor_.SetStyle(index);
    Refresh();
  });
  // Row -1 arrives when the list loses its current item. The following Refresh puts the selection
  // back on the editor's tileRow, so a failed choice snaps back to the previous row.
  connect(tiles_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) editor_.ChooseTile(row);  // an unreadable picture is reported and changes nothing
    Refresh();
  });
  connect(browse, &QPushButton::clicked, this, &TableF::BrowsePicture);
  // This first Refresh fills every control from the editor before the dialog is shown.
  Refresh();
}

void TableF::Refresh() {
  // Both blockers last to the end of Refresh, so the setCurrentIndex and setCurrentRow calls below
  // do not re-enter SetStyle or ChooseTile.
  const QSignalBlocker blockStyle(style_);
  const QSignalBlocker blockTiles(tiles_);
  preview_->setPixmap(QPixmap::fromImage(editor_.preview()));
  const int style = editor_.style();
  // A style outside 0 to 3 shows an empty combo (index -1) rather than a wrong entry.
  style_->setCurrentIndex(style >= 0 && style <= 3 ? style : -1);
  tiles_->setCurrentRow(editor_.tileRow());
  // With no tile in use the selection is cleared as well, so no row stays highlighted.
  if (editor_.tileRow() < 0) tiles_->clearSelection();
  if (editor_.tileRow() >= 0) tiles_->scrollToItem(tiles_->currentItem());
  const QString file = editor_.pictureFile();
  // With style 0 no picture is laid even when a file is still set, so the label says none; the
  // tooltip still carries the full path.
  const QString name = file.isEmpty() || style == 0 ? QStringLiteral("No picture") : QFileInfo(file).fileName();
  pictureName_->setText(QStringLiteral("Picture: ") + name);
  pictureName_->setToolTip(QDir::toNativeSeparators(file));
  for (int i = 0; i < 3; ++i) {
    const QColor color = ToQColor(editor_.color(static_cast<TableTopEditor::Swatch>(i)));
    swatches_[static_cast<size_t>(i)]->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid black;").arg(color.name()));
  }
  // An empty warning hides the label so that it takes no space in the layout.
  const QString warning = editor_.ContrastWarning();
  contrast_->setText(warning);
  contrast_->setVisible(!warning.isEmpty());
}

void TableF::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The list lays out its items after it is shown: then put the tile in use in its middle.
  QTimer::singleShot(0, this, [this] {
    if (QListWidgetItem* current = tiles_->currentItem()) tiles_->scrollToItem(current, QAbstractItemView::PositionAtCenter);
  });
}

void TableF::ChooseColor(int which) {
  const auto swatch = static_cast<TableTopEditor::Swatch>(which);
  // The picker opens on the current colour under the row's title; a cancelled picker changes
  // nothing.
  const std::optional<QColor> chosen =
      chooseColor(ToQColor(editor_.color(swatch)), QString::fromLatin1(kColorTitles[which]), this);
  if (!chosen) return;
  editor_.SetColor(swatch, FromQColor(*chosen));
  Refresh();
}

void TableF::BrowsePicture() {
  // The shipped tiles are in the list already; other pictures are looked for from home or
  // from the folder of the picture in use.
  const QString current = editor_.pictureFile();
  // For example, with a non-tile picture at <folder>/x.png in use, the file dialog opens in
  // <folder>.
  const QString folder =
      current.isEmpty() || editor_.tileRow() >= 0 ? QDir::homePath() : QFileInfo(current).absolutePath();
  const QString path = choosePicture(folder, this);
  if (path.isEmpty()) return;
  // A picture that cannot be read is reported by the editor and changes nothing; Refresh runs
  // either way.
  editor_.ChoosePicture(path);
  Refresh();
}

bool OpenTableTopDialog(QWidget* parent, TableTop& top, const QString& appPath, Messages& messages,
                        const QString& cardBack) {
  // The editor is declared before the dialog, so it is destroyed after the dialog that keeps a
  // reference to it.
  TableTopEditor editor(top, appPath, messages, cardBack);
  TableF dialog(editor, parent);
  dialog.adjustSize();
  if (const QScreen* screen = dialog.screen()) {
    // Centres the dialog on its screen's available area, using the size that adjustSize has just
    // fixed.
    dialog.move(screen->availableGeometry().center() - dialog.rect().center());
  }
  if (dialog.exec() != QDialog::Accepted) return false;
  // Result applies the editor's cleanup before the write-back; for example, style 0 comes back
  // with an empty file.
  top = editor.Result();
  return true;
}
