/*
 * Keeps cards in a plain sequence and answers the searches the card games make on it. Lookups that
 * find nothing give a null card instead of failing. The searches for the nth card of a suit
 * compare no ranks: they count from one end, so they are right only while each suit's cards stand
 * in ascending order.
 */
#include "games/tricks/CardList.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "shell/cards/CardShuffle.h"

Card CardList::At(int32_t index) const {
  if (index < 0 || index >= Size()) return Card();
  return cards[static_cast<size_t>(index)];
}

void CardList::InsertSorted(Card card) {
  // Goes before the first card the comparison puts after it, or at the end; the list must already
  // be in that order.
  auto at = std::find_if(cards.begin(), cards.end(),
                         [card](Card other) { return CompareHeartsCards(other, card) != 0; });
  cards.insert(at, card);
}

bool CardList::Remove(Card card) {
  // Only the first equal card goes; a duplicate would stay.
  auto at = std::find(cards.begin(), cards.end(), card);
  if (at == cards.end()) return false;
  cards.erase(at);
  return true;
}

void CardList::InsertAt(int32_t index, Card card) {
  // An index of -3 inserts at the front, and one past the end appends.
  const int32_t at = std::clamp(index, 0, Size());
  cards.insert(cards.begin() + at, card);
}

void CardList::RemoveAt(int32_t index) {
  if (index < 0 || index >= Size()) return;
  cards.erase(cards.begin() + index);
}

int32_t CardList::IndexOf(Card card) const {
  auto at = std::find(cards.begin(), cards.end(), card);
  return at == cards.end() ? -1 : static_cast<int32_t>(at - cards.begin());
}

CardList CardList::Last(int32_t count) const {
  CardList last;
  // Five cards and a count of 3 give indexes 2 to 4, in order; a larger count gives the whole
  // list, zero or less an empty one.
  for (int32_t i = std::max(0, Size() - count); i < Size(); ++i) last.Append(At(i));
  return last;
}

Card CardList::FindCard(int32_t rank, int32_t suit) const {
  // A rank or suit of 0 matches anything, so 0 for both returns the first card.
  for (Card c : cards)
    if ((rank == 0 || c.Rank() == rank) && (suit == 0 || c.Suit() == suit)) return c;
  return Card();
}

Card CardList::LowestCard() const {
  Card best;
  // The strict comparison keeps the earliest card among equal ranks, whatever its suit.
  for (Card c : cards)
    if (best.IsNull() || c.Rank() < best.Rank()) best = c;
  return best;
}

Card CardList::LowestCardNotOfSuit(int32_t suit) const {
  Card best;
  for (Card c : cards)
    if (c.Suit() != suit && (best.IsNull() || c.Rank() < best.Rank())) best = c;
  return best;
}

Card CardList::NthHighestOfSuit(int32_t suit, int32_t n) const {
  int32_t seen = 0;
  // For a suit held as 4, 9, 12, n = 1 gives 12 and n = 3 gives 4; n below 1 never matches.
  for (auto it = cards.rbegin(); it != cards.rend(); ++it)
    if (it->Suit() == suit && ++seen == n) return *it;
  return Card();
}

Card CardList::NthLowestOfSuit(int32_t suit, int32_t n) const {
  int32_t seen = 0;
  for (Card c : cards)
    if (c.Suit() == suit && ++seen == n) return c;
  return Card();
}

int16_t CardList::HighestRankOfSuit(int32_t suit) const { return NthHighestOfSuit(suit, 1).Rank(); }

int16_t CardList::LowestRankOfSuit(int32_t suit) const { return NthLowestOfSuit(suit, 1).Rank(); }

int16_t CardList::NthHighestRankOfSuit(int32_t suit, int32_t n) const {
  return NthHighestOfSuit(suit, n).Rank();
}

int16_t CardList::SumRanksOfSuit(int32_t suit) const {
  int32_t sum = 0;
  for (Card c : cards)
    if (c.Suit() == suit) sum += c.Rank();
  return static_cast<int16_t>(sum);
}

int16_t CountSuit(const CardList& list, int32_t suit) {
  return CountSuitInRange(list, suit, trick::kTwo, trick::kAce);
}

int16_t CountSuitInRange(const CardList& list, int32_t suit, int32_t lowest, int32_t highest) {
  int32_t n = 0;
  for (Card c : list)
    if (c.Suit() == suit && c.Rank() >= lowest && c.Rank() <= highest) ++n;
  return static_cast<int16_t>(n);
}

CardList FreshDeckOrder() {
  CardList order;
  // Runs from the ace of the last suit down to the two of the first.
  for (int32_t suit = trick::kLastSuit; suit >= trick::kFirstSuit; --suit)
    for (int32_t rank = trick::kAce; rank >= trick::kTwo; --rank)
      order.Append(Card::Of(rank, suit));
  return order;
}

namespace trick {

CardList ShuffledOrder(const CardList& order, Random& random) {
  // The swaps work on a copy, so the caller's order is unchanged.
  std::vector<Card> cards(order.begin(), order.end());
  ShuffleOrder(static_cast<int32_t>(cards.size()), random,
               [&cards](int32_t i, int32_t j) { std::swap(cards[i], cards[j]); });
  CardList shuffled;
  for (Card c : cards) shuffled.Append(c);
  return shuffled;
}

}  // namespace trick
