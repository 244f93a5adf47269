// The rules of Hearts as plain functions over the table's state: what may
// be played, passing and the exchange, the course of a hand (deal, tricks,
// scoring with shooting the moon), the end of a game and taking a trick
// back. The game, the computer player, the tests and the harness all call
// these; none of them touches a picture.
#pragma once
#include <cstdint>
#include <vector>

#include "games/tricks/hearts/HeartsState.h"

namespace hearts {

// Why a card may not be played (0: no card, or not the player's).
enum InvalidReason : int32_t {
  kNoCard = 0,
  kHeartsNotBroken = 1,
  kMustFollowSuit = 2,
  kNoHeartOnFirstTrick = 3,
  kNoQueenOnFirstTrick = 4,
  kMustLeadTwoOfClubs = 5,
};

// The message of a refusal; null for other values.
const char* InvalidPlayText(int32_t reason);

// The queen of spades is in the pile (with queenBreaks), two or more hearts
// lie on the table, or the pile holds a heart.
bool HeartsBroken(const HeartsTable& t);
// 1 when `seat` may play `card` now, else 0 with the reason.
int32_t IsLegalPlay(const HeartsTable& t, int32_t seat, Card card, int32_t* reason);
// The first card of the seat's hand, in hand order, that may be played
// (the null card when none may).
Card FirstLegalCard(const HeartsTable& t, int32_t seat);

// --- Passing ---
// The direction this hand's exchange goes, or -1 when no cards are
// passed. With both passing options set the alternating direction is used
// (the Settings page shows "Alternates" for that block too).
int32_t EffectivePassDirection(const HeartsTable& t);
// The seat that receives `seat`'s passed cards.
int32_t PassReceiver(const HeartsTable& t, int32_t seat);
// A tray card returns to the hand (the later tray cards move up a slot);
// a hand card goes to the first free slot, unless the tray is full (then
// nothing changes and the result is false).
bool ToggleTrayCard(HeartsTable& t, int32_t seat, Card card);
// The seat passes: the named cards still in its hand go to its tray, and
// it is marked as passed.
void MarkPassed(HeartsTable& t, int32_t seat, const Card (&cards)[kTraySlots]);
bool AllPassed(const HeartsTable& t);
// One card handed over in the exchange.
struct PassedCard {
  Card card;
  int32_t from, to;
};
// Every tray card, slot by slot, into its receiver's hand in sort order;
// the trays are emptied. Returns what went where.
std::vector<PassedCard> ExchangePassedCards(HeartsTable& t);
// The seat holding `card`, or -1.
int32_t HolderOf(const HeartsTable& t, Card card);
// With twoLeads, the holder of the two of clubs leads.
void LeadWithTwoOfClubs(HeartsTable& t);

// --- A game and its hands ---
// Totals 0, trick 0, hand 1, dealer 0, leader 1, passing left, the given
// options, nobody has moved.
void StartGame(HeartsTable& t, const Options& options);
// Every seat's hand, tray, table card, passed flag, points, voids and
// moon belief cleared; the pile emptied; the deck's next card 51.
void ResetForHand(HeartsTable& t);
// The deal move: the deck's order, trick 1, on hand 1 the South player
// deals; the player after the dealer leads.
void ApplyDeal(HeartsTable& t, const CardList& order);
// The next card of the deck into the receiver's hand (sort order).
Card DealNextCard(HeartsTable& t, int32_t receiver);
// After the deal: when no cards are passed this hand, everybody counts as
// passed and (with twoLeads) the holder of the two of clubs leads.
// Returns whether cards are passed.
bool AfterDeal(HeartsTable& t);
// The seat to act: the dealer while dealing (or before the deal); else
// clockwise from the leader the first who has not passed, then the first
// without a card on the table; seat 0 when all four have played.
int32_t FindCurrentPlayer(const HeartsTable& t);

// --- Tricks ---
// The card leaves the hand for the table; a heart led while hearts are
// not broken marks the player void in diamonds, clubs and spades, and a
// card off the led suit marks him void in it.
void PlayCard(HeartsTable& t, int32_t seat, Card card);
// A heart counts 1, the queen of spades 13.
int32_t PointsOf(const CardList& cards);
// The winner's last-trick points and hand points; returns the winner.
int32_t ScoreTrick(HeartsTable& t);
// The previous leader is remembered and the winner leads.
void CollectTrick(HeartsTable& t, int32_t winner);
// Clockwise from the new leader the table cards join the pile; the table
// is cleared and the trick number goes up.
void EndTrick(HeartsTable& t);

struct HandResult {
  int32_t moonShooter = -1;  // the seat that took all 26 points
};
// The dealer moves on, the pile is emptied and the hand points are added
// to the totals (a moon shot gives its taker nothing and the others 26).
HandResult ScoreHand(HeartsTable& t);
bool IsGameOver(const HeartsTable& t);
struct GameResult {
  int32_t winner = 0;   // the lowest total, the first in seat order
  bool tie = false;     // another player has the winner's total
  int32_t speaker = 0;  // the first tied computer (not the winner), else the winner
};
GameResult GameOverResult(const HeartsTable& t);
// The next hand: hand number + 1, trick 0, and with passAlternates the pass
// direction turns one step.
void NextHand(HeartsTable& t);
// The pass direction of a hand number (alternating from left at hand 1).
int16_t PassDirectionOfHand(int32_t handNumber);

// --- Taking a trick back ---
// What the players knew when a trick began: their voids and moon beliefs,
// and the points of the last trick each had won.
struct TrickKnowledge {
  bool valid = false;
  int32_t voids[trick::kSeatCount][5] = {};
  int16_t moonTargets[trick::kSeatCount] = {};
  int16_t lastTrickPoints[trick::kSeatCount] = {};
};
// The knowledge at the start of the current trick and of the one before.
struct TakeBackMemory {
  TrickKnowledge current, previous;
};
// Called before each card is played: at a trick's first card the memory
// moves on.
void RememberTrickStart(const HeartsTable& t, TakeBackMemory& memory);
// Every table card back to its hand; when the pile holds a trick and its
// leader is remembered, its four cards back on the table, the winner's
// last-trick points taken off his hand points, and those cards back to
// their hands too; the leader becomes the remembered previous leader (who
// is then forgotten, so a second take-back stops at the table) and the
// trick number goes down (above 1).
// The voids, moon beliefs and last-trick points return to what they were
// when that trick began. False when there was nothing to take back.
bool TakeBackLastTrick(HeartsTable& t, TakeBackMemory& memory);

// --- Positions ---
// "SOUTH", "WEST", "NORTH", "EAST", or "Error".
const char* PositionName(int32_t position);

}  // namespace hearts
