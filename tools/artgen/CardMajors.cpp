// Which emblem and which sky each card of the Major Arcana gets.

#include "CardArt.h"

namespace cardart {

Major MajorForCard(int number, const QString& name) {
  // Decks differ in whether Strength or Justice is the eighth trump; the picture follows the name.
  if (number == 9 || number == 12) {
    if (name.contains(QStringLiteral("Justice"), Qt::CaseInsensitive)) return Major::Justice;
    if (name.contains(QStringLiteral("Strength"), Qt::CaseInsensitive)) return Major::Strength;
    return number == 9 ? Major::Strength : Major::Justice;
  }
  return static_cast<Major>(number - 1);
}

Sky SkyForMajor(Major major) {
  switch (major) {
    case Major::HighPriestess:
    case Major::Hermit:
    case Major::Devil:
    case Major::Star:
    case Major::Moon: return Sky::Night;
    case Major::Tower: return Sky::Storm;
    case Major::Death:
    case Major::Emperor: return Sky::Dusk;
    case Major::Magician:
    case Major::HangedMan:
    case Major::Temperance:
    case Major::Judgement:
    case Major::Justice: return Sky::Dawn;
    default: return Sky::Day;
  }
}

void DrawMajorEmblem(QPainter& p, Major major, const Ink& ink) {
  if (static_cast<int>(major) <= static_cast<int>(Major::Wheel)) {
    DrawMajorsFoolToWheel(p, major, ink);
  } else {
    DrawMajorsJusticeToWorld(p, major, ink);
  }
}

bool DrawAldermoorMajor(QPainter& p, Major major, const Ink& ink) {
  if (static_cast<int>(major) <= static_cast<int>(Major::Wheel)) return DrawAldermoorFoolToWheel(p, major, ink);
  return DrawAldermoorJusticeToWorld(p, major, ink);
}

}  // namespace cardart
