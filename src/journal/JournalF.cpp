/*
 * Builds the journal dialog. Filter fields are turned into a JournalFilter for the browser, the
 * table's model pulls rows from the browser as the view shows them, and the selected reading's
 * notes and tags can be edited and kept. The filling_ flag is set around changes the code makes
 * itself to the choice boxes, the model or the current row, so the handlers on those signals
 * ignore them. Anything that would leave an edited reading first goes through LeaveNotes, which
 * can stop it. The statistics page is rebuilt only when it is shown and statisticsStale_ was set
 * by new filters, a deletion or an import.
 */
#include "journal/JournalF.h"

#include "journal/BarChart.h"

#include "components/Messages.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>

namespace {

// The size of a card thumbnail in the cards column; rows are sized from its height.
constexpr QSize kThumb(14, 24);
// The date edits' lowest date, which sets no date bound.
const QDate kAnyDate(2000, 1, 1);

enum Column { DateColumn, NameColumn, QuestionColumn, SpreadColumn, CardsColumn, ColumnCount };

// Commas separate the typed tags; CleanTags then tidies the pieces.
QStringList TagsFromText(const QString& text) { return CleanTags(text.split(u',')); }

}  // namespace

// The list's rows from the browser, which reads them a page at a time as the view asks for
// the rows it shows; the cards column is painted.
class JournalListModel : public QAbstractTableModel {
 public:
  JournalListModel(JournalBrowser& browser, const CardNameTables& names) : browser_(browser), names_(names) {}
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  // Only the invisible root has rows, and their number is the browser's count, so no row is read
  // until the view asks for it.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : browser_.RowCount(); }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : ColumnCount; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::UserRole && role != Qt::ToolTipRole)) return {};
    // Row goes through the browser, which may load or drop a page even from this const method.
    const JournalSummary* row = Row(index.row());
    if (!row) return {};
    if (role == Qt::UserRole) return row->id;
    if (role == Qt::ToolTipRole) {
      if (index.column() != CardsColumn) return {};
      QStringList cards;
      for (qint16 card : row->cards) {
        // Stored card numbers are negative when reversed; the name comes from the absolute number.
        cards << Card_Name(names_, std::abs(card)) + (card < 0 ? QStringLiteral(" (reversed)") : QString());
      }
      return cards.join(u'\n');
    }
    switch (index.column()) {
      case DateColumn: return JournalDateText(row->made);
      case NameColumn: return row->name;
      // Each CR LF pair becomes a blank, so a multi-line question shows on one row.
      case QuestionColumn: return QString(row->question).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
      case SpreadColumn: return row->spreadName;
      // The cards column has no text; CardsDelegate paints it.
      default: return {};
    }
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* names[] = {"Date", "Name", "Question", "Spread", "Cards"};
    // section is a Column value, in the same order as these names.
    return QString::fromLatin1(names[section]);
  }
  const JournalSummary* Row(int row) const { return browser_.Row(row); }

 private:
  JournalBrowser& browser_;
  const CardNameTables& names_;
};

