// The hand evaluator. Up to seven cards take the quick road: one 13-bit
// rank mask per suit and masks of the ranks held at least one to four
// times, built card by card, so every step of the hand's value is a mask
// operation, and two tables built by the compiler answer the rest: the top
// of the best straight in a mask and its five highest ranks, already laid
// out as a value's ranks. Longer lists (and lists with a rank five times over) take the
// counting road, which counts each rank and scans the counts as the quick
// road's masks do. Both give the same value for the same cards.
#include <array>
#include <bit>

#include "games/poker/PokerCardList.h"

namespace poker {
namespace {

constexpr uint32_t kAceBit = 1u << kAce;

// The top hand rank (5-14) of the best straight among the ranks of a
// 13-bit mask, 0 when none: 8192 entries, built by the compiler.
constexpr std::array<uint8_t, 8192> kStraightTops = [] {
  std::array<uint8_t, 8192> t{};
  for (uint32_t m = 0; m < 8192; ++m) {
    // Bit 0 of `low` is the ace counted low, bit r + 1 the card rank r.
    const uint32_t low = m << 1 | ((m & kAceBit) ? 1u : 0u);
    for (int32_t top = 14; top >= 5; --top) {
      const uint32_t run = 0x1Fu << (top - 5);
      if ((low & run) == run) {
        t[m] = static_cast<uint8_t>(top);
        break;
      }
    }
  }
  return t;
}();

// The hand ranks (2-14) of the five highest card ranks of a 13-bit mask,
// a nibble each, the highest in bits 16-19 (0 where the mask runs out): the
// first rank and kickers of a value as Packed() lays them out.
constexpr std::array<uint32_t, 8192> kTopFive = [] {
  std::array<uint32_t, 8192> t{};
  for (uint32_t m = 0; m < 8192; ++m) {
    uint32_t packed = 0;
    int32_t got = 0;
    for (int32_t r = 12; r >= 0 && got < 5; --r)
      if (m & (1u << r)) packed |= static_cast<uint32_t>(r + 2) << (16 - 4 * got++);
    t[m] = packed;
  }
  return t;
}();
// The nibbles of kTopFive's first one, two or three ranks.
constexpr uint32_t kFirst = 0xF0000, kFirstTwo = 0xFF000, kFirstThree = 0xFFF00;

// A value packed as PokerHandValue::Packed() does: category and first rank.
constexpr uint32_t Packed(poker::HandCategory category, uint32_t r1) {
  return static_cast<uint32_t>(category + r1) << 16;
}
inline PokerHandValue FromPacked(uint32_t packed) {
  PokerHandValue v;
  v.head = static_cast<uint8_t>(packed >> 16);
  v.kickers = static_cast<uint16_t>(packed);
  return v;
}
// The highest bit of a non-empty mask, and the hand rank of a one-bit mask.
inline uint32_t LowBitOfTop(uint32_t mask) { return 1u << (std::bit_width(mask) - 1); }
inline uint32_t Rank(uint32_t oneBit) { return static_cast<uint32_t>(std::countr_zero(oneBit)) + 2; }

}  // namespace

// The counting road: rank counts 0-14 (the ace at 14 and at 1), scans from
// 14 down to 2.
PokerHandValue EvaluateByCounts(const CardCode* codes, int32_t n) {
  PokerHandValue v;
  if (n <= 0) {
    v.Set(kHighCard, 0, 0, 0, 0, 0);
    return v;
  }
  int32_t rankCount[15] = {};
  // Suits in the order spades, hearts, diamonds, clubs; per suit the hand
  // ranks held.
  int32_t suitCount[4] = {};
  bool suitHas[4][15] = {};
  for (int32_t i = 0; i < n; ++i) {
    const CardRank r = RankOf(codes[i]);
    if (r > kAce) continue;
    const int32_t high = PokerRank::ToHighRank(r);
    ++rankCount[high];
    if (high == kHighAce) ++rankCount[kLowAce];
    const CardSuit s = SuitOf(codes[i]);
    if (s >= kClubs && s <= kSpades) {
      const int32_t si = (kSpades - s) >> 4;
      ++suitCount[si];
      suitHas[si][high] = true;
      if (high == kHighAce) suitHas[si][kLowAce] = true;
    }
  }
  int32_t primaryRank = 0, primaryCount = 0, secondRank = 0, secondCount = 0;
  for (int32_t r = 14; r >= 2; --r)
    if (rankCount[r] > primaryCount) primaryRank = r, primaryCount = rankCount[r];
  for (int32_t r = 14; r >= 2; --r)
    if (r != primaryRank && rankCount[r] > secondCount) secondRank = r, secondCount = rankCount[r];
  // The highest ranks with a card other than those given, in order.
  auto others = [&](int32_t skip1, int32_t skip2, int32_t* out, int32_t want) {
    int32_t k = 0;
    for (int32_t r = 14; r >= 2 && k < want; --r)
      if (r != skip1 && r != skip2 && rankCount[r] > 0) out[k++] = r;
    for (; k < want; ++k) out[k] = 0;
  };
  int32_t straightTop = 0, flushSuit = -1;
  if (n >= 5) {
    for (int32_t top = 14; top >= 5 && !straightTop; --top) {
      bool all = true;
      for (int32_t r = top; r > top - 5; --r) all = all && rankCount[r] > 0;
      if (all) straightTop = top;
    }
    for (int32_t s = 0; s < 4 && flushSuit < 0; ++s)
      if (suitCount[s] >= 5) flushSuit = s;
  }
  if (straightTop && flushSuit >= 0) {
    int32_t best = 0;
    for (int32_t s = 0; s < 4; ++s) {
      if (suitCount[s] < 5) continue;
      for (int32_t top = 14; top >= 5; --top) {
        bool all = true;
        for (int32_t r = top; r > top - 5; --r) all = all && suitHas[s][r];
        if (all) {
          if (top > best) best = top;
          break;
        }
      }
    }
    if (best) {
      v.Set(kStraightFlush, best, 0, 0, 0, 0);
      return v;
    }
  }
  int32_t k[4];
  if (primaryCount >= 4) {
    others(primaryRank, -1, k, 1);
    v.Set(kFourOfAKind, primaryRank, n > 4 ? k[0] : 0, 0, 0, 0);
    return v;
  }
  if (primaryCount == 3 && secondCount >= 2) {
    int32_t pair = secondRank;
    if (secondCount != 2)
      for (int32_t r = 14; r >= 2; --r)
        if (r != primaryRank && rankCount[r] >= 2) {
          pair = r;
          break;
        }
    v.Set(kFullHouse, primaryRank, pair, 0, 0, 0);
    return v;
  }
  if (flushSuit >= 0) {
    PokerHandValue best;
    for (int32_t s = 0; s < 4; ++s) {
      if (suitCount[s] < 5) continue;
      int32_t r5[5], got = 0;
      for (int32_t r = 14; r >= 2 && got < 5; --r)
        if (suitHas[s][r]) r5[got++] = r;
      const PokerHandValue f = PokerHandValue::Of(kFlush, r5[0], r5[1], r5[2], r5[3], r5[4]);
      if (f.IsGreater(best)) best = f;
    }
    return best;
  }
  if (straightTop) {
    v.Set(kStraight, straightTop, 0, 0, 0, 0);
    return v;
  }
  if (primaryCount == 3) {
    others(primaryRank, -1, k, 2);
    v.Set(kThreeOfAKind, primaryRank, n > 3 ? k[0] : 0, n > 4 ? k[1] : 0, 0, 0);
    return v;
  }
  if (primaryCount == 2 && secondCount == 2) {
    others(primaryRank, secondRank, k, 1);
    v.Set(kTwoPair, primaryRank, secondRank, n > 4 ? k[0] : 0, 0, 0);
    return v;
  }
  if (primaryCount == 2) {
    others(primaryRank, -1, k, 3);
    v.Set(kPair, primaryRank, n > 2 ? k[0] : 0, n > 3 ? k[1] : 0, n > 4 ? k[2] : 0, 0);
    return v;
  }
  int32_t r5[5] = {}, got = 0;
  for (int32_t r = 14; r >= 2 && got < 5; --r)
    if (rankCount[r] > 0) r5[got++] = r;
  v.Set(kHighCard, r5[0], n > 1 ? r5[1] : 0, n > 2 ? r5[2] : 0, n > 3 ? r5[3] : 0,
        n > 4 ? r5[4] : 0);
  return v;
}

namespace {

// The quick road for `n` cards (1-7), written once and unrolled for the
// common lengths. Every kicker list comes from one lookup of the ranks left
// (kTopFive), so the usual hands take no rank scans at all.
template <int32_t kN>
inline PokerHandValue EvaluateQuick(const CardCode* codes, int32_t n) {
  if constexpr (kN > 0) n = kN;
  uint32_t suit[8] = {};
  // A nibble per suit counts its cards; adding 3 sets a nibble's top bit
  // once the suit holds five (no count passes 7 in seven cards).
  uint32_t suitCounts = 0;
  uint32_t m1 = 0, m2 = 0, m3 = 0, m4 = 0, m5 = 0;
  for (int32_t i = 0; i < n; ++i) {
    const uint32_t code = codes[i];
    const uint32_t r = code & 0x0F;
    if (r > kAce || code < kClubs || code >= kSpades + 0x10) return EvaluateByCounts(codes, n);
    const uint32_t bit = 1u << r;
    const uint32_t s = code >> 4;
    suit[s] |= bit;
    suitCounts += 1u << (4 * s);
    m5 |= m4 & bit;
    m4 |= m3 & bit;
    m3 |= m2 & bit;
    m2 |= m1 & bit;
    m1 |= bit;
  }
  if (m5) return EvaluateByCounts(codes, n);
  const auto& tops = kStraightTops;
  const auto& five = kTopFive;
  uint32_t flushMask = 0;
  // Only one suit can hold five of seven cards.
  if (const uint32_t fives = (suitCounts + 0x33330u) & 0x88880u) {
    flushMask = suit[std::countr_zero(fives) >> 2];
    if (tops[m1]) {
      if (const uint32_t top = tops[flushMask]) return FromPacked(Packed(kStraightFlush, top));
    }
  }
  if (m4) {
    const uint32_t quad = LowBitOfTop(m4);
    return FromPacked(Packed(kFourOfAKind, Rank(quad)) | (five[m1 & ~quad] & kFirst) >> 4);
  }
  if (m3) {
    const uint32_t trips = LowBitOfTop(m3);
    if (const uint32_t pairs = m2 & ~trips)
      return FromPacked(Packed(kFullHouse, Rank(trips)) | (five[pairs] & kFirst) >> 4);
  }
  if (flushMask) return FromPacked(Packed(kFlush, 0) + five[flushMask]);
  if (n >= 5) {
    if (const uint32_t top = tops[m1]) return FromPacked(Packed(kStraight, top));
  }
  if (m3) {
    const uint32_t trips = LowBitOfTop(m3);
    return FromPacked(Packed(kThreeOfAKind, Rank(trips)) | (five[m1 & ~trips] & kFirstTwo) >> 4);
  }
  if (m2) {
    const uint32_t p1 = LowBitOfTop(m2);
    if (const uint32_t rest = m2 & ~p1) {
      const uint32_t p2 = LowBitOfTop(rest);
      return FromPacked(Packed(kTwoPair, Rank(p1)) | static_cast<uint32_t>(Rank(p2)) << 12 |
                        (five[m1 & ~p1 & ~p2] & kFirst) >> 8);
    }
    return FromPacked(Packed(kPair, Rank(p1)) | (five[m1 & ~p1] & kFirstThree) >> 4);
  }
  return FromPacked(Packed(kHighCard, 0) + five[m1]);
}

}  // namespace

PokerHandValue Evaluate(const CardCode* codes, int32_t n) {
  switch (n) {
    case 7:
      return EvaluateQuick<7>(codes, n);
    case 5:
      return EvaluateQuick<5>(codes, n);
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
      return EvaluateQuick<0>(codes, n);
    default:
      return EvaluateByCounts(codes, n);
  }
}

}  // namespace poker

const char* PokerHandName(const PokerHandValue& value) {
  switch (value.GetCategory()) {
    case poker::kPair:
      return "Pair";
    case poker::kTwoPair:
      return "Two Pair";
    case poker::kThreeOfAKind:
      return "3 Of A Kind";
    case poker::kStraight:
      return "Straight";
    case poker::kFlush:
      return "Flush";
    case poker::kFullHouse:
      return "Full House";
    case poker::kFourOfAKind:
      return "4 Of A Kind";
    case poker::kStraightFlush:
      return value.GetRank1() == poker::kHighAce ? "Royal Flush" : "Straight Flush";
    default:
      return "High Card";
  }
}
