/*
 * Tests the report viewer, the output dialogs that collect names, questions and paths, and the
 * file dialog setup, mostly by driving real modal dialogs. AnswerNextDialog queues a zero-delay
 * timer that fires once the dialog's own event loop runs; it takes the active modal widget and
 * works on it by object name through Child and Click. The fixture builds a four-position reading
 * with one reversed card and one stored interpretation. Fill renders the viewer form of the report
 * into a ShowF before saves, loads and prints are checked. Printed PDFs are inspected with the
 * poppler tools pdftotext and pdfimages.
 */
#include "cards/CurrentDeck.h"
#include "components/Messages.h"
#include "components/ScreenScale.h"
#include "components/WindowPlacement.h"
#include "draw/Printer.h"
#include "interp/InterpStore.h"
#include "reports/FileDialog.h"
#include "reports/OutputF.h"
#include "reports/ReportCommands.h"
#include "reports/ReportFixtures.h"
#include "reports/ShowF.h"
#include "support/Bounded.h"
#include "support/FocusChain.h"
#include "support/QtPrint.h"
#include "support/TestApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPagedPaintDevice>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>
#include <QPageSize>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Runs `answer` on the next modal dialog that opens.
void AnswerNextDialog(std::function<void(QDialog*)> answer) {
  // A zero-delay timer fires only when an event loop turns, and the next one to turn is the modal
  // dialog's own loop. The lambda therefore sees the dialog that the following call opens, so that
  // call must come straight after AnswerNextDialog.
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    answer(dialog);
  });
}

// Looks up a descendant of the given type by object name and marks the test failed, naming the
// widget, if none is found. The pointer is returned either way.
template <class T>
T* Child(QWidget* parent, const char* name) {
  T* child = parent->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

void Click(QWidget* dialog, const char* name) { Child<QPushButton>(dialog, name)->click(); }

// Fixture for tests that need a report. Position 1 holds card 3 reversed, stored as -3, and
// position 4 holds card 44; positions 2 and 3 stay empty.
class ReportViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stores text for card 3 in category 1, split by CRLF, so checks can see a two-paragraph
    // interpretation carried through to the viewer and to print.
    app.database->AddText(3, 1, QStringLiteral("Priestess focus.\r\nA second paragraph."));
    deck.DeckPath = app.path() + QStringLiteral("/Decks/dovra/");
    LoadCategories(question.CategoryNames, app.path(), messages);
    reading = Positions(4);
    reading.Layout[1].Card = -3;
    reading.Layout[4].Card = 44;
    question.QuerentName = QStringLiteral("Ann Example");
  }
  // Folders are recomputed from appPath on each call and kept in the fixture. The context uses the
  // fixture's current reading, so reassigning reading before calling Context changes what
  // ShowReport sees.
  ReportContext Context() {
    folders = ProgramFolders::InAppPath(appPath);
    return ReportContext{folders, reading, question, deck, htmlPath, htmlDeckPath};
  }
  ProgramFolders folders;
  // Looks up interpretations from the test database and renders the viewer form of the report
  // straight into the viewer's own document. It keeps the page settings that the render returns,
  // then lets the viewer prepare the text.
  void Fill(ShowF& viewer) {
    DatabaseInterpretations texts(app.path(), deck.Cards, messages);
    const ReportParts parts{reading, question, deck.Cards, texts};
    viewer.page = Report_RTF_View(parts, deck.DeckPath, question.QuerentName, question.Question,
                                  *viewer.text()->document())
                      .page;
    viewer.PrepareText();
  }

  TestApp app;
  QString appPath = app.path();
  ReadingLayout reading;
  QuestionState question;
  CurrentDeck deck;
  QString htmlPath = QStringLiteral("https://www.keswintarot.example/tarot/decks/");
  QString htmlDeckPath;
  ScriptedMessages messages;
};

}  // namespace

