/*
 * Sends one message over SMTP with Qt's SSL socket while looking synchronous to the caller.
 * EMailSend checks its input, builds a work file holding a MIME body or the uuencoded attachments,
 * connects, and runs a local event loop until exchangeEnded. Socket signals drive a phase machine:
 * Idle, Connecting, Talking, SendingBody, Quitting. Replies pass through the reader into
 * SmtpDialogue, whose steps say which command to send, when to start TLS and when to stream the
 * body. Two timers bound the exchange: deadline_ per reply and sendingLimit_ for the whole
 * sending. The exchange ends in End, and any message box is shown only after the loop returns.
 */
#include "mail/SmtpClient.h"

#include "components/Cp1252.h"
#include "mail/MailLog.h"
#include "mail/UuCode.h"

#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <algorithm>

namespace {

const QString kClientTitle = QStringLiteral("SMTP Client");
constexpr qint64 kChunkBytes = 8192;
// The body is handed to the socket a little at a time, so a large attachment is never held
// in memory twice.
constexpr qint64 kMaxQueuedBytes = 8 * kChunkBytes;
// QUIT's answer is awaited at most 5 seconds, or the reply timeout when that is shorter.
constexpr std::chrono::milliseconds kQuitWait{5'000};
// Logged lines are cut to 100 characters.
constexpr qsizetype kLoggedChars = 100;

// The wait pointer while a sending runs; gone before any message box. Nothing without a
// window system.
class SendingPointer {
 public:
  // Only a QGuiApplication has a cursor to change; a core-only application is left alone.
  SendingPointer() : shown_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (shown_) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  }
  ~SendingPointer() {
    if (shown_) QGuiApplication::restoreOverrideCursor();
  }
  SendingPointer(const SendingPointer&) = delete;
  SendingPointer& operator=(const SendingPointer&) = delete;

 private:
  bool shown_;
};

}  // namespace

std::chrono::milliseconds SendingTimeLimit(const SmtpOptions& options, qint64 bodyBytes) {
  // A rate under 1 is raised to 1, so the division below never divides by zero.
  const qint64 rate = std::max<qint64>(1, options.slowLinkBytesPerSecond);
  constexpr qint64 kLongestMs = 24LL * 3600 * 1000;  // within a timer's range
  // E.g. a 60 s limit and 3,000,000 bytes at 10,000 bytes/s: 3,000,000 / 10,000 = 300 s, so
  // 360,000 ms; integer division adds nothing for a body under one second's worth, and the total
  // is capped at 24 hours.
  return std::chrono::milliseconds(
      std::min(kLongestMs, qint64(options.sendingLimit.count()) + std::max<qint64>(0, bodyBytes) / rate * 1000));
}

SmtpClient::SmtpClient(Messages& messages, MailLog& log, SmtpOptions options)
    : messages_(messages), log_(log), options_(options) {
  // Single-shot; Arm restarts it for each wait.
  deadline_.setSingleShot(true);
  connect(&deadline_, &QTimer::timeout, this, &SmtpClient::OnDeadline);
  sendingLimit_.setSingleShot(true);
  connect(&sendingLimit_, &QTimer::timeout, this, &SmtpClient::OnSendingLimit);
  connect(&socket_, &QSslSocket::connected, this, &SmtpClient::OnConnected);
  connect(&socket_, &QSslSocket::readyRead, this, &SmtpClient::OnReadyRead);
  connect(&socket_, &QSslSocket::bytesWritten, this, &SmtpClient::OnBytesWritten);
  connect(&socket_, &QSslSocket::errorOccurred, this, &SmtpClient::OnSocketError);
  connect(&socket_, &QSslSocket::disconnected, this, &SmtpClient::OnDisconnected);
  connect(&socket_, &QSslSocket::encrypted, this, &SmtpClient::OnEncrypted);
  connect(&socket_, &QSslSocket::sslErrors, this, &SmtpClient::OnSslErrors);
  if (!options_.extraCaCertificates.isEmpty()) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // The extra certificates are added to the default set, which stays in use.
    configuration.addCaCertificates(options_.extraCaCertificates);
    socket_.setSslConfiguration(configuration);
  }
}

SmtpClient::~SmtpClient() {
  // Disconnecting first keeps abort from calling back into this object through disconnected or
  // errorOccurred while it is being destroyed.
  socket_.disconnect(this);
  socket_.abort();
}

