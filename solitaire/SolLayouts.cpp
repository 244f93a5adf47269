/*
 * Builds, looks up and applies the rows that place the piles of twenty games and set their rules.
 * GetPileRow copies a row out, ApplyPileRow writes it into a SolHand, and ApplyPileOptions then
 * overrides single fields from the option bits; it reads the pile's number and kind, so it has to
 * run last. A row's place in its table is the pile's number. The order of the AddGroup and
 * AddSpots calls therefore decides which pile is meant by the numbers used in ApplyPileOptions,
 * the pile classes and the saved-game layouts.
 */
#include "solitaire/SolLayouts.h"

#include <array>
#include <initializer_list>
#include <vector>

#include "engine/kiv/kivView.h"
#include "solitaire/SolHand.h"

namespace {

// Pile counts of games 100-149.
constexpr std::array<int32_t, 50> kPileCounts = {
    6,  17, 12, 13, 15, 10, 10, 18, 14, 20,  // 100-109
    13, 11, 14, 16, 4,  8,  12, 20, 17, 18,  // 110-119
    27, 11, 7,  18, 22, 31, 7,  13, 19, 11,  // 120-129
    6,  7,  8,  5,  10, 8,  18, 25, 10, 29,  // 130-139
    17, 19, 19, 15, 20, 14, 2,  2,  2,  18,  // 140-149
};

using Table = std::vector<PileRow>;

// One group of rows that differ only in their spots: a single x or y
// stands for every pile of the group.
void AddGroup(Table& table, const PileRow& row, std::initializer_list<int32_t> xs,
              std::initializer_list<int32_t> ys) {
  // The longer list sets the number of rows. The other list must hold one value or be just as
  // long, because it is read at the same index: four xs with the single y 87 give four piles side
  // by side at height 87.
  const size_t n = xs.size() > ys.size() ? xs.size() : ys.size();
  for (size_t i = 0; i < n; ++i) {
    PileRow entry = row;
    entry.x = xs.size() == 1 ? *xs.begin() : *(xs.begin() + i);
    entry.y = ys.size() == 1 ? *ys.begin() : *(ys.begin() + i);
    table.push_back(entry);
  }
}

// Pairs of spots "x1, y1; x2, y2; ...".
void AddSpots(Table& table, const PileRow& row, std::initializer_list<int32_t> xy) {
  // Steps two values at a time, and the test on it + 1 drops a last value that has no partner.
  for (auto it = xy.begin(); it != xy.end() && it + 1 != xy.end(); it += 2) {
    PileRow entry = row;
    entry.x = *it;
    entry.y = *(it + 1);
    table.push_back(entry);
  }
}

//          kind x  y  fan spr cap build wrap empty run leave down up stack outline
PileRow Row(int32_t kind, int32_t fan, int32_t spread, int32_t capacity, int32_t build,
            int32_t wrap, int32_t empty, int32_t run, int32_t leave, int32_t down, int32_t up,
            int32_t stack, int32_t outline) {
  // All thirteen arguments are plain integers, so a swapped pair still compiles; check a new row
  // against the column heads above. Row(0, 0, 1, 13, 0, 0, 4, 0, 0, 0, 1, 0, 1) reads as capacity
  // 13, empty rule 4, none dealt face down, one dealt face up, outline on. x and y stay 0 until
  // AddGroup or AddSpots fills them in.
  PileRow s;
  s.kind = kind;
  s.fan = fan;
  s.spread = spread;
  s.capacity = capacity;
  s.buildRule = build;
  s.wraps = wrap;
  s.emptyRule = empty;
  s.runRule = run;
  s.leaveRule = leave;
  s.dealtDown = down;
  s.dealtUp = up;
  s.stackView = stack;
  s.outline = outline;
  return s;
}

// Piles 0-3 are the columns that AcesUpHand::CanAccept searches, 4 is the waste that the option
// hides, and 5 is the foundation.
Table AcesUp() {
  Table t;
  AddGroup(t, Row(0, 0, 1, 13, 0, 0, 4, 0, 0, 0, 1, 0, 1), {183, 256, 329, 402}, {87});
  AddGroup(t, Row(2, 0, 1, 5, 10, 0, 4, 0, 2, 0, 1, 0, 1), {91}, {231});
  AddGroup(t, Row(1, 0, 0, 52, 10, 0, 4, 0, 2, 0, 0, 1, 1), {492}, {127});
  return t;
}

// Thirteen columns of one card down and three up use 13 x 4 = 52 cards. The foundations follow as
// piles 13-16.
Table BakersDozen() {
  Table t;
  AddSpots(t, Row(0, 0, 1, 11, 2, 0, 0, 0, 0, 1, 3, 0, 0),
           {73, 16, 133, 16,  194, 16,  253, 16,  314, 16,  373, 16,  434,
            16, 97, 213, 156, 213, 217, 213, 277, 213, 337, 213, 397, 213});
  AddGroup(t, Row(1, 0, 0, 13, 4, 0, 1, 0, 2, 0, 0, 1, 1), {512}, {16, 110, 209, 307});
  return t;
}

// Eight columns of six cards and one card on each of the four foundations make 48 + 4 = 52.
Table BelCastle() {
  Table t;
  AddSpots(t, Row(0, 1, 1, 13, 2, 0, 2, 0, 0, 0, 6, 0, 1),
           {92, 26, 92, 118, 92, 215, 92, 314, 393, 26, 393, 118, 393, 215, 393, 314});
  AddGroup(t, Row(1, 0, 0, 13, 1, 0, 1, 0, 2, 0, 1, 1, 1), {319}, {26, 118, 215, 314});
  return t;
}

// Piles 0-9 are the pins in rows of one, two, three and four, with pile 0 alone at the largest y.
// BowlingHand compares pins by these numbers and expects the foundations at 11 and 12.
Table Bowling() {
  Table t;
  AddSpots(t, Row(0, 0, 0, 4, 0, 0, 4, 0, 2, 0, 0, 0, 1),
           {200, 270, 165, 186, 235, 186, 131, 102, 201, 102,
            271, 102, 98,  19,  168, 19,  238, 19,  308, 19});
  AddGroup(t, Row(3, 0, 0, 1, 0, 0, 4, 0, 0, 0, 0, 0, 1), {405}, {55});
  AddGroup(t, Row(1, 0, 1, 3, 10, 0, 4, 0, 2, 0, 0, 0, 1), {41}, {120, 243});
  return t;
}

Table Bristol() {
  Table t;
  AddGroup(t, Row(0, 0, 1, 15, 2, 0, 0, 0, 0, 0, 3, 0, 1), {60, 118, 176, 234, 293, 351, 410, 468},
           {22});
  AddGroup(t, Row(3, 0, 0, 13, 0, 0, 4, 0, 0, 0, 0, 1, 1), {213, 284, 358}, {310});
  AddGroup(t, Row(1, 0, 0, 13, 1, 0, 1, 0, 2, 0, 0, 1, 1), {528}, {22, 113, 204, 295});
  return t;
}

// The foundations must stay piles 6-9, because CalcHand gets each one's counting step from its
// number minus 5.
Table Calculation() {
  Table t;
  AddGroup(t, Row(0, 0, 1, 18, 10, 0, 4, 0, 1, 0, 3, 0, 1), {119, 188, 257, 326, 396}, {20});
  AddGroup(t, Row(3, 0, 0, 1, 10, 0, 4, 0, 0, 0, 0, 0, 1), {43}, {173});
  AddGroup(t, Row(1, 0, 0, 13, 1, 1, 4, 0, 2, 0, 0, 1, 1), {467}, {20, 111, 202, 293});
  return t;
}

// The reserve must stay pile 5, the number CanfieldHand passes to its base class. Foundation 6 has
// a row apart from 7-9 because it alone is dealt a card.
Table Canfield() {
  Table t;
  AddGroup(t, Row(0, 0, 1, 15, 7, 1, 4, 2, 0, 0, 1, 0, 1), {268, 342, 419, 496}, {138});
  AddGroup(t, Row(3, 0, 0, 52, 10, 0, 4, 0, 0, 0, 0, 1, 1), {185}, {268});
  AddGroup(t, Row(4, 0, 0, 13, 0, 0, 4, 0, 0, 9, 1, 1, 0), {172}, {139});
  AddGroup(t, Row(1, 0, 0, 13, 4, 1, 3, 0, 2, 0, 1, 1, 1), {268}, {36});
  AddGroup(t, Row(1, 0, 0, 13, 4, 1, 3, 0, 2, 0, 0, 1, 1), {342, 419, 496}, {36});
  return t;
}

Table CribSquare() {
  Table t;
  AddSpots(t, Row(0, 0, 1, 1, 10, 0, 4, 0, 2, 0, 0, 0, 1),
           {70, 14,  150, 14,  230, 14,  310, 14,  70, 105, 150, 105, 230, 105, 310, 105,
            70, 196, 150, 196, 230, 196, 310, 196, 70, 287, 150, 287, 230, 287, 310, 287});
  AddGroup(t, Row(3, 0, 0, 1, 10, 0, 4, 0, 0, 0, 0, 0, 1), {422}, {99});
  AddGroup(t, Row(2, 0, 1, 4, 10, 0, 4, 0, 2, 0, 0, 0, 1), {464}, {224});
  return t;
}

// The reserve must stay pile 9, the number EagleHand passes to its base class.
Table EagleWing() {
  Table t;
  AddSpots(t, Row(0, 0, 1, 3, 5, 1, 4, 1, 0, 0, 1, 0, 1),
           {74, 131, 136, 140, 197, 151, 258, 163, 323, 163, 384, 151, 446, 140, 508, 131});
  AddGroup(t, Row(3, 0, 0, 52, 10, 0, 4, 0, 0, 0, 0, 1, 1), {161}, {290});
  AddGroup(t, Row(4, 0, 0, 17, 0, 0, 4, 0, 0, 14, 0, 1, 0), {286}, {297});
  AddGroup(t, Row(1, 0, 0, 13, 4, 1, 3, 0, 2, 0, 1, 1, 1), {167, 250, 333, 416}, {35});
  return t;
}

Table EightOff() {
  Table t;
  AddGroup(t, Row(0, 0, 1, 11, 5, 0, 4, 0, 0, 0, 7, 0, 1), {48, 106, 164, 222}, {39});
  AddGroup(t, Row(0, 0, 1, 11, 5, 0, 4, 0, 0, 0, 6, 0, 1), {280, 338, 396, 454}, {39});
  AddGroup(t, Row(4, 0, 0, 1, 10, 0, 4, 0, 0, 0, 1, 0, 1), {48, 106, 164, 222}, {285});
  AddGroup(t, Row(4, 0, 0, 1, 10, 0, 4, 0, 0, 0, 0, 0, 1), {280, 338, 396, 454}, {285});
  AddGroup(t, Row(1, 0, 0, 13, 4, 1, 1, 0, 2, 0, 0, 1, 1), {520}, {39, 121, 203, 285});
  return t;
}

// Four columns of thirteen take all 52 cards. The one-card reserve is pile 4, and the eight
// foundations are 5-12.
Table Eliminator() {
  Table t;
  AddGroup(t, Row(0, 0, 1, 13, 0, 0, 0, 0, 1, 0, 13, 0, 0), {86, 157, 228, 299}, {40});
  AddGroup(t, Row(4, 0, 0, 1, 10, 0, 0, 0, 1, 0, 0, 0, 1), {191}, {320});
  AddSpots(t, Row(1, 0, 0, 52, 3, 1, 4, 0, 2, 0, 0, 1, 1),
           {419, 40, 495, 40, 419, 125, 495, 125, 419, 210, 495, 210, 419, 295, 495, 295});
  return t;
}

// Six columns of five and a reserve of 22 add up to 52 cards.
Table FlowerGarden() {
  Table t;
  AddGroup(t, Row(0, 0, 1, 14, 2, 1, 4, 0, 0, 0, 5, 0, 1), {91, 157, 223, 290, 356, 422}, {26});
  AddGroup(t, Row(4, 1, 1, 22, 0, 0, 4, 0, 0, 0, 22, 0, 0), {5}, {300});
  AddGroup(t, Row(1, 0, 0, 13, 4, 0, 1, 0, 2, 0, 0, 1, 1), {496}, {26, 115, 205, 295});
  return t;
}

// The two row kinds alternate to keep the numbering by side: piles 0-4 run down the left and 5-9
// down the right, and the top pile of each side gets the sixth card. That deals 2 x 6 + 8 x 5 = 52
// cards.
Table Fortress() {
  Table t;
  const PileRow six = Row(0, 1, 1, 13, 3, 1, 4, 0, 0, 0, 6, 0, 1);
  const PileRow five = Row(0, 1, 1, 13, 3, 1, 4, 0, 0, 0, 5, 0, 1);
  AddGroup(t, six, {122}, {9});
  AddGroup(t, five, {134}, {88, 167, 246, 325});
  AddGroup(t, six, {408}, {9});
  AddGroup(t, five, {408}, {88, 167, 246, 325});
  AddGroup(t, Row(1, 0, 0, 13, 4, 1, 3, 0, 2, 0, 0, 1, 1), {340}, {23, 117, 213, 307});
  return t;
}

Table FourFree() {
  Table t;
  AddGroup(t, Row(0, 0, 1, 18, 7, 0, 4, 0, 0, 0, 7, 0, 1), {60, 118, 176, 234}, {130});
  AddGroup(t, Row(0, 0, 1, 18, 7, 0, 4, 0, 0, 0, 6, 0, 1), {293, 351, 410, 468}, {130});
  AddGroup(t, Row(4, 0, 1, 1, 10, 0, 4, 0, 0, 0, 0, 0, 1), {60, 118, 176, 234}, {20});
  AddGroup(t, Row(1, 0, 0, 13, 4, 0, 1, 0, 2, 0, 0, 1, 1), {293, 351, 410, 468}, {20});
  return t;
}

// Each pile is a whole row of thirteen cards fanned to the right, so four piles hold the deck.
Table Gaps() {
  Table t;
  AddGroup(t, Row(0, 1, 1, 13, 10, 0, 4, 0, 0, 0, 13, 0, 0), {61}, {34, 119, 204, 287});
  return t;
}

Table Golf() {
  Table t;
  AddGroup(t, Row(0, 0, 1, 5, 0, 0, 0, 0, 1, 0, 5, 0, 1), {99, 163, 227, 291, 355, 419, 483}, {72});
  AddGroup(t, Row(1, 0, 0, 52, 3, 0, 4, 0, 2, 0, 0, 1, 1), {296}, {296});
  return t;
}

// Column i is dealt i cards down and one up, 28 in all. Its capacity of 13 + i leaves room for a
// full run from King to Ace on the face-down cards: 6 + 13 = 19 in the last column. The waste
// holds the other 52 - 28 = 24 cards.
Table Klondike() {
  Table t;
  const int32_t xs[7] = {140, 202, 263, 325, 386, 448, 509};
  for (int32_t i = 0; i < 7; ++i) {
    AddGroup(t, Row(0, 0, 1, 13 + i, 7, 0, 2, 2, 0, i, 1, 0, 1), {xs[i]}, {18});
  }
  AddGroup(t, Row(1, -1, 0, 13, 4, 0, 1, 0, 2, 0, 0, 1, 1), {73}, {18, 113, 208, 303});
  AddGroup(t, Row(2, -1, 0, 24, 10, 0, 4, 0, 0, 0, 0, 1, 1), {245}, {302});
  return t;
}

Table LaBelleLucie() {
  Table t;
  AddSpots(t, Row(0, 0, 1, 7, 5, 0, 0, 0, 0, 0, 3, 0, 0),
           {59, 35,  117, 35,  175, 35,  234, 35,  292, 35,  350, 35,  409, 35,  467, 35,
            59, 193, 117, 193, 175, 193, 234, 193, 292, 193, 350, 193, 409, 193, 467, 193});
  AddGroup(t, Row(1, 0, 0, 13, 4, 0, 0, 0, 2, 0, 0, 1, 1), {528}, {35, 113, 192, 271});
  return t;
}

// Six columns of seven and ten single cards make 42 + 10 = 52. The foundation comes last, as pile
// 16.
Table Nestor() {
  Table t;
  AddGroup(t, Row(0, 0, 1, 8, 0, 0, 0, 0, 1, 0, 7, 0, 0), {134, 207, 280, 353, 426, 499}, {20});
  AddSpots(t, Row(4, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0),
           {175, 217, 247, 217, 319, 217, 391, 217, 463, 217,
            175, 301, 247, 301, 319, 301, 391, 301, 463, 301});
  AddGroup(t, Row(1, 0, 0, 52, 10, 0, 4, 0, 2, 0, 0, 1, 1), {85}, {246});
  return t;
}

// Seven columns of seven and one card on each of three foundations make 49 + 3 = 52. Pile 14, the
// first foundation, holds the card PenguinHand::CanAccept reads as the beak.
Table Penguin() {
  Table t;
  AddGroup(t, Row(0, 0, 1, 18, 5, 1, 4, 1, 0, 0, 7, 0, 1), {147, 210, 273, 336, 399, 462, 525},
           {14});
  AddGroup(t, Row(4, 0, 1, 1, 10, 0, 4, 0, 0, 0, 0, 0, 1), {147, 210, 273, 336, 399, 462, 525},
           {310});
  AddGroup(t, Row(1, 0, 0, 13, 4, 1, 3, 0, 2, 0, 1, 1, 1), {60}, {35, 118, 201});
  AddGroup(t, Row(1, 0, 0, 13, 4, 1, 3, 0, 2, 0, 0, 1, 1), {60}, {284});
  return t;
}

// Built once, on first use: twenty small tables (268 rows in all).
const std::array<Table, 20>& Tables() {
  // The tables must stand in game order, because GetPileRow uses the game number minus 100 as the
  // index: Klondike, game 116, is entry 16.
  static const std::array<Table, 20> tables = {
      AcesUp(),      BakersDozen(),  BelCastle(),    Bowling(),   Bristol(),
      Calculation(), Canfield(),     CribSquare(),   EagleWing(), EightOff(),
      Eliminator(),  FlowerGarden(), Fortress(),     FourFree(),  Gaps(),
      Golf(),        Klondike(),     LaBelleLucie(), Nestor(),    Penguin(),
  };
  return tables;
}

bool Bit(uint32_t options, int32_t i) { return (options >> i) & 1u; }

void ShowOutline(SolHand& pile, bool shown) {
  // A pile may have no outline view; it is then left as it is.
  kivView* outline = pile.GetOutlineView();
  if (outline == nullptr) return;
  if (shown) {
    outline->Show();
  } else {
    outline->Hide();
  }
}

}  // namespace

