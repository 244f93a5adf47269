// What the characters at the Hearts table talk about, as plain functions:
// the talk kind a played card or a scored trick gives, and for a kind who
// speaks and in which speech situations. The game keeps the kind waiting
// until the room script's next pause and then lets the chosen character
// speak through the shell's lip-sync.
#pragma once
#include <cstdint>

#include "games/tricks/hearts/HeartsState.h"

class Random;

namespace hearts {

enum TalkKind : int16_t {
  kNoTalk = -1,
  kTalkGameOver = 0,  // index: the speaker's seat, + 100 on a tie
  kTalkHeartsBroken = 1,
  kTalkMoonShot = 2,        // the trick winner took all 26 points
  kTalkMoonStopped = 4,     // a first scoring trick stops a moon attempt
  kTalkQueenToShooter = 5,  // the queen falls to a player who holds every point
  kTalkQueenTaken = 6,
  kTalkHeartOnSureTrick = 7,  // a heart thrown onto a trick that cannot be beaten
  kTalkQueenPlayed = 8,
  kTalkPointsTaken = 9,
  kTalkPointsToSureTrick = 10,
  kTalkHighSpadeThrown = 11,
};
constexpr int32_t kTieIndex = 100;

// The seats as the talk sees them: who is a computer character, and each
// character's skill.
struct TalkSeats {
  bool computer[trick::kSeatCount] = {};
  int32_t skill[trick::kSeatCount] = {};
};

// The kind after `seat` played `card` (already on the table), or kNoTalk.
int16_t PlayTalkKind(const HeartsTable& t, int32_t seat, Card card, const TalkSeats& seats);
// The kind of the trick just scored (before it is collected), or kNoTalk.
int16_t TrickTalkKind(const HeartsTable& t);

struct TalkChoice {
  int32_t speaker = -1;  // the seat that talks, -1 nobody
  int32_t game = -1;     // the game situation, -1 none
  int32_t general = -1;  // the general situation, -1 none
  bool Says() const { return speaker >= 0 && (game >= 0 || general >= 0); }
};
// Who speaks for a kind, and what about. Draws from `random` for a
// speaker among several computers and for the alternative general
// situation.
TalkChoice ChooseTalk(const HeartsTable& t, int32_t kind, int32_t index, const TalkSeats& seats,
                      Random& random);

}  // namespace hearts
