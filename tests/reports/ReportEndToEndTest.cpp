// Reports whose every user and data field holds hostile text, read back by independent
// readers: unrtf for the RTF report, Python's html5lib for the page (and for unrtf's output).
#include "cards/CurrentDeck.h"
#include "components/Messages.h"
#include "interp/InterpStore.h"
#include "reports/ReportCommands.h"
#include "reports/ReportFixtures.h"
#include "support/QtPrint.h"
#include "support/TestApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Braces, backslashes, markup, quotes of both kinds and a word in Greek, different per field.
const QString kName = QStringLiteral("Ann {\\} </td><script>alert(\"n\")</script> it's \u039A\u03B1\u03BB\u03B7\u03BC\u03AD\u03C1\u03B1");
const QString kQuestion = QStringLiteral("Why \\par {\\b not}? <b>&amp;</b> \"q\" \u03A9");
const QString kLabel = QStringLiteral("Past}{ <i>label</i> \\tab 'x'");
const QString kComment = QStringLiteral("Comment {\\rtf1 & <!-- c --> \u03B2eta");
const QString kCategory = QStringLiteral("Cat </font></td><script>x()</script> \\{\u03B3}");
const QString kText = QStringLiteral("Text \\line {} <a href=\"x\">link</a> caf\u00E9 \u03B4");
const QString kCardName = QStringLiteral("Card {\\b0} <u>u</u> \u03B5");

// What the reader script reports for one document, taken from its JSON output: the title, the
// visible text, how many scripts it found, each image source and, for each image, whether it
// resolved to a picture.
struct Shown {
  QString title;
  QString text;
  int scripts = 0;
  QStringList images;
  QStringList pictures;  // per img: "jpeg", "png" or why it shows nothing
};

// Runs report_text.py under the configured Python with the kind ("rtf" or "html" here) and the
// file, waiting at most 60 seconds. On a timeout, a failure to start or a nonzero exit, the
// script's stderr goes into `why` and the result is empty. Otherwise its stdout is read as one
// JSON object.
std::optional<Shown> ReadBack(const char* kind, const QString& file, QString& why) {
  QProcess reader;
  reader.start(QStringLiteral(KESWIN_REPORTS_PYTHON),
               {QStringLiteral(KESWIN_REPORTS_TEST_DIR "/report_text.py"), QString::fromLatin1(kind), file});
  if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
    why = QString::fromUtf8(reader.readAllStandardError());
    return std::nullopt;
  }
  // Output that is not a JSON object yields an empty object, so every field below keeps its
  // default: an empty string, zero or an empty list.
  const QJsonObject json = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
  Shown shown;
  shown.title = json[QStringLiteral("title")].toString();
  shown.text = json[QStringLiteral("text")].toString();
  shown.scripts = json[QStringLiteral("scripts")].toInt();
  for (const auto& image : json[QStringLiteral("images")].toArray()) shown.images << image.toString();
  for (const auto& picture : json[QStringLiteral("pictures")].toArray()) shown.pictures << picture.toString();
  return shown;
}

// `count` pictures, each of which leads to a JPEG or PNG picture.
void ExpectReadablePictures(const Shown& shown, int count) {
  // On a count mismatch the image sources are printed, showing which ones produced no verdict.
  EXPECT_EQ(shown.pictures.size(), count) << shown.images.join(u'\n');
  for (const QString& picture : shown.pictures) {
    EXPECT_TRUE(picture == u"jpeg" || picture == u"png") << picture;
  }
}

