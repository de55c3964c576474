// The e-mail window and its report files: the rules of the fields, and whole sendings from the
// window through a real SMTP server (aiosmtpd) with the attachments decoded by uudecode.
#include "cards/CurrentDeck.h"
#include "components/Messages.h"
#include "components/ProgramFolders.h"
#include "mail/EMailF.h"
#include "mail/EMailForm.h"
#include "mail/FakeSmtpServer.h"
#include "mail/MailLog.h"
#include "mail/MailServer.h"
#include "mail/SmtpClient.h"
#include "reports/EMailReports.h"
#include "reports/HtmlReport.h"
#include "reports/ReportCommands.h"
#include "reports/ReportFixtures.h"
#include "reports/RtfReport.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QDateTime kWhen(QDate(2026, 3, 7), QTime(9, 5, 4));

// A reading of two dealt cards, the second reversed.
struct TwoCards {
  TwoCards() {
    reading = Positions(2);
    reading.Layout[1].Card = 1;
    reading.Layout[1].Categories = QStringLiteral("2");
    reading.Layout[2].Card = -23;
    reading.Layout[2].Comment = QStringLiteral("What is coming.");
    reading.SpreadName = QStringLiteral("Two Card");
    question.CurrentCategory = 5;
    question.QuerentName = QStringLiteral("Zo\u00EB");
    question.Question = QStringLiteral("Will the house sell?");
    texts.texts[{1, 2}] = QStringLiteral("A new start in love.");
    texts.reversed[23] = QStringLiteral("Delays.");
  }
  ReportParts Parts(bool reversedMeanings) { return ReportParts{reading, question, cards, texts, reversedMeanings}; }

  ReadingLayout reading;
  QuestionState question = NamedCategories();
  CardNameTables cards = StandardCardNames();
  FakeTexts texts;
};

}  // namespace

// The expected opening comes from the same RTF_Header and RTF_TitleBlock helpers the file report
// uses. This checks that the e-mail report shares the file report's title block without copying
// its text here.
TEST(EMailReports, RtfHasTheTitleBlockOfTheFileReportPicturesAndNoCredits) {
  TwoCards r;
  QString header;
  RTF_Header(header);
  const QString rtf = BuildEMailRtf(r.Parts(true), kWhen, QString());
  QString title;
  RTF_TitleBlock(title, {QStringLiteral("Zo\u00EB"), QStringLiteral("Will the house sell?"), QStringLiteral("Two Card"), kWhen},
                 true);
  EXPECT_TRUE(rtf.startsWith(header + title)) << rtf.left(600);
  // The name's non-ASCII letter is written as an RTF hex escape, and the bold ends after the name.
  EXPECT_TRUE(title.contains(QStringLiteral("Zo\\'eb\\b0 \\par "))) << title;
  EXPECT_TRUE(title.contains(QStringLiteral("Two Card, "))) << title;
  EXPECT_FALSE(rtf.contains(QStringLiteral("Question concerning")));
  // Two positions give exactly two embedded pictures.
  EXPECT_EQ(rtf.count(QStringLiteral("{\\pict\\")), 2);  // one picture per position
  EXPECT_TRUE(rtf.contains(QStringLiteral("Ace of Wands (Reversed)")));
  EXPECT_TRUE(rtf.contains(QStringLiteral("Delays.")));
  EXPECT_FALSE(rtf.contains(QStringLiteral("Keswin Tarot, copyright")));
  EXPECT_TRUE(rtf.endsWith(QStringLiteral("\\par }")));
  // Without a name the date and time stand in its place.
  r.question.QuerentName.clear();
  EXPECT_TRUE(BuildEMailRtf(r.Parts(true), kWhen, QString()).contains(QStringLiteral("03-07-2026 09:05:04\\b0 \\par ")));
}

