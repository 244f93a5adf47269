// A Pinochle player's hand as the rules see it: the cards in sort order
// (suit 1-4, then trick order, a copy after the card it equals) with the
// meld mark beside each, and the searches the rules, the meld and the
// computer player ask of it. Every search answers an index into the hand,
// -1 when no card qualifies; rank or suit 0 matches any.
#pragma once
#include <cstdint>

#include "games/tricks/pinochle/PinochleState.h"

namespace pinochle {

// 1 when a sorts before b: a lower suit, or the same suit and a lower trick
// order.
bool GoesBefore(Card a, Card b);

// Inserts the card at its sorted place with `mark`; answers its index.
int32_t InsertSorted(PinochleSeat& seat, Card card, MeldMark mark = {});
// Removes the card at `index` with its mark (nothing outside the hand).
void RemoveAt(PinochleSeat& seat, int32_t index);
// Empties the hand and its marks.
void ClearHand(PinochleSeat& seat);

// The first card of that rank and suit (flags ignored).
int32_t FindCard(const PinochleSeat& seat, int32_t rank, int32_t suit);
// The first such card that is selected.
int32_t FindSelected(const PinochleSeat& seat, int32_t rank, int32_t suit);
// The first such card free in the meld class (its flag clear), and the
// first used in it.
int32_t FindFreeForMeld(const PinochleSeat& seat, int32_t rank, int32_t suit, uint8_t cls);
int32_t FindUsedInMeld(const PinochleSeat& seat, int32_t rank, int32_t suit, uint8_t cls);
// A card of that rank and suit not laid down in any meld (group 0).
bool HasUnmeldedCard(const PinochleSeat& seat, int32_t rank, int32_t suit);
// A card of the same rank and suit laid down in a meld (shown to all).
bool HasShownCard(const PinochleSeat& seat, Card card);
// The first card of the suit whose trick order is above `order`.
int32_t FindHigherCard(const PinochleSeat& seat, int32_t order, int32_t suit);
// The card of highest (lowest) trick order of the suit, searching from the
// end: among equals the one nearest the end.
int32_t FindHighestCard(const PinochleSeat& seat, int32_t suit);
int32_t FindLowestCard(const PinochleSeat& seat, int32_t suit);
int32_t CountSuit(const PinochleSeat& seat, int32_t suit);
int32_t CountRank(const PinochleSeat& seat, int32_t rank, int32_t suit);

}  // namespace pinochle
