/*
 * Builds the fixture program folder. It writes the deck list, name files and card pictures for two
 * decks and one background tile. It then creates the database with 32 categories and three spreads
 * of 10, 3 and 12 positions.
 */
#include "support/TestApp.h"

#include "cards/CardCatalogue.h"
#include "support/DeckFiles.h"

#include <QDir>
#include <QImage>
#include <QPainter>

// The hue steps by 37 degrees and the value by 13 modulo 180, so card 1 gets hue 37 and value 73,
// and card 2 gets hue 74 and value 86.
QColor TestCardColor(int card) { return QColor::fromHsv((card * 37) % 360, 200, 60 + (card * 13) % 180); }

namespace {

void WritePictures(const QString& folder, bool small) {
  QDir().mkpath(folder);
  for (int card = 0; card <= 79; ++card) {
    // Size 0 is the small picture (64 by 112) and size 1 the large one (186 by 325). When `small`
    // is false, the loop starts at 1 and only large pictures are written.
    for (int size = small ? 0 : 1; size <= 1; ++size) {
      QImage picture(size == 0 ? QSize(64, 112) : QSize(186, 325), QImage::Format_RGB32);
      picture.fill(TestCardColor(card));
      QPainter p(&picture);
      // A white block over the left half of the top quarter lets a test see whether a picture was
      // turned or flipped.
      p.fillRect(0, 0, picture.width() / 2, picture.height() / 4, Qt::white);  // marks the top-left
      p.end();
      picture.save(folder + u'/' + Card_Flnm(card, size), "PNG");  // any format the loader reads
    }
  }
}

}  // namespace

TestApp::TestApp() {
  // The deck list names two folders: 'dovra' gets both picture sizes and 'bigonly' gets large
  // pictures only.
  folder.write("Decks/Decks.txt", "\"Kelmar/Dovra\",\"dovra\"\r\n\"Big Only\",\"bigonly\"\r\n");
  folder.write("Decks/dovra/CardNms.Txt", StandardCardNamesFile());
  folder.write("Decks/bigonly/CardNms.Txt", StandardCardNamesFile());
  WritePictures(folder.file("Decks/dovra"), true);
  WritePictures(folder.file("Decks/bigonly"), false);
  QImage tile(40, 30, QImage::Format_RGB32);
  tile.fill(QColor(150, 190, 230));
  QDir().mkpath(folder.file("Tiles"));
  tile.save(folder.file("Tiles/02.jpg"), "JPG");

  database = std::make_unique<TestDatabase>(folder.path());
  for (int k = 1; k <= 32; ++k) database->AddCategory(k, QStringLiteral("Category %1").arg(k));
  database->AddSpread(1, QStringLiteral("Ten"), 10);
  // Position 0 of each spread is the deck, at row 1, column 8.
  database->AddPosition(1, 0, 1, 8, "Deck", " ", QVariant());
  for (int i = 1; i <= 10; ++i) {
    // Positions 1 to 10 go in rows 0 and 2, five per row, so position 7 lands at row 2, column 1.
    database->AddPosition(1, i, (i - 1) / 5 * 2, (i - 1) % 5, QStringLiteral("P%1").arg(i), " ", QVariant());
  }
  database->AddSpread(2, QStringLiteral("Three"), 3, 1);
  database->AddPosition(2, 0, 1, 8, "Deck", " ", QVariant());
  // Spread 2 has deck size 1, and its three positions sit on row 1 at columns 1, 3 and 5, each
  // with categories "14".
  for (int i = 1; i <= 3; ++i) database->AddPosition(2, i, 1, i * 2 - 1, QStringLiteral("T%1").arg(i), " ", "14");
  database->AddSpread(3, QStringLiteral("Large"), 12, 0, 1);
  database->AddPosition(3, 0, 1, 8, "Deck", " ", QVariant());
  // Spread 3 is marked as a large table and puts its twelve positions in rows 0 and 2, six per
  // row.
  for (int i = 1; i <= 12; ++i) {
    database->AddPosition(3, i, (i - 1) / 6 * 2, (i - 1) % 6, QStringLiteral("L%1").arg(i), " ", QVariant());
  }
}