// Worked example for a 594x386 area and 70x20 buttons, with a 13-pixel margin. The border is 568
// wide, and its height is 386 − 26 − 20 − 8 = 332, leaving room for the button row and an 8-pixel
// gap. The text sits 11 pixels inside the border. Close is at x = 594 − 13 − 70 = 511, and the
// other three buttons start at 13 and step by 78, a 70-pixel width plus an 8-pixel gap.
TEST(ShowLayout, FollowsTheDesignedRule) {
  const ShowLayout layout = ShowLayoutFor(QSize(594, 386), QSize(70, 20));
  EXPECT_EQ(layout.border, QRect(13, 13, 568, 386 - 26 - 20 - 8));
  EXPECT_EQ(layout.text, QRect(11, 11, 568 - 22, layout.border.height() - 22));
  EXPECT_EQ(layout.buttons[0], QRect(594 - 13 - 70, 386 - 13 - 20, 70, 20));
  EXPECT_EQ(layout.buttons[1].x(), 13);
  EXPECT_EQ(layout.buttons[2].x(), 13 + 78);
  EXPECT_EQ(layout.buttons[3].x(), 13 + 156);
}

// Resizing to 1x1 makes the window fall back to its minimum size. QRect right() and bottom() are
// inclusive, which is why one more pixel is subtracted from the 13-pixel margin.
TEST_F(ReportViewerTest, SmallestWindowKeepsCloseBottomRightAndTheOthersBottomLeftInOrder) {
  ShowF viewer(appPath + QStringLiteral("/Output"), messages);
  viewer.show();
  viewer.resize(1, 1);
  QApplication::processEvents();
  const QSize size = viewer.size();
  EXPECT_GT(size.width(), 1);
  auto geometry = [&](int i) { return viewer.button(i)->geometry(); };
  EXPECT_EQ(geometry(0).right(), size.width() - 13 - 1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(geometry(i).bottom(), size.height() - 13 - 1) << i;
    EXPECT_TRUE(viewer.rect().contains(geometry(i))) << i;
  }
  EXPECT_EQ(geometry(1).x(), 13);
  EXPECT_LT(geometry(1).right(), geometry(2).left());
  EXPECT_LT(geometry(2).right(), geometry(3).left());
  EXPECT_LT(geometry(3).right(), geometry(0).left());
  // The text widget's geometry is relative to the border frame, so it is shifted by the border's
  // position into window coordinates before it is compared with the buttons.
  const QRect text = viewer.text()->geometry().translated(viewer.border()->pos());
  EXPECT_GE(text.height(), 40);
  EXPECT_LT(text.bottom(), geometry(0).top());
  EXPECT_EQ(viewer.button(1)->text(), QStringLiteral("&Save"));
  EXPECT_EQ(viewer.button(2)->text(), QStringLiteral("&Print"));
  EXPECT_EQ(viewer.button(3)->text(), QStringLiteral("&Load"));
}

