// The pile tables of games 100-119: for each game and pile index, the
// values its pile class's Layout gives the pile, and the option changes the
// game's BuildPiles makes after Layout.
#pragma once
#include <cstdint>

class SolHand;

struct PileRow {
  int32_t kind = 0;
  int32_t x = 0, y = 0;
  int32_t fan = 0;  // 0 down, 1 right, -1 stacked
  int32_t spread = 1;
  int32_t capacity = 0;
  int32_t buildRule = 0;
  int32_t wraps = 0;
  int32_t emptyRule = 0;
  int32_t runRule = 0;
  int32_t leaveRule = 0;
  int32_t dealtDown = 0;
  int32_t dealtUp = 0;
  int32_t stackView = 0;
  int32_t outline = 0;
};

// The first and last game with a table here.
constexpr int32_t kFirstTableGame = 100;
constexpr int32_t kLastTableGame = 119;

// The number of piles of game 100-149; 0 for any other number.
int32_t SolPileCount(int32_t game);
// The table row of pile `index` of game 100-119; false (the row is left untouched)
// for a game or index outside the tables.
bool GetPileRow(int32_t game, int32_t index, PileRow& entry);
// Gives the pile the row's values (number, origin, fan, kind, spread and
// rules; base rank 0) and finishes its layout with the row's views.
void ApplyPileRow(SolHand& pile, int32_t index, const PileRow& entry);
// The changes the game's options make to a laid-out pile; bit i of
// `options` is the game's i-th option (its i-th Settings label). Games
// 100-119 only.
void ApplyPileOptions(SolHand& pile, int32_t game, uint32_t options);
