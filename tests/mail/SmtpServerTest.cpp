// Sendings through a real SMTP server (Python's aiosmtpd) on the loopback address.
#include "mail/MailLog.h"
#include "mail/SmtpClient.h"
#include "mail/MailServer.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"

#include <QDir>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class SmtpServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!*KESWIN_AIOSMTPD_PYTHON) GTEST_SKIP() << "python3 with aiosmtpd (python3-aiosmtpd) not found at configure time";
    // The server member is constructed before SetUp runs; if it did not come up, its log explains
    // why and the test stops.
    ASSERT_TRUE(server.ready()) << server.log().toStdString();
    options.port = server.port();
    // Ten seconds per reply leaves room for a slow Python start; the silence test lowers it to
    // keep its wait short.
    options.replyTimeout = std::chrono::milliseconds(10000);
  }

  // Builds a fresh client for each sending, so no connection state carries over; 1 means sent, -1
  // means failed with a message put into `messages`.
  int Send(const MailMessage& message) {
    SmtpClient client(messages, log, options);
    return client.EMailSend(QStringLiteral("127.0.0.1"), message);
  }

  MailServer server;
  SmtpOptions options;
  // Collects what the client would have shown the user, so tests can check both title and text.
  ScriptedMessages messages;
  MailLog log{false, {}};
};

// The value of a header line of `data`, or nothing.
std::optional<QByteArray> Header(const QByteArray& data, const QByteArray& name) {
  // The head ends after the CRLF of the last header line; splitting on '\n' leaves a '\r' on each
  // line that chopped(1) removes below. Folded continuation lines are not joined.
  const QByteArray head = data.left(data.indexOf("\r\n\r\n") + 2);
  for (const QByteArray& line : head.split('\n')) {
    if (line.startsWith(name + ": ")) return line.mid(name.size() + 2).chopped(1);
  }
  return std::nullopt;
}

// The body starts after the blank line that ends the head, four bytes past its index.
QByteArray Body(const QByteArray& data) { return data.mid(data.indexOf("\r\n\r\n") + 4); }

}  // namespace

TEST_F(SmtpServerTest, DeliversEnvelopeHeadersAndBody) {
  // The body has a lone "." line and a line that begins with "."; SMTP dot-stuffing must double
  // them on the way out and the server must undo it, else the lone dot would end the message
  // early.
  const MailMessage message{QStringLiteral("querent@example.org"), QStringLiteral("reader@example.net"),
                            QStringLiteral("Tarot Reading"),
                            QStringLiteral("Three cards.\n.\n.hidden line\nThe end"), {}};
  // On failure the text the client tried to show is printed, which names the reason.
  ASSERT_EQ(Send(message), 1) << (messages.shown().empty() ? "" : messages.shown().front().text.toStdString());
  EXPECT_TRUE(messages.shown().empty());

  const std::vector<Received> received = server.Messages();
  ASSERT_EQ(received.size(), 1u);
  const Received& r = received.front();
  // The HELO name is taken from the domain of the sender address; compare "localhost" in the
  // forward test where the sender has no "@".
  EXPECT_EQ(r.helo, QStringLiteral("example.org"));
  EXPECT_EQ(r.mailFrom, QStringLiteral("querent@example.org"));
  EXPECT_EQ(r.rcptTos, QStringList{QStringLiteral("reader@example.net")});
  EXPECT_EQ(Header(r.data, "From"), QByteArray("<querent@example.org>"));
  EXPECT_EQ(Header(r.data, "To"), QByteArray("<reader@example.net>"));
  EXPECT_EQ(Header(r.data, "Subject"), QByteArray("Tarot Reading"));
  EXPECT_EQ(Header(r.data, "Content-Type"), QByteArray("text/plain; charset=UTF-8"));
  // The Date value changes with each run, so only its presence is checked here.
  EXPECT_TRUE(Header(r.data, "Date").has_value());
  // Lines beginning with "." arrive as written.
  EXPECT_EQ(Body(r.data).toStdString(), "Three cards.\r\n.\r\n.hidden line\r\nThe end\r\n");
}

