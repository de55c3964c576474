#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The text sources of the shipped database, as read from data/.

struct CategorySource {
  int index = 0;
  QString name;
};

struct InterpretationSource {
  int card = 0;
  int category = 0;
  QString text;  // paragraphs joined by CR LF
};

struct PositionSource {
  int number = 0;
  double row = 0;
  double col = 0;
  QString label;
  QString categories;
  QString comment;
  bool crossing = false;  // a seventh field "cross": the card lies across the one at its place
};

struct SpreadSource {
  int id = 0;
  QString name;
  int deckSize = 0;
  int largeTable = 0;
  std::vector<PositionSource> positions;
};

// Each reader throws std::runtime_error naming the file and line of a malformed entry.
std::vector<CategorySource> ReadCategorySources(const QString& path);
std::vector<InterpretationSource> ReadInterpretationSources(const QString& path);
// Reversed meanings: a text follows each card line directly; their category is 0.
std::vector<InterpretationSource> ReadReversedSources(const QString& path);
std::vector<SpreadSource> ReadSpreadSources(const QString& path);
