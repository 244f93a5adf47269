// What the computer characters at the Pinochle table say at the events of
// a hand: the event turned into a speaker and the situation numbers of the
// speech tables, with the chance of a common line and the importance. The
// choice is a pure function of the table (and sets the once-a-hand remark
// flags of the players it concerns); the game hands it to the speaker's
// character, which decides whether and what he says.
#pragma once
#include <cstdint>

#include "engine/Random.h"
#include "games/tricks/pinochle/PinochleState.h"

namespace pinochle_talk {

struct Line {
  int32_t speaker = -1;
  int32_t situation = -1;
  int32_t common = -1;
  double chance = 0.5;
  double importance = 1.0;
  bool Says() const { return speaker >= 0 && (situation >= 0 || common >= 0); }
};

// The event's name ("PSL_BID", ...), "*** Bad Line to say ***" for others.
const char* EventName(int32_t event);
// The line for `event` (the game's remark numbers 0-8; `value` the named
// winner of a game over, + 100 for a tie). No speaker when no computer sits
// at the table.
Line ChooseLine(PinochleTable& t, int32_t event, int32_t value, Random& random);

}  // namespace pinochle_talk
