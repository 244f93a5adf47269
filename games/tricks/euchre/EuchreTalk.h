// What the characters at the Euchre table say, as a plain choice: for
// each moment of a hand (a bid, a pass, the third trick, a march, the end
// of the hand or the game) who speaks, in which situation of the
// characters' lines (or the general one), and how much the moment
// matters. The game asks the chosen character to speak; nobody speaks
// when every player is a person or the one chosen is a person.
#pragma once
#include <cstdint>

#include "engine/Random.h"
#include "games/tricks/euchre/EuchreState.h"

namespace euchre {

enum TalkKind : int32_t {
  kTalkDealerOrdersHimself = 1,
  kTalkOrdersPartnerDealer = 3,
  kTalkLoneHand = 4,
  kTalkOrdersOpponent = 5,
  kTalkPass = 6,
  kTalkMakersThirdTrick = 8,
  kTalkDefendersThirdTrick = 9,
  kTalkMarch = 10,
  kTalkMakersLastTrick = 11,
  kTalkGameOver = 12,
  kTalkRedeal = 13,
  kTalkNamesSpades = 14,  // 14-17: spades, clubs, diamonds, hearts named
  kTalkHandOver = 18,     // 18 or 19 at random
  kTalkHandOverToo = 19,
  kTalkLoneMade = 20,
  kTalkLoneEuchred = 21,
};

struct TalkChoice {
  int32_t speaker = -1;  // a player, -1 nobody
  int32_t situation = -1;
  int32_t general = -1;
  double importance = 1.0;
  bool Says() const { return speaker >= 0; }
};

// The speaker and lines of a kind. "North" is the player at the North seat;
// an opponent is the player at West or East (a draw of 2: 0 West); a
// computer is drawn from the four until one is not a person. Nobody speaks
// for a kind outside the table, at a table of persons, or when the one
// chosen is a person.
TalkChoice ChooseTalk(const EuchreTable& t, int32_t kind, Random& random);

// The kind of the order up the maker made: the dealer ordered himself,
// his partner deals, or an opponent.
int32_t OrderUpTalk(const EuchreTable& t);

}  // namespace euchre
