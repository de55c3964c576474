// The two deck styles: "dovra", warm parchment with gold, and "aldermoor", night blue with
// silver lines.

#include "CardArt.h"

namespace cardart {

namespace {

// QColor parses the string, and an unparseable string gives an invalid colour.
QColor C(const char* hex) { return QColor(QString::fromLatin1(hex)); }

// Only the four body colours vary between suits. Line, metals, glow, pale, leaf, ground, water and
// width are the same for every parchment ink, and slender, skin and hair keep Ink's defaults.
Ink ParchmentInk(const char* body, const char* light, const char* dark, const char* accent) {
  Ink ink;
  ink.line = C("#3a2614");
  ink.body = C(body);
  ink.bodyLight = C(light);
  ink.bodyDark = C(dark);
  ink.accent = C(accent);
  ink.metal = C("#d9ac45");
  ink.metalDark = C("#8d6422");
  ink.glow = C("#ffe9a3");
  ink.pale = C("#fbf4e4");
  ink.leaf = C("#5f8f38");
  ink.ground = C("#a8925e");
  ink.water = C("#5d8fbb");
  ink.width = 1.25;
  return ink;
}

// Unlike ParchmentInk, this also sets slender, skin and hair. Grip and Bandage draw smaller shapes
// for slender inks.
Ink MoonlitInk(const char* body, const char* light, const char* dark, const char* accent) {
  Ink ink;
  ink.line = C("#e4eaf4");
  ink.body = C(body);
  ink.bodyLight = C(light);
  ink.bodyDark = C(dark);
  ink.accent = C(accent);
  ink.metal = C("#bfc8d8");
  ink.metalDark = C("#5f6a84");
  ink.glow = C("#f7efc6");
  ink.pale = C("#a3afc8");
  ink.leaf = C("#3f7a72");
  ink.ground = C("#1d2744");
  ink.water = C("#2b4c7c");
  ink.width = 1.1;
  ink.slender = true;
  ink.skin = C("#c8cfe0");
  ink.hair = C("#2a3150");
  return ink;
}

// `majors` is the ink for the major cards, and `suits` and the panel arrays share the indices 0–3.
DeckStyle MakeParchment() {
  DeckStyle s;
  s.look = Look::Parchment;
  s.smallPictures = true;
  s.paper = C("#f3e8cf");
  s.paperShade = C("#d8c190");
  s.frame = C("#b88a2e");
  s.frameLight = C("#ecd07a");
  s.frameDark = C("#4a3117");
  s.text = C("#3a2412");
  s.plaque = C("#6b2230");
  s.plaqueText = C("#f6e2a0");
  s.serif = QStringLiteral("Liberation Serif");
  s.majors = ParchmentInk("#8e2c3a", "#cf6670", "#571522", "#2f5b8c");
  s.suits[0] = ParchmentInk("#d0692a", "#f4a85e", "#8a3413", "#c0392b");
  s.suits[1] = ParchmentInk("#2e6aa8", "#88bbe4", "#193c6a", "#b8324a");
  s.suits[2] = ParchmentInk("#3d7e3b", "#93c474", "#1e4d25", "#b57b25");
  s.suits[3] = ParchmentInk("#7c8598", "#e2e6ee", "#434a5c", "#6d4d9c");
  // These overrides come after the ParchmentInk calls that build suits[2] and suits[3];
  // reassigning those suits later would undo them.
  s.suits[2].metal = C("#e0b440");
  s.suits[3].metal = C("#b9a9d6");
  s.suits[3].metalDark = C("#5d4884");
  const char* top[4] = {"#fbead2", "#eaf1f6", "#eff3dc", "#efedf4"};
  const char* bottom[4] = {"#efc99c", "#c3d8ea", "#d0dfae", "#d0cce2"};
  for (int i = 0; i < 4; ++i) {
    s.panelTop[i] = C(top[i]);
    s.panelBottom[i] = C(bottom[i]);
  }
  return s;
}

// The suits[2] metal overrides follow its MoonlitInk assignment for the same reason as in
// MakeParchment.
DeckStyle MakeMoonlit() {
  DeckStyle s;
  s.look = Look::Moonlit;
  s.smallPictures = false;
  s.paper = C("#14203f");
  s.paperShade = C("#070c1d");
  s.frame = C("#c3ccdd");
  s.frameLight = C("#f1f4fa");
  s.frameDark = C("#56617c");
  s.text = C("#e6ebf3");
  s.plaque = C("#dfe5ef");
  s.plaqueText = C("#18233f");
  s.serif = QStringLiteral("Liberation Serif");
  s.majors = MoonlitInk("#4c5fa0", "#97aadf", "#27325e", "#8d6cbc");
  s.suits[0] = MoonlitInk("#b4663a", "#e3a374", "#5f2d16", "#d98a48");
  s.suits[1] = MoonlitInk("#2e8d9b", "#84cfd5", "#154955", "#c55c8c");
  s.suits[2] = MoonlitInk("#3f8068", "#8cc6ab", "#1d4a3b", "#c9a94e");
  s.suits[2].metal = C("#dcc57e");
  s.suits[2].metalDark = C("#7a6530");
  s.suits[3] = MoonlitInk("#8a84b2", "#d7d3ee", "#45406c", "#a27fd6");
  const char* top[4] = {"#2a2036", "#10283d", "#15292a", "#1f1e3b"};
  const char* bottom[4] = {"#0f0b18", "#07121f", "#081213", "#0b0b1d"};
  for (int i = 0; i < 4; ++i) {
    s.panelTop[i] = C(top[i]);
    s.panelBottom[i] = C(bottom[i]);
  }
  return s;
}

}  // namespace

// Both styles are built once, on the first call, and the returned reference stays valid for the
// rest of the run. Only a case-insensitive match of "dovra" picks parchment; every other folder
// name, including an empty one, gets moonlit.
const DeckStyle& StyleForDeck(const QString& folder) {
  static const DeckStyle parchment = MakeParchment();
  static const DeckStyle moonlit = MakeMoonlit();
  return folder.compare(QStringLiteral("dovra"), Qt::CaseInsensitive) == 0 ? parchment : moonlit;
}

QColor SkyColour(const DeckStyle& style, Sky sky, bool top) {
  struct Pair {
    const char* top;
    const char* bottom;
  };
  static const Pair parchment[] = {{"#8dbbe2", "#f6ead0"},   // day
                                   {"#e9b48e", "#fbf0d2"},   // dawn
                                   {"#6b5486", "#efa776"},   // dusk
                                   {"#17214a", "#4d5d92"},   // night
                                   {"#3a384f", "#a3918a"}};  // storm
  static const Pair moonlit[] = {{"#243a74", "#6f86bc"},
                                 {"#2c2d5e", "#82709e"},
                                 {"#1b1d46", "#5e4c80"},
                                 {"#060b20", "#1f2d5a"},
                                 {"#121229", "#3e3553"}};
  // The row is taken from Sky's integer value, so that value must lie in 0–4 and the enumerators
  // must follow the row order. Any look other than Parchment reads the moonlit table.
  const Pair& pair = (style.look == Look::Parchment ? parchment : moonlit)[static_cast<int>(sky)];
  return C(top ? pair.top : pair.bottom);
}

}  // namespace cardart