// Paints a reading's cards as a small row of pictures, reversed ones upside down.
class CardsDelegate : public QStyledItemDelegate {
 public:
  CardsDelegate(const JournalListModel& model, JournalF::PictureOf picture, QObject* parent)
      : QStyledItemDelegate(parent), model_(model), picture_(std::move(picture)) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The base paint draws the selection and focus background under the thumbnails.
    QStyledItemDelegate::paint(painter, option, index);
    const JournalSummary* row = model_.Row(index.row());
    if (!row) return;
    int x = option.rect.left() + 2;
    const int y = option.rect.top() + (option.rect.height() - kThumb.height()) / 2;
    for (qint16 card : row->cards) {
      // Thumbnails go left to right, 2 pixels apart, and stop at the first that would cross the
      // cell's right edge; a 100-pixel cell holds 6.
      if (x + kThumb.width() > option.rect.right()) break;
      painter->drawPixmap(x, y, Thumb(card));
      x += kThumb.width() + 2;
    }
  }

 private:
  const QPixmap& Thumb(int card) const {
    // Pixmaps are cached by signed card number, so the upright and the reversed picture of a card
    // are each made once.
    auto found = thumbs_.find(card);
    if (found != thumbs_.end()) return found->second;
    QImage image = picture_ ? picture_(std::abs(card)) : QImage();
    // Without a picture source or a picture, a grey block is drawn instead.
    if (image.isNull()) {
      image = QImage(kThumb, QImage::Format_RGB32);
      image.fill(QColor(200, 200, 200));
    }
    image = image.scaled(kThumb, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Mirroring both ways turns the picture upside down.
    if (card < 0) image = image.mirrored(true, true);
    // The returned reference stays valid because std::map keeps its elements in place when others
    // are added.
    return thumbs_.emplace(card, QPixmap::fromImage(image)).first->second;
  }
  const JournalListModel& model_;
  JournalF::PictureOf picture_;
  mutable std::map<int, QPixmap> thumbs_;
};

