/*
 * Derives the numbers that the scoring rules test for a candidate card, and adds the rules'
 * amounts to its entry. Suits are bit masks in which bit 0 is rank 1 and bit 12 is rank 13. Cards
 * are measured in two ways: a fixed order, where 1 is the top rank, and a live rank that improves
 * as higher cards are played. RunLadder reads these facts and scores through RuleAdder.
 */
#include "bridge/ai/BridgeCardFacts.h"

#include <bit>
#include <cstdio>

namespace bridgeplay {

namespace {

// The rank (1..13) of the nth highest card of h, 0 when there is none.
int32_t NthHighestRank(uint16_t h, int32_t n) {
  uint32_t m = h & kFullSuit;
  for (int32_t i = 1; m != 0; ++i) {
    const int32_t top = 31 - std::countl_zero(m);
    if (i == n) return top + 1;
    m &= ~(1u << top);
  }
  return 0;
}

// One plus the number of higher ranks not yet played. Rank 11 with 13 gone has only 12 above it,
// giving 2. Higher cards in the player's own hand count as well.
int32_t LiveOfRank(int32_t rank, uint16_t played) {
  const uint32_t above = kFullSuit & ~((1u << rank) - 1);
  return 1 + std::popcount(above & ~static_cast<uint32_t>(played));
}

}  // namespace

int32_t NthHighestLive(uint16_t h, int32_t n, uint16_t played) {
  const int32_t rank = NthHighestRank(h, n);
  return rank == 0 ? kMissing : LiveOfRank(rank, played);
}

int32_t NthHighestOrder(uint16_t h, int32_t n) {
  const int32_t rank = NthHighestRank(h, n);
  return rank == 0 ? kMissing : 14 - rank;
}

int32_t LiveOf(uint8_t card, uint16_t playedInSuit) {
  return LiveOfRank(RankOf(card), playedInSuit);
}

// Facts that do not apply keep the defaults of CardFacts: those about the current trick when
// leading, and the trump ones at no trump.
CardFacts ComputeCardFacts(const CardPlayContext& c, uint8_t card) {
  CardFacts f;
  f.card = card;
  f.s = SuitOf(card);
  const uint16_t played = c.playedCards[f.s];
  const uint16_t own = c.ownCards[f.s], partner = c.partnerCards[f.s], unseen = c.unseenCards[f.s];
  f.Co = OrderOf(card);
  f.R = LiveOf(card, played);
  f.OC = std::popcount(own);
  for (int32_t i = 0; i < 3; ++i) f.OL[i] = NthHighestLive(own, i + 1, played);
  f.OR = f.OL[0];
  // The test for an empty suit comes first because an empty mask has no lowest bit to compare.
  f.lowest = own != 0 && std::countr_zero(own) + 1 == RankOf(card);
  f.PC = std::popcount(partner);
  f.PR = NthHighestLive(partner, 1, played);
  f.UC = std::popcount(unseen);
  for (int32_t i = 0; i < 3; ++i) f.UL[i] = NthHighestLive(unseen, i + 1, played);
  for (int32_t i = 0; i < 5; ++i) f.Uo[i] = NthHighestOrder(unseen, i + 1);
  f.PLC = std::popcount(played);
  if (c.position > 0) {
    f.Wo = OrderOf(c.trickCards[c.winningCard]);
    // trickCards runs in playing order, so partner's card lies two places back: index 0 for the
    // third seat, index 1 for the fourth.
    f.partnerWinning =
        (c.position == 2 && c.winningCard == 0) || (c.position == 3 && c.winningCard == 1);
    f.offSuit = f.s != c.ledSuit;
    const uint16_t partnerLed = c.partnerCards[c.ledSuit];
    for (int32_t i = 0; i < 5; ++i) f.Po[i] = NthHighestOrder(partnerLed, i + 1);
    f.PS = std::popcount(partnerLed) == 1;
    f.UWo = NthHighestOrder(c.unseenCards[c.ledSuit], 1);
  } else {
    f.Po.fill(kMissing);
  }
  if (c.trumpSuit != kNoTrump) {
    const int32_t t = c.trumpSuit;
    f.CT = f.s == t;
    f.TL = c.ledSuit == t;
    // When leading there is no winning card to look up, hence the position test first.
    f.WT = c.position > 0 && SuitOf(c.trickCards[c.winningCard]) == t;
    f.OT = std::popcount(c.ownCards[t]);
    f.PT = std::popcount(c.partnerCards[t]);
    f.UT = std::popcount(c.unseenCards[t]);
    f.TTL = NthHighestLive(static_cast<uint16_t>(c.ownCards[t] | c.partnerCards[t]), 1,
                           c.playedCards[t]);
  }
  return f;
}

void RuleAdder::operator()(const char* row, double amount) {
  c.scores[entry] += amount;
  if (c.log == nullptr) return;
  char line[128];
  std::snprintf(line, sizeof line, "    %s %s %+.6f\n", set, row, amount);
  c.log->append(line);
}

// Only the first row that holds scores, so rows must run from the tightest test to the loosest.
// Weight 2 and base 1 give a card of live rank 3 an amount of 7. The bonus for the lowest card is
// added separately and gets its own log line. Both threshold tests are strict, so an equal order
// fails.
void RunLadder(RuleAdder& add, const LadderRow* rows, size_t count, const CardFacts& f,
               const std::array<int32_t, 5>& thresholds) {
  for (size_t i = 0; i < count; ++i) {
    const LadderRow& r = rows[i];
    const bool holds = r.test == LadderTest::Always ||
                       (r.test == LadderTest::CardBelow && f.Co < thresholds[r.index]) ||
                       (r.test == LadderTest::WinnerBelow && f.Wo < thresholds[r.index]);
    if (!holds) continue;
    add(r.name, r.weight * f.R + r.base);
    if (r.lowestBonus != 0 && f.lowest) add(r.name, r.lowestBonus);
    return;
  }
}

}  // namespace bridgeplay
