/*
 * Chooses the computer player's two discards and its pegging cards by scoring each candidate and
 * keeping the best. For a discard, each pair of cards splits the hand, and from skill 1 up the
 * split is summed over the possible cut ranks, with the crib added for the dealer and subtracted
 * for the other player. For pegging, a context built once from the table holds the unplayed cards
 * and the counts of unseen ranks; scoring cards are looked at first, and quiet play is weighed
 * only when none scores. Pegging helpers pass indexes into the unplayed cards, which are turned
 * into hand positions only at the end.
 */
#include "games/cribgin/cribbage/CribbageAI.h"

#include <algorithm>

#include "engine/Random.h"
#include "games/cribgin/cribbage/CribbageRules.h"

namespace cribbage {

namespace {

// Marks cards LookAhead did not weigh. Real values can be negative, so 0 or -1 could not serve as
// the mark.
constexpr int32_t kNoValue = -2000;

int32_t Pip(int32_t rank) { return rank > 10 ? 10 : rank; }

// The six cards of a discard decision, split into four kept and two laid.
struct Split {
  // Indexed by rank 1 to 13; slot 0 stays unused.
  std::array<int32_t, 14> keptCount{};
  std::array<int32_t, 5> keptRanks{}, keptPips{};  // four kept and the cut
  std::array<int32_t, 3> cribRanks{}, cribPips{};  // two laid and the cut
  // This and the jack bonuses count cut cards that bring one more point, so they are already
  // totals over all cuts.
  int32_t flushBonus = 0;
  int32_t flushKept = 0;
  int32_t jackBonusKept = 0;
  int32_t jackBonusCrib = 0;
  int32_t lowCards[5] = {};  // kept aces .. fours
};

// What the holder of the six cards can tell about the rest of the pack. flushSuit is -1 unless
// four or more cards share a suit; six cards allow at most one such suit.
struct DiscardContext {
  std::array<int32_t, 14> unseen{};
  std::array<int32_t, 4> suitUnseen{};
  int32_t flushSuit = -1;
};

DiscardContext MakeDiscardContext(const Hand& h) {
  DiscardContext c;
  c.unseen.fill(4);
  c.unseen[0] = 0;
  c.suitUnseen.fill(cribgin::kRanks);
  std::array<int32_t, 4> suits{};
  for (int32_t i = 0; i < h.size; ++i) {
    --c.unseen[static_cast<size_t>(h.At(i).Rank())];
    --c.suitUnseen[static_cast<size_t>(h.At(i).Suit())];
    ++suits[static_cast<size_t>(h.At(i).Suit())];
  }
  for (int32_t s = 0; s < cribgin::kSuits; ++s)
    if (suits[static_cast<size_t>(s)] >= 4) c.flushSuit = s;
  return c;
}

// Lays the cards at hand positions i and k and keeps the others. It needs six cards and i
// different from k, so that four are kept and slot 4 stays free for the cut.
Split MakeSplit(const Hand& h, const DiscardContext& c, int32_t i, int32_t k) {
  Split s;
  int32_t kept = 0, laid = 0;
  bool allFlushSuit = c.flushSuit >= 0;
  for (int32_t n = 0; n < h.size; ++n) {
    const PlayingCard card = h.At(n);
    // A jack earns a point when the cut has its suit. With three hearts in hand, the heart jack
    // among them, ten cuts do so, giving 10.
    const int32_t suitBonus =
        card.Rank() == cribgin::kJack ? c.suitUnseen[static_cast<size_t>(card.Suit())] : 0;
    if (n == i || n == k) {
      s.cribRanks[static_cast<size_t>(laid)] = card.Rank();
      s.cribPips[static_cast<size_t>(laid++)] = card.PipValue();
      s.jackBonusCrib += suitBonus;
      continue;
    }
    s.keptRanks[static_cast<size_t>(kept)] = card.Rank();
    s.keptPips[static_cast<size_t>(kept++)] = card.PipValue();
    ++s.keptCount[static_cast<size_t>(card.Rank())];
    s.jackBonusKept += suitBonus;
    if (card.Suit() != c.flushSuit) allFlushSuit = false;
    if (card.Rank() <= 4) ++s.lowCards[card.Rank()];
  }
  s.flushKept = allFlushSuit ? 1 : 0;
  s.flushBonus = s.flushKept ? c.suitUnseen[static_cast<size_t>(c.flushSuit)] : 0;
  return s;
}

int32_t FifteenPoints(const int32_t* pips, int32_t n) {
  int32_t points = 0;
  // Each mask is one subset of the cards; 3 is the first with two bits set. Single cards met later
  // never reach 15. Pips 5, 5, 10 give two subsets of 15, so 4 points.
  for (int32_t mask = 3; mask < (1 << n); ++mask) {
    int32_t sum = 0;
    for (int32_t b = 0; b < n; ++b)
      if (mask & (1 << b)) sum += pips[b];
    if (sum == 15) points += 2;
  }
  return points;
}

// The first stretch of three or more present ranks: its length times the
// product of its ranks' copies.
int32_t RunPoints(const std::array<int32_t, 14>& count) {
  // Five cards cannot hold two separate runs, so the first one found is enough. Ranks 3, 3, 4, 5
  // give length 3 times 2 ways, 6 points.
  for (int32_t r = 1; r <= 13;) {
    if (count[static_cast<size_t>(r)] == 0) {
      ++r;
      continue;
    }
    int32_t length = 0, ways = 1;
    while (r + length <= 13 && count[static_cast<size_t>(r + length)] > 0)
      ways *= count[static_cast<size_t>(r + length)], ++length;
    if (length >= 3) return length * ways;
    r += length;
  }
  return 0;
}

struct Estimate {
  int32_t hand = 0;
  int32_t crib = 0;
};

// The points of the kept four and of the two laid cards with a cut of rank
// `cut` (0: no cut).
Estimate EstimateHand(Split s, int32_t cut) {
  Estimate e;
  int32_t kept = 4, laid = 2;
  if (cut) {
    // The split was passed by value, so adding the cut here leaves the caller's copy ready for the
    // next rank.
    s.keptRanks[4] = cut, s.keptPips[4] = Pip(cut), kept = 5;
    s.cribRanks[2] = cut, s.cribPips[2] = Pip(cut), laid = 3;
    ++s.keptCount[static_cast<size_t>(cut)];
  }
  e.hand = FifteenPoints(s.keptPips.data(), kept) + RunPoints(s.keptCount) + (s.flushKept ? 4 : 0);
  e.crib = FifteenPoints(s.cribPips.data(), laid);
  if (cut) {
    // Two laid cards alone cannot make a run, so this is tested only with a cut.
    const int32_t a = s.cribRanks[0], b = s.cribRanks[1], c = s.cribRanks[2];
    const int32_t values[3] = {a, b, c};
    if (RunLength(values, 3) == 3) e.crib += 3;
  }
  return e;
}

// The sign is 1 when the crib is the player's own and -1 when it is the opponent's. Values from
// different skills are not comparable: without a cut they are plain points, with cuts they are
// totals over the 46 unseen cards.
int32_t SplitValue(const Hand& h, const DiscardContext& c, int32_t sign, int32_t skill, int32_t i,
                   int32_t k) {
  const Split s = MakeSplit(h, c, i, k);
  if (skill <= 0) {
    const Estimate e = EstimateHand(s, 0);
    return e.hand + sign * e.crib;
  }
  int32_t hand = 0, crib = 0;
  for (int32_t r = 1; r <= 13; ++r) {
    const Estimate e = EstimateHand(s, r);
    // Each rank weighs as many cuts as it has unseen cards: holding two fives leaves a weight of 2
    // for a cut five.
    hand += c.unseen[static_cast<size_t>(r)] * e.hand;
    crib += c.unseen[static_cast<size_t>(r)] * e.crib;
  }
  int32_t value = hand + s.flushBonus + s.jackBonusKept + sign * (crib + s.jackBonusCrib);
  if (skill >= 2) {
    // On the scale of 46 cuts, 17 is worth about a third of a point. At most two cards of a rank
    // count, so three kept aces add 34, not 51.
    static constexpr int32_t kLowBonus[5] = {0, 17, 16, 15, 14};
    for (int32_t r = 1; r <= 4; ++r) value += kLowBonus[r] * std::min(s.lowCards[r], 2);
  }
  return value;
}

// --- Pegging ---

struct PegContext {
  // A reference, so the context must not outlive the table it was made from.
  const Table& t;
  int32_t skill;
  int32_t count;
  // The lowest rank LookAhead considers as the opponent's answer.
  int32_t limit;
  bool otherCannotAnswer;  // the opponent said Go or holds nothing
  bool isDealer;
  int32_t otherUnplayed;
  std::array<int32_t, 14> unseen{};
  std::array<int32_t, 14> own{};
  // The unplayed cards in hand order, with their hand positions.
  std::array<int32_t, kDealtCards> ranks{}, positions{};
  int32_t n = 0;
  // Parallel to ranks; ChooseAmongCards must fill it before LookAhead reads it.
  std::array<int32_t, kDealtCards> immediate{};
};

PegContext MakePegContext(const Table& t, int32_t skill) {
  PegContext c{t,
               skill,
               t.pegging.count,
               t.Current().playLimit,
               false,
               t.dealer == t.current,
               UnplayedCount(t, 1 - t.current)};
  const Seat& me = t.Current();
  const Seat& other = t.Other();
  c.otherCannotAnswer = other.saidGo || c.otherUnplayed == 0;
  c.unseen.fill(4);
  c.unseen[0] = 0;
  // Ranks outside 1 to 13 are ignored, such as the 0 of a default card.
  auto seen = [&c](int32_t rank) {
    if (rank >= 1 && rank <= 13) --c.unseen[static_cast<size_t>(rank)];
  };
  seen(me.cribRank1);
  seen(me.cribRank2);
  seen(t.starter.Rank());
  for (int32_t i = 0; i < t.pegging.cardsPlayed; ++i)
    seen(t.pegging.cards[static_cast<size_t>(i)].Rank());
  for (int32_t i = 0; i < me.hand.size; ++i) {
    const PlayingCard card = me.hand.At(i);
    // Cards already played were counted from the pegging list above; counting them again would
    // make the unseen ranks too low.
    if (IsPlayed(t.pegging, card)) continue;
    seen(card.Rank());
    ++c.own[static_cast<size_t>(card.Rank())];
    c.ranks[static_cast<size_t>(c.n)] = card.Rank();
    c.positions[static_cast<size_t>(c.n++)] = i;
  }
  // A negative count would turn a penalty into a gain where it is used as a weight.
  for (int32_t& u : c.unseen) u = std::max(u, 0);
  return c;
}

bool Playable(const PegContext& c, int32_t j) {
  return c.count + Pip(c.ranks[static_cast<size_t>(j)]) <= kThirtyOne;
}
int32_t RankAt(const PegContext& c, int32_t j) { return c.ranks[static_cast<size_t>(j)]; }

// Whether the hand holds, besides card j, a card of this rank.
bool HoldsOther(const PegContext& c, int32_t j, int32_t rank) {
  for (int32_t k = 0; k < c.n; ++k)
    if (k != j && RankAt(c, k) == rank) return true;
  return false;
}

// The best score of a third card k after j and x (x = 0: after j alone),
// over the other cards that fit.
int32_t BestReply(const PegContext& c, int32_t j, int32_t x) {
  const int32_t used = c.count + Pip(RankAt(c, j)) + (x ? Pip(x) : 0);
  // Stays 0 when no other card fits, so a missing reply neither helps nor hurts.
  int32_t best = 0;
  for (int32_t k = 0; k < c.n; ++k) {
    if (k == j || used + Pip(RankAt(c, k)) > kThirtyOne) continue;
    best = std::max(best, x ? WhatIfScore(c.t.pegging, RankAt(c, j), x, RankAt(c, k))
                            : WhatIfScore(c.t.pegging, RankAt(c, j), RankAt(c, k)));
  }
  return best;
}

// Indexes into the context's unplayed cards, -1 for none; runnerUp is the card that led before
// best took over.
struct Pick {
  int32_t best = -1;
  int32_t runnerUp = -1;
};

// At skill 0 or below, a nonzero draw gives the runner-up, if there is one, so weak players vary
// their choice.
int32_t Answer(const PegContext& c, int32_t j, Random& random, const Pick& pick) {
  if (c.skill <= 0 && pick.runnerUp >= 0 && random.Next(2) != 0) return pick.runnerUp;
  (void)j;
  return pick.best;
}

// Step 5c: the scoring cards weighed by the opponent's answers and our
// replies.
int32_t LookAhead(const PegContext& c, int32_t max, Random& random) {
  // Only cards scoring max take part, so their own points are equal and left out. Each possible
  // answer subtracts its score and adds our best reply, both weighted by the unseen cards of that
  // rank.
  std::array<int32_t, kDealtCards> value{};
  value.fill(kNoValue);
  std::array<bool, 14> examined{};
  for (int32_t j = 0; j < c.n; ++j) {
    if (!Playable(c, j) || c.immediate[static_cast<size_t>(j)] != max) continue;
    const int32_t r = RankAt(c, j);
    // Cards of equal rank would get the same value, so only the first is weighed; the others keep
    // kNoValue and are skipped below.
    if (examined[static_cast<size_t>(r)]) continue;
    examined[static_cast<size_t>(r)] = true;
    int32_t v = 0;
    int32_t m = kThirtyOne - c.count - Pip(r);
    // With room for 10, every ten-valued rank fits, so the king becomes the upper end. Count 12
    // and an 8 leave 11, so m is 13; count 20 and a 5 leave 6, so m stays 6.
    if (m >= 10) m = 13;
    if (c.limit <= m) {
      for (int32_t x = std::max(c.limit, 1); x <= m; ++x) {
        v -= WhatIfScore(c.t.pegging, r, x) * c.unseen[static_cast<size_t>(x)];
        v += BestReply(c, j, x) * c.unseen[static_cast<size_t>(x)];
      }
    }
    value[static_cast<size_t>(j)] = v;
  }
  Pick pick;
  for (int32_t j = 0; j < c.n; ++j) {
    if (value[static_cast<size_t>(j)] == kNoValue) continue;
    if (pick.best < 0 || value[static_cast<size_t>(j)] > value[static_cast<size_t>(pick.best)]) {
      pick.runnerUp = pick.best;
      pick.best = j;
    }
  }
  return Answer(c, pick.best, random, pick);
}

// Step 7: no answer can come, so take the points, or pair now to keep a
// pair royal for the next card.
int32_t NoReply(const PegContext& c, int32_t max, int32_t best) {
  if (max >= 6) return best;
  // With no card in the series this is 0, which matches no rank held.
  const int32_t last =
      c.t.pegging.seriesLength > 0 ? c.t.pegging.SeriesRank(c.t.pegging.seriesLength - 1) : 0;
  for (int32_t j = 0; j < c.n; ++j) {
    const int32_t r = RankAt(c, j);
    // Both copies must fit: with count 20 after a 4, two held fours reach 28, so a four is played.
    if (c.count + 2 * Pip(r) <= kThirtyOne && c.own[static_cast<size_t>(r)] >= 2 && c.count != 0 &&
        r == last)
      return j;
  }
  return best;
}

// Step 6: the value of a card that scores nothing now.
int32_t QuietValue(const PegContext& c, int32_t j) {
  const int32_t R = RankAt(c, j);
  const int32_t pip = Pip(R);
  const int32_t N = c.count + pip;
  // When no answer is expected, only our own next card matters.
  if (c.otherCannotAnswer || N + c.limit > kThirtyOne) return BestReply(c, j, 0);
  int32_t v = 0;
  if (c.skill >= 1) {
    if (R == 1) v -= 6;
    if (R == 2) v -= 4;
    // From 17 up, a penalty applies if only fives would be left in hand.
    if (c.otherUnplayed >= 2 && N >= 17 && c.n > 1) {
      bool allFives = true;
      for (int32_t k = 0; k < c.n; ++k)
        if (k != j && RankAt(c, k) != 5) allFives = false;
      if (allFives) v -= 3;
    }
    if (R == cribgin::kJack && N <= 21 && c.isDealer) v -= 1;
    if (N > 21 &&
        (HoldsOther(c, j, kThirtyOne - N) || (HoldsOther(c, j, R) && N + pip <= kThirtyOne)))
      v += 1;
  }
  if (N >= 11 && N <= 20) {
    const int32_t target = 21 - N;
    int32_t n = c.own[static_cast<size_t>(target)];
    // Target 10 stands for all four ten-valued ranks.
    if (target == 10) n = c.own[10] + c.own[11] + c.own[12] + c.own[13];
    // The own counts include card j itself. A 7 that brings the count to 14 has target 7, so a
    // second 7 is needed.
    if (target == pip ? n > 1 : n > 0) v += 2;
  }
  if (N >= 1 && N <= 4 && HoldsOther(c, j, 5 - N)) v += 2;
  if (c.skill >= 1) {
    const bool reach31 = N >= 21 && kThirtyOne - N >= c.limit;
    const bool reach15 = N >= 5 && N <= 14 && 15 - N >= c.limit;
    if (reach31 || reach15) {
      // At 5 or 21 any ten-valued card completes 15 or 31, hence the largest penalty; 6 to 14 cost
      // 4, 22 and up cost 2.
      v -= N == 5 || N == 21 ? 12 : (N < 21 ? 4 : 2);
      // Here the opponent's card of the same rank makes a pair and also 15 or 31: a 7 that brings
      // the count to 8 can be met by another 7.
      if (N + pip == 15 || N + pip == kThirtyOne) v -= 8;
      if (N < 15) {
        const int32_t p = WhatIfScore(c.t.pegging, R, 15 - N);
        if (p > 4) v += (2 - p) * 2;
        // No limit test is needed for our reply: from 15, even a ten-valued card reaches only 25.
        int32_t reply = 0;
        for (int32_t k = 0; k < c.n; ++k)
          if (k != j) reply = std::max(reply, WhatIfScore(c.t.pegging, R, 15 - N, RankAt(c, k)));
        v += 2 * reply;
      } else if (N > 21) {
        const int32_t p = WhatIfScore(c.t.pegging, R, kThirtyOne - N);
        if (p > 4) v += (2 - p) * 4;
      } else if (N == 21) {
        // Ten, jack, queen and king all make 31 but may pair or run differently, so the worst of
        // the four counts.
        int32_t p = 0;
        for (int32_t x = 10; x <= 13; ++x) p = std::max(p, WhatIfScore(c.t.pegging, R, x));
        if (p > 4) v += 2 - p;
      }
    }
  } else if (R == 5 && c.count == 0) {
    // Below skill 1 the checks for reachable 15 and 31 are skipped, so leading a five has this
    // flat cost instead.
    v -= 5;
  }
  // The count if the opponent pairs this card. Each unseen copy costs a point, given back when we
  // hold the card that then makes 15 or 31: leading a 4 gives 8, which a held 7 answers.
  const int32_t M = N + pip;
  if (M <= kThirtyOne) {
    v -= c.unseen[static_cast<size_t>(R)];
    if (HoldsOther(c, j, R) && c.count + 3 * pip <= kThirtyOne) v += 2;
    if (M >= 6 && M <= 14 && HoldsOther(c, j, 15 - M)) v += c.unseen[static_cast<size_t>(R)];
    if (M >= 22 && M <= 30 && HoldsOther(c, j, kThirtyOne - M))
      v += c.unseen[static_cast<size_t>(R)];
  }
  return v;
}

int32_t ChooseQuiet(const PegContext& c, Random& random) {
  Pick pick;
  int32_t bestValue = 0;
  for (int32_t j = 0; j < c.n; ++j) {
    if (!Playable(c, j)) continue;
    const int32_t v = QuietValue(c, j);
    // Equal values go to the later card, unlike in LookAhead. The test for no pick yet lets a
    // negative first value be taken.
    if (pick.best < 0 || v >= bestValue) {
      pick.runnerUp = pick.best;
      pick.best = j;
      bestValue = v;
    }
  }
  return Answer(c, pick.best, random, pick);
}

// Returns an index into the unplayed cards, or -1 when none fits under 31. Forced plays and single
// scoring ranks are settled first, so the costlier weighing runs only for a real choice.
int32_t ChooseAmongCards(PegContext& c, Random& random) {
  int32_t playable = 0, only = -1;
  for (int32_t j = 0; j < c.n; ++j)
    if (Playable(c, j)) ++playable, only = j;
  if (playable == 0) return -1;
  if (playable == 1) return only;
  int32_t max = 0, best = -1, tied = 0;
  bool oneRank = true;
  for (int32_t j = 0; j < c.n; ++j) {
    if (!Playable(c, j)) continue;
    c.immediate[static_cast<size_t>(j)] = WhatIfScore(c.t.pegging, RankAt(c, j));
    const int32_t s = c.immediate[static_cast<size_t>(j)];
    if (s <= 0) continue;
    if (best >= 0 && RankAt(c, j) != RankAt(c, best)) oneRank = false;
    if (s > max)
      max = s, best = j, tied = 1;
    else if (s == max)
      ++tied;
  }
  if (best < 0) return ChooseQuiet(c, random);
  if (oneRank) return best;
  if (c.otherCannotAnswer || c.limit + c.count >= 30) return NoReply(c, max, best);
  if (tied == 1) return best;
  // Copies of one rank score alike, so if their number equals the tie, no other rank shares the
  // top score and any copy will do.
  if (c.own[static_cast<size_t>(RankAt(c, best))] == tied && tied >= 2) return best;
  return LookAhead(c, max, random);
}

}  // namespace

int32_t DiscardValue(const Table& t, int32_t seat, int32_t skill, int32_t i, int32_t k) {
  const Hand& h = t.At(seat).hand;
  return SplitValue(h, MakeDiscardContext(h), seat == t.dealer ? 1 : -1, skill, i, k);
}

// Tries every pair of positions once, 15 for six cards. The strict comparison keeps the first of
// equal splits, and the choice lists the later position first.
DiscardChoice ChooseDiscard(const Table& t, int32_t seat, int32_t skill, Random& random) {
  (void)random;
  const Hand& h = t.At(seat).hand;
  const DiscardContext c = MakeDiscardContext(h);
  const int32_t sign = seat == t.dealer ? 1 : -1;
  DiscardChoice choice{1, 0};
  int32_t best = -100;
  for (int32_t i = 0; i < h.size; ++i)
    for (int32_t k = i + 1; k < h.size; ++k) {
      const int32_t v = SplitValue(h, c, sign, skill, i, k);
      if (v > best) best = v, choice = {k, i};
    }
  return choice;
}

int32_t ChoosePegCard(const Table& t, int32_t skill, Random& random) {
  PegContext c = MakePegContext(t, skill);
  const int32_t j = ChooseAmongCards(c, random);
  // Translates back to a position in the full hand, where played cards still keep their places.
  return j < 0 ? -1 : c.positions[static_cast<size_t>(j)];
}

}  // namespace cribbage
