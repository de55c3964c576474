/*
 * Tests the reading-file dialog at two levels: ReadingDialogLogic, which lists a folder, previews
 * readings and checks OK, rename and delete through a message box, and the ReadingF window built
 * on it. Before each test the ReadingFolder fixture makes a temporary folder holding two readings,
 * a text file and a file in an earlier format. ScriptedMessages records every message shown and
 * returns answers queued with SetNextAnswer. Where no answer is queued, the deletes and renames
 * below still go ahead. Logic tests compare fields and recorded messages directly, while window
 * tests find child widgets by object name and drive them with QTest clicks and keys.
 */
#include "components/Messages.h"
#include "readingfiles/ReadingDialogLogic.h"
#include "readingfiles/ReadingF.h"
#include "readingfiles/ReadingFile.h"
#include "readingfiles/ReadingFileBytes.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"

#include <QAction>
#include <QDir>
#include <QFileSystemModel>
#include <QLocale>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QTreeWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <QDate>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The title of the replace, rename and clash messages, as opposed to the fixed titles such as "No
// File Name" and "Delete File".
const QString kApp = QString::fromLatin1(kApplicationTitle);

// A folder of two readings, a text file and a reading of another record size; the list
// shows them in this order.
class ReadingFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder must exist first: WriteReadingFile does not create missing folders, and the write
    // test below shows a save into one failing.
    QDir().mkpath(folder());
    // Alpha has a question with a CRLF break and categories "1,2", which show as "names of 1,2"
    // once passed through Names. Beta has no categories.
    Save(QStringLiteral("Alpha.bin"), QStringLiteral("Ann"), QStringLiteral("Q1\r\nline"), QStringLiteral("1,2"));
    Save(QStringLiteral("beta.BIN"), QStringLiteral("Bob"), QStringLiteral("Q2"), QString());
    app.write(QStringLiteral("Readings/notes.txt"), "not a reading");
    // Built by hand in the earlier format (no "vers" header) with record size 40, which the reader
    // treats as an old version, so it is listed but never previewed.
    app.write(QStringLiteral("Readings/Old40.bin"), FileBytes().i32(40).i16(0).str("").str("Carl").str("").str("").i32(1));
  }

  // Only the querent, question and categories are set. ASSERT_FALSE in a void helper returns from
  // the helper alone, so the calling SetUp or test carries on.
  void Save(const QString& file, const QString& querent, const QString& question, const QString& categories) {
    ReadingFileData reading;
    reading.QuerentName = querent;
    reading.Question = question;
    reading.QuestionCategories = categories;
    ASSERT_FALSE(WriteReadingFile(folder() + u'/' + file, reading).has_value());
  }

  // Every helper and check uses this one path, so the dialog and the direct file reads look at the
  // same folder.
  QString folder() const { return app.file(QStringLiteral("Readings")); }

  // Builds the setup directly rather than through SaveDialogSetup or LoadDialogSetup, so nothing
  // is preselected and the fields start exactly as given here.
  ReadingDialogSetup Setup(ReadingDialogMode mode, const QString& fileName = QStringLiteral("Reading")) const {
    return {mode, folder(), {fileName, QStringLiteral("Me"), QStringLiteral("My question"), QStringLiteral("shown")}, false};
  }

  // Stands in for the category formatter. The prefix lets a test tell formatted categories from
  // raw ones: a preview shows "names of 1,2", and a setup's own "shown" passes through unchanged.
  static QString Names(const QString& list) { return QStringLiteral("names of ") + list; }

  // Turns the recorded messages into (text, title) pairs so a whole sequence of messages can be
  // checked with one EXPECT_EQ.
  std::vector<std::pair<QString, QString>> ShownSoFar() const {
    std::vector<std::pair<QString, QString>> shown;
    for (const auto& s : messages.shown()) shown.emplace_back(s.text, s.title);
    return shown;
  }

  TempApp app;
  ScriptedMessages messages;
};

using Shown = std::vector<std::pair<QString, QString>>;

}  // namespace

