/*
 * Checks the RTF reader and writer against a plain QTextDocument. Describe turns a document into
 * one line per paragraph, so each read can be compared with a list of strings. The parameterised
 * cases cover formats, groups, alignment, symbols, Unicode, pictures, breaks, binary data and
 * malformed input. The tests also cover page setup, round trips through WriteRtf, replacing text
 * with a picture, removing control characters, and hostile inputs. Those inputs must finish within
 * the time bound and report each bound they passed in result.limits, including pictures replaced
 * by grey boxes.
 */
#include "components/Rtf.h"
#include "components/RtfText.h"
#include "support/Bounded.h"
#include "support/QtPrint.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// One line per paragraph: "^" when it starts a new page, its alignment, then each run as
// [flags size]text, pictures as <picture WxH>.
QStringList Describe(const QTextDocument& document) {
  QStringList lines;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // Only the horizontal bits are kept. Centre is checked before right, and any other alignment
    // prints as L.
    const Qt::Alignment a = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    QString line = block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore ? QStringLiteral("^") : QString();
    line += a & Qt::AlignHCenter ? QStringLiteral("C|") : a & Qt::AlignRight ? QStringLiteral("R|") : QStringLiteral("L|");
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      if (format.isImageFormat()) {
        const QTextImageFormat image = format.toImageFormat();
        // A picture is printed with its displayed size, then with the pixel size of the image
        // resource its name refers to.
        const QImage picture = document.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
        line += QStringLiteral("<picture %1x%2 of %3x%4>")
                    .arg(image.width())
                    .arg(image.height())
                    .arg(picture.width())
                    .arg(picture.height());
        continue;
      }
      QString flags;
      if (format.fontWeight() >= QFont::Bold) flags += u'b';
      if (format.fontItalic()) flags += u'i';
      if (format.fontUnderline()) flags += u'u';
      // The point size is printed as a number, so the default 24 half-points shows as 12.
      line += QStringLiteral("[%1%2]%3").arg(flags).arg(format.fontPointSize()).arg(fragment.text());
    }
    lines << line;
  }
  return lines;
}

// Without the fragment flag, input that does not start with an RTF header gives an empty document.
QStringList Read(const QByteArray& rtf, bool fragment = false) {
  QTextDocument document;
  ReadRtf(rtf, document, fragment);
  return Describe(document);
}

QByteArray PictureHex(const char* format, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  // The hex text is what a \pict group carries as its picture data.
  return bytes.toHex();
}

// The header's outer group is left open, so each case adds its own text and closing brace. The
// trailing space ends the last control word, so the text that follows starts cleanly.
const QByteArray kHeader = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Times;}}"
                           "{\\colortbl;\\red0\\green0\\blue0;}\\viewkind4\\uc1 ";

struct RtfCase {
  const char* name;
  QByteArray rtf;
  QStringList expected;
  bool fragment = false;
};

class RtfReadCases : public ::testing::TestWithParam<RtfCase> {};

