/*
 * Builds the Card Library dialog: a grid of thumbnails for every card from 1 to kLastCard, and for
 * the selected card its large picture, caption and interpretation text for a chosen category list.
 * The free functions work out the category choices, which choice starts selected, the RTF text and
 * the thumbnails, so the dialog only wires them together. Selecting a grid cell calls ShowCard,
 * which updates the picture and caption and then calls ShowText. Changing the combo box calls
 * ShowText alone. ShowText reads shown_, so it does nothing until ShowCard has set a card.
 */
#include "interp/CardLibrary.h"

#include "cards/CardCatalogue.h"
#include "cards/CardPictures.h"
#include "cards/CurrentDeck.h"
#include "components/Pictures.h"
#include "components/DialogParts.h"
#include "components/Paths.h"
#include "interp/CardViewer.h"
#include "interp/Composer.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

std::vector<LibraryCategory> LibraryCategories(const CategoryNameList& names) {
  // "All Categories" starts with an empty list and only gets its list after the loop has gathered
  // every named category. Each later entry is a named category in order, so entry k is not
  // necessarily category k.
  std::vector<LibraryCategory> choices{{QStringLiteral("All Categories"), QString()}};
  QStringList all;
  for (int k = 1; k <= kCategoryCount; ++k) {
    // Blank or whitespace-only names are left out of both the combined list and the choices. For
    // example, names only for 1 and 3 give the lists "1,3", "1" and "3".
    if (names[k].trimmed().isEmpty()) continue;
    all << QString::number(k);
    choices.push_back({names[k], QString::number(k)});
  }
  choices.front().list = all.join(u',');
  return choices;
}

int LibraryStartChoice(const std::vector<LibraryCategory>& choices, int currentCategory) {
  const QString wanted = QString::number(currentCategory);
  // The search starts at 1 so that "All Categories" can never match by number: with only category
  // 1 named, its list is also "1". An unnamed or out-of-range category finds nothing and falls
  // back to choice 0.
  for (size_t i = 1; i < choices.size(); ++i) {
    if (choices[i].list == wanted) return static_cast<int>(i);
  }
  return 0;
}

QString LibraryTextRtf(const ComposerSources& sources, Messages& messages, int card, const QString& list) {
  QString body = CardInterpretationsRtf(sources, messages, card, list);
  // The composed text is split into RTF paragraphs, the last one is closed, and the whole is
  // wrapped in braces as one group for ShowViewerText.
  ToRtfParagraphs(body);
  EndRtfParagraph(body);
  return u'{' + body + u'}';
}

