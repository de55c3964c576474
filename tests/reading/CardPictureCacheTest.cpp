#include "reading/CardPictureCache.h"

#include "cards/CardCatalogue.h"
#include "components/Messages.h"
#include "draw/PicDraw.h"
#include "reading/TableView.h"
#include "shell/ProgramState.h"
#include "support/HugePicture.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace {

// A picture of one colour, so tests can tell which drawing a picture came from.
QImage Plain(QSize size, int shade) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(QColor(shade, shade, shade));
  return picture;
}

int Shade(const QImage& picture) { return picture.pixelColor(0, 0).red(); }

const QString kDovra = QStringLiteral("/app/Decks/dovra/");
const QSize kCard(64, 112);

}  // namespace

TEST(CardPictureCache, APictureIsDrawnOnceAndThenKept) {
  CardPictureCache cache;
  int drawn = 0;
  auto draw = [&drawn](int shade) {
    return [&drawn, shade] {
      ++drawn;
      return Plain(kCard, shade);
    };
  };
  EXPECT_EQ(Shade(cache.Get(kDovra, 5, kCard, draw(10))), 10);
  EXPECT_EQ(Shade(cache.Get(kDovra, 5, kCard, draw(20))), 10);  // kept: not drawn again
  EXPECT_EQ(drawn, 1);
  // The card reversed and the card at another size are other pictures.
  EXPECT_EQ(Shade(cache.Get(kDovra, -5, kCard, draw(30))), 30);
  EXPECT_EQ(Shade(cache.Get(kDovra, 5, QSize(54, 95), draw(40))), 40);
  EXPECT_EQ(drawn, 3);
  EXPECT_EQ(cache.count(), 3);
}

TEST(CardPictureCache, AnotherDeckFolderEmptiesTheCache) {
  CardPictureCache cache;
  cache.Get(kDovra, 5, kCard, [] { return Plain(kCard, 10); });
  cache.Get(kDovra, 6, kCard, [] { return Plain(kCard, 11); });
  const QString other = QStringLiteral("/app/Decks/aldermoor/");
  EXPECT_EQ(Shade(cache.Get(other, 5, kCard, [] { return Plain(kCard, 50); })), 50);
  EXPECT_EQ(cache.count(), 1);
  EXPECT_EQ(cache.folder(), other);
  // Back to the first deck: its pictures are drawn again, not taken from before.
  EXPECT_EQ(Shade(cache.Get(kDovra, 5, kCard, [] { return Plain(kCard, 60); })), 60);
  EXPECT_EQ(cache.count(), 1);
}

TEST(CardPictureCache, KeepsWithinItsBudgetLettingTheLeastRecentlyUsedGo) {
  const qsizetype one = Plain(kCard, 0).sizeInBytes();
  CardPictureCache cache(3 * one);
  for (int card = 1; card <= 3; ++card) cache.Get(kDovra, card, kCard, [card] { return Plain(kCard, card); });
  cache.Get(kDovra, 1, kCard, [] { return Plain(kCard, 99); });  // card 1 used again
  cache.Get(kDovra, 4, kCard, [] { return Plain(kCard, 4); });   // card 2 has to go
  EXPECT_EQ(cache.count(), 3);
  EXPECT_LE(cache.bytes(), cache.budget());
  EXPECT_EQ(Shade(cache.Get(kDovra, 1, kCard, [] { return Plain(kCard, 99); })), 1);
  EXPECT_EQ(Shade(cache.Get(kDovra, 3, kCard, [] { return Plain(kCard, 99); })), 3);
  EXPECT_EQ(Shade(cache.Get(kDovra, 2, kCard, [] { return Plain(kCard, 22); })), 22);  // drawn again

  // A picture larger than the whole budget is handed out but not kept.
  const QSize huge(200, 400);
  EXPECT_EQ(Shade(cache.Get(kDovra, 7, huge, [huge] { return Plain(huge, 70); })), 70);
  EXPECT_EQ(cache.count(), 3);
  EXPECT_EQ(Shade(cache.Get(kDovra, 7, huge, [huge] { return Plain(huge, 71); })), 71);
}

