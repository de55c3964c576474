/*
 * Drives the category chooser model and the question and category dialogs. CategoryChooser is
 * tested directly: it keeps chosen categories in list order and available ones in number order,
 * with availableRow and chosenRow as the selections. The dialog tests use AnswerNextDialog to act
 * on a modal dialog once its event loop runs, find widgets by object name and click buttons.
 * Nested calls answer a dialog opened from inside another.
 */
#include "interp/CategoryChooser.h"
#include "interp/QuestionDialogs.h"
#include "shell/ProgramState.h"
#include "support/FocusChain.h"
#include "support/Labels.h"
#include "support/QtPrint.h"

#include <QApplication>
#include <QScreen>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Turns a braced list into a vector so it compares with chosen().
std::vector<int> Numbers(std::initializer_list<int> n) { return n; }

// Runs `answer` on the next modal dialog that opens.
void AnswerNextDialog(std::function<void(QDialog*)> answer) {
  // A zero-delay timer fires only once the modal dialog's exec loop processes events, so the
  // active modal widget is the dialog that just opened. An ASSERT in the lambda leaves only the
  // lambda.
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    answer(dialog);
  });
}

// Looks a button up by object name and fails the test if it is absent.
void Click(QDialog* dialog, const char* name) {
  auto* button = dialog->findChild<QPushButton*>(QString::fromLatin1(name));
  ASSERT_NE(button, nullptr) << name;
  button->click();
}

}  // namespace

// Categories run 1 to 32, so two chosen leave 30 available. The selection starts on the first
// available row.
TEST(CategoryChooser, OpensWithTheListInItsOrder) {
  CategoryChooser chooser(QStringLiteral("10,5"));
  EXPECT_EQ(chooser.chosen(), Numbers({10, 5}));
  EXPECT_EQ(chooser.available().size(), 30u);
  EXPECT_EQ(chooser.Result(), QStringLiteral("10,5"));
  EXPECT_EQ(chooser.availableRow, 0);
}

// Category 0, category 40, a repeated 7 and a non-number are each dropped.
TEST(CategoryChooser, IgnoresNoneOutOfRangeAndRepeats) {
  CategoryChooser chooser(QStringLiteral("0,40,7,7,x"));
  EXPECT_EQ(chooser.Result(), QStringLiteral("7"));
}

// With 3 chosen, the available rows are 1, 2, 4, 5, ..., so row 3 is category 5.
TEST(CategoryChooser, DelPutsACategoryBackInNumberOrder) {
  CategoryChooser chooser(QStringLiteral("3"));
  chooser.availableRow = 3;  // category 5
  chooser.Add();
  EXPECT_EQ(chooser.chosen(), Numbers({3, 5}));
  EXPECT_EQ(chooser.availableRow, 3);  // now category 6
  chooser.chosenRow = 1;
  // Del returns 5 to its number place, back at row 3 after 4 at row 2, and clears the chosen
  // selection to -1.
  chooser.Del();
  EXPECT_EQ(chooser.available()[3], 5);
  EXPECT_EQ(chooser.available()[2], 4);
  EXPECT_EQ(chooser.chosenRow, -1);
  chooser.Del();  // no selection: nothing happens
  EXPECT_EQ(chooser.chosen(), Numbers({3}));
}

// With nothing chosen, row 31 is category 32. Adding it moves the selection to row 30, the new
// last row. After Clear, an Add with no selection changes nothing.
TEST(CategoryChooser, AddingTheLastEntryMovesTheSelectionToTheNewLast) {
  CategoryChooser chooser{QString()};
  chooser.availableRow = 31;
  chooser.Add();
  EXPECT_EQ(chooser.chosen(), Numbers({32}));
  EXPECT_EQ(chooser.availableRow, 30);
  chooser.Clear();
  EXPECT_EQ(chooser.Result(), QString());
  EXPECT_EQ(chooser.available().size(), 32u);
  chooser.availableRow = -1;
  chooser.Add();
  EXPECT_TRUE(chooser.chosen().empty());
}

