/*
 * Reads rich text into a QTextDocument and writes a document back as rich text. ReadRtf checks the
 * opening bytes and runs RtfReader once over the input. Braces push and pop a GroupState, and
 * control words change that state or the page setup. Characters gather in a pending run that is
 * inserted with one character format whenever the format, paragraph or picture changes. Depth,
 * runs, picture data, table length and picture pixels are capped, and each cap reached adds a
 * sentence to limits. WriteRtf walks the document block by block and fragment by fragment, writing
 * format, alignment, page breaks and pictures with control words the reader acts on.
 */
#include "components/Rtf.h"

#include "components/Cp1252.h"
#include "components/Pictures.h"
#include "components/RtfText.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <limits>
#include <vector>

namespace {

// Bounds that keep any input, however damaged, cheap to read.
constexpr int kMaxDepth = kRtfMaxDepth;
// Hex digits kept for one picture: 32 MiB of hex is 16 MiB of image data, and digits past it are
// read and dropped.
constexpr qsizetype kMaxPictureHex = 32 * 1024 * 1024;
// Letters past 32 are read but not kept, so an overlong word matches none of the words known here,
// all of which are shorter.
constexpr int kMaxWordLength = 32;
// Only the first ten digits are added up, which a qint64 holds; the value is then clamped to the
// int range, so \fs99999999999 gives 2147483647 and then the largest font size.
constexpr int kMaxParamDigits = 10;
// RTF sizes are in half points: 24 is a 12-point font.
constexpr int kDefaultHalfPoints = 24;
// 1440 twips an inch over 96 pixels an inch: a \picwgoal of 1440 is 96 pixels wide.
constexpr double kTwipsPerPixel = 15.0;
// Format runs in one document: each is a fragment the viewer lays out on its own, and a
// million of them in one paragraph take minutes. Past this the text keeps the format it has.
constexpr int kMaxRuns = 50000;

// Where the characters of the current group go: into the text, nowhere, into the picture's hex
// data, or, in the two tables, only counted.
enum class Destination { Text, Skip, Picture, FontTable, ColorTable };

// Control words that stand for one character.
struct SymbolWord {
  const char* word;
  char16_t character;
};
// A \cell becomes a tab and \row ends a paragraph, so a table reads as tab-separated lines.
constexpr SymbolWord kSymbolWords[] = {
    {"line", QChar::LineSeparator}, {"tab", u'\t'},         {"cell", u'\t'},          {"emdash", u'\u2014'},
    {"endash", u'\u2013'},          {"lquote", u'\u2018'},  {"rquote", u'\u2019'},    {"ldblquote", u'\u201C'},
    {"rdblquote", u'\u201D'},       {"bullet", u'\u2022'},
};

// The state a group inherits: pushed on each brace that opens and restored when it closes, so
// formats set inside a group end with it.
struct GroupState {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int halfPoints = kDefaultHalfPoints;
  Qt::Alignment alignment = Qt::AlignLeft;
  int unicodeSkip = 1;
  Destination destination = Destination::Text;
};

// Gathered from \pict until its group closes; the goal sizes are in twips.
struct PictureState {
  QByteArray hex;
  const char* format = nullptr;
  int goalWidth = 0;
  int goalHeight = 0;
  int width = 0;
  int height = 0;
};

class RtfReader {
 public:
  RtfReader(const QByteArray& in, qsizetype start, QTextDocument& document)
      : in_(in), pos_(start), document_(document), cursor_(&document) {}

  // One sentence for each bound the input reached, filled in by Read.
  QStringList limits;