// For games 100-119 the count must equal the number of rows in the game's table: 116 gives 12,
// which is Klondike's 7 + 4 + 1.
int32_t SolPileCount(int32_t game) {
  if (game < 100 || game > 149) return 0;
  return kPileCounts[static_cast<size_t>(game - 100)];
}

bool GetPileRow(int32_t game, int32_t index, PileRow& entry) {
  if (game < kFirstTableGame || game > kLastTableGame) return false;
  const Table& table = Tables()[static_cast<size_t>(game - kFirstTableGame)];
  if (index < 0 || index >= static_cast<int32_t>(table.size())) return false;
  entry = table[static_cast<size_t>(index)];
  return true;
}

// The index becomes the pile's number, which the option code and the pile classes test later.
// Fields that no row carries get the same values in every game.
void ApplyPileRow(SolHand& pile, int32_t index, const PileRow& entry) {
  pile.SetNumber(index);
  pile.SetOriginX(entry.x);
  pile.SetOriginY(entry.y);
  pile.SetFanDirection(entry.fan);
  pile.SetKind(entry.kind);
  pile.SetSpread(entry.spread);
  pile.capacity = entry.capacity;
  pile.buildRule = entry.buildRule;
  pile.wraps = entry.wraps;
  pile.rankStep = 1;
  pile.emptyRule = entry.emptyRule;
  // Base rank 0 means that none is fixed yet. Laying the pile out again therefore also drops a
  // base that FortressHand::AddCard set during play.
  pile.baseRank = 0;
  pile.runRule = entry.runRule;
  pile.leaveRule = entry.leaveRule;
  pile.SetDealCounts(entry.dealtDown, entry.dealtUp);
  // Runs last, when the origin, fan, kind and rules are already in place.
  pile.FinishLayout(entry.stackView, entry.outline);
}

