/*
 * Shows one card of a reading at a time in the "Show Cards" dialog: its picture, its position and
 * card captions, the position's comment, its interpretation text and, when a read hook is given,
 * an editable note. ViewerStep walks the positions and their extra slots 1 to 3 as a ring. Step
 * passes over face-down cards, and each move goes through ShowViewerCard, which first saves the
 * note of the card being left through KeepShownNote. Widgets are placed by hand in Relayout from
 * the pixel constants, and Relayout is rerun after every card change and resize. OpenCardViewer
 * builds the dialog, attaches the notes, restores its placement, shows the starting card and saves
 * the placement once the modal run ends.
 */
#include "interp/CardViewer.h"

#include "cards/CardCatalogue.h"
#include "cards/CardPictures.h"
#include "components/Cp1252.h"
#include "components/Paths.h"
#include "components/Pictures.h"
#include "components/Rtf.h"
#include "components/WindowPlacement.h"
#include "interp/Composer.h"
#include "interp/QuestionDialogs.h"
#include "cards/CurrentDeck.h"
#include "interp/QuestionState.h"
#include "reading/ReadingLayout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cstdlib>

namespace {

// Layout measures, in pixels (the window was designed in twips, 15 to the pixel).
constexpr int kMargin = 13;        // 195 twips
constexpr int kPictureInset = 5;   // 75
constexpr int kPanelInset = 6;     // 90 on each side of the frame
constexpr int kGap = 7;            // 105
constexpr int kBottomRow = 29;     // 435
constexpr int kHeaderHeight = 95;  // 1425
// This is the name under which the window's placement is restored and saved.
const QString kBrowseWindow = QStringLiteral("Browse Window");

// Draws a 186 by 325 grey card with a border and the card's name above "(picture missing)".
// ViewerPicture returns it when no picture file can be read.
QImage MissingPicture(const QString& name) {
  QImage card(186, 325, QImage::Format_RGB32);
  card.fill(QColor(205, 205, 205));
  QPainter p(&card);
  p.setPen(QPen(QColor(120, 120, 120), 2));
  p.drawRect(2, 2, 181, 320);
  p.setPen(QColor(60, 60, 60));
  p.drawText(QRect(10, 10, 166, 305), Qt::AlignCenter | Qt::TextWordWrap,
             name + QStringLiteral("\n\n(picture missing)"));
  return card;
}

}  // namespace

QImage ViewerPicture(const CurrentDeck& deck, int card, double pixelRatio) {
  // The absolute value is used, so a card number of either sign shows the same picture, always
  // upright.
  const int c = std::abs(card);
  // The target pixel size is the large picture size times the screen's pixel ratio. For example, a
  // ratio of 2 asks for twice the pixels in each direction.
  const QSize pixels = (QSizeF(kLargePictureSize) * pixelRatio).toSize();
  QImage image = ReadPicture(SharpestCardPicture(deck.DeckPath, c, pixels));
  if (image.isNull()) return MissingPicture(Card_Name(deck.Cards, c));
  // A picture read at exactly kLargePictureSize is returned as it is, with ratio 1. Any other size
  // is scaled to `pixels` and tagged with the ratio, so it covers the same area on screen.
  if (image.size() != kLargePictureSize) {
    // A sharp copy, fitted to a dense screen: the same size on screen, finer in detail.
    image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(pixelRatio);
  }
  return image;
}

void ShowViewerText(QTextEdit& text, const QString& rtf) {
  // The RTF is encoded as Windows-1252 before ReadRtf parses it into the box's document.
  ReadRtf(EncodeCp1252(rtf), *text.document(), true);
  // A slight inset from the box's edges: 45 twips left, 30 right.
  QTextCursor all(text.document());
  all.select(QTextCursor::Document);
  QTextBlockFormat inset;
  inset.setLeftMargin(3);
  inset.setRightMargin(2);
  all.mergeBlockFormat(inset);
  // The composed text names no size; it reads at the viewer's own text size.
  QTextCharFormat size;
  size.setFontPointSize(10);
  all.mergeCharFormat(size);
  // Moving the cursor to the start makes each text open scrolled to its top.
  text.moveCursor(QTextCursor::Start);
}

namespace {

// A place holds a card when its position is from 1 to Layout.size() - 1 (entry 0 is not a
// position) and its slot holds a nonzero card.
bool HasCard(const ReadingLayout& reading, ViewerPlace place) {
  return place.position >= 1 && place.position < static_cast<int>(reading.Layout.size()) &&
         reading.Layout[place.position].Slot(place.slot) != 0;
}

}  // namespace

