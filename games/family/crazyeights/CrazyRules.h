// The rules of Crazy Eights as plain functions over the table's state:
// seats, the deal, legal play, turn order, drawing, passing, the special
// cards of "Very Crazy Eights", the end of a hand and its scoring. The
// table object (CrazyGame.h), the computer player and the self-play
// harness all change the state only through these, so a person and a
// computer character are held to the same rules.
#pragma once
#include <cstdint>

#include "engine/Random.h"
#include "games/family/crazyeights/CrazyState.h"

namespace crazy {

// --- Cards and hands ---
// An eight 50, jack, queen and king 10, an ace 1, any other its rank.
int32_t CardPoints(Code card);
int32_t HandPoints(const Hand& hand);
// After the last card of its suit whose rank is lower, or before the first
// of its suit when all are higher; a card of a new suit goes to the front.
void InsertSorted(Hand& hand, Code card);
// The first card of the rank / suit / both, or kNoCard.
Code FindRank(const Hand& hand, int32_t rank);
Code FindSuit(const Hand& hand, int32_t suit);
Code FindCard(const Hand& hand, int32_t rank, int32_t suit);
int32_t CountRank(const Hand& hand, int32_t rank);
int32_t CountSuit(const Hand& hand, int32_t suit);
bool Holds(const Hand& hand, Code card);
// Removes the card; false when the hand does not hold it.
bool RemoveFromHand(Hand& hand, Code card);

// --- Seats and options ---
// South and North with two players, East too with three, all with four.
bool IsActiveSeat(int32_t playerCount, int32_t seat);
// 7 cards each with two players, 5 with three or four.
int32_t DealSize(int32_t playerCount);
// 1 for Normal, 31 for Very Crazy.
int32_t RuleBitsFor(int32_t variant);
// Normally North, East, South, West round again; reversed North, West,
// South, East; inactive seats skipped.
int32_t NextPlayer(const Table& table, int32_t seat);

// --- Legal play ---
// No card on the talon: nothing is legal. While a twos penalty is pending
// (twos rule on, twos in a row, penalty not yet drawn) a hand that holds a
// two may only play a two. Otherwise the named suit, the top card's rank
// or an eight.
bool CanPlay(const Table& table, const Hand& hand, Code card);
bool HasPlayableCard(const Table& table, const Hand& hand);

// --- The hand ---
// Counters cleared, hands emptied (scores kept), the deck in a fresh
// order, the options' rule bits; the dealer moves on (South first, and
// South again when the last dealer's seat is no longer active) and deals
// first to the player after him.
void StartHand(Table& table, Random& random);
// The deck's top card to the seat's hand (kNoCard when the stock is empty).
Code DealOne(Table& table, int32_t seat);
// The seat's cards once every active seat has its deal.
bool DealComplete(const Table& table, int32_t dealtCount);
// The next deck card onto the talon, naming its suit (it has no effect).
void TurnStarter(Table& table);

// --- Turns ---
enum class TurnStep { kSkipped, kPenalty, kPlay, kDraw, kPass };
// The next player's turn begins: current moves on, lastPlayed cleared;
// skipped, penalty to draw, play (holds a legal card), draw (stock has
// cards, nothing legal) or pass (a pass counted).
TurnStep BeginTurn(Table& table);

enum class DrawStep { kPass, kWaitForClick, kDrawOne, kDrawTwosPenalty };
// One draw of the current player (clicked: a person clicked the stock):
// a pass (counted) when the stock is empty and nothing is legal; for a
// person with a twos penalty to take, the penalty; a person without
// "Automatic" who did not click waits; otherwise one card.
DrawStep ChooseDraw(Table& table, bool clicked);
// Up to `count` cards from the stock to the current player; how many came.
int32_t DrawCards(Table& table, int32_t count);
// The person's turn: true (and a pass counted) when the stock is empty and
// no card is legal.
bool CheckPass(Table& table);

struct Penalty {
  int32_t cards = 0;      // to draw
  bool endsTurn = false;  // the queen of spades: the turn is lost
};
// The penalty due at the start of the turn; it is cleared, and after a
// twos penalty the player plays on.
Penalty TakePenalty(Table& table);

// --- Playing ---
// Plays a card of the current player onto the talon when it is legal
// (false and nothing changed otherwise): it leaves the hand (the player
// goes out with the last card) and tops the talon; lastPlayed is set.
bool PlayCard(Table& table, Code card);

// What a played card did, for the table's animations and remarks.
enum class Effect { kNone, kSkip, kQueen, kTwos, kReverse };
struct PlayEffect {
  Effect effect = Effect::kNone;
  int32_t value = 0;      // twos: cards to draw; reverse: the new direction
  int32_t twosBefore = 0;  // twos in a row before this one
  int32_t next = kNoSeat;  // the next player before any change of direction
};
// After a play that is not an eight the named suit is the card's suit.
void NameSuitOfPlay(Table& table, Code card);
// The Very Crazy effect of the card just played (none under Normal rules).
PlayEffect ApplySpecialCard(Table& table, Code card);

// --- The end of a hand ---
// Some active player has no cards, or every player passed in turn.
bool IsRoundOver(const Table& table);
// The first active player (North, South, East, West) who went out.
int32_t WentOutSeat(const Table& table);
// The player who went out adds every other active hand's points; the
// points added (0 when nobody went out).
int32_t ScoreHand(Table& table);
// The first active player (North, South, East, West) whose score reached
// the winning score, or kNoSeat.
int32_t FindWinner(const Table& table);
// Cards in the stock, the hands and the talon: 52 at every step.
int32_t CardsOnTable(const Table& table);

}  // namespace crazy