// The appended text holds braces, a backslash and a Greek letter. Saving has to escape them and
// write a character outside Latin-1, and loading must give back identical plain text.
TEST_F(ReportViewerTest, SaveThenLoadGivesTheSameText) {
  ShowF viewer(appPath + QStringLiteral("/Output"), messages);
  Fill(viewer);
  QTextCursor cursor(viewer.text()->document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(QStringLiteral("Edited in the viewer {\\} \u039A."));
  const QString before = viewer.text()->toPlainText();
  const QString path = app.folder.file(QStringLiteral("saved/Report.rtf"));
  ASSERT_TRUE(viewer.SaveTo(path));
  viewer.text()->clear();
  ASSERT_TRUE(viewer.LoadFrom(path));
  EXPECT_EQ(viewer.text()->toPlainText(), before);
  // The RTF header sets a left margin of 1800, so the loaded page must carry that value back into
  // the viewer's page settings.
  EXPECT_EQ(viewer.page.marginLeft, 1800);
  EXPECT_TRUE(messages.shown().empty());
  // None of the picture markers that the viewer form puts before each position may be left in the
  // visible text.
  EXPECT_FALSE(before.contains(QStringLiteral("[pic")));
}

// Covers three failure kinds: a file that is not RTF, a missing file, and a save into a folder
// path that is really a file. Each must give exactly one message naming the path and leave the
// shown text as it was.
TEST_F(ReportViewerTest, FailedSaveAndLoadAreReportedAndKeepTheText) {
  ShowF viewer(appPath + QStringLiteral("/Output"), messages);
  Fill(viewer);
  const QString before = viewer.text()->toPlainText();
  app.folder.write("plain.txt", "not rich text");
  app.folder.write("blocked", "a file where a folder should be");
  EXPECT_FALSE(viewer.LoadFrom(app.folder.file(QStringLiteral("plain.txt"))));
  EXPECT_FALSE(viewer.LoadFrom(app.folder.file(QStringLiteral("missing.rtf"))));
  EXPECT_FALSE(viewer.SaveTo(app.folder.file(QStringLiteral("blocked/x.rtf"))));
  ASSERT_EQ(messages.shown().size(), 3u);
  EXPECT_EQ(messages.shown()[0].text, NotRtfMessage(app.folder.file(QStringLiteral("plain.txt"))));
  EXPECT_TRUE(messages.shown()[1].text.contains(app.folder.file(QStringLiteral("missing.rtf"))));
  EXPECT_TRUE(messages.shown()[2].text.contains(app.folder.file(QStringLiteral("blocked/x.rtf"))));
  EXPECT_EQ(viewer.text()->toPlainText(), before);
}

// Characters 5 to 12 are selected before printing. The print must still cover the whole document,
// and the selection must be gone afterwards.
TEST_F(ReportViewerTest, PrintsTheWholeTextToAPdfFileWhateverIsSelected) {
  ShowF viewer(appPath + QStringLiteral("/Output"), messages);
  Fill(viewer);
  QTextCursor cursor(viewer.text()->document());
  cursor.setPosition(5);
  cursor.setPosition(12, QTextCursor::KeepAnchor);
  viewer.text()->setTextCursor(cursor);
  const QString pdf = app.folder.file(QStringLiteral("report.pdf"));
  const std::unique_ptr<Printer> printer = MakePrinter();
  ASSERT_TRUE(printer);
  printer->SetPdfOutput(pdf);
  ASSERT_TRUE(viewer.PrintOn(*printer));
  EXPECT_FALSE(viewer.text()->textCursor().hasSelection());

  QProcess text;
  text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  // The test is skipped rather than failed when pdftotext cannot run or exits with an error.
  if (!text.waitForFinished(30000) || text.exitCode() != 0) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
  const QString printed = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(printed.contains(QStringLiteral("Ann Example")));
  EXPECT_TRUE(printed.contains(QStringLiteral("A second paragraph.")));
  EXPECT_TRUE(printed.contains(QStringLiteral("Eight of Cups")));
  QProcess images;
  images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
  ASSERT_TRUE(images.waitForFinished(30000));
  // Two heading lines, then one line per picture.
  EXPECT_EQ(QString::fromUtf8(images.readAllStandardOutput()).trimmed().split(u'\n').size(), 2 + 4);

  // An output path inside a folder that does not exist makes PrintOn return false and give one
  // message naming that path.
  const std::unique_ptr<Printer> nowhere = MakePrinter();
  nowhere->SetPdfOutput(app.folder.file(QStringLiteral("no/such/folder/report.pdf")));
  EXPECT_FALSE(viewer.PrintOn(*nowhere));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("no/such/folder/report.pdf")));
}

// ShowReport opens a modal viewer titled Show Report with editable text and the cursor at the
// start. The stored CRLF appears as a paragraph break, and the busy cursor must be restored when
// the viewer closes.
TEST_F(ReportViewerTest, ShowReportOpensTheViewerWithTheReportAtItsStart) {
  QString shown;
  AnswerNextDialog([&](QDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Show Report"));
    auto* text = Child<QTextEdit>(dialog, "rtfText");
    shown = text->toPlainText();
    EXPECT_EQ(text->textCursor().position(), 0);
    EXPECT_FALSE(text->isReadOnly());
    Click(dialog, "cmdClose");
  });
  ShowReport(nullptr, Context(), messages);
  EXPECT_TRUE(shown.contains(QStringLiteral("Tarot Reading for\nAnn Example")));
  EXPECT_TRUE(shown.contains(QStringLiteral("Priestess focus.\nA second paragraph.")));
  EXPECT_FALSE(shown.contains(QStringLiteral("[pic")));
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // A two-position reading with no dealt cards is refused with the same warning the menu test
  // expects, and no viewer opens.
  reading = Positions(2);
  ShowReport(nullptr, Context(), messages);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Must deal some cards first."));
}

