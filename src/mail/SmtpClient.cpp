#include "mail/SmtpClient.h"

#include "components/Cp1252.h"
#include "mail/MailLog.h"
#include "mail/UuCode.h"

#include <QDateTime>
#include <QEventLoop>
#include <QHostAddress>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>

namespace {

const QString kClientTitle = QStringLiteral("SMTP Client");
constexpr qint64 kChunkBytes = 8192;
// The body is handed to the socket a little at a time, so a large attachment is never held
// in memory twice.
constexpr qint64 kMaxQueuedBytes = 8 * kChunkBytes;
constexpr std::chrono::milliseconds kQuitWait{5'000};
constexpr qsizetype kLoggedChars = 100;

}  // namespace

SmtpClient::SmtpClient(Messages& messages, MailLog& log, SmtpOptions options)
    : messages_(messages), log_(log), options_(options) {
  deadline_.setSingleShot(true);
  connect(&deadline_, &QTimer::timeout, this, &SmtpClient::OnDeadline);
  connect(&socket_, &QTcpSocket::connected, this, &SmtpClient::OnConnected);
  connect(&socket_, &QTcpSocket::readyRead, this, &SmtpClient::OnReadyRead);
  connect(&socket_, &QTcpSocket::bytesWritten, this, &SmtpClient::OnBytesWritten);
  connect(&socket_, &QTcpSocket::errorOccurred, this, &SmtpClient::OnSocketError);
  connect(&socket_, &QTcpSocket::disconnected, this, &SmtpClient::OnDisconnected);
}

SmtpClient::~SmtpClient() {
  socket_.disconnect(this);
  socket_.abort();
}

int SmtpClient::EMailSend(const QString& server, const MailMessage& message) {
  if (phase_ != Phase::Idle) return -1;
  if (!IsSingleLine(message.from) || !IsSingleLine(message.to) || !IsSingleLine(message.subject)) {
    messages_.Show(QStringLiteral("The return address, the recipient and the subject must each be a single line."),
                   kClientTitle, MessageButtons::Ok, MessageIcon::Warning);
    return -1;
  }

  // The work file lives in a private folder that goes away with the sending.
  std::optional<QTemporaryDir> workDir;
  workFile_.clear();
  if (!message.attachments.isEmpty()) {
    workDir.emplace();
    const QString path = workDir->filePath(QStringLiteral("ATTACH.BIN"));
    const MailFileError error = workDir->isValid()
                                    ? BuildAttachmentFile(message.text, message.attachments, path)
                                    : MailFileError{int(QFileDevice::OpenError), workDir->errorString()};
    if (!error.ok()) {
      messages_.Show(QStringLiteral("Error when attaching files: ") + error.text, {}, MessageButtons::Ok,
                     MessageIcon::Warning);
      return -1;
    }
    workFile_ = path;
  }

  dialogue_.emplace(message.from, message.to);
  reader_.Reset();
  subject_ = message.subject;
  text_ = EncodeCp1252(message.text);
  textSent_ = 0;
  bodyStarted_ = false;
  result_ = 0;
  error_.clear();

  // Any earlier connection is closed; a dotted address is used as an address, anything else
  // as a host name.
  socket_.abort();
  phase_ = Phase::Connecting;
  Arm(options_.connectTimeout);
  if (IsDottedAddress(server)) {
    socket_.connectToHost(QHostAddress(server), options_.port);
  } else {
    socket_.connectToHost(server, options_.port);
  }

  QEventLoop loop;
  connect(this, &SmtpClient::exchangeEnded, &loop, &QEventLoop::quit);
  if (phase_ != Phase::Idle) loop.exec();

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
  const QByteArray data = socket_.readAll();
  if (phase_ == Phase::Quitting) {
    if (!reader_.Feed(data).empty()) End();  // the answer to QUIT
    return;
  }
  if (phase_ != Phase::Talking && phase_ != Phase::SendingBody) return;
  for (const SmtpReply& reply : reader_.Feed(data)) {
    log_.LogLine(QStringLiteral("Receive (100): ") +
                 DecodeCp1252(reply.lines.isEmpty() ? QByteArray() : reply.lines.front()).left(kLoggedChars));
    const SmtpDialogue::Step step = dialogue_->OnReply(reply);
    if (step.result == 1 && phase_ == Phase::SendingBody) {
      // Only the reply to the end mark accepts the message.
      Conclude(-1, QStringLiteral("The server answered before the whole message was sent."), kClientTitle,
               MessageIcon::Information, false);
      return;
    }
    if (step.result != 0) {
      Conclude(step.result, step.error, step.errorTitle, MessageIcon::Information, reply.readable());
      return;
    }
    if (step.sendMessage) {
      if (!bodyStarted_) StartBody();
    } else if (!step.command.isEmpty()) {
      SmtpCommand(step.command);
    }
    if (phase_ == Phase::Idle) return;
  }
}

void SmtpClient::OnBytesWritten() {
  if (phase_ == Phase::Talking || phase_ == Phase::SendingBody) Arm(options_.replyTimeout);
  if (phase_ == Phase::SendingBody) PumpBody();
}

void SmtpClient::OnSocketError(QAbstractSocket::SocketError error) {
  switch (phase_) {
    case Phase::Idle: return;
    case Phase::Connecting: CouldNotConnect(); return;
    case Phase::Quitting: End(); return;
    case Phase::Talking:
    case Phase::SendingBody:
      log_.LogLine(QStringLiteral("Socket Error: ") + socket_.errorString());
      Conclude(-1,
               error == QAbstractSocket::RemoteHostClosedError
                   ? QStringLiteral("The server closed the connection before the message was accepted.")
                   : QStringLiteral("The connection to the server failed: ") + socket_.errorString(),
               kClientTitle, MessageIcon::Information, false);
      return;
  }
}

void SmtpClient::OnDisconnected() {
  switch (phase_) {
    case Phase::Idle: return;
    case Phase::Connecting: CouldNotConnect(); return;
    case Phase::Quitting: End(); return;
    case Phase::Talking:
    case Phase::SendingBody:
      Conclude(-1, QStringLiteral("The server closed the connection before the message was accepted."),
               kClientTitle, MessageIcon::Information, false);
      return;
  }
}

void SmtpClient::OnDeadline() {
  switch (phase_) {
    case Phase::Idle: return;
    case Phase::Connecting: CouldNotConnect(); return;
    case Phase::Quitting: End(); return;
    case Phase::Talking:
    case Phase::SendingBody:
      Conclude(-1, QStringLiteral("The server did not answer in time."), kClientTitle, MessageIcon::Information,
               false);
      return;
  }
}

void SmtpClient::SmtpCommand(const QString& line) {
  dialogue_->Sent(line);
  SendData(EncodeCp1252(line) + "\r\n");
  Arm(options_.replyTimeout);
}

void SmtpClient::SendData(const QByteArray& bytes) {
  log_.LogLine(QStringLiteral("SendData (100): ") + DecodeCp1252(bytes.left(kLoggedChars)));
  if (socket_.write(bytes) != bytes.size()) log_.LogLine(QStringLiteral("SendData Error: ") + socket_.errorString());
}

void SmtpClient::StartBody() {
  bodyStarted_ = true;
  phase_ = Phase::SendingBody;
  encoder_ = DataEncoder();
  QByteArray head = MailHeaderBlock(MailDateText(QDateTime::currentDateTime(), QLocale::system()),
                                    dialogue_->mailFrom(), dialogue_->mailTo(), subject_);
  if (!workFile_.isEmpty()) {
    bodyFile_ = std::make_unique<QFile>(workFile_);
    if (!bodyFile_->open(QIODevice::ReadOnly)) {
      Conclude(-1, QStringLiteral("Error when attaching files: ") + bodyFile_->errorString(), {},
               MessageIcon::Warning, false);
      return;
    }
    head += "\r\n";  // the empty first body line before the work file
  }
  SendData(head);
  PumpBody();
}

void SmtpClient::PumpBody() {
  while (phase_ == Phase::SendingBody && socket_.bytesToWrite() < kMaxQueuedBytes) {
    QByteArray chunk;
    if (bodyFile_) {
      chunk = bodyFile_->read(kChunkBytes);
      if (chunk.isEmpty() && !bodyFile_->atEnd()) {
        // Ending the data here would pass a cut-off message as whole: drop the connection instead.
        Conclude(-1, QStringLiteral("Error when attaching files: ") + bodyFile_->errorString(), {},
                 MessageIcon::Warning, false);
        return;
      }
    } else {
      chunk = text_.mid(textSent_, kChunkBytes);
      textSent_ += chunk.size();
    }
    if (chunk.isEmpty()) {
      bodyFile_.reset();
      phase_ = Phase::Talking;
      SendData(encoder_.Finish() + kEndOfData);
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
  phase_ = Phase::Idle;
  deadline_.stop();
  SocketDisconnect();
  emit exchangeEnded();
}

void SmtpClient::SocketDisconnect() {
  log_.LogLine(QStringLiteral("SocketDisconnect"));
  socket_.abort();
}
