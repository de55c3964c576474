/*
 * Runs the report commands end to end against a temporary program folder: the RTF and HTML file
 * commands with scripted dialogs and messages, the in-program viewer report, and the replacement
 * of picture markers. The fixture seeds two interpretation texts and deals a three-position
 * reading: a reversed card at position 1, position 2 left as Positions made it, and card 40 with
 * its own category at position 3. Context() builds a fresh ReportContext on each call, so a test
 * can change output, reading or question first. Expected() builds the RTF report directly, so a
 * written file can be compared byte for byte.
 */
#include "cards/CurrentDeck.h"
#include "components/Cp1252.h"
#include "components/Messages.h"
#include "interp/InterpStore.h"
#include "reports/HtmlReport.h"
#include "reports/ReportCommands.h"
#include "reports/ReportFixtures.h"
#include "reports/ReportPictures.h"
#include "reports/RtfReport.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"
#include "support/TestApp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextBlock>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Web pictures path the HTML dialog is offered; a cancelled dialog must leave htmlPath equal to
// it.
const QString kWebPath = QStringLiteral("https://www.keswintarot.example/tarot/decks/");

class ReportFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stored line break is part of the data; the RTF file test expects it to become paragraph
    // marks before the first picture.
    app.database->AddText(3, 1, QStringLiteral("Priestess focus.\r\n"));
    app.database->AddText(40, 14, QStringLiteral("Four of Cups, category 14."));
    deck.DeckPath = app.path() + QStringLiteral("/Decks/dovra/");
    LoadCategories(question.CategoryNames, app.path(), messages);
    reading = Positions(3);
    // A negative card number deals card 3 reversed, which the viewer test relies on to find a
    // mirrored picture at position 1.
    reading.Layout[1].Card = -3;
    reading.Layout[3].Card = 40;
    // Position 3 asks its own category 14, which is why the card 40, category 14 text seeded above
    // appears in reports.
    reading.Layout[3].Categories = QStringLiteral("14");
    reading.SpreadName = QStringLiteral("Three Card");
    question.QuerentName = QStringLiteral("Ann");
    question.Question = QStringLiteral("Will it rain?");
  }
  ReportContext Context() {
    // Rebuilt from appPath on every call, then redirected when output is set, so a test can choose
    // a shared-install output folder before calling.
    folders = ProgramFolders::InAppPath(appPath);
    if (!output.isEmpty()) folders.output = output;
    return ReportContext{folders, reading, question, deck, htmlPath, htmlDeckPath, false, kWhen};
  }
  // Fixed report time, so proposed file names and titles are predictable; Expected passes the same
  // value.
  static inline const QDateTime kWhen{QDate(2026, 12, 14), QTime(9, 30)};
  QString output;  // the user's reports folder of a shared install; empty: in appPath
  ProgramFolders folders;
  // Uses its own silent message sink so that loading texts here adds nothing to the messages under
  // test; card pictures are passed only for the File kind.
  QString Expected(RtfReportKind kind, const QString& name, const QString& q) {
    ScriptedMessages quiet;
    DatabaseInterpretations texts(app.path(), deck.Cards, quiet);
    RtfCardPictures pictures(deck.DeckPath, deck.Cards);
    return BuildRtfReport(ReportParts{reading, question, deck.Cards, texts},
                          ReportTitle{name, q, reading.SpreadName, kWhen}, kind,
                          kind == RtfReportKind::File ? &pictures : nullptr);
  }
  // Something in the way of the output folder.
  void BlockFolder(const char* name) { app.folder.write(QString::fromLatin1(name), "not a folder"); }

  TestApp app;
  // Initialised from app, which must stay declared before it because members are built in
  // declaration order.
  QString appPath = app.path();
  ReadingLayout reading;
  QuestionState question;
  CurrentDeck deck;
  // Members rather than locals because the HTML command writes a typed pictures path back into
  // them, as the web path test checks.
  QString htmlPath = kWebPath;
  QString htmlDeckPath = kWebPath + QStringLiteral("dovra/");
  ScriptedMessages messages;
  ScriptedDialogs dialogs;
};

// Each picture is one object replacement character, and neighbouring pictures with the same format
// can share a fragment, so summing image fragment lengths counts the pictures.
int Pictures(QTextDocument& document) {
  int pictures = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().isImageFormat()) pictures += it.fragment().length();
    }
  }
  return pictures;
}

}  // namespace

