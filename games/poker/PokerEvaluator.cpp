// The hand evaluator. Up to seven cards take the quick road: one 13-bit
// rank mask per suit, built card by card, from which a few mask operations
// give the ranks held at least one to four times, so every step of the
// hand's value is a mask operation, and two tables built by the compiler
// answer the rest: the top of the best straight in a mask and its five
// highest ranks, already laid out as a value's ranks. Longer lists, lists
// with a bad code and lists holding one card twice take the counting road,
// which counts each rank and scans the counts as the quick road's masks do.
// Both give the same value for the same cards.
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
// Per card code: its rank's bit in its suit's 16 bits of a word (clubs
// lowest), 0 for a bad code; and one step of its suit's nibble of a count,
// a step above the four nibbles for a bad code.
constexpr std::array<uint64_t, 256> kCardBits = [] {
  std::array<uint64_t, 256> t{};
  for (uint32_t code = 0; code < 256; ++code)
    if (IsValidCode(static_cast<CardCode>(code)))
      t[code] = uint64_t{1} << (RankOf(static_cast<CardCode>(code)) + 16 * ((code >> 4) - 1));
  return t;
}();
constexpr std::array<uint32_t, 256> kSuitSteps = [] {
  std::array<uint32_t, 256> t{};
  for (uint32_t code = 0; code < 256; ++code)
    t[code] = IsValidCode(static_cast<CardCode>(code)) ? 1u << (4 * ((code >> 4) - 1)) : 1u << 16;
  return t;
}();
// The nibbles of kTopFive's first one, two or three ranks.
constexpr uint32_t kFirst = 0xF0000, kFirstTwo = 0xFF000, kFirstThree = 0xFFF00;

// A value packed as PokerHandValue::Packed() does: category and first rank.
constexpr uint32_t Packed(poker::HandCategory category, uint32_t r1) {
  return static_cast<uint32_t>(category + r1) << 16;
}

// For the ranks held twice or more of a hand without three of a kind: how
// many pairs count (none, one, two) and the bits of those pairs.
struct PairKind {
  uint16_t used;
  uint8_t kind;
};
constexpr std::array<PairKind, 8192> kPairKinds = [] {
  std::array<PairKind, 8192> t{};
  for (uint32_t m = 0; m < 8192; ++m) {
    uint32_t used = 0;
    uint8_t kind = 0;
    for (int32_t r = 12; r >= 0 && kind < 2; --r)
      if (m & (1u << r)) used |= 1u << r, ++kind;
    t[m] = {static_cast<uint16_t>(used), kind};
  }
  return t;
}();
// Per kind: the category, which of kTopFive's nibbles of the pairs name
// them, and which of the other ranks' nibbles are kickers and where they go.
struct PairShape {
  uint32_t head, pairRanks, kickers, kickerShift;
};
constexpr PairShape kPairShapes[3] = {
    {Packed(kHighCard, 0), 0, 0xFFFFF, 0},
    {Packed(kPair, 0), kFirst, kFirstThree, 4},
    {Packed(kTwoPair, 0), kFirstTwo, kFirst, 8},
};
inline PokerHandValue FromPacked(uint32_t packed) {
  PokerHandValue v;
  v.head = static_cast<uint8_t>(packed >> 16);
  v.kickers = static_cast<uint16_t>(packed);
  return v;
}
// The highest bit of a non-empty mask, and the hand rank of a one-bit mask.
inline uint32_t LowBitOfTop(uint32_t mask) { return 1u << (std::bit_width(mask) - 1); }
inline uint32_t Rank(uint32_t oneBit) {
  return static_cast<uint32_t>(std::countr_zero(oneBit)) + 2;
}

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
      int32_t r5[5] = {}, got = 0;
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
  // The four suits' rank masks, 16 bits each in one word, kept twice: as
  // an OR and as a sum, which differ exactly when a card comes twice.
  uint64_t suits = 0, sum = 0;
  // A nibble per suit counts its cards (adding 3 sets a nibble's top bit
  // once the suit holds five: no count passes 7 in seven cards); a bad
  // code lands above them.
  uint32_t suitCounts = 0;
  for (int32_t i = 0; i < n; ++i) {
    const CardCode code = codes[i];
    suits |= kCardBits[code];
    sum += kCardBits[code];
    suitCounts += kSuitSteps[code];
  }
  if ((suits != sum) | (suitCounts > 0xFFFFu)) return EvaluateByCounts(codes, n);
  // A rank held c times is in c suits' masks.
  const uint32_t a = suits & 0xFFFF, b = suits >> 16 & 0xFFFF, c = suits >> 32 & 0xFFFF,
                 d = suits >> 48;
  const uint32_t m1 = a | b | c | d;
  const uint32_t m2 = (a & (b | c | d)) | (b & (c | d)) | (c & d);
  const uint32_t m3 = ((a & b) & (c | d)) | ((c & d) & (a | b));
  const uint32_t m4 = a & b & c & d;
  const auto& tops = kStraightTops;
  const auto& five = kTopFive;
  uint32_t flushMask = 0;
  // Only one suit can hold five of seven cards.
  if (const uint32_t fives = (suitCounts + 0x3333u) & 0x8888u) {
    flushMask = static_cast<uint32_t>(suits >> (4 * std::countr_zero(fives) - 12)) & 0xFFFF;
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
  // High card, one pair or two pairs, without a branch between them (the
  // hands split between them too evenly for a guess to pay).
  const PairShape& shape = kPairShapes[kPairKinds[m2].kind];
  return FromPacked(shape.head | (five[m2] & shape.pairRanks) |
                    (five[m1 & ~kPairKinds[m2].used] & shape.kickers) >> shape.kickerShift);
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