// The list sorts without regard to case (Alpha, beta, notes, Old40). Select returns true only when
// the row is a reading whose preview was loaded.
TEST_F(ReadingFolder, PreviewShowsReadingsAndLeavesTheFieldsForOtherFiles) {
  ReadingDialogLogic logic(Setup(ReadingDialogMode::Load), messages, Names);
  EXPECT_EQ(logic.files(), (QStringList{QStringLiteral("Alpha.bin"), QStringLiteral("beta.BIN"),
                                        QStringLiteral("notes.txt"), QStringLiteral("Old40.bin")}));
  // A directly built setup starts with no row selected.
  EXPECT_EQ(logic.selected(), -1);
  const ReadingDialogFields alpha{QStringLiteral("Alpha.bin"), QStringLiteral("Ann"), QStringLiteral("Q1\r\nline"),
                                  QStringLiteral("names of 1,2")};
  EXPECT_TRUE(logic.Select(0));
  EXPECT_EQ(logic.fields, alpha);
  // Row 2 is plain text and row 3 is an earlier version: each becomes the selected row, Select
  // returns false, and Alpha's preview stays in the fields.
  for (int row : {2, 3}) {
    EXPECT_FALSE(logic.Select(row));
    EXPECT_EQ(logic.selected(), row);
    EXPECT_EQ(logic.fields, alpha);
  }
  EXPECT_TRUE(messages.shown().empty());
}

// Files in the Tarot naming pattern are present, yet the proposed save name comes from the querent
// and today's date.
TEST_F(ReadingFolder, SetupsForSavingAndLoading) {
  Save(QStringLiteral("TAROT.bin"), {}, {}, {});
  Save(QStringLiteral("Tarot001.bin"), {}, {}, {});
  const ReadingDialogSetup save = SaveDialogSetup(folder(), QStringLiteral("Me"), QStringLiteral("Q"), QStringLiteral("C"));
  EXPECT_EQ(save.mode, ReadingDialogMode::Save);
  // Named after the querent and today's date (no spread given here).
  const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
  EXPECT_EQ(save.fields, (ReadingDialogFields{QStringLiteral("Me ") + today + QStringLiteral(".bin"), QStringLiteral("Me"),
                                              QStringLiteral("Q"), QStringLiteral("C")}));
  ReadingDialogLogic saving(save, messages, Names);
  // A save setup selects nothing. A load setup selects row 0 and fills the fields from its
  // preview, so the querent "Me" is replaced by Ann.
  EXPECT_EQ(saving.selected(), -1);

  ReadingDialogLogic loading(LoadDialogSetup(folder(), QStringLiteral("Me"), QStringLiteral("Q"), QStringLiteral("C")),
                             messages, Names);
  EXPECT_EQ(loading.selected(), 0);
  EXPECT_EQ(loading.fields.fileName, QStringLiteral("Alpha.bin"));
  EXPECT_EQ(loading.fields.name, QStringLiteral("Ann"));

  // A second, empty temporary folder: with nothing to select, the file name falls back to
  // "Reading".
  TempApp empty;
  ReadingDialogLogic nothing(LoadDialogSetup(empty.path(), QStringLiteral("Me"), QString(), QString()), messages, Names);
  EXPECT_EQ(nothing.selected(), -1);
  EXPECT_EQ(nothing.fields.fileName, QStringLiteral("Reading"));
}

