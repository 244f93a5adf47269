// What the characters at the Spades table say, as plain functions: after
// every bid, card, finished trick and finished hand one computer character
// may comment. The rules choose the speaker and the situation (the game's
// own, with a general situation shared by all games as an alternative, its
// chance and the moment's importance); the game hands the choice to the
// speaker's lip-sync talk, which rolls the chance and wakes the room script
// after the line.
#pragma once
#include <cstdint>

#include "games/tricks/spades/SpadesState.h"

class Random;

namespace spades {

enum TalkEvent : int16_t {
  kTalkBid = 1,    // a bid was made (the current player's)
  kTalkCard = 2,   // a card was played (the current player's)
  kTalkTrick = 3,  // the fourth card lies on the table, the trick not yet counted
  kTalkHand = 4,   // the hand is over and scored
};

struct SpeechChoice {
  int32_t speaker = -1;     // the seat that talks, -1 nobody
  int32_t situation = -1;   // the game's own situation, -1 none
  int32_t general = -1;     // the general situation, -1 none
  double chance = 0.5;      // of the general situation
  double importance = 1.0;  // of the moment
  bool Says() const { return speaker >= 0 && situation >= 0; }
};

// The partnership scores the talk remembers between events: at the end of
// every event they become the current scores, so a finished hand compares
// the scored hand with the scores before it. One memory serves every Spades
// table of the program; the first hand of a game starts it from 0.
struct TalkMemory {
  int16_t northSouth = 0;
  int16_t eastWest = 0;
};

// The comment on an event. `characterIsComputer` tells which seats hold a
// computer character; nobody talks at a table of persons only. Marks the
// seats' comment flags (kind 2) and updates the memory.
SpeechChoice ReactToEvent(SpadesTable& t, int32_t event, const bool (&characterIsComputer)[4],
                          TalkMemory& memory, Random& random);

}  // namespace spades