TEST(CardPictureCache, APictureMadeFromAnotherKeptPictureKeepsBoth) {
  CardPictureCache cache;
  const QSize large(54, 95);
  auto small = [&cache] { return cache.Get(kDovra, 9, kCard, [] { return Plain(kCard, 9); }); };
  const QImage scaled = cache.Get(kDovra, 9, large, [&small, large] { return small().scaled(large); });
  EXPECT_EQ(scaled.size(), large);
  EXPECT_EQ(cache.count(), 2);
  EXPECT_EQ(cache.bytes(), scaled.sizeInBytes() + Plain(kCard, 0).sizeInBytes());
}

TEST(CardPictureCache, TheTableShowsTheNewDecksPicturesAfterADeckChange) {
  TestApp app;
  // A deck whose pictures have the same size as the first deck's but another colour.
  QImage red(64, 112, QImage::Format_RGB32);
  red.fill(Qt::red);
  app.folder.write("Decks/red/CardNms.Txt", "");
  red.save(app.folder.file(QStringLiteral("Decks/red/") + Card_Flnm(5, 0)), "PNG");

  ProgramState state;
  state.SetAppPath(app.path());
  state.deck.DeckPath = app.path() + QStringLiteral("/Decks/dovra/");
  ScriptedMessages messages;
  PicDraw draw(state.scale);
  TableView view(state.Table(), draw, messages);
  state.reading.CardCount = 1;
  state.reading.Layout.assign(2, LayoutPos{});
  state.reading.Layout[1].Card = 5;
  view.ComputeTableGeometry();
  auto shown = [&] {
    view.RedrawTable();
    const LayoutPos& pos = state.reading.Layout[1];
    return view.table.image().pixel(pos.X1 + 50, pos.Y2 - 5);  // below the picture's white mark
  };
  EXPECT_EQ(shown(), TestCardColor(5).rgb());
  EXPECT_EQ(shown(), TestCardColor(5).rgb());
  state.deck.DeckPath = app.path() + QStringLiteral("/Decks/red/");
  EXPECT_EQ(shown(), QColor(Qt::red).rgb());
  EXPECT_EQ(view.pictures().folder(), state.deck.DeckPath);
}

TEST(CardPictureCache, APictureClaimingAnAbsurdSizeIsDrawnAsMissingAtTheUsualSize) {
  TestApp app;
  // The deck's measuring picture and card 5 each claim 12,000 x 12,000 pixels in a tiny file.
  app.folder.write("Decks/huge/CardNms.Txt", "");
  app.folder.write("Decks/huge/Major01-t.jpg", JpegClaiming(12000, 12000));
  app.folder.write(QStringLiteral("Decks/huge/") + Card_Flnm(5, 0), JpegClaiming(12000, 12000));

  ProgramState state;
  state.SetAppPath(app.path());
  state.deck.DeckPath = app.path() + QStringLiteral("/Decks/huge/");
  ScriptedMessages messages;
  PicDraw draw(state.scale);
  TableView view(state.Table(), draw, messages);
  state.reading.CardCount = 1;
  state.reading.Layout.assign(2, LayoutPos{});
  state.reading.Layout[1].Card = 5;
  view.ComputeTableGeometry();
  EXPECT_EQ(QSize(state.geometry.CardPicW, state.geometry.CardPicH), kCard);
  view.RedrawTable();
  const LayoutPos& pos = state.reading.Layout[1];
  EXPECT_EQ(QSize(pos.X2 - pos.X1 + 1, pos.Y2 - pos.Y1 + 1), kCard);
  EXPECT_EQ(view.pictures().bytes(), Plain(kCard, 0).sizeInBytes());  // the grey placeholder only
  EXPECT_EQ(view.table.image().pixelColor(pos.X1 + 5, pos.Y1 + 5), QColor(200, 200, 200));
}
