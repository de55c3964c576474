#include "shell/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace {
const QByteArray kRaise = "raise\n";
}

SingleInstance::SingleInstance(const QString& appPath) {
  const QByteArray key = (QDir::cleanPath(appPath) + u'|' + qEnvironmentVariable("USER")).toUtf8();
  name_ = QStringLiteral("keswin-tarot-") +
          QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::AskRunningCopyToShow() {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(500)) return false;
  socket.write(kRaise);
  socket.waitForBytesWritten(500);
  socket.disconnectFromServer();
  return true;
}

void SingleInstance::Listen(std::function<void()> raise) {
  raise_ = std::move(raise);
  server_ = std::make_unique<QLocalServer>();
  // Only this user may connect.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name_)) {
    // A copy that crashed leaves its socket file behind.
    QLocalServer::removeServer(name_);
    server_->listen(name_);
  }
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
