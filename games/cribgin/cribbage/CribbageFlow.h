// The course of a Cribbage hand and game over the plain table: the dealer,
// the deal, the discards to the crib, the cut and his heels, the pegging
// with Go, thirty-one and last card, the show of the two hands and the crib,
// and the end of a game with its skunk and the seven-game match. The game
// object paces these steps with pictures and speech (CribbageGame.h); the
// self-play harness runs them without a window (CribbageSimulation.h).
//
// Every player decision is a move (CribbageMove.h) applied by ApplyMove, the
// one dispatcher of the person's, the computer's and a reopened game's moves.
#pragma once
#include <cstdint>

#include "games/cribgin/cribbage/CribbageMove.h"
#include "games/cribgin/cribbage/CribbageRules.h"
#include "games/cribgin/cribbage/CribbageState.h"

class Random;

namespace cribbage {

// A new game: scores, pegs and flags cleared (the match count kept while
// the seven-game match is on), no hand dealt yet.
void ResetForGame(Table& t);
// The dealer of the next hand: at the first hand of a game by the First
// Dealer option (You deals the odd games, Opponent the even ones, or a
// random cut), else the other seat. The dealer becomes the seat to act.
void ChooseDealer(Table& t, Random& random);
// The hand's fields cleared and `handsDealt` raised; the deck waits for
// the deal move.
void StartHand(Table& t);

// Whether the table is waiting for the deal, the discards, the pegging or
// the show; the saved block and the game's resume step read it.
enum class Phase : uint8_t { kDeal, kDiscard, kCut, kPegging, kShow, kHandOver, kGameOver };
Phase CurrentPhase(const Table& t);

// The seat that must discard next (the current seat first), or -1.
int32_t NextDiscarder(const Table& t);

// The starter is cut (the card below the dealt ones) and the non-dealer
// leads. Returns the points of his heels for the dealer (2 for a jack).
int32_t CutStarter(Table& t);

// What the pegging did after a play or a Go.
struct PegTurn {
  int32_t pointSeat = -1;  // who got the Go point (1), -1 none
  int32_t restarted = 0;   // the count started again at 0
  int32_t switched = 0;    // the other seat is now to play
};

// After a play that did not end the pegging: thirty-one restarts the count
// and the other seat leads when he still holds cards; a Go pending gives
// the last card's point when neither can play; else the turn passes.
PegTurn AdvanceAfterPlay(Table& t);

// What applying a move did, for the pictures and the talk.
struct MoveResult {
  bool applied = false;
  MoveKind kind = kMoveNone;
  int32_t seat = -1;   // who moved
  PlayingCard card{};  // the card played
  PegScore peg;        // its score (points really added in `added`)
  int32_t added = 0;
  PegTurn turn;              // after a play or a Go
  bool peggingOver = false;  // all eight cards are out
};

// The one dispatcher: checks the move against the table and applies it;
// an illegal or out-of-turn move changes nothing (applied false).
MoveResult ApplyMove(Table& t, const Move& move);

// A move is legal now (the same check ApplyMove makes).
bool IsLegalMove(const Table& t, const Move& move);

// One count of the show: the non-dealer's hand, then the dealer's, then the
// crib, each with the starter; the counting seat becomes the current one.
struct ShowCount {
  int32_t seat = -1;
  bool crib = false;
  HandScore score;
  std::array<PlayingCard, kKeptCards> cards{};
  int32_t added = 0;  // points added (0 when the caller settles them)
};
// Counts the next part of the show. With `addPoints` false the count is
// only told (a person's own count under Muggins, settled by the caller).
// Returns seat -1 when the show is over or the game ended.
ShowCount CountNextShow(Table& t, bool addPoints);

// After a finished game: the winner's match games (a skunk counts 2, a
// double skunk 3, at most 7; seven end the match). Returns the skunk type.
int32_t SettleGame(Table& t);
// The next game of the room: game number + 1, the match count cleared
// after a finished match, then ResetForGame.
void StartNextGame(Table& t);

}  // namespace cribbage