QImage LibraryThumbnail(const CurrentDeck& deck, int card, QSize size) {
  // There are two tries. Pass 0 reads the deck-folder file that Card_Flnm names for size 0. Pass 1
  // reads the file SharpestCardPicture picks for the thumbnail size. The first picture that reads
  // is stretched to exactly `size`, ignoring its aspect ratio.
  for (int pictureSize : {0, 1}) {
    const QImage picture = ReadPicture(pictureSize == 1 ? SharpestCardPicture(deck.DeckPath, card, size)
                                                        : deck.DeckPath + Card_Flnm(card, pictureSize));
    if (!picture.isNull()) return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  // When neither file reads, a grey card with a dark border and the card's name in word-wrapped
  // 8-pixel text is drawn instead, so every grid cell still gets an icon of the same size.
  QImage grey(size, QImage::Format_RGB32);
  grey.fill(QColor(200, 200, 200));
  QPainter p(&grey);
  p.setPen(QColor(90, 90, 90));
  p.drawRect(0, 0, size.width() - 1, size.height() - 1);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(8);
  p.setFont(font);
  p.drawText(QRect(2, 2, size.width() - 4, size.height() - 4), Qt::AlignCenter | Qt::TextWordWrap,
             Card_Name(deck.Cards, card));
  return grey;
}

CardLibraryF::CardLibraryF(const ComposerSources& sources, Messages& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      sources_(sources),
      messages_(messages),
      choices_(LibraryCategories(sources.question.CategoryNames)) {
  setWindowTitle(QStringLiteral("Card Library"));
  setObjectName(QStringLiteral("CardLibraryF"));

  cards_ = new QListWidget(this);
  cards_->setObjectName(QStringLiteral("lstCards"));
  cards_->setAccessibleName(QStringLiteral("Cards of the deck"));
  cards_->setViewMode(QListView::IconMode);
  cards_->setMovement(QListView::Static);
  cards_->setResizeMode(QListView::Adjust);
  cards_->setWrapping(true);
  cards_->setUniformItemSizes(true);
  cards_->setIconSize(kThumbnailSize);
  // The pictures carry their names; a name under each would be cut to the picture's width.
  const QSize cell(kThumbnailSize.width() + 12, kThumbnailSize.height() + 12);
  cards_->setGridSize(cell);
  cards_->setMinimumWidth(5 * cell.width() + 2 * cards_->frameWidth() + 24);  // five columns and the scroll bar
  for (int card = 1; card <= kLastCard; ++card) {
    auto* item = new QListWidgetItem(cards_);  // no text at all, so no empty text box is drawn under the picture
    item->setIcon(QIcon(QPixmap::fromImage(LibraryThumbnail(sources_.deck, card, kThumbnailSize))));
    const QString name = Card_Name(sources_.deck.Cards, card);
    // The item's row is always the card number minus 1, which the currentRowChanged handler relies
    // on. The name goes into the tooltip and accessible text because the item shows no text.
    item->setData(Qt::UserRole, card);
    item->setToolTip(name);
    item->setData(Qt::AccessibleTextRole, name);
  }

  auto* pictureFrame = new QFrame(this);
  pictureFrame->setFrameShape(QFrame::Panel);
  pictureFrame->setFrameShadow(QFrame::Sunken);
  picture_ = new QLabel(pictureFrame);
  picture_->setObjectName(QStringLiteral("picCard"));
  picture_->setAlignment(Qt::AlignCenter);
  auto* pictureLayout = new QVBoxLayout(pictureFrame);
  pictureLayout->setContentsMargins(5, 5, 5, 5);
  pictureLayout->addWidget(picture_);
  pictureLayout->addStretch(1);

  caption_ = new QLabel(this);
  caption_->setObjectName(QStringLiteral("lblCard"));
  caption_->setTextFormat(Qt::PlainText);  // card names come from data files
  caption_->setAlignment(Qt::AlignCenter);
  caption_->setWordWrap(true);
  QFont bold = caption_->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() + 1);
  caption_->setFont(bold);

  category_ = new QComboBox(this);
  category_->setObjectName(QStringLiteral("cboCategory"));
  for (const LibraryCategory& choice : choices_) category_->addItem(choice.caption);
  // This is set before currentIndexChanged is connected, so choosing the start choice does not
  // call ShowText. ShowText would return anyway while shown_ is 0.
  category_->setCurrentIndex(LibraryStartChoice(choices_, sources_.question.CurrentCategory));
  auto* categoryLabel = new QLabel(QStringLiteral("C&ategory:"), this);
  categoryLabel->setBuddy(category_);

  text_ = new QTextEdit(this);
  text_->setObjectName(QStringLiteral("txtInterpretation"));
  text_->setReadOnly(true);
  text_->setMinimumWidth(260);

  QPushButton* close = NamedButton(this, QStringLiteral("&Close"), QStringLiteral("cmdClose"));
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  auto* categoryRow = new QHBoxLayout;
  categoryRow->addWidget(categoryLabel);
  categoryRow->addWidget(category_, 1);
  auto* textColumn = new QVBoxLayout;
  textColumn->addWidget(caption_);
  textColumn->addLayout(categoryRow);
  textColumn->addWidget(text_, 1);
  auto* shown = new QHBoxLayout;
  shown->addWidget(pictureFrame, 0, Qt::AlignTop);
  shown->addLayout(textColumn, 1);
  auto* top = new QHBoxLayout;
  top->addWidget(cards_);
  top->addLayout(shown, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);

  // Rows count from 0 and cards from 1, so row 0 is card 1. Row -1 arrives when the selection is
  // cleared and is ignored.
  connect(cards_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) ShowCard(row + 1);
  });
  connect(category_, &QComboBox::currentIndexChanged, this, &CardLibraryF::ShowText);
  resize(980, 640);
  // Opening on card 1 also selects its grid cell and fills in the text for the start category.
  ShowCard(1);
}

void CardLibraryF::ShowCard(int card) {
  // This early return stops re-entry: setCurrentRow below emits currentRowChanged, which calls
  // ShowCard again with the same card, and that call returns here. shown_ must therefore be set
  // before setCurrentRow.
  if (card < 1 || card > kLastCard || card == shown_) return;
  shown_ = card;
  cards_->setCurrentRow(card - 1);
  const QImage image = ViewerPicture(sources_.deck, card, devicePixelRatioF());
  picture_->setPixmap(QPixmap::fromImage(image));
  // The label is fixed to the picture's device-independent size, so a sharper copy on a dense
  // screen takes the same room as a plain one.
  picture_->setFixedSize(image.deviceIndependentSize().toSize());
  caption_->setText(CardCaption(sources_, card));
  ShowText();
}

void CardLibraryF::ShowText() {
  const int choice = category_->currentIndex();
  // This returns early before any card is shown, and when the combo box has no current item (index
  // -1).
  if (shown_ < 1 || choice < 0 || choice >= static_cast<int>(choices_.size())) return;
  ShowViewerText(*text_, LibraryTextRtf(sources_, messages_, shown_, choices_[static_cast<size_t>(choice)].list));
}

void OpenCardLibrary(QWidget* parent, const ComposerSources& sources, Messages& messages) {
  // The dialog lives on the stack, and exec blocks until it is closed.
  CardLibraryF library(sources, messages, parent);
  CenterOnScreen(library);
  library.exec();
}