  RtfPageSetup Read() {
    // One edit block for the whole input: without it every insertion lays out its whole
    // paragraph again, which makes a paragraph of many runs quadratic.
    cursor_.beginEditBlock();
    // One pass, byte by byte: line ends are not text in RTF, and every other byte is a character
    // of the current destination.
    while (pos_ < in_.size()) {
      const char c = in_[pos_++];
      switch (c) {
        case '{': OpenGroup(); break;
        case '}': CloseGroup(); break;
        case '\\': ControlWord(); break;
        case '\r':
        case '\n': break;
        default: Character(static_cast<unsigned char>(c)); break;
      }
    }
    while (!stack_.empty()) CloseGroup();  // an input cut short keeps what was read
    // The last run is inserted and the last paragraph given its alignment, as a \par would.
    Flush();
    ApplyAlignment();
    cursor_.endEditBlock();
    if (deepest_ > 0) {
      limits << QStringLiteral("Groups nested deeper than %1 levels (%2 more) were read as part of the group around them.")
                    .arg(kMaxDepth)
                    .arg(deepest_);
    }
    if (badBin_ > 0) {
      limits << QStringLiteral("%1 binary data length(s) were negative (read as none) or ran past the end of the "
                               "file (the rest of the file was passed over).")
                    .arg(badBin_);
    }
    if (fontEntries_ > kRtfMaxTableEntries || colorEntries_ > kRtfMaxTableEntries) {
      limits << QStringLiteral("The font table (%1 entries) or colour table (%2 entries) is longer than %3 entries; "
                               "it was passed over.")
                    .arg(fontEntries_)
                    .arg(colorEntries_)
                    .arg(kRtfMaxTableEntries);
    }
    if (keptFormat_ > 0) {
      limits << QStringLiteral("The text changes its format more than %1 times; %2 later format changes were left out.")
                    .arg(kMaxRuns)
                    .arg(keptFormat_);
    }
    if (boxedPictures_ > 0) {
      limits << QStringLiteral("%1 picture(s) past %2 pixels in all are shown as grey boxes.")
                    .arg(boxedPictures_)
                    .arg(kRtfMaxDocumentPixels);
    }
    return page_;
  }

 private:
  void OpenGroup() {
    // Past kMaxDepth a brace is only counted and no state is pushed, so the deeper text takes the
    // format of the group around it; CloseGroup spends these counts before it pops, which keeps
    // the levels paired.
    if (static_cast<int>(stack_.size()) >= kMaxDepth) {
      ++overflow_;
      deepest_ = std::max(deepest_, overflow_);
      return;
    }
    stack_.push_back(state_);
    // A pending \* belongs to the word right after it, not to one inside a new group.
    destinationPending_ = false;
  }

  void CloseGroup() {
    if (overflow_ > 0) {
      --overflow_;
      return;
    }
    if (stack_.empty()) return;  // an unbalanced brace
    // The run is inserted before the state is restored, so text of the closing group keeps its own
    // format.
    SoftFlush();
    // Only the group that set \pict ends the picture; groups nested inside it share its
    // destination and close without inserting.
    const bool endsPicture = state_.destination == Destination::Picture && stack_.back().destination != Destination::Picture;
    if (endsPicture) InsertPicture();
    state_ = stack_.back();
    stack_.pop_back();
  }

  // Reads "\word[-]digits[ ]" or a control symbol after the backslash.
  void ControlWord() {
    // A backslash as the last byte is dropped.
    if (pos_ >= in_.size()) return;
    const char first = in_[pos_];
    if (!IsLetter(first)) {
      ++pos_;
      ControlSymbol(first);
      return;
    }
    QByteArray word;
    while (pos_ < in_.size() && IsLetter(in_[pos_])) {
      if (word.size() < kMaxWordLength) word.append(in_[pos_]);
      ++pos_;
    }
    bool hasParam = false;
    bool negative = false;
    qint64 value = 0;
    if (pos_ < in_.size() && in_[pos_] == '-') {
      negative = true;
      ++pos_;
    }
    int digits = 0;
    while (pos_ < in_.size() && in_[pos_] >= '0' && in_[pos_] <= '9') {
      if (digits < kMaxParamDigits) value = value * 10 + (in_[pos_] - '0');
      ++digits;
      ++pos_;
      hasParam = true;
    }
    // One space after a control word only ends it and is not text.
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    const qint64 clamped = std::min<qint64>(value, std::numeric_limits<int>::max());
    const int param = negative ? -static_cast<int>(clamped) : static_cast<int>(clamped);
    Word(word, hasParam, param);
  }

  void ControlSymbol(char symbol) {
    switch (symbol) {
      case '\\':
      case '{':
      case '}': Character(static_cast<unsigned char>(symbol)); break;
      case '~': Text(QChar(0x00A0)); break;
      case '_': Text(QChar(0x2011)); break;
      case '-': break;  // optional hyphen
      // \* marks the next word as a destination the reader may skip when it does not know it.
      case '*': destinationPending_ = true; break;
      case '\'': HexCharacter(); break;
      case '\r':
      case '\n': Paragraph(); break;  // a backslash before a line end is a paragraph mark
      default: break;
    }
  }

