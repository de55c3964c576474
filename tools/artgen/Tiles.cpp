// Tiles/00.jpg .. Tiles/21.jpg: the table tops of the Tiles menu, entry k being file k.

#include "Artgen.h"
#include "TileMakers.h"

#include <QDir>

#include <cstdio>
#include <functional>

using namespace tiles;

namespace {

// Turns a Tiles menu index into its picture. Parameterised makers get their palette and seed here,
// and each case has its own seed, so every tile comes out the same on each run. An index outside
// 0..21 matches no case and falls through to an empty QImage.
QImage MakeTile(int index) {
  switch (index) {
    case 0: return StuccoTile();
    case 1:  // Green Swirl Dark
      return SwirlTile({{{0.0, QColor(6, 26, 14)}, {0.45, QColor(20, 64, 34)}, {0.75, QColor(44, 104, 58)},
                         {1.0, QColor(92, 150, 92)}}, 0.32, 1101});
    case 2:  // Light Blue Marble: the default table, so calm and light enough for dark text
      return MarbleTile({{{0.0, QColor(190, 210, 230)}, {0.5, QColor(208, 224, 240)}, {1.0, QColor(228, 238, 248)}},
                         QColor(136, 160, 192), QColor(238, 245, 252), 1, 2, 0.45, 0.75, 1201});
    case 3:  // Green Swirl
      return SwirlTile({{{0.0, QColor(40, 96, 52)}, {0.4, QColor(84, 150, 88)}, {0.7, QColor(140, 190, 128)},
                         {1.0, QColor(206, 230, 178)}}, 0.22, 1301});
    case 4:  // Marble Gray/Yellow
      return MarbleTile({{{0.0, QColor(150, 148, 140)}, {0.45, QColor(188, 184, 170)}, {0.7, QColor(214, 200, 150)},
                          {1.0, QColor(232, 214, 140)}},
                         QColor(92, 88, 80), QColor(236, 222, 156), 2, 1, 0.75, 0.7, 1401});
    case 5: return PulpTile();
    case 6: return CarpetTile();
    case 7:  // Marble Green Gray
      return MarbleTile({{{0.0, QColor(110, 124, 116)}, {0.5, QColor(150, 164, 152)}, {1.0, QColor(186, 196, 184)}},
                         QColor(40, 72, 54), QColor(214, 226, 214), 1, 1, 0.8, 0.8, 1707});
    case 8: return ReliefTile(QColor(96, 62, 36), QColor(168, 120, 74), 1801);
    case 9: return ReliefTile(QColor(108, 110, 112), QColor(176, 178, 180), 1901);
    // Each pebble cell takes one of these stone colours at random and scales it by 0.9 to 1.1, so
    // the list needs at least one entry.
    case 10:  // Pebbles Dark
      return PebbleTile({{QColor(84, 80, 76), QColor(62, 60, 58), QColor(96, 86, 72), QColor(70, 72, 78),
                          QColor(110, 102, 92)},
                         QColor(16, 14, 12), 7, 0.22, 2001});
    case 11:  // Pebbles Lt Blue
      return PebbleTile({{QColor(168, 190, 212), QColor(150, 176, 202), QColor(190, 206, 222),
                          QColor(140, 162, 186), QColor(200, 212, 224)},
                         QColor(70, 88, 110), 7, 0.18, 2101});
    case 12: return BlueGrainTile();
    case 13: return CreaseTile();
    case 14:  // Gray Vertical Grain
      return WoodTile({QColor(178, 176, 172), QColor(96, 94, 92), 10, 0.3, 0.35, true, 2401});
    case 15: return SlatTile();
    case 16:  // Orange/Brown Swirl
      return SwirlTile({{{0.0, QColor(70, 30, 10)}, {0.4, QColor(140, 66, 20)}, {0.7, QColor(206, 116, 36)},
                         {1.0, QColor(244, 178, 88)}}, 0.28, 2601});
    case 17:  // Wood Blonde
      return WoodTile({QColor(236, 208, 158), QColor(186, 140, 84), 5, 0.7, 0.45, false, 2701});
    case 18:  // Wood Mahogany
      return WoodTile({QColor(152, 66, 40), QColor(84, 30, 18), 6, 0.6, 0.5, false, 2801});
    case 19: return MapleTile();
    case 20:  // Wood Dark Mahogany
      return WoodTile({QColor(92, 38, 24), QColor(40, 14, 8), 6, 0.6, 0.5, false, 3001});
    case 21: return SquaresTile();
  }
  return {};
}

}  // namespace

// Creates Tiles/ under appDir, then renders and saves each tile in index order. It stops and
// returns false at the first folder or save failure, and tiles already written stay on disk.
bool WriteTiles(const QString& appDir) {
  const QString folder = appDir + "/Tiles";
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "artgen: cannot create %s\n", qPrintable(folder));
    return false;
  }
  // The upper bound 21 must match the last case of MakeTile. Each name is the index padded to two
  // digits, so index 7 is written as "07.jpg".
  for (int index = 0; index <= 21; ++index) {
    const QString path = folder + QString("/%1.jpg").arg(index, 2, 10, QChar('0'));
    // Every tile is saved as JPEG at quality 85.
    if (!MakeTile(index).save(path, "JPG", 85)) {
      std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
      return false;
    }
  }
  return true;
}