int SmtpClient::EMailSend(const QString& server, const MailMessage& message, const SmtpLogin& login) {
  // A call while a sending runs returns -1 without a message.
  if (phase_ != Phase::Idle) return -1;
  const std::optional<ServerAddress> address = ParseServerAddress(server, options_.port);
  if (!address) {
    messages_.Show(QStringLiteral("The server \"%1\" is not a host name or address, optionally followed by \":\" "
                                  "and a port number from 1 to 65535.")
                       .arg(server.trimmed()),
                   kClientTitle, MessageButtons::Ok, MessageIcon::Warning);
    return -1;
  }
  if (!IsSingleLine(message.from) || !IsSingleLine(message.to) || !IsSingleLine(message.subject)) {
    messages_.Show(QStringLiteral("The return address, the recipient and the subject must each be a single line."),
                   kClientTitle, MessageButtons::Ok, MessageIcon::Warning);
    return -1;
  }

  // The work file lives in a private folder that goes away with the sending.
  std::optional<QTemporaryDir> workDir;
  workFile_.clear();
  contentHeaders_.clear();
  // Every MIME message needs a work file, and so does a uuencoded one with attachments; a
  // uuencoded message without attachments is sent from text_ alone.
  if (!message.uuencoded || !message.attachments.isEmpty()) {
    workDir.emplace();
    const QString path = workDir->filePath(message.uuencoded ? QStringLiteral("ATTACH.BIN") : QStringLiteral("MESSAGE.EML"));
    MailFileError error;
    if (!workDir->isValid()) {
      error = MailFileError{int(QFileDevice::OpenError), workDir->errorString()};
    } else if (message.uuencoded) {
      error = BuildAttachmentFile(message.text, message.attachments, path);
    } else {
      QFile body(path);
      error = body.open(QIODevice::WriteOnly)
                  ? WriteMimeBody(message.text, message.attachments, body, contentHeaders_)
                  : MailFileError{int(body.error()), path + QStringLiteral(": ") + body.errorString()};
      // Flushing here reports a write error still held in the buffer, instead of losing it when
      // the file closes.
      if (error.ok() && !body.flush()) error = MailFileError{int(body.error()), body.errorString()};
    }
    if (!error.ok()) {
      messages_.Show(QStringLiteral("Error when attaching files: ") + error.text, {}, MessageButtons::Ok,
                     MessageIcon::Warning);
      return -1;
    }
    // workFile_ is set only after the file was written; workDir goes out of scope when EMailSend
    // returns, removing the file.
    workFile_ = path;
  }

  // The envelope names the bare addresses; the display names go into the header only.
  uuencoded_ = message.uuencoded;
  typedFrom_ = message.from.trimmed();
  typedTo_ = message.to.trimmed();
  from_ = ParseMailbox(message.from);
  to_ = ParseMailbox(message.to);
  messageId_ = MakeMessageId(from_.address);
  dialogue_.emplace(from_.address, to_.address, login);
  reader_.Reset();
  subject_ = message.subject;
  // The Windows-1252 text serves as the body only when there is no work file.
  text_ = EncodeCp1252(message.text);
  textSent_ = 0;
  bodyStarted_ = false;
  // 0 means no outcome yet; Conclude and Stop set 1 or -1.
  result_ = 0;
  error_.clear();
  sslErrors_.clear();
  host_ = address->host;

  // Any earlier connection is closed; a dotted (or IPv6) address is used as an address,
  // anything else as a host name. The certificate must name the host as typed.
  socket_.abort();
  socket_.setPeerVerifyName(host_);
  phase_ = Phase::Connecting;
  Arm(options_.connectTimeout);
  // The time limit grows with the bytes to send: the work file's size, or the text's length.
  const qint64 bodyBytes = workFile_.isEmpty() ? text_.size() : QFileInfo(workFile_).size();
  sendingLimit_.start(SendingTimeLimit(options_, bodyBytes));
  if (IsDottedAddress(host_) || host_.contains(u':')) {
    socket_.connectToHost(QHostAddress(host_), address->port);
  } else {
    socket_.connectToHost(host_, address->port);
  }

  {
    // The pointer's scope closes before the message box below, so the normal cursor is back when
    // it appears.
    SendingPointer pointer;
    QEventLoop loop;
    connect(this, &SmtpClient::exchangeEnded, &loop, &QEventLoop::quit);
    // A quit before exec has no effect, so if End already ran during connectToHost the loop would
    // wait with both timers stopped; the phase check skips it then.
    if (phase_ != Phase::Idle) loop.exec();
  }

  // Closes the work file before QTemporaryDir removes its folder.
  bodyFile_.reset();
  if (!error_.isEmpty()) messages_.Show(error_, errorTitle_, MessageButtons::Ok, errorIcon_);
  return result_;
}

