/*
 * Holds the numbers that make computer players bet differently, picks random bet sizes from them
 * and estimates how often an opponent wins. The tables are laid out with one column per
 * personality, and the first call of Personality() reads each column into a record that later
 * calls share. The opponent model counts deals, wins and showdowns by seat and number of players,
 * and ReadOpponent blends those counts with a personality's prior expectation. The row order and
 * the order of assignments in Build must agree, since nothing else ties a row to its field.
 */
#include "games/poker/PokerPersonality.h"

#include "engine/Random.h"

namespace poker {
namespace {

// The table of parameters, one row per parameter, one column per
// personality 1-10, in the order the seats keep them.
constexpr int16_t kRows[][kPersonalities] = {
    {5, 2, 8, 10, 7, 0, 3, 5, 8, 7},                                  // callJitter
    {30, 50, 25, 28, 35, 40, 30, 28, 30, 25},                         // readPriorPercent
    {50, 70, 40, 35, 45, 65, 35, 46, 50, 40},                         // readThresholdPercent
    {25, 50, 15, 20, 35, 100, 25, 22, 25, 18},                        // readPriorWeight
    {20, 35, 15, 18, 23, 38, 18, 25, 15, 18},                         // earlierRaiseWeight
    {15, 22, 9, 12, 17, 27, 8, 17, 10, 11},                           // earlierCallWeight
    {30, 50, 20, 27, 35, 50, 25, 32, 20, 25},                         // raiseWeight
    {20, 30, 14, 17, 24, 35, 11, 22, 16, 15},                         // callWeight
    {200, 280, 120, 180, 230, 320, 180, 190, 200, 160},               // stoodPatWeight
    {80, 100, 50, 80, 100, 120, 90, 80, 80, 80},                      // drewOneWeight
    {130, 180, 80, 115, 160, 240, 160, 150, 130, 100},                // drewTwoWeight
    {40, 55, 23, 35, 50, 60, 35, 33, 40, 29},                         // drewThreeWeight
    {20, 8, 15, 14, 35, 30, 50, 20, 20, 17},                          // passiveCallPercent
    {40, 45, 30, 38, 35, 46, 43, 41, 41, 32},                         // pressMarginHigh
    {20, 30, 18, 21, 27, 30, 23, 23, 26, 21},                         // pressMarginMid
    {5, 17, 4, 5, 7, 15, 12, 6, 8, 5},                                // pressMarginLow
    {30, 25, 40, 35, 25, 5, 40, 30, 30, 40},                          // fairShareNoise
    {5, 8, 2, 4, 6, 8, 2, 5, 5, 3},                                   // callNoiseStep
    {75, 90, 90, 80, 90, 65, 60, 75, 75, 90},                         // pressChanceHigh
    {50, 50, 60, 60, 40, 35, 40, 50, 50, 60},                         // pressChanceMid
    {25, 30, 30, 40, 20, 15, 20, 30, 35, 30},                         // pressChanceLow
    {70, 85, 50, 60, 55, 75, 60, 65, 60, 50},                         // stepDownPercent
    {60, 80, 50, 60, 70, 75, 40, 50, 40, 60},                         // reconsiderPercent
    {3, 1, 6, 5, 2, 1, 2, 6, 3, 6},                                   // checkBluffWeight
    {30, 70, 20, 30, 40, 80, 65, 15, 30, 20},                         // raiseBluffPenalty
    {60, 35, 83, 70, 50, 25, 40, 80, 50, 80},                         // bluffNoise
    {24, 24, 24, 24, 24, 24, 24, 24, 24, 24},                         // classWinPerMille 0
    {72, 72, 72, 72, 72, 72, 72, 72, 72, 72},                         // 1
    {138, 138, 138, 138, 138, 138, 138, 138, 138, 138},               // 2
    {243, 243, 243, 243, 243, 243, 243, 243, 243, 243},               // 3
    {404, 404, 404, 404, 404, 404, 404, 404, 404, 404},               // 4
    {517, 507, 517, 517, 517, 517, 507, 517, 517, 517},               // 5
    {550, 540, 550, 550, 550, 550, 540, 550, 550, 550},               // 6
    {582, 572, 582, 582, 582, 582, 572, 582, 582, 582},               // 7
    {615, 605, 615, 615, 615, 615, 605, 615, 615, 615},               // 8
    {647, 637, 647, 647, 647, 647, 637, 647, 647, 647},               // 9
    {680, 670, 680, 680, 680, 680, 670, 680, 680, 680},               // 10
    {712, 702, 712, 712, 712, 712, 702, 712, 712, 712},               // 11
    {745, 735, 745, 745, 745, 745, 735, 745, 745, 745},               // 12
    {777, 767, 777, 777, 777, 777, 767, 777, 777, 777},               // 13
    {810, 800, 810, 810, 810, 810, 800, 810, 810, 810},               // 14
    {842, 832, 842, 842, 842, 842, 832, 842, 842, 842},               // 15
    {875, 865, 875, 875, 875, 875, 865, 875, 875, 875},               // 16
    {907, 897, 907, 907, 907, 907, 897, 907, 907, 907},               // 17
    {935, 915, 935, 935, 915, 905, 910, 935, 935, 935},               // 18
    {955, 935, 955, 955, 935, 925, 925, 955, 955, 955},               // 19
    {968, 948, 968, 968, 948, 938, 938, 968, 968, 968},               // 20
    {979, 969, 979, 979, 969, 964, 949, 979, 979, 979},               // 21
    {988, 978, 988, 988, 978, 973, 958, 988, 988, 988},               // 22
    {992, 982, 992, 992, 982, 977, 962, 992, 992, 992},               // 23
    {994, 984, 994, 994, 989, 979, 964, 994, 994, 994},               // 24
    {997, 987, 997, 997, 997, 982, 967, 997, 997, 997},               // 25
    {999, 994, 999, 999, 999, 989, 984, 999, 999, 999},               // 26
    {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000},     // 27
    {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000},     // 28
    {191, 171, 211, 161, 181, 151, 191, 206, 226, 206},               // 29
    {170, 150, 190, 140, 160, 130, 170, 185, 205, 185},               // 30
    {85, 65, 105, 55, 75, 45, 85, 100, 85, 85},                       // 31
    {3, 1, 5, 2, 2, 1, 4, 6, 3, 3},                                   // altDrawChance
};
// 26 single rows, 32 for classWinPerMille and one for altDrawChance make 59. This catches a row
// added or lost, but not two rows exchanged.
static_assert(std::size(kRows) == 59);

// Bet-size percentages: by style, by outcome, one column per personality.
constexpr int16_t kBetSize[3][5][kPersonalities] = {
    {{2, 10, 2, 2, 5, 10, 2, 2, 2, 2},
     {28, 30, 28, 28, 25, 40, 28, 28, 28, 18},
     {40, 30, 30, 25, 40, 20, 40, 40, 40, 40},
     {20, 20, 20, 20, 25, 20, 20, 20, 20, 30},
     {10, 10, 20, 25, 5, 10, 10, 10, 10, 10}},
    {{1, 10, 1, 5, 1, 2, 1, 1, 1, 1},
     {19, 10, 14, 2, 19, 27, 19, 19, 19, 14},
     {35, 35, 25, 33, 40, 26, 35, 35, 35, 30},
     {25, 30, 30, 30, 25, 30, 25, 25, 25, 35},
     {20, 15, 30, 30, 15, 15, 20, 20, 20, 20}},
    {{1, 2, 1, 5, 1, 1, 1, 1, 1, 1},
     {14, 18, 9, 1, 14, 22, 14, 14, 14, 14},
     {30, 25, 25, 29, 30, 30, 30, 30, 30, 25},
     {30, 35, 30, 30, 35, 26, 30, 30, 30, 30},
     {25, 20, 35, 35, 20, 21, 25, 25, 25, 30}},
};

// Reads column number - 1 without a check, so the number must be 1 to kPersonalities.
// Personality() passes only those.
PokerPersonality Build(int32_t number) {
  const int32_t c = number - 1;
  PokerPersonality p;
  p.number = static_cast<int16_t>(number);
  for (int32_t style = 0; style < 3; ++style)
    for (int32_t o = 0; o < 5; ++o) p.betSize[style][o] = kBetSize[style][o][c];
  int32_t row = 0;
  // Each call takes the next row down, so the assignments below work by position. Moving one
  // without its row would shift values into the wrong fields with no error.
  auto next = [&] { return kRows[row++][c]; };
  p.callJitter = next();
  p.readPriorPercent = next();
  p.readThresholdPercent = next();
  p.readPriorWeight = next();
  p.earlierRaiseWeight = next();
  p.earlierCallWeight = next();
  p.raiseWeight = next();
  p.callWeight = next();
  p.stoodPatWeight = next();
  p.drewOneWeight = next();
  p.drewTwoWeight = next();
  p.drewThreeWeight = next();
  p.passiveCallPercent = next();
  // The rows come as high, middle, low, while the array runs from low to high; hence index 2
  // first. The same holds for pressChance.
  p.pressMargin[2] = next();
  p.pressMargin[1] = next();
  p.pressMargin[0] = next();
  p.fairShareNoise = next();
  p.callNoiseStep = next();
  p.pressChance[2] = next();
  p.pressChance[1] = next();
  p.pressChance[0] = next();
  p.stepDownPercent = next();
  p.reconsiderPercent = next();
  p.checkBluffWeight = next();
  p.raiseBluffPenalty = next();
  p.bluffNoise = next();
  // Takes as many rows as the array has elements, so its size must match the numbered rows or
  // altDrawChance reads a wrong one.
  for (auto& w : p.classWinPerMille) w = next();
  p.altDrawChance = next();
  return p;
}

}  // namespace

// The weights are stored as hundredths: personality 2 has 280 for a player who drew no cards,
// which gives 2.8. Any count outside 0 to 3 weighs nothing.
double PokerPersonality::DrawWeight(int32_t drawn) const {
  switch (drawn) {
    case 0:
      return stoodPatWeight * 0.01;
    case 1:
      return drewOneWeight * 0.01;
    case 2:
      return drewTwoWeight * 0.01;
    case 3:
      return drewThreeWeight * 0.01;
    default:
      return 0.0;
  }
}

const PokerPersonality& Personality(int32_t number) {
  // Built once, on the first call, and never changed afterwards, so the returned reference stays
  // valid while the program runs.
  static const std::array<PokerPersonality, kPersonalities> all = [] {
    std::array<PokerPersonality, kPersonalities> a;
    for (int32_t i = 0; i < kPersonalities; ++i) a[i] = Build(i + 1);
    return a;
  }();
  // A number out of range, such as the 0 of an unset seat, gets personality 1.
  if (number < 1 || number > kPersonalities) number = 1;
  return all[number - 1];
}

// Picks one of five bands by percentage, then an amount within it; `a` is the step and `b` the
// top. With a = 10 and b = 100, f is 40 and the bands give 10, then 10 to 40, 20 to 80, 50 to 100,
// and exactly 100.
int32_t ChooseBetAmount(const PokerPersonality& p, int32_t style, int32_t a, int32_t b,
                        Random& random) {
  // Also protects the divisions by `a` below.
  if (a <= 0) return b > 0 ? b : 0;
  // Styles 1 to 3 map to rows 0 to 2; anything lower uses the first row, anything higher the last.
  const int16_t* pct = p.betSize[style < 1 ? 0 : style > 3 ? 2 : style - 1];
  auto r = [&](int32_t n) { return static_cast<int32_t>(random.Next(n > 0 ? static_cast<uint32_t>(n) : 0)); };
  const int32_t f = 4 * b / 10;
  // One draw serves all bands, as each failed test subtracts its share. For personality 1 at style
  // 1 the shares start 2, 28: a draw of 25 fails the first, becomes 23 and falls in the second.
  int32_t x = r(100);
  if (x < pct[0]) return a;
  x -= pct[0];
  if (x < pct[1]) return a * (r(f / a) + 1);
  x -= pct[1];
  if (x < pct[2]) {
    // Adding two draws makes the middle of this band likelier than its ends: 50 comes up more
    // often than 20 or 80 in the example above.
    const int32_t first = r(f / a);
    return a * (first + r(f / a) + 2);
  }
  x -= pct[2];
  if (x < pct[3]) return f + a * (r((b - f) / a) + 1);
  // The fifth percentage is not read; whatever the first four leave over ends here, 10 in 100 for
  // personality 1 at style 1.
  return b;
}

// What is seen with n players also counts for n - 1 and n + 1, so a table size seldom played still
// gathers data. Index n - 2 maps 2 to 8 players onto 0 to 6: n = 5 touches 3, 2 and 4, while n = 2
// touches only 0 and 1. A seat or count out of range is ignored.
template <class Touch>
void PokerOpponentModel::TouchSlots(int32_t seat, int32_t n, Touch&& touch) {
  if (seat < 0 || seat > 7 || n < 2 || n > 8) return;
  auto& row = slots[seat];
  touch(row[n - 2]);
  if (n > 2) touch(row[n - 3]);
  if (n < 8) touch(row[n - 1]);
}

// At the limit the counter stays at kCounterLimit - 1 and does not start over.
void PokerOpponentModel::NoteDealtIn(int32_t seat, int32_t n) {
  TouchSlots(seat, n, [](Slot& s) {
    if (++s.dealtCount >= kCounterLimit) s.dealtCount = kCounterLimit - 1;
  });
}

// Needs the same seat and n as the matching NoteDealtIn, since ReadOpponent sets the wins against
// the deals of one slot.
void PokerOpponentModel::NoteWin(int32_t seat, int32_t n) {
  TouchSlots(seat, n, [](Slot& s) {
    if (++s.wonCount >= kCounterLimit) s.wonCount = kCounterLimit - 1;
  });
}

// Halving all counts together keeps the win rate but lets new hands weigh more: 40 deals with 10
// wins become 20 with 5, still a quarter. As the showdown count is only halved too, the next
// ageing comes sooner than the first.
void PokerOpponentModel::NoteShowdown(int32_t seat, int32_t n) {
  TouchSlots(seat, n, [](Slot& s) {
    if (++s.showdownCount >= kShowdownAge) {
      s.dealtCount >>= 1;
      s.wonCount >>= 1;
      s.showdownCount >>= 1;
    }
  });
}

// Bad arguments yield a shared empty slot, so the caller always gets a valid reference.
const PokerOpponentModel::Slot& PokerOpponentModel::At(int32_t seat, int32_t n) const {
  static const Slot kEmpty;
  if (seat < 0 || seat > 7 || n < 2 || n > 8) return kEmpty;
  return slots[seat][n - 2];
}

// Works as if readPriorWeight further hands had been seen at the prior rate. For personality 1
// with n = 3 the prior is 0.30 / 3 = 0.1 and the weight 25; 10 wins in 25 deals give (0.4 + 0.1) /
// (1 + 1) = 0.25, between the prior and the observed 0.4. The more deals are counted, the less the
// prior matters.
double PokerOpponentModel::ReadOpponent(const PokerPersonality& p, int32_t seat, int32_t n) const {
  const double prior = p.readPriorPercent * 0.01 / (n > 0 ? n : 1);
  const Slot& s = At(seat, n);
  if (s.dealtCount == 0) return prior;
  const double k = p.readPriorWeight;
  return (s.wonCount / k + prior) / (s.dealtCount / k + 1.0);
}

}  // namespace poker
