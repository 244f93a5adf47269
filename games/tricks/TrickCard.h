// The cards of the trick-taking games as plain values: one byte, suit x 16
// + rank, the code that moves, saved games and network records carry (0 is
// "no card"). Hearts and Spades number the suits 1 diamonds, 2 clubs, 3
// hearts, 4 spades and the ranks 2-14 (11 jack, 12 queen, 13 king, 14 ace).
// The rules, the computer players and the records work on these values;
// the card pictures on the table follow them (TrickCardActor.h).
#pragma once
#include <cstdint>
#include <string>

namespace trick {

enum SuitNumber : int16_t { kNoSuit = 0, kDiamonds = 1, kClubs = 2, kHearts = 3, kSpades = 4 };
constexpr int16_t kFirstSuit = kDiamonds;
constexpr int16_t kLastSuit = kSpades;
constexpr int16_t kSuitCount = 4;

constexpr int16_t kTwo = 2;
constexpr int16_t kJack = 11;
constexpr int16_t kQueen = 12;
constexpr int16_t kKing = 13;
constexpr int16_t kAce = 14;
constexpr int16_t kRanksPerSuit = 13;
constexpr int32_t kDeckSize = 52;

}  // namespace trick

struct Card {
  uint8_t code = 0;

  constexpr Card() = default;
  constexpr explicit Card(uint8_t c) : code(c) {}
  static constexpr Card Of(int32_t rank, int32_t suit) {
    return Card(static_cast<uint8_t>(suit * 16 + rank));
  }

  constexpr int16_t Rank() const { return static_cast<int16_t>(code & 0x0F); }
  constexpr int16_t Suit() const { return static_cast<int16_t>(code >> 4); }
  constexpr bool IsNull() const { return code == 0; }
  constexpr explicit operator bool() const { return code != 0; }
  constexpr bool Is(int32_t rank, int32_t suit) const { return Rank() == rank && Suit() == suit; }
  constexpr bool operator==(const Card& other) const = default;
};

inline constexpr Card kQueenOfSpades = Card::Of(trick::kQueen, trick::kSpades);
inline constexpr Card kTwoOfClubs = Card::Of(trick::kTwo, trick::kClubs);

// A code that names a card of the 52-card pack (suits 1-4, ranks 2-14).
constexpr bool IsTrickCardCode(uint8_t code) {
  const Card c(code);
  return c.Suit() >= trick::kFirstSuit && c.Suit() <= trick::kLastSuit && c.Rank() >= trick::kTwo &&
         c.Rank() <= trick::kAce;
}

// 1 when a sorts after b: a higher suit number, or the same suit and a
// higher rank; 0 otherwise (equal cards too). A hand in this order runs
// diamonds, clubs, hearts, spades, each from the two up to the ace.
int32_t CompareHeartsCards(Card a, Card b);

// "J", "Q", "K", "A" for ranks 11-14, else the rank in decimal; then the
// suit letter "D", "C", "H" or "S" (none for other suits).
std::string CardText(Card card);
