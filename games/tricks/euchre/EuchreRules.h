// The rules of Euchre as plain functions over the table's state: the hand
// kept by effective suit, following suit (the left bower belongs to
// trump), the trick's running winner and what it tells of the players'
// voids, and the course of a hand step by step (the deal, the turned card,
// both bidding rounds with stick the dealer, ordering up and the dealer's
// discard, the lone hand, five tricks, the score of 1, 2 or 4 points). The
// game object runs these steps from its room script and makes the
// pictures follow; the harness and the tests run the same steps without a
// window.
#pragma once
#include <cstdint>

#include "engine/Random.h"
#include "games/tricks/euchre/EuchreState.h"

namespace euchre {

// --- The hand ---
// Adds a card: into the list of its suit (with `withBowers` and trump
// fixed, the left bower into trump's) after the last card of a lower
// comparison rank, or first; then the hand's order: arrival order for
// kOrderNone, else hearts, clubs, diamonds, spades, each list low to high
// (ascending) or high to low (descending).
void AddToHand(EuchreSeat& seat, Card card, const Trump& trump, bool withBowers, int32_t rankOrder);
// Takes the card out of its list and the hand; false when it is not held.
bool RemoveFromHand(EuchreSeat& seat, Card card);
// With a rank order (not kOrderNone): every card taken out and added
// again in the hand's present order, now with the bowers.
void ResortHand(EuchreSeat& seat, const Trump& trump, int32_t rankOrder);
// The cards of an effective suit in a list (before trump, printed suits).
int32_t CountSuit(const CardList& cards, int32_t suit, const Trump& trump);

// --- Following and the trick ---
// 1 when `card` of `hand` may be played to the trick: any card leads;
// else a card of the led suit, or any card when the hand holds none.
int32_t IsLegalPlay(const EuchreTrick& trick, Card card, const CardList& hand);
// Adds the card `player` played and keeps the trick's winner: the led
// suit and its highest rank, the highest trump; a player who does not
// follow is marked void in the led suit, and, when he neither follows nor
// trumps a plain lead while the trick goes to the other side, in trump too
// (unless he is a beginner computer).
void AddToTrick(EuchreTable& t, Card card, int32_t player);
// The first card of the player's hand, in hand order, that may be played
// now (the null card when he holds none).
Card FirstLegalCard(const EuchreTable& t, int32_t player);

// --- The course of a hand ---
// The table's deck (a fresh pack the first time) shuffled with the one
// shuffle of every deck.
CardList ShuffledDeck(const EuchreTable& t, Random& random);
// A new hand (the game's first as well): every player's hand, tricks and
// marks cleared (on a new game the points too), the deck in `order`, next
// card 23, the trick and the played pile emptied, the bidding reset.
void StartHand(EuchreTable& t, const CardList& order);
// The dealer moves on one seat (on the first hand a player drawn from
// `random` stands in for the last dealer); current = the dealer.
void AdvanceDealer(EuchreTable& t, Random& random);
// The deck's top card to the receiver's hand (without bowers); dealDone
// once the dealer holds five. The null card when the deck is used up.
Card DealNextCard(EuchreTable& t, int32_t receiver);
// The first receiver and the next: clockwise from the dealer's left.
int32_t FirstReceiver(const EuchreTable& t);
// Deck index 3 becomes the turned card.
void TurnUpCard(EuchreTable& t);
// Current moves to the next bidder.
void NextBidder(EuchreTable& t);

// Whether `bid` (kPass, a suit 0-3, kOrderUp) may be made by the current
// player now: ordering up in the first round only, a suit in the second
// only and never the turned card's, no pass for the stuck dealer.
bool IsLegalBid(const EuchreTable& t, int32_t bid);

// What follows a bid.
enum class BidOutcome : int32_t {
  kNextBidder,  // a pass: the next player bids
  kRedeal,      // everybody passed twice: the next dealer deals anew
  kLoneHand,    // the maker goes alone: his partner sits out (current)
  kPickUp,      // ordered up: the dealer (current) picks the card up
  kPlay,        // a suit named: the play begins (current leads)
};
// Applies the current player's bid (and alone): on a pass the round
// goes on or ends; else trump, the maker, the bowers and the trick size
// are fixed, and current becomes who acts next.
BidOutcome ApplyBid(EuchreTable& t, int32_t bid, int32_t alone);
// The lone hand's sitting-out partner is passed over: the dealer picks up
// (true, current = the dealer) when the turned card was ordered up and the
// partner does not deal; else the player after the maker leads (false).
bool SetUpLoneHand(EuchreTable& t);
// The turned card goes into the dealer's hand (without bowers).
void PickUp(EuchreTable& t);
// The dealer discards `card` of his six: true when he held it. The
// computer player remembers its effective suit when the dealer is a
// computer.
bool ApplyDiscard(EuchreTable& t, Card card);
// After the discard: the leader (the player after the maker when alone,
// else after the dealer) becomes current.
void AfterDiscard(EuchreTable& t);
// The play begins (or goes on after a restore): every person's hand
// re-sorted with the bowers, the play order from current remembered.
void StartPlay(EuchreTable& t);
// The current player plays `card`: it leaves his hand and joins the trick
// at once (the picture flies after), so the state is whole at every
// moment. False when he does not hold it or may not play it.
bool PlayCard(EuchreTable& t, Card card);
// A full trick is won: its winner's trick counted, the trick's led suit
// and high cards cleared, tricks played + 1. Returns the winner.
int32_t TrickWon(EuchreTable& t);
// After a card: a full trick goes to the played pile; current becomes the
// next player, or the trick's winner on an empty table. True when the
// hand's five tricks are played.
bool NextAfterCard(EuchreTable& t);

struct HandScore {
  int32_t side = -1;    // a player of the side that took three or more tricks
  int32_t points = 0;   // 1, 2 or 4
  int32_t tricks = 0;   // that side's tricks
  bool makers = false;  // the side made trump
};
// Scores the hand for the side that took at least three tricks (1 for
// three or four by the makers, 2 for a march or a euchre, 4 for a lone
// march) and sets gameOver when a side has reached the winning score.
HandScore ScoreHand(EuchreTable& t);
// The side that reached the winning score first (South's when both did),
// by one of its players; -1 while the game goes on.
int32_t WinningSide(const EuchreTable& t);

}  // namespace euchre