// The whole message as a mail program reads it: Python's email package, with LC_ALL set to a
// plain and a German locale.
TEST_F(SmtpServerTest, SendsAStandardMimeMessageThatMailProgramsRead) {
  TempApp app;
  QByteArray values;
  // 768 bytes holding every byte value three times, so base64 must carry zero and high bytes.
  for (int v = 0; v < 256 * 3; ++v) values += static_cast<char>(v % 256);
  const struct {
    QString name;
    QByteArray bytes;
    const char* type;
  } files[] = {
      {QStringLiteral("TarotRdg.rtf"), "{\\rtf1 Zo\\'eb}\n", "application/rtf"},
      {QStringLiteral("values.bin"), values, "application/octet-stream"},
      {QStringLiteral("empty.txt"), {}, "text/plain"},
      {QStringLiteral("Zo\u00eb's reading.html"), "<p>Zo\xc3\xab</p>\n.\n", "text/html"},
      {QStringLiteral("my \"notes\"; x=1.txt"), "quoted name", "text/plain"},
      {QStringLiteral("evil\r\nBcc: all@example.com.txt"), "hostile name", "text/plain"},
  };
  // Leading dots, non-ASCII text including a four-byte UTF-8 character, trailing blanks and a
  // 150-character line that quoted-printable cannot keep unbroken on one line.
  const QString text = QStringLiteral("Dear reader,\n.\n..two dots\nZo\u00eb \U0001F0A1\ntrailing  \n") + QString(150, u'x');
  // The display name with a comma and escaped quotes needs quoting; the subject contains
  // "=?not?=", which looks like an encoded word but must come back literally.
  MailMessage message{QStringLiteral("Zo\u00eb Querent <querent@example.org>"),
                      QStringLiteral("\"Reader, \\\"the\\\" Seer\" <reader@example.net>"),
                      QStringLiteral("Tarot f\u00fcr Zo\u00eb \u263d =?not?= encoded"), text, {}};
  // Attachments are added in table order; the check of each parsed attachment below pairs them by
  // index.
  for (const auto& f : files) {
    app.write(QStringLiteral("in/") + f.name, f.bytes);
    message.attachments.append(app.file(QStringLiteral("in/") + f.name));
  }
  ASSERT_EQ(Send(message), 1) << (messages.shown().empty() ? "" : messages.shown().front().text.toStdString());

  const std::vector<Received> received = server.Messages();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received.front().mailFrom, QStringLiteral("querent@example.org"));
  EXPECT_EQ(received.front().rcptTos, QStringList{QStringLiteral("reader@example.net")});
  const QByteArray& data = received.front().data;
  const QByteArray head = data.left(data.indexOf("\r\n\r\n"));
  // Every byte of the top-level head must be 7-bit, so the non-ASCII names and subject have to be
  // encoded there.
  for (const char c : head) EXPECT_LT(static_cast<unsigned char>(c), 128) << "8-bit header: " << head.toStdString();
  EXPECT_FALSE(head.contains("Bcc:")) << head.toStdString();

  // The same bytes are parsed under a plain and a German locale; any difference would show as a
  // failed expectation tagged with the locale.
  for (const QString& locale : {QStringLiteral("C.UTF-8"), QStringLiteral("de_DE.UTF-8")}) {
    QByteArray errors;
    const QJsonObject read = ReadMime(data, locale, &errors);
    // An empty object means the reader failed; its error output is printed.
    ASSERT_FALSE(read.isEmpty()) << locale.toStdString() << ": " << errors.toStdString();
    const std::string where = locale.toStdString();
    EXPECT_EQ(read[u"defects"].toArray().size(), 0) << where << ": " << QJsonDocument(read[u"defects"].toArray()).toJson().toStdString();
    EXPECT_EQ(read[u"mime_version"].toString(), QStringLiteral("1.0")) << where;
    EXPECT_EQ(read[u"subject"].toString(), message.subject) << where;
    const QJsonObject from = read[u"from"].toArray().at(0).toObject();
    EXPECT_EQ(from[u"name"].toString(), QStringLiteral("Zo\u00eb Querent")) << where;
    EXPECT_EQ(from[u"address"].toString(), QStringLiteral("querent@example.org")) << where;
    ASSERT_EQ(read[u"to"].toArray().size(), 1) << where;
    const QJsonObject to = read[u"to"].toArray().at(0).toObject();
    EXPECT_EQ(to[u"name"].toString(), QStringLiteral("Reader, \"the\" Seer")) << where;
    EXPECT_EQ(to[u"address"].toString(), QStringLiteral("reader@example.net")) << where;
    EXPECT_TRUE(read[u"message_id"].toString().endsWith(u"@example.org>")) << where;
    const QDateTime date = QDateTime::fromString(read[u"date"].toString(), Qt::ISODate);
    EXPECT_TRUE(date.isValid()) << where << ": " << read[u"date_header"].toString().toStdString();
    // Allows five minutes (300 s) of difference between the Date header and the time of the check.
    EXPECT_LT(std::abs(date.secsTo(QDateTime::currentDateTime())), 300) << where;
    EXPECT_EQ(read[u"content_type"].toString(), QStringLiteral("multipart/mixed")) << where;
    EXPECT_EQ(read[u"text_charset"].toString(), QStringLiteral("utf-8")) << where;
    EXPECT_EQ(read[u"text_encoding"].toString(), QStringLiteral("quoted-printable")) << where;
    // Exact equality also requires the trailing blanks to be encoded so they are not stripped in
    // transit.
    EXPECT_EQ(read[u"text"].toString(), text) << where;  // as typed, blanks at the line ends too
    const QJsonArray attachments = read[u"attachments"].toArray();
    ASSERT_EQ(attachments.size(), static_cast<qsizetype>(std::size(files))) << where;
    for (qsizetype i = 0; i < attachments.size(); ++i) {
      const QJsonObject a = attachments[i].toObject();
      const auto& f = files[i];
      EXPECT_EQ(a[u"filename"].toString(), f.name) << where;
      EXPECT_EQ(a[u"type"].toString(), QString::fromLatin1(f.type)) << where << ": " << f.name.toStdString();
      EXPECT_EQ(a[u"encoding"].toString(), QStringLiteral("base64")) << where;
      // Decoding the base64 must give back the file exactly, including the empty file.
      EXPECT_EQ(QByteArray::fromBase64(a[u"data"].toString().toLatin1()), f.bytes) << where << ": " << f.name.toStdString();
    }
  }
}

