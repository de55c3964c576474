#pragma once

#include "components/Messages.h"
#include "mail/MailData.h"
#include "mail/MailSender.h"
#include "mail/MimeMessage.h"
#include "mail/SmtpDialogue.h"
#include "mail/SmtpReply.h"

#include <QFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QList>
#include <QSslCertificate>
#include <QSslError>
#include <QSslSocket>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

class MailLog;

struct SmtpOptions {
  quint16 port = 25;  // when the server field names none
  std::chrono::milliseconds connectTimeout{30'000};
  // How long the server may stay silent while the client waits for a reply.
  std::chrono::milliseconds replyTimeout{60'000};
  // Certificates trusted besides the system's, for a server whose certificate a private
  // authority signed. Verification itself is never switched off.
  QList<QSslCertificate> extraCaCertificates;
  // The whole sending may take this long, plus the time its message needs at a slow link, so
  // a server that answers each command just within the reply time cannot hold it for minutes.
  std::chrono::milliseconds sendingLimit{120'000};
  qint64 slowLinkBytesPerSecond = 4'000;  // about 32 kbit/s
};

// How long a sending with a message of `bodyBytes` may take in all: the options' limit and
// the time the message needs at their slow link (never more than a day).
std::chrono::milliseconds SendingTimeLimit(const SmtpOptions& options, qint64 bodyBytes);

// Sends one message at a time through an SMTP server, driven by the server's replies on a
// socket that turns to TLS when the server offers STARTTLS. A sending waits in a local event loop, so windows stay alive meanwhile. Failures
// are told to the user through `messages` once the connection has been closed.
class SmtpClient : public QObject, public MailSender {
  Q_OBJECT

 public:
  SmtpClient(Messages& messages, MailLog& log, SmtpOptions options = {});
  ~SmtpClient() override;

  // Connects to `server` ("host" or "host:port"), greets it, turns to TLS when offered, signs
  // in when `login` names a user, runs MAIL FROM, RCPT TO, DATA and the message, then QUIT,
  // and closes the connection. Returns 1 when the server accepted the message, else -1 (the
  // user has been told why). A call while a sending runs returns -1 at once.
  int EMailSend(const QString& server, const MailMessage& message, const SmtpLogin& login = {}) override;

  // The recipient as last addressed: a 551 reply may have forwarded it.
  QString mailTo() const { return dialogue_ ? dialogue_->mailTo() : QString(); }
  bool sending() const { return phase_ != Phase::Idle; }

  // Ends a running sending at once: QUIT when the server is between commands, then the
  // connection is closed. EMailSend returns -1 and says that the sending was cancelled.
  void Cancel() override;

 signals:
  void exchangeEnded();

 private:
  enum class Phase { Idle, Connecting, Talking, SendingBody, Quitting };

  void OnConnected();
  void OnReadyRead();
  void OnBytesWritten();
  void OnSocketError(QAbstractSocket::SocketError error);
  void OnEncrypted();
  void OnSslErrors(const QList<QSslError>& errors);
  void Follow(const SmtpDialogue::Step& step);
  void OnDisconnected();
  // A lost connection or a silent server ends a connection attempt or the goodbye at once (and
  // is nothing when idle); false while a message is on its way, which each caller reports.
  bool EndedOutsideSending();
  void OnDeadline();
  void OnSendingLimit();
  // Ends the sending now with `error`, telling the server QUIT without waiting for its answer.
  void Stop(const QString& error);

  void SmtpCommand(const QString& line, bool secret = false);
  void SendData(const QByteArray& bytes, bool logged = true);
  void StartBody();
  void PumpBody();
  // Records how the sending ended; with `quit` the server is told QUIT before the connection
  // closes, else it is closed at once.
  void Conclude(int result, const QString& error, const QString& title, MessageIcon icon, bool quit);
  void CouldNotConnect();
  void End();
  void SocketDisconnect();
  void Arm(std::chrono::milliseconds limit);

  Messages& messages_;
  MailLog& log_;
  SmtpOptions options_;
  QSslSocket socket_;
  QTimer deadline_;
  QTimer sendingLimit_;
  Phase phase_ = Phase::Idle;

  // One sending.
  std::optional<SmtpDialogue> dialogue_;
  SmtpReplyReader reader_;
  QString subject_;
  bool uuencoded_ = false;
  QString typedFrom_;
  QString typedTo_;
  Mailbox from_;
  Mailbox to_;
  QByteArray messageId_;
  QByteArray contentHeaders_;  // the MIME body's own header lines
  QByteArray text_;
  qsizetype textSent_ = 0;
  QString workFile_;
  std::unique_ptr<QFile> bodyFile_;
  DataEncoder encoder_;
  bool bodyStarted_ = false;
  QString host_;
  QString sslErrors_;
  int result_ = 0;
  QString error_;
  QString errorTitle_;
  MessageIcon errorIcon_ = MessageIcon::Information;
};
