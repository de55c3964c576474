/*
 * Runs SmtpClient::EMailSend against FakeSmtpServer on the loopback address. The fake server's
 * greeting and its replies to each verb are scripted, and it records every command, the message
 * data and what came after it. EMailSend returns 1 when the server accepted the message and -1
 * otherwise. In each failing case the tests expect exactly one shown message: it is titled "Error
 * From Server" for the server's own error replies and "SMTP Client" for problems the client finds.
 * The tests check that result, the message and the commands the server saw, and they shorten
 * timeouts so waiting cases end quickly.
 */
#include "mail/FakeSmtpServer.h"
#include "mail/MailLog.h"
#include "mail/SmtpClient.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTest>
#include <QTimer>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// A one-recipient message whose subject and text are both "Tarot Reading", built positionally in
// MailMessage's field order.
MailMessage Message() {
  return MailMessage{QStringLiteral("me@example.org"), QStringLiteral("you@example.net"),
                     QStringLiteral("Tarot Reading"), QStringLiteral("Tarot Reading"), {}};
}

// A 2-second reply timeout keeps a server that never answers from stalling a test; the other
// options keep their defaults.
SmtpOptions Options(quint16 port) {
  SmtpOptions options;
  options.port = port;
  options.replyTimeout = std::chrono::milliseconds(2000);
  return options;
}

QList<QByteArray> Commands(std::initializer_list<const char*> lines) {
  QList<QByteArray> list;
  for (const char* line : lines) list.append(line);
  return list;
}

}  // namespace

TEST(SmtpClient, SendsTheMessageThroughTheWholeDialogue) {
  FakeSmtpServer server;
  // Greeting in two replies, the second a multi-line one; a multi-line answer to EHLO.
  server.greeting = "220 fake.example ready\r\n220-more greeting\r\n220 still greeting\r\n";
  server.replies["EHLO"] = {"250-fake.example\r\n250-SIZE 1000000\r\n250 HELP\r\n"};
  ScriptedMessages messages;
  MailLog log(false, {});
  SmtpClient client(messages, log, Options(server.port()));
  MailMessage message = Message();
  // The lines "." and "..dots" each get one more leading dot on the wire, and every LF becomes
  // CRLF.
  message.text = QStringLiteral("First line\n.\n..dots\nLast line");
  message.uuencoded = true;  // the body as typed, after the four header lines

  EXPECT_EQ(client.EMailSend(QStringLiteral("127.0.0.1"), message), 1);
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(server.commands, Commands({"EHLO example.org", "MAIL FROM: <me@example.org>",
                                       "RCPT TO: <you@example.net>", "DATA", "QUIT"}));
  // The date varies, so the comparison starts at FROM; the + 2 skips the CRLF that ends the date
  // line.
  ASSERT_TRUE(server.data.startsWith("DATE: ")) << server.data.toStdString();
  const QByteArray afterDate = server.data.mid(server.data.indexOf("\r\nFROM: ") + 2);
  EXPECT_EQ(afterDate.toStdString(),
            "FROM: me@example.org\r\nTO: you@example.net\r\nSUBJECT: Tarot Reading\r\n\r\n"
            "First line\r\n..\r\n...dots\r\nLast line\r\n.\r\n");
  // Nothing follows the end mark but QUIT.
  EXPECT_EQ(server.afterData, "QUIT\r\n");
  // sending() is false again once EMailSend has returned.
  EXPECT_FALSE(client.sending());
}