void SmtpClient::Arm(std::chrono::milliseconds limit) { deadline_.start(limit); }

void SmtpClient::OnConnected() {
  if (phase_ != Phase::Connecting) return;
  phase_ = Phase::Talking;
  Arm(options_.replyTimeout);
}

void SmtpClient::OnReadyRead() {
  // Read every time, even in phases that ignore it, so unread data never piles up in the socket.
  const QByteArray data = socket_.readAll();
  if (phase_ == Phase::Quitting) {
    // In Quitting any complete reply counts as the answer; its code is not looked at.
    if (!reader_.Feed(data).empty()) End();  // the answer to QUIT
    return;
  }
  if (phase_ != Phase::Talking && phase_ != Phase::SendingBody) return;
  // Replies that came in one piece with the one that made the client send its last command
  // were on their way before that command: they cannot answer it.
  bool early = false;
  // early stays false for the first reply of a batch and turns true once a reply in it made the
  // client send something, telling the dialogue that later replies of the same batch predate that
  // command.
  for (const SmtpReply& reply : reader_.Feed(data)) {
    log_.LogLine(QStringLiteral("Receive (100): ") +
                 DecodeCp1252(reply.lines.isEmpty() ? QByteArray() : reply.lines.front()).left(kLoggedChars));
    const SmtpDialogue::Step step = dialogue_->OnReply(reply, early);
    if (step.result != 0) {
      // quit is true, so Conclude sends QUIT while the connection is still up; the message box
      // waits until the loop ends.
      Conclude(step.result, step.error, step.errorTitle, MessageIcon::Information, reply.readable());
      return;
    }
    if (step.startTls) {
      // Whatever the server sent after its go-ahead cannot be trusted: it came unencrypted.
      reader_.Reset();
      log_.LogLine(QStringLiteral("StartTLS"));
      Arm(options_.replyTimeout);
      // The dialogue resumes in OnEncrypted after the handshake; the rest of this batch is
      // dropped.
      socket_.startClientEncryption();
      return;
    }
    Follow(step);
    // Follow can end the exchange, e.g. when StartBody cannot open the work file; the batch stops
    // there.
    if (phase_ == Phase::Idle) return;
    if (!step.command.isEmpty() || step.sendMessage) early = true;
  }
}

void SmtpClient::Follow(const SmtpDialogue::Step& step) {
  if (step.sendMessage) {
    // bodyStarted_ keeps the body from being started twice if a later step asks again.
    if (!bodyStarted_) StartBody();
  } else if (!step.command.isEmpty()) {
    SmtpCommand(step.command, step.secret);
  }
}

void SmtpClient::OnEncrypted() {
  if (phase_ != Phase::Talking) return;
  const SmtpDialogue::Step step = dialogue_->OnEncrypted();
  Follow(step);
}

void SmtpClient::OnSslErrors(const QList<QSslError>& errors) {
  // Never ignored: the handshake fails and the sending ends with these reasons.
  QStringList reasons;
  for (const QSslError& error : errors) reasons.append(error.errorString());
  // Kept for OnSocketError's handshake message, one reason per line.
  sslErrors_ = reasons.join(u'\n');
  log_.LogLine(QStringLiteral("TLS Error: ") + reasons.join(QStringLiteral("; ")));
}

void SmtpClient::OnBytesWritten() {
  // Every write progress restarts the reply timer, so a slow upload does not time out while bytes
  // still leave.
  if (phase_ == Phase::Talking || phase_ == Phase::SendingBody) Arm(options_.replyTimeout);
  if (phase_ == Phase::SendingBody) PumpBody();
}

