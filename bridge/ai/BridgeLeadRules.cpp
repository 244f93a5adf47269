/*
 * Values each suit held, picks one card per suit by holding rules, and grades the suits against
 * the best one. GradeLeads is the centre: it runs the no-trump or the suit-contract pair of
 * functions, depending on trumpSuit, and fills a LeadGrades. RateLeadCard and ChooseLeadCard both
 * read that result, so the card chosen for a hand with cards is the one rated 3. Nothing is kept
 * between calls; every call grades the whole hand again.
 */
#include "bridge/ai/BridgeLeadRules.h"

#include <bit>

namespace bridgeplay {

namespace {

// Bit k stands for rank k + 1: the ace at bit 12 is rank 13 and the ten at bit 8 is rank 9. The
// bare rank numbers tested further down are on this scale.
enum : uint16_t {
  A = 1u << 12,
  K = 1u << 11,
  Q = 1u << 10,
  J = 1u << 9,
  T = 1u << 8,
  N9 = 1u << 7,
  N8 = 1u << 6
};

// Must stay below any value a held suit can reach. The lowest is -70, an ace without other honours
// in a suit that both declarer and dummy showed: 10 - 40 - 40.
constexpr int32_t kNotHeld = -1000;

// True only when all the given cards are held; tests for any one of several cards are written as h
// & (...) instead.
bool Has(uint16_t h, uint16_t cards) { return (h & cards) == cards; }

// The rank of the nth highest card of h (from 1), 0 when none.
int32_t NthRank(uint16_t h, int32_t n) {
  uint32_t m = h;
  for (int32_t i = 1; m != 0; ++i) {
    const int32_t top = 31 - std::countl_zero(m);
    if (i == n) return top + 1;
    m &= ~(1u << top);
  }
  return 0;
}

uint8_t Highest(uint16_t h, int32_t s) { return MakeCard(s, NthRank(h, 1)); }
uint8_t Lowest(uint16_t h, int32_t s) { return MakeCard(s, std::countr_zero(h) + 1); }
// Needs at least four cards: with fewer, NthRank gives 0 and the result is no real card.
uint8_t Fourth(uint16_t h, int32_t s) { return MakeCard(s, NthRank(h, 4)); }
uint8_t Rank(int32_t s, uint16_t bit) { return MakeCard(s, std::countr_zero(bit) + 1); }

// The extra of a suit for its next honours: + q with the queen, j the
// jack, t the ten.
int32_t Extras(uint16_t h, int32_t q, int32_t j, int32_t t) {
  return (Has(h, Q) ? q : 0) + (Has(h, J) ? j : 0) + (Has(h, T) ? t : 0);
}

// The four-card holdings against no trump that lead a card other than the lowest.
struct FourCardLead {
  uint16_t with;
  uint16_t without;
  uint16_t card;
};
// The first matching row wins. A row with 0 in the second column names all four cards, so it fits
// one exact holding; the first two rows leave the fourth card open but exclude the missing honour.
constexpr FourCardLead kFourCardLeads[] = {
    {A | K | J, Q, K},       {A | Q | J, K, Q},       {A | J | T | N9, 0, J},
    {A | T | N9 | N8, 0, T}, {K | Q | T | N9, 0, Q},  {K | J | T | N9, 0, J},
    {K | T | N9 | N8, 0, T}, {Q | T | N9 | N8, 0, T},
};

}  // namespace

uint8_t NoTrumpLeadCard(uint16_t h, int32_t s) {
  const int32_t n = std::popcount(h);
  if (n <= 2 || Has(h, A | K | Q) || Has(h, K | Q | J) || Has(h, Q | J | T)) return Highest(h, s);
  if (n == 3) return NthRank(h, 1) < 9 ? Lowest(h, s) : Highest(h, s);
  if (n >= 5) return Fourth(h, s);
  for (const FourCardLead& r : kFourCardLeads)
    if (Has(h, r.with) && (h & r.without) == 0) return Rank(s, r.card);
  // Here the holding has four cards and matched no row. J T 9 2 has top rank 10 and leads the
  // jack; T 9 8 2 has top rank 9 and leads the ten.
  const int32_t top = NthRank(h, 1);
  if (top == 10 && Has(h, T | N9)) return Rank(s, J);
  if (top == 9 && Has(h, N9 | N8)) return Rank(s, T);
  return Lowest(h, s);
}

uint8_t SuitLeadCard(uint16_t h, int32_t s) {
  const int32_t n = std::popcount(h);
  if (n <= 2) return Highest(h, s);
  // The tests run from the top down, so each one may assume that the earlier ones failed: K Q is
  // reached only without the ace, and the last line only without touching cards from the ten-nine
  // up.
  if (Has(h, A | K)) return Rank(s, K);
  if (Has(h, A)) return Rank(s, A);
  if (Has(h, K | Q)) return Rank(s, K);
  if (Has(h, Q | J)) return Rank(s, Q);
  if (Has(h, J | T)) return Rank(s, J);
  if (Has(h, T | N9)) return Rank(s, T);
  return n == 3 ? Lowest(h, s) : Fourth(h, s);
}

int32_t NoTrumpLeadValue(const LeadContext& c, int32_t s) {
  const uint16_t h = c.hand[s];
  if (h == 0) return kNotHeld;
  // Length dominates at ten points a card. K Q J 5 2 gives 50 + 3 + 2 + 1 = 56, while A K 4 gives
  // 30 + 4 + 3 = 37.
  int32_t v = 10 * std::popcount(h);
  v += (Has(h, A) ? 4 : 0) + (Has(h, K) ? 3 : 0) + Extras(h, 2, 1, 0);
  if (c.partnerBidSuits[s] != 0)
    v += 50;
  else if (c.shownSuits[s][kLeaderPartner] != 0)
    v += 25;
  // Holding both ace and king halves the deductions for a suit the opponents showed.
  const bool aceKing = Has(h, A | K);
  if (c.shownSuits[s][kLeadDeclarer] != 0) v -= aceKing ? 10 : 20;
  if (c.shownSuits[s][kLeadDummy] != 0) v -= aceKing ? 5 : 10;
  return v;
}

namespace {

bool IsSequence(uint16_t h) {
  return (Has(h, K | Q) && (h & (J | T)) != 0) || (Has(h, Q | J) && (h & (T | N9)) != 0) ||
         (Has(h, J | T) && (h & (N9 | N8)) != 0) || Has(h, T | N9 | N8);
}

bool HasTouching(uint16_t h) {
  return Has(h, K | Q) || Has(h, Q | J) || Has(h, J | T) || Has(h, T | N9);
}

// The order of the tests sets the bands. A K Q J T reaches 93 + 2 + 1 = 96, under partner's suit
// at 100; a sequence headed by K Q J reaches 76, under a singleton at 80. An ace without the king
// drops to 10 to 16 unless partner showed the suit or it is a singleton.
int32_t SuitValueBeforeShown(const LeadContext& c, int32_t s) {
  const uint16_t h = c.hand[s];
  if (c.partnerBidSuits[s] != 0) return 100;
  if (Has(h, A | K)) return (Has(h, Q) ? 93 : 90) + Extras(h, 0, 2, 1);
  if (std::popcount(h) == 1) return 80;
  if (!Has(h, A) && IsSequence(h)) return (Has(h, K) ? 73 : 70) + Extras(h, 2, 1, 0);
  if (c.shownSuits[s][kLeaderPartner] != 0) return 60;
  if (Has(h, A)) return (Has(h, Q) ? 13 : 10) + Extras(h, 0, 2, 1);
  if (HasTouching(h)) return (Has(h, K) ? 54 : 50) + Extras(h, 3, 2, 1);
  if ((h & (K | Q | J | T)) != 0) return (Has(h, K) ? 34 : 30) + Extras(h, 3, 2, 1);
  // No card above the nine is left here, so shorter suits come first: two cards give 41, four give
  // 39.
  return 43 - std::popcount(h);
}

}  // namespace

int32_t SuitLeadValue(const LeadContext& c, int32_t s) {
  if (c.hand[s] == 0) return kNotHeld;
  if (s == c.trumpSuit) return 20;
  int32_t v = SuitValueBeforeShown(c, s);
  // Values of 80 and more are exempt, so partner's bid suit, ace-king and singletons keep their
  // value. The two deductions add up: 76 becomes 36, then -4.
  if (c.shownSuits[s][kLeadDeclarer] != 0 && v < 80) v -= 40;
  if (c.shownSuits[s][kLeadDummy] != 0 && v < 80) v -= 40;
  return v;
}

LeadGrades GradeLeads(const LeadContext& c) {
  const bool noTrump = c.trumpSuit == kNoTrump;
  const int32_t bound1 = noTrump ? 8 : 12, bound2 = noTrump ? 15 : 24;
  LeadGrades g;
  for (int32_t s = 0; s < kSuits; ++s) {
    g.value[s] = noTrump ? NoTrumpLeadValue(c, s) : SuitLeadValue(c, s);
    // With >= the later suit wins a tie; the earlier one then has a gap of 0 and gets grade 2.
    if (g.value[s] >= g.value[g.best]) g.best = s;
  }
  // A second pass is needed because the gaps depend on the final best suit. At no trump with a
  // best of 56, a suit worth 50 gets 2, one worth 43 gets 1 and one worth 40 gets 0.
  for (int32_t s = 0; s < kSuits; ++s) {
    const int32_t gap = g.value[g.best] - g.value[s];
    g.grade[s] = s == g.best ? 3 : gap < bound1 ? 2 : gap < bound2 ? 1 : 0;
    // Matters when the whole hand is empty: all values are then equal and the gaps would otherwise
    // earn grades.
    if (c.hand[s] == 0) g.grade[s] = 0;
    g.card[s] = c.hand[s] == 0 ? kNoCard
                : noTrump      ? NoTrumpLeadCard(c.hand[s], s)
                               : SuitLeadCard(c.hand[s], s);
  }
  return g;
}

int32_t RateLeadCard(const LeadContext& c, uint8_t card) {
  if (!IsCard(card) || !Holds(c.hand, card)) return -1;
  const LeadGrades g = GradeLeads(c);
  const int32_t s = SuitOf(card);
  // Only the chosen card carries the suit's grade; any other held card rates 0, even in the best
  // suit.
  return g.card[s] == card ? g.grade[s] : 0;
}

uint8_t ChooseLeadCard(const LeadContext& c) {
  const LeadGrades g = GradeLeads(c);
  return g.card[g.best];
}

}  // namespace bridgeplay
