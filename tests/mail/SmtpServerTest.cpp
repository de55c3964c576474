// Sendings through a real SMTP server (Python's aiosmtpd) on the loopback address.
#include "mail/MailLog.h"
#include "mail/SmtpClient.h"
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

// One received message as the server's handler (mail_sink.py) stored it.
struct Received {
  QString helo;
  QString mailFrom;
  QStringList rcptTos;
  QByteArray data;  // as the server took it: dots removed again, line ends as sent
};

// aiosmtpd with the test handler, on a free port of 127.0.0.1, for the life of the object.
class SmtpServer {
 public:
  SmtpServer() {
    if (!*KESWIN_AIOSMTPD_PYTHON) return;
    QTcpServer probe;  // asks the system for a free port
    if (!probe.listen(QHostAddress::LocalHost, 0)) return;
    port_ = probe.serverPort();
    probe.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONPATH"), QStringLiteral(KESWIN_MAIL_TEST_DIR));
    env.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));  // keep the source tree clean
    process_.setProcessEnvironment(env);
    process_.start(QStringLiteral(KESWIN_AIOSMTPD_PYTHON),
                   {QStringLiteral("-m"), QStringLiteral("aiosmtpd"), QStringLiteral("-n"), QStringLiteral("-d"),
                    QStringLiteral("-c"), QStringLiteral("mail_sink.Sink"), QStringLiteral("-l"),
                    QStringLiteral("127.0.0.1:%1").arg(port_), folder_.path()});
    // The server says on its error channel when it listens.
    QEventLoop loop;
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    QObject::connect(&process_, &QProcess::readyReadStandardError, &loop, [&] {
      log_ += process_.readAllStandardError();
      if (log_.contains("Server is listening")) {
        ready_ = true;
        loop.quit();
      }
    });
    QObject::connect(&process_, &QProcess::finished, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(&process_, nullptr, &loop, nullptr);
  }

  ~SmtpServer() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(5000)) process_.kill();
    process_.waitForFinished(5000);
  }

  bool ready() const { return ready_; }
  quint16 port() const { return port_; }
  QByteArray log() const { return log_; }

  std::vector<Received> Messages() const {
    std::vector<Received> all;
    QDir dir(folder_.path());
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
      QFile file(dir.filePath(name));
      if (!file.open(QIODevice::ReadOnly)) continue;
      const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
      Received r{o[u"helo"].toString(), o[u"mail_from"].toString(), {},
                 QByteArray::fromBase64(o[u"data"].toString().toLatin1())};
      for (const QJsonValue& v : o[u"rcpt_tos"].toArray()) r.rcptTos.append(v.toString());
      all.push_back(r);
    }
    return all;
  }

 private:
  QTemporaryDir folder_;
  QProcess process_;
  quint16 port_ = 0;
  QByteArray log_;
  bool ready_ = false;
};

class SmtpServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!*KESWIN_AIOSMTPD_PYTHON) GTEST_SKIP() << "python3 with aiosmtpd (python3-aiosmtpd) not found at configure time";
    ASSERT_TRUE(server.ready()) << server.log().toStdString();
    options.port = server.port();
    options.replyTimeout = std::chrono::milliseconds(10000);
  }

  int Send(const MailMessage& message) {
    SmtpClient client(messages, log, options);
    return client.EMailSend(QStringLiteral("127.0.0.1"), message);
  }

  SmtpServer server;
  SmtpOptions options;
  ScriptedMessages messages;
  MailLog log{false, {}};
};

// The value of a header line of `data`, or nothing.
std::optional<QByteArray> Header(const QByteArray& data, const QByteArray& name) {
  const QByteArray head = data.left(data.indexOf("\r\n\r\n") + 2);
  for (const QByteArray& line : head.split('\n')) {
    if (line.startsWith(name + ": ")) return line.mid(name.size() + 2).chopped(1);
  }
  return std::nullopt;
}

QByteArray Body(const QByteArray& data) { return data.mid(data.indexOf("\r\n\r\n") + 4); }

}  // namespace