JournalF::JournalF(JournalBrowser& browser, const CardNameTables& names, PictureOf picture, QWidget* parent)
    : QDialog(parent), browser_(browser), names_(names), model_(std::make_unique<JournalListModel>(browser, names_)) {
  setWindowTitle(QStringLiteral("Journal"));
  setObjectName(QStringLiteral("JournalF"));
  auto* layout = new QVBoxLayout(this);
  BuildFilters();
  auto* filters = new QGridLayout;
  // Each label sits in grid column 2 × column, with its field right after it, giving three
  // label-field pairs per row; the buddy makes the label's & key move focus to the field.
  auto addField = [this, filters](int row, int column, const char* caption, QWidget* field) {
    auto* label = new QLabel(QString::fromLatin1(caption), this);
    label->setBuddy(field);
    filters->addWidget(label, row, column * 2);
    filters->addWidget(field, row, column * 2 + 1);
  };
  addField(0, 0, "&Find:", search_);
  addField(0, 1, "C&ard:", card_);
  addField(0, 2, "S&pread:", spread_);
  addField(1, 0, "Dec&k:", deck_);
  addField(1, 1, "&Tag:", tag_);
  auto* dates = new QHBoxLayout;
  dates->addWidget(from_);
  auto* toLabel = new QLabel(QStringLiteral("t&o"), this);
  toLabel->setBuddy(to_);
  dates->addWidget(toLabel);
  dates->addWidget(to_);
  auto* datesBox = new QWidget(this);
  datesBox->setLayout(dates);
  dates->setContentsMargins(0, 0, 0, 0);
  auto* fromLabel = new QLabel(QStringLiteral("Fro&m:"), this);
  fromLabel->setBuddy(from_);
  filters->addWidget(fromLabel, 1, 4);
  filters->addWidget(datesBox, 1, 5);
  // Only the field columns stretch, the first field column twice as much as the other two.
  filters->setColumnStretch(1, 2);
  filters->setColumnStretch(3, 1);
  filters->setColumnStretch(5, 1);
  layout->addLayout(filters);

  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("tabPages"));
  layout->addWidget(pages_, 1);

  // The readings page.
  auto* readings = new QWidget(pages_);
  auto* readingsLayout = new QVBoxLayout(readings);
  list_ = new QTableView(readings);
  list_->setObjectName(QStringLiteral("lstReadings"));
  list_->setModel(model_.get());
  list_->setItemDelegateForColumn(CardsColumn, new CardsDelegate(*model_, std::move(picture), list_));
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setTabKeyNavigation(false);
  list_->setWordWrap(false);
  list_->verticalHeader()->hide();
  // Every row is as tall as a thumbnail plus 6 pixels.
  list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  list_->verticalHeader()->setDefaultSectionSize(kThumb.height() + 6);
  list_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  list_->horizontalHeader()->setStretchLastSection(true);
  // The widest date the list can show, whole.
  list_->setColumnWidth(DateColumn, list_->fontMetrics().horizontalAdvance(QStringLiteral("Wed 28 May 2026, 22:22")) + 16);
  list_->setColumnWidth(NameColumn, 110);
  list_->setColumnWidth(QuestionColumn, 220);
  list_->setColumnWidth(SpreadColumn, 120);
  // The filter turns Return and Delete in the list into opening and deleting.
  list_->installEventFilter(this);
  list_->setAccessibleName(QStringLiteral("Kept readings"));
  readingsLayout->addWidget(list_, 1);
  count_ = new QLabel(readings);
  count_->setObjectName(QStringLiteral("lblCount"));
  readingsLayout->addWidget(count_);

  auto* notesBox = new QGroupBox(QStringLiteral("Notes on the reading"), readings);
  auto* notesLayout = new QFormLayout(notesBox);
  notes_ = new QPlainTextEdit(notesBox);
  notes_->setObjectName(QStringLiteral("txtNotes"));
  // Tab moves focus on instead of typing a tab into the notes.
  notes_->setTabChangesFocus(true);
  notes_->setFixedHeight(80);
  tagsEdit_ = new QLineEdit(notesBox);
  tagsEdit_->setObjectName(QStringLiteral("txtTags"));
  tagsEdit_->setPlaceholderText(QStringLiteral("words separated by commas"));
  keepNotes_ = new QPushButton(QStringLiteral("Keep &Notes"), notesBox);
  keepNotes_->setObjectName(QStringLiteral("cmdKeepNotes"));
  auto* notesLabel = new QLabel(QStringLiteral("No&tes:"), notesBox);
  notesLabel->setBuddy(notes_);
  notesLayout->addRow(notesLabel, notes_);
  auto* tagRow = new QHBoxLayout;
  tagRow->addWidget(tagsEdit_, 1);
  tagRow->addWidget(keepNotes_);
  auto* tagsLabel = new QLabel(QStringLiteral("Ta&gs:"), notesBox);
  tagsLabel->setBuddy(tagsEdit_);
  notesLayout->addRow(tagsLabel, tagRow);
  readingsLayout->addWidget(notesBox);
  pages_->addTab(readings, QStringLiteral("&Readings"));

  // The statistics page.
  auto* statistics = new QWidget(pages_);
  auto* statsLayout = new QVBoxLayout(statistics);
  cardChart_ = new BarChart(statistics);
  cardChart_->setObjectName(QStringLiteral("chtCards"));
  suitChart_ = new BarChart(statistics);
  suitChart_->setObjectName(QStringLiteral("chtSuits"));
  statsText_ = new QLabel(statistics);
  statsText_->setObjectName(QStringLiteral("lblStatistics"));
  statsText_->setWordWrap(true);
  statsText_->setTextFormat(Qt::PlainText);
  statsText_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Strong focus lets keyboard users reach and select the statistics text.
  statsText_->setFocusPolicy(Qt::StrongFocus);
  statsLayout->addWidget(cardChart_, 3);
  statsLayout->addWidget(suitChart_, 2);
  statsLayout->addWidget(statsText_);
  pages_->addTab(statistics, QStringLiteral("&Statistics"));

  auto* buttons = new QHBoxLayout;
  open_ = new QPushButton(QStringLiteral("Open on Ta&ble"), this);
  open_->setObjectName(QStringLiteral("cmdOpen"));
  delete_ = new QPushButton(QStringLiteral("&Delete..."), this);
  delete_->setObjectName(QStringLiteral("cmdDelete"));
  auto* exportCsv = new QPushButton(QStringLiteral("Export &CSV..."), this);
  exportCsv->setObjectName(QStringLiteral("cmdExportCsv"));
  auto* exportJson = new QPushButton(QStringLiteral("Export &JSON..."), this);
  exportJson->setObjectName(QStringLiteral("cmdExportJson"));
  auto* importJson = new QPushButton(QStringLiteral("&Import JSON..."), this);
  importJson->setObjectName(QStringLiteral("cmdImportJson"));
  auto* close = new QPushButton(QStringLiteral("C&lose"), this);
  close->setObjectName(QStringLiteral("cmdClose"));
  for (QPushButton* button : {open_, delete_, exportCsv, exportJson, importJson}) {
    // No button becomes the dialog's default, so Return in the fields presses none of them.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  close->setAutoDefault(false);
  buttons->addWidget(close);
  layout->addLayout(buttons);

  // Each keystroke restarts a 150 ms single-shot timer, so the filters are applied once after a
  // pause rather than on every key.
  typing_ = new QTimer(this);
  typing_->setSingleShot(true);
  typing_->setInterval(150);
  connect(typing_, &QTimer::timeout, this, &JournalF::ApplyFilters);
  connect(search_, &QLineEdit::textEdited, typing_, qOverload<>(&QTimer::start));
  for (QComboBox* box : {card_, spread_, deck_, tag_}) {
    connect(box, &QComboBox::currentIndexChanged, this, [this] {
      // Skipped while FillChoices refills the boxes, which changes their current index.
      if (!filling_) ApplyFilters();
    });
  }
  for (QDateEdit* edit : {from_, to_}) connect(edit, &QDateEdit::dateChanged, this, [this] { ApplyFilters(); });
  connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& now, const QModelIndex& before) {
    // Ignored for row changes the code makes itself.
    if (filling_ || now.row() == before.row()) return;
    // If keeping the edited notes is cancelled, the previous row is made current again, with
    // filling_ set so this handler does not run for it.
    if (!LeaveNotes()) {
      filling_ = true;
      list_->setCurrentIndex(before);
      filling_ = false;
      return;
    }
    ShowEntry();
  });
  connect(list_, &QTableView::doubleClicked, this, &JournalF::OpenCurrent);
  connect(open_, &QPushButton::clicked, this, &JournalF::OpenCurrent);
  connect(delete_, &QPushButton::clicked, this, &JournalF::DeleteCurrent);
  connect(keepNotes_, &QPushButton::clicked, this, &JournalF::KeepNotes);
  connect(exportCsv, &QPushButton::clicked, this, [this] { Export(false); });
  connect(exportJson, &QPushButton::clicked, this, [this] { Export(true); });
  connect(importJson, &QPushButton::clicked, this, &JournalF::Import);
  connect(close, &QPushButton::clicked, this, &JournalF::reject);
  connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
    // Page 1 is the statistics page; it is filled only when stale.
    if (page == 1) ShowStatistics();
  });
  auto* find = new QShortcut(QKeySequence::Find, this);
  connect(find, &QShortcut::activated, this, [this] {
    search_->setFocus();
    search_->selectAll();
  });

  FillChoices();
  // The browser counts before the model resets, so the view sees the new row count; row 0 is then
  // selected and its notes are shown.
  browser_.Refresh();
  model_->Reset();
  SelectRow(0);
  ShowCount();
  resize(900, 640);
  search_->setFocus();
}