  void HexCharacter() {
    int value = 0;
    for (int i = 0; i < 2; ++i) {
      const int digit = pos_ < in_.size() ? HexDigit(in_[pos_]) : -1;
      if (digit < 0) return;  // bad hex: the escape is dropped
      value = value * 16 + digit;
      ++pos_;
    }
    // The skip is taken only after both digits are read, so a dropped escape leaves no digit
    // behind as text.
    if (SkipFallback()) return;
    if (state_.destination == Destination::Text) Text(DecodeCp1252(QByteArray(1, static_cast<char>(value))));
  }

  void Word(const QByteArray& word, bool hasParam, int param) {
    if (word == "bin") {
      // Raw bytes follow, in any destination; they may hold braces and backslashes.
      if (param < 0 || param > in_.size() - pos_) ++badBin_;
      // A negative length skips nothing and a length past the end skips to it; \bin without a
      // number skips nothing.
      pos_ = param < 0 ? pos_ : std::min(in_.size(), pos_ + param);
      return;
    }
    if (destinationPending_) {
      // An unknown "\*" destination is skipped whole.
      destinationPending_ = false;
      // Every word after \*, known here or not, makes the group skipped; \bin is handled before
      // this test.
      state_.destination = Destination::Skip;
      return;
    }
    // In a skipped group and in either table words do nothing, so a \pict there is never shown.
    if (state_.destination != Destination::Text && state_.destination != Destination::Picture) return;
    if (state_.destination == Destination::Picture) {
      PictureWord(word, param);
      return;
    }
    // \b and \b1 turn a format on, \b0 turns it off.
    const bool on = !hasParam || param != 0;
    for (const SymbolWord& symbol : kSymbolWords) {
      if (word == symbol.word) {
        // These characters count against the fallback skip like any other.
        if (!SkipFallback()) Text(QChar(symbol.character));
        return;
      }
    }
    if (word == "par" || word == "sect" || word == "row") {
      Paragraph();
    } else if (word == "page") {
      Paragraph(true);
    } else if (word == "b") {
      SetFormat(state_.bold, on);
    } else if (word == "i") {
      SetFormat(state_.italic, on);
    } else if (word == "ul") {
      SetFormat(state_.underline, on);
    } else if (word == "ulnone") {
      SetFormat(state_.underline, false);
    } else if (word == "fs") {
      SoftFlush();
      // 2 to 3276 half points is 1 to 1638 points; \fs without a number goes back to 12 points.
      state_.halfPoints = hasParam ? std::clamp(param, 2, 3276) : kDefaultHalfPoints;
    } else if (word == "plain") {
      SoftFlush();
      state_.bold = state_.italic = state_.underline = false;
      state_.halfPoints = kDefaultHalfPoints;
    } else if (word == "pard") {
      // Alignment is the only paragraph property kept here, so \pard resets just that.
      state_.alignment = Qt::AlignLeft;
    } else if (word == "ql") {
      state_.alignment = Qt::AlignLeft;
    } else if (word == "qc") {
      state_.alignment = Qt::AlignHCenter;
    } else if (word == "qr") {
      state_.alignment = Qt::AlignRight;
    } else if (word == "qj") {
      state_.alignment = Qt::AlignJustify;
    } else if (word == "u") {
      // Without a 16-bit number there is no character: the fallback text shows instead.
      if (!hasParam || param < -32768 || param > 65535) return;
      // A number below zero is the RTF form of a code above 32767: -4064 gives 61472, U+F020.
      // After the character, the next unicodeSkip characters are its fallback and are dropped.
      if (!SkipFallback()) Text(QChar(static_cast<char16_t>(param < 0 ? param + 65536 : param)));
      skip_ = state_.unicodeSkip;
    } else if (word == "uc") {
      state_.unicodeSkip = std::clamp(param, 0, 16);
    } else if (word == "paperw") {
      // Page sizes and margins are kept as given and handed back in the page setup.
      page_.paperWidth = param;
    } else if (word == "paperh") {
      page_.paperHeight = param;
    } else if (word == "margl") {
      page_.marginLeft = param;
    } else if (word == "margr") {
      page_.marginRight = param;
    } else if (word == "margt") {
      page_.marginTop = param;
    } else if (word == "margb") {
      page_.marginBottom = param;
    } else if (word == "pict") {
      // Text before the picture is inserted first, and any earlier picture data is cleared.
      Flush();
      state_.destination = Destination::Picture;
      picture_ = PictureState{};
    } else if (word == "fonttbl") {
      state_.destination = Destination::FontTable;
    } else if (word == "colortbl") {
      state_.destination = Destination::ColorTable;
    } else if (word == "stylesheet" || word == "info" ||
               word == "header" || word == "footer" || word == "headerl" || word == "headerr" ||
               word == "footerl" || word == "footerr" || word == "nonshppict" || word == "fldinst" ||
               word == "object" || word == "listtable" || word == "listoverridetable" || word == "rsidtbl" ||
               word == "generator" || word == "xmlnstbl" || word == "themedata" || word == "datastore") {
      // These groups hold no text to show and are passed over whole.
      state_.destination = Destination::Skip;
    }
    // Every other control word is ignored.
  }

