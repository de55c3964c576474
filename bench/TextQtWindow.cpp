// A second yardstick for the interactive start: the least a window that shows text asks of the
// toolkit, a main window with a menu bar and one line of text. The empty window draws no text,
// so it never loads the font configuration, the fonts or the menu bar's desktop services.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
  window.setCentralWidget(new QLabel(QStringLiteral("Keswin Tarot")));
  window.resize(800, 600);
  window.show();
  return QApplication::exec();
}