// Each case scripts the greeting and the replies per verb, and gives the expected title, the start
// of the shown text and the commands the server saw. QUIT follows a readable reply that ends the
// sending. After an unreadable reply, a closed connection or a timeout, the list stops without
// QUIT. "<close>" makes the server drop the connection instead of answering, and "." keys the
// reply to the message's end mark.
TEST(SmtpClient, EndsEveryFailedSendingWithAClearMessage) {
  const struct {
    const char* name;
    QByteArray greeting;
    std::map<QByteArray, QList<QByteArray>> replies;
    const char* title;
    const char* text;  // the start of the message shown
    QList<QByteArray> commands;
  } cases[] = {
      {"550 to RCPT", "220 hi\r\n", {{"RCPT", {"550 No such user"}}}, "Error From Server", " No such user",
       Commands({"EHLO example.org", "MAIL FROM: <me@example.org>", "RCPT TO: <you@example.net>", "QUIT"})},
      {"multi-line error", "220 hi\r\n", {{"MAIL", {"553-Sender refused\r\n553 Try another"}}}, "Error From Server",
       " Sender refused\n Try another", Commands({"EHLO example.org", "MAIL FROM: <me@example.org>", "QUIT"})},
      {"error to the message", "220 hi\r\n", {{".", {"554 Rejected as spam"}}}, "Error From Server",
       " Rejected as spam",
       Commands({"EHLO example.org", "MAIL FROM: <me@example.org>", "RCPT TO: <you@example.net>", "DATA", "QUIT"})},
      {"error greeting", "421 Too busy\r\n", {}, "Error From Server", " Too busy", Commands({"QUIT"})},
      {"unexpected code", "220 hi\r\n", {{"MAIL", {"334 VXNlcm5hbWU6"}}}, "SMTP Client",
       "The server gave an unexpected reply", Commands({"EHLO example.org", "MAIL FROM: <me@example.org>", "QUIT"})},
      {"garbage", "220 hi\r\n", {{"EHLO", {"hello there"}}}, "SMTP Client", "The server's reply could not be read",
       Commands({"EHLO example.org"})},
      {"over-long line", "220 hi\r\n", {{"EHLO", {"250 " + QByteArray(5000, 'x')}}}, "SMTP Client",
       "The server's reply could not be read (a reply line is too long)", Commands({"EHLO example.org"})},
      {"codes differ in one reply", "220 hi\r\n", {{"EHLO", {"250-one\r\n251 two"}}}, "SMTP Client",
       "The server's reply could not be read", Commands({"EHLO example.org"})},
      {"closed after EHLO", "220 hi\r\n", {{"EHLO", {"<close>"}}}, "SMTP Client",
       "The server closed the connection before the message was accepted", Commands({"EHLO example.org"})},
      {"closed after DATA", "220 hi\r\n", {{".", {"<close>"}}}, "SMTP Client",
       "The server closed the connection before the message was accepted",
       Commands({"EHLO example.org", "MAIL FROM: <me@example.org>", "RCPT TO: <you@example.net>", "DATA"})},
      {"no greeting", "", {}, "SMTP Client", "The server did not answer in time", {}},
      {"250 instead of 354 to DATA", "220 hi\r\n", {{"DATA", {"250 OK"}}}, "SMTP Client",
       "The server answered DATA with \"250 OK\" instead of letting the message go out",
       Commands({"EHLO example.org", "MAIL FROM: <me@example.org>", "RCPT TO: <you@example.net>", "DATA", "QUIT"})},
      {"221 to DATA", "220 hi\r\n", {{"DATA", {"221 Bye"}}}, "SMTP Client", "The server answered DATA with \"221 Bye\"",
       Commands({"EHLO example.org", "MAIL FROM: <me@example.org>", "RCPT TO: <you@example.net>", "DATA", "QUIT"})},
      {"answers ahead of time after the greeting", "220 hi\r\n250 OK\r\n250 OK\r\n250 OK\r\n354 Go\r\n250 OK\r\n", {},
       "SMTP Client", "The server sent a reply before the command it answers:\n250 OK",
       Commands({"EHLO example.org", "QUIT"})},
      {"answers ahead of time after EHLO", "220 hi\r\n", {{"EHLO", {"250 fake\r\n250 OK\r\n250 OK\r\n354 Go\r\n"}}},
       "SMTP Client", "The server sent a reply before the command it answers",
       Commands({"EHLO example.org", "MAIL FROM: <me@example.org>", "QUIT"})},
      {"answer while the message goes out", "220 hi\r\n", {{"DATA", {"354 Go\r\n250 OK\r\n"}}}, "SMTP Client",
       "The server sent a reply before the command it answers",
       Commands({"EHLO example.org", "MAIL FROM: <me@example.org>", "RCPT TO: <you@example.net>", "DATA", "QUIT"})},
      {"551 without an address", "220 hi\r\n", {{"RCPT", {"551 User not local"}}}, "SMTP Client",
       "The server did not answer in time",
       Commands({"EHLO example.org", "MAIL FROM: <me@example.org>", "RCPT TO: <you@example.net>"})},
  };
  for (const auto& c : cases) {
    FakeSmtpServer server;
    server.greeting = c.greeting;
    for (const auto& [verb, list] : c.replies) server.replies[verb] = list;
    ScriptedMessages messages;
    MailLog log(false, {});
    SmtpOptions options = Options(server.port());
    // 300 ms lets the cases that wait for a reply that never comes, no greeting or a 551 without
    // an address, fail quickly.
    options.replyTimeout = std::chrono::milliseconds(300);
    SmtpClient client(messages, log, options);

    EXPECT_EQ(client.EMailSend(QStringLiteral("127.0.0.1"), Message()), -1) << c.name;
    ASSERT_EQ(messages.shown().size(), 1u) << c.name;
    EXPECT_EQ(messages.shown().front().title, QString::fromLatin1(c.title)) << c.name;
    EXPECT_TRUE(messages.shown().front().text.startsWith(QString::fromLatin1(c.text)))
        << c.name << ": " << messages.shown().front().text.toStdString();
    EXPECT_EQ(server.commands, c.commands) << c.name;
  }
}