JournalF::~JournalF() = default;

void JournalF::BuildFilters() {
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("txtFind"));
  search_->setPlaceholderText(QStringLiteral("name, question, notes or tags"));
  search_->setClearButtonEnabled(true);
  card_ = new QComboBox(this);
  card_->setObjectName(QStringLiteral("cboCard"));
  spread_ = new QComboBox(this);
  spread_->setObjectName(QStringLiteral("cboSpread"));
  deck_ = new QComboBox(this);
  deck_->setObjectName(QStringLiteral("cboDeck"));
  tag_ = new QComboBox(this);
  tag_->setObjectName(QStringLiteral("cboTag"));
  for (QComboBox* box : {card_, spread_, deck_, tag_}) box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // Both edits start at their minimum, kAnyDate, which displays as "any day"; dateChanged is
  // connected only later, so this does not filter.
  for (QDateEdit** edit : {&from_, &to_}) {
    *edit = new QDateEdit(this);
    (*edit)->setCalendarPopup(true);
    (*edit)->setMinimumDate(kAnyDate);
    (*edit)->setSpecialValueText(QStringLiteral("any day"));
    (*edit)->setDate(kAnyDate);
    (*edit)->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  }
  from_->setObjectName(QStringLiteral("dtpFrom"));
  to_->setObjectName(QStringLiteral("dtpTo"));
}

