// The card rules of Cribbage as plain functions: the count of a hand or
// crib with the starter (fifteens, pairs, runs, flush, nobs), the score of
// each pegging play (fifteen, thirty-one, pairs, runs, last card), the
// hypothetical pegging score the computer player asks for, the skunk and the
// Muggins settlement. The game, the computer player, the hint texts and the
// tests all use these; nothing here touches a window.
#pragma once
#include <cstdint>

#include "games/cribgin/cribbage/CribbageState.h"

namespace cribbage {

// The parts of a counted hand or crib.
struct HandScore {
  int32_t fifteens = 0;  // 2 per combination adding up to 15
  int32_t pairs = 0;     // 2, 4, 6, 8 or 12
  int32_t runs = 0;      // 3, 4, 5, 6, 8, 9 or 12
  int32_t flush = 0;     // 4 or 5
  int32_t nobs = 0;      // 1 for the jack of the starter's suit
  int32_t Total() const { return fifteens + pairs + runs + flush + nobs; }
  bool operator==(const HandScore&) const = default;
};

// Counts four cards with the starter; a crib scores a flush only when the
// starter shares its suit.
HandScore ScoreHand(const PlayingCard* four, PlayingCard starter, bool isCrib);

// `count` when the ranks are `count` distinct consecutive values (a single
// value gives 1), else 0; any count other than 1, 3, 4 or 5 gives 0.
int32_t RunLength(const int32_t* values, int32_t count);

// What one pegging play scored.
struct PegScore {
  int32_t fifteen = 0;    // 2 when the count became 15
  int32_t thirtyOne = 0;  // 2 when it became 31
  int32_t pairs = 0;      // 2, 6 or 12
  int32_t run = 0;        // the run's length, 3-7
  int32_t lastCard = 0;   // 1 for the hand's last card when the count is not 31
  int32_t Total() const { return fifteen + thirtyOne + pairs + run + lastCard; }
  bool operator==(const PegScore&) const = default;
};

// Scores the play that made the pile what it is (its last card).
PegScore ScoreLastPlay(const Pegging& pile);

// Whether a card of this pip value fits the count (31 or less).
inline bool Fits(const Pegging& pile, int32_t pip) { return pile.count + pip <= kThirtyOne; }
// Adds a card to the pile (no limit checked). Returns false when the pile
// is full.
bool AddToPile(Pegging& pile, PlayingCard card, int32_t seat);
// The count starts again at 0 (after 31 or a Go point).
void RestartCount(Pegging& pile);

// The points the last of the given ranks would score if they were played
// in order now on the pile (ranks 1-13; 0 ends the list early). The pile is
// not changed.
int32_t WhatIfScore(const Pegging& pile, int32_t rank1, int32_t rank2 = 0, int32_t rank3 = 0);

// 0 none, 1 skunk, 2 double skunk: the loser's score against the lines,
// once one seat has 121.
int32_t SkunkType(int32_t winnerScore, int32_t loserScore);
// The games a won game adds to the winner's match count (1, 2 or 3).
inline int32_t GamesForWin(int32_t skunkType) { return skunkType + 1; }

// The Muggins settlement of a person's own count: he gets the smaller of
// his claim and the true count, his opponent the difference.
struct MugginsResult {
  int32_t claimant = 0;
  int32_t opponent = 0;
};
MugginsResult SettleMuggins(int32_t entered, int32_t actual);

// The card has been played this hand.
bool IsPlayed(const Pegging& pile, PlayingCard card);
// Cards of the seat's hand not yet played.
int32_t UnplayedCount(const Table& t, int32_t seat);
// Some unplayed card of the seat fits the count.
bool CanPlayAny(const Table& t, int32_t seat);

// Adds points to a seat, never beyond 121; the game ends when it gets
// there. Returns the points really added.
int32_t AddScore(Table& t, int32_t seat, int32_t points);
// The seat that has 121, or -1.
int32_t Winner(const Table& t);
// The skunk of a finished game (0 before the end).
int32_t GameSkunkType(const Table& t);

}  // namespace cribbage
