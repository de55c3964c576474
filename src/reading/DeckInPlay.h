#pragma once

#include <QByteArray>

// The deck in play: one byte per card, its value the card number, the first byte the top of the
// deck; which cards a fresh deck holds; whether and how often dealt cards lie reversed; and
// whether cards from the deck land showing their back.
struct DeckInPlay {
  QByteArray DeckString;
  int DeckSizeMode = 0;  // 0 complete, 1 Major Arcana, 2 court cards
  bool ReversedOn = false;
  float ReversePercent = 28;
  bool DealFaceDownOn = false;
};