TEST(EMailReports, HtmlIsOneFileWithTheTitleBlockAndNoCredits) {
  TwoCards r;
  ScriptedMessages messages;
  const QString page = BuildEMailHtml(r.Parts(false), kWhen, QString(), messages);
  const QString title = QStringLiteral("Tarot Reading for Zo\u00EB");
  EXPECT_TRUE(page.contains(QStringLiteral("<TITLE>") + title + QStringLiteral("</TITLE>")));
  QString block;
  HTML_TitleBlock(block, title, {QStringLiteral("Zo\u00EB"), QStringLiteral("Will the house sell?"), QStringLiteral("Two Card"), kWhen});
  EXPECT_TRUE(page.contains(block));
  EXPECT_FALSE(page.contains(QStringLiteral("Question concerning")));
  // The pictures travel inside the page (grey cards here: the deck folder is not given).
  EXPECT_EQ(page.count(QStringLiteral("<img src=\"data:image/png;base64,")), 2);
  // The page must close with the empty spacer row and the closing tags, each line ended by CRLF.
  EXPECT_TRUE(page.endsWith(QStringLiteral("<tr><td colspan=3>&nbsp;</td></tr>\r\n</table>\r\n</td></tr>\r\n"
                                           "</table></center></BODY></HTML>\r\n")))
      << page.right(200);
  EXPECT_FALSE(page.contains(QStringLiteral("Keswin Tarot, copyright")));
  EXPECT_FALSE(page.contains(QStringLiteral("(Reversed)")));  // the option is off
  EXPECT_TRUE(messages.shown().empty());
}

namespace {

// The window over a form whose sendings go to `server` (when given).
class EMailWindowTest : public ::testing::Test {
 protected:
  // Builds the client, then the form over the client, then the window over the form. The form
  // needs the client and the window needs the form, so this order is required. Calling Open again
  // replaces all three, which the sending tests use to reopen the window with the settings stored
  // by an earlier sending.
  void Open(SmtpOptions options = {}) {
    client = std::make_unique<SmtpClient>(messages, log, options);
    // The form asks for its report through this callback. Going through the virtual WriteReport
    // lets the sending tests swap the placeholder file for a real report, and the QString& reports
    // why writing failed.
    form = std::make_unique<EMailForm>(app.file("Tarot.ini"), *client, [this](AttachChoice choice, QString& failure) {
      return WriteReport(choice, failure);
    }, messages);
    window = std::make_unique<EMailF>(*form);
    window->show();
  }

  // Writes a one-line placeholder under Temp/ and returns its path. HtmlFile gives TarotRd.HTML;
  // every other choice gives TarotRdg.rtf.
  virtual std::optional<QString> WriteReport(AttachChoice choice, QString&) {
    const QString path = app.file(choice == AttachChoice::HtmlFile ? "Temp/TarotRd.HTML" : "Temp/TarotRdg.rtf");
    app.write(choice == AttachChoice::HtmlFile ? "Temp/TarotRd.HTML" : "Temp/TarotRdg.rtf", "report\n");
    return path;
  }