// A source limited to the reading's own categories must give the same report as one holding every
// text. Here the question adds category 1 for all positions, and position 3 adds 14.
TEST_F(ReportFlowTest, TheTextsOfOneReadingGiveTheSameReportAsEveryText) {
  // The question asks category 1, position 3 its own 14: both must be read.
  question.QuestionCategories = QStringLiteral("1");
  app.database->AddText(40, 1, QStringLiteral("Four of Cups, category 1."));
  app.database->AddText(3, 14, QStringLiteral("Priestess, category 14."));
  ScriptedMessages quiet;
  DatabaseInterpretations every(app.path(), deck.Cards, quiet);
  DatabaseInterpretations own(app.path(), deck.Cards, quiet, reading, question.QuestionCategories);
  const ReportTitle title{QStringLiteral("Ann"), QStringLiteral("Q"), reading.SpreadName, kWhen};
  const QString report =
      BuildRtfReport(ReportParts{reading, question, deck.Cards, own}, title, RtfReportKind::File, nullptr);
  EXPECT_EQ(report, BuildRtfReport(ReportParts{reading, question, deck.Cards, every}, title, RtfReportKind::File, nullptr));
  for (const char* text : {"Priestess focus.", "Four of Cups, category 14."}) {
    EXPECT_TRUE(report.contains(QString::fromLatin1(text))) << text;
  }
  EXPECT_FALSE(report.contains(QStringLiteral("Priestess, category 14.")));  // not asked at its position
  QString error;
  // Lookups through the limited source use the same card and category numbers as the full one.
  EXPECT_EQ(own.Text(40, 14, error), QStringLiteral("Four of Cups, category 14."));
  EXPECT_EQ(own.Text(40, 2, error), QString());  // a category no position asks is not read
}

TEST_F(ReportFlowTest, NothingIsWrittenWithoutADealtCard) {
  // Replaces the dealt reading with one whose cards are left as Positions made them, so both
  // commands stop before any dialog and before creating Output.
  reading = Positions(3);
  Report_RTF_File(Context(), dialogs, messages);
  Report_HTML_File(Context(), dialogs, messages);
  // One warning per command.
  ASSERT_EQ(messages.shown().size(), 2u);
  for (const auto& shown : messages.shown()) EXPECT_EQ(shown.text, QStringLiteral("Must deal some cards first."));
  EXPECT_TRUE(dialogs.askedTitle.isEmpty());
  EXPECT_FALSE(app.folder.exists(QStringLiteral("Output")));
}

TEST_F(ReportFlowTest, RtfFileHasTheDialogsNameAndQuestionAndLeavesTheReadingsOwn) {
  dialogs.name = QStringLiteral("Bea");
  dialogs.question = QStringLiteral("Which way?");
  Report_RTF_File(Context(), dialogs, messages);
  EXPECT_TRUE(messages.shown().empty()) << messages.shown().front().text;
  EXPECT_EQ(dialogs.askedTitle, QStringLiteral("Report to RTF File"));
  // The dialog is offered the reading's own querent and question. The file takes the typed ones,
  // and the reading's querent is still Ann afterwards.
  EXPECT_EQ(dialogs.proposedName, QStringLiteral("Ann"));
  EXPECT_EQ(dialogs.proposedQuestion, QStringLiteral("Will it rain?"));
  // Named after the reading's querent, date and spread; the status names the file.
  const QString file = app.folder.file(QStringLiteral("Output/Ann 2026-12-14 Three Card.rtf"));
  EXPECT_EQ(dialogs.proposedOutput, file);
  EXPECT_EQ(messages.written(), std::vector<QString>{file});
  const QByteArray written = app.folder.read(QStringLiteral("Output/Ann 2026-12-14 Three Card.rtf"));
  // Compared as CP-1252 bytes against the report built from the typed name and question, with
  // pictures.
  EXPECT_EQ(written, EncodeCp1252(Expected(RtfReportKind::File, QStringLiteral("Bea"), QStringLiteral("Which way?"))));
  EXPECT_TRUE(written.contains("Priestess focus.\\par \\par {\\pict\\"));
  // Position 2's heading starts right after the preceding picture group closes.
  EXPECT_TRUE(written.contains("}\\par \\fs24 \\b1 \\ul1 2 P2: \tBack"));
  EXPECT_EQ(question.QuerentName, QStringLiteral("Ann"));
  // The wait cursor must be gone by the time the command returns.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ReportFlowTest, ReportsOutsideTheProgramFolderGoToTheUsersOutputFolder) {
  TempApp home;
  // Output redirected to another tree: both reports must land there and nothing is created under
  // the program folder.
  output = home.file(QStringLiteral("Documents/Keswin Tarot/Output"));
  Report_RTF_File(Context(), dialogs, messages);
  Report_HTML_File(Context(), dialogs, messages);
  EXPECT_TRUE(messages.shown().empty()) << messages.shown().front().text;
  EXPECT_TRUE(home.exists(QStringLiteral("Documents/Keswin Tarot/Output/Ann 2026-12-14 Three Card.rtf")));
  // The HTML dialog is offered the full path in that folder, with the .html extension.
  EXPECT_EQ(dialogs.proposedHtml.outputFile, output + QStringLiteral("/Ann 2026-12-14 Three Card.html"));
  EXPECT_TRUE(home.exists(QStringLiteral("Documents/Keswin Tarot/Output/Ann 2026-12-14 Three Card.html")));
  EXPECT_FALSE(app.folder.exists(QStringLiteral("Output")));
}

