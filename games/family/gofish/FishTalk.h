// What the characters at the Go Fish table say, as a plain choice: for
// each moment of a turn (a "go fish", cards handed over, a draw, a book,
// an opponent out of cards, the end of a hand) who speaks, in which of the
// characters' situations, the general situation that may stand in for it
// and how much the moment matters. The game asks the chosen character to
// speak (FishGame::ReactToEvent); a person never speaks.
#pragma once
#include <cstdint>

#include "engine/Random.h"
#include "games/family/gofish/FishState.h"

namespace fish {

enum TalkKind : int32_t {
  kTalkAsk = 1,         // a computer is about to ask (its question is spoken)
  kTalkGoFish = 2,      // the opponent has none of the rank
  kTalkHandsOver = 3,   // the opponent hands cards over
  kTalkAfterDraw = 4,   // the asker drew from the pond
  kTalkAfterBook = 5,   // a book was laid down
  kTalkOutOfCards = 6,  // the opponent ran out and the pond is empty
  kTalkHandOver = 7,    // the end of the hand
};

// Situations of the characters' lines at this table.
enum Situation : int32_t {
  kSayRankWord = 250,       // "twos" .. "aces", ace first
  kSayOpponentName = 251,   // the asked computer's name, by the line table
  kSayDoYouHave = 252,      // asking the person
  kSayGoFish = 253,
  kSayHandsOverOne = 254,   // 254-256: one, two or three cards handed over
  kSayOutOfCards = 257,
  kSayDrewAsked = 258,
};

struct TalkChoice {
  int32_t speaker = -1;  // a seat, -1 nobody
  int32_t situation = -1;
  int32_t general = -1;
  double chance = 0;
  double importance = 1.0;
  bool Says() const { return speaker >= 0 && situation >= 0; }
};

// The choice for a moment; `cards` is the number handed over (kind 3).
// Nobody speaks for a kind whose condition does not hold.
TalkChoice ChooseTalk(const FishTable& t, int32_t kind, int32_t cards, Random& random);

// The entry of the opening line (situation 251) that computer character
// `asker` (0-9) speaks to address computer character `asked`; -1 for the
// same character or a number outside 0-9.
int32_t OpponentNameLine(int32_t asker, int32_t asked);

// The entry of the rank word (situation 250): the ace 0, else rank - 1.
int32_t RankWordLine(int32_t rank);

}  // namespace fish
