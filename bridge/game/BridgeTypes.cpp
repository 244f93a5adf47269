/*
 * Implements the parts of the card model that loop over ranks or suits. A card set keeps one
 * holding per suit, and its card operations pick the holding by the suit's set index and leave the
 * bit work to the holding. The suit lengths work on packed nibbles and must be sorted before the
 * shape is judged.
 */
#include "bridge/game/BridgeTypes.h"

int16_t BridgeRank::CountHigherMissing(BridgeHolding holding) const {
  int16_t missing = static_cast<int16_t>(14 - code);
  // For a queen (11) the count starts at 14 - 11 = 3 and drops to 2 if the holding has the ace. A
  // byte that is no rank steps to the two, so the loop still ends.
  for (BridgeRank rank = *this; rank != BridgeRank::Ace;) {
    rank = rank.GetNext();
    if (holding.HasRank(rank)) --missing;
  }
  return missing;
}

BridgeRank BridgeHolding::GetHighestRank() const {
  for (uint8_t rank = 13; rank >= 2; --rank) {
    if (HasRank(BridgeRank(rank))) return BridgeRank(rank);
  }
  // The two is not tested, so a holding with only the two and an empty one look alike; callers
  // must check IsEmpty to tell them apart.
  return BridgeRank::Two;
}

BridgeRank BridgeHolding::GetLowestRank() const {
  for (uint8_t rank = 1; rank <= 12; ++rank) {
    if (HasRank(BridgeRank(rank))) return BridgeRank(rank);
  }
  return BridgeRank::Ace;
}

void BridgeCardSet::AddSet(const BridgeCardSet& other) {
  for (int32_t i = 0; i < 4; ++i) holdings[i] = holdings[i].Union(other.holdings[i]);
}

void BridgeCardSet::RemoveSet(const BridgeCardSet& other) {
  for (int32_t i = 0; i < 4; ++i) {
    holdings[i] = BridgeHolding(
        static_cast<uint16_t>(holdings[i].GetMask() & ~other.holdings[i].GetMask()));
  }
}

void BridgeCardSet::Clear() {
  for (BridgeHolding& holding : holdings) holding = BridgeHolding();
}

void BridgeCardSet::Fill() {
  for (BridgeHolding& holding : holdings) holding = BridgeHolding(BridgeHolding::kFull);
}

void BridgeCardSet::AddCard(BridgeCard card) {
  holdings[card.GetSuit().GetSetIndex()].AddRank(card.GetRank());
}

void BridgeCardSet::RemoveCard(BridgeCard card) {
  holdings[card.GetSuit().GetSetIndex()].RemoveRank(card.GetRank());
}

int32_t BridgeCardSet::HasCard(BridgeCard card) const {
  return holdings[card.GetSuit().GetSetIndex()].HasRank(card.GetRank());
}

BridgeHolding BridgeCardSet::GetHolding(BridgeSuit suit) const {
  return holdings[suit.GetSetIndex()];
}

void BridgeCardSet::SetHolding(BridgeSuit suit, BridgeHolding holding) {
  holdings[suit.GetSetIndex()] = holding;
}

int32_t BridgeCardSet::Count() const {
  int32_t count = 0;
  for (BridgeHolding holding : holdings) count += holding.Count();
  return count;
}

int32_t BridgeSuitLengths::IsBalanced() const {
  // Reads the sorted word, so SortLengths must have run; unfilled nibbles read 15 and fail.
  // 5-4-2-2 fails on its third suit, 4-4-4-1 on its shortest.
  return GetLongest() <= 5 && GetThirdLongest() >= 3 && GetShortest() >= 2 ? 1 : 0;
}

void BridgeSuitLengths::SortLengths() {
  static constexpr int32_t kSteps[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
  sorted = bySuit;
  // Six compare-and-swap steps leave the longest in nibble 0. Lengths 5-2-4-2 by suit (0x2425)
  // swap once, at step {1, 2}, and become 0x2245.
  for (const auto& step : kSteps) {
    const int32_t a = Nibble(sorted, step[0]), b = Nibble(sorted, step[1]);
    if (a >= b) continue;
    const int32_t shiftA = 4 * step[0], shiftB = 4 * step[1];
    sorted = static_cast<uint16_t>((sorted & ~(0xF << shiftA) & ~(0xF << shiftB)) |
                                   (b << shiftA) | (a << shiftB));
  }
}