// The 551 reply names a forward address in angle brackets. The client sends a second RCPT TO for
// it, writes it into the To header of the data and reports it through mailTo(). Without uuencoded
// set, that header is written as "To:".
TEST(SmtpClient, Follows551ToTheForwardAddress) {
  FakeSmtpServer server;
  server.replies["RCPT"] = {"551 User not local; please try <other@example.com>", "250 OK"};
  ScriptedMessages messages;
  MailLog log(false, {});
  SmtpClient client(messages, log, Options(server.port()));

  EXPECT_EQ(client.EMailSend(QStringLiteral("127.0.0.1"), Message()), 1);
  EXPECT_EQ(server.commands, Commands({"EHLO example.org", "MAIL FROM: <me@example.org>", "RCPT TO: <you@example.net>",
                                       "RCPT TO: <other@example.com>", "DATA", "QUIT"}));
  EXPECT_TRUE(server.data.contains("\r\nTo: <other@example.com>\r\n")) << server.data.toStdString();
  EXPECT_EQ(client.mailTo(), QStringLiteral("other@example.com"));
}

// A CR or LF in the subject, recipient or return address would put further lines into the header
// or the commands. The client must refuse such a message with one shown message and no connection
// made.
TEST(SmtpClient, RefusesMultiLineHeaderValuesBeforeConnecting) {
  const struct {
    const char* name;
    MailMessage message;
  } cases[] = {
      {"subject", {"me@example.org", "you@example.net", "Tarot\r\nBcc: all@example.com", "text", {}}},
      {"recipient", {"me@example.org", "you@example.net>\r\nRCPT TO: <x@example.com", "Tarot", "text", {}}},
      {"return address", {"me@example.org\n", "you@example.net", "Tarot", "text", {}}},
  };
  for (const auto& c : cases) {
    FakeSmtpServer server;
    ScriptedMessages messages;
    MailLog log(false, {});
    SmtpClient client(messages, log, Options(server.port()));
    EXPECT_EQ(client.EMailSend(QStringLiteral("127.0.0.1"), c.message), -1) << c.name;
    ASSERT_EQ(messages.shown().size(), 1u) << c.name;
    EXPECT_EQ(messages.shown().front().title, QStringLiteral("SMTP Client")) << c.name;
    EXPECT_EQ(server.connections, 0) << c.name;
  }
}