// True when the event is handled here: nothing in Idle, could-not-connect in Connecting, a normal
// end in Quitting; only Talking and SendingBody return false so the caller reports a failure.
bool SmtpClient::EndedOutsideSending() {
  switch (phase_) {
    case Phase::Idle: return true;
    case Phase::Connecting: CouldNotConnect(); return true;
    case Phase::Quitting: End(); return true;
    case Phase::Talking:
    case Phase::SendingBody: return false;
  }
  return true;
}

void SmtpClient::OnSocketError(QAbstractSocket::SocketError error) {
  if (EndedOutsideSending()) return;
  log_.LogLine(QStringLiteral("Socket Error: ") + socket_.errorString());
  if (error == QAbstractSocket::SslHandshakeFailedError) {
    Conclude(-1,
             QStringLiteral("The encrypted connection to %1 could not be made, so nothing was sent:\n%2")
                 .arg(host_, sslErrors_.isEmpty() ? socket_.errorString() : sslErrors_),
             kClientTitle, MessageIcon::Warning, false);
    return;
  }
  Conclude(-1,
           error == QAbstractSocket::RemoteHostClosedError
               ? QStringLiteral("The server closed the connection before the message was accepted.")
               : QStringLiteral("The connection to the server failed: ") + socket_.errorString(),
           kClientTitle, MessageIcon::Information, false);
}

void SmtpClient::OnDisconnected() {
  if (EndedOutsideSending()) return;
  Conclude(-1, QStringLiteral("The server closed the connection before the message was accepted."), kClientTitle,
           MessageIcon::Information, false);
}

void SmtpClient::OnDeadline() {
  if (EndedOutsideSending()) return;
  Conclude(-1, QStringLiteral("The server did not answer in time."), kClientTitle, MessageIcon::Information, false);
}

void SmtpClient::OnSendingLimit() {
  if (phase_ == Phase::Idle) return;
  if (phase_ == Phase::Quitting) {
    End();
    return;
  }
  // Rounded up to whole seconds: 90,500 ms shows as 91.
  const int seconds = (sendingLimit_.interval() + 999) / 1000;
  Stop(QStringLiteral("The sending was stopped after %1 seconds without the server accepting the message.")
           .arg(seconds));
}

void SmtpClient::Cancel() {
  if (phase_ == Phase::Idle) return;
  if (phase_ == Phase::Quitting) {  // the sending has already ended; only QUIT's answer is awaited
    End();
    return;
  }
  log_.LogLine(QStringLiteral("Cancelled"));
  Stop(QStringLiteral("The sending was cancelled before the server accepted the message."));
}

void SmtpClient::Stop(const QString& error) {
  result_ = -1;
  error_ = error;
  errorTitle_ = kClientTitle;
  errorIcon_ = MessageIcon::Information;
  // The work file is closed before QUIT, so no more of it is read.
  bodyFile_.reset();
  // Between commands the server is told goodbye; in the middle of the message QUIT would be
  // taken as part of it, so the connection is only dropped.
  if (phase_ == Phase::Talking && socket_.state() == QAbstractSocket::ConnectedState) {
    SmtpCommand(QStringLiteral("QUIT"));
    // flush tries to push QUIT out before End aborts the socket.
    socket_.flush();
  }
  End();
}

void SmtpClient::SmtpCommand(const QString& line, bool secret) {
  dialogue_->Sent(line, secret);
  // The secret line itself never reaches the log; only this note does.
  if (secret) log_.LogLine(QStringLiteral("SendData (100): (sign-in data, not logged)"));
  SendData(EncodeCp1252(line) + "\r\n", !secret);
  Arm(options_.replyTimeout);
}

void SmtpClient::SendData(const QByteArray& bytes, bool logged) {
  if (logged) log_.LogLine(QStringLiteral("SendData (100): ") + DecodeCp1252(bytes.left(kLoggedChars)));
  // A short write is only logged; the reply timeout or a socket error then ends the sending.
  if (socket_.write(bytes) != bytes.size()) log_.LogLine(QStringLiteral("SendData Error: ") + socket_.errorString());
}