// The default locale is set to German so that the date offered for an empty name must follow the
// dd.MM.yy HH:mm pattern.
TEST(OutputDialogs, ReadingPanelCommitsOnOkOnly) {
  // The date offered for an empty name is written the user's way, here German.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const struct {
    const char* typedName;  // nullptr: keep what the panel shows
    bool ok;
    const char* name;  // afterwards; "date" for the date and time
  } cases[] = {{nullptr, true, "date"}, {"", true, ""}, {"Cara", true, "Cara"}, {"Cara", false, ""}};
  for (const auto& c : cases) {
    QString name, question = QStringLiteral("Line one\r\nLine two");
    AnswerNextDialog([&](QDialog* dialog) {
      EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Report to RTF File"));
      EXPECT_EQ(Child<QLabel>(dialog, "lblPrint")->text(), QStringLiteral("Report to RTF File"));
      // The question is shown with plain newlines but must come back unchanged with its CRLF,
      // whatever button is pressed.
      EXPECT_EQ(Child<QPlainTextEdit>(dialog, "txtComment")->toPlainText(), QStringLiteral("Line one\nLine two"));
      if (c.typedName) Child<QLineEdit>(dialog, "txtNm")->setText(QString::fromLatin1(c.typedName));
      Click(dialog, c.ok ? "cmdOK" : "cmdCancel");
    });
    EXPECT_EQ(PrintDialog(nullptr, QStringLiteral("Report to RTF File"), name, question), c.ok);
    if (QString::fromLatin1(c.name) == u"date") {
      EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d$")).match(name).hasMatch())
          << name;
    } else {
      EXPECT_EQ(name, QString::fromLatin1(c.name));
    }
    EXPECT_EQ(question, QStringLiteral("Line one\r\nLine two"));
  }
  // Restores the locale read at the start so later tests see the usual default.
  QLocale::setDefault(before);
}

// TabChain presses Tab the given number of times from the start widget and lists the object names
// reached. The last entry being the start widget proves the chain wraps around.
TEST(OutputDialogs, TabGoesThroughThePanelsInReadingOrder) {
  for (const auto panel : {OutputF::Panel::Reading, OutputF::Panel::Html}) {
    OutputF dialog(QStringLiteral("/app"), panel, QStringLiteral("Report"));
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    if (panel == OutputF::Panel::Reading) {
      EXPECT_EQ(TabChain(Child<QWidget>(&dialog, "txtNm"), 4), QStringList({"txtComment", "cmdOK", "cmdCancel", "txtNm"}));
    } else {
      EXPECT_EQ(TabChain(Child<QWidget>(&dialog, "txtHNm"), 8),
                QStringList({"txtHQuest", "txtOutFl", "cmdBrowse", "cboHTMLPth", "chkSingle", "cmdOK", "cmdCancel", "txtHNm"}));
    }
  }
}

// Every field must be shown on entry. After the edits and OK, the returned struct holds the new
// file, the chosen picture path and the single-file flag set to true.
TEST(OutputDialogs, HtmlPanelShowsAndReturnsItsFields) {
  HtmlDialogFields fields{QStringLiteral("Ann"), QStringLiteral("Q"), QStringLiteral("/tmp/out/Ann.html"),
                          QStringLiteral("http://pictures/")};
  AnswerNextDialog([&](QDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Report to HTML File"));
    EXPECT_EQ(Child<QLabel>(dialog, "lblHCap")->text(), QStringLiteral("Output to HTML File"));
    auto* paths = Child<QComboBox>(dialog, "cboHTMLPth");
    EXPECT_EQ(paths->currentText(), QStringLiteral("http://pictures/"));
    // Empty first: pictures copied beside the report.
    ASSERT_EQ(paths->count(), 3);
    EXPECT_EQ(paths->itemText(0), QString());
    EXPECT_EQ(paths->itemText(1), QStringLiteral("/app/Decks/"));
    EXPECT_TRUE(paths->itemText(2).endsWith(QStringLiteral("/images/decks/")));
    paths->setEditText(QStringLiteral("/app/Decks/"));
    Child<QLineEdit>(dialog, "txtOutFl")->setText(QStringLiteral("/tmp/elsewhere.html"));
    auto* single = Child<QCheckBox>(dialog, "chkSingle");
    EXPECT_FALSE(single->isChecked());
    single->setChecked(true);
    Click(dialog, "cmdOK");
  });
  ASSERT_TRUE(HTMLDialog(nullptr, QStringLiteral("/app"), QStringLiteral("Report to HTML File"), fields));
  EXPECT_EQ(fields, (HtmlDialogFields{QStringLiteral("Ann"), QStringLiteral("Q"), QStringLiteral("/tmp/elsewhere.html"),
                                      QStringLiteral("/app/Decks/"), true}));
}

