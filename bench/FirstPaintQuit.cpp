// Preloaded into a program (LD_PRELOAD) to time its start as a whole process: quits the
// program's event loop once its first window has painted, or, with BENCH_QUIT_AFTER_MS set,
// that many milliseconds after the application was made. With BENCH_RSS_FILE set it appends
// the resident memory (kB) at quitting to that file. The program itself is not changed.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

namespace {

void QuitRecordingMemory() {
  const QByteArray target = qgetenv("BENCH_RSS_FILE");
  if (!target.isEmpty()) {
    QFile status(QStringLiteral("/proc/self/status"));
    QFile out(QString::fromLocal8Bit(target));
    if (status.open(QIODevice::ReadOnly) && out.open(QIODevice::Append)) {
      for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) out.write(line.mid(6).trimmed().split(' ').value(0) + '\n');
      }
    }
  }
  QCoreApplication::quit();
}

class FirstPaint : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_ && qobject_cast<QWidget*>(watched)) {
      seen_ = true;
      // Runs once the whole window has been painted and flushed.
      QTimer::singleShot(0, qApp, QuitRecordingMemory);
    }
    return false;
  }

 private:
  bool seen_ = false;
};

void Arm() {
  const int after = qEnvironmentVariableIntValue("BENCH_QUIT_AFTER_MS");
  if (after > 0) {
    QTimer::singleShot(after, qApp, QuitRecordingMemory);
  } else {
    qApp->installEventFilter(new FirstPaint);
  }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Arm)
