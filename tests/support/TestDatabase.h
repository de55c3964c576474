#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// Builds a small database in a test's program folder with the program's own tables.
class TestDatabase {
 public:
  explicit TestDatabase(const QString& appPath);

  void AddSpread(int id, const QString& name, int cardCount, int deckSize = 0, int largeTable = 0);
  // A position row; a null QVariant stores Null.
  void AddPosition(int id, int number, double row, double col, const QVariant& label, const QVariant& comment,
                   const QVariant& categories);
  void AddCategory(int index, const QString& name);
  void AddText(int card, int category, const QVariant& text);
  void AddReversed(int card, const QString& text);
  // Any statement, for fixtures that need a trigger or a broken table.
  void Exec(const QString& sql);
  QVariant Scalar(const QString& sql);
  // Damages the file as a failing disk would: the root page of the named table or index is
  // overwritten with zeros.
  void ZeroRootPage(const QString& tableOrIndex);

  QString path() const { return path_; }

 private:
  void Run(const QString& sql, const QVariantList& values);
  QString path_;
};
