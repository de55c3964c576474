#pragma once

#include <QString>

// Reads the comma-separated fields of the card-name and deck-list files: fields end at a
// comma or a line end; a field that starts with a double quote runs verbatim to the next
// quote (commas and line ends included) and anything after the closing quote up to the
// separator is dropped; an unquoted field loses its outer blanks. An empty line is one
// empty field.
class FieldReader {
 public:
  explicit FieldReader(QString text);

  bool AtEnd() const;
  // The next field; at the end, an empty string.
  QString Next();

 private:
  void SkipSeparator();

  QString text_;
  qsizetype pos_ = 0;
};
