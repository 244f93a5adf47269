/*
 * Draws pseudo-random numbers from one shared state and uses them to shuffle 52 card numbers,
 * which are then packed as two-bit owners into four suit words. The hand and owner queries decode
 * those words with the same shifts, so packing and reading must change together.
 */
#include "bridge/game/BridgeDeal.h"

#include <ctime>
#include <utility>

namespace bridge {
namespace {

uint32_t generatorState = 0;

}  // namespace

void SeedRandom(uint32_t seed) { generatorState = seed; }

uint32_t SeedRandomFromClock() {
  const uint32_t seed = static_cast<uint32_t>(std::time(nullptr));
  SeedRandom(seed);
  return seed;
}

int32_t DrawRandom() {
  // Relies on unsigned arithmetic wrapping at 32 bits; from state 0 the first draw is 38.
  generatorState = generatorState * 214013u + 2531011u;
  return static_cast<int32_t>((generatorState >> 16) & 0x7FFF);
}

uint32_t GetRandomState() { return generatorState; }
void SetRandomState(uint32_t state) { generatorState = state; }

}  // namespace bridge

void BridgeDeal::Shuffle() {
  int32_t order[52];
  for (int32_t i = 0; i < 52; ++i) order[i] = i;
  for (int32_t i = 52; i >= 2; --i) {
    // Finds the smallest power of two not below i, then redraws until j fits. For i = 52, m is 64
    // and results 52 to 63 are rejected, which keeps the choice even.
    int32_t m = 2;
    while (m < i) m *= 2;
    int32_t j;
    do {
      j = bridge::DrawRandom() % m;
    } while (j >= i);
    std::swap(order[i - 1], order[j]);
  }
  // Clearing also removes the no-deal mark, and the OR below needs zero bits.
  for (uint32_t& word : words) word = 0;
  for (int32_t k = 0; k < 52; ++k) {
    const int32_t v = order[k];
    const uint32_t owner = static_cast<uint32_t>(k / 13);
    // Card 30 is suit 2, rank 4, so its owner goes to bits 8-9.
    words[v / 13] |= owner << (2 * (v % 13));
  }
}

BridgeHand BridgeDeal::GetHand(BridgeSeat seat) const {
  const uint32_t seatCode = seat.GetSeatCode();
  BridgeHand hand;
  for (int32_t suit = 0; suit < 4; ++suit) {
    for (int32_t rank = 0; rank < 13; ++rank) {
      if (((words[suit] >> (2 * rank)) & 3) != seatCode) continue;
      hand.AddHeldCard(BridgeCard(BridgeRank(static_cast<uint8_t>(rank + 1)),
                                  BridgeSuit::FromSetIndex(suit)));
    }
  }
  return hand;
}

BridgeHand BridgeDeal::GetSortedHand(BridgeSeat seat) const {
  BridgeHand hand = GetHand(seat);
  hand.SortHeld();
  return hand;
}

BridgeSeat BridgeDeal::GetOwner(BridgeCard card) const {
  const int32_t suit = card.GetSuit().GetSetIndex();
  const int32_t rank = card.GetRank().GetValue() - 1;
  return BridgeSeat::FromSeatCode((words[suit] >> (2 * rank)) & 3);
}