  // Looks a child widget up by its object name. A missing child is recorded as a test failure, and
  // the null result is still returned.
  template <typename T>
  T* Child(const char* name) {
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  // Clearing and then sending key clicks makes the edit emit its change signals as real typing
  // would. The Send button's state is updated from those signals.
  void Type(const char* field, const QString& text) {
    QLineEdit* edit = Child<QLineEdit>(field);
    edit->clear();
    QTest::keyClicks(edit, text);
  }
  // The subject and message already hold "Tarot Reading", so filling these three makes all five
  // fields non-empty.
  void FillAll() {
    Type("txtHost", QStringLiteral("mail.example.org"));
    Type("txtFrom", QStringLiteral("me@example.org"));
    Type("txtTo", QStringLiteral("you@example.net"));
  }
  bool SendEnabled() { return Child<QPushButton>("btnSend")->isEnabled(); }

  TempApp app;
  ScriptedMessages messages;
  MailLog log{false, {}};
  std::unique_ptr<SmtpClient> client;
  std::unique_ptr<EMailForm> form;
  std::unique_ptr<EMailF> window;
};

}  // namespace

TEST_F(EMailWindowTest, SendIsEnabledOnlyWithAllFiveFieldsAndAPasswordForAUser) {
  Open();
  // No stored settings: server and address are empty, subject and message say "Tarot Reading".
  EXPECT_EQ(Child<QLineEdit>("txtHost")->text(), QString());
  EXPECT_EQ(Child<QLineEdit>("txtSubject")->text(), QStringLiteral("Tarot Reading"));
  EXPECT_EQ(Child<QPlainTextEdit>("txtMsg")->toPlainText(), QStringLiteral("Tarot Reading"));
  EXPECT_TRUE(Child<QRadioButton>("optFile0")->isChecked());
  EXPECT_FALSE(SendEnabled());
  FillAll();
  EXPECT_TRUE(SendEnabled());

  // For each of the four line fields, emptying it alone must disable Send, and typing its text
  // back must enable Send again.
  for (const char* field : {"txtHost", "txtFrom", "txtTo", "txtSubject"}) {
    QLineEdit* edit = Child<QLineEdit>(field);
    const QString kept = edit->text();
    edit->clear();
    EXPECT_FALSE(SendEnabled()) << field;
    QTest::keyClicks(edit, kept);
    EXPECT_TRUE(SendEnabled()) << field;
  }
  // A user name asks for the password too; the password field is usable only then.
  QLineEdit* password = Child<QLineEdit>("txtPassword");
  EXPECT_FALSE(password->isEnabled());
  Type("txtUser", QStringLiteral("me"));
  EXPECT_TRUE(password->isEnabled());
  EXPECT_FALSE(SendEnabled());
  QTest::keyClicks(password, QStringLiteral("pw"));
  EXPECT_TRUE(SendEnabled());
  EXPECT_EQ(password->echoMode(), QLineEdit::Password);
}

TEST_F(EMailWindowTest, ClearEmptiesTheMessageAndTheAttachments) {
  Open();
  FillAll();
  // AttachFile is called directly instead of through the file dialog. An empty path stands for a
  // cancelled dialog.
  form->AttachFile(app.file("notes.txt"));
  form->AttachFile(QString());  // the file dialog cancelled
  window->findChild<QPushButton*>(QStringLiteral("btnClear"));
  // Clear empties the message and the attachment list. The message is one of the five required
  // fields, so Send is disabled afterwards.
  QTest::mouseClick(Child<QPushButton>("btnClear"), Qt::LeftButton);
  EXPECT_EQ(Child<QPlainTextEdit>("txtMsg")->toPlainText(), QString());
  EXPECT_EQ(Child<QListWidget>("List1")->count(), 0);
  EXPECT_TRUE(form->attachmentNames().isEmpty());
  EXPECT_FALSE(SendEnabled());

  // With "Selected Files:" and nothing attached, Send says so and sends nothing.
  QTest::keyClicks(Child<QPlainTextEdit>("txtMsg"), QStringLiteral("Hello"));
  // optFile2 is the "Selected Files:" choice. With it and no attachments, Send shows one message
  // and the window stays open.
  Child<QRadioButton>("optFile2")->click();
  QTest::mouseClick(Child<QPushButton>("btnSend"), Qt::LeftButton);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown().front().text, QStringLiteral("No Files Selected."));
  EXPECT_TRUE(window->isVisible());
}

TEST_F(EMailWindowTest, OpensWithTheStoredSettingsAndCopiesARecentAddress) {
  // Settings are stored in CRLF-ended ini sections. The recent addresses are numbered "#01", "#02"
  // and so on.
  app.write("Tarot.ini",
            "[EMail]\r\nSMTP Server=mail.example.org:587\r\nEMail Return Address=me@example.org\r\nEMail HTML=7\r\n"
            "SMTP User Name=me\r\n[EMail Addresses]\r\nEMail Address #01=a@example.net\r\n"
            "EMail Address #02=b@example.net\r\n");
  Open();
  EXPECT_EQ(Child<QLineEdit>("txtHost")->text(), QStringLiteral("mail.example.org:587"));
  EXPECT_EQ(Child<QLineEdit>("txtUser")->text(), QStringLiteral("me"));
  // An "EMail HTML" value other than the ones the form knows, 7 here, leaves the RTF choice
  // selected.
  EXPECT_TRUE(Child<QRadioButton>("optFile0")->isChecked());  // 7 reads as RTF
  QComboBox* recent = Child<QComboBox>("cboTo");
  ASSERT_EQ(recent->count(), 2);
  // Emitting the combo box's activated signal directly stands in for the user picking its second
  // entry, which copies that address into txtTo.
  recent->activated(1);
  EXPECT_EQ(Child<QLineEdit>("txtTo")->text(), QStringLiteral("b@example.net"));
}