void JournalF::FillChoices() {
  filling_ = true;
  card_->clear();
  card_->addItem(QStringLiteral("any card"), 0);
  // The card list is rebuilt whole, with each card's number as its item data and 0 for any card.
  for (int card = 1; card <= kLastCard; ++card) card_->addItem(Card_Name(names_, card), card);
  auto fill = [](QComboBox* box, const QString& any, const QStringList& values) {
    // Index 0 is the "any" item. A real choice is kept by its text when it is still offered after
    // the refill; otherwise findText gives -1 and the box goes back to index 0.
    const QString was = box->currentIndex() > 0 ? box->currentText() : QString();
    box->clear();
    box->addItem(any);
    box->addItems(values);
    box->setCurrentIndex(std::max(0, box->findText(was)));
  };
  JournalStore& store = browser_.store();
  fill(spread_, QStringLiteral("any spread"), store.SpreadNames());
  fill(deck_, QStringLiteral("any deck"), store.DeckNames());
  fill(tag_, QStringLiteral("any tag"), store.Tags());
  filling_ = false;
}

void JournalF::ApplyFilters() {
  // A pending typing timeout would only filter again.
  typing_->stop();
  // Cancelling the question about edited notes leaves the list and the browser's filter as they
  // were.
  if (!LeaveNotes()) return;
  JournalFilter filter;
  filter.text = search_->text();
  // The item data is the card number, 0 for "any card".
  filter.card = card_->currentData().toInt();
  if (spread_->currentIndex() > 0) filter.spreadName = spread_->currentText();
  if (deck_->currentIndex() > 0) filter.deckName = deck_->currentText();
  if (tag_->currentIndex() > 0) filter.tag = tag_->currentText();
  if (from_->date() != kAnyDate) filter.from = from_->date();
  if (to_->date() != kAnyDate) filter.to = to_->date();
  // The reset clears the current row; filling_ keeps the row handler from reacting before
  // SelectRow picks row 0.
  filling_ = true;
  browser_.SetFilter(filter);
  model_->Reset();
  filling_ = false;
  SelectRow(0);
  ShowCount();
  // The statistics follow the filter, so they are marked stale and rebuilt now only if their page
  // is showing.
  statisticsStale_ = true;
  if (pages_->currentIndex() == 1) ShowStatistics();
}

void JournalF::ShowCount() {
  const int count = browser_.RowCount();
  count_->setText(count == 1 ? QStringLiteral("1 reading") : QStringLiteral("%1 readings").arg(count));
}

qint64 JournalF::CurrentId() const {
  const JournalSummary* row = model_->Row(list_->currentIndex().row());
  // 0 means no row is current or the row could not be read.
  return row ? row->id : 0;
}

void JournalF::SelectRow(int row) {
  filling_ = true;
  // A row outside the list clears the current index, which leaves the notes empty and disabled.
  if (row >= 0 && row < model_->rowCount({})) {
    list_->setCurrentIndex(model_->index(row, 0));
  } else {
    list_->setCurrentIndex({});
  }
  filling_ = false;
  ShowEntry();
}

void JournalF::ShowEntry() {
  shownId_ = CurrentId();
  // The full entry is read because the list summary holds no notes or tags.
  std::optional<JournalEntry> entry = shownId_ ? browser_.store().Read(shownId_) : std::nullopt;
  notes_->setPlainText(entry ? entry->notes : QString());
  tagsEdit_->setText(entry ? entry->tags.join(QStringLiteral(", ")) : QString());
  // Both modified flags start cleared for the newly shown entry, so LeaveNotes asks only about
  // later edits.
  notes_->document()->setModified(false);
  tagsEdit_->setModified(false);
  // Without a readable entry, the editors and the buttons that act on an entry are disabled.
  for (QWidget* widget : {static_cast<QWidget*>(notes_), static_cast<QWidget*>(tagsEdit_),
                          static_cast<QWidget*>(keepNotes_), static_cast<QWidget*>(open_), static_cast<QWidget*>(delete_)}) {
    widget->setEnabled(entry.has_value());
  }
}

