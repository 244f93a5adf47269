/*
 * Keeps a growable array of card codes and classifies a five-card hand for a player about to draw.
 * GetHandClass turns the value from Evaluate into a class number, GetDrawClass looks for a hand
 * one card short of a flush or a straight, and ChooseDiscards takes either number with an option
 * and marks the cards to replace. The straight tests share RankPresence, which enters an ace at
 * both ends of the ranks. The analysers leave the list itself unchanged.
 */
#include "games/poker/PokerCardList.h"

#include <algorithm>
#include <cstring>

using namespace poker;

namespace {

// The suits in the order the analysers look at them.
constexpr CardSuit kSuitOrder[4] = {kSpades, kHearts, kDiamonds, kClubs};

// The hand ranks 1-14 present in a hand (an ace at 1 and 14).
struct RankPresence {
  bool present[15] = {};
  int32_t runLength = 0, runEnd = 0;  // the longest run, the lowest on a tie
  int32_t distinct = 0;               // distinct ranks 2-14
  int32_t bestWindow = 0, bestWindowCount = 0;  // the highest of the fullest windows

  explicit RankPresence(const PokerCardList& list) {
    for (int32_t i = 0; i < list.Count(); ++i) {
      const CardRank r = list.At(i).GetRank();
      // kNoCard (255) reads as rank 15; without this skip ToHighRank would turn it into an ace.
      if (r > kAce) continue;
      present[PokerRank::ToHighRank(r)] = true;
      present[PokerRank::ToLowRank(r)] = true;
    }
    int32_t run = 0;
    for (int32_t r = 1; r <= 14; ++r) {
      run = present[r] ? run + 1 : 0;
      if (run > runLength) runLength = run, runEnd = r;
      // Counting from 2 takes an ace once, at 14, and not again at 1.
      if (r >= 2 && present[r]) ++distinct;
    }
    for (int32_t start = 1; start <= 10; ++start) {
      int32_t n = 0;
      for (int32_t r = start; r < start + 5; ++r) n += present[r] ? 1 : 0;
      // The >= lets the later window win a tie: 5-6-7-8 with a king puts four cards in both 4-8
      // and 5-9, and 5-9 is kept.
      if (n >= bestWindowCount) bestWindowCount = n, bestWindow = start;
    }
  }
};

// A card lies in the ranks lo..hi by its high or its low rank.
bool InRanks(const PokerCard& card, int32_t lo, int32_t hi) {
  // An ace is 14 here and 1 below, so it lies in 10-14 as well as in 1-5; for the other cards the
  // two ranks are equal.
  const int32_t high = PokerRank::ToHighRank(card.GetRank());
  const int32_t low = PokerRank::ToLowRank(card.GetRank());
  return (high >= lo && high <= hi) || (low >= lo && low <= hi);
}

// The first suit (spades, hearts, diamonds, clubs) holding exactly `n`.
CardSuit SuitHolding(const PokerCardList& list, int32_t n) {
  for (CardSuit s : kSuitOrder) {
    int32_t c = 0;
    for (int32_t i = 0; i < list.Count(); ++i) c += list.At(i).GetSuit() == s ? 1 : 0;
    if (c == n) return s;
  }
  // 0 is none of the four suits, so callers can read it as no match.
  return 0;
}

}  // namespace

PokerCardList PokerCardList::Of(std::initializer_list<CardCode> list) {
  PokerCardList l;
  for (CardCode c : list) l.AddCode(c);
  return l;
}

void PokerCardList::Assign(const PokerCardList& other) {
  count = other.count;
  if (count == 0) {
    codes.reset();
    capacity = 0;
    return;
  }
  // Rounds up to whole steps: 5 cards get room for 7, and 8 cards room for 14.
  capacity = (count + kStep - 1) / kStep * kStep;
  codes = std::make_unique<CardCode[]>(static_cast<size_t>(capacity));
  // The source is read after this list's array was replaced, so `other` must be a different list;
  // operator= checks that.
  std::memcpy(codes.get(), other.codes.get(), static_cast<size_t>(count));
}

void PokerCardList::Grow() {
  auto bigger = std::make_unique<CardCode[]>(static_cast<size_t>(count + kStep));
  if (count > 0) std::memcpy(bigger.get(), codes.get(), static_cast<size_t>(count));
  codes = std::move(bigger);
  capacity = count + kStep;
}

void PokerCardList::Add(const PokerCard& card) {
  // A full array gains one step; after Empty the old capacity still counts, so the next cards
  // reuse the array.
  if (count >= capacity) Grow();
  codes[count++] = card.GetValue();
}

void PokerCardList::Clear() {
  codes.reset();
  capacity = 0;
  count = 0;
}

int32_t PokerCardList::GetLongestSuit() const {
  int32_t best = 0;
  for (CardSuit s : kSuitOrder) {
    int32_t c = 0;
    for (int32_t i = 0; i < count; ++i) c += SuitOf(codes[i]) == s ? 1 : 0;
    best = std::max(best, c);
  }
  return best;
}

