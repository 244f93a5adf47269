// What the characters at the Crazy Eights table say, as plain functions:
// for each moment of a turn, who remarks and in which speech situations.
// The game queues the remark as a table event (CrazyEvents.h); the speaker
// then talks through the shell's lip-sync, and a person or an empty
// choice says nothing.
#pragma once
#include <cstdint>

#include "games/family/crazyeights/CrazyRules.h"
#include "games/family/crazyeights/CrazyState.h"

namespace crazy {

// A seat chosen when the remark is made: one of the four at random, who
// speaks only when that seat is active and a computer character.
constexpr int32_t kRandomSeat = -2;

// Game situations of the Crazy Eights table.
enum Situation : int32_t {
  kSitQueenOnComputer = 135,  // the speaker must draw five for the queen of spades
  kSitQueenOnPerson = 136,    // the speaker played the queen of spades on a person
  kSitSkipped = 137,          // the speaker loses the turn to a jack
  kSitSkipsPerson = 138,      // the speaker's jack skips a person
  kSitReverses = 139,         // the speaker turned the play round with a king
  kSitTwoDraws = 140,         // the speaker must draw two (141 four, 142 six, 143 eight)
  kSitTwoPlayed = 144,        // the speaker played a two on a person
  kSitNamesSpades = 185,
  kSitNamesClubs = 187,
  kSitNamesHearts = 190,
  kSitNamesDiamonds = 192,
  kSitPasses = 206,
};
// Generic situations the table uses.
enum Generic : int32_t {
  kGenNone = -1,
  kGenGoodPlay = 0,
  kGenOtherGoodPlay = 1,
  kGenWon = 10,
  kGenLost = 11,
  kGenFirstPlay = 36,
  kGenLostHighCard = 226,
};

struct Remark {
  int32_t seat = kNoSeat;
  int32_t game = -1;
  int32_t generic = kGenNone;
  bool Says() const { return seat != kNoSeat && (game >= 0 || generic >= 0); }
};

// A computer's first play of the hand.
Remark FirstPlayRemark(const Table& t, int32_t player);
// The hand is over: the one who went out (a computer) or, when a person
// went out, the next player.
Remark GoneOutRemark(const Table& t);
// A computer names a suit with its eight.
Remark SuitRemark(int32_t player, int32_t suit);
// A computer passes.
Remark PassRemark(const Table& t, int32_t player);
// After a person named a suit: a random computer seat when the next player
// can follow it, otherwise the next player.
Remark AfterSuitChosenRemark(const Table& t, int32_t player);
// The remark on a Very Crazy effect (`effect.next` the player after the
// one who played, before any change of direction).
Remark EffectRemark(const Table& t, int32_t player, const PlayEffect& effect);
// The remark on a plain play: the next computer when it can neither follow
// nor draw after a person's card; a player down to four cards after an
// eight.
Remark PlayRemark(const Table& t, int32_t player, Code card);

}  // namespace crazy