// OK writes the chooser's result into the list. After Clear, Cancel leaves the list as it was.
TEST(CategoryDialog, OkCommitsAndCancelLeavesTheList) {
  std::array<QString, 33> names;
  for (int i = 0; i <= 32; ++i) names[i] = QStringLiteral("C%1").arg(i);
  QString list = QStringLiteral("10,5");
  AnswerNextDialog([](QDialog* dialog) {
    auto* selected = dialog->findChild<QListWidget*>(QStringLiteral("lstSelected"));
    EXPECT_EQ(selected->item(0)->text(), QStringLiteral("C10"));
    EXPECT_EQ(selected->item(1)->text(), QStringLiteral("C5"));
    selected->setCurrentRow(0);
    Click(dialog, "cmdDel");
    Click(dialog, "cmdOK");
  });
  ChooseCategories(nullptr, names, list);
  EXPECT_EQ(list, QStringLiteral("5"));

  AnswerNextDialog([](QDialog* dialog) {
    Click(dialog, "cmdClear");
    Click(dialog, "cmdCancel");
  });
  ChooseCategories(nullptr, names, list);
  EXPECT_EQ(list, QStringLiteral("5"));
}

// With 2 chosen, available row 6 is category 8 (1, 3, 4, 5, 6, 7, 8). The stored name and question
// are trimmed, and the question's LF becomes CR LF.
TEST(QuestionDialog, OkStoresTrimmedTextsAndTheChosenCategories) {
  ProgramState state;
  state.question.QuerentName = QStringLiteral("Old");
  state.question.QuestionCategories = QStringLiteral("2");
  AnswerNextDialog([](QDialog* dialog) {
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("txtName"))->text(), QStringLiteral("Old"));
    dialog->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("  Ann Lee  "));
    dialog->findChild<QPlainTextEdit*>(QStringLiteral("txtQuestion"))->setPlainText(QStringLiteral(" Will it\nwork? "));
    AnswerNextDialog([](QDialog* categories) {
      auto* available = categories->findChild<QListWidget*>(QStringLiteral("lstAvailable"));
      available->setCurrentRow(6);  // category 8
      Click(categories, "cmdAdd");
      Click(categories, "cmdOK");
    });
    Click(dialog, "cmdCategories");
    Click(dialog, "cmdOK");
  });
  // True here pre-fills the name field from the stored querent name. The test below passes false
  // and finds the field empty.
  EXPECT_TRUE(AskQuestion(nullptr, state.question, true));
  EXPECT_EQ(state.question.QuerentName, QStringLiteral("Ann Lee"));
  EXPECT_EQ(state.question.Question, QStringLiteral("Will it\r\nwork?"));
  EXPECT_EQ(state.question.QuestionCategories, QStringLiteral("2,8"));
}

// cmdAdd acts on the default first row, adding category 1. Cancel keeps the committed name and
// categories, but what was chosen stays in PendingCategories.
TEST(QuestionDialog, CancelCommitsNothingEvenAfterChoosingCategories) {
  ProgramState state;
  state.question.QuerentName = QStringLiteral("Kept");
  state.question.QuestionCategories = QStringLiteral("4");
  AnswerNextDialog([](QDialog* dialog) {
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("txtName"))->text(), QString());  // no prefill
    dialog->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Other"));
    AnswerNextDialog([](QDialog* categories) {
      Click(categories, "cmdAdd");
      Click(categories, "cmdOK");
    });
    Click(dialog, "cmdCategories");
    Click(dialog, "cmdCancel");
  });
  EXPECT_FALSE(AskQuestion(nullptr, state.question, false));
  EXPECT_EQ(state.question.QuerentName, QStringLiteral("Kept"));
  EXPECT_EQ(state.question.QuestionCategories, QStringLiteral("4"));
  EXPECT_EQ(state.question.PendingCategories, QStringLiteral("1"));  // what was chosen meanwhile stays pending
}