TEST_F(SmtpServerTest, DeliversEnvelopeHeadersAndBody) {
  const MailMessage message{QStringLiteral("querent@example.org"), QStringLiteral("reader@example.net"),
                            QStringLiteral("Tarot Reading"),
                            QStringLiteral("Three cards.\n.\n.hidden line\nThe end"), {}};
  ASSERT_EQ(Send(message), 1) << (messages.shown().empty() ? "" : messages.shown().front().text.toStdString());
  EXPECT_TRUE(messages.shown().empty());

  const std::vector<Received> received = server.Messages();
  ASSERT_EQ(received.size(), 1u);
  const Received& r = received.front();
  EXPECT_EQ(r.helo, QStringLiteral("example.org"));
  EXPECT_EQ(r.mailFrom, QStringLiteral("querent@example.org"));
  EXPECT_EQ(r.rcptTos, QStringList{QStringLiteral("reader@example.net")});
  EXPECT_EQ(Header(r.data, "FROM"), QByteArray("querent@example.org"));
  EXPECT_EQ(Header(r.data, "TO"), QByteArray("reader@example.net"));
  EXPECT_EQ(Header(r.data, "SUBJECT"), QByteArray("Tarot Reading"));
  EXPECT_TRUE(Header(r.data, "DATE").has_value());
  // Lines beginning with "." arrive as written.
  EXPECT_EQ(Body(r.data).toStdString(), "Three cards.\r\n.\r\n.hidden line\r\nThe end\r\n");
}

TEST_F(SmtpServerTest, AttachmentsDecodeWithUudecode) {
  if (!*KESWIN_UUDECODE) GTEST_SKIP() << "uudecode (sharutils) not found at configure time";
  TempApp app;
  QByteArray values;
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
  MailMessage message{QStringLiteral("querent@example.org"), QStringLiteral("reader@example.net"),
                      QStringLiteral("Tarot Reading"), QStringLiteral("Your reading is attached."), {}};
  for (const auto& f : files) {
    app.write(QStringLiteral("in/") + f.name, f.bytes);
    message.attachments.append(app.file(QStringLiteral("in/") + f.name));
  }
  ASSERT_EQ(Send(message), 1) << (messages.shown().empty() ? "" : messages.shown().front().text.toStdString());

  const std::vector<Received> received = server.Messages();
  ASSERT_EQ(received.size(), 1u);
  const QByteArray body = Body(received.front().data);
  EXPECT_TRUE(body.startsWith("\r\nYour reading is attached.\r\n\r\n\r\nbegin 600 TarotRdg.rtf\r\n"))
      << body.left(80).toStdString();

  // uudecode takes the first block of its input: give it each block from its "begin" line on.
  QDir().mkpath(app.file("out"));
  qsizetype at = 0;
  for (const auto& f : files) {
    at = body.indexOf("begin 600 ", at);
    ASSERT_GE(at, 0) << f.name;
    QProcess uudecode;
    uudecode.setWorkingDirectory(app.file("out"));
    uudecode.start(QStringLiteral(KESWIN_UUDECODE), QStringList());
    uudecode.write(body.mid(at));
    uudecode.closeWriteChannel();
    ASSERT_TRUE(uudecode.waitForFinished(10000));
    EXPECT_EQ(uudecode.exitCode(), 0) << f.name << ": " << uudecode.readAllStandardError().toStdString();
    EXPECT_EQ(app.read(QStringLiteral("out/") + f.name), f.bytes) << f.name;
    ++at;
  }
}

TEST_F(SmtpServerTest, ShowsTheServersRefusal) {
  MailMessage message{QStringLiteral("querent@example.org"), QStringLiteral("nobody@rejected.example"),
                      QStringLiteral("Tarot Reading"), QStringLiteral("text"), {}};
  EXPECT_EQ(Send(message), -1);
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown().front().title, QStringLiteral("Error From Server"));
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
  EXPECT_EQ(received.front().rcptTos, QStringList{QStringLiteral("forwarded@example.com")});
  EXPECT_EQ(Header(received.front().data, "TO"), QByteArray("forwarded@example.com"));
}