bool JournalF::KeepNotes() {
  // With no entry shown there is nothing to keep, which counts as success.
  if (shownId_ == 0) return true;
  if (!browser_.SaveNotes(shownId_, notes_->toPlainText(), TagsFromText(tagsEdit_->text()))) return false;
  notes_->document()->setModified(false);
  tagsEdit_->setModified(false);
  // notesKept receives the entry as the store now holds it.
  if (notesKept) {
    if (std::optional<JournalEntry> entry = browser_.store().Read(shownId_)) notesKept(*entry);
  }
  const qint64 id = shownId_;
  // New tags may have been typed, so the tag box is refilled.
  FillChoices();
  shownId_ = id;
  return true;
}

bool JournalF::LeaveNotes() {
  // There is nothing to ask when no entry is shown or neither editor was changed.
  if (shownId_ == 0 || (!notes_->document()->isModified() && !tagsEdit_->isModified())) return true;
  const MessageAnswer answer = browser_.messages().Show(QStringLiteral("Keep the changed notes in the journal?"),
                                                        QStringLiteral("Journal"), MessageButtons::YesNoCancel,
                                                        MessageIcon::Question);
  if (answer == MessageAnswer::Cancel) return false;
  // Yes keeps the notes; if that fails, false stops the caller as Cancel does.
  if (answer == MessageAnswer::Yes) return KeepNotes();
  // No discards the edits: the flags are cleared and the caller may go on.
  notes_->document()->setModified(false);
  tagsEdit_->setModified(false);
  return true;
}

void JournalF::OpenCurrent() {
  const qint64 id = CurrentId();
  if (id == 0 || !LeaveNotes()) return;
  std::optional<JournalEntry> entry = browser_.Entry(id);
  // The browser has already reported a vanished entry.
  if (!entry || !openOnTable) return;
  // The dialog closes only when openOnTable reports the reading laid out.
  if (openOnTable(*entry)) accept();
}

void JournalF::DeleteCurrent() {
  // The row number is taken before deleting, so the selection can stay at the same place.
  const int row = list_->currentIndex().row();
  const qint64 id = CurrentId();
  if (id == 0) return;
  // filling_ keeps the row handler quiet while the model resets after the deletion, so it does not
  // ask about notes of the removed entry.
  filling_ = true;
  const bool deleted = browser_.Delete(id);
  if (deleted) model_->Reset();
  filling_ = false;
  if (!deleted) return;
  shownId_ = 0;
  // The next row moves up into the deleted one's place: after deleting row 4 of 5, row 3 becomes
  // current, and an empty list gives -1, which selects nothing.
  SelectRow(std::min(row, model_->rowCount({}) - 1));
  ShowCount();
  statisticsStale_ = true;
}