TEST_F(SmtpServerTest, AttachmentsDecodeWithUudecode) {
  if (!*KESWIN_UUDECODE) GTEST_SKIP() << "uudecode (sharutils) not found at configure time";
  TempApp app;
  QByteArray values;
  // All 256 byte values once.
  for (int v = 0; v < 256; ++v) values += static_cast<char>(v);
  const struct {
    const char* name;
    QByteArray bytes;
  } files[] = {
      {"TarotRdg.rtf", "{\\rtf1 Three cards}\n"},
      {"fourteen.bin", "fourteen bytes"},  // its last line begins with "."
      {"values.bin", values},
      {"empty.txt", {}},
  };
  // The final true argument makes the attachments arrive as uuencoded blocks after the text, as
  // the body check below shows, rather than as MIME parts.
  MailMessage message{QStringLiteral("querent@example.org"), QStringLiteral("reader@example.net"),
                      QStringLiteral("Tarot Reading"), QStringLiteral("Your reading is attached."), {}, true};
  for (const auto& f : files) {
    app.write(QStringLiteral("in/") + f.name, f.bytes);
    message.attachments.append(app.file(QStringLiteral("in/") + f.name));
  }
  ASSERT_EQ(Send(message), 1) << (messages.shown().empty() ? "" : messages.shown().front().text.toStdString());

  const std::vector<Received> received = server.Messages();
  ASSERT_EQ(received.size(), 1u);
  const QByteArray body = Body(received.front().data);
  // An empty line comes first, then the text, then two empty lines before the first block.
  EXPECT_TRUE(body.startsWith("\r\nYour reading is attached.\r\n\r\n\r\nbegin 600 TarotRdg.rtf\r\n"))
      << body.left(80).toStdString();

  // uudecode takes the first block of its input: give it each block from its "begin" line on.
  QDir().mkpath(app.file("out"));
  // Each search starts at the previous "begin" found; the increment at the end of the loop moves
  // past it so the same block is not found again.
  qsizetype at = 0;
  for (const auto& f : files) {
    at = body.indexOf("begin 600 ", at);
    ASSERT_GE(at, 0) << f.name;
    QProcess uudecode;
    // uudecode writes the file under the name in its "begin" line, so running it in "out" lets the
    // file be read back by name.
    uudecode.setWorkingDirectory(app.file("out"));
    uudecode.start(QStringLiteral(KESWIN_UUDECODE), QStringList());
    uudecode.write(body.mid(at));
    uudecode.closeWriteChannel();
    ASSERT_TRUE(uudecode.waitForFinished(10000));
    EXPECT_EQ(uudecode.exitCode(), 0) << f.name << ": " << uudecode.readAllStandardError().toStdString();
    EXPECT_EQ(app.read(QStringLiteral("out/") + f.name), f.bytes) << f.name;
    // Steps one byte past this "begin" so the next search finds the following block.
    ++at;
  }
}