  void PictureWord(const QByteArray& word, int param) {
    // Data of any other kind leaves format null, and InsertPicture then drops the picture.
    if (word == "jpegblip") {
      picture_.format = "JPG";
    } else if (word == "pngblip") {
      picture_.format = "PNG";
    } else if (word == "picwgoal") {
      picture_.goalWidth = param;
    } else if (word == "pichgoal") {
      picture_.goalHeight = param;
    } else if (word == "picw") {
      picture_.width = param;
    } else if (word == "pich") {
      picture_.height = param;
    }
  }

  void Character(unsigned char c) {
    if (state_.destination == Destination::Picture) {
      // Only hex digits are kept: line breaks and blanks between them are not data, and digits
      // past the cap are dropped.
      if (HexDigit(static_cast<char>(c)) >= 0 && picture_.hex.size() < kMaxPictureHex) picture_.hex.append(static_cast<char>(c));
      return;
    }
    // Each entry of either table ends with a semicolon.
    if (c == ';' && state_.destination == Destination::ColorTable) ++colorEntries_;
    // The tables are not read; their entries are counted only to report a table that is too long.
    if (c == ';' && state_.destination == Destination::FontTable) ++fontEntries_;
    if (state_.destination != Destination::Text) return;
    if (SkipFallback()) return;
    // Control characters other than tab are dropped.
    if (c == '\t' || (c >= 32 && c < 0x80)) {
      Text(QChar(static_cast<char16_t>(c)));  // ASCII is the same in Windows-1252
    } else if (c >= 0x80) {
      Text(DecodeCp1252(QByteArray(1, static_cast<char>(c))));
    }
  }

  // The characters that stand in for a \u character in readers without Unicode are dropped.
  bool SkipFallback() {
    if (skip_ <= 0) return false;
    --skip_;
    return true;
  }

  void SetFormat(bool& flag, bool on) {
    // An unchanged flag ends no run, so \b\b does not split the text.
    if (flag == on) return;
    SoftFlush();
    flag = on;
  }

  void Text(QChar c) { Text(QStringView(&c, 1)); }
  void Text(QStringView text) {
    if (state_.destination != Destination::Text) return;
    // Characters gather in pending_ while the format stays the same and are inserted as one run
    // when it changes. Past kMaxRuns a new format joins the current run instead, and keptFormat_
    // counts each change left out once, however many characters follow it.
    if (pending_.isEmpty()) pendingState_ = state_;
    else if (!SameFormat(pendingState_, state_) && runs_ >= kMaxRuns) {
      if (!SameFormat(lastState_, state_)) ++keptFormat_;
      lastState_ = state_;
    } else if (!SameFormat(pendingState_, state_)) {
      Flush();
      pendingState_ = state_;
    }
    pending_ += text;
    // The paragraph takes the alignment in force when its last text was written.
    blockAlignment_ = state_.alignment;
  }

  static bool SameFormat(const GroupState& a, const GroupState& b) {
    // Alignment and destination are left out: they are not part of a run's character format.
    return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline && a.halfPoints == b.halfPoints;
  }

