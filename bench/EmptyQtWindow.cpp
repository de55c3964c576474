// The yardstick for the interactive start: a Qt widgets application that shows an empty main
// window (bench/FirstPaintQuit.cpp ends it, as it ends the program).
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.resize(800, 600);
  window.show();
  return QApplication::exec();
}