// Each case writes a value for the option being off as well as on, so a pile can be passed through
// again after a change in either direction. Games without a case keep their row's values.
void ApplyPileOptions(SolHand& pile, int32_t game, uint32_t options) {
  const int32_t n = pile.GetNumber();
  const bool foundation = pile.GetKind() == SolHand::kFoundation;
  const bool tableau = pile.GetKind() == SolHand::kTableau;
  switch (game) {
    case 100:  // "No waste pile"
      // Only the outline changes here; AcesUpHand::CanAccept asks for the same option itself and
      // refuses the cards.
      if (n == 4) ShowOutline(pile, !Bit(options, 0));
      break;
    case 102:  // "Build foundations in suit"
      if (foundation) pile.buildRule = Bit(options, 0) ? SolHand::kBuildUpSuit : SolHand::kBuildUp;
      break;
    case 103:  // "Waste piles hold two cards"
      // BowlingHand opens pile 12 only when pile 11 has reached its capacity, so with a limit of
      // two the third card already goes to pile 12.
      if (n == 11 || n == 12) pile.capacity = Bit(options, 0) ? 2 : 3;
      break;
    case 104:  // "Kings can fill columns", "Build foundations in suit"
      if (tableau) pile.emptyRule = Bit(options, 0) ? SolHand::kEmptyKing : SolHand::kEmptyNone;
      if (foundation) pile.buildRule = Bit(options, 1) ? SolHand::kBuildUpSuit : SolHand::kBuildUp;
      break;
    case 105:  // "Only four columns"
      // The fifth column is closed through its empty rule, which CalcHand::CanAccept tests before
      // it takes a card on a column.
      if (n == 4) {
        ShowOutline(pile, !Bit(options, 0));
        pile.emptyRule = Bit(options, 0) ? SolHand::kEmptyNone : SolHand::kEmptyAny;
      }
      break;
    case 106:  // "Thirteen card reserve" is the first option, "Move only full builds" the second
      // Bit 1 is the second option; bit 0 changes nothing here.
      if (tableau)
        pile.runRule = Bit(options, 1) ? SolHand::kRunWholeSequence : SolHand::kRunAnyFitting;
      break;
    case 107:  // "No waste pile"
      // CribSquareHand has no CanAccept of its own, so the empty rule has to carry the refusal.
      if (n == 17) {
        ShowOutline(pile, !Bit(options, 0));
        pile.emptyRule = Bit(options, 0) ? SolHand::kEmptyNone : SolHand::kEmptyAny;
      }
      break;
    case 109:  // "Only kings fill empty columns"
      if (tableau) pile.emptyRule = Bit(options, 0) ? SolHand::kEmptyKing : SolHand::kEmptyAny;
      break;
    case 110:  // "Foundations in alternating colors", "Use one-card reserve"
      if (foundation) {
        pile.buildRule =
            Bit(options, 0) ? SolHand::kBuildUpOrDownOtherColour : SolHand::kBuildUpOrDown;
      }
      // Here the option adds the pile instead of removing it, so the outline shows when the bit is
      // set, unlike in games 100, 105 and 107.
      if (n == 4) {
        ShowOutline(pile, Bit(options, 1));
        pile.emptyRule = Bit(options, 1) ? SolHand::kEmptyAny : SolHand::kEmptyNone;
      }
      break;
    case 112:  // "Only kings fill columns", "Only aces start foundations"
      if (tableau) pile.emptyRule = Bit(options, 0) ? SolHand::kEmptyKing : SolHand::kEmptyAny;
      if (foundation) pile.emptyRule = Bit(options, 1) ? SolHand::kEmptyAce : SolHand::kEmptyBase;
      // Clears the shared base, so that the next first card on a foundation fixes a new one.
      pile.baseRank = 0;
      break;
    case 115:  // "Six columns"
      if (n == 6) ShowOutline(pile, !Bit(options, 0));
      break;
    default:
      break;
  }
}
