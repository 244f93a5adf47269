// The Go Fish computer player: whom to ask for which rank. It reads only
// what a player at the table may know: its own hand and the memory of
// asked ranks (FishState.h), remembered for as many turns as its skill
// allows (a beginner 4, an intermediate 9, an expert practically always).
#pragma once
#include <cstdint>

#include "engine/Random.h"
#include "games/family/gofish/FishState.h"

namespace fish {

struct Ask {
  int16_t opponent = -1;
  int16_t rank = 0;
  bool IsValid() const { return opponent >= 0 && rank != 0; }
};

// Turns a memory lasts at each skill (0 beginner, 1 intermediate, 2 expert).
int32_t MemoryLimit(int32_t skill);

// The ask of the computer at `seat`: a rank it holds and an opponent with
// cards. No ask (IsValid false) when it holds nothing or nobody else does.
//   1. A rank it holds that an opponent was seen to hold, within memory.
//   2. Else, from a random card and a random opponent on: (not for a
//      beginner) a rank it has asked for before, of an opponent not known
//      to lack it; then any rank of such an opponent; then one nobody
//      remembers anything of; else the last card looked at, of a random
//      opponent.
Ask ChooseAsk(const FishTable& t, int32_t seat, int32_t skill, Random& random);

// Any rank of its hand, of any opponent with cards, at random: the
// harness's random player.
Ask RandomAsk(const FishTable& t, int32_t seat, Random& random);

// The ask is one the rules allow: a rank the asker holds, of another seat
// with cards.
bool IsLegalAsk(const FishTable& t, int32_t seat, const Ask& ask);

}  // namespace fish
