// A list of trick-game cards (a hand in sort order, the pile of the tricks
// collected in a hand, a deck's order) with the lookups and counts that
// the rules and the computer players ask of it. Every query that finds a
// card answers the null card when nothing qualifies; the rank queries
// answer 0. "Highest" and "lowest" of a suit mean counted from the end and
// from the front of the list, which in a sorted hand are the highest and
// the lowest ranks.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/tricks/TrickCard.h"

class CardList {
 public:
  CardList() = default;

  int32_t Size() const { return static_cast<int32_t>(cards.size()); }
  bool Empty() const { return cards.empty(); }
  // The card at `index`; the null card outside 0 .. Size() - 1.
  Card At(int32_t index) const;
  void Clear() { cards.clear(); }
  void Append(Card card) { cards.push_back(card); }
  // Inserts before the first card that sorts after the new one
  // (CompareHeartsCards), so equal cards keep their arrival order.
  void InsertSorted(Card card);
  // Removes the first occurrence; false when the card is not there.
  bool Remove(Card card);
  // Inserts before `index` (clamped to 0 .. Size()); removes the card at
  // `index` (nothing outside 0 .. Size() - 1). Tables whose hands keep
  // their own order, or carry marks beside each card, place cards so.
  void InsertAt(int32_t index, Card card);
  void RemoveAt(int32_t index);
  bool Contains(Card card) const { return IndexOf(card) >= 0; }
  int32_t IndexOf(Card card) const;
  // The last `count` cards as their own list (the last trick of a pile).
  CardList Last(int32_t count) const;

  // The first card, from index 0 up, of rank `rank` and suit `suit`; 0
  // for either matches any value.
  Card FindCard(int32_t rank, int32_t suit) const;
  // The card of lowest rank in any suit; on equal ranks the first.
  Card LowestCard() const;
  Card LowestCardNotOfSuit(int32_t suit) const;
  // The n-th card of the suit counted from the end (n = 1 the last) or
  // from the front (n = 1 the first).
  Card NthHighestOfSuit(int32_t suit, int32_t n) const;
  Card NthLowestOfSuit(int32_t suit, int32_t n) const;
  int16_t HighestRankOfSuit(int32_t suit) const;
  int16_t LowestRankOfSuit(int32_t suit) const;
  int16_t NthHighestRankOfSuit(int32_t suit, int32_t n) const;
  // The sum of the ranks of the suit (an ace counts 14).
  int16_t SumRanksOfSuit(int32_t suit) const;

  std::vector<Card>::const_iterator begin() const { return cards.begin(); }
  std::vector<Card>::const_iterator end() const { return cards.end(); }
  bool operator==(const CardList& other) const = default;

 private:
  std::vector<Card> cards;
};

class Random;

namespace trick {
// `order` shuffled by `random` (the games' shuffle).
CardList ShuffledOrder(const CardList& order, Random& random);
}  // namespace trick

// The 52 cards in a fresh deck's order: suits 4 down to 1, each from the
// ace down to the two (index 0 the ace of spades, 51 the two of diamonds).
CardList FreshDeckOrder();

// The cards of the suit whose rank lies in 2..14.
int16_t CountSuit(const CardList& list, int32_t suit);
// The cards of the suit with lowest <= rank <= highest.
int16_t CountSuitInRange(const CardList& list, int32_t suit, int32_t lowest, int32_t highest);