// In Save mode a name of only blanks counts as empty. "alpha" becomes alpha.bin and clashes with
// Alpha.bin regardless of case. "notes.txt" gains ".bin" and so clashes with nothing. Load mode
// checks nothing and shows nothing.
TEST_F(ReadingFolder, OkChecksTheFileNameOnlyWhenSaving) {
  const QString noName = QStringLiteral("You must enter a file name.");
  const QString exists = QStringLiteral("File Exists!\nDo you want to replace it?");
  struct Case {
    ReadingDialogMode mode;
    const char* fileName;
    std::optional<MessageAnswer> answer;
    bool closes;
    Shown shown;
  };
  const std::vector<Case> cases = {
      {ReadingDialogMode::Save, "", {}, false, {{noName, QStringLiteral("No File Name")}}},
      {ReadingDialogMode::Save, "   ", {}, false, {{noName, QStringLiteral("No File Name")}}},
      {ReadingDialogMode::Save, "new", {}, true, {}},
      {ReadingDialogMode::Save, "notes.txt", {}, true, {}},  // writes notes.txt.bin
      {ReadingDialogMode::Save, "alpha", MessageAnswer::No, false, {{exists, kApp}}},
      {ReadingDialogMode::Save, "ALPHA.BIN", MessageAnswer::Yes, true, {{exists, kApp}}},
      {ReadingDialogMode::Load, "", {}, true, {}},
      {ReadingDialogMode::Load, "Alpha.bin", {}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    // A fresh recorder for each case, so no case sees another's messages or leftover answers.
    ScriptedMessages answers;
    // An answer is queued only for cases that expect the replace prompt.
    if (c.answer) answers.SetNextAnswer(*c.answer);
    ReadingDialogLogic logic(Setup(c.mode, QString::fromLatin1(c.fileName)), answers, Names);
    EXPECT_EQ(logic.ConfirmOk(), c.closes);
    Shown shown;
    for (const auto& s : answers.shown()) shown.emplace_back(s.text, s.title);
    EXPECT_EQ(shown, c.shown);
  }
}

// SavePathFor joins with "/" and adds ".bin" unless the name already ends in it in any case. "/"
// plus "/x" gives "//x.bin", so separators are not merged. LoadPathFor adds no extension.
TEST_F(ReadingFolder, PathsOfSaveAndLoad) {
  EXPECT_EQ(SavePathFor(QStringLiteral("/r"), QStringLiteral("mine")), QStringLiteral("/r/mine.bin"));
  EXPECT_EQ(SavePathFor(QStringLiteral("/r"), QStringLiteral("MINE.BIN")), QStringLiteral("/r/MINE.BIN"));
  EXPECT_EQ(SavePathFor(QStringLiteral("/"), QStringLiteral("/x")), QStringLiteral("//x.bin"));
  EXPECT_EQ(LoadPathFor(QStringLiteral("/r"), QStringLiteral("mine")), QStringLiteral("/r/mine"));
}

// With nothing selected, rename shows nothing. The typed name is trimmed: " Renamed " is offered
// and used as "Renamed", with no ".bin" added. Answering No leaves Alpha.bin in place.
TEST_F(ReadingFolder, RenameAsksThenRenamesAsTyped) {
  ReadingDialogLogic logic(Setup(ReadingDialogMode::Load), messages, Names);
  logic.RenameSelected();  // nothing selected
  EXPECT_TRUE(messages.shown().empty());

  logic.Select(0);
  logic.fields.fileName = QStringLiteral(" Renamed ");
  messages.SetNextAnswer(MessageAnswer::No);
  logic.RenameSelected();
  EXPECT_TRUE(logic.files().contains(QStringLiteral("Alpha.bin")));

  messages.SetNextAnswer(MessageAnswer::Yes);
  logic.RenameSelected();
  EXPECT_EQ(ShownSoFar(), (Shown{{QStringLiteral("Rename Alpha.bin as \nRenamed"), kApp},
                            {QStringLiteral("Rename Alpha.bin as \nRenamed"), kApp}}));
  // After the rename the list is sorted again, so "Renamed" moves to the end and the selection
  // follows the file there.
  EXPECT_EQ(logic.files(), (QStringList{QStringLiteral("beta.BIN"), QStringLiteral("notes.txt"),
                                        QStringLiteral("Old40.bin"), QStringLiteral("Renamed")}));
  EXPECT_EQ(logic.selectedFile(), QStringLiteral("Renamed"));
  // The renamed file is still a readable reading under its new name.
  EXPECT_TRUE(PeekReadingFile(folder() + QStringLiteral("/Renamed")).has_value());
}

// BETA.bin matches beta.BIN regardless of case. The confirmation is shown first, and the clash
// message names the existing file in its own spelling. An empty name gets the no-name message
// without any confirmation.
TEST_F(ReadingFolder, RenameRefusesANameTakenInAnyCaseAndAnEmptyName) {
  ReadingDialogLogic logic(Setup(ReadingDialogMode::Load), messages, Names);
  logic.Select(0);
  logic.fields.fileName = QStringLiteral("BETA.bin");
  logic.RenameSelected();
  logic.fields.fileName = QStringLiteral("  ");
  logic.RenameSelected();
  EXPECT_EQ(ShownSoFar(), (Shown{{QStringLiteral("Rename Alpha.bin as \nBETA.bin"), kApp},
                            {QStringLiteral("Cannot rename Alpha.bin: beta.BIN already exists."), kApp},
                            {QStringLiteral("You must enter a file name."), QStringLiteral("No File Name")}}));
  EXPECT_TRUE(logic.files().contains(QStringLiteral("Alpha.bin")));
  // The clash left the other file's contents in place.
  EXPECT_EQ(app.read(QStringLiteral("Readings/beta.BIN")).size() > 0, true);

  // The file's own name in other letters is no clash.
  logic.fields.fileName = QStringLiteral("ALPHA.BIN");
  logic.RenameSelected();
  // After the case-only rename the list sorts again and ALPHA.BIN stays first.
  EXPECT_EQ(logic.files().first(), QStringLiteral("ALPHA.BIN"));
}

// With nothing selected, delete shows nothing. Deleting row 1 after Yes moves the selection to row
// 0 and previews it, so Ann's name appears.
TEST_F(ReadingFolder, DeleteAsksThenPreviewsTheFirstFile) {
  ReadingDialogLogic logic(Setup(ReadingDialogMode::Load), messages, Names);
  logic.DeleteSelected();  // nothing selected
  EXPECT_TRUE(messages.shown().empty());

  logic.Select(1);
  messages.SetNextAnswer(MessageAnswer::No);
  logic.DeleteSelected();
  EXPECT_EQ(logic.files().size(), 4);
  messages.SetNextAnswer(MessageAnswer::Yes);
  logic.DeleteSelected();
  EXPECT_EQ(ShownSoFar(), (Shown{{QStringLiteral("Delete beta.BIN?"), QStringLiteral("Delete File")},
                            {QStringLiteral("Delete beta.BIN?"), QStringLiteral("Delete File")}}));
  EXPECT_FALSE(logic.files().contains(QStringLiteral("beta.BIN")));
  EXPECT_EQ(logic.selected(), 0);
  EXPECT_EQ(logic.fields.name, QStringLiteral("Ann"));

  // Down to the last file, then none.
  for (int left = 3; left > 0; --left) logic.DeleteSelected();
  EXPECT_TRUE(logic.files().isEmpty());
  EXPECT_EQ(logic.selected(), -1);
}

// ---- the window ----

namespace {

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in functions
// returning void. A missing widget is reported by its name.
template <typename T>
T* Child(QWidget* parent, const char* name) {
  T* child = parent->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

// The centre of a row in viewport coordinates, which is what QTest mouse events sent to the
// viewport expect.
QPoint RowCentre(QTreeWidget* list, int row) { return list->visualItemRect(list->topLevelItem(row)).center(); }

}  // namespace

// In Load mode the window opens on row 0 with Alpha's preview.
TEST_F(ReadingFolder, WindowOpensOnTheFirstReadingInLoadMode) {
  ReadingF dialog(LoadDialogSetup(folder(), QStringLiteral("Me"), QString(), QString()), messages, Names);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Load Reading"));
  auto* files = Child<QTreeWidget>(&dialog, "lstFiles");
  ASSERT_EQ(files->topLevelItemCount(), 4);
  EXPECT_EQ(dialog.currentRow(), 0);
  EXPECT_EQ(Child<QLineEdit>(&dialog, "txtFileName")->text(), QStringLiteral("Alpha.bin"));
  EXPECT_EQ(Child<QLineEdit>(&dialog, "txtName")->text(), QStringLiteral("Ann"));
  // The plain-text editor shows the stored CRLF break as a single "\n".
  EXPECT_EQ(Child<QPlainTextEdit>(&dialog, "txtQuestion")->toPlainText(), QStringLiteral("Q1\nline"));
  EXPECT_EQ(Child<QLabel>(&dialog, "lblCategories")->text(), QStringLiteral("names of 1,2"));

  QMenuBar* bar = dialog.findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 1);
  EXPECT_EQ(bar->actions()[0]->text(), QStringLiteral("&File"));
  QStringList entries;
  for (QAction* action : bar->actions()[0]->menu()->actions()) {
    // Separators are written as "-" and other entries as text plus shortcut. Close has no
    // shortcut, so its entry ends in a bare space.
    entries << (action->isSeparator() ? QStringLiteral("-") : action->text() + u' ' + action->shortcut().toString());
  }
  EXPECT_EQ(entries, (QStringList{QStringLiteral("&Rename File Ctrl+R"), QStringLiteral("&Delete File Ctrl+D"),
                                  QStringLiteral("-"), QStringLiteral("&Close ")}));

  // A click on a file that is no reading changes nothing; a double click on a reading loads it.
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, RowCentre(files, 2));
  EXPECT_EQ(dialog.currentRow(), 2);
  EXPECT_EQ(Child<QLineEdit>(&dialog, "txtName")->text(), QStringLiteral("Ann"));
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, RowCentre(files, 1));
  // A double click on a reading accepts the dialog and hides it. Result then carries the folder
  // and beta's fields.
  QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, RowCentre(files, 1));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
  const ReadingDialogResult result = dialog.Result();
  EXPECT_EQ(result.folder, folder());
  EXPECT_EQ(result.fields.fileName, QStringLiteral("beta.BIN"));
  EXPECT_EQ(result.fields.name, QStringLiteral("Bob"));
}

