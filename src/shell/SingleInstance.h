#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QLocalServer;

// One running copy per user and program folder. The first copy listens; a later copy asks it
// to come to the front and then ends.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  explicit SingleInstance(const QString& appPath);
  ~SingleInstance() override;

  // True when another copy answered and was asked to come to the front.
  bool AskRunningCopyToShow();
  // Starts listening; `raise` runs whenever a later copy asks.
  void Listen(std::function<void()> raise);

  QString serverName() const { return name_; }

 private:
  QString name_;
  std::unique_ptr<QLocalServer> server_;
  std::function<void()> raise_;
};
