/*
 * Keeps a seat's cards and their meld marks in step and searches them by rank, suit and mark. A
 * card and its mark share one index across two sequences, so insertion, removal and clearing
 * change both together. The searches that test marks run on one forward scan with a different mark
 * test each, and the highest and lowest searches share one backward scan. An index found here is
 * good only until the next insertion or removal shifts the hand.
 */
#include "games/tricks/pinochle/PinochleHand.h"

namespace pinochle {

namespace {

// Zero works as a wildcard on each side separately: rank 0 with suit 3 accepts the whole of suit
// 3.
bool Matches(Card c, int32_t rank, int32_t suit) {
  return (rank == 0 || c.Rank() == rank) && (suit == 0 || c.Suit() == suit);
}

template <class Pick>
int32_t FindFirst(const PinochleSeat& seat, int32_t rank, int32_t suit, const Pick& pick) {
  for (int32_t i = 0; i < seat.HandSize(); ++i)
    if (Matches(seat.hand.At(i), rank, suit) && pick(seat.Mark(i))) return i;
  return -1;
}

// From the end of the hand, the card of the suit that `better` prefers to
// the best so far (strictly, so the one nearest the end wins among equals).
template <class Better>
int32_t FindFromEnd(const PinochleSeat& seat, int32_t suit, const Better& better) {
  int32_t best = -1;
  for (int32_t i = seat.HandSize() - 1; i >= 0; --i) {
    const Card c = seat.hand.At(i);
    if (suit != 0 && c.Suit() != suit) continue;
    // With trick orders 2, 5, 5 at places 0 to 2, the highest search stays at place 2, because the
    // 5 at place 1 is not strictly better.
    if (best < 0 || better(TrickOrder(c), TrickOrder(seat.hand.At(best)))) best = i;
  }
  return best;
}

}  // namespace

bool GoesBefore(Card a, Card b) {
  return a.Suit() < b.Suit() || (a.Suit() == b.Suit() && TrickOrder(a) < TrickOrder(b));
}

int32_t InsertSorted(PinochleSeat& seat, Card card, MeldMark mark) {
  // The scan also passes cards equal to the new one, since GoesBefore is false for equals, so
  // existing copies keep their indexes.
  int32_t at = 0;
  while (at < seat.HandSize() && !GoesBefore(card, seat.hand.At(at))) ++at;
  seat.hand.InsertAt(at, card);
  seat.marks.insert(seat.marks.begin() + at, mark);
  return at;
}

void RemoveAt(PinochleSeat& seat, int32_t index) {
  // A search that failed with -1 can be passed straight in and changes nothing.
  if (index < 0 || index >= seat.HandSize()) return;
  seat.hand.RemoveAt(index);
  seat.marks.erase(seat.marks.begin() + index);
}

void ClearHand(PinochleSeat& seat) {
  seat.hand.Clear();
  seat.marks.clear();
}

int32_t FindCard(const PinochleSeat& seat, int32_t rank, int32_t suit) {
  return FindFirst(seat, rank, suit, [](const MeldMark&) { return true; });
}

int32_t FindSelected(const PinochleSeat& seat, int32_t rank, int32_t suit) {
  return FindFirst(seat, rank, suit, [](const MeldMark& m) { return m.selected; });
}

int32_t FindFreeForMeld(const PinochleSeat& seat, int32_t rank, int32_t suit, uint8_t cls) {
  return FindFirst(seat, rank, suit, [cls](const MeldMark& m) { return !m.Uses(cls); });
}

int32_t FindUsedInMeld(const PinochleSeat& seat, int32_t rank, int32_t suit, uint8_t cls) {
  return FindFirst(seat, rank, suit, [cls](const MeldMark& m) { return m.Uses(cls); });
}

bool HasUnmeldedCard(const PinochleSeat& seat, int32_t rank, int32_t suit) {
  return FindFirst(seat, rank, suit, [](const MeldMark& m) { return m.group == 0; }) >= 0;
}

bool HasShownCard(const PinochleSeat& seat, Card card) {
  return FindFirst(seat, card.Rank(), card.Suit(), [](const MeldMark& m) { return m.group > 0; }) >=
         0;
}

// In a sorted hand the first hit is also the lowest card that beats `order`: with 1, 3, 5 in the
// suit and order 2, it finds the 3.
int32_t FindHigherCard(const PinochleSeat& seat, int32_t order, int32_t suit) {
  for (int32_t i = 0; i < seat.HandSize(); ++i) {
    const Card c = seat.hand.At(i);
    if (c.Suit() == suit && TrickOrder(c) > order) return i;
  }
  return -1;
}

int32_t FindHighestCard(const PinochleSeat& seat, int32_t suit) {
  return FindFromEnd(seat, suit, [](int16_t a, int16_t b) { return a > b; });
}

int32_t FindLowestCard(const PinochleSeat& seat, int32_t suit) {
  return FindFromEnd(seat, suit, [](int16_t a, int16_t b) { return a < b; });
}

int32_t CountSuit(const PinochleSeat& seat, int32_t suit) { return CountRank(seat, 0, suit); }

int32_t CountRank(const PinochleSeat& seat, int32_t rank, int32_t suit) {
  int32_t n = 0;
  for (Card c : seat.hand)
    if (Matches(c, rank, suit)) ++n;
  return n;
}

}  // namespace pinochle
