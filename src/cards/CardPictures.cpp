/*
 * Picks the table-sized picture unless the target is wider or taller than that size and the
 * three-times copy exists on disk.
 */
#include "cards/CardPictures.h"

#include <QFileInfo>

#include "cards/CardCatalogue.h"
#include "components/Paths.h"

QString SharpestCardPicture(const QString& deckPath, int card, QSize target) {
  const QString large = deckPath + Card_Flnm(card, 1);
  if (target.width() <= kLargePictureSize.width() && target.height() <= kLargePictureSize.height()) return large;
  const QString sharp = deckPath + Card_Flnm(card, kSharpPicture);
  return PathExists(sharp) ? sharp : large;
}