class HostileReportTest : public ::testing::Test {
 protected:
  // Skips when either tool path macro was configured empty. Otherwise it plants the hostile text
  // in the database, the deck and the reading before any test builds its context.
  void SetUp() override {
    if (QStringLiteral(KESWIN_REPORTS_PYTHON).isEmpty() || QStringLiteral(KESWIN_UNRTF).isEmpty()) {
      GTEST_SKIP() << "unrtf or Python's html5lib is missing (scripts/setup-debian.sh installs them)";
    }
    // The copy is needed because replace() edits in place and kCategory is const. Doubling single
    // quotes keeps the spliced SQL literal closed.
    QString sqlName = kCategory;
    app.database->Exec(QStringLiteral("UPDATE Category SET CategoryNm = '%1' WHERE CategoryIx = 6")
                           .arg(sqlName.replace(u'\'', QStringLiteral("''"))));
    // The CRLF-separated second paragraph lets the RTF test check that text after the first line
    // break still reaches the reader.
    app.database->AddText(3, 6, kText + QStringLiteral("\r\nSecond paragraph.\r\n"));
    // The HTML test expects its image URLs to be the base URL followed by "dovra/" and the file
    // name, so this folder name shows up there.
    deck.DeckPath = app.path() + QStringLiteral("/Decks/dovra/");
    deck.Cards.MajorNames[3] = kCardName;
    // This runs after the UPDATE, so the loaded names include the hostile category that position 1
    // refers to as "6".
    LoadCategories(question.CategoryNames, app.path(), messages);
    // Only position 1 receives the hostile label, comment, category and card. Position 2 keeps
    // what Positions(2) gave it.
    reading = Positions(2);
    reading.Layout[1].posName = kLabel;
    reading.Layout[1].Comment = kComment;
    reading.Layout[1].Categories = QStringLiteral("6");
    reading.Layout[1].Card = -3;
    reading.SpreadName = QStringLiteral("Two {\\b} <i>of</i> \"Us\"");
    question.QuerentName = kName;
    question.Question = kQuestion;
  }
  // `folders` is rebuilt from the app path on every call. htmlPath and htmlDeckPath stay
  // default-constructed empty strings.
  ReportContext Context() {
    folders = ProgramFolders::InAppPath(appPath);
    return ReportContext{folders, reading, question, deck, htmlPath, htmlDeckPath};
  }
  // The one file of the output folder with this extension.
  QString OutputFile(const QString& extension) {
    // An empty result means either no match or several matches, and the callers' isEmpty asserts
    // catch both.
    const QStringList found =
        QDir(app.folder.file(QStringLiteral("Output"))).entryList({QStringLiteral("*") + extension}, QDir::Files);
    return found.size() == 1 ? app.folder.file(QStringLiteral("Output/") + found[0]) : QString();
  }
  // The page and its pictures folder copied into another folder, as a user copies them.
  QString CopyElsewhere(const QString& page) {
    const QString target = app.folder.file(QStringLiteral("elsewhere/copied"));
    QDir().mkpath(target);
    const QFileInfo info(page);
    QFile::copy(page, target + u'/' + info.fileName());
    // The pictures folder is the page's base name plus "_files": "one.html" gives "one_files".
    // completeBaseName drops only the last extension.
    const QString pictures = info.path() + u'/' + info.completeBaseName() + QStringLiteral("_files");
    if (QFileInfo(pictures).isDir()) {
      QDir().mkpath(target + u'/' + info.completeBaseName() + QStringLiteral("_files"));
      for (const QString& name : QDir(pictures).entryList(QDir::Files)) {
        QFile::copy(pictures + u'/' + name, target + u'/' + info.completeBaseName() + QStringLiteral("_files/") + name);
      }
    }
    return target + u'/' + info.fileName();
  }
  ProgramFolders folders;

  TestApp app;
  // This is initialised after `app` because members are initialised in declaration order, so the
  // test app already exists when path() is called.
  QString appPath = app.path();
  ReadingLayout reading;
  QuestionState question;
  CurrentDeck deck;
  QString htmlPath;
  QString htmlDeckPath;
  ScriptedMessages messages;
  ScriptedDialogs dialogs;
};

}  // namespace

TEST_F(HostileReportTest, RtfReportShowsEveryFieldAsTyped) {
  Report_RTF_File(Context(), dialogs, messages);
  // Any shown message means the report failed. Its first message becomes the failure text.
  ASSERT_TRUE(messages.shown().empty()) << messages.shown().front().text;
  QString why;
  // The proposed name keeps the readable part of the hostile name and spread, and nothing that
  // would lead out of the folder.
  const QString file = OutputFile(QStringLiteral(".rtf"));
  ASSERT_FALSE(file.isEmpty());
  EXPECT_EQ(messages.written(), std::vector<QString>{file});
  EXPECT_FALSE(QFileInfo(file).fileName().contains(u'/'));
  // Characters that could escape the folder or break a file name are dropped while the rest stays.
  // For example, `</td><script>alert("n")</script>` becomes `tdscriptalert(n)script`.
  EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QStringLiteral("Ann {} tdscriptalert(n)script it's"))) << file;
  const auto shown = ReadBack("rtf", file, why);
  ASSERT_TRUE(shown) << why;
  // Each field must appear exactly as typed in unrtf's text, so braces, backslashes and non-ASCII
  // letters all survived RTF escaping.
  for (const QString& field : {kName, kQuestion, kLabel, kComment, kCategory, kText, kCardName, reading.SpreadName}) {
    EXPECT_TRUE(shown->text.contains(field)) << field << "\nin\n" << shown->text;
  }
  EXPECT_TRUE(shown->text.contains(QStringLiteral("Second paragraph."))) << shown->text;
  EXPECT_EQ(shown->scripts, 0);
  // One picture per position, each a picture another program reads.
  ExpectReadablePictures(*shown, 2);
}