TEST(SmtpClient, ReportsWhatCannotStart) {
  TempApp app;
  ScriptedMessages messages;
  MailLog log(false, {});

  // Nothing listens on the port.
  quint16 closedPort = 0;
  {
    // Listening on port 0 makes the system choose a free port; the probe closes at the end of this
    // block, so nothing listens there afterwards.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    closedPort = probe.serverPort();
  }
  {
    SmtpClient client(messages, log, Options(closedPort));
    EXPECT_EQ(client.EMailSend(QStringLiteral("127.0.0.1"), Message()), -1);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("Could not connect"));
    EXPECT_EQ(messages.shown().back().title, QStringLiteral("SMTP Client"));
  }

  // An attachment that cannot be read: nothing is sent.
  FakeSmtpServer server;
  SmtpClient client(messages, log, Options(server.port()));
  MailMessage message = Message();
  message.attachments = {app.file("missing.rtf")};
  // Drops the message from the first part, so the next check counts only this sending's message.
  messages.Clear();
  EXPECT_EQ(client.EMailSend(QStringLiteral("127.0.0.1"), message), -1);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown().front().text.startsWith(QStringLiteral("Error when attaching files: ") + app.file("missing.rtf")))
      << messages.shown().front().text.toStdString();
  // The attachment is read before the client connects, so the fake server sees no connection.
  EXPECT_EQ(server.connections, 0);
}

TEST(SmtpClient, GivesUpConnectingAtTheConnectTimeout) {
  // A listening socket whose accept queue is full: the system drops further connection
  // attempts, so a connect neither succeeds nor fails until the client stops waiting.
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // A backlog of 0 keeps the accept queue as short as the system allows, so the connections below
  // can fill it.
  ASSERT_EQ(listen(listener, 0), 0);
  // bind was given port 0, so getsockname reads back the port the system chose.
  ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const quint16 port = ntohs(address.sin_port);
  std::vector<std::unique_ptr<QTcpSocket>> fillers;
  // Three connections fill the queue; each waits at most 200 ms, since later ones may never
  // complete.
  for (int i = 0; i < 3; ++i) {
    fillers.push_back(std::make_unique<QTcpSocket>());
    fillers.back()->connectToHost(QHostAddress::LocalHost, port);
    fillers.back()->waitForConnected(200);
  }

  ScriptedMessages messages;
  MailLog log(false, {});
  SmtpOptions options = Options(port);
  // Only the connect timeout is shortened, so it alone decides when the client stops waiting for
  // the stuck connect.
  options.connectTimeout = std::chrono::milliseconds(300);
  SmtpClient client(messages, log, options);
  EXPECT_EQ(client.EMailSend(QStringLiteral("127.0.0.1"), Message()), -1);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown().front().text, QStringLiteral("Could not connect"));
  EXPECT_EQ(messages.shown().front().title, QStringLiteral("SMTP Client"));
  fillers.clear();
  close(listener);
}

// The body after the header block starts with an empty line and then the text. The uuencoded file
// follows between "begin 600 reading.rtf" and "end", with "`" as the zero-length line before
// "end". The encoded line that starts with "." goes out with a second dot, like any line starting
// with a dot.
TEST(SmtpClient, SendsAttachmentsUuencodedAfterAnEmptyFirstLine) {
  TempApp app;
  // 14 bytes make a last line that begins with "." ("." is the length character for 14).
  app.write("reading.rtf", "{\\rtf1 hello}\n");
  FakeSmtpServer server;
  ScriptedMessages messages;
  MailLog log(false, {});
  SmtpClient client(messages, log, Options(server.port()));
  MailMessage message = Message();
  message.attachments = {app.file("reading.rtf")};
  message.uuencoded = true;

  EXPECT_EQ(client.EMailSend(QStringLiteral("127.0.0.1"), message), 1);
  // + 4 skips the empty line that ends the header block.
  const QByteArray body = server.data.mid(server.data.indexOf("\r\n\r\n") + 4);
  EXPECT_EQ(body.toStdString(),
            "\r\nTarot Reading\r\n\r\n\r\nbegin 600 reading.rtf\r\n..>UQR=&8Q(&AE;&QO?0H`\r\n`\r\nend\r\n\r\n.\r\n");
}

