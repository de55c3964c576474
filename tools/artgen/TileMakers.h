#pragma once

// The table-top textures. Each returns one seamless square tile of kTileSize pixels.

#include <QColor>
#include <QImage>

#include <cstdint>
#include <utility>
#include <vector>

namespace tiles {

constexpr int kTileSize = 160;

using ColourRamp = std::vector<std::pair<double, QColor>>;

struct MarbleLook {
  ColourRamp body;           // cloudy ground, by noise value 0..1
  QColor vein;               // main veins
  QColor highlight;          // fine pale veins
  int veinsAcross, veinsDown;  // vein direction and count per tile (integers keep the wrap)
  double veinStrength, warp;
  std::uint64_t seed;
};

struct PebbleLook {
  std::vector<QColor> stones;  // picked per pebble
  QColor gap;
  int cells;
  double contrast;
  std::uint64_t seed;
};

struct SwirlLook {
  ColourRamp ramp;
  double bands;  // strength of the swirling contour lines
  std::uint64_t seed;
};

struct WoodLook {
  QColor light, dark;
  int rings;        // growth rings across the tile
  double warp;      // how wavy the rings are
  double figure;    // strength of the ring contrast
  bool vertical;    // grain runs up and down instead of across
  std::uint64_t seed;
};

// Stone and plaster (TileStone.cpp).
QImage StuccoTile();
QImage MarbleTile(const MarbleLook& look);
QImage PulpTile();
QImage ReliefTile(const QColor& low, const QColor& high, std::uint64_t seed);
QImage PebbleTile(const PebbleLook& look);
QImage CreaseTile();

// Fibres, wood and patterns (TileFibre.cpp).
QImage SwirlTile(const SwirlLook& look);
QImage CarpetTile();
QImage BlueGrainTile();
QImage WoodTile(const WoodLook& look);
QImage SlatTile();
QImage MapleTile();
QImage SquaresTile();

}  // namespace tiles