TEST_F(HostileReportTest, HtmlReportShowsEveryFieldAsTypedAndRunsNothing) {
  // The deck base URL carries a space, a double quote and an attribute-like suffix, to test how it
  // is written into each img src.
  dialogs.html = HtmlDialogFields{kName, kQuestion, app.folder.file(QStringLiteral("page.html")),
                                  QStringLiteral("https://x.example/My Decks/\" onload=\"x()")};
  Report_HTML_File(Context(), dialogs, messages);
  ASSERT_TRUE(messages.shown().empty()) << messages.shown().front().text;
  QString why;
  const auto shown = ReadBack("html", app.folder.file(QStringLiteral("page.html")), why);
  ASSERT_TRUE(shown) << why;
  EXPECT_EQ(shown->title, QStringLiteral("Tarot Reading for ") + kName);
  for (const QString& field : {kName, kQuestion, kLabel, kComment, kCategory, kText, kCardName, reading.SpreadName}) {
    EXPECT_TRUE(shown->text.contains(field)) << field << "\nin\n" << shown->text;
  }
  EXPECT_EQ(shown->scripts, 0);
  // The space becomes %20, yet the quote stays inside the src value the parser reads back. The
  // onload text therefore never became an attribute.
  EXPECT_EQ(shown->images,
            (QStringList{QStringLiteral("https://x.example/My%20Decks/\"%20onload=\"x()dovra/Major02-b.jpg"),
                         QStringLiteral("https://x.example/My%20Decks/\"%20onload=\"x()dovra/Back-b.jpg")}));
}

TEST_F(HostileReportTest, HtmlReportCopiedToAnotherFolderShowsEveryPicture) {
  // The default: pictures copied beside the page, under the hostile name made a file name.
  Report_HTML_File(Context(), dialogs, messages);
  ASSERT_TRUE(messages.shown().empty()) << messages.shown().front().text;
  const QString page = OutputFile(QStringLiteral(".html"));
  ASSERT_FALSE(page.isEmpty());
  // chopped(5) removes ".html", giving the page's pictures folder.
  EXPECT_TRUE(QFileInfo(page.chopped(5) + QStringLiteral("_files")).isDir());
  QString why;
  const auto shown = ReadBack("html", CopyElsewhere(page), why);
  ASSERT_TRUE(shown) << why;
  ExpectReadablePictures(*shown, 2);
  // No source may point into the app folder, otherwise the copied page would show pictures only
  // while the original tree exists.
  for (const QString& src : shown->images) EXPECT_FALSE(src.contains(app.path())) << src;

  // A second report of another reading refreshes the folder: the back is no longer shown.
  reading.Layout[2].Card = 5;
  dialogs.html = HtmlDialogFields{kName, kQuestion, page, QString()};
  // The dialog targets the existing page, so the overwrite question is answered Yes ahead of time.
  messages.SetNextAnswer(MessageAnswer::Yes);  // replace the page
  Report_HTML_File(Context(), dialogs, messages);
  const QStringList files = QDir(page.chopped(5) + QStringLiteral("_files")).entryList(QDir::Files, QDir::Name);
  // Sorted by name, the folder must hold exactly the new reading's two pictures. The stale back
  // picture was removed, not left beside them.
  EXPECT_EQ(files, (QStringList{QStringLiteral("Major02-b.jpg"), QStringLiteral("Major04-b.jpg")}));
}

TEST_F(HostileReportTest, SingleFileHtmlReportCarriesItsPicturesInside) {
  // The fifth field asks for a single-file page, so no pictures folder should appear beside
  // one.html.
  dialogs.html = HtmlDialogFields{kName, kQuestion, app.folder.file(QStringLiteral("one.html")), QString(), true};
  Report_HTML_File(Context(), dialogs, messages);
  ASSERT_TRUE(messages.shown().empty()) << messages.shown().front().text;
  EXPECT_FALSE(QFileInfo::exists(app.folder.file(QStringLiteral("one_files"))));
  QString why;
  const auto shown = ReadBack("html", CopyElsewhere(app.folder.file(QStringLiteral("one.html"))), why);
  ASSERT_TRUE(shown) << why;
  ExpectReadablePictures(*shown, 2);
  // Each source must be a data URI. Only its first 40 characters are printed, since the full value
  // is the encoded picture.
  for (const QString& src : shown->images) EXPECT_TRUE(src.startsWith(QStringLiteral("data:image/"))) << src.left(40);
  EXPECT_EQ(shown->scripts, 0);
}