// In Save mode the proposed name is the querent plus today's date. A blank name is refused, and
// "alpha" answered No stays open after the replace prompt.
TEST_F(ReadingFolder, WindowSaveOkAsksAndStaysOpenOnNo) {
  ReadingF dialog(SaveDialogSetup(folder(), QStringLiteral("Me"), QStringLiteral("Line 1\r\nLine 2"), QString()), messages,
                  Names);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save Reading"));
  auto* fileName = Child<QLineEdit>(&dialog, "txtFileName");
  EXPECT_EQ(fileName->text(), QStringLiteral("Me ") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
                                  QStringLiteral(".bin"));
  auto* ok = Child<QPushButton>(&dialog, "cmdOK");

  fileName->setText(QStringLiteral("  "));
  ok->click();
  fileName->setText(QStringLiteral("alpha"));
  messages.SetNextAnswer(MessageAnswer::No);
  ok->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(ShownSoFar(), (Shown{{QStringLiteral("You must enter a file name."), QStringLiteral("No File Name")},
                            {QStringLiteral("File Exists!\nDo you want to replace it?"), kApp}}));

  // A querent typed in the window is what Result returns.
  Child<QLineEdit>(&dialog, "txtName")->setText(QStringLiteral("Dora"));
  messages.SetNextAnswer(MessageAnswer::Yes);
  ok->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  const ReadingDialogResult result = dialog.Result();
  // The result keeps the file name as typed. The ".bin" appears only when SavePathFor builds the
  // path.
  EXPECT_EQ(result.fields.fileName, QStringLiteral("alpha"));
  EXPECT_EQ(result.fields.name, QStringLiteral("Dora"));
  // The question comes back with its CRLF intact, not in the editor's "\n" form.
  EXPECT_EQ(result.fields.question, QStringLiteral("Line 1\r\nLine 2"));
  EXPECT_EQ(SavePathFor(result.folder, result.fields.fileName), folder() + QStringLiteral("/alpha.bin"));
}