// The PDF panel shows the proposed file in txtPFl and returns whatever was typed; name and
// question pass through unchanged.
TEST(OutputDialogs, FileOutputPanelShowsTheProposedFileAndReturnsWhatWasTyped) {
  OutputDialogFields fields{QStringLiteral("Ann"), QStringLiteral("Q"), QStringLiteral("/tmp/out/Ann 2026-12-14 Three.pdf")};
  AnswerNextDialog([&](QDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Report to PDF File"));
    auto* file = Child<QLineEdit>(dialog, "txtPFl");
    EXPECT_EQ(file->text(), QStringLiteral("/tmp/out/Ann 2026-12-14 Three.pdf"));
    file->setText(QStringLiteral("mine.pdf"));
    Click(dialog, "cmdOK");
  });
  ASSERT_TRUE(OutputDialog(nullptr, QStringLiteral("Report to PDF File"), fields));
  EXPECT_EQ(fields, (OutputDialogFields{QStringLiteral("Ann"), QStringLiteral("Q"), QStringLiteral("mine.pdf")}));
  // The printer's panel has no file field.
  OutputF printer({}, OutputF::Panel::Reading, QStringLiteral("Report to Printer"));
  EXPECT_EQ(printer.findChild<QLineEdit*>(QStringLiteral("txtPFl")), nullptr);
}

TEST(OutputDialogs, HtmlPathGetsItsSlashOnOkAndStaysOnCancel) {
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {{"http://x/decks", "http://x/decks/"},
               {"http://x/decks/", "http://x/decks/"},
               {"C:\\Decks\\", "C:\\Decks\\/"},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(HtmlPathWithSlash(QString::fromLatin1(c.typed)), QString::fromLatin1(c.kept));

  QString path = QStringLiteral("http://old/"), deckPath = QStringLiteral("http://old/dovra/");
  AnswerNextDialog([](QDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("HTML Path"));
    EXPECT_EQ(Child<QLabel>(dialog, "lblHCap")->text(), QStringLiteral("Enter HTML Path"));
    EXPECT_FALSE(Child<QWidget>(dialog, "elasHFl")->isVisible());
    EXPECT_TRUE(Child<QWidget>(dialog, "elasHPth")->isVisible());
    Child<QComboBox>(dialog, "cboHTMLPth")->setEditText(QStringLiteral("file:///srv/decks"));
    Click(dialog, "cmdOK");
  });
  HTMLPathDialog(nullptr, QStringLiteral("/app"), QStringLiteral("aldermoor"), path, deckPath);
  EXPECT_EQ(path, QStringLiteral("file:///srv/decks/"));
  EXPECT_EQ(deckPath, QStringLiteral("file:///srv/decks/aldermoor/"));

  // Rejecting the dialog, as the close box does, must leave path unchanged even though the combo
  // text was edited.
  AnswerNextDialog([](QDialog* dialog) {
    Child<QComboBox>(dialog, "cboHTMLPth")->setEditText(QStringLiteral("changed"));
    dialog->reject();  // the close box
  });
  HTMLPathDialog(nullptr, QStringLiteral("/app"), QStringLiteral("dovra"), path, deckPath);
  EXPECT_EQ(path, QStringLiteral("file:///srv/decks/"));
}

