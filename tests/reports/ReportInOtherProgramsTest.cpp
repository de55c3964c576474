// The reports as the programs people open them with show them: the RTF documents converted to
// PDF by LibreOffice (its pictures listed by poppler's pdfimages), and the HTML report rendered
// by a headless Chromium from a copy in another folder. Each program is found at configure time;
// a test whose program is missing is skipped.
#include "cards/CurrentDeck.h"
#include "components/Messages.h"
#include "interp/InterpStore.h"
#include "reports/ReportCommands.h"
#include "reports/ReportFixtures.h"
#include "reports/ShowF.h"
#include "support/QtPrint.h"
#include "support/TestApp.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTextEdit>
#include <QUrl>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Runs a program bounded by coreutils' timeout, so a hung reader fails the test instead of
// holding it. Returns standard output, or nothing with `why` set.
std::optional<QString> RunBounded(const QString& program, const QStringList& arguments, int seconds, QString& why) {
  QProcess process;
  process.setProcessChannelMode(QProcess::SeparateChannels);
  process.start(QStringLiteral("timeout"),
                QStringList{QStringLiteral("-k"), QStringLiteral("10"), QString::number(seconds), program} + arguments);
  if (!process.waitForFinished((seconds + 30) * 1000)) {
    process.kill();
    process.waitForFinished(5000);
    why = program + QStringLiteral(" did not end");
    return std::nullopt;
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    why = QStringLiteral("%1 ended with %2 (124: timed out):\n%3")
              .arg(program)
              .arg(process.exitCode())
              .arg(QString::fromLocal8Bit(process.readAllStandardError()).right(2000));
    return std::nullopt;
  }
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// One picture as `pdfimages -list` shows it.
struct PdfPicture {
  int number = 0;
  QString type;  // "image", or "smask" for the transparency of the picture before it
  int width = 0;
  int height = 0;
};

std::vector<PdfPicture> ParseImageList(const QString& listing) {
  std::vector<PdfPicture> pictures;
  // Two heading lines, then one line per picture.
  const QStringList lines = listing.split(u'\n', Qt::SkipEmptyParts);
  for (qsizetype i = 2; i < lines.size(); ++i) {
    const QStringList columns = lines[i].simplified().split(u' ');
    if (columns.size() < 5) continue;
    pictures.push_back(PdfPicture{columns[1].toInt(), columns[2], columns[3].toInt(), columns[4].toInt()});
  }
  return pictures;
}

bool Near(QColor a, QColor b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// The test decks' pictures are one colour per card with a white quarter at the top left, so a
// picture's turn shows in two of its pixels.
bool WhiteCornerAtTop(const QImage& picture) {
  return Near(picture.pixelColor(picture.width() / 4, picture.height() / 8), Qt::white, 24);
}
bool WhiteCornerAtBottom(const QImage& picture) {
  return Near(picture.pixelColor(picture.width() * 3 / 4, picture.height() * 7 / 8), Qt::white, 24);
}

int PixelsNear(const QImage& image, QColor color, int tolerance) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (Near(image.pixelColor(x, y), color, tolerance)) ++count;
    }
  }
  return count;
}

class ReportInOtherProgramsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.database->AddText(3, 1, QStringLiteral("Priestess focus.\r\nA second paragraph."));
    deck.DeckPath = app.path() + QStringLiteral("/Decks/dovra/");
    LoadCategories(question.CategoryNames, app.path(), messages);
    reading = Positions(static_cast<int>(kCards.size()));
    for (size_t i = 0; i < kCards.size(); ++i) reading.Layout[i + 1].Card = kCards[i];
    reading.SpreadName = QStringLiteral("Three");
    question.QuerentName = QStringLiteral("Zo\u00EB Example");
    question.Question = QStringLiteral("Which way?");
  }
  ReportContext Context() {
    folders = ProgramFolders::InAppPath(appPath);
    return ReportContext{folders, reading, question, deck, htmlPath, htmlDeckPath, false, QDateTime()};
  }

  // LibreOffice turns `rtf` into a PDF beside it, with a profile of its own in the test's folder.
  QString ConvertToPdf(const QString& rtf, QString& why) {
    const QString profile = QUrl::fromLocalFile(app.folder.file(QStringLiteral("libreoffice-profile"))).toString();
    const auto done = RunBounded(QStringLiteral(KESWIN_SOFFICE),
                                 {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                                  QStringLiteral("--norestore"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                                  QStringLiteral("--outdir"), QFileInfo(rtf).path(), rtf},
                                 180, why);
    const QString pdf = QFileInfo(rtf).path() + u'/' + QFileInfo(rtf).completeBaseName() + QStringLiteral(".pdf");
    if (done && !QFileInfo::exists(pdf)) why = QStringLiteral("no PDF was written:\n") + *done;
    return done && QFileInfo::exists(pdf) ? pdf : QString();
  }

  // The pictures of an RTF document as LibreOffice lays them into a PDF: one per card, in the
  // order of the positions, each turned as the card lies.
  void ExpectOnePicturePerCardAsLaid(const QString& rtf) {
    QString why;
    const QString pdf = ConvertToPdf(rtf, why);
    ASSERT_FALSE(pdf.isEmpty()) << why;
    const auto listing = RunBounded(QStringLiteral(KESWIN_PDFIMAGES), {QStringLiteral("-list"), pdf}, 60, why);
    ASSERT_TRUE(listing) << why;
    std::vector<PdfPicture> pictures;
    for (const PdfPicture& picture : ParseImageList(*listing)) {
      if (picture.type == u"image") pictures.push_back(picture);
    }
    ASSERT_EQ(pictures.size(), kCards.size()) << *listing;

    const QString prefix = app.folder.file(QStringLiteral("extracted"));
    ASSERT_TRUE(RunBounded(QStringLiteral(KESWIN_PDFIMAGES), {QStringLiteral("-png"), pdf, prefix}, 60, why)) << why;
    for (size_t i = 0; i < kCards.size(); ++i) {
      SCOPED_TRACE(QStringLiteral("position %1, card %2").arg(i + 1).arg(kCards[i]).toStdString());
      const QImage picture(prefix + QStringLiteral("-%1.png").arg(pictures[i].number, 3, 10, QChar(u'0')));
      ASSERT_FALSE(picture.isNull());
      EXPECT_EQ(picture.size(), QSize(64, 112));
      const QColor art = TestCardColor(std::abs(kCards[i]));
      if (kCards[i] < 0) {
        EXPECT_TRUE(WhiteCornerAtBottom(picture) && !WhiteCornerAtTop(picture)) << "not turned";
        EXPECT_TRUE(Near(picture.pixelColor(picture.width() / 4, picture.height() / 8), art, 24));
      } else {
        EXPECT_TRUE(WhiteCornerAtTop(picture) && !WhiteCornerAtBottom(picture)) << "turned";
        EXPECT_TRUE(Near(picture.pixelColor(picture.width() * 3 / 4, picture.height() * 7 / 8), art, 24));
      }
    }
  }

  // Chromium's picture of the page at 1 pixel per CSS pixel, with a profile of its own.
  QImage Screenshot(const QString& page, const QString& name, QString& why) {
    const QString shot = app.folder.file(name);
    QStringList arguments{QStringLiteral("--headless"),
                          QStringLiteral("--user-data-dir=") + app.folder.file(QStringLiteral("chromium-profile")),
                          QStringLiteral("--disable-gpu"),
                          QStringLiteral("--disable-dev-shm-usage"),
                          QStringLiteral("--no-first-run"),
                          QStringLiteral("--hide-scrollbars"),
                          QStringLiteral("--force-device-scale-factor=1"),
                          QStringLiteral("--window-size=1000,1600"),
                          QStringLiteral("--screenshot=") + shot,
                          QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded)};
    // Chromium refuses to start its sandbox as root.
    if (::geteuid() == 0) arguments.prepend(QStringLiteral("--no-sandbox"));
    if (!RunBounded(QStringLiteral(KESWIN_CHROMIUM), arguments, 120, why)) return {};
    QImage image(shot);
    if (image.isNull()) why = QStringLiteral("no screenshot was written");
    return image;
  }

  static constexpr std::array<int, 3> kCards{-3, 44, 60};  // the first one reversed

  ProgramFolders folders;
  TestApp app;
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