TEST_F(ReadingFolder, WindowMenuDeletesAndCloseCancels) {
  ReadingF dialog(LoadDialogSetup(folder(), QStringLiteral("Me"), QString(), QString()), messages, Names);
  dialog.show();
  // The window must be active for its Ctrl+D shortcut to reach it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  // No answer is queued, and the delete goes ahead.
  QTest::keyClick(&dialog, Qt::Key_D, Qt::ControlModifier);  // Yes: deletes Alpha.bin
  EXPECT_EQ(ShownSoFar(), (Shown{{QStringLiteral("Delete Alpha.bin?"), QStringLiteral("Delete File")}}));
  auto* files = Child<QTreeWidget>(&dialog, "lstFiles");
  EXPECT_EQ(files->topLevelItemCount(), 3);
  // After the delete, row 0 is beta.BIN and its querent is previewed.
  EXPECT_EQ(dialog.currentRow(), 0);
  EXPECT_EQ(Child<QLineEdit>(&dialog, "txtName")->text(), QStringLiteral("Bob"));
  EXPECT_FALSE(app.exists(QStringLiteral("Readings/Alpha.bin")));

  // The Close menu entry rejects the dialog.
  Child<QAction>(&dialog, "mnuClose")->trigger();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(dialog.isVisible());
}