// The folder is the proposed file's directory. A filter description that does not already contain
// the pattern gets it appended in parentheses. The default suffix follows the proposed file's
// extension as written, so Tarot.RTF gives RTF and tarotrd.html gives html, not the pattern's
// HTML.
TEST(FileDialogSetup, ProposesFolderNameFilterAndExtension) {
  const FileDialogSetup rtf = MakeFileDialogSetup(QStringLiteral("/srv/my.tarot/output/Tarot.RTF"),
                                                  QStringLiteral("Save RTF File"), true,
                                                  QStringLiteral("Rich Text Files (*.RTF)"), QStringLiteral("*.RTF"));
  EXPECT_EQ(rtf, (FileDialogSetup{QStringLiteral("Save RTF File"), true, QStringLiteral("/srv/my.tarot/output"),
                                  QStringLiteral("/srv/my.tarot/output/Tarot.RTF"),
                                  QStringLiteral("Rich Text Files (*.RTF)"), QStringLiteral("RTF")}));
  const FileDialogSetup html = MakeFileDialogSetup(QStringLiteral("/srv/out/tarotrd.html"), QStringLiteral("Output"),
                                                   true, QStringLiteral("HTML Files"), QStringLiteral("*.HTML"));
  EXPECT_EQ(html.filter, QStringLiteral("HTML Files (*.HTML)"));
  EXPECT_EQ(html.defaultSuffix, QStringLiteral("html"));

  QFileDialog save, open;
  ConfigureFileDialog(save, rtf);
  EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
  EXPECT_FALSE(save.testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(save.defaultSuffix(), QStringLiteral("RTF"));
  EXPECT_EQ(save.windowTitle(), QStringLiteral("Save RTF File"));
  // A load setup must open in accept-open mode and allow picking only an existing file.
  ConfigureFileDialog(open, MakeFileDialogSetup(QStringLiteral("/srv/out/Tarot.RTF"), QStringLiteral("Load RTF File"),
                                                false, QStringLiteral("Rich Text Files (*.RTF)"), QStringLiteral("*.RTF")));
  EXPECT_EQ(open.acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(open.fileMode(), QFileDialog::ExistingFile);

  // No answer is queued here, so the test only completes if FileDialog returns false for an empty
  // proposed path without opening a dialog.
  QString empty;
  EXPECT_FALSE(FileDialog(nullptr, empty, QStringLiteral("t"), true, QStringLiteral("d"), QStringLiteral("*.x")));
}

// Tab from the text must move focus through the buttons, left to right, rather than insert a tab
// character, which the unchanged text confirms.
TEST_F(ReportViewerTest, TabLeavesTheTextAndGoesThroughTheButtonsLeftToRight) {
  ShowF viewer(appPath, messages);
  viewer.show();
  viewer.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
  viewer.text()->setPlainText(QStringLiteral("Report"));
  EXPECT_EQ(TabChain(viewer.text(), 5), QStringList({"cmdSave", "cmdPrint", "cmdLoad", "cmdClose", "rtfText"}));
  EXPECT_EQ(viewer.text()->toPlainText(), QStringLiteral("Report"));
}

// Each special path must be refused before any reading starts. Each refusal gives one message
// titled Load RTF File that names the path and the reason, and the shown text stays as it was.
TEST_F(ReportViewerTest, LoadRtfFileRefusesPipesFoldersDevicesAndHugeFilesBeforeReading) {
  ShowF viewer(appPath + QStringLiteral("/Output"), messages);
  Fill(viewer);
  const QString before = viewer.text()->toPlainText();
  ASSERT_EQ(::mkfifo(QFile::encodeName(app.folder.file(QStringLiteral("fifo.rtf"))).constData(), 0600), 0);
  QDir(app.folder.path()).mkdir(QStringLiteral("dir.rtf"));
  {
    QFile huge(app.folder.file(QStringLiteral("huge.rtf")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write("{\\rtf1 ");
    // Resizing past the written header makes a sparse 200 MB file without writing the bytes. It
    // starts like RTF, so only the size check can refuse it.
    ASSERT_TRUE(huge.resize(200 * 1024 * 1024));  // sparse
  }
  const struct {
    QString path;
    const char* why;
  } cases[] = {
      {app.folder.file(QStringLiteral("fifo.rtf")), "is a named pipe (FIFO), not a file"},
      {app.folder.file(QStringLiteral("dir.rtf")), "is a folder, not a file"},
      {QStringLiteral("/dev/zero"), "is a device, not a file"},
      {app.folder.file(QStringLiteral("huge.rtf")), "larger than the 16 MB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    messages.Clear();
    {
      BoundedRun bound("Load RTF File");
      EXPECT_FALSE(viewer.LoadFrom(c.path));
    }
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Load RTF File"));
    EXPECT_TRUE(messages.shown()[0].text.contains(c.path));
    EXPECT_TRUE(messages.shown()[0].text.contains(QString::fromLatin1(c.why))) << messages.shown()[0].text.toStdString();
    EXPECT_EQ(viewer.text()->toPlainText(), before);
  }
  // A file read only in part is shown, and the parts left out are said.
  app.folder.write("deep.rtf", "{\\rtf1 " + QByteArray(100000, '{') + "deep" + QByteArray(100000, '}') + "}");
  messages.Clear();
  EXPECT_TRUE(viewer.LoadFrom(app.folder.file(QStringLiteral("deep.rtf"))));
  EXPECT_EQ(viewer.text()->toPlainText(), QStringLiteral("deep"));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("nested deeper"))) << messages.shown()[0].text.toStdString();
}

// Both viewers use the same placement store backed by Tarot.ini. The size given to the first
// viewer before closing must be the size the second one opens at.
TEST_F(ReportViewerTest, TheViewerOpensAtTheSizeItWasLastGiven) {
  const ScreenScale scale;
  bool busy = false;
  const PlacementStore store{scale, app.folder.file(QStringLiteral("Tarot.ini")), busy};
  AnswerNextDialog([](QDialog* dialog) {
    dialog->resize(700, 480);
    Click(dialog, "cmdClose");
  });
  ShowReport(nullptr, Context(), messages, &store);
  QSize second;
  AnswerNextDialog([&second](QDialog* dialog) {
    second = dialog->size();
    Click(dialog, "cmdClose");
  });
  ShowReport(nullptr, Context(), messages, &store);
  EXPECT_EQ(second, QSize(700, 480));
  EXPECT_TRUE(messages.shown().empty());
}

// Not yet passing: the picture is still listed on both pages.
TEST_F(ReportViewerTest, APictureMovedToTheNextPageLeavesNothingOnThePageBefore) {
  // Text lines push a picture over the foot of the first page at many offsets; each time the
  // picture is printed once, on the second page only.
  QImage picture(120, 200, QImage::Format_RGB32);
  picture.fill(QColor(200, 30, 30));
  int straddled = 0;
  // Thirteen offsets, 36 to 60 lines in steps of two, each printed to its own A4 PDF.
  for (int lines = 36; lines <= 60; lines += 2) {
    ShowF viewer(appPath + QStringLiteral("/Output"), messages);
    QTextDocument* document = viewer.text()->document();
    document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("picture")), picture);
    QTextCursor cursor(document);
    for (int i = 0; i < lines; ++i) cursor.insertText(QStringLiteral("Line %1\n").arg(i));
    cursor.insertImage(QStringLiteral("picture"));
    cursor.insertText(QStringLiteral("\nAfter"));
    const QString pdf = app.folder.file(QStringLiteral("strip%1.pdf").arg(lines));
    const std::unique_ptr<Printer> printer = MakePrinter();
    ASSERT_TRUE(printer);
    printer->SetPdfOutput(pdf);
    printer->Device().setPageSize(QPageSize(QPageSize::A4));
    ASSERT_TRUE(viewer.PrintOn(*printer));
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (!images.waitForFinished(30000) || images.exitCode() != 0) GTEST_SKIP() << "pdfimages (poppler-utils) is missing";
    // mid(2) drops the two heading lines of the pdfimages list, so each remaining row is one
    // placed image and exactly one is allowed.
    const QStringList rows = QString::fromUtf8(images.readAllStandardOutput()).trimmed().split(u'\n').mid(2);
    ASSERT_EQ(rows.size(), 1) << lines << " lines:\n" << rows.join(u'\n').toStdString();
    // simplified collapses the column padding, so a row that begins with 2 marks a picture placed
    // on the second page.
    if (rows[0].simplified().startsWith(u"2 ")) ++straddled;
  }
  EXPECT_GT(straddled, 0);  // the offsets did reach the foot of the page
}