void SmtpClient::StartBody() {
  bodyStarted_ = true;
  phase_ = Phase::SendingBody;
  // A fresh encoder, so no state carries over from an earlier sending.
  encoder_ = DataEncoder();
  const QDateTime now = QDateTime::currentDateTime();
  // A 551 may have forwarded the recipient: the header names the address the server took.
  const bool forwarded = dialogue_->mailTo() != to_.address;
  // The uuencoded header uses the typed From and To with their names; the MIME header uses the
  // parsed mailboxes and the content lines from WriteMimeBody.
  QByteArray head = uuencoded_ ? MailHeaderBlock(Rfc5322Date(now), typedFrom_, forwarded ? dialogue_->mailTo() : typedTo_,
                                                 subject_)
                               : MimeHeaderBlock(MimeHead{now, messageId_, from_, Mailbox{to_.name, dialogue_->mailTo()},
                                                          subject_},
                                                 contentHeaders_);
  if (!workFile_.isEmpty()) {
    bodyFile_ = std::make_unique<QFile>(workFile_);
    if (!bodyFile_->open(QIODevice::ReadOnly)) {
      Conclude(-1, QStringLiteral("Error when attaching files: ") + bodyFile_->errorString(), {},
               MessageIcon::Warning, false);
      return;
    }
    if (uuencoded_) head += "\r\n";  // the empty first body line before the work file
  }
  // The header bypasses the encoder because its lines already end in CR LF; the encoder starts at
  // a line start, so a first body line beginning with '.' is still doubled.
  SendData(head);
  PumpBody();
}

void SmtpClient::PumpBody() {
  // Refills only while less than 64 KiB (8 × 8192) waits in the socket; OnBytesWritten calls back
  // as it drains.
  while (phase_ == Phase::SendingBody && socket_.bytesToWrite() < kMaxQueuedBytes) {
    QByteArray chunk;
    if (bodyFile_) {
      chunk = bodyFile_->read(kChunkBytes);
      // An empty read that is not at the end means a read error.
      if (chunk.isEmpty() && !bodyFile_->atEnd()) {
        // Ending the data here would pass a cut-off message as whole: drop the connection instead.
        Conclude(-1, QStringLiteral("Error when attaching files: ") + bodyFile_->errorString(), {},
                 MessageIcon::Warning, false);
        return;
      }
    } else {
      // Past the end of the text mid gives an empty chunk, which ends the body below.
      chunk = text_.mid(textSent_, kChunkBytes);
      textSent_ += chunk.size();
    }
    if (chunk.isEmpty()) {
      bodyFile_.reset();
      phase_ = Phase::Talking;
      // A MIME body ends with its own line end; the uuencoded body keeps its empty last line.
      const QByteArray last = encoder_.Finish();
      // A MIME body that ends at a line start needs only ".\r\n"; otherwise, and always for
      // uuencoded, "\r\n.\r\n" also ends the last line. E.g. a body ending in "==\r\n" gets
      // ".\r\n".
      SendData(last + (!uuencoded_ && encoder_.atLineStart() ? QByteArray(".\r\n") : QByteArray(kEndOfData)));
      // The dialogue then waits for the reply to the end of the data.
      dialogue_->MessageSent();
      Arm(options_.replyTimeout);
      return;
    }
    SendData(encoder_.Feed(chunk));
  }
}

void SmtpClient::Conclude(int result, const QString& error, const QString& title, MessageIcon icon, bool quit) {
  result_ = result;
  error_ = error;
  errorTitle_ = title;
  errorIcon_ = icon;
  bodyFile_.reset();
  // Without quit, or with the connection already gone, the exchange ends now; otherwise QUIT is
  // sent and End follows on its answer, a disconnect or the shorter timer.
  if (!quit || socket_.state() != QAbstractSocket::ConnectedState) {
    End();
    return;
  }
  phase_ = Phase::Quitting;
  reader_.Reset();
  SmtpCommand(QStringLiteral("QUIT"));
  Arm(std::min(options_.replyTimeout, kQuitWait));
}

void SmtpClient::CouldNotConnect() {
  result_ = -1;
  error_ = QStringLiteral("Could not connect");
  errorTitle_ = kClientTitle;
  errorIcon_ = MessageIcon::Information;
  End();
}

void SmtpClient::End() {
  // Idle is set first, so signals raised by abort below are ignored by EndedOutsideSending.
  phase_ = Phase::Idle;
  deadline_.stop();
  sendingLimit_.stop();
  SocketDisconnect();
  // Quits EMailSend's local event loop.
  emit exchangeEnded();
}

void SmtpClient::SocketDisconnect() {
  log_.LogLine(QStringLiteral("SocketDisconnect"));
  // abort drops the connection at once, discarding any bytes still queued.
  socket_.abort();
}