// In Save mode, picking a file takes only its name. The querent, question and categories stay as
// set up or as typed, though Select still returns true.
TEST_F(ReadingFolder, SavingOverAFileTakesOnlyItsName) {
  ReadingDialogLogic logic(Setup(ReadingDialogMode::Save, QStringLiteral("Tarot.bin")), messages, Names);
  EXPECT_TRUE(logic.Select(0));
  EXPECT_EQ(logic.fields, (ReadingDialogFields{QStringLiteral("Alpha.bin"), QStringLiteral("Me"), QStringLiteral("My question"),
                                               QStringLiteral("shown")}));

  ReadingF dialog(Setup(ReadingDialogMode::Save, QStringLiteral("Tarot.bin")), messages, Names);
  dialog.show();
  auto* files = Child<QTreeWidget>(&dialog, "lstFiles");
  Child<QLineEdit>(&dialog, "txtName")->setText(QStringLiteral("Typed"));
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, RowCentre(files, 1));
  EXPECT_EQ(Child<QLineEdit>(&dialog, "txtFileName")->text(), QStringLiteral("beta.BIN"));
  EXPECT_EQ(Child<QLineEdit>(&dialog, "txtName")->text(), QStringLiteral("Typed"));
  EXPECT_EQ(Child<QPlainTextEdit>(&dialog, "txtQuestion")->toPlainText(), QStringLiteral("My question"));
  EXPECT_EQ(Child<QLabel>(&dialog, "lblCategories")->text(), QStringLiteral("shown"));
}

// Arrow keys move the highlighted row, and the logic's selected file follows it. Delete and Enter
// act on that row.
TEST_F(ReadingFolder, TheHighlightMovedByKeysIsWhatOkRenameAndDeleteActOn) {
  ReadingF dialog(LoadDialogSetup(folder(), QStringLiteral("Me"), QString(), QString()), messages, Names);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  auto* files = Child<QTreeWidget>(&dialog, "lstFiles");
  files->setFocus();
  QTest::keyClick(files, Qt::Key_Down);  // beta.BIN
  EXPECT_EQ(dialog.currentRow(), 1);
  EXPECT_EQ(dialog.logic().selectedFile(), QStringLiteral("beta.BIN"));
  EXPECT_EQ(Child<QLineEdit>(&dialog, "txtName")->text(), QStringLiteral("Bob"));

  QTest::keyClick(files, Qt::Key_Down);  // notes.txt: no reading, the preview stays
  EXPECT_EQ(dialog.logic().selectedFile(), QStringLiteral("notes.txt"));
  EXPECT_EQ(Child<QLineEdit>(&dialog, "txtName")->text(), QStringLiteral("Bob"));
  messages.SetNextAnswer(MessageAnswer::No);
  // Answered No, so notes.txt stays. The prompt names the highlighted file.
  QTest::keyClick(&dialog, Qt::Key_D, Qt::ControlModifier);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Delete notes.txt?"));

  // Enter on a file that is no reading loads nothing and says why; the dialog stays.
  QTest::keyClick(files, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(messages.shown()[1].text,
            QStringLiteral("notes.txt is not a reading file, or one of an earlier version; nothing was loaded."));

  // OK takes the highlighted reading, whatever the file name field says.
  QTest::keyClick(files, Qt::Key_Up);
  Child<QLineEdit>(&dialog, "txtFileName")->setText(QStringLiteral("Alpha.bin"));
  Child<QPushButton>(&dialog, "cmdOK")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Result().fields.fileName, QStringLiteral("beta.BIN"));
}