ViewerPlace ViewerStep(const ReadingLayout& reading, ViewerPlace from, bool previous) {
  // The count is limited both by CardCount and by the entries Layout actually has, so stepping
  // never indexes past the layout. With no positions, the place comes back unchanged.
  const int count = std::min(reading.CardCount, static_cast<int>(reading.Layout.size()) - 1);
  if (count < 1) return from;
  // A position out of range is clamped before stepping. For example, position 0 steps as if it
  // were position 1.
  const int p = std::clamp(from.position, 1, count);
  const LayoutPos& pos = reading.Layout[p];
  if (!previous) {
    // Forward steps go from the main card (slot 0) to extras 1, 2 and 3 while each is present.
    // After that they go to the next position's main card, wrapping from `count` to 1. For
    // example, with count 3, {3,0} with no extras steps to {1,0}.
    if (from.slot == 0 && pos.Extra1 != 0) return {p, 1};
    if (from.slot == 1 && pos.Extra2 != 0) return {p, 2};
    if (from.slot == 2 && pos.Extra3 != 0) return {p, 3};
    return {p == count ? 1 : p + 1, 0};
  }
  // Backward steps within a position go from slot 3 to 2 if present, else to the main card, and
  // from slot 2 to 1 if present, else to the main card.
  if (from.slot == 3) return {p, pos.Extra2 != 0 ? 2 : 0};
  if (from.slot == 2) return {p, pos.Extra1 != 0 ? 1 : 0};
  if (from.slot == 1) return {p, 0};
  // From a main card, a backward step goes to the previous position, wrapping from 1 to `count`,
  // and lands on its highest present extra. For example, with Extra1 and Extra2 set and Extra3
  // zero, it lands on slot 2.
  const int q = p == 1 ? count : p - 1;
  const LayoutPos& before = reading.Layout[q];
  return {q, before.Extra3 != 0 ? 3 : before.Extra2 != 0 ? 2 : before.Extra1 != 0 ? 1 : 0};
}

// Only the header has a layout manager. The picture panel, header, text, notes and buttons are
// placed by Relayout.
Card2F::Card2F(const ComposerSources& sources, ReadingLayout& reading, Messages& messages,
               StoredCategories storedCategories, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      sources_(sources),
      reading_(reading),
      messages_(messages),
      storedCategories_(std::move(storedCategories)) {
  setWindowTitle(QStringLiteral("Show Cards"));
  setObjectName(QStringLiteral("Card2F"));

  leftPanel_ = new QFrame(this);
  pictureFrame_ = new QFrame(leftPanel_);
  pictureFrame_->setFrameShape(QFrame::Panel);
  pictureFrame_->setFrameShadow(QFrame::Sunken);
  picture_ = new QLabel(pictureFrame_);
  picture_->setObjectName(QStringLiteral("picCard"));

  header_ = new QFrame(this);
  prev_ = new QPushButton(QStringLiteral("&Prev  "), header_);
  prev_->setObjectName(QStringLiteral("cmdPrev"));
  next_ = new QPushButton(QStringLiteral("  &Next"), header_);
  next_->setObjectName(QStringLiteral("cmdNext"));
  positionCaption_ = new QLabel(header_);
  positionCaption_->setObjectName(QStringLiteral("lblPosition"));
  positionCaption_->setAlignment(Qt::AlignCenter);
  positionCaption_->setStyleSheet(QStringLiteral("background: white; padding: 2px;"));
  // A long label with an extra card's number does not fit beside the buttons on one line.
  positionCaption_->setWordWrap(true);
  cardCaption_ = new QLabel(header_);
  cardCaption_->setObjectName(QStringLiteral("lblCard"));
  cardCaption_->setAlignment(Qt::AlignCenter);
  QFont bold = cardCaption_->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() + 1);
  cardCaption_->setFont(bold);
  comment_ = new QLabel(header_);
  comment_->setObjectName(QStringLiteral("lblComment"));
  comment_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  comment_->setWordWrap(true);
  // The comment label is fixed at two lines high, so a long comment does not push the rest of the
  // header down.
  comment_->setFixedHeight(2 * comment_->fontMetrics().lineSpacing() + 2);
  // Captions and comment come from data files and the user: shown as they are, never as markup.
  for (QLabel* label : {positionCaption_, cardCaption_, comment_}) label->setTextFormat(Qt::PlainText);
  auto* row = new QHBoxLayout;
  row->addWidget(prev_);
  row->addWidget(positionCaption_, 1);
  row->addWidget(next_);
  auto* headerLayout = new QVBoxLayout(header_);
  headerLayout->setContentsMargins(0, 0, 0, 0);
  headerLayout->addLayout(row);
  headerLayout->addWidget(cardCaption_);
  headerLayout->addWidget(comment_);

  text_ = new QTextEdit(this);
  text_->setObjectName(QStringLiteral("txtInterpretation"));
  // Tab goes on to the buttons; the text is read here, not written.
  text_->setTabChangesFocus(true);
  categories_ = new QPushButton(QStringLiteral("C&ategories"), this);
  categories_->setObjectName(QStringLiteral("cmdCategories"));
  reset_ = new QPushButton(QStringLiteral("&Reset"), this);
  reset_->setObjectName(QStringLiteral("cmdReset"));
  close_ = new QPushButton(QStringLiteral("&Close"), this);
  close_->setObjectName(QStringLiteral("cmdClose"));
  // Sizing the buttons now gives Relayout their widths to place them side by side.
  for (QPushButton* button : {categories_, reset_, close_}) button->adjustSize();

  connect(prev_, &QPushButton::clicked, this, [this] { Step(true); });
  connect(next_, &QPushButton::clicked, this, [this] { Step(false); });
  connect(categories_, &QPushButton::clicked, this, &Card2F::ChooseCategories);
  connect(reset_, &QPushButton::clicked, this, &Card2F::ResetCategories);
  // Close hides the dialog only when Leave agrees. Hiding a modal QDialog also ends its exec.
  connect(close_, &QPushButton::clicked, this, [this] {
    if (Leave()) hide();
  });
  // This is the starting size. OpenCardViewer then restores any saved placement over it.
  resize(571, 394);
}

