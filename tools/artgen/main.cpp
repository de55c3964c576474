// artgen all DATA_DIR APP_DIR          every picture and sound
// artgen decks DATA_DIR APP_DIR        the decks only
// artgen tiles|window|sounds APP_DIR   one part
// artgen contact-sheet DECK_FOLDER OUT.png [3x]
// artgen icons THEME_DIR NAME          the desktop icon in the hicolor sizes and as SVG
#include "Artgen.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: artgen all DATA_DIR APP_DIR | decks DATA_DIR APP_DIR | tiles APP_DIR |"
               " window APP_DIR | sounds APP_DIR | contact-sheet DECK_FOLDER OUT.png [3x] | icons THEME_DIR NAME\n");
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Pictures are drawn off screen; no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments().mid(1);
  if (args.isEmpty()) return Usage();
  const QString command = args[0];
  bool ok = false;
  if ((command == u"all" || command == u"decks") && args.size() == 3) {
    QDir().mkpath(args[2]);
    ok = WriteDecks(args[1], args[2]);
    if (command == u"all") ok = ok && WriteTiles(args[2]) && WriteWindowArt(args[2]) && WriteSounds(args[2]);
  } else if (command == u"tiles" && args.size() == 2) {
    ok = WriteTiles(args[1]);
  } else if (command == u"window" && args.size() == 2) {
    ok = WriteWindowArt(args[1]);
  } else if (command == u"sounds" && args.size() == 2) {
    ok = WriteSounds(args[1]);
  } else if (command == u"icons" && args.size() == 3) {
    ok = WriteIcons(args[1], args[2]);
  } else if (command == u"contact-sheet" && (args.size() == 3 || (args.size() == 4 && args[3] == u"3x"))) {
    ok = WriteContactSheet(args[1], args[2], args.size() == 4);
  } else {
    return Usage();
  }
  return ok ? 0 : 1;
}