int16_t PokerCardList::GetHandClass() const {
  const PokerHandValue v = Evaluate();
  const int32_t r1 = v.GetRank1();
  switch (v.GetCategory()) {
    case kStraightFlush:
      return kClassStraightFlush;
    case kFourOfAKind:
      return kClassFourOfAKind;
    case kFullHouse:
      return kClassFullHouse;
    case kFlush:
      return kClassFlush;
    case kStraight:
      return kClassStraight;
    case kThreeOfAKind:
      // Aces give 23, jacks to kings 22 and lower ranks 21; two pair is split the same way into
      // 20, 19 and 18.
      return r1 == 14 ? 23 : r1 >= 11 ? 22 : 21;
    case kTwoPair:
      return r1 == 14 ? 20 : r1 >= 11 ? 19 : 18;
    case kPair:
      // Twos to kings become 5-16 and aces 17, so a pair of nines is class 12.
      return static_cast<int16_t>(r1 == 14 ? 17 : r1 + 3);
    default:
      return r1 == 14 ? 4 : r1 == 13 ? 3 : r1 == 12 ? 2 : r1 == 11 ? 1 : 0;
  }
}

int16_t PokerCardList::GetDrawClass() const {
  // Tested before the straights, so four suited cards that also run 5-6-7-8 count as a flush draw.
  if (GetLongestSuit() == 4) return kDrawFlush;
  const RankPresence p(*this);
  if (p.runLength >= 5) return kNoDraw;
  // A run ending at 4 is A-2-3-4 and one ending at 14 is J-Q-K-A; both can grow at one end only,
  // so they rank as inside draws. A run such as 5-6-7-8 takes a four or a nine.
  if (p.runLength == 4) return p.runEnd == 4 || p.runEnd == 14 ? kDrawInsideStraight : kDrawOpenStraight;
  // Four ranks with a gap: 5-6-8-9 fills four places of the window 5-9 and needs the seven.
  if (p.distinct >= 4 && p.bestWindowCount == 4) return kDrawInsideStraight;
  return kNoDraw;
}

void PokerCardList::ChooseDiscards(int16_t handClass, int32_t* flags, int16_t option) const {
  const int32_t n = std::min<int32_t>(count, 5);
  auto keepWhere = [&](auto&& kept) {
    // All five flags are written even for a shorter list, so the caller's array needs five
    // entries; places past the last card get 0.
    for (int32_t i = 0; i < 5; ++i) flags[i] = i < n && !kept(At(i)) ? 1 : 0;
  };
  auto keepRanks = [&](std::initializer_list<int32_t> ranks) {
    keepWhere([&](const PokerCard& c) {
      const int32_t r = PokerRank::ToHighRank(c.GetRank());
      return std::find(ranks.begin(), ranks.end(), r) != ranks.end() && r != 0;
    });
  };
  // Settled before the class is looked at, so the whole hand is kept even for a class the chain
  // below does not know.
  if (option == kDrawStandPat) {
    keepWhere([](const PokerCard&) { return true; });
    return;
  }
  const PokerHandValue v = Evaluate();
  const int32_t r1 = v.GetRank1(), r2 = v.GetRank2(), r3 = v.GetRank3(), r4 = v.GetRank4();
  // With one pair, a straight draw throws away the first card of the pair.
  auto breakPair = [&] {
    // Five cards with one pair hold just four ranks, and the draw needs them all, so one of the
    // pair is the spare: 5-5-6-7-8 loses its first five.
    bool thrown = false;
    for (int32_t i = 0; i < 5; ++i) {
      const bool first = !thrown && i < n && PokerRank::ToHighRank(At(i).GetRank()) == r1;
      flags[i] = first ? 1 : 0;
      thrown = thrown || first;
    }
  };
  if (handClass == kDrawFlush) {
    CardSuit four = SuitHolding(*this, 4);
    keepWhere([&](const PokerCard& c) { return c.GetSuit() == four; });
  } else if (handClass == kDrawOpenStraight || handClass == kDrawInsideStraight) {
    if (v.GetCategory() == kPair) {
      breakPair();
      return;
    }
    const RankPresence p(*this);
    int32_t lo = 0, hi = 0;
    // runEnd is the top of the run of four: 8 for 5-6-7-8, which keeps ranks 5 to 8.
    if (handClass == kDrawOpenStraight) lo = p.runEnd - 3, hi = p.runEnd;
    else lo = p.bestWindow, hi = p.bestWindow + 4;
    keepWhere([&](const PokerCard& c) { return InRanks(c, lo, hi); });
  } else if (handClass == kClassFourOfAKind) {
    // This class, 27, also lies in the 24-28 range tested next, so it has to be caught first or
    // the fifth card would be kept.
    keepRanks({r1});
  } else if (handClass >= kClassStraight && handClass <= kClassStraightFlush) {
    keepWhere([](const PokerCard&) { return true; });
  } else if (handClass >= 21 && handClass <= 23) {
    if (option == kDrawAlternate) keepRanks({r1});
    else keepRanks({r1, r2});
  } else if (handClass >= 18 && handClass <= 20) {
    keepRanks({r1, r2});
  } else if (handClass >= 5 && handClass <= 17) {
    // Keeping more ranks draws fewer cards: the pair alone replaces three, and the other options
    // hold on to one or two more ranks.
    if (option == kDrawStandard) keepRanks({r1});
    else if (option == kDrawAlternate) keepRanks({r1, r2});
    else keepRanks({r1, r2, r3});
  } else if (handClass >= 0 && handClass <= 4) {
    // Under the alternate option three suited cards go before high ranks; 0 here falls through to
    // keeping the top ranks.
    const CardSuit three = option == kDrawAlternate && GetLongestSuit() == 3 ? SuitHolding(*this, 3) : 0;
    if (three) keepWhere([&](const PokerCard& c) { return c.GetSuit() == three; });
    else if (option == kDrawStandard) keepRanks({r1, r2});
    else if (option == kDrawAlternate) keepRanks({r1, r2, r3});
    else keepRanks({r1, r2, r3, r4});
  }
}