namespace {

// Sendings through aiosmtpd, the report written by the real e-mail report writer from a test
// database.
class EMailSendingTest : public EMailWindowTest {
 protected:
  // The tools are found at configure time and their paths are compiled in as string macros; an
  // empty string means the tool was not found, so the test is skipped. The server must also report
  // that it is listening before any sending is tried.
  void SetUp() override {
    if (!MailServer::available()) GTEST_SKIP() << "python3 with aiosmtpd (python3-aiosmtpd) not found at configure time";
    if (!*KESWIN_UUDECODE) GTEST_SKIP() << "uudecode (sharutils) not found at configure time";
    ASSERT_TRUE(server.ready()) << server.log().toStdString();
    database.AddCategory(2, QStringLiteral("Love"));
    database.AddCategory(5, QStringLiteral("Money"));
    database.AddText(1, 2, QStringLiteral("A new start in love.\r\n.A line that begins with a dot."));
    database.AddReversed(23, QStringLiteral("Delays."));
    cards.reading.Layout[1].Categories = QStringLiteral("2");
    // Every category name is cleared first, so only Love and Money are known to the report writer.
    for (int k = 1; k <= kCategoryCount; ++k) cards.question.CategoryNames[static_cast<size_t>(k)] = QString();
    cards.question.CategoryNames[2] = QStringLiteral("Love");
    cards.question.CategoryNames[5] = QStringLiteral("Money");
    app.write("in/notes.txt", "My notes.\n.\n");
    SmtpOptions options;
    options.replyTimeout = std::chrono::milliseconds(10000);
    Open(options);
  }

  // Writes the report with the real e-mail report writers under the temporary app folder. An empty
  // path means failure: the writer's reason is passed back through `failure`, and nullopt tells
  // the form that no report was written.
  std::optional<QString> WriteReport(AttachChoice choice, QString& failure) override {
    const ProgramFolders folders = ProgramFolders::InAppPath(app.path());
    const ReportContext context{folders, cards.reading, cards.question, deck, htmlPath, htmlDeckPath, true};
    const EMailReportFile written =
        choice == AttachChoice::HtmlFile ? WriteEMailHtml(context, messages) : WriteEMailRtf(context, messages);
    if (written.path.isEmpty()) {
      failure = written.failure;
      return std::nullopt;
    }
    return written.path;
  }

  // The blocks of a received body, decoded by uudecode into `folder`; the names in order.
  QStringList Decode(const QByteArray& body, const QString& folder) {
    QStringList names;
    QDir().mkpath(folder);
    for (qsizetype at = body.indexOf("begin 600 "); at >= 0; at = body.indexOf("begin 600 ", at + 1)) {
      names.append(QString::fromLatin1(body.mid(at + 10, body.indexOf("\r\n", at) - at - 10)));
      QProcess uudecode;
      uudecode.setWorkingDirectory(folder);
      uudecode.start(QStringLiteral(KESWIN_UUDECODE), QStringList());
      uudecode.write(body.mid(at));
      uudecode.closeWriteChannel();
      // Waits up to 10 seconds per block. A non-zero exit code is reported together with
      // uudecode's error output.
      EXPECT_TRUE(uudecode.waitForFinished(10000));
      EXPECT_EQ(uudecode.exitCode(), 0) << uudecode.readAllStandardError().toStdString();
    }
    return names;
  }

