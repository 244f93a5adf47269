// The rules of partnership Spades as plain functions over the table's
// state: what may be played (follow suit; no spade lead until spades are
// broken, unless the leader holds nothing else), who wins a trick (the
// highest spade, else the highest card of the led suit), the bidding with
// Nil and Double Nil, the course of a hand (deal, tricks, collecting and
// clearing a trick), the partnership queries, taking a trick back, dealing
// the same cards again and the end of a game. The game, the computer
// player, the tests and the harness all call these; none of them touches a
// picture.
#pragma once
#include <cstdint>

#include "games/tricks/spades/SpadesState.h"

namespace spades {

// Why a card may not be played (0: no card, or not the player's).
enum InvalidReason : int32_t {
  kNoCard = 0,
  kSpadesNotBroken = 1,
  kMustFollowSuit = 2,
};

// The message of a refusal; null for other values.
const char* InvalidPlayText(int32_t reason);

// A spade lies among the cards of the finished tricks of this hand.
bool SpadesBroken(const SpadesTable& t);
// 1 when `seat` may play `card` (a card of his hand) now, else 0 with the
// reason.
int32_t IsLegalPlay(const SpadesTable& t, int32_t seat, Card card, int32_t* reason);
// The first card of the seat's hand, in hand order, that may be played.
Card FirstLegalCard(const SpadesTable& t, int32_t seat);
// The seat winning the trick so far (spades are trumps), -1 before the lead.
int32_t TrickWinner(const SpadesTable& t);

// --- Partnerships ---
// The seat across the table (the first seat with that position).
int32_t PartnerOf(const SpadesTable& t, int32_t seat);
// The seat that keeps the partnership's score and bags: South for
// North-South, East for East-West.
int32_t ScoreHolderOf(const SpadesTable& t, int32_t seat);
bool IsNorthSouth(const SpadesTable& t, int32_t seat);
int16_t TeamScore(const SpadesTable& t, int32_t seat);
int16_t TeamBags(const SpadesTable& t, int32_t seat);
// The sum of the two bids (a bid not made yet counts -1), of the two trick
// counts; either partner bid Nil; either partner is a person (kind 0).
int32_t TeamBid(const SpadesTable& t, int32_t seat);
int32_t TeamTricks(const SpadesTable& t, int32_t seat);
bool TeamHasNil(const SpadesTable& t, int32_t seat);
bool TeamHasPerson(const SpadesTable& t, int32_t seat);
// The seats of South (North-South's holder) and East (East-West's).
int32_t NorthSouthHolder(const SpadesTable& t);
int32_t EastWestHolder(const SpadesTable& t);

// --- A game and its hands ---
// A new game: every score and bag count 0, every seat reset for a hand,
// the pile emptied, trick 0, hand 1, dealer 0, leader 1, nobody has bid.
void StartGame(SpadesTable& t);
// Every seat: no bid, no Double Nil, no tricks, no card on the table, no
// comments, no known voids, an empty hand.
void ResetForHand(SpadesTable& t);
// The start of a deal: in a game's first hand every score and bag count
// 0; every seat reset; the deck's next card 51.
void BeginHand(SpadesTable& t);
// The deal move: the deck's order, trick 1, in the first hand the South
// seat deals; the player after the dealer leads. False (nothing changed)
// for an order that is not the 52 cards.
bool ApplyDeal(SpadesTable& t, const CardList& order);
// The next card of the deck into the receiver's hand (sort order).
Card DealNextCard(SpadesTable& t, int32_t receiver);
// The seat to act: the dealer while dealing or before the deal; else
// clockwise from the leader the first who has not bid, then the first
// without a card on the table; seat 0 when all four have played.
int32_t FindCurrentPlayer(const SpadesTable& t);
bool AllHaveBid(const SpadesTable& t);
// A bid move's value: 0-13, or 100 for Double Nil.
bool IsBidValue(int32_t value);
// The bid move of the current seat: a seat that has not bid takes the bid
// (100 or more: Double Nil, bid 0), and a person's bid marks the game as
// started. False, with the table unchanged, when nothing was bid (the seat
// had bid, or the value is not a bid).
bool ApplyBid(SpadesTable& t, int32_t value);

// --- Tricks ---
// The card leaves the hand for the table. A card off the led suit shows
// the player void in it; a spade led while spades are not broken shows the
// leader void in the three other suits.
void PlayCard(SpadesTable& t, int32_t seat, Card card);
// The winner takes the trick; the previous leader is remembered and the
// winner leads. Returns the winner (-1 before the lead).
int32_t CollectTrick(SpadesTable& t);
// Clockwise from the leader (the winner) the table cards join the pile;
// the table and the trick comments are cleared and the trick number goes
// up.
void ClearTrick(SpadesTable& t);
bool IsHandOver(const SpadesTable& t);

// --- Taking a trick back and dealing again ---
// Every card on the table back to its hand. When the pile holds a trick,
// its four cards too, its winner gives the trick back, its leader leads
// again and the trick number goes down. False when there was nothing to
// take back.
bool TakeBackLastTrick(SpadesTable& t);
// Before dealing the same cards again: trick 0 and the pile emptied.
void PrepareRedeal(SpadesTable& t);

// --- The end of a game ---
// A partnership has 500 or more points or -300 or fewer.
bool IsGameOver(const SpadesTable& t);
// North-South has won: 500 or more and more than East-West, or East-West
// at -300 or fewer and below North-South.
bool NorthSouthWon(const SpadesTable& t);
// The partnership that has won: 0 North-South, 1 East-West (the same test
// from its side), -1 none (the game goes on, or ends in a tie).
int32_t WinningTeam(const SpadesTable& t);
// After a hand: the deal passes to the next position.
void PassTheDeal(SpadesTable& t);
// The next hand: hand number + 1, trick 0.
void NextHand(SpadesTable& t);

}  // namespace spades
