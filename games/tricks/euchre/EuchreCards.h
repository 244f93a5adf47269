// The cards of Euchre as plain values: the 24-card pack (nine to ace of
// four suits) in the trick games' one-byte code, suit x 16 + rank. Euchre
// numbers its suits 0 spades, 1 clubs, 2 diamonds, 3 hearts (spades and
// clubs black, diamonds and hearts red), so 0x09 is the nine of spades and
// 0x3E the ace of hearts.
//
// Everything that depends on trump goes through `Trump`: once trump is
// fixed, its jack is the right bower (comparison rank 16) and the other
// jack of the same colour the left bower (15), which belongs to the trump
// suit in every respect (following, counting, winning).
#pragma once
#include <cstdint>
#include <string>

#include "games/tricks/CardList.h"
#include "games/tricks/TrickCard.h"

namespace euchre {

enum Suit : int16_t { kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3 };
constexpr int16_t kSuits = 4;
constexpr int16_t kNoTrump = -1;

constexpr int16_t kNine = 9;
constexpr int16_t kTen = 10;
constexpr int16_t kJack = 11;
constexpr int16_t kQueen = 12;
constexpr int16_t kKing = 13;
constexpr int16_t kAce = 14;
constexpr int16_t kLeftBowerRank = 15;
constexpr int16_t kRightBowerRank = 16;

constexpr int32_t kDeckSize = 24;
constexpr int32_t kHandSize = 5;
constexpr int32_t kTricksPerHand = 5;

// The suit of the same colour: spades <-> clubs, diamonds <-> hearts.
constexpr int16_t SameColourSuit(int32_t suit) { return static_cast<int16_t>(suit ^ 1); }
constexpr bool IsSuit(int32_t suit) { return suit >= kSpades && suit <= kHearts; }

// A code that names a card of the Euchre pack.
constexpr bool IsEuchreCardCode(uint8_t code) {
  const Card c(code);
  return IsSuit(c.Suit()) && c.Rank() >= kNine && c.Rank() <= kAce;
}

// The trump suit of a hand (kNoTrump until it is fixed) and its bowers.
struct Trump {
  int16_t suit = kNoTrump;

  bool IsFixed() const { return IsSuit(suit); }
  Card RightBower() const { return IsFixed() ? Card::Of(kJack, suit) : Card(); }
  Card LeftBower() const { return IsFixed() ? Card::Of(kJack, SameColourSuit(suit)) : Card(); }
  bool IsRightBower(Card c) const { return IsFixed() && c == RightBower(); }
  bool IsLeftBower(Card c) const { return IsFixed() && c == LeftBower(); }
  // The suit the card counts as: trump for the left bower, else its own.
  int16_t EffectiveSuit(Card c) const { return IsLeftBower(c) ? suit : c.Suit(); }
  bool IsTrump(Card c) const { return IsFixed() && EffectiveSuit(c) == suit; }
  // The comparison rank: with `withBowers` and trump fixed 16 for the right
  // bower and 15 for the left; otherwise the printed rank.
  int16_t PlayRank(Card c, bool withBowers = true) const {
    if (withBowers && IsRightBower(c)) return kRightBowerRank;
    if (withBowers && IsLeftBower(c)) return kLeftBowerRank;
    return c.Rank();
  }
};

// The pack as a new deck lists it: suits 0-3 and ranks 9-14 each put at
// the front in turn, so index 0 is the ace of hearts and index 23 (the
// first card dealt) the nine of spades.
CardList FreshEuchreDeck();

// "9S", "10C", "JD", "QH", "KS", "AC".
std::string EuchreCardText(Card card);
// "Spades", "Clubs", "Diamonds", "Hearts"; "" for any other value.
const char* SuitName(int32_t suit);

}  // namespace euchre
