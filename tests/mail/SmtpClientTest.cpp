#include "mail/MailLog.h"
#include "mail/SmtpClient.h"
#include "support/QtPrint.h"
#include "support/TempApp.h"

#include <QHostAddress>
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

// A scripted SMTP server on the loopback address. It sends `greeting` to each connection and
// answers every command line with the reply scripted for its first word (the next in the
// list, the last one repeating); "." stands for the end of the message data and "<close>"
// closes the connection instead of answering. It records what it received.
class FakeSmtpServer {
 public:
  FakeSmtpServer() {
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&server_, &QTcpServer::newConnection, [this] { Accept(); });
  }
  quint16 port() const { return server_.serverPort(); }

  QByteArray greeting = "220 fake.example ready\r\n";
  std::map<QByteArray, QList<QByteArray>> replies = {
      {"EHLO", {"250 fake.example"}}, {"HELO", {"250 fake.example"}}, {"MAIL", {"250 OK"}},     {"RCPT", {"250 OK"}},
      {"DATA", {"354 Go ahead"}},     {".", {"250 Accepted"}}, {"QUIT", {"221 Bye"}},
  };

  int connections = 0;
  QList<QByteArray> commands;  // command lines as received
  QByteArray data;             // the message data, end mark included
  QByteArray afterData;        // everything received after the end mark

 private:
  void Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      ++connections;
      sockets_.emplace_back(socket);
      QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Read(*socket); });
      if (!greeting.isEmpty()) socket->write(greeting);
    }
  }

  void Answer(QTcpSocket& socket, const QByteArray& verb) {
    QList<QByteArray>& list = replies[verb];
    if (list.isEmpty()) return;
    const QByteArray reply = list.size() > 1 ? list.takeFirst() : list.front();
    if (reply == "<close>") {
      socket.disconnectFromHost();
      return;
    }
    socket.write(reply.endsWith('\n') ? reply : reply + "\r\n");
    if (verb == "DATA" && reply.startsWith("354")) inData_ = true;
  }

  void Read(QTcpSocket& socket) {
    const QByteArray incoming = socket.readAll();
    if (dataDone_) afterData += incoming;
    buffer_ += incoming;
    while (true) {
      if (inData_) {
        const qsizetype end = buffer_.indexOf("\r\n.\r\n");
        if (end < 0) return;
        data = buffer_.left(end + 5);
        buffer_.remove(0, end + 5);
        inData_ = false;
        dataDone_ = true;
        afterData = buffer_;
        Answer(socket, ".");
        continue;
      }
      const qsizetype lf = buffer_.indexOf("\r\n");
      if (lf < 0) return;
      const QByteArray line = buffer_.left(lf);
      buffer_.remove(0, lf + 2);
      commands.append(line);
      Answer(socket, line.split(' ').front().toUpper());
    }
  }

  QTcpServer server_;
  std::vector<std::unique_ptr<QTcpSocket>> sockets_;
  QByteArray buffer_;
  bool inData_ = false;
  bool dataDone_ = false;
};

MailMessage Message() {
  return MailMessage{QStringLiteral("me@example.org"), QStringLiteral("you@example.net"),
                     QStringLiteral("Tarot Reading"), QStringLiteral("Tarot Reading"), {}};
}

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
  message.text = QStringLiteral("First line\n.\n..dots\nLast line");

  EXPECT_EQ(client.EMailSend(QStringLiteral("127.0.0.1"), message), 1);
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(server.commands, Commands({"EHLO example.org", "MAIL FROM: <me@example.org>",
                                       "RCPT TO: <you@example.net>", "DATA", "QUIT"}));
  ASSERT_TRUE(server.data.startsWith("DATE: ")) << server.data.toStdString();
  const QByteArray afterDate = server.data.mid(server.data.indexOf("\r\n") + 2);
  EXPECT_EQ(afterDate.toStdString(),
            "FROM: me@example.org\r\nTO: you@example.net\r\nSUBJECT: Tarot Reading\r\n\r\n"
            "First line\r\n..\r\n...dots\r\nLast line\r\n.\r\n");
  // Nothing follows the end mark but QUIT.
  EXPECT_EQ(server.afterData, "QUIT\r\n");
  EXPECT_FALSE(client.sending());
}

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

TEST(SmtpClient, Follows551ToTheForwardAddress) {
  FakeSmtpServer server;
  server.replies["RCPT"] = {"551 User not local; please try <other@example.com>", "250 OK"};
  ScriptedMessages messages;
  MailLog log(false, {});
  SmtpClient client(messages, log, Options(server.port()));

  EXPECT_EQ(client.EMailSend(QStringLiteral("127.0.0.1"), Message()), 1);
  EXPECT_EQ(server.commands, Commands({"EHLO example.org", "MAIL FROM: <me@example.org>", "RCPT TO: <you@example.net>",
                                       "RCPT TO: <other@example.com>", "DATA", "QUIT"}));
  EXPECT_TRUE(server.data.contains("\r\nTO: other@example.com\r\n")) << server.data.toStdString();
  EXPECT_EQ(client.mailTo(), QStringLiteral("other@example.com"));
}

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
  messages.Clear();
  EXPECT_EQ(client.EMailSend(QStringLiteral("127.0.0.1"), message), -1);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown().front().text.startsWith(QStringLiteral("Error when attaching files: ") + app.file("missing.rtf")))
      << messages.shown().front().text.toStdString();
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
  ASSERT_EQ(listen(listener, 0), 0);
  ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const quint16 port = ntohs(address.sin_port);
  std::vector<std::unique_ptr<QTcpSocket>> fillers;
  for (int i = 0; i < 3; ++i) {
    fillers.push_back(std::make_unique<QTcpSocket>());
    fillers.back()->connectToHost(QHostAddress::LocalHost, port);
    fillers.back()->waitForConnected(200);
  }

  ScriptedMessages messages;
  MailLog log(false, {});
  SmtpOptions options = Options(port);
  options.connectTimeout = std::chrono::milliseconds(300);
  SmtpClient client(messages, log, options);
  EXPECT_EQ(client.EMailSend(QStringLiteral("127.0.0.1"), Message()), -1);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown().front().text, QStringLiteral("Could not connect"));
  EXPECT_EQ(messages.shown().front().title, QStringLiteral("SMTP Client"));
  fillers.clear();
  close(listener);
}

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

  EXPECT_EQ(client.EMailSend(QStringLiteral("127.0.0.1"), message), 1);
  const QByteArray body = server.data.mid(server.data.indexOf("\r\n\r\n") + 4);
  EXPECT_EQ(body.toStdString(),
            "\r\nTarot Reading\r\n\r\n\r\nbegin 600 reading.rtf\r\n..>UQR=&8Q(&AE;&QO?0H`\r\n`\r\nend\r\n\r\n.\r\n");
}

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
