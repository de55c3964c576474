/*
 * Parses three line-based text formats into the source structs. All of them go through ReadLines,
 * trim each line and skip lines starting with '#'. Malformed input goes through Fail, which throws
 * std::runtime_error with "path:line: message" and a 1-based line number. Category files hold one
 * "number name" per line. Interpretation and reversed files are driven by @card and @cat
 * directives followed by paragraphs of text. Spread files start each spread with @spread and then
 * take deck, large and position lines that apply to the latest spread.
 */
#include "ContentSources.h"

#include "components/Cp1252.h"

#include <QRegularExpression>
#include <stdexcept>

namespace {

// Only CR LF pairs are turned into LF. A trailing newline leaves a final empty string, which every
// reader treats as a blank line.
QStringList ReadLines(const QString& path) {
  const auto text = ReadTextFile(path);
  if (!text) throw std::runtime_error("cannot read " + path.toStdString());
  QString normalised = *text;
  normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return normalised.split(u'\n');
}

// Marked noreturn, so callers such as ToInt can carry on after the check without an else branch.
[[noreturn]] void Fail(const QString& path, int line, const QString& what) {
  throw std::runtime_error(QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(what).toStdString());
}

int ToInt(const QString& text, const QString& path, int line) {
  bool ok = false;
  // Surrounding spaces are allowed. Empty text, a fraction such as "3.5", or a value outside int
  // sets ok to false.
  const int value = text.trimmed().toInt(&ok);
  if (!ok) Fail(path, line, QStringLiteral("not a whole number: ") + text);
  return value;
}

double ToReal(const QString& text, const QString& path, int line) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok) Fail(path, line, QStringLiteral("not a number: ") + text);
  return value;
}

}  // namespace

std::vector<CategorySource> ReadCategorySources(const QString& path) {
  std::vector<CategorySource> categories;
  const QStringList lines = ReadLines(path);
  // The pattern needs digits, exactly one space, then a name. Because the line is trimmed first,
  // the name has no trailing spaces.
  static const QRegularExpression entry(QStringLiteral("^(\\d+) (.+)$"));
  for (int i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const auto match = entry.match(line);
    if (!match.hasMatch()) Fail(path, i + 1, QStringLiteral("expected a number and a name"));
    categories.push_back(CategorySource{match.captured(1).toInt(), match.captured(2)});
  }
  return categories;
}

namespace {

// Works as a small state machine. `card` remembers the last @card line. In reversed files the
// @card line itself opens an entry with category 0. Otherwise each @cat line opens an entry for
// the remembered card. Consecutive text lines are joined with spaces into a paragraph, a blank
// line ends it, and paragraphs are joined with CR LF. Example: "a", "b", "", "c" becomes "a
// b\r\nc".
std::vector<InterpretationSource> ReadTextSources(const QString& path, bool reversed) {
  std::vector<InterpretationSource> texts;
  const QStringList lines = ReadLines(path);
  static const QRegularExpression cardLine(QStringLiteral("^@card (\\d+) .+$"));
  static const QRegularExpression categoryLine(QStringLiteral("^@cat (\\d+) .+$"));
  int card = 0;
  bool collecting = false;  // the last entry of `texts` is still taking lines
  QStringList paragraphs;
  QString paragraph;
  auto endParagraph = [&] {
    // Empty paragraphs are dropped, so several blank lines in a row add no empty paragraph.
    if (!paragraph.isEmpty()) paragraphs.append(paragraph);
    paragraph.clear();
  };
  auto endText = [&] {
    endParagraph();
    // After a @card line in an interpretation file nothing is collecting, so text lines that come
    // before the first @cat line fail as outside a category.
    if (collecting) texts.back().text = paragraphs.join(QStringLiteral("\r\n"));
    collecting = false;
    paragraphs.clear();
  };
  for (int i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    // The '#' check comes first, so such a line is dropped even in the middle of a paragraph.
    if (line.startsWith(u'#')) continue;
    if (line.startsWith(u'@')) {
      // Any directive closes the entry before it. An entry with no text lines keeps an empty text.
      endText();
      if (const auto m = cardLine.match(line); m.hasMatch()) {
        card = m.captured(1).toInt();
        if (reversed) {
          texts.push_back(InterpretationSource{card, 0, {}});
          collecting = true;
        }
      } else if (reversed) {
        Fail(path, i + 1, QStringLiteral("only card lines belong in a reversed-meanings file"));
      } else if (const auto c = categoryLine.match(line); c.hasMatch()) {
        // `card` stays 0 until the first @card line, so an earlier @cat line is rejected.
        if (card == 0) Fail(path, i + 1, QStringLiteral("a category before any card"));
        texts.push_back(InterpretationSource{card, c.captured(1).toInt(), {}});
        collecting = true;
      } else {
        Fail(path, i + 1, QStringLiteral("unknown directive"));
      }
    } else if (line.isEmpty()) {
      endParagraph();
    } else if (!collecting) {
      Fail(path, i + 1, QStringLiteral("text outside a category"));
    } else {
      paragraph += (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + line;
    }
  }
  // No directive follows the last entry, so it is flushed here.
  endText();
  return texts;
}

}  // namespace

std::vector<InterpretationSource> ReadInterpretationSources(const QString& path) {
  return ReadTextSources(path, false);
}

std::vector<InterpretationSource> ReadReversedSources(const QString& path) { return ReadTextSources(path, true); }

std::vector<SpreadSource> ReadSpreadSources(const QString& path) {
  std::vector<SpreadSource> spreads;
  const QStringList lines = ReadLines(path);
  static const QRegularExpression spreadLine(QStringLiteral("^@spread (\\d+) (.+)$"));
  for (int i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    if (const auto m = spreadLine.match(line); m.hasMatch()) {
      // A new spread starts with deckSize and largeTable at 0 and no positions. Later "deck" or
      // "large" lines overwrite those values.
      spreads.push_back(SpreadSource{m.captured(1).toInt(), m.captured(2), 0, 0, {}});
      continue;
    }
    if (spreads.empty()) Fail(path, i + 1, QStringLiteral("a line before the first spread"));
    SpreadSource& spread = spreads.back();
    // The trailing space means a bare "deck" line is not matched here. It falls through to
    // position parsing and fails the field count.
    if (line.startsWith(QStringLiteral("deck "))) {
      spread.deckSize = ToInt(line.mid(5), path, i + 1);
    } else if (line.startsWith(QStringLiteral("large "))) {
      spread.largeTable = ToInt(line.mid(6), path, i + 1);
    } else {
      // Fields are number|row|col|label|categories|comment, with an optional |cross. Example:
      // "1|0|2.5|Present||Now" gives number 1, row 0, col 2.5, an empty category list and crossing
      // false.
      const QStringList fields = line.split(u'|');
      if (fields.size() != 6 && fields.size() != 7) Fail(path, i + 1, QStringLiteral("a position has six or seven fields"));
      if (fields.size() == 7 && fields[6].trimmed() != QStringLiteral("cross")) {
        Fail(path, i + 1, QStringLiteral("the seventh field of a position is \"cross\""));
      }
      spread.positions.push_back(PositionSource{ToInt(fields[0], path, i + 1), ToReal(fields[1], path, i + 1),
                                                ToReal(fields[2], path, i + 1), fields[3].trimmed(),
                                                fields[4].trimmed(), fields[5].trimmed(), fields.size() == 7});
    }
  }
  return spreads;
}
