#pragma once

// Shared pieces of the card-picture generator: the deck styles, the colour schemes the
// emblems are painted with and the drawing entry points of the Card*.cpp files.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace cardart {

enum class Suit { Wands, Cups, Pentacles, Swords };

// The colours one scheme (the Major Arcana's or a suit's) is painted with in one deck style.
struct Ink {
  QColor line;  // outlines and engraved detail
  QColor body;  // the scheme's own colour
  QColor bodyLight;
  QColor bodyDark;
  QColor accent;  // second colour of the scheme: sword grips, gems, plumes
  QColor metal;   // gold or silver
  QColor metalDark;
  QColor glow;  // light sources: sun, stars, lantern
  QColor pale;  // white things: roses, scrolls, figures' robes
  QColor leaf;
  QColor ground;
  QColor water;
  double width = 1.6;  // outline width in emblem units
  // The deck's manner of drawing people and beasts: rounded and robed, or tall, hooded and angular.
  bool slender = false;
  QColor skin{240, 207, 168};
  QColor hair{92, 58, 34};
};

enum class Sky { Day, Dawn, Dusk, Night, Storm };

enum class Look { Parchment, Moonlit };

struct DeckStyle {
  Look look = Look::Parchment;
  bool smallPictures = false;
  QColor paper, paperShade;  // the card's ground
  QColor frame, frameLight, frameDark;
  QColor text, plaque, plaqueText;
  QString serif;  // font family of names and numerals
  Ink majors;
  Ink suits[4];
  QColor panelTop[4], panelBottom[4];  // backdrop behind the pips of each suit
};

// The style a deck folder is drawn in; unknown folders get the night style.
const DeckStyle& StyleForDeck(const QString& folder);
QColor SkyColour(const DeckStyle& style, Sky sky, bool top);

struct CardSpec {
  int number = 0;   // 1..78
  QString name;     // as the deck's card-name file gives it
  QString title;    // on the name ribbon: the name without the numeral the top plaque already shows
  QString numeral;  // top of the large card: Roman numeral, "" for the Ace and the court cards
  QString corner;   // index of the small card: numeral, "A", "2".."10", court initial
  QString caption;  // short name under the small card's picture
};

// `factor` 1 gives the table's picture; larger factors draw the same card sharper for the
// viewer, the reports and the printer.
QImage DrawLargeCard(const DeckStyle& style, const CardSpec& card, int factor = 1);
QImage DrawSmallCard(const DeckStyle& style, const CardSpec& card);

// Large and small layouts in one place.
constexpr QSize kLargeSize{186, 325};
constexpr QSize kSmallSize{64, 112};
constexpr int kSharpFactor = 3;

// ---- Pieces drawn in emblem units: the painter maps the box (-50, -60) .. (50, 60).
constexpr QRectF kEmblemBox{-50, -60, 100, 120};

enum class Major {
  Fool,
  Magician,
  HighPriestess,
  Empress,
  Emperor,
  Hierophant,
  Lovers,
  Chariot,
  Strength,
  Hermit,
  Wheel,
  Justice,
  HangedMan,
  Death,
  Temperance,
  Devil,
  Tower,
  Star,
  Moon,
  Sun,
  Judgement,
  World
};
// Cards 9 and 12 follow their names, so a deck that numbers Justice VIII shows the scales.
Major MajorForCard(int number, const QString& name);
Sky SkyForMajor(Major major);
void DrawMajorEmblem(QPainter& p, Major major, const Ink& ink);
void DrawMajorsFoolToWheel(QPainter& p, Major major, const Ink& ink);
void DrawMajorsJusticeToWorld(QPainter& p, Major major, const Ink& ink);
// Aldermoor's own compositions of the same scenes; false where a card has none yet and takes
// the other deck's, mirrored.
bool DrawAldermoorMajor(QPainter& p, Major major, const Ink& ink);
bool DrawAldermoorFoolToWheel(QPainter& p, Major major, const Ink& ink);
bool DrawAldermoorJusticeToWorld(QPainter& p, Major major, const Ink& ink);

// The scene under the pips of ranks 2..10, in scene units: ground at y = 0, 100 wide, 55 tall.
void DrawMinorScene(QPainter& p, Suit suit, int rank, const Ink& ink);
// Aldermoor's own arrangement of some of those scenes; false where it takes the other deck's.
bool DrawAldermoorMinorScene(QPainter& p, Suit suit, int rank, const Ink& ink);
bool DrawAldermoorNumberScene(QPainter& p, Suit suit, int rank, const Ink& ink);

// Court ranks 11..14.
void DrawCourtEmblem(QPainter& p, int rank, Suit suit, const Ink& ink);
// Aldermoor's own court compositions.
bool DrawAldermoorCourt(QPainter& p, int rank, Suit suit, const Ink& ink);

// A suit symbol 100 units tall, centred on the origin.
void DrawSuitSymbol(QPainter& p, Suit suit, const Ink& ink);
// One symbol `height` tall centred on `centre`, outlined `lineWidth` wide in painter units.
void DrawSuitSymbolAt(QPainter& p, Suit suit, QPointF centre, double height, const Ink& ink, double lineWidth);
// Its width in the same units.
double SuitSymbolWidth(Suit suit);
// Ranks 1..10 in the area: the Ace one large symbol, else the classic pip columns.
void DrawPips(QPainter& p, Suit suit, int rank, const QRectF& area, const Ink& ink, bool small);

// ---- Card backs and the grey blank, in CardBacks.cpp.
QImage DrawBack(const DeckStyle& style, QSize size);
QImage DrawGrayCard(QSize size);

}  // namespace cardart
