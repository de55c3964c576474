#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

// One running copy per user and program folder. A copy first claims a lock that the system
// gives to one process at a time and frees when that process ends; the copy holding it runs
// and listens on a local socket, and every later copy asks it to come to the front and then
// ends. Plain Unix sockets: the network library is not loaded for this.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  explicit SingleInstance(const QString& appPath);
  ~SingleInstance() override;

  // True for the copy that runs, which then listens for later copies (a socket left by a copy
  // that crashed is replaced). False when another live copy holds the lock. A lock file that
  // cannot be opened at all lets the copy run.
  bool Claim();
  // For a copy whose claim failed: asks the running copy to come to the front. That copy may
  // still be between its claim and its listening, so the request is retried for a few seconds.
  bool AskRunningCopyToShow();
  // Runs whenever a later copy asks; requests that arrive earlier wait in the socket.
  void OnShowRequest(std::function<void()> raise);

  QString serverName() const { return name_; }

 private:
  struct Caller;

  QByteArray SocketPath() const;
  void Listen();
  void AcceptCallers();
  void ReadCaller(Caller* caller);

  QString name_;
  int lockFd_ = -1;
  int listenFd_ = -1;
  QByteArray socketPath_;
  std::unique_ptr<QSocketNotifier> listening_;
  std::vector<std::unique_ptr<Caller>> callers_;
  std::function<void()> raise_;
};