  MailServer server;
  TestDatabase database{app.path()};
  TwoCards cards;
  CurrentDeck deck;
  // The base web address for deck pictures. htmlDeckPath is left empty.
  QString htmlPath = QStringLiteral("https://www.keswintarot.example/tarot/decks/");
  QString htmlDeckPath;
};

// Skips the headers, up to and including the first blank line. If there is no blank line, indexOf
// gives -1 and the result starts at byte 3.
QByteArray Body(const QByteArray& data) { return data.mid(data.indexOf("\r\n\r\n") + 4); }

}  // namespace

// Sends twice: HTML first, then RTF. Each pass checks the received blocks and the settings stored
// afterwards.
TEST_F(EMailSendingTest, SendsTheReportAndPickedFilesAndRemembersTheRecipient) {
  const struct {
    const char* option;
    const char* report;
    const char* storedKind;
  } cases[] = {{"optFile1", "TarotRd.HTML", "EMail HTML=1"}, {"optFile0", "TarotRdg.rtf", "EMail HTML=0"}};
  int sent = 0;
  for (const auto& c : cases) {
    // The window closes after a sending, so the second pass reopens it. The new form reads the
    // Tarot.ini that the first sending wrote.
    if (sent > 0) Open(SmtpOptions{25, std::chrono::milliseconds(30000), std::chrono::milliseconds(10000), {}});
    Type("txtHost", server.address());
    Type("txtFrom", QStringLiteral("querent@example.org"));
    Type("txtTo", QStringLiteral("reader@example.net"));
    Type("txtSubject", QStringLiteral("Your cards"));
    QPlainTextEdit* text = Child<QPlainTextEdit>("txtMsg");
    // A lone dot and a line starting with two dots must reach the server exactly as typed, which
    // shows that dot-stuffing was added and then removed by the server.
    text->setPlainText(QStringLiteral("Dear reader,\n.\n..two dots\nbye"));
    form->AttachFile(app.file("in/notes.txt"));
    Child<QRadioButton>(c.option)->click();
    // Remembered from the first sending on.
    EXPECT_EQ(Child<QCheckBox>("chkUuencode")->isChecked(), sent > 0) << c.report;
    Child<QCheckBox>("chkUuencode")->setChecked(true);
    QTest::mouseClick(Child<QPushButton>("btnSend"), Qt::LeftButton);

    // gtest streams the message only when the assertion fails, so front() is read only when a
    // message was shown.
    ASSERT_TRUE(messages.shown().empty()) << c.report << ": " << messages.shown().front().text.toStdString();
    EXPECT_EQ(window->result(), QDialog::Accepted) << c.report;
    EXPECT_FALSE(window->isVisible()) << c.report;
    ++sent;
    // The handler stores one JSON file per message, read in name order. After each pass the count
    // equals the number of sendings, and the newest message is last.
    const std::vector<Received> received = server.Messages();
    ASSERT_EQ(received.size(), static_cast<size_t>(sent)) << c.report;
    const QByteArray data = received.back().data;
    EXPECT_EQ(received.back().rcptTos, QStringList{QStringLiteral("reader@example.net")});
    EXPECT_TRUE(data.contains("\r\nFROM: querent@example.org\r\nTO: reader@example.net\r\nSUBJECT: Your cards\r\n\r\n"))
        << data.left(200).toStdString();
    // The body as typed (dots as typed), then the blocks of the picked file and the report.
    EXPECT_TRUE(Body(data).startsWith("\r\nDear reader,\r\n.\r\n..two dots\r\nbye\r\n\r\n\r\nbegin 600 notes.txt\r\n"))
        << Body(data).left(120).toStdString();
    // Each sending decodes into its own folder, out1 or out2, so the second pass cannot find the
    // first pass's files.
    const QString out = app.file(QStringLiteral("out%1").arg(sent));
    EXPECT_EQ(Decode(Body(data), out), (QStringList{QStringLiteral("notes.txt"), QString::fromLatin1(c.report)}));
    EXPECT_EQ(app.read(QStringLiteral("out%1/notes.txt").arg(sent)), app.read("in/notes.txt"));
    const QByteArray report = app.read(QStringLiteral("out%1/").arg(sent) + QString::fromLatin1(c.report));
    // The decoded report must equal, byte for byte, the file the writer left under temp/.
    EXPECT_EQ(report, app.read(QStringLiteral("temp/") + QString::fromLatin1(c.report))) << c.report;
    EXPECT_TRUE(report.contains("Will the house sell?")) << c.report;
    EXPECT_TRUE(report.contains("A line that begins with a dot.")) << c.report;
    EXPECT_TRUE(report.contains("Delays.")) << c.report;  // the reversed meaning

    const QString ini = QString::fromLatin1(app.read("Tarot.ini"));
    EXPECT_TRUE(ini.contains(QStringLiteral("EMail Address #01=reader@example.net\r\n"))) << ini;
    EXPECT_TRUE(ini.contains(QString::fromLatin1(c.storedKind))) << ini;
    EXPECT_TRUE(ini.contains(QStringLiteral("EMail Uuencoded=1\r\n"))) << ini;
    EXPECT_TRUE(ini.contains(QStringLiteral("SMTP Server=") + server.address())) << ini;
  }
  // The server logs one line for every QUIT it answers. Their count must equal the number of
  // messages sent.
  EXPECT_EQ(server.Quits(), sent);  // QUIT after every accepted message
  // The second sending was to the same address: it is listed once.
  EXPECT_TRUE(QString::fromLatin1(app.read("Tarot.ini")).contains(u"EMail Address #02=\r\n"));
}

