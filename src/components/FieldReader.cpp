/*
 * Splits text into fields one at a time. The constructor drops one final line end and everything
 * from a Ctrl+Z on; each Next call moves pos_ past one field and its separator.
 */
#include "components/FieldReader.h"

namespace {

bool IsLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }
bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

}  // namespace

FieldReader::FieldReader(QString text) : text_(std::move(text)) {
  // A final line end closes the last field; it does not open an empty one.
  if (text_.endsWith(QStringLiteral("\r\n"))) {
    text_.chop(2);
  } else if (!text_.isEmpty() && IsLineEnd(text_.back())) {
    text_.chop(1);
  }
  // A Ctrl+Z end-of-file marker, which old editors append, ends the data.
  const qsizetype eof = text_.indexOf(QChar(0x1A));
  if (eof >= 0) text_.truncate(eof);
}

bool FieldReader::AtEnd() const { return pos_ >= text_.size(); }

void FieldReader::SkipSeparator() {
  if (AtEnd()) return;
  if (text_[pos_] == u',') {
    ++pos_;
  } else if (text_[pos_] == u'\r') {
    ++pos_;
    // CR LF is one separator, so no empty field appears between the two characters.
    if (!AtEnd() && text_[pos_] == u'\n') ++pos_;
  } else if (text_[pos_] == u'\n') {
    ++pos_;
  }
}

QString FieldReader::Next() {
  if (AtEnd()) return {};
  qsizetype start = pos_;
  while (start < text_.size() && IsBlank(text_[start])) ++start;

  if (start < text_.size() && text_[start] == u'"') {
    // An unclosed quote makes the rest of the text the field.
    const qsizetype close = text_.indexOf(u'"', start + 1);
    const qsizetype end = close < 0 ? text_.size() : close;
    QString field = text_.mid(start + 1, end - start - 1);
    pos_ = close < 0 ? text_.size() : close + 1;
    while (!AtEnd() && text_[pos_] != u',' && !IsLineEnd(text_[pos_])) ++pos_;
    SkipSeparator();
    return field;
  }

  qsizetype end = start;
  while (end < text_.size() && text_[end] != u',' && !IsLineEnd(text_[end])) ++end;
  QString field = text_.mid(start, end - start).trimmed();
  pos_ = end;
  SkipSeparator();
  return field;
}