TEST_F(ReadingFolder, TheWindowShowsItsFolderOpenInTheTreeAndEachFilesDate) {
  // A fixed modification time, so the date column can be compared with the same moment formatted
  // in the locale's short format.
  const QDateTime written(QDate(2024, 3, 9), QTime(14, 5));
  QFile alpha(folder() + QStringLiteral("/Alpha.bin"));
  ASSERT_TRUE(alpha.open(QIODevice::ReadWrite));
  ASSERT_TRUE(alpha.setFileTime(written, QFileDevice::FileModificationTime));
  alpha.close();

  ReadingF dialog(LoadDialogSetup(folder(), QStringLiteral("Me"), QString(), QString()), messages, Names);
  dialog.resize(620, 440);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // The folder label shows the path with native separators.
  EXPECT_EQ(Child<QLabel>(&dialog, "lblFolder")->text(), QDir::toNativeSeparators(folder()));
  auto* files = Child<QTreeWidget>(&dialog, "lstFiles");
  EXPECT_EQ(files->topLevelItem(0)->text(1), QLocale().toString(written, QLocale::ShortFormat));

  // The tree is read in the background: within a moment it shows the folder, highlighted.
  auto* tree = Child<QTreeView>(&dialog, "dirFolders");
  // The tree counts as shown once its current index is the reading folder and that row's centre
  // lies inside the visible viewport.
  const auto shown = [&] {
    const QModelIndex current = tree->currentIndex();
    return current.isValid() && current.data(QFileSystemModel::FilePathRole).toString() == folder() &&
           tree->viewport()->rect().contains(tree->visualRect(current).center());
  };
  // Polls every 10 ms and gives up after 200 tries, about two seconds.
  for (int i = 0; i < 200 && !shown(); ++i) QTest::qWait(10);
  EXPECT_TRUE(shown());
  // The folder's parent is expanded so the folder row can be seen.
  EXPECT_TRUE(tree->isExpanded(tree->currentIndex().parent()));
}

// With only valid names, the count is 0 and the text is empty. Two files whose names are not valid
// UTF-8 are then made, and the list still shows 4 files.
TEST_F(ReadingFolder, FilesWhoseNamesAreNotUtf8AreCountedAndSaidToBeUnshown) {
  ReadingDialogLogic before(Setup(ReadingDialogMode::Load), messages, Names);
  EXPECT_EQ(before.unshownFiles(), 0);
  EXPECT_EQ(before.UnshownText(), QString());
  for (const char* name : {"/caf\xe9.bin", "/\xff\xfe.bin"}) {
    // The folder is encoded to local bytes and the raw name bytes are appended after it. A QString
    // could not carry a name that is not valid UTF-8, which is why POSIX open is called directly.
    const QByteArray path = QFile::encodeName(folder()) + name;
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
  }
  ReadingDialogLogic logic(Setup(ReadingDialogMode::Load), messages, Names);
  EXPECT_EQ(logic.files().size(), 4);
  EXPECT_EQ(logic.unshownFiles(), 2);
  // The count appears in the message: with 2 such files it reads "2 files".
  EXPECT_EQ(logic.UnshownText(), QStringLiteral("2 files in this folder are not shown: their names are not valid UTF-8."));

  ReadingF dialog(Setup(ReadingDialogMode::Load), messages, Names);
  dialog.show();
  auto* unshown = Child<QLabel>(&dialog, "lblUnshown");
  // The window shows the same text in its own label, and makes the label visible only when files
  // are left out.
  EXPECT_TRUE(unshown->isVisible());
  EXPECT_EQ(unshown->text(), logic.UnshownText());
}