TEST_F(ReportFlowTest, AReadingWithoutNameIsNamedByDateAndTime) {
  question.QuerentName.clear();
  Report_RTF_File(Context(), dialogs, messages);
  // Without a querent, the proposed name must have the shape two digits, two digits, four digits,
  // then hours, minutes and seconds.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d$"))
                  .match(dialogs.proposedName)
                  .hasMatch())
      << dialogs.proposedName;
}

TEST_F(ReportFlowTest, CancelWritesNothing) {
  dialogs.answer = false;
  Report_RTF_File(Context(), dialogs, messages);
  Report_HTML_File(Context(), dialogs, messages);
  // The commands may create Output, but it must stay empty.
  EXPECT_TRUE(!app.folder.exists(QStringLiteral("Output")) || QDir(app.folder.file(QStringLiteral("Output"))).isEmpty());
  // A cancelled HTML dialog must not change the stored pictures path.
  EXPECT_EQ(htmlPath, kWebPath);
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_TRUE(messages.written().empty());
}

TEST_F(ReportFlowTest, FailuresNameTheFileAndTheReasonAndTakeTheWaitPointerAway) {
  // A plain file named Output stands where the folder should be, so creating the folder fails.
  BlockFolder("Output");
  Report_RTF_File(Context(), dialogs, messages);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(app.folder.file(QStringLiteral("Output")))) << messages.shown()[0].text;
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("could not be created"))) << messages.shown()[0].text;
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // Cleared so that the HTML failure is counted on its own.
  messages.Clear();
  // The page lies inside the blocked Output, so writing it must fail, and the message must name
  // the page path.
  HtmlDialogFields fields{QStringLiteral("Ann"), {}, app.folder.file(QStringLiteral("Output/page.html")), kWebPath};
  dialogs.html = fields;
  Report_HTML_File(Context(), dialogs, messages);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(app.folder.file(QStringLiteral("Output/page.html"))))
      << messages.shown()[0].text;
  EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Report to HTML File"));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ReportFlowTest, HtmlKeepsAWebPicturesPathAsTyped) {
  // The typed pictures path has a space and no trailing slash; the deck folder is appended to it
  // as typed, and the space is percent-encoded only in the img URL.
  HtmlDialogFields typed{QStringLiteral("Bea"), QStringLiteral("Q?"), {}, QStringLiteral("https://my.example/My Decks")};
  dialogs.html = typed;
  dialogs.html->outputFile = QStringLiteral("page");  // a bare name lands in the output folder, with ".html"
  Report_HTML_File(Context(), dialogs, messages);
  EXPECT_TRUE(messages.shown().empty()) << messages.shown().front().text;
  EXPECT_EQ(dialogs.askedTitle, QStringLiteral("Report to HTML File"));
  EXPECT_EQ(dialogs.proposedHtml.outputFile, app.folder.file(QStringLiteral("Output/Ann 2026-12-14 Three Card.html")));
  // The dialog is offered the current htmlPath, and the querent's name rather than the script's.
  EXPECT_EQ(dialogs.proposedHtml.picturesPath, kWebPath);
  EXPECT_EQ(dialogs.proposedHtml.name, QStringLiteral("Ann"));
  EXPECT_EQ(htmlPath, QStringLiteral("https://my.example/My Decks"));
  EXPECT_EQ(htmlDeckPath, QStringLiteral("https://my.example/My Decksdovra/"));
  const QString page = DecodeCp1252(app.folder.read(QStringLiteral("Output/page.html")));
  EXPECT_TRUE(page.contains(QStringLiteral("<TITLE>Tarot Reading for Bea</TITLE>")));
  EXPECT_TRUE(page.contains(QStringLiteral("<img src=\"https://my.example/My%20Decksdovra/Major02-b.jpg\"")));
  EXPECT_TRUE(page.contains(QStringLiteral("<p style=\"margin:0 0 0.5em 0\">Four of Cups, category 14.</p>")));
  // With a web pictures path, no pictures folder is written beside the page.
  EXPECT_FALSE(app.folder.exists(QStringLiteral("Output/page_files")));
}