void JournalF::ShowStatistics() {
  if (!statisticsStale_) return;
  statisticsStale_ = false;
  const JournalStatistics stats = browser_.Statistics();
  // The colours are indexed by SuitOf's result; index 0 also colours the Major Arcana bar below.
  static const QColor suitColors[] = {QColor(150, 90, 170), QColor(200, 110, 40), QColor(50, 110, 190),
                                      QColor(70, 150, 70), QColor(120, 120, 130)};
  std::vector<BarChart::Bar> cards;
  for (int card = 1; card <= kLastCard; ++card) {
    const ChanceCount& count = stats.cards[static_cast<size_t>(card)];
    // Bar i is card i + 1, so the group spans below use zero-based bar indexes.
    cards.push_back({Card_Name(names_, card), count.observed, count.expected, suitColors[SuitOf(card)]});
  }
  std::vector<BarChart::Group> groups{{QStringLiteral("Major Arcana"), 0, 21}};
  // There are 14 bars per suit after the 22 Major Arcana bars: suit 1 spans 22 to 35 and suit 4
  // spans 64 to 77.
  for (int suit = 1; suit <= 4; ++suit) groups.push_back({names_.SuitNames[static_cast<size_t>(suit)], 22 + (suit - 1) * 14, 21 + suit * 14});
  cardChart_->SetBars(QStringLiteral("Each card: times it came up (bars) and by chance (marks)"), std::move(cards), std::move(groups));
  std::vector<BarChart::Bar> suits;
  suits.push_back({QStringLiteral("Major Arcana"), stats.suits[0].observed, stats.suits[0].expected, suitColors[0]});
  for (int suit = 1; suit <= 4; ++suit) {
    suits.push_back({names_.SuitNames[static_cast<size_t>(suit)], stats.suits[static_cast<size_t>(suit)].observed,
                     stats.suits[static_cast<size_t>(suit)].expected, suitColors[suit]});
  }
  // The reversed count shares this chart, though it is not a suit.
  suits.push_back({QStringLiteral("Reversed"), stats.reversed.observed, stats.reversed.expected, QColor(170, 40, 60)});
  suitChart_->SetBars(QStringLiteral("Major Arcana, suits and reversed cards"), std::move(suits));
  statsText_->setText(StatisticsText(stats, names_));
}

QString JournalF::ChooseFile(const QString& caption, const QString& filter, bool save) {
  // A chooseFile hook, when set, replaces the file dialogs.
  if (chooseFile) return chooseFile(caption, filter, save);
  return save ? QFileDialog::getSaveFileName(this, caption, QString(), filter)
              : QFileDialog::getOpenFileName(this, caption, QString(), filter);
}

void JournalF::Export(bool json) {
  const QString path = json ? ChooseFile(QStringLiteral("Export Journal"), QStringLiteral("JSON files (*.json)"), true)
                            : ChooseFile(QStringLiteral("Export Journal"), QStringLiteral("CSV files (*.csv)"), true);
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (json) {
    // The browser reports any failure itself, so the results are not needed here.
    browser_.ExportJson(path);
  } else {
    browser_.ExportCsv(path, names_);
  }
  QApplication::restoreOverrideCursor();
}

void JournalF::Import() {
  const QString path = ChooseFile(QStringLiteral("Import Journal"), QStringLiteral("JSON files (*.json)"), false);
  // The notes question comes after the file is chosen, so cancelling the file dialog asks nothing.
  if (path.isEmpty() || !LeaveNotes()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  filling_ = true;
  const bool imported = browser_.ImportJson(path);
  QApplication::restoreOverrideCursor();
  filling_ = false;
  if (!imported) return;
  // Imported entries may bring new spreads, decks and tags, so the choices are refilled before the
  // list, count and statistics are rebuilt.
  FillChoices();
  ApplyFilters();
}

void JournalF::reject() {
  // The Close button, Escape and the window's close box all pass through here, so edited notes are
  // offered first.
  if (!LeaveNotes()) return;
  QDialog::reject();
}

bool JournalF::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only keys without modifiers are taken; returning true keeps the table from handling them
    // itself.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
      OpenCurrent();
      return true;
    }
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
      DeleteCurrent();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void OpenJournalWindow(QWidget* parent, JournalBrowser& browser, const CardNameTables& names, const JournalF::PictureOf& picture,
                       const std::function<bool(const JournalEntry&)>& openOnTable,
                       const std::function<void(const JournalEntry&)>& notesKept) {
  // The constructor already counts the journal and fills the choice lists, hence the wait cursor.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  JournalF window(browser, names, picture, parent);
  QApplication::restoreOverrideCursor();
  // The callbacks are set before exec; the constructor never calls them.
  window.openOnTable = openOnTable;
  window.notesKept = notesKept;
  window.exec();
}
