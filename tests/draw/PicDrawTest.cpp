/*
 * Exercises PicDraw, which draws text, lines and boxes on the surface it is pointed at, against a
 * FakeSurface. The fake records each call as a string and measures every character as 10 wide and
 * 20 high. The fixture hands the fake to PicDraw in SetUp. The tests then check text placement,
 * measuring, word fitting and wrapping, line styles, colour handling and font substitution, as
 * well as the free colour helpers and image surfaces.
 */
#include "draw/Colors.h"
#include "draw/PicDraw.h"
#include "draw/Surface.h"
#include "shell/ProgramState.h"
#include "support/FakeSurface.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

class PicDrawTest : public ::testing::Test {
 protected:
  // pSurfacePic aims drawing at the fake and leaves DrawTarget at 0. Other targets, such as 5, or
  // -1 with no print job running, draw nothing.
  void SetUp() override { draw.pSurfacePic(&surface); }
  ProgramState state;
  // PicDraw is built on the program state's scale, so the state must be constructed before it, as
  // the member order ensures.
  PicDraw draw{state.scale};
  FakeSurface surface;
};

}  // namespace

TEST_F(PicDrawTest, PlacesTextByItsCorner) {
  draw.pcxPrint(0, 99, 5, QStringLiteral("ab"));      // 20 wide: (100 - 20) / 2 = 40
  // Centred both ways: 50 - 30 / 2 = 35 across and 50 - 20 / 2 = 40 down.
  draw.pcxyPrint(50, 50, QStringLiteral("abc"));      // 30 wide, 20 high
  // prPrint ends the text at x, so 100 - 40 = 60.
  draw.prPrint(100, 7, QStringLiteral("abcd"));
  draw.pPrint(3, 4, QStringLiteral("x"));
  EXPECT_EQ(surface.drawn, (QStringList{"text 40,5 ab", "text 35,40 abc", "text 60,7 abcd", "text 3,4 x"}));
}

TEST_F(PicDrawTest, MeasuresTheLetterX) {
  int w = -1, h = -1, pitch = -1, height = -1;
  draw.pCharSize(w, h);
  // Only the pitch is checked here, and pTextHt agrees with it.
  draw.pLineHt(pitch, height);
  EXPECT_EQ(w, 10);
  EXPECT_EQ(h, 20);
  EXPECT_EQ(pitch, 20);
  EXPECT_EQ(draw.pTextHt(), 20);
  EXPECT_EQ(draw.pTextWd(QStringLiteral("abc")), 30);
}

TEST_F(PicDrawTest, NoSurfaceDrawsNothingAndMeasuresZero) {
  draw.pSurface(2);  // not a mode: nothing changes
  EXPECT_EQ(draw.DrawTarget, 0);
  // With target 5, measuring leaves its outputs untouched, widths come back as 0, drawing is
  // dropped and pForeColor returns 0.
  draw.DrawTarget = 5;
  int w = 7, h = 8;
  draw.pCharSize(w, h);
  EXPECT_EQ(w, 7);
  EXPECT_EQ(h, 8);
  EXPECT_EQ(draw.pTextWd(QStringLiteral("abc")), 0);
  draw.pPrint(1, 1, QStringLiteral("x"));
  draw.pBox(0, 0, 5, 5);
  EXPECT_EQ(draw.pForeColor(0xFF), 0u);
  EXPECT_TRUE(surface.drawn.isEmpty());
  draw.DrawTarget = -1;  // the printer, but no print job runs
  draw.pLine(0, 0, 1, 1);
  EXPECT_TRUE(surface.drawn.isEmpty());
}

