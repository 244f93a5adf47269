// The animated steps of an Old Maid hand, each a child of the script that
// starts it, which it wakes when it is done: the deal, a computer's
// removal of all its pairs, one pair flying to its spots and sparkling
// away, and the loser's turn into a troll (a computer's figure morphing
// stage by stage, the person's portrait in a cloud).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivScript.h"
#include "games/family/oldmaid/OldMaidState.h"

class BoardCharacter;
class OldMaidTable;
class kivView;

class OldMaidDealScript : public kivScript {
 public:
  explicit OldMaidDealScript(OldMaidTable& table) : table(table) {}
  void ChangeState(int32_t newState) override;

 private:
  OldMaidTable& table;
  int32_t receiver = 0;
};

class OldMaidRemoveAllPairsScript : public kivScript {
 public:
  OldMaidRemoveAllPairsScript(OldMaidTable& table, int32_t seat) : table(table), seat(seat) {}
  void ChangeState(int32_t newState) override;

 private:
  OldMaidTable& table;
  int32_t seat;
  int32_t pairs = 0;
};

class OldMaidRemoveSinglePairScript : public kivScript {
 public:
  OldMaidRemoveSinglePairScript(OldMaidTable& table, int32_t seat, oldmaid::Code first,
                                oldmaid::Code second)
      : table(table), seat(seat), first(first), second(second) {}
  void ChangeState(int32_t newState) override;

 private:
  OldMaidTable& table;
  int32_t seat;
  oldmaid::Code first, second;
};

// Views A and B of the troll animations, made and owned by the script.
struct TrollViews {
  TrollViews();
  ~TrollViews();
  kivView* a = nullptr;
  kivView* b = nullptr;
};

// Fades B in over A (`fadeIn`) or A out over B.
class MorphScript : public kivScript {
 public:
  MorphScript(bool fadeIn, kivView* a, kivView* b) : fadeIn(fadeIn), a(a), b(b) {}
  void ChangeState(int32_t newState) override;

 private:
  bool fadeIn;
  kivView* a;
  kivView* b;
  int32_t counter = 0;
};

class AnimateTrollScript : public kivScript {
 public:
  AnimateTrollScript(BoardCharacter& character, int32_t from, int32_t to);
  void ChangeState(int32_t newState) override;

 private:
  void StepTowards(int32_t target);
  BoardCharacter& character;
  int32_t from, to, stage = 0;
  int32_t view = 0;
  TrollViews views;
};

class HumanToTrollScript : public kivScript {
 public:
  explicit HumanToTrollScript(BoardCharacter& person);
  void ChangeState(int32_t newState) override;

 private:
  BoardCharacter& person;
  int32_t counter = 0;
  TrollViews views;  // a: the troll, b: the cloud
};

// The troll view of computer character `number` (0-9) at a mirrored seat
// or another one; the person's troll picture.
int32_t TrollView(int32_t number, bool mirrored);
int32_t PersonTrollView(bool mirrored);

// The loser's troll animation as the caller's child: from stage `from` to
// `to` (his losses).
void StartTrollAnimation(BoardCharacter& character, int32_t from, int32_t to, kivScript* caller);