TEST_F(SmtpServerTest, ShowsTheServersRefusal) {
  MailMessage message{QStringLiteral("querent@example.org"), QStringLiteral("nobody@rejected.example"),
                      QStringLiteral("Tarot Reading"), QStringLiteral("text"), {}};
  // The server refuses this recipient; nothing is delivered and exactly one message is shown.
  EXPECT_EQ(Send(message), -1);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown().front().title, QStringLiteral("Error From Server"));
  // The shown text is the reply text after the status code, with its leading space kept.
  EXPECT_EQ(messages.shown().front().text, QStringLiteral(" No such user here"));
  EXPECT_TRUE(server.Messages().empty());
}

TEST_F(SmtpServerTest, FollowsAForwardAndAddressesTheMessageThere) {
  MailMessage message{QStringLiteral("querent"), QStringLiteral("moved@example.net"), QStringLiteral("Tarot Reading"),
                      QStringLiteral("text"), {}};
  ASSERT_EQ(Send(message), 1) << (messages.shown().empty() ? "" : messages.shown().front().text.toStdString());
  const std::vector<Received> received = server.Messages();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received.front().helo, QStringLiteral("localhost"));  // no "@" in the return address
  // Both the envelope recipient and the To header carry the forward target, not the address given.
  EXPECT_EQ(received.front().rcptTos, QStringList{QStringLiteral("forwarded@example.com")});
  EXPECT_EQ(Header(received.front().data, "To"), QByteArray("<forwarded@example.com>"));
}

TEST_F(SmtpServerTest, AnswersOneOfTwoGreetingsAndSaysQuitAfterTheMessage) {
  // This server sends its greeting twice, and only one EHLO may answer both; it also counts the
  // QUIT commands it gets after the message.
  MailServer doubled({QStringLiteral("--double-greeting")});
  ASSERT_TRUE(doubled.ready()) << doubled.log().toStdString();
  SmtpClient client(messages, log, options);
  const MailMessage message{QStringLiteral("querent@example.org"), QStringLiteral("reader@example.net"),
                            QStringLiteral("Tarot Reading"), QStringLiteral("text"), {}};
  // Sent to this server's own address, not to the fixture server.
  ASSERT_EQ(client.EMailSend(doubled.address(), message), 1)
      << (messages.shown().empty() ? "" : messages.shown().front().text.toStdString());
  EXPECT_EQ(doubled.Ehlos(), QStringList{QStringLiteral("EHLO example.org")});
  EXPECT_EQ(doubled.Messages().size(), 1u);
  EXPECT_EQ(doubled.Quits(), 1);
}

TEST_F(SmtpServerTest, GivesUpOnAServerThatFallsSilent) {
  // One second is enough to prove the client gives up instead of waiting forever.
  options.replyTimeout = std::chrono::milliseconds(1000);
  MailMessage message{QStringLiteral("querent@example.org"), QStringLiteral("silent@example.net"),
                      QStringLiteral("Tarot Reading"), QStringLiteral("text"), {}};
  EXPECT_EQ(Send(message), -1);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown().front().text, QStringLiteral("The server did not answer in time."));
  EXPECT_TRUE(server.Messages().empty());
}