// The test server refuses this recipient. Its reply text, including the leading space, is shown
// under "Error From Server", and the window stays usable with nothing stored.
TEST_F(EMailSendingTest, StaysOpenAfterARefusalAndAttachesTheReportOnceOnTheNextPress) {
  Type("txtHost", server.address());
  Type("txtFrom", QStringLiteral("querent@example.org"));
  Type("txtTo", QStringLiteral("nobody@rejected.example"));
  form->AttachFile(app.file("in/notes.txt"));
  QTest::mouseClick(Child<QPushButton>("btnSend"), Qt::LeftButton);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown().front().title, QStringLiteral("Error From Server"));
  EXPECT_EQ(messages.shown().front().text, QStringLiteral(" No such user here"));
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(SendEnabled());
  EXPECT_TRUE(Child<QPushButton>("cmdCancel")->isEnabled());
  EXPECT_FALSE(app.exists("Tarot.ini"));  // a failed sending stores nothing

  // The next press goes to the 551 forward and attaches the report once, not twice.
  Type("txtTo", QStringLiteral("moved@example.net"));
  QTest::mouseClick(Child<QPushButton>("btnSend"), Qt::LeftButton);
  // The refusal's message is still the only one shown, so the second sending showed nothing new.
  ASSERT_EQ(messages.shown().size(), 1u) << messages.shown().back().text.toStdString();
  const std::vector<Received> received = server.Messages();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received.front().rcptTos, QStringList{QStringLiteral("forwarded@example.com")});
  EXPECT_TRUE(received.front().data.contains("\r\nTo: <forwarded@example.com>\r\n"));
  // Uuencoding is off, so the files go as MIME attachments. Exactly two, notes.txt and the report,
  // show that the report written on the failed press was not added a second time.
  EXPECT_EQ(Body(received.front().data).count("Content-Disposition: attachment;"), 2);
  // The recipient remembered is the one typed.
  EXPECT_TRUE(QString::fromLatin1(app.read("Tarot.ini")).contains(u"EMail Address #01=moved@example.net\r\n"));
}

