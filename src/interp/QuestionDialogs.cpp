/*
 * Holds two dialogs. CategoryF shows a CategoryChooser's two lists and copies the list selections
 * into it before each Add or Del. QuestF edits the querent's name, the question and its extra
 * categories in a QuestionState. While QuestF is open it works on PendingCategories, and only OK
 * copies them, with the name and question, into the state through Commit. ChooseCategories and
 * AskQuestion run each dialog modally.
 */
#include "interp/QuestionDialogs.h"

#include "components/DialogParts.h"
#include "interp/CategoryList.h"
#include "interp/QuestionState.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

CategoryF::CategoryF(const CategoryNameList& names, const QString& list, QWidget* parent)
    : QDialog(parent), chooser_(list), names_(names) {
  setWindowTitle(QStringLiteral("Select Categories"));
  setObjectName(QStringLiteral("CategoryF"));
  availableList_ = new QListWidget(this);
  availableList_->setObjectName(QStringLiteral("lstAvailable"));
  chosenList_ = new QListWidget(this);
  chosenList_->setObjectName(QStringLiteral("lstSelected"));
  QPushButton* add = NamedButton(this, QStringLiteral("&Add"), QStringLiteral("cmdAdd"));
  QPushButton* del = NamedButton(this, QStringLiteral("Del"), QStringLiteral("cmdDel"));
  QPushButton* clear = NamedButton(this, QStringLiteral("Clear"), QStringLiteral("cmdClear"));
  QPushButton* ok = nullptr;
  // ok starts null and is set through OkCancelRow before it is connected below.
  QHBoxLayout* bottom = OkCancelRow(this, ok);

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Categories"), this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Selected"), this), 0, 2);
  grid->addWidget(availableList_, 1, 0);
  auto* middle = new QVBoxLayout;
  middle->addStretch();
  middle->addWidget(add);
  middle->addWidget(del);
  middle->addWidget(clear);
  middle->addStretch();
  grid->addLayout(middle, 1, 1);
  grid->addWidget(chosenList_, 1, 2);
  grid->addLayout(bottom, 2, 0, 1, 3);
  // Tab goes across as the window is read: the list, the buttons between, the chosen list.
  setTabOrder(availableList_, add);
  setTabOrder(add, del);
  setTabOrder(del, clear);
  setTabOrder(clear, chosenList_);
  resize(460, 380);
  CenterOnScreen(*this);

  connect(add, &QPushButton::clicked, this, [this] {
    // Rows are read from the widgets just before each change, since the chooser only knows the
    // rows from the last read; Clear resets them itself and needs no read.
    ReadSelections();
    chooser_.Add();
    Refill();
  });
  connect(del, &QPushButton::clicked, this, [this] {
    ReadSelections();
    chooser_.Del();
    Refill();
  });
  connect(clear, &QPushButton::clicked, this, [this] {
    chooser_.Clear();
    Refill();
  });
  // A double click acts as the button beside the list, row reading included.
  connect(availableList_, &QListWidget::itemDoubleClicked, add, &QPushButton::click);
  connect(chosenList_, &QListWidget::itemDoubleClicked, del, &QPushButton::click);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  Refill();
}

void CategoryF::ReadSelections() {
  chooser_.availableRow = availableList_->currentRow();
  // A current item can remain after the user deselects it, so a chosen row counts only while it is
  // also selected; otherwise Del gets -1 and does nothing.
  chooser_.chosenRow = chosenList_->currentItem() && chosenList_->currentItem()->isSelected() ? chosenList_->currentRow() : -1;
}

void CategoryF::Refill() {
  // Both lists are rebuilt after every change. Each item keeps its category number in UserRole,
  // and the chooser's row becomes the current row; -1 leaves none current.
  auto fill = [this](QListWidget* list, const std::vector<int>& numbers, int row) {
    list->clear();
    for (int number : numbers) {
      auto* item = new QListWidgetItem(names_[static_cast<size_t>(number)], list);
      item->setData(Qt::UserRole, number);
    }
    list->setCurrentRow(row);
  };
  fill(availableList_, chooser_.available(), chooser_.availableRow);
  fill(chosenList_, chooser_.chosen(), chooser_.chosenRow);
}

void ChooseCategories(QWidget* parent, const CategoryNameList& names, QString& list) {
  CategoryF dialog(names, list, parent);
  // list is replaced only on OK, so Cancel leaves the caller's string as it was.
  if (dialog.exec() == QDialog::Accepted) list = dialog.Result();
}