// STARTTLS and sign-in against aiosmtpd with a certificate the test makes.
TEST(SmtpServerTls, EncryptsVerifiesAndSignsInOnlyOverTls) {
  if (!MailServer::available()) GTEST_SKIP() << "python3 with aiosmtpd (python3-aiosmtpd) not found at configure time";
  if (!TestCertificate::available()) GTEST_SKIP() << "openssl not found at configure time";
  const TestCertificate certificate;
  ASSERT_TRUE(certificate.made()) << certificate.error().toStdString();
  // The made certificate is loaded as the only CA the client is given; cases with trustCa false
  // leave it out so verification fails.
  const QList<QSslCertificate> ca = QSslCertificate::fromPath(certificate.cert());
  ASSERT_EQ(ca.size(), 1);
  const QStringList tls = certificate.serverOptions();
  // Registers one account on the server; cases without it check STARTTLS alone.
  const QStringList user = {QStringLiteral("--user"), QStringLiteral("reader"), QStringLiteral("s3cret pass")};
  const QString ehlo = QStringLiteral("EHLO example.org");
  // The server records an EHLO sent after STARTTLS with " (TLS)", so two entries mean the client
  // greeted again over the encrypted channel.
  const QString ehloTls = QStringLiteral("EHLO example.org (TLS)");

  const struct {
    const char* name;
    QStringList serverOptions;
    bool trustCa;
    const char* user;
    const char* password;
    int result;
    const char* shown;  // start of the message shown, "" for none
    const char* signedIn;
    QStringList ehlos;
  } cases[] = {
      {"STARTTLS without sign-in", tls, true, "", "", 1, "", "", {ehlo, ehloTls}},
      {"AUTH PLAIN", tls + user, true, "reader", "s3cret pass", 1, "", "reader", {ehlo, ehloTls}},
      {"AUTH LOGIN", tls + user + QStringList{QStringLiteral("--no-plain")}, true, "reader", "s3cret pass", 1, "",
       "reader", {ehlo, ehloTls}},
      {"wrong password", tls + user, true, "reader", "wrong", -1, " 5.7.8 Authentication credentials invalid", "",
       {ehlo, ehloTls}},
      {"certificate not trusted", tls + user, false, "reader", "s3cret pass", -1,
       "The encrypted connection to 127.0.0.1 could not be made", "", {ehlo}},
      {"no STARTTLS offered", user, true, "reader", "s3cret pass", -1, "The server offers no encrypted connection", "",
       {ehlo}},
  };
  for (const auto& c : cases) {
    MailServer server(c.serverOptions);
    ASSERT_TRUE(server.ready()) << c.name << ": " << server.log().toStdString();
    TempApp app;
    ScriptedMessages messages;
    // This log writes ERRORLOG.TXT in the temporary folder, read back below.
    MailLog log(true, app.path());
    SmtpOptions options;
    options.replyTimeout = std::chrono::milliseconds(10000);
    if (c.trustCa) options.extraCaCertificates = ca;
    SmtpClient client(messages, log, options);
    const MailMessage message{QStringLiteral("querent@example.org"), QStringLiteral("reader@example.net"),
                              QStringLiteral("Tarot Reading"), QStringLiteral("Over TLS."), {}};
    // Empty user and password stand for no sign-in.
    const SmtpLogin login{QString::fromLatin1(c.user), QString::fromLatin1(c.password)};

    EXPECT_EQ(client.EMailSend(server.address(), message, login), c.result) << c.name;
    // An empty `shown` means no message may appear at all.
    if (*c.shown) {
      ASSERT_EQ(messages.shown().size(), 1u) << c.name;
      EXPECT_TRUE(messages.shown().front().text.startsWith(QString::fromLatin1(c.shown)))
          << c.name << ": " << messages.shown().front().text.toStdString();
    } else {
      EXPECT_TRUE(messages.shown().empty())
          << c.name << ": " << (messages.shown().empty() ? "" : messages.shown().front().text.toStdString());
    }
    const std::vector<Received> received = server.Messages();
    // A message must reach the server only when the sending succeeded.
    ASSERT_EQ(received.size(), c.result == 1 ? 1u : 0u) << c.name;
    if (c.result == 1) {
      EXPECT_TRUE(received.front().tls) << c.name;
      // The server reports the signed-in user, empty when no sign-in happened.
      EXPECT_EQ(received.front().user, QString::fromLatin1(c.signedIn)) << c.name;
      EXPECT_TRUE(received.front().data.endsWith("\r\n\r\nOver TLS.\r\n")) << c.name;
    }
    EXPECT_EQ(server.Ehlos(), c.ehlos) << c.name;
    // Neither the password nor the encoded sign-in reaches the debug log.
    const QByteArray written = app.read("ERRORLOG.TXT");
    // Proves the log was written at all, so the absence of secrets below means something.
    EXPECT_TRUE(written.contains("EHLO example.org")) << c.name;
    if (*c.password) {
      const QByteArray password(c.password);
      // Each candidate is searched for in the whole log text.
      for (const QByteArray& secret : {password, password.toBase64(), ("\0reader\0" + password).toBase64()}) {
        EXPECT_FALSE(written.contains(secret)) << c.name << ": " << secret.toStdString();
      }
    }
  }
}