TEST_F(ReportFlowTest, ProposedNamesAreNumberedWhenInUseAndATypedExistingFileIsReplacedOnlyOnYes) {
  // An RTF name that differs only in letter case counts as in use, so the proposal moves to (2).
  app.folder.write(QStringLiteral("Output/ann 2026-12-14 three card.rtf"), "old");
  app.folder.write(QStringLiteral("Output/Ann 2026-12-14 Three Card (2).html"), "old");
  // An HTML name is in use when its page or its _files folder exists: the plain name's folder and
  // the (2) page push the proposal to (3).
  QDir().mkpath(app.folder.file(QStringLiteral("Output/Ann 2026-12-14 Three Card_files")));
  Report_RTF_File(Context(), dialogs, messages);
  EXPECT_EQ(dialogs.proposedOutput, app.folder.file(QStringLiteral("Output/Ann 2026-12-14 Three Card (2).rtf")));
  Report_HTML_File(Context(), dialogs, messages);
  // The page's pictures folder of the plain name is in use, and (2) has its page.
  EXPECT_EQ(dialogs.proposedHtml.outputFile, app.folder.file(QStringLiteral("Output/Ann 2026-12-14 Three Card (3).html")));
  // Proposing new names never touches the existing file.
  EXPECT_EQ(app.folder.read(QStringLiteral("Output/ann 2026-12-14 three card.rtf")), QByteArray("old"));

  // Typing the name of a file that exists asks first; No keeps it.
  dialogs.outputFile = QStringLiteral("ann 2026-12-14 three card.rtf");
  messages.SetNextAnswer(MessageAnswer::No);
  Report_RTF_File(Context(), dialogs, messages);
  ASSERT_FALSE(messages.shown().empty());
  EXPECT_TRUE(messages.shown().back().text.contains(QStringLiteral("already exists")));
  EXPECT_EQ(app.folder.read(QStringLiteral("Output/ann 2026-12-14 three card.rtf")), QByteArray("old"));
  messages.SetNextAnswer(MessageAnswer::Yes);
  Report_RTF_File(Context(), dialogs, messages);
  // Only after Yes is the old content replaced by an RTF document.
  EXPECT_TRUE(app.folder.read(QStringLiteral("Output/ann 2026-12-14 three card.rtf")).startsWith("{\\rtf1"));

  // An emptied file field writes nothing and says why.
  messages.Clear();
  // An emptied file field gives one message that asks for the file name.
  dialogs.outputFile = QString();
  Report_RTF_File(Context(), dialogs, messages);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("name of the file")));
}

TEST_F(ReportFlowTest, ViewerReportPutsEachSmallPictureInPlaceOfItsMarker) {
  QTextDocument document;
  FakeTexts texts;
  const ReportParts parts{reading, question, deck.Cards, texts};
  const ViewerReport report = Report_RTF_View(parts, deck.DeckPath, QStringLiteral("Ann"), QString(), document);
  EXPECT_TRUE(report.missingPictures.isEmpty());
  EXPECT_EQ(report.page.paperWidth, 12240);
  EXPECT_EQ(report.page.marginLeft, 1800);
  // Every marker must be replaced, with one picture for each of the three positions.
  EXPECT_FALSE(document.toPlainText().contains(QStringLiteral("[pic")));
  EXPECT_EQ(Pictures(document), 3);
  EXPECT_TRUE(document.toPlainText().contains(QStringLiteral("1 P1:         The High Priestess II")));
}

