// The Crazy Eights computer player: which card of the current player's
// hand to play, and which suit an eight names. A pure decider over the
// table's state; it only ever answers with a legal card (the same check a
// person's play passes), and no card means the player draws.
//
// Skill 0 (beginner) and 1 (intermediate) follow the top card's rank, then
// its suit, and keep the eights for last. Skill 2 (expert) attacks a next
// player who is close to going out with the Very Crazy cards, and follows
// whichever of rank and suit it holds more of.
#pragma once
#include <cstdint>

#include "engine/Random.h"
#include "games/family/crazyeights/CrazyState.h"

namespace crazy {

struct Choice {
  Code card = kNoCard;  // kNoCard: draw
  int16_t suit = 0;     // the suit an eight names
};

class CrazyComputer {
 public:
  // The card for the current player at `skill` (0-2).
  Choice ChooseCard(const Table& table, int16_t skill, Random& random);
  // The suit an eight of `eightSuit` names for the rest of `hand`: mostly
  // the suit held most, now and then a held suit at random; spades when
  // nothing else is held.
  static int16_t ChooseSuit(int32_t eightSuit, const Hand& hand, Random& random);
  // A uniformly random legal card (the harness's opponent), its eight
  // naming a random suit.
  static Choice ChooseRandomLegal(const Table& table, Random& random);

  int16_t skill = 0;
};

}  // namespace crazy
