// The value of a poker hand: four bytes that order hands by plain unsigned
// comparison. `head` holds the category (high nibble) and the first rank,
// `kickers` the second to fifth ranks, a nibble each, the second on top.
// The greater value is the better hand; a cleared value is below them all.
#pragma once
#include <cstdint>

#include "games/poker/PokerCard.h"

namespace poker {

using HandCategory = uint8_t;
inline constexpr HandCategory kHighCard = 0x10, kPair = 0x20, kTwoPair = 0x40,
                              kThreeOfAKind = 0x50, kStraight = 0x60, kFlush = 0x90,
                              kFullHouse = 0xA0, kFourOfAKind = 0xB0, kStraightFlush = 0xC0;
// The head of a straight flush topped by the ace.
inline constexpr uint8_t kRoyalFlushHead = 0xCE;

}  // namespace poker

struct PokerHandValue {
  uint8_t head = 0;
  uint16_t kickers = 0;

  void Clear() { head = 0, kickers = 0; }
  void Set(poker::HandCategory category, int32_t r1, int32_t r2, int32_t r3, int32_t r4,
           int32_t r5) {
    head = static_cast<uint8_t>(category + r1);
    kickers = static_cast<uint16_t>(r2 << 12 | r3 << 8 | r4 << 4 | r5);
  }
  static PokerHandValue Of(poker::HandCategory category, int32_t r1, int32_t r2 = 0,
                           int32_t r3 = 0, int32_t r4 = 0, int32_t r5 = 0) {
    PokerHandValue v;
    v.Set(category, r1, r2, r3, r4, r5);
    return v;
  }
  poker::HandCategory GetCategory() const { return static_cast<uint8_t>(head & 0xF0); }
  int32_t GetRank1() const { return head & 0x0F; }
  int32_t GetRank2() const { return kickers >> 12 & 0xF; }
  int32_t GetRank3() const { return kickers >> 8 & 0xF; }
  int32_t GetRank4() const { return kickers >> 4 & 0xF; }
  int32_t GetRank5() const { return kickers & 0xF; }
  // The whole value as one number with the same order.
  uint32_t Packed() const { return static_cast<uint32_t>(head) << 16 | kickers; }

  int32_t Equals(const PokerHandValue& o) const { return Packed() == o.Packed() ? 1 : 0; }
  int32_t Differs(const PokerHandValue& o) const { return Packed() != o.Packed() ? 1 : 0; }
  int32_t IsGreater(const PokerHandValue& o) const { return Packed() > o.Packed() ? 1 : 0; }
  int32_t IsGreaterOrEqual(const PokerHandValue& o) const { return Packed() >= o.Packed() ? 1 : 0; }
  int32_t IsLess(const PokerHandValue& o) const { return Packed() < o.Packed() ? 1 : 0; }
};

// The name the seats show for a value's category ("Royal Flush" for the
// straight flush topped by an ace).
const char* PokerHandName(const PokerHandValue& value);