TEST_F(EMailSendingTest, CancelAfterAFailureStoresNothing) {
  // Only the stored server is set. After the failed sending and Cancel, the file must still hold
  // exactly these bytes.
  app.write("Tarot.ini", "[EMail]\r\nSMTP Server=old.example.org\r\n");
  Open();
  // Port 1 on the loopback address has no listener, so the connection fails at once with "Could
  // not connect".
  Type("txtHost", QStringLiteral("127.0.0.1:1"));  // nothing listens there
  Type("txtFrom", QStringLiteral("querent@example.org"));
  Type("txtTo", QStringLiteral("reader@example.net"));
  QTest::mouseClick(Child<QPushButton>("btnSend"), Qt::LeftButton);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown().front().text, QStringLiteral("Could not connect"));
  QTest::mouseClick(Child<QPushButton>("cmdCancel"), Qt::LeftButton);
  EXPECT_EQ(window->result(), QDialog::Rejected);
  EXPECT_EQ(app.read("Tarot.ini"), "[EMail]\r\nSMTP Server=old.example.org\r\n");
}

TEST_F(EMailSendingTest, SendsTheReportAsAPartOfAStandardMessage) {
  const struct {
    const char* option;
    const char* report;
    const char* type;
  } cases[] = {{"optFile0", "TarotRdg.rtf", "application/rtf"}, {"optFile1", "TarotRd.HTML", "text/html"}};
  int sent = 0;
  for (const auto& c : cases) {
    // Reopening reads the stored "EMail Uuencoded=0", so the checkbox stays off on the second pass
    // too.
    if (sent > 0) Open(SmtpOptions{25, std::chrono::milliseconds(30000), std::chrono::milliseconds(10000)});
    EXPECT_FALSE(Child<QCheckBox>("chkUuencode")->isChecked()) << c.report;  // off by default
    Type("txtHost", server.address());
    Type("txtFrom", QStringLiteral("Querent <querent@example.org>"));
    Type("txtTo", QStringLiteral("reader@example.net"));
    Child<QPlainTextEdit>("txtMsg")->setPlainText(QStringLiteral("Zo\u00eb's cards.\n.\nBye"));
    form->AttachFile(app.file("in/notes.txt"));
    Child<QRadioButton>(c.option)->click();
    QTest::mouseClick(Child<QPushButton>("btnSend"), Qt::LeftButton);
    ASSERT_TRUE(messages.shown().empty()) << c.report << ": " << messages.shown().front().text.toStdString();
    ++sent;

    const std::vector<Received> received = server.Messages();
    ASSERT_EQ(received.size(), static_cast<size_t>(sent)) << c.report;
    EXPECT_EQ(received.back().mailFrom, QStringLiteral("querent@example.org"));
    QByteArray errors;
    // Python's email package parses the message under a UTF-8 locale. An empty result means the
    // reader failed, and its error output is printed.
    const QJsonObject read = ReadMime(received.back().data, QStringLiteral("C.UTF-8"), &errors);
    ASSERT_FALSE(read.isEmpty()) << errors.toStdString();
    EXPECT_EQ(read[u"defects"].toArray().size(), 0) << c.report;
    // As typed: the line end after the last line belongs to the boundary that follows.
    EXPECT_EQ(read[u"text"].toString(), QStringLiteral("Zo\u00eb's cards.\n.\nBye"));
    const QJsonArray attachments = read[u"attachments"].toArray();
    // Attachments come in order: the picked file first, then the report with the content type of
    // its kind.
    ASSERT_EQ(attachments.size(), 2) << c.report;
    EXPECT_EQ(attachments[0].toObject()[u"filename"].toString(), QStringLiteral("notes.txt"));
    EXPECT_EQ(QByteArray::fromBase64(attachments[0].toObject()[u"data"].toString().toLatin1()), app.read("in/notes.txt"));
    const QJsonObject report = attachments[1].toObject();
    EXPECT_EQ(report[u"filename"].toString(), QString::fromLatin1(c.report));
    EXPECT_EQ(report[u"type"].toString(), QString::fromLatin1(c.type));
    EXPECT_EQ(QByteArray::fromBase64(report[u"data"].toString().toLatin1()),
              app.read(QStringLiteral("temp/") + QString::fromLatin1(c.report)))
        << c.report;
    EXPECT_TRUE(QString::fromLatin1(app.read("Tarot.ini")).contains(u"EMail Uuencoded=0\r\n"));
  }
}