  QTextCharFormat Format(const GroupState& s) const {
    QTextCharFormat format;
    format.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(s.italic);
    format.setFontUnderline(s.underline);
    // Odd half points give half sizes: 25 is 12.5 points.
    format.setFontPointSize(s.halfPoints / 2.0);
    return format;
  }

  // A flush for a change of format only: past kMaxRuns runs the text goes on in the format
  // it has, and only paragraphs, pictures and the end insert it.
  void SoftFlush() {
    // Past the run limit a change of format inserts nothing, so one run keeps growing until a
    // paragraph, a picture or the end.
    if (runs_ >= kMaxRuns) return;
    Flush();
  }

  void Flush() {
    if (pending_.isEmpty()) return;
    ++runs_;
    cursor_.insertText(pending_, Format(pendingState_));
    pending_.clear();
  }

  void Paragraph(bool newPage = false) {
    if (state_.destination != Destination::Text) return;
    // The paragraph that ends gets its alignment before the next one starts; the new block takes
    // the current format, so an empty paragraph keeps its font size, and \page sets its break
    // before that new block.
    Flush();
    blockAlignment_ = state_.alignment;
    ApplyAlignment();
    QTextBlockFormat next;
    if (newPage) next.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor_.insertBlock(next, Format(state_));
  }

  void ApplyAlignment() {
    QTextBlockFormat format = cursor_.blockFormat();
    // AlignAbsolute keeps left as left in right-to-left text.
    format.setAlignment(blockAlignment_ | Qt::AlignAbsolute);
    cursor_.setBlockFormat(format);
  }

  void InsertPicture() {
    // The picture is judged by the size its data claims before anything is decoded.
    if (!picture_.format || picture_.hex.isEmpty()) return;
    const QByteArray bytes = QByteArray::fromHex(picture_.hex);
    picture_.hex.clear();
    const QSize claimed = ClaimedPictureDataSize(bytes, picture_.format);
    if (!claimed.isValid()) return;  // damaged or absurdly large picture data is left out
    const qint64 pixels = qint64{claimed.width()} * claimed.height();
    QImage image;
    // Once the pictures shown would pass kRtfMaxDocumentPixels, each later one too large for what
    // remains is a grey box; boxes do not count against the total, so a smaller picture after one
    // may still be shown.
    if (pixelsShown_ + pixels > kRtfMaxDocumentPixels) {
      ++boxedPictures_;
      image = GreyBox(pictures_ + 1, claimed);
    } else {
      image = ReadPictureData(bytes, picture_.format);
      if (image.isNull()) return;
      pixelsShown_ += pixels;
    }
    // Resource names are numbered by picture within this read, and the grey box was given the same
    // number.
    const QString name = QStringLiteral("rtfpicture:%1").arg(++pictures_);
    document_.addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    // The goal size in twips sets the shown size, e.g. a \picwgoal of 2880 is 192 pixels; without
    // one the claimed size is used, then both are held to 1 to 10000.
    const double width = picture_.goalWidth > 0 ? picture_.goalWidth / kTwipsPerPixel : claimed.width();
    const double height = picture_.goalHeight > 0 ? picture_.goalHeight / kTwipsPerPixel : claimed.height();
    format.setWidth(std::clamp(width, 1.0, 10000.0));
    format.setHeight(std::clamp(height, 1.0, 10000.0));
    cursor_.insertImage(format);
    blockAlignment_ = state_.alignment;
  }

