// The yardstick for whole-process start-up figures: a Qt widgets application that starts,
// runs its event loop once and quits.
#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QTimer::singleShot(0, &app, &QCoreApplication::quit);
  return QApplication::exec();
}
