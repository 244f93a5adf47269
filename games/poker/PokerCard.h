// The cards of the poker table as values: a card is one byte, its suit in
// the high nibble (0x10 clubs, 0x20 diamonds, 0x30 hearts, 0x40 spades) and
// its rank in the low one (0 the two ... 8 the ten, 9 jack, 10 queen, 11
// king, 12 ace); 255 is no card. Hands reason about these codes only; the
// card pictures on the table are the table's business.
//
// Hand ranks are the other scale, the one hand values are written in:
// 2-13 two to king, 14 an ace counted high, 1 an ace counted low, 0 none.
// The three conversions here are the only place where the two meet.
#pragma once
#include <cstdint>

namespace poker {

using CardRank = uint8_t;
using CardSuit = uint8_t;
using CardCode = uint8_t;
using HandRank = uint8_t;

inline constexpr CardRank kTwo = 0, kThree = 1, kFour = 2, kFive = 3, kSix = 4, kSeven = 5,
                          kEight = 6, kNine = 7, kTen = 8, kJack = 9, kQueen = 10, kKing = 11,
                          kAce = 12;
inline constexpr CardSuit kClubs = 0x10, kDiamonds = 0x20, kHearts = 0x30, kSpades = 0x40;
inline constexpr CardCode kNoCard = 255;
inline constexpr int32_t kDeckSize = 52;

inline constexpr HandRank kNoRank = 0, kLowAce = 1, kHighAce = 14;

constexpr CardCode MakeCode(CardRank rank, CardSuit suit) {
  return static_cast<CardCode>(suit + rank);
}
constexpr CardRank RankOf(CardCode code) { return static_cast<CardRank>(code & 0x0F); }
constexpr CardSuit SuitOf(CardCode code) { return static_cast<CardSuit>(code & 0xF0); }
// A real card: one of the four suits and a rank 0-12.
constexpr bool IsValidCode(CardCode code) {
  return SuitOf(code) >= kClubs && SuitOf(code) <= kSpades && RankOf(code) <= kAce;
}

}  // namespace poker

// The rank conversions, named as the hands use them.
struct PokerRank {
  // Card rank 0-11 -> rank + 2; the ace (12 or more) -> 14.
  static constexpr poker::HandRank ToHighRank(poker::CardRank rank) {
    return rank >= poker::kAce ? poker::kHighAce : static_cast<poker::HandRank>(rank + 2);
  }
  // Card rank 0-11 -> rank + 2; the ace -> 1.
  static constexpr poker::HandRank ToLowRank(poker::CardRank rank) {
    return rank >= poker::kAce ? poker::kLowAce : static_cast<poker::HandRank>(rank + 2);
  }
};

// A card as a value: only its code (the picture is a PokerCardActor).
class PokerCard {
 public:
  PokerCard() = default;
  PokerCard(poker::CardRank rank, poker::CardSuit suit) : value(poker::MakeCode(rank, suit)) {}
  static PokerCard FromCode(poker::CardCode code) {
    PokerCard c;
    c.value = code;
    return c;
  }
  poker::CardCode GetValue() const { return value; }
  poker::CardSuit GetSuit() const { return poker::SuitOf(value); }
  poker::CardRank GetRank() const { return poker::RankOf(value); }
  int32_t Equals(const PokerCard& other) const { return value == other.value ? 1 : 0; }

 private:
  poker::CardCode value = poker::kNoCard;
};