QuestF::QuestF(QuestionState& state, bool prefill, QWidget* parent) : QDialog(parent), state_(state) {
  setWindowTitle(QStringLiteral("Question"));
  setObjectName(QStringLiteral("QuestF"));
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("txtName"));
  question_ = new QPlainTextEdit(this);
  question_->setObjectName(QStringLiteral("txtQuestion"));
  question_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  question_->setTabChangesFocus(true);
  categories_ = new QLabel(this);
  categories_->setObjectName(QStringLiteral("lblCategories"));
  categories_->setTextFormat(Qt::PlainText);  // category names are data, never markup
  categories_->setFrameShape(QFrame::Box);
  categories_->setAutoFillBackground(true);
  categories_->setStyleSheet(QStringLiteral("background: white; padding: 3px;"));
  categories_->setWordWrap(true);
  categories_->setMinimumHeight(40);
  QPushButton* choose = NamedButton(this, QStringLiteral("C&ategories"), QStringLiteral("cmdCategories"));

  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(QStringLiteral("Question for Reading:"), this);
  heading->setAlignment(Qt::AlignCenter);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  layout->addWidget(heading);
  layout->addWidget(new QLabel(QStringLiteral("Reading for (Name):"), this));
  layout->addWidget(name_);
  layout->addWidget(new QLabel(QStringLiteral("Question/Comments:"), this));
  layout->addWidget(question_, 1);
  auto* categoryRow = new QHBoxLayout;
  categoryRow->addWidget(new QLabel(QStringLiteral("Additional Question Categories:"), this), 1);
  categoryRow->addWidget(choose);
  layout->addLayout(categoryRow);
  layout->addWidget(categories_);
  layout->addLayout(OkCancelRow(this, ok_));
  resize(420, 360);
  CenterOnScreen(*this);

  if (prefill) {
    name_->setText(state_.QuerentName);
    // The stored question uses CR LF, while the editor works with plain LF; Commit turns them
    // back.
    question_->setPlainText(QString(state_.Question).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Pending categories start from the committed ones when prefilled and empty otherwise, so a
    // fresh question begins with no extra categories.
    state_.PendingCategories = state_.QuestionCategories;
  } else {
    state_.PendingCategories.clear();
  }
  ShowCategories();
  name_->installEventFilter(this);
  question_->installEventFilter(this);

  connect(choose, &QPushButton::clicked, this, [this] {
    // The chooser edits PendingCategories directly; the committed list changes only in Commit.
    ChooseCategories(this, state_.CategoryNames, state_.PendingCategories);
    ShowCategories();
    // Back from the categories the user goes on typing the question: caret at its end,
    // nothing selected that a key would replace.
    question_->setFocus(Qt::OtherFocusReason);
    question_->moveCursor(QTextCursor::End);
  });
  connect(ok_, &QPushButton::clicked, this, [this] {
    Commit();
    accept();
  });
}

void QuestF::ShowCategories() { categories_->setText(CategoryListNames(state_.PendingCategories, state_.CategoryNames)); }

void QuestF::Commit() {
  // Name and question are trimmed on OK, so blank lines before or after the question are not kept.
  state_.QuerentName = name_->text().trimmed();
  // The question keeps Windows line ends, as reading files and reports expect them.
  state_.Question = question_->toPlainText().trimmed().replace(u'\n', QStringLiteral("\r\n"));
  state_.QuestionCategories = state_.PendingCategories;
}

bool QuestF::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // Entering a field by Tab or a click selects all of its text (after the click that
    // entered it); focus coming back from another window leaves the caret where it was.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool entered = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                         reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
    // A zero-delay timer runs selectAll after the current event; done at once, the mouse press
    // that brought focus would place the caret and clear the selection.
    if (entered && watched == name_) QTimer::singleShot(0, name_, &QLineEdit::selectAll);
    if (entered && watched == question_) QTimer::singleShot(0, question_, &QPlainTextEdit::selectAll);
  }
  if (watched == question_ && event->type() == QEvent::KeyPress) {
    // Enter is OK here as everywhere in the dialog; Shift+Enter or Ctrl+Enter breaks the line.
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) {
        // The key event is consumed either way, so the line break is inserted by hand.
        question_->insertPlainText(QStringLiteral("\n"));
      } else {
        ok_->click();
      }
      // Returning true keeps Return and Enter from reaching the editor, which would add a line
      // break of its own.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool AskQuestion(QWidget* parent, QuestionState& state, bool prefill) {
  QuestF dialog(state, prefill, parent);
  // True only on OK, after Commit has written the name, question and categories into the state.
  return dialog.exec() == QDialog::Accepted;
}