void Card2F::ShowViewerCard(int position, int slot) {
  // A place with no card is ignored, leaving the shown card and its unsaved note untouched.
  if (!HasCard(reading_, {position, slot})) return;
  // The note is saved before ViewerPos and ViewerSlot change, because KeepShownNote writes to the
  // place currently shown.
  KeepShownNote();
  ViewerPos = position;
  ViewerSlot = slot;
  const QImage image = ViewerPicture(sources_.deck, reading_.Layout[position].Slot(slot), devicePixelRatioF());
  picture_->setPixmap(QPixmap::fromImage(image));  // always upright
  picture_->resize(image.deviceIndependentSize().toSize());
  cardCaption_->setText(CardCaption(sources_, reading_.Layout[position].Slot(slot)));
  positionCaption_->setText(PositionCaption(reading_, position, slot));
  comment_->setText(reading_.Layout[position].Comment);

  const auto rtf = PositionInterpretationRtf(sources_, reading_, messages_, position, slot);
  // A position with no interpretation shows an empty text box.
  ShowViewerText(*text_, rtf.value_or(QString()));
  if (notes_) {
    notes_->setPlainText(notesHooks_.read ? notesHooks_.read(position, slot) : QString());
    // Marking the fresh note unmodified means that merely showing a card never writes its note
    // back.
    notes_->document()->setModified(false);
  }
  // Relayout is needed because the picture size and the caption lengths, and so the header height,
  // may have changed.
  Relayout();
}

void Card2F::SetNotes(CardNotesHooks notes) {
  notesHooks_ = std::move(notes);
  // The notes box is created once, and only when a read hook exists. A later call only replaces
  // the hooks.
  if (!notesHooks_.read || notes_) return;
  notesLabel_ = new QLabel(QStringLiteral("&Your notes on this card (kept in the journal):"), this);
  notes_ = new QPlainTextEdit(this);
  notes_->setObjectName(QStringLiteral("txtCardNotes"));
  notes_->setTabChangesFocus(true);
  notesLabel_->setBuddy(notes_);
  // This puts the notes box between the text and the Categories button in tab order.
  setTabOrder(text_, notes_);
  setTabOrder(notes_, categories_);
  // OpenCardViewer calls this before the first ShowViewerCard, which reads the note again for the
  // card it shows.
  notes_->setPlainText(notesHooks_.read(ViewerPos, ViewerSlot));
  notes_->document()->setModified(false);
  notesLabel_->show();
  notes_->show();
  Relayout();
}

void Card2F::KeepShownNote() {
  // A note is written only when the box exists, its text changed since it was last loaded or
  // saved, and a write hook exists.
  if (!notes_ || !notes_->document()->isModified() || !notesHooks_.write) return;
  notesHooks_.write(ViewerPos, ViewerSlot, notes_->toPlainText());
  notes_->document()->setModified(false);
}

bool Card2F::Leave() {
  KeepShownNote();
  // With no leaving hook the dialog may always close. Otherwise the hook decides, after the note
  // has been saved.
  return !notesHooks_.leaving || notesHooks_.leaving();
}

void Card2F::reject() {
  // Escape and the window's close button come through here, so they get the same note saving and
  // leaving check as Close.
  if (Leave()) QDialog::reject();
}