TEST_F(ReportInOtherProgramsTest, RtfFileReportShowsEveryCardInLibreOffice) {
  if (QStringLiteral(KESWIN_SOFFICE).isEmpty() || QStringLiteral(KESWIN_PDFIMAGES).isEmpty()) {
    GTEST_SKIP() << "LibreOffice or pdfimages is missing (scripts/setup-debian.sh installs them)";
  }
  const QString file = app.folder.file(QStringLiteral("reports/Reading.rtf"));
  QDir().mkpath(QFileInfo(file).path());
  dialogs.outputFile = file;
  Report_RTF_File(Context(), dialogs, messages);
  ASSERT_TRUE(messages.shown().empty()) << messages.shown().front().text;
  ASSERT_EQ(messages.written(), std::vector<QString>{file});
  ExpectOnePicturePerCardAsLaid(file);
}

TEST_F(ReportInOtherProgramsTest, ViewersSavedCopyShowsEveryCardInLibreOffice) {
  if (QStringLiteral(KESWIN_SOFFICE).isEmpty() || QStringLiteral(KESWIN_PDFIMAGES).isEmpty()) {
    GTEST_SKIP() << "LibreOffice or pdfimages is missing (scripts/setup-debian.sh installs them)";
  }
  ShowF viewer(appPath + QStringLiteral("/Output"), messages);
  DatabaseInterpretations texts(app.path(), deck.Cards, messages);
  const ReportParts parts{reading, question, deck.Cards, texts};
  viewer.page = Report_RTF_View(parts, deck.DeckPath, question.QuerentName, question.Question,
                                *viewer.text()->document())
                    .page;
  viewer.PrepareText();
  const QString file = app.folder.file(QStringLiteral("saved/Viewer copy.rtf"));
  ASSERT_TRUE(viewer.SaveTo(file));
  ASSERT_TRUE(messages.shown().empty()) << messages.shown().front().text;
  ExpectOnePicturePerCardAsLaid(file);
}

TEST_F(ReportInOtherProgramsTest, HtmlReportCopiedElsewhereShowsEveryPictureInChromium) {
  if (QStringLiteral(KESWIN_CHROMIUM).isEmpty()) {
    GTEST_SKIP() << "Chromium is missing (scripts/setup-debian.sh installs it)";
  }
  // Pictures copied beside the page (the default), then the page and its folder copied on.
  const QString page = app.folder.file(QStringLiteral("Output/Reading.html"));
  QDir().mkpath(QFileInfo(page).path());
  dialogs.html = HtmlDialogFields{question.QuerentName, question.Question, page, QString()};
  Report_HTML_File(Context(), dialogs, messages);
  ASSERT_TRUE(messages.shown().empty()) << messages.shown().front().text;
  const QString pictures = app.folder.file(QStringLiteral("Output/Reading_files"));
  const QString copy = app.folder.file(QStringLiteral("elsewhere/Reading.html"));
  const QString copiedPictures = app.folder.file(QStringLiteral("elsewhere/Reading_files"));
  ASSERT_TRUE(QDir().mkpath(copiedPictures));
  ASSERT_TRUE(QFile::copy(page, copy));
  const QStringList names = QDir(pictures).entryList(QDir::Files);
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) ASSERT_TRUE(QFile::copy(pictures + u'/' + name, copiedPictures + u'/' + name));

  QString why;
  const QImage shown = Screenshot(copy, QStringLiteral("with-pictures.png"), why);
  ASSERT_FALSE(shown.isNull()) << why;
  // The same page without its pictures: what a broken page looks like here.
  ASSERT_TRUE(QDir(copiedPictures).removeRecursively());
  const QImage broken = Screenshot(copy, QStringLiteral("without-pictures.png"), why);
  ASSERT_FALSE(broken.isNull()) << why;
  ASSERT_EQ(shown.size(), broken.size());

  // Each card's art (its colour over three quarters of a 186 x 325 picture) is on the page,
  // and only because its picture was found.
  const int artPixels = 186 * 325 * 3 / 4;
  for (const int card : kCards) {
    const QColor art = TestCardColor(std::abs(card));
    EXPECT_GT(PixelsNear(shown, art, 6), artPixels * 9 / 10) << "card " << card;
    EXPECT_EQ(PixelsNear(broken, art, 6), 0) << "card " << card;
  }
}