namespace {

// The window over the scripted server, for replies no real server gives.
class EMailScriptedTest : public EMailWindowTest {
 protected:
  // The host is typed without a port, and the fake server's port goes in through the options. The
  // reply timeout is set per test.
  void OpenAndFill(std::chrono::milliseconds replyTimeout) {
    SmtpOptions options;
    options.port = server.port();
    options.replyTimeout = replyTimeout;
    Open(options);
    Type("txtHost", QStringLiteral("127.0.0.1"));
    Type("txtFrom", QStringLiteral("querent@example.org"));
    Type("txtTo", QStringLiteral("reader@example.net"));
    Type("txtSubject", QStringLiteral("Your cards"));
    Child<QPlainTextEdit>("txtMsg")->setPlainText(QStringLiteral("Typed with care."));
  }

  FakeSmtpServer server;
};

}  // namespace

TEST_F(EMailScriptedTest, A250ToDataIsNotASendingAndTheWindowKeepsEverything) {
  // DATA answered with 250 instead of 354. The client shows that reply quoted, sends no data,
  // stores nothing and keeps every field.
  server.replies["DATA"] = {"250 OK"};
  OpenAndFill(std::chrono::milliseconds(5000));
  QTest::mouseClick(Child<QPushButton>("btnSend"), Qt::LeftButton);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown().front().text.contains(u"\"250 OK\"")) << messages.shown().front().text.toStdString();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(Child<QLineEdit>("txtTo")->text(), QStringLiteral("reader@example.net"));
  EXPECT_EQ(Child<QLineEdit>("txtSubject")->text(), QStringLiteral("Your cards"));
  EXPECT_EQ(Child<QPlainTextEdit>("txtMsg")->toPlainText(), QStringLiteral("Typed with care."));
  EXPECT_TRUE(SendEnabled());
  EXPECT_TRUE(server.data.isEmpty());
  EXPECT_FALSE(app.exists("Tarot.ini"));
}

// DATA is never answered, so the sending waits until something ends it. The Send click returns
// only when the sending is over, so the 500 ms timer fires inside that wait and ends it one of
// three ways. An elapsed time under 10 seconds shows it was not the 20-second reply timeout that
// ended it.
TEST_F(EMailScriptedTest, CancelEscapeAndTheCloseBoxEndAWaitingSending) {
  const char* ways[] = {"Cancel", "Escape", "close box"};
  server.replies["DATA"] = {};  // DATA is never answered
  for (const char* way : ways) {
    // Each way starts with a fresh message list and a newly opened window.
    messages.Clear();
    OpenAndFill(std::chrono::milliseconds(20000));
    const std::string name(way);
    QTimer::singleShot(500, window.get(), [this, name] {
      EXPECT_TRUE(form->sending()) << name;
      EXPECT_TRUE(Child<QPushButton>("cmdCancel")->isEnabled()) << name;
      if (name == "Cancel") {
        QTest::mouseClick(Child<QPushButton>("cmdCancel"), Qt::LeftButton);
      } else if (name == "Escape") {
        QTest::keyClick(window.get(), Qt::Key_Escape);
      } else {
        window->close();
      }
    });
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(Child<QPushButton>("btnSend"), Qt::LeftButton);
    EXPECT_LT(clock.elapsed(), 10000) << way;
    ASSERT_EQ(messages.shown().size(), 1u) << way;
    EXPECT_EQ(messages.shown().front().text,
              QStringLiteral("The sending was cancelled before the server accepted the message."))
        << way;
    EXPECT_FALSE(window->isVisible()) << way;
    EXPECT_EQ(window->result(), QDialog::Rejected) << way;
    EXPECT_FALSE(form->sending()) << way;
    EXPECT_FALSE(app.exists("Tarot.ini")) << way;  // a cancelled sending stores nothing
    // Gives the fake server time to read the QUIT the client sends after the cancel, before its
    // last command is checked.
    QTest::qWait(100);
    EXPECT_EQ(server.commands.back(), QByteArray("QUIT")) << way;
  }
}