  // A small grey stand-in, named by number and size, that the document stretches to the
  // picture's place.
  static QImage GreyBox(int number, QSize claimed) {
    // A fixed 320 by 240 image; the image format set by InsertPicture scales it to the picture's
    // size.
    QImage box(QSize(320, 240), QImage::Format_RGB32);
    box.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter painter(&box);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.drawRect(box.rect().adjusted(0, 0, -1, -1));
    painter.drawText(box.rect(), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Picture %1\n%2 x %3 pixels\nnot shown").arg(number).arg(claimed.width()).arg(claimed.height()));
    return box;
  }

  static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
  static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  const QByteArray& in_;
  qsizetype pos_ = 0;
  QTextDocument& document_;
  QTextCursor cursor_;
  std::vector<GroupState> stack_;
  GroupState state_;
  GroupState pendingState_;
  QString pending_;
  Qt::Alignment blockAlignment_ = Qt::AlignLeft;
  PictureState picture_;
  RtfPageSetup page_;
  int overflow_ = 0;
  int deepest_ = 0;
  int badBin_ = 0;
  int fontEntries_ = 0;
  int colorEntries_ = 0;
  int boxedPictures_ = 0;
  qint64 pixelsShown_ = 0;
  int runs_ = 0;
  int keptFormat_ = 0;
  GroupState lastState_;
  int skip_ = 0;
  int pictures_ = 0;
  bool destinationPending_ = false;
};

// E.g. Word("fs", 24) gives \fs24.
QByteArray Word(const char* word, int value) { return QByteArray("\\") + word + QByteArray::number(value); }

QByteArray EscapedText(const QString& text) {
  QString escaped;
  for (const QChar c : text) {
    // Line separators and tabs become control words the reader turns back into the same
    // characters; everything else goes through RtfEscape.
    if (c == QChar::LineSeparator) {
      escaped += QStringLiteral("\\line ");
    } else if (c == u'\t') {
      escaped += QStringLiteral("\\tab ");
    } else {
      escaped += RtfEscape(QString(c));
    }
  }
  return escaped.toLatin1();
}

QByteArray FormatWords(const QTextCharFormat& format) {
  // Each run starts with \plain and then states its whole format, so it never depends on the run
  // before it; a run without a size is written at 12 points, and 12.5 points becomes \fs25.
  QByteArray words = "\\plain";
  const double size = format.fontPointSize() > 0 ? format.fontPointSize() : kDefaultHalfPoints / 2.0;
  words += Word("fs", static_cast<int>(std::lround(size * 2)));
  // Any weight from Bold up is written as bold.
  if (format.fontWeight() >= QFont::Bold) words += "\\b";
  if (format.fontItalic()) words += "\\i";
  if (format.fontUnderline()) words += "\\ul";
  return words + ' ';
}

QByteArray PictureGroup(const QTextDocument& document, const QTextImageFormat& format) {
  const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(format.name()));
  QImage image = resource.value<QImage>();
  // A picture not held in the document's resources is read by its name.
  if (image.isNull()) image = ReadPicture(format.name());
  if (image.isNull()) return {};
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // Every picture is written as PNG, the reader's pngblip, whatever it was loaded from.
  image.save(&buffer, "PNG");
  const int width = format.width() > 0 ? static_cast<int>(std::lround(format.width())) : image.width();
  const int height = format.height() > 0 ? static_cast<int>(std::lround(format.height())) : image.height();
  // The shown size goes into the goal words in twips, e.g. 96 pixels wide is \picwgoal1440; the
  // hex follows in lines of 128 digits.
  QByteArray group = "{\\pict\\pngblip" + Word("picw", image.width()) + Word("pich", image.height()) +
                     Word("picwgoal", static_cast<int>(width * kTwipsPerPixel)) +
                     Word("pichgoal", static_cast<int>(height * kTwipsPerPixel)) + "\r\n";
  const QByteArray hex = png.toHex();
  for (qsizetype i = 0; i < hex.size(); i += 128) group += hex.mid(i, 128) + "\r\n";
  return group + "}";
}

QByteArray AlignmentWord(Qt::Alignment alignment) {
  // Centre is tested first; a block with no horizontal flag, or only AlignAbsolute, is written as
  // left.
  if (alignment & Qt::AlignHCenter) return "\\qc";
  if (alignment & Qt::AlignRight) return "\\qr";
  if (alignment & Qt::AlignJustify) return "\\qj";
  return "\\ql";
}

}  // namespace

RtfReadResult ReadRtf(const QByteArray& rtf, QTextDocument& document, bool allowFragment) {
  RtfReadResult result;
  // The document is cleared first, so input that is not RTF leaves it empty.
  document.clear();
  const QByteArray start = rtf.left(64).trimmed();
  // The first 64 bytes, without leading blanks, must open with {\rtf, or with only a brace when a
  // fragment is allowed.
  if (!start.startsWith(allowFragment ? "{" : "{\\rtf")) return result;
  // Only blanks can come before the first brace, and they are not text.
  result.isRtf = true;
  // Loading is not a step the user can undo.
  const bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  RtfReader reader(rtf, rtf.indexOf('{'), document);
  result.page = reader.Read();
  result.limits = reader.limits;
  document.setUndoRedoEnabled(undo);
  return result;
}

