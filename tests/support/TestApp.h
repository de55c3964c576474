#pragma once

#include "support/TempApp.h"
#include "support/TestDatabase.h"

#include <memory>

// A complete small program folder: two decks (one with small pictures, one with only large
// ones), a tile, and a database with a 10-position spread (ID 1), a 3-position spread (ID 2)
// and a large-table spread of 12 positions (ID 3).
class TestApp {
 public:
  TestApp();
  QString path() const { return folder.path(); }

  TempApp folder;
  std::unique_ptr<TestDatabase> database;
};

// A card picture of one colour per card, so tests can tell cards apart on the table.
QColor TestCardColor(int card);
