#include "shell/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray kRaise = "raise\n";

// A socket address for `path`; false when the path is too long for one.
bool SocketAddress(const QByteArray& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
  std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  return true;
}

// Only a copy run by the same user may ask this one to come forward.
bool SameUser(int fd) {
  ucred peer{};
  socklen_t length = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::getuid();
}

}  // namespace

// One later copy connected to the running one, until it has said what it wants.
struct SingleInstance::Caller {
  int fd = -1;
  QSocketNotifier* readable = nullptr;  // owned by the SingleInstance as its child
  QByteArray said;
  ~Caller() {
    if (readable) {
      readable->setEnabled(false);
      // It may be the sender of the signal being handled.
      readable->deleteLater();
    }
    if (fd >= 0) ::close(fd);
  }
};

SingleInstance::SingleInstance(const QString& appPath) {
  const QByteArray key = (QDir::cleanPath(appPath) + u'|' + qEnvironmentVariable("USER")).toUtf8();
  name_ = QStringLiteral("keswin-tarot-") +
          QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
}

SingleInstance::~SingleInstance() {
  callers_.clear();
  listening_.reset();
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    ::unlink(socketPath_.constData());
  }
  // Closing the descriptor frees the lock; the file stays, so that every copy always locks
  // the same file.
  if (lockFd_ >= 0) ::close(lockFd_);
}

QByteArray SingleInstance::SocketPath() const { return QFile::encodeName(QDir(QDir::tempPath()).filePath(name_)); }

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
  const QByteArray path = SocketPath();
  sockaddr_un address{};
  if (!SocketAddress(path, address)) return;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  // The lock is ours, so a socket that is there already was left by a copy that crashed.
  ::unlink(path.constData());
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
    ::close(fd);
    return;
  }
  listenFd_ = fd;
  socketPath_ = path;
  listening_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  connect(listening_.get(), &QSocketNotifier::activated, this, [this] { AcceptCallers(); });
}

void SingleInstance::AcceptCallers() {
  for (;;) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;
    if (!SameUser(fd)) {
      ::close(fd);
      continue;
    }
    auto caller = std::make_unique<Caller>();
    caller->fd = fd;
    caller->readable = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    Caller* raw = caller.get();
    connect(raw->readable, &QSocketNotifier::activated, this, [this, raw] { ReadCaller(raw); });
    callers_.push_back(std::move(caller));
  }
}

void SingleInstance::ReadCaller(Caller* caller) {
  char buffer[64];
  const ssize_t got = ::read(caller->fd, buffer, sizeof buffer);
  if (got > 0) caller->said.append(buffer, got);
  const bool ended = got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR);
  const bool complete = caller->said.contains('\n') || caller->said.size() >= 64;
  if (!ended && !complete) return;
  const bool raise = caller->said.contains(kRaise.trimmed());
  // The caller is let go before the window comes forward, which may open an event loop.
  std::erase_if(callers_, [caller](const auto& c) { return c.get() == caller; });
  if (raise && raise_) raise_();
}

bool SingleInstance::AskRunningCopyToShow() {
  sockaddr_un address{};
  if (!SocketAddress(SocketPath(), address)) return false;
  constexpr int kTries = 60;
  for (int i = 0; i < kTries; ++i) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      const bool sent = ::write(fd, kRaise.constData(), static_cast<size_t>(kRaise.size())) == kRaise.size();
      ::close(fd);
      return sent;
    }
    ::close(fd);
    QThread::msleep(50);
  }
  return false;
}

void SingleInstance::OnShowRequest(std::function<void()> raise) { raise_ = std::move(raise); }