QByteArray WriteRtf(const QTextDocument& document, const RtfPageSetup& page) {
  // The font table names the face the document is shown in, so a word processor sets it alike.
  const QFont font = document.defaultFont();
  const QString family = font.family();
  // The face counts as serif when its style hint says so, when its name holds Serif without Sans,
  // or when it holds Times.
  const bool serif = font.styleHint() == QFont::Serif ||
                     (family.contains(QStringLiteral("Serif"), Qt::CaseInsensitive) &&
                      !family.contains(QStringLiteral("Sans"), Qt::CaseInsensitive)) ||
                     family.contains(QStringLiteral("Times"), Qt::CaseInsensitive);
  QByteArray face;
  for (const QChar c : family) {
    // Font names are plain words; anything that could end the entry is left out.
    if (c.unicode() >= 32 && c.unicode() < 127 && c != u';' && c != u'{' && c != u'}' && c != u'\\') face += c.toLatin1();
  }
  // A name left empty by the filter falls back to Liberation Sans.
  if (face.isEmpty()) face = "Liberation Sans";
  QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0" + QByteArray(serif ? "\\froman" : "\\fswiss") +
                   "\\fcharset0 " + face + ";}}\r\n";
  // Paper size and margins are written only when set, in the words the reader keeps in its page
  // setup.
  if (page.paperWidth > 0) out += Word("paperw", page.paperWidth) + Word("paperh", page.paperHeight);
  if (page.marginLeft > 0 || page.marginRight > 0 || page.marginTop > 0 || page.marginBottom > 0) {
    out += Word("margl", page.marginLeft) + Word("margr", page.marginRight) + Word("margt", page.marginTop) +
           Word("margb", page.marginBottom);
  }
  out += "\\uc1\r\n";
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // Every block restates its alignment after \pard, which the reader resets to left.
    out += "\\pard" + AlignmentWord(block.blockFormat().alignment()) + ' ';
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      const QTextCharFormat format = fragment.charFormat();
      if (format.isImageFormat()) {
        // One picture per object-replacement character.
        for (int i = 0; i < fragment.length(); ++i) out += PictureGroup(document, format.toImageFormat());
        continue;
      }
      out += FormatWords(format) + EscapedText(fragment.text());
    }
    const QTextBlock next = block.next();
    // Blocks are separated, not ended: there is no \par after the last one, so reading back adds
    // no empty paragraph; a block that breaks before it is preceded by \page, where the reader
    // puts the break back.
    if (next.isValid()) {
      const bool newPage = next.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
      out += newPage ? "\\page\r\n" : "\\par\r\n";
    }
  }
  return out + "}\r\n";
}

bool ReplaceTextWithImage(QTextDocument& document, const QString& marker, const QImage& picture) {
  // Only the first match is replaced: the found cursor holds the marker as its selection, and
  // inserting the image takes its place.
  QTextCursor found = document.find(marker);
  if (found.isNull()) return false;
  QString name;
  // The first rtfreplaced number with no image yet, so earlier replacements keep their pictures.
  for (int i = 1; name.isEmpty(); ++i) {
    const QString candidate = QStringLiteral("rtfreplaced:%1").arg(i);
    if (document.resource(QTextDocument::ImageResource, QUrl(candidate)).isNull()) name = candidate;
  }
  document.addResource(QTextDocument::ImageResource, QUrl(name), picture);
  QTextImageFormat format;
  format.setName(name);
  // Shown at the picture's own size in pixels.
  format.setWidth(picture.width());
  format.setHeight(picture.height());
  found.insertImage(format);
  return true;
}

QString RtfLimitsMessage(const QString& path, const QStringList& limits) {
  // No limits, no message: an empty string means the file was read whole.
  if (limits.isEmpty()) return {};
  return QStringLiteral("The file %1 was read only in part:\n\n%2").arg(path, limits.join(u'\n'));
}

QString NotRtfMessage(const QString& path) {
  return QStringLiteral("The file %1 is not a rich-text (RTF) file and cannot be shown.").arg(path);
}
