// The rules of Old Maid as plain functions over the table's state: the
// deck of 51 or 53 cards, the deal, the pairs, picking a card from the
// neighbour's hand, the old maid and the loser of a hand. The room's
// script (RoomOldMaid.h) and the self-play harness (OldMaidSimulation.h)
// take the same steps through these functions.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "games/family/oldmaid/OldMaidState.h"

namespace oldmaid {

// The 53 cards in the order the deck makes them: each card of suits 0-3,
// ranks ace to king, put at the front of the list, then the troll in
// front of them all.
std::vector<Code> FullDeck();
// The deck of a type: the standard one leaves the troll and the queen of
// clubs out (51 cards); the troll deck puts both at the front (53).
std::vector<Code> DeckOfType(int32_t deckType);
bool IsCardOfDeck(Code c, int32_t deckType);

// A new hand: the deck of the table's type shuffled, every hand emptied
// and its flags reset, the deal moved on (no dealer yet or seat 3: seat 0
// deals), the seat after the dealer to play first, dealing again.
void StartHand(OldMaidTableState& t, Random& random);
// A new game: no losses, no dealer.
void ResetLosses(OldMaidTableState& t);

// The seat after `seat` (0-3 wrapping) and the seat a player picks from
// (the one before him).
constexpr int32_t NextSeat(int32_t seat) { return (seat + 1) % kSeats; }
constexpr int32_t Neighbour(int32_t seat) { return (seat + kSeats - 1) % kSeats; }

// The deck's next card to the receiver's hand (at its end); the card, or
// none when the deck is dealt out. The last card ends the deal.
Code DealOne(OldMaidTableState& t, int32_t receiver);
// How many cards each seat is dealt, from the seat after the dealer.
std::vector<int32_t> DealCounts(int32_t deckType, int32_t dealer);

// The first pair in hand order: the indexes (i, j), i < j, or (-1, -1).
std::pair<int32_t, int32_t> FindPair(const std::vector<Code>& hand);
bool HasPair(const std::vector<Code>& hand);
// The pair's two cards leave the hand; a pair of queens marks the queens
// discarded; in the picking phase the seat has removed a pair this turn.
void RemovePair(OldMaidTableState& t, int32_t seat, Code a, Code b);

// In the troll game the troll card; in the standard game any queen once a
// pair of queens has been discarded.
bool IsOldMaid(const OldMaidTableState& t, Code c);

// The picker takes the card at `index` of the neighbour's hand; it goes
// after the card at index `after` of his hand (at its end for -1). The
// card taken, or none from an empty hand.
Code Pick(OldMaidTableState& t, int32_t picker, int32_t index, int32_t after);
// Where a computer puts a picked card: after a random card of its hand of
// `count` cards (0 with one card), -1 (the end) for an empty hand.
int32_t RandomPlace(int32_t count, Random& random);

// Every player finished his first removal of pairs: the picking begins.
bool AllPlayersDone(OldMaidTableState& t);
int32_t CountCards(const OldMaidTableState& t);
// One card is left in all hands: its holder loses the hand (a loss more).
// True when the hand is over.
bool CheckHandOver(OldMaidTableState& t);

}  // namespace oldmaid
