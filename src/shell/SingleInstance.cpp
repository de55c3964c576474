#include "shell/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
const QByteArray kRaise = "raise\n";
}

SingleInstance::SingleInstance(const QString& appPath) {
  const QByteArray key = (QDir::cleanPath(appPath) + u'|' + qEnvironmentVariable("USER")).toUtf8();
  name_ = QStringLiteral("keswin-tarot-") +
          QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
}

SingleInstance::~SingleInstance() {
  server_.reset();
  // Closing the descriptor frees the lock; the file stays, so that every copy always locks
  // the same file.
  if (lockFd_ >= 0) ::close(lockFd_);
}

bool SingleInstance::Claim() {
  // The lock file sits beside the socket, in the same temporary folder.
  const QByteArray lockPath = QFile::encodeName(QDir(QDir::tempPath()).filePath(name_ + QStringLiteral(".lock")));
  const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  lockFd_ = fd;
  Listen();
  return true;
}

void SingleInstance::Listen() {
  server_ = std::make_unique<QLocalServer>();
  // Only this user may connect.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // The lock is ours, so a socket that is there already was left by a copy that crashed.
  QLocalServer::removeServer(name_);
  server_->listen(name_);
  connect(server_.get(), &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        if (socket->readAll().contains(kRaise.trimmed()) && raise_) raise_();
        socket->disconnectFromServer();
      });
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

bool SingleInstance::AskRunningCopyToShow() {
  constexpr int kTries = 60;
  for (int i = 0; i < kTries; ++i) {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (socket.waitForConnected(500)) {
      socket.write(kRaise);
      socket.flush();
      if (socket.bytesToWrite() > 0) socket.waitForBytesWritten(1000);
      const bool sent = socket.bytesToWrite() == 0;
      socket.disconnectFromServer();
      return sent;
    }
    QThread::msleep(50);
  }
  return false;
}

void SingleInstance::OnShowRequest(std::function<void()> raise) { raise_ = std::move(raise); }