// The case name becomes the test name through the lambda at the end of the instantiation.
TEST_P(RtfReadCases, GivesTheDocument) { EXPECT_EQ(Read(GetParam().rtf, GetParam().fragment), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Inputs, RtfReadCases,
    ::testing::Values(
        RtfCase{"ViewerFragment", "{\\b Focus:\\b0 \\par Go on.\\par \\b Love:\\b0 \\par Yes.\\par }",
                {"L|[b12]Focus:", "L|[12]Go on.", "L|[b12]Love:", "L|[12]Yes.", "L|"}, true},
        RtfCase{"FragmentNeedsTheFlag", "{\\b Focus:\\b0 \\par}", {"L|"}},
        RtfCase{"CharacterFormats",
                kHeader + "\\pard\\plain\\fs24 a\\b b\\i c\\ul d\\ul0 e\\i0 f\\b0 g\\ul h\\ulnone i\\plain\\fs36 j}",
                {"L|[12]a[b12]b[bi12]c[biu12]d[bi12]e[b12]f[12]g[u12]h[12]i[18]j"}},
        RtfCase{"GroupsRestoreFormats", kHeader + "a{\\b b{\\i c}d}e}", {"L|[12]a[b12]b[bi12]c[b12]d[12]e"}},
        RtfCase{"Alignment", kHeader + "\\pard\\qc Title\\par\\pard\\qr right\\par\\pard left}",
                {"C|[12]Title", "R|[12]right", "L|[12]left"}},
        RtfCase{"LinesTabsAndSymbols", kHeader + "a\\line b\\tab c \\\\ \\{x\\} d\\~e}",
                {QString::fromUtf8("L|[12]a\u2028b\tc \\ {x} d\u00A0e")}},
        RtfCase{"WindowsAndUnicodeCharacters", kHeader + "caf\\'e9 \\'80 \\u8364?\\u-4064? \\uc0\\u937 z}",
                {QString::fromUtf8("L|[12]caf\u00E9 \u20AC \u20AC\uF020 \u03A9z")}},
        RtfCase{"UnknownDestinationsAndWordsAreSkipped",
                kHeader + "{\\*\\generator Writer;}{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}\\lang1033\\widowctrl "
                          "{\\*\\bkmkstart x}text}",
                {"L|[12]text"}},
        RtfCase{"APngPicture",
                kHeader + "\\qc {\\pict\\pngblip\\picw4\\pich6\\picwgoal600\\pichgoal900 " + PictureHex("PNG", {4, 6}) + "}\\par}",
                {"C|<picture 40x60 of 4x6>", "C|"}},
        RtfCase{"AJpegPictureWithoutGoalTakesItsOwnSize",
                kHeader + "{\\pict\\jpegblip\n" + PictureHex("JPG", {8, 5}) + "\n}}", {"L|<picture 8x5 of 8x5>"}},
        RtfCase{"CutShortKeepsWhatWasRead", kHeader + "\\b one\\par two {\\i thr", {"L|[b12]one", "L|[b12]two [bi12]thr"}},
        RtfCase{"UnbalancedClosingBraces", kHeader + "a}}}}b\\par}", {"L|[12]ab", "L|"}},
        RtfCase{"HugeNumbersAreClamped", kHeader + "\\fs99999999999999999999 big\\uc99999999999 x}", {"L|[1638]bigx"}},
        RtfCase{"BadHexIsDropped", kHeader + "a\\'zzb\\'4 c\\'}", {"L|[12]azzb c"}},
        RtfCase{"ABrokenPictureIsLeftOut", kHeader + "x{\\pict\\pngblip 0123456789abcdefgh}y}", {"L|[12]xy"}},
        RtfCase{"NotRtfAtAll", "Hello, this is plain text.", {"L|"}},
        RtfCase{"BlanksBeforeTheHeaderAreNotText", " \t\r\n {\\rtf1 x}", {"L|[12]x"}},
        RtfCase{"BlanksBeforeAFragmentAreNotText", "\t {\\b x}", {"L|[b12]x"}, true},
        RtfCase{"UnicodeWithoutANumberIsIgnored", kHeader + "a\\u b\\u?c\\u\\'e9}", {QString::fromUtf8("L|[12]ab?c\u00E9")}},
        RtfCase{"UnicodeOutsideSixteenBitsShowsItsFallback", kHeader + "a\\u70000?b\\u-32769*c\\u-32768?\\u65535?d}",
                {QString::fromUtf8("L|[12]a?b*c\u8000\uFFFFd")}},
        RtfCase{"SymbolWords",
                kHeader + "\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet\\tab end {\\b\\tab}}",
                {QString::fromUtf8("L|[12]\u2014\u2013\u2018\u2019\u201C\u201D\u2022\tend [b12]\t")}},
        RtfCase{"BreakWords", kHeader + "one\\page two\\sect three\\cell four\\cell\\row five}",
                {"L|[12]one", "^L|[12]two", "L|[12]three\tfour\t", "L|[12]five"}},
        RtfCase{"BinaryDataIsSkippedInText", kHeader + "a\\bin4 \\parb\\bin-3 c\\bin d}", {"L|[12]abcd"}},
        RtfCase{"BinaryDataIsSkippedInSkippedGroups", kHeader + "a{\\*\\foo \\bin1 }x}{\\info\\bin2 {{}b}",
                {"L|[12]ab"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Leading blanks before {\rtf still count as RTF. Loading leaves nothing to undo, while undo stays
// enabled for later edits. The page values are taken as given from \paperw, \paperh and the margin
// words.
TEST(Rtf, ReportsWhetherTheInputIsRtfAndKeepsThePage) {
  QTextDocument document;
  EXPECT_FALSE(ReadRtf("GIF89a...", document).isRtf);
  EXPECT_TRUE(ReadRtf("  \r\n{\\rtf1 x}", document).isRtf);
  EXPECT_FALSE(document.isUndoAvailable());  // a load is not an edit to take back
  EXPECT_TRUE(document.isUndoRedoEnabled());
  const RtfReadResult result =
      ReadRtf("{\\rtf1\\paperw12240\\paperh15840\\margl1440\\margr1080\\margt720\\margb360 x}", document);
  EXPECT_EQ(result.page, (RtfPageSetup{12240, 15840, 1440, 1080, 720, 360}));
  EXPECT_TRUE(NotRtfMessage(QStringLiteral("/a/b.rtf")).contains(QStringLiteral("/a/b.rtf")));
}

TEST(Rtf, DeepNestingIsReadWithoutExhaustingTheStack) {
  QByteArray deep = kHeader;
  // 200,000 levels of nesting must not overflow the stack, and the text inside and after the
  // groups is still read.
  deep += QByteArray(200000, '{') + "deep" + QByteArray(200000, '}') + "after}";
  EXPECT_EQ(Read(deep), QStringList{"L|[12]deepafter"});
}

TEST(Rtf, WriterOutputReadsBackToTheSameDocument) {
  QTextDocument original;
  QTextCursor cursor(&original);
  QTextCharFormat title;
  title.setFontWeight(QFont::Bold);
  title.setFontPointSize(16);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  cursor.setBlockFormat(centred);
  // Braces and a backslash in the text must be escaped by the writer and come back unchanged.
  cursor.insertText(QStringLiteral("Tarot Reading for {Ann} \\ friends"), title);
  cursor.insertBlock(QTextBlockFormat());
  QTextCharFormat body;
  body.setFontPointSize(10);
  cursor.insertText(QString::fromUtf8("Caf\u00E9 \u2014 line"), body);
  cursor.insertText(QString(QChar::LineSeparator) + QStringLiteral("next\tcolumn \u03A9"), body);
  QTextCharFormat mixed = body;
  mixed.setFontItalic(true);
  mixed.setFontUnderline(true);
  cursor.insertText(QStringLiteral(" italic"), mixed);
  QTextBlockFormat right;
  right.setAlignment(Qt::AlignRight);
  right.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  cursor.insertBlock(right);
  QImage card(12, 20, QImage::Format_RGB32);
  card.fill(Qt::red);
  original.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("card")), card);
  QTextImageFormat picture;
  picture.setName(QStringLiteral("card"));
  picture.setWidth(24);
  picture.setHeight(40);
  cursor.insertImage(picture);

  // The page setup passed to WriteRtf must come back from ReadRtf. Writing the copy again must
  // give the same bytes, so a second round trip changes nothing.
  const QByteArray rtf = WriteRtf(original, RtfPageSetup{11906, 16838, 1134, 1134, 1134, 1134});
  QTextDocument copy;
  const RtfReadResult result = ReadRtf(rtf, copy);
  EXPECT_TRUE(result.isRtf);
  EXPECT_EQ(result.page.paperWidth, 11906);
  EXPECT_EQ(Describe(copy), Describe(original));
  EXPECT_EQ(WriteRtf(copy, result.page), rtf);  // and stays stable
}

TEST(Rtf, FindAndReplaceATextByAPicture) {
  QTextDocument document;
  ReadRtf(kHeader + "Card one [pic01] and [pic02].}", document);
  QImage small(6, 9, QImage::Format_RGB32);
  small.fill(Qt::blue);
  // Returns true only when the text is found. Only the matching text is replaced, with the picture
  // at its own 6x9 size and the surrounding text kept.
  EXPECT_TRUE(ReplaceTextWithImage(document, QStringLiteral("[pic02]"), small));
  EXPECT_FALSE(ReplaceTextWithImage(document, QStringLiteral("[pic03]"), small));
  EXPECT_EQ(Describe(document), QStringList{"L|[12]Card one [pic01] and <picture 6x9 of 6x9>[12]."});
}

TEST(Rtf, ControlCharactersAreLeftOutOfTheRtf) {
  QString text = QStringLiteral("a");
  text += QChar(0);
  text += QStringLiteral("b\x01" "c\x1B" "\td\x7F" "e");
  // RtfEscape drops NUL, other control characters and DEL, but keeps tab, CR and LF.
  EXPECT_EQ(RtfEscape(text + QStringLiteral("\r\n")), QStringLiteral("abc\tde\r\n"));  // line ends stay for the composer

  QTextDocument document;
  QTextCursor(&document).insertText(text);
  const QByteArray rtf = WriteRtf(document);
  // Counts raw control bytes other than CR and LF. The written RTF must contain none.
  const auto control = [](char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n') || c == 0x7F; };
  EXPECT_EQ(std::count_if(rtf.begin(), rtf.end(), control), 0) << rtf.toStdString();
  QTextDocument copy;
  ReadRtf(rtf, copy);
  EXPECT_EQ(Describe(copy), QStringList{"L|[12]abc\tde"});
}

// The inputs that once held the report viewer's "Load RTF File" for more than half an hour:
// each is read within the bounds, and what went past them is said.
TEST(Rtf, HostileInputsAreReadWithinBoundsAndSaySo) {
  // Builds large inputs by repeating a piece; the buffer is reserved once up front.
  auto repeated = [](const QByteArray& piece, int times) {
    QByteArray out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i) out += piece;
    return out;
  };
  const struct {
    const char* name;
    QByteArray rtf;
    const char* limit;  // nullptr: read without any
  } cases[] = {
      {"100,000 nested groups, closed", kHeader + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "}",
       "nested deeper than 256"},
      {"100,000 nested groups, unclosed", kHeader + QByteArray(100000, '{') + "x", "nested deeper than 256"},
      {"a million mixed groups", kHeader + repeated("{\\b x}{\\i y}", 500000) + "}", "format changes"},
      {"\\bin with a huge length", kHeader + "a\\bin2147483647 bcd}", "binary data length"},
      {"\\bin with a negative length", kHeader + "a\\bin-5 bcd}", "binary data length"},
      {"a 10 MB colour table", kHeader + "{\\colortbl" + repeated(";\\red1\\green2\\blue3", 550000) + "}x}",
       "entries) is longer than 4096"},
      {"a 10 MB font table", kHeader + "{\\fonttbl" + repeated("{\\f1\\fswiss Liberation Sans;}", 350000) + "}x}",
       "font table (350002 entries)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTextDocument document;
    RtfReadResult result;
    {
      BoundedRun bound(c.name);
      result = ReadRtf(c.rtf, document);
      // Laying out the document is inside the bound too, because the viewer lays it out before
      // showing it.
      document.documentLayout()->documentSize();  // laid out, as the viewer shows it
    }
    EXPECT_TRUE(result.isRtf);
    if (!c.limit) {
      EXPECT_TRUE(result.limits.isEmpty()) << result.limits.join(u' ').toStdString();
      continue;
    }
    // Each input passes exactly one bound, and RtfLimitsMessage names the file the limits came
    // from.
    ASSERT_EQ(result.limits.size(), 1) << result.limits.join(u' ').toStdString();
    EXPECT_TRUE(result.limits[0].contains(QString::fromLatin1(c.limit))) << result.limits[0].toStdString();
    EXPECT_TRUE(RtfLimitsMessage(QStringLiteral("/a/b.rtf"), result.limits).contains(QStringLiteral("/a/b.rtf")));
  }
}

TEST(Rtf, PicturesPastTheDocumentsPixelBoundAreGreyNamedBoxes) {
  // Twenty pictures of 10 million pixels each; three fit within the bound.
  QImage picture(4000, 2500, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  // Releases the large source image once its PNG bytes exist, so it does not stay in memory during
  // the read.
  picture = QImage();
  const QByteArray group = "{\\pict\\pngblip\\picwgoal1500\\pichgoal900 " + png.toHex() + "}";
  QByteArray rtf = kHeader;
  for (int i = 0; i < 20; ++i) rtf += group;
  rtf += "}";
  QTextDocument document;
  RtfReadResult result;
  {
    BoundedRun bound("twenty large pictures");
    result = ReadRtf(rtf, document);
  }
  int real = 0;
  int boxes = 0;
  for (int i = 1; i <= 20; ++i) {
    // Pictures are stored as resources named rtfpicture:1 to rtfpicture:20, in reading order.
    const QImage shown = document.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("rtfpicture:%1").arg(i))).value<QImage>();
    ASSERT_FALSE(shown.isNull()) << i;
    (shown.size() == QSize(4000, 2500) ? real : boxes) += 1;
    if (shown.size() != QSize(4000, 2500)) {
      // Pictures past the pixel bound are replaced by grey boxes of colour 0xC0C0C0, checked at
      // one pixel near the corner.
      EXPECT_EQ(shown.pixelColor(5, 5), QColor(0xC0, 0xC0, 0xC0)) << i;
    }
  }
  EXPECT_EQ(real, 3);
  EXPECT_EQ(boxes, 17);
  ASSERT_EQ(result.limits.size(), 1);
  // One limit message counts the 17 pictures that were replaced.
  EXPECT_TRUE(result.limits[0].contains(QStringLiteral("17 picture(s)"))) << result.limits[0].toStdString();
}