void Card2F::Step(bool previous) {
  KeepShownNote();
  ViewerPlace next = ViewerStep(reading_, {ViewerPos, ViewerSlot}, previous);
  // Cards still lying face down on the table are passed over: only the table turns them.
  auto faceDown = [&](ViewerPlace place) {
    return place.position >= 1 && place.position < static_cast<int>(reading_.Layout.size()) &&
           reading_.Layout[place.position].IsFaceDown(place.slot);
  };
  // The guard allows at most four steps per layout entry, one for each slot, so a reading with
  // every card face down stops instead of stepping forever.
  for (size_t guard = 4 * reading_.Layout.size(); guard > 0 && faceDown(next); --guard) {
    next = ViewerStep(reading_, next, previous);
  }
  ViewerPos = next.position;
  ViewerSlot = next.slot;
  ShowViewerCard(next.position, next.slot);
}

void Card2F::ChooseCategories() {
  // Nothing happens unless a valid position is shown.
  if (ViewerPos < 1 || ViewerPos >= static_cast<int>(reading_.Layout.size())) return;
  QString list = reading_.Layout[ViewerPos].Categories;
  ::ChooseCategories(this, sources_.question.CategoryNames, list);
  reading_.Layout[ViewerPos].Categories = list;
  // Showing the card again recomposes its text with the new categories.
  ShowViewerCard(ViewerPos, ViewerSlot);
}

void Card2F::ResetCategories() {
  if (ViewerPos < 1 || ViewerPos >= static_cast<int>(reading_.Layout.size())) return;
  // An empty callback and a callback returning nullopt both leave the categories as they are.
  const auto stored = storedCategories_ ? storedCategories_(ViewerPos) : std::nullopt;
  if (!stored) return;  // a store that could not be read restores nothing
  reading_.Layout[ViewerPos].Categories = *stored;
  ShowViewerCard(ViewerPos, ViewerSlot);
}

void Card2F::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Relayout();
}

void Card2F::Relayout() {
  if (isMinimized()) return;
  // The picture label's size, set by ShowViewerCard, drives the frame and panel. For example, a
  // 186 by 325 picture gives a 196 by 335 frame, a 208 by 347 panel at x 13, and a right-hand
  // column starting at x 234.
  const QSize picture = picture_->size();
  picture_->move(kPictureInset, kPictureInset);
  pictureFrame_->setGeometry(kPanelInset, kPanelInset, picture.width() + 2 * kPictureInset,
                             picture.height() + 2 * kPictureInset);
  leftPanel_->setGeometry(kMargin, kMargin, pictureFrame_->width() + 2 * kPanelInset,
                          pictureFrame_->height() + 2 * kPanelInset);
  const int x = leftPanel_->geometry().right() + 1 + kMargin;
  // A window made very small keeps its controls at least this wide and high.
  const int width = std::max(120, this->width() - x - kMargin);
  // The header keeps its height unless its captions need more lines at this width (the
  // layout is brought up to date first: a caption may have changed just now).
  header_->layout()->activate();
  header_->setGeometry(x, kMargin, width, std::max(kHeaderHeight, header_->heightForWidth(width)));
  // The button row sits kBottomRow above the bottom edge, but never less than 60 pixels below the
  // header.
  const int bottom = std::max(header_->geometry().bottom() + 60, height() - kBottomRow);
  categories_->move(x, bottom);
  reset_->move(x + categories_->width() + kGap, bottom);
  // Close keeps to the right edge but never overlaps Reset.
  close_->move(std::max(reset_->geometry().right() + kGap, this->width() - kMargin - close_->width()), bottom);
  const int top = header_->geometry().bottom() + 1 + kGap;
  int textBottom = bottom - kGap;
  // Without notes, the text box reaches down to one gap above the buttons.
  if (notes_) {
    // The notes box takes three lines above the buttons, its caption above it.
    const int notesHeight = 3 * notes_->fontMetrics().lineSpacing() + 10;
    const int labelHeight = notesLabel_->sizeHint().height();
    notes_->setGeometry(x, bottom - kGap - notesHeight, width, notesHeight);
    notesLabel_->setGeometry(x, notes_->y() - labelHeight - 2, width, labelHeight);
    textBottom = notesLabel_->y() - kGap;
  }
  // The text box keeps at least 20 pixels of height however small the window is.
  text_->setGeometry(x, top, width, std::max(20, textBottom - top));
}

void OpenCardViewer(QWidget* parent, const ComposerSources& sources, ReadingLayout& reading, const PlacementStore& places,
                    Messages& messages, StoredCategories storedCategories, int position, int slot,
                    const CardNotesHooks& notes) {
  // Nothing opens when the starting place has no card.
  if (!HasCard(reading, {position, slot})) return;
  Card2F viewer(sources, reading, messages, std::move(storedCategories), parent);
  viewer.SetNotes(notes);
  RestoreWindowPlacement(places, viewer, kBrowseWindow, false);
  viewer.ShowViewerCard(position, slot);
  viewer.exec();
  // The placement is saved after exec returns, whether the dialog was left by Close, Escape or the
  // window's close button.
  SaveWindowPlacement(places, viewer, kBrowseWindow);
}
