#include "reading/DeckOps.h"

#include "components/NumberText.h"
#include "shell/ProgramState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// k = L x r + 1 rounded half to even, so 1 <= k <= L + 1; k = L + 1 takes nothing and the
// caller draws again. This rounding makes the first card half as likely as the others.
void TakeRandomCard(ProgramState& state, QByteArray& part) {
  const double r = state.Random.Next();
  const auto k = static_cast<qsizetype>(RoundHalfEven(static_cast<double>(part.size()) * r + 1.0));
  if (k <= part.size()) {
    state.DeckString.append(part[k - 1]);
    part.remove(k - 1, 1);
  }
}

qsizetype RandomCutPoint(ProgramState& state, qsizetype n) {
  return static_cast<qsizetype>(std::floor(static_cast<double>(n) * state.Random.Next())) + 1;
}

qint16 WithReversal(ProgramState& state, char code) {
  const auto card = static_cast<qint16>(static_cast<unsigned char>(code));
  return state.ReversedOn && DecideReversal(state) ? static_cast<qint16>(-card) : card;
}

}  // namespace

void BuildDeck(ProgramState& state) {
  QByteArray deck;
  switch (state.DeckSizeMode) {
    case 1:
      for (int card = 1; card <= 22; ++card) deck.append(static_cast<char>(card));
      break;
    case 2:
      for (int rank = 11; rank <= 14; ++rank) {
        for (int suitBase : {22, 36, 50, 64}) deck.append(static_cast<char>(rank + suitBase));
      }
      break;
    default:
      state.DeckSizeMode = 0;
      for (int card = 1; card <= 78; ++card) deck.append(static_cast<char>(card));
      break;
  }
  state.DeckString = deck;
  state.Random.ReseedFromClock();
}

void ShuffleDeck(ProgramState& state) {
  const qsizetype n = state.DeckString.size();
  if (n == 0) return;
  for (int pass = 0; pass < 3; ++pass) {
    const qsizetype cut = RandomCutPoint(state, n);
    QByteArray upper = state.DeckString.left(cut);
    QByteArray lower = state.DeckString.mid(cut);
    state.DeckString.clear();
    while (!upper.isEmpty()) TakeRandomCard(state, upper);
    while (!lower.isEmpty()) TakeRandomCard(state, lower);
  }
}

void CutDeck(ProgramState& state) {
  const qsizetype n = state.DeckString.size();
  if (n == 0) return;
  const qsizetype cut = RandomCutPoint(state, n);
  state.DeckString = state.DeckString.mid(cut) + state.DeckString.left(cut);
}

bool DecideReversal(ProgramState& state) {
  if (!state.ReversedOn) return false;
  const auto x = static_cast<float>(100.0 * static_cast<double>(state.Random.Next()) + 1.0);
  return state.ReversePercent > x;
}

qint16 DrawTopCard(ProgramState& state) {
  if (state.DeckString.isEmpty()) return 0;
  const char code = state.DeckString.front();
  state.DeckString.remove(0, 1);
  return WithReversal(state, code);
}

qint16 TakeCardAt(ProgramState& state, int& index) {
  if (state.DeckString.isEmpty()) return 0;
  if (index > state.DeckString.size()) index = static_cast<int>(state.DeckString.size());
  if (index < 1) index = 1;
  const char code = state.DeckString[index - 1];
  state.DeckString.remove(index - 1, 1);
  return WithReversal(state, code);
}

void ReturnCardAt(ProgramState& state, int index, int card) {
  const qsizetype at = std::clamp<qsizetype>(index - 1, 0, state.DeckString.size());
  state.DeckString.insert(at, static_cast<char>(std::abs(card)));
}