// pTextLines splits only on CR LF. A trailing pair adds no empty line, an empty text gives one
// empty line, and a lone LF stays inside its line.
TEST(PicDrawLines, CutAtEveryCrLf) {
  const struct {
    const char* text;
    QStringList lines;
  } cases[] = {
      {"a\r\nb", {"a", "b"}},
      {"a\r\n", {"a"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"", {""}},
      {"a\nb", {"a\nb"}},
  };
  for (const auto& c : cases) EXPECT_EQ(PicDraw::pTextLines(QString::fromLatin1(c.text)), c.lines) << c.text;
}

// start counts from 1, and the result is how many characters from there fit. A piece must be
// strictly narrower than the width.
TEST_F(PicDrawTest, TextFitTakesWholeWordsNarrowerThanTheWidth) {
  const QString text = QStringLiteral("aaa bbb cc");
  const struct {
    int start, width, length;
  } cases[] = {
      {1, 71, 7},   // "aaa bbb" is 70 wide
      {1, 70, 3},   // equal width does not fit: the last word moves on
      {1, 101, 10}, // everything
      {1, 30, 0},   // not even the first word
      {4, 50, 4},   // " bbb" with its leading space
      {9, 100, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(draw.pTextFit(c.start, c.width, text), c.length) << c.start << "/" << c.width;
}

TEST_F(PicDrawTest, TextFitFindsTheLongestFittingPieceOfALongLine) {
  // Every character is 10 wide, so a piece fits when it has fewer than width / 10 characters.
  const QString text = QStringLiteral("one two  three four five six seven eight nine ten eleven twelve thirteen");
  for (int start : {1, 4, 5, 9}) {
    // Widths step by 5 up to the whole text plus two characters, so exact multiples of 10 test the
    // strict bound at every piece end.
    for (int width = 0; width <= 10 * static_cast<int>(text.size()) + 20; width += 5) {
      int longest = 0;  // the longest piece from start that ends before a space or at the end
      // The reference counts only pieces that end just before a space or at the end of the text.
      for (int end = start - 1; end <= text.size(); ++end) {
        const bool piece = end == text.size() || (end >= start - 1 && text[end] == u' ');
        if (piece && 10 * (end - start + 1) < width) longest = end - start + 1;
      }
      EXPECT_EQ(draw.pTextFit(start, width, text), longest) << start << "/" << width;
    }
  }
}

TEST_F(PicDrawTest, TextWrapBreaksEachLineAndAdvancesPastOverWideWords) {
  // Spaces at either end and at each break are dropped, an empty CR LF line survives as an empty
  // string, and a text of spaces alone gives no lines.
  EXPECT_EQ(draw.pTextWrap(0, 70, QStringLiteral("  aaa bbb cc dd  ")), (QStringList{"aaa bbb", "cc dd"}));
  EXPECT_EQ(draw.pTextWrap(0, 60, QStringLiteral("aaa\r\n\r\nbb")), (QStringList{"aaa", "", "bb"}));
  EXPECT_TRUE(draw.pTextWrap(0, 60, QStringLiteral("    ")).isEmpty());
  // A word wider than the column goes out one character per piece, but it ends.
  EXPECT_EQ(draw.pTextWrap(0, 19, QStringLiteral("abc")), (QStringList{"a", "b", "c"}));
  // The last single character of a line is kept.
  EXPECT_EQ(draw.pTextWrap(0, 40, QStringLiteral("aaa b")), (QStringList{"aaa", "b"}));
}

// Lines are drawn 20 apart while they fit above bottom, and the next free y is written back into
// bottom. Unlike pTextWrap, later lines keep the space they broke on. With bottom 130, the third
// line at 140 is not drawn, yet bottom still becomes 140.
TEST_F(PicDrawTest, TextBoxStopsAtTheBottomAndReportsTheNextFreeY) {
  int bottom = 1000;
  draw.pTextBox(10, 100, 80, bottom, QStringLiteral("aaa bbb cc dd"));
  EXPECT_EQ(surface.drawn, (QStringList{"text 10,100 aaa bbb", "text 10,120  cc dd"}));
  EXPECT_EQ(bottom, 140);

  surface.drawn.clear();
  bottom = 130;
  draw.pTextBox(10, 100, 40, bottom, QStringLiteral("aa bb cc\r\ndd"));
  EXPECT_EQ(surface.drawn, (QStringList{"text 10,100 aa", "text 10,120  bb"}));
  EXPECT_EQ(bottom, 140);

  surface.drawn.clear();
  bottom = 77;
  draw.pTextBox(10, 100, 40, bottom, QStringLiteral("   "));
  EXPECT_TRUE(surface.drawn.isEmpty());
  // When nothing is drawn, bottom keeps its value.
  EXPECT_EQ(bottom, 77);
}

// pLineStyle draws its one line at width 1 in its own style and then restores the width and style,
// so the later pLine uses width 3 and style 0. pDrawWidth returns the width it replaces.
TEST_F(PicDrawTest, LineStylesAndWidthsAreRestored) {
  draw.pDrawWidth(3);
  draw.pLineStyle(0, 0, 10, 0, 2);
  draw.pLine(0, 0, 0, 10);
  EXPECT_EQ(surface.drawn, (QStringList{"line 0,0-10,0 w1 s2", "line 0,0-0,10 w3 s0"}));
  EXPECT_EQ(draw.pDrawWidth(1), 3);
}

// Each call returns the colour set before it, first 0 and then 0xFF. The value that reaches the
// fake has red and blue swapped and the high byte dropped, so 0x80112233 becomes 0x332211.
TEST_F(PicDrawTest, ARefusedColourIsRebuiltOnce) {
  EXPECT_EQ(draw.pForeColor(0x0000FF), 0u);
  EXPECT_EQ(draw.pForeColor(0x80112233), 0xFFu);
  EXPECT_EQ(surface.foreColor, 0x332211u);  // red and blue exchanged, high byte dropped
}

// PrinterFontName matches exactly, so only the mixed-case "Ms Sans Serif" maps to Arial. FontSet
// trims trailing spaces from the family and takes its flags as bold, italic, underline.
TEST_F(PicDrawTest, FontSetSubstitutesPrinterFontsExactly) {
  EXPECT_EQ(PrinterFontName(QStringLiteral("Ms Sans Serif")), QStringLiteral("Arial"));
  EXPECT_EQ(PrinterFontName(QStringLiteral("MS Sans Serif")), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(PrinterFontName(QStringLiteral("Velquin")), QStringLiteral("VelquinTT"));
  draw.FontSet(QStringLiteral("Times New Roman  "), 12, true, false, true);
  EXPECT_EQ(surface.font.family(), QStringLiteral("Times New Roman"));
  EXPECT_TRUE(surface.font.bold());
  EXPECT_TRUE(surface.font.underline());
  EXPECT_FALSE(surface.font.italic());
  EXPECT_EQ(surface.font.pointSizeF(), 12.0);
}

// pColor ignores case and returns 0 for names it lacks, such as grey, while gray is known. Red
// sits in the low byte, as pColorRGB shows. pColorHex writes &H and seven zero-padded digits,
// keeping only the low seven. pColorLum gives 240 for white and 1 for black. pColorText picks
// black or white by that lightness.
TEST(Colors, NamedColoursHexAndLightness) {
  EXPECT_EQ(pColor(QStringLiteral("WhItE")), 0xFFFFFFu);
  EXPECT_EQ(pColor(QStringLiteral("lightblue")), 0xFF0000u);
  EXPECT_EQ(pColor(QStringLiteral("darkblue")), 0x800000u);
  EXPECT_EQ(pColor(QStringLiteral("grey")), 0u);
  EXPECT_EQ(pColor(QStringLiteral("palepink")), 0x6071FFu);
  EXPECT_EQ(pColorHex(0xFFFFFF), QStringLiteral("&H0FFFFFF"));
  EXPECT_EQ(pColorHex(0xFF), QStringLiteral("&H00000FF"));
  EXPECT_EQ(pColorHex(0x12345678), QStringLiteral("&H2345678"));
  EXPECT_EQ(pColorLum(0xFFFFFF), 240);
  EXPECT_EQ(pColorLum(0), 1);
  EXPECT_EQ(pColorLum(pColor(QStringLiteral("darkblue"))), 61);
  EXPECT_EQ(pColorLum(pColor(QStringLiteral("gray"))), 181);
  EXPECT_EQ(pColorText(0xFFFFFF), 0u);
  EXPECT_EQ(pColorText(pColor(QStringLiteral("darkblue"))), 0xFFFFFFu);
  EXPECT_EQ(pColorText(pColor(QStringLiteral("gray"))), 0u);
  int r, g, b;
  pColorRGB(0x30B0C0, r, g, b);
  EXPECT_EQ(r, 0xC0);
  EXPECT_EQ(g, 0xB0);
  EXPECT_EQ(b, 0x30);
}

// pPicCopy puts the 2x3 card's top left at (1,1). pPicRotate puts it at (5,5) turned end to end,
// so the red pixel at the card's (0,0) lands at (5 + 1, 5 + 2) = (6,7).
TEST(ImageSurfaces, CopyAndTurnPictures) {
  ImageSurface card(QSize(2, 3), 0xFFFFFF);
  card.PaintImage([](QPainter& p) { p.fillRect(0, 0, 1, 1, Qt::red); });
  ImageSurface table(QSize(10, 10), 0x000000);
  PicDraw::pPicCopy(card, table, 1, 1);
  PicDraw::pPicRotate(card, table, 5, 5);
  EXPECT_EQ(table.image().pixelColor(1, 1), QColor(Qt::red));
  EXPECT_EQ(table.image().pixelColor(2, 3), QColor(Qt::white));
  EXPECT_EQ(table.image().pixelColor(5, 5), QColor(Qt::white));
  EXPECT_EQ(table.image().pixelColor(6, 7), QColor(Qt::red));  // the corner turned to the other end
  EXPECT_EQ(table.image().pixelColor(0, 0), QColor(Qt::black));
}

// Box draws only an outline that includes both corners: (3,3) inside it and (6,6) outside it stay
// white.
TEST(ImageSurfaces, BoxesIncludeBothCorners) {
  ImageSurface picture(QSize(10, 10), 0xFFFFFF);
  picture.Box(2, 2, 5, 6);
  EXPECT_EQ(picture.image().pixelColor(2, 2), QColor(Qt::black));
  EXPECT_EQ(picture.image().pixelColor(5, 6), QColor(Qt::black));
  EXPECT_EQ(picture.image().pixelColor(3, 3), QColor(Qt::white));
  EXPECT_EQ(picture.image().pixelColor(6, 6), QColor(Qt::white));
}