// A name holding markup must appear as literal text, so no label in the dialog interprets rich
// text.
TEST(QuestionDialog, CategoryNamesShowAsTheyAre) {
  ProgramState state;
  state.question.CategoryNames[3] = QStringLiteral("<img src=\"Tiles/02.jpg\">Love");
  state.question.QuestionCategories = QStringLiteral("3");
  QuestF dialog(state.question, true);
  EXPECT_EQ(LabelsTakingMarkup(&dialog), QStringList());
}

// Both dialog centres must lie within 4 pixels of the centre of the owner's screen, although the
// owner sits near the top left.
TEST(QuestionDialog, BothDialogsOpenInTheMiddleOfTheScreenNotOfTheirParent) {
  QWidget owner;
  owner.setGeometry(20, 20, 300, 200);
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  const QPoint middle = owner.screen()->availableGeometry().center();
  ProgramState state;
  std::vector<QPoint> centres;
  AnswerNextDialog([&centres](QDialog* question) {
    centres.push_back(question->frameGeometry().center());
    AnswerNextDialog([&centres](QDialog* categories) {
      centres.push_back(categories->frameGeometry().center());
      Click(categories, "cmdCancel");
    });
    Click(question, "cmdCategories");
    Click(question, "cmdCancel");
  });
  AskQuestion(&owner, state.question, true);
  ASSERT_EQ(centres.size(), 2u);
  for (const QPoint& centre : centres) EXPECT_LE((centre - middle).manhattanLength(), 4) << centre.x() << "," << centre.y();
}

TEST(CategoryDialog, TabGoesThroughTheListsAndButtonsInTheOrderTheyAreRead) {
  std::array<QString, 33> names;
  CategoryF dialog(names, QStringLiteral("5"));
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  // Seven tab stops in reading order, with the eighth step wrapping back to the starting list.
  EXPECT_EQ(TabChain(dialog.findChild<QWidget*>(QStringLiteral("lstAvailable")), 7),
            QStringList({"cmdAdd", "cmdDel", "cmdClear", "lstSelected", "cmdOK", "cmdCancel", "lstAvailable"}));
}

// Entering the field by tab selects all its text. Coming back from the categories leaves no
// selection and the caret at the end.
TEST(QuestionDialog, EnterInTheQuestionIsOkAndTheCategoriesLeaveTheCaretAtTheEnd) {
  ProgramState state;
  state.question.Question = QStringLiteral("Will it work?");
  QuestF dialog(state.question, true);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  auto* question = dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtQuestion"));
  question->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_TRUE(question->textCursor().hasSelection());  // entering the field selects it

  // Alt+A opens the categories from inside the question; back from them, nothing is selected.
  bool answered = false;
  // The shortcut's click comes a moment late, so the modal is polled every 5 ms instead of
  // answered once; the loop below waits up to about a second.
  QTimer waitForCategories;  // the button clicks itself a moment after its shortcut
  waitForCategories.setInterval(5);
  QObject::connect(&waitForCategories, &QTimer::timeout, [&] {
    auto* categories = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!categories) return;
    waitForCategories.stop();
    answered = true;
    Click(categories, "cmdCancel");
  });
  waitForCategories.start();
  QTest::keyClick(question, Qt::Key_A, Qt::AltModifier);
  for (int i = 0; i < 100 && !answered; ++i) QTest::qWait(10);
  ASSERT_TRUE(answered);
  QApplication::processEvents();
  EXPECT_EQ(dialog.focusWidget(), question);
  EXPECT_FALSE(question->textCursor().hasSelection());
  EXPECT_EQ(question->textCursor().position(), question->toPlainText().size());

  // Shift+Enter and Ctrl+Enter break the line; Enter is OK and keeps the question.
  QTest::keyClick(question, Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClicks(question, QStringLiteral("Soon"));
  // Ctrl with the keypad Enter key also breaks the line.
  QTest::keyClick(question, Qt::Key_Enter, Qt::ControlModifier);
  QTest::keyClicks(question, QStringLiteral("Yes"));
  EXPECT_TRUE(dialog.isVisible());
  // Plain Return accepts the dialog and stores the question with CR LF line ends.
  QTest::keyClick(question, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(state.question.Question, QStringLiteral("Will it work?\r\nSoon\r\nYes"));
}
