#pragma once

// A real SMTP server for the tests: Python's aiosmtpd with the handler of mail_sink.py, on a
// free port of 127.0.0.1, for the life of the object; and a self-signed certificate for it.
#include <QByteArray>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <vector>

// One received message as the server's handler stored it.
struct Received {
  QString helo;
  QString mailFrom;
  QStringList rcptTos;
  bool tls = false;
  QString user;     // signed in as; empty when not
  QByteArray data;  // as the server took it: dots removed again, line ends as sent
};

class MailServer {
 public:
  // `options` are mail_sink.py's own (--tls CERT KEY, --user NAME PASSWORD, --no-plain,
  // --double-greeting).
  explicit MailServer(const QStringList& options = {}) {
    if (!*KESWIN_AIOSMTPD_PYTHON) return;
    QTcpServer probe;  // asks the system for a free port
    if (!probe.listen(QHostAddress::LocalHost, 0)) return;
    port_ = probe.serverPort();
    probe.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));  // keep the source tree clean
    process_.setProcessEnvironment(env);
    process_.start(QStringLiteral(KESWIN_AIOSMTPD_PYTHON),
                   QStringList{QStringLiteral(KESWIN_MAIL_TEST_DIR "/mail_sink.py"), QStringLiteral("--port"),
                               QString::number(port_), QStringLiteral("--folder"), folder_.path()} +
                       options);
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

  ~MailServer() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(5000)) process_.kill();
    process_.waitForFinished(5000);
  }

  static bool available() { return *KESWIN_AIOSMTPD_PYTHON; }
  bool ready() const { return ready_; }
  quint16 port() const { return port_; }
  QString address() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
  QByteArray log() { return log_ + process_.readAllStandardError(); }

  std::vector<Received> Messages() const {
    std::vector<Received> all;
    QDir dir(folder_.path());
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
      QFile file(dir.filePath(name));
      if (!file.open(QIODevice::ReadOnly)) continue;
      const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
      Received r{o[u"helo"].toString(), o[u"mail_from"].toString(), {}, o[u"tls"].toBool(),
                 o[u"user"].toString(), QByteArray::fromBase64(o[u"data"].toString().toLatin1())};
      for (const QJsonValue& v : o[u"rcpt_tos"].toArray()) r.rcptTos.append(v.toString());
      all.push_back(r);
    }
    return all;
  }

  // The EHLO commands the server answered ("EHLO name", " (TLS)" added when encrypted).
  QStringList Ehlos() const { return Lines(QStringLiteral("ehlo.txt")); }
  // How many QUIT commands it answered.
  int Quits() const { return static_cast<int>(Lines(QStringLiteral("quit.txt")).size()); }

 private:
  QStringList Lines(const QString& name) const {
    QFile file(QDir(folder_.path()).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }

  QTemporaryDir folder_;
  QProcess process_;
  quint16 port_ = 0;
  QByteArray log_;
  bool ready_ = false;
};

// A received message as Python's email package reads it (tests/mail/read_mime.py), with
// LC_ALL set to `locale`; an empty object when the reader failed.
inline QJsonObject ReadMime(const QByteArray& data, const QString& locale, QByteArray* errors = nullptr) {
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("message.eml")));
  if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) return {};
  file.close();
  QProcess python;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LC_ALL"), locale);
  env.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
  python.setProcessEnvironment(env);
  python.start(QStringLiteral(KESWIN_AIOSMTPD_PYTHON),
               {QStringLiteral(KESWIN_MAIL_TEST_DIR "/read_mime.py"), file.fileName()});
  if (!python.waitForFinished(30000) || python.exitCode() != 0) {
    if (errors) *errors = python.readAllStandardError();
    return {};
  }
  return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// A self-signed certificate for 127.0.0.1 and localhost, made with openssl in a temporary
// folder: cert.pem and key.pem.
class TestCertificate {
 public:
  TestCertificate() {
    if (!*KESWIN_OPENSSL) return;
    QProcess openssl;
    openssl.start(QStringLiteral(KESWIN_OPENSSL),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), key(), QStringLiteral("-out"), cert(), QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1")});
    made_ = openssl.waitForFinished(30000) && openssl.exitCode() == 0;
    if (!made_) error_ = openssl.readAllStandardError();
  }
  static bool available() { return *KESWIN_OPENSSL; }
  bool made() const { return made_; }
  QByteArray error() const { return error_; }
  QString cert() const { return dir_.filePath(QStringLiteral("cert.pem")); }
  QString key() const { return dir_.filePath(QStringLiteral("key.pem")); }
  QStringList serverOptions() const { return {QStringLiteral("--tls"), cert(), key()}; }

 private:
  QTemporaryDir dir_;
  bool made_ = false;
  QByteArray error_;
};