TEST_F(ReportFlowTest, DecksWithLargePicturesOnlyShowThemSmallAndMissingPicturesAreListed) {
  QTextDocument document;
  FakeTexts texts;
  const ReportParts parts{reading, question, deck.Cards, texts};
  QStringList missing;
  // A deck folder holding only large pictures still yields one picture per position.
  Report_RTF_View(parts, app.path() + QStringLiteral("/Decks/bigonly/"), QStringLiteral("Ann"), QString(), document);
  EXPECT_EQ(Pictures(document), 3);

  // With both the small and the large picture of card 40 removed, only the small file's path is
  // reported, followed by a colon and a reason.
  QFile::remove(app.folder.file(QStringLiteral("Decks/dovra/Cups04-T.jpg")));
  QFile::remove(app.folder.file(QStringLiteral("Decks/dovra/Cups04-b.jpg")));
  const ViewerReport report = Report_RTF_View(parts, deck.DeckPath, QStringLiteral("Ann"), QString(), document);
  ASSERT_EQ(report.missingPictures.size(), 1);
  EXPECT_TRUE(report.missingPictures[0].startsWith(app.folder.file(QStringLiteral("Decks/dovra/Cups04-T.jpg")) + u':'))
      << report.missingPictures[0];
  EXPECT_EQ(Pictures(document), 3);  // a grey card in its place
  EXPECT_TRUE(MissingPicturesMessage(report.missingPictures).contains(report.missingPictures[0]));
}

TEST_F(ReportFlowTest, TheViewerTurnsAReversedCardsPicture) {
  QTextDocument document;
  FakeTexts texts;
  const ReportParts parts{reading, question, deck.Cards, texts};
  // The viewer is run first; the upright picture loaded next is the reference to compare against.
  Report_RTF_View(parts, deck.DeckPath, QStringLiteral("Ann"), QString(), document);
  QStringList missing;
  const QImage upright = ReportSmallPicture(deck.DeckPath, deck.Cards, 3, missing);
  QImage shown;
  // The outer condition ends the scan once the first image is found, and that image belongs to
  // position 1.
  for (QTextBlock block = document.begin(); block.isValid() && shown.isNull(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (!it.fragment().charFormat().isImageFormat()) continue;
      shown = document.resource(QTextDocument::ImageResource, QUrl(it.fragment().charFormat().toImageFormat().name()))
                  .value<QImage>();
      break;
    }
  }
  ASSERT_FALSE(shown.isNull());  // position 1 holds card 3 reversed
  // Converted to one format so that pixels are compared regardless of how each image is stored;
  // mirrored both ways is a half turn.
  EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), upright.mirrored(true, true).convertToFormat(QImage::Format_RGB32));
  EXPECT_NE(shown.convertToFormat(QImage::Format_RGB32), upright.convertToFormat(QImage::Format_RGB32));
}

TEST_F(ReportFlowTest, PicturesReplaceTheFirstMarkerOfEachPositionInAnyLetterCase) {
  QTextDocument document;
  // Markers match in any letter case, but only a two-digit number naming a dealt position counts,
  // and only its first marker: [PIC02] and the first [pic01] are replaced, while [pic1], [pic001],
  // the second [pic02], the unclosed [pic03 and [pic100] stay.
  document.setPlainText(QStringLiteral("a [PIC02] b [pic1] [pic001] [pic01]\n[pic02] [pic03 [pic100]"));
  QStringList missing;
  RTF_Pictures(reading, deck.Cards, deck.DeckPath, document, missing);
  EXPECT_EQ(document.toPlainText(),
            QStringLiteral("a \uFFFC b [pic1] [pic001] \uFFFC\n[pic02] [pic03 [pic100]"));
  // Two replacements, so two pictures.
  EXPECT_EQ(Pictures(document), 2);
  EXPECT_TRUE(missing.isEmpty());
}