// With logging on, MailLog appends to ERRORLOG.TXT in the given directory. Each line has a tab
// before its text and ends in CRLF, and the log holds both the commands sent and the disconnect.
TEST(SmtpClient, WritesTheDebugLogWhenAsked) {
  TempApp app;
  FakeSmtpServer server;
  ScriptedMessages messages;
  MailLog log(true, app.path());
  SmtpClient client(messages, log, Options(server.port()));
  ASSERT_EQ(client.EMailSend(QStringLiteral("127.0.0.1"), Message()), 1);
  const QByteArray text = app.read("ERRORLOG.TXT");
  EXPECT_TRUE(text.contains("\tSendData (100): EHLO example.org\r\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("\tSendData (100): MAIL FROM: <me@example.org>\r\n"));
  EXPECT_TRUE(text.contains("\tSocketDisconnect\r\n"));
}

// The server never answers DATA, and the 30-second reply timeout lies far beyond the test, so only
// Cancel or the sending limit can end the sending. In the first case a timer fires Cancel after
// 800 ms, which needs EMailSend to run the event loop while it waits. In the second case the limit
// is 800 ms, reported as "1 seconds".
TEST(SmtpClient, EndsAWaitingSendingWhenCancelledOrPastItsLimit) {
  const struct {
    const char* name;
    bool cancel;  // else the sending limit ends it
    const char* text;
  } cases[] = {
      {"cancelled", true, "The sending was cancelled before the server accepted the message."},
      {"past the limit", false, "The sending was stopped after 1 seconds without the server accepting the message."},
  };
  for (const auto& c : cases) {
    FakeSmtpServer server;
    server.replies["DATA"] = {};  // DATA is never answered
    server.delay = std::chrono::milliseconds(50);
    ScriptedMessages messages;
    MailLog log(false, {});
    SmtpOptions options = Options(server.port());
    options.replyTimeout = std::chrono::milliseconds(30000);
    options.sendingLimit = std::chrono::milliseconds(c.cancel ? 30000 : 800);
    SmtpClient client(messages, log, options);
    if (c.cancel) QTimer::singleShot(800, &client, [&client] { client.Cancel(); });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(client.EMailSend(QStringLiteral("127.0.0.1"), Message()), -1) << c.name;
    // Well under the reply timeout, so the sending did not end by waiting for a reply.
    EXPECT_LT(clock.elapsed(), 20000) << c.name;
    ASSERT_EQ(messages.shown().size(), 1u) << c.name;
    EXPECT_EQ(messages.shown().front().text, QString::fromLatin1(c.text)) << c.name;
    EXPECT_EQ(messages.shown().front().title, QStringLiteral("SMTP Client")) << c.name;
    EXPECT_FALSE(client.sending()) << c.name;
    // The server is told QUIT before the connection closes.
    QTest::qWait(100);
    EXPECT_EQ(server.commands, Commands({"EHLO example.org", "MAIL FROM: <me@example.org>", "RCPT TO: <you@example.net>",
                                         "DATA", "QUIT"}))
        << c.name;
  }
}

// The limit is 120 s plus the message's size at 4,000 bytes a second: 4,000,000 bytes add 1,000 s,
// giving 1,120,000 ms. 2^50 bytes would take about 281 billion seconds, so the result stops at 24
// hours.
TEST(SendingTimeLimit, AddsTheMessagesTimeAtASlowLink) {
  const SmtpOptions options;  // 120 s and 4,000 bytes a second
  EXPECT_EQ(SendingTimeLimit(options, 0), std::chrono::milliseconds(120'000));
  EXPECT_EQ(SendingTimeLimit(options, 4'000'000), std::chrono::milliseconds(120'000 + 1'000'000));
  EXPECT_EQ(SendingTimeLimit(options, qint64(1) << 50), std::chrono::hours(24));
}
