// The pile layouts of games 100-119 against their tables: each row below
// is one pile as the table gives it, checked on the pile its game's pile
// class lays out (options off).
#include <gtest/gtest.h>

#include "engine/kiv/kivView.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/TableHand.h"
#include "tests/solitaire/sol_test_world.h"

namespace {

// One row of expected values, filled by position, so the order of the fields must match the order
// of the numbers in kRows. The main test compares each field with one property of a pile freshly
// laid out for that game and index.
struct Expected {
  // As an example, the row for game 116, pile 6 reads: kind 0 at (509, 18), fan 0, spread 1,
  // capacity 19, build 7, no wrap, empty 2, run 2, leave 0, then 6 cards dealt face down and 1
  // face up. Kind 0 is a tableau pile, 1 a foundation and 2 a waste.
  int32_t game, pile, kind, x, y, fan, spread, capacity, build, wrap, empty, run, leave, down, up;
  // Flags, 0 or 1, for whether the pile has a stack view and an outline view at all. An outline
  // can exist and still be hidden.
  int32_t stack, outline;
};

// First and last pile of every group of every table, and a few between.
constexpr Expected kRows[] = {
    {100, 0, 0, 183, 87, 0, 1, 13, 0, 0, 4, 0, 0, 0, 1, 0, 1},
    {100, 3, 0, 402, 87, 0, 1, 13, 0, 0, 4, 0, 0, 0, 1, 0, 1},
    {100, 4, 2, 91, 231, 0, 1, 5, 10, 0, 4, 0, 2, 0, 1, 0, 1},
    {100, 5, 1, 492, 127, 0, 0, 52, 10, 0, 4, 0, 2, 0, 0, 1, 1},
    {101, 0, 0, 73, 16, 0, 1, 11, 2, 0, 0, 0, 0, 1, 3, 0, 0},
    {101, 7, 0, 97, 213, 0, 1, 11, 2, 0, 0, 0, 0, 1, 3, 0, 0},
    {101, 12, 0, 397, 213, 0, 1, 11, 2, 0, 0, 0, 0, 1, 3, 0, 0},
    {101, 16, 1, 512, 307, 0, 0, 13, 4, 0, 1, 0, 2, 0, 0, 1, 1},
    {102, 3, 0, 92, 314, 1, 1, 13, 2, 0, 2, 0, 0, 0, 6, 0, 1},
    {102, 4, 0, 393, 26, 1, 1, 13, 2, 0, 2, 0, 0, 0, 6, 0, 1},
    {102, 11, 1, 319, 314, 0, 0, 13, 1, 0, 1, 0, 2, 0, 1, 1, 1},
    {103, 0, 0, 200, 270, 0, 0, 4, 0, 0, 4, 0, 2, 0, 0, 0, 1},
    {103, 9, 0, 308, 19, 0, 0, 4, 0, 0, 4, 0, 2, 0, 0, 0, 1},
    {103, 10, 3, 405, 55, 0, 0, 1, 0, 0, 4, 0, 0, 0, 0, 0, 1},
    {103, 12, 1, 41, 243, 0, 1, 3, 10, 0, 4, 0, 2, 0, 0, 0, 1},
    {104, 7, 0, 468, 22, 0, 1, 15, 2, 0, 0, 0, 0, 0, 3, 0, 1},
    {104, 8, 3, 213, 310, 0, 0, 13, 0, 0, 4, 0, 0, 0, 0, 1, 1},
    {104, 10, 3, 358, 310, 0, 0, 13, 0, 0, 4, 0, 0, 0, 0, 1, 1},
    {104, 14, 1, 528, 295, 0, 0, 13, 1, 0, 1, 0, 2, 0, 0, 1, 1},
    {105, 4, 0, 396, 20, 0, 1, 18, 10, 0, 4, 0, 1, 0, 3, 0, 1},
    {105, 5, 3, 43, 173, 0, 0, 1, 10, 0, 4, 0, 0, 0, 0, 0, 1},
    {105, 9, 1, 467, 293, 0, 0, 13, 1, 1, 4, 0, 2, 0, 0, 1, 1},
    {106, 0, 0, 268, 138, 0, 1, 15, 7, 1, 4, 2, 0, 0, 1, 0, 1},
    {106, 4, 3, 185, 268, 0, 0, 52, 10, 0, 4, 0, 0, 0, 0, 1, 1},
    {106, 5, 4, 172, 139, 0, 0, 13, 0, 0, 4, 0, 0, 9, 1, 1, 0},
    {106, 6, 1, 268, 36, 0, 0, 13, 4, 1, 3, 0, 2, 0, 1, 1, 1},
    {106, 9, 1, 496, 36, 0, 0, 13, 4, 1, 3, 0, 2, 0, 0, 1, 1},
    {107, 0, 0, 70, 14, 0, 1, 1, 10, 0, 4, 0, 2, 0, 0, 0, 1},
    {107, 15, 0, 310, 287, 0, 1, 1, 10, 0, 4, 0, 2, 0, 0, 0, 1},
    {107, 16, 3, 422, 99, 0, 0, 1, 10, 0, 4, 0, 0, 0, 0, 0, 1},
    {107, 17, 2, 464, 224, 0, 1, 4, 10, 0, 4, 0, 2, 0, 0, 0, 1},
    {108, 3, 0, 258, 163, 0, 1, 3, 5, 1, 4, 1, 0, 0, 1, 0, 1},
    {108, 8, 3, 161, 290, 0, 0, 52, 10, 0, 4, 0, 0, 0, 0, 1, 1},
    {108, 9, 4, 286, 297, 0, 0, 17, 0, 0, 4, 0, 0, 14, 0, 1, 0},
    {108, 13, 1, 416, 35, 0, 0, 13, 4, 1, 3, 0, 2, 0, 1, 1, 1},
    {109, 3, 0, 222, 39, 0, 1, 11, 5, 0, 4, 0, 0, 0, 7, 0, 1},
    {109, 4, 0, 280, 39, 0, 1, 11, 5, 0, 4, 0, 0, 0, 6, 0, 1},
    {109, 11, 4, 222, 285, 0, 0, 1, 10, 0, 4, 0, 0, 0, 1, 0, 1},
    {109, 12, 4, 280, 285, 0, 0, 1, 10, 0, 4, 0, 0, 0, 0, 0, 1},
    {109, 19, 1, 520, 285, 0, 0, 13, 4, 1, 1, 0, 2, 0, 0, 1, 1},
    {110, 3, 0, 299, 40, 0, 1, 13, 0, 0, 0, 0, 1, 0, 13, 0, 0},
    {110, 4, 4, 191, 320, 0, 0, 1, 10, 0, 0, 0, 1, 0, 0, 0, 1},
    {110, 5, 1, 419, 40, 0, 0, 52, 3, 1, 4, 0, 2, 0, 0, 1, 1},
    {110, 12, 1, 495, 295, 0, 0, 52, 3, 1, 4, 0, 2, 0, 0, 1, 1},
    {111, 5, 0, 422, 26, 0, 1, 14, 2, 1, 4, 0, 0, 0, 5, 0, 1},
    {111, 6, 4, 5, 300, 1, 1, 22, 0, 0, 4, 0, 0, 0, 22, 0, 0},
    {111, 10, 1, 496, 295, 0, 0, 13, 4, 0, 1, 0, 2, 0, 0, 1, 1},
    {112, 0, 0, 122, 9, 1, 1, 13, 3, 1, 4, 0, 0, 0, 6, 0, 1},
    {112, 4, 0, 134, 325, 1, 1, 13, 3, 1, 4, 0, 0, 0, 5, 0, 1},
    {112, 5, 0, 408, 9, 1, 1, 13, 3, 1, 4, 0, 0, 0, 6, 0, 1},
    {112, 9, 0, 408, 325, 1, 1, 13, 3, 1, 4, 0, 0, 0, 5, 0, 1},
    {112, 13, 1, 340, 307, 0, 0, 13, 4, 1, 3, 0, 2, 0, 0, 1, 1},
    {113, 0, 0, 60, 130, 0, 1, 18, 7, 0, 4, 0, 0, 0, 7, 0, 1},
    {113, 7, 0, 468, 130, 0, 1, 18, 7, 0, 4, 0, 0, 0, 6, 0, 1},
    {113, 8, 4, 60, 20, 0, 1, 1, 10, 0, 4, 0, 0, 0, 0, 0, 1},
    {113, 15, 1, 468, 20, 0, 0, 13, 4, 0, 1, 0, 2, 0, 0, 1, 1},
    {114, 0, 0, 61, 34, 1, 1, 13, 10, 0, 4, 0, 0, 0, 13, 0, 0},
    {114, 3, 0, 61, 287, 1, 1, 13, 10, 0, 4, 0, 0, 0, 13, 0, 0},
    {115, 6, 0, 483, 72, 0, 1, 5, 0, 0, 0, 0, 1, 0, 5, 0, 1},
    {115, 7, 1, 296, 296, 0, 0, 52, 3, 0, 4, 0, 2, 0, 0, 1, 1},
    {116, 0, 0, 140, 18, 0, 1, 13, 7, 0, 2, 2, 0, 0, 1, 0, 1},
    {116, 3, 0, 325, 18, 0, 1, 16, 7, 0, 2, 2, 0, 3, 1, 0, 1},
    {116, 6, 0, 509, 18, 0, 1, 19, 7, 0, 2, 2, 0, 6, 1, 0, 1},
    {116, 7, 1, 73, 18, -1, 0, 13, 4, 0, 1, 0, 2, 0, 0, 1, 1},
    {116, 10, 1, 73, 303, -1, 0, 13, 4, 0, 1, 0, 2, 0, 0, 1, 1},
    {116, 11, 2, 245, 302, -1, 0, 24, 10, 0, 4, 0, 0, 0, 0, 1, 1},
    {117, 0, 0, 59, 35, 0, 1, 7, 5, 0, 0, 0, 0, 0, 3, 0, 0},
    {117, 15, 0, 467, 193, 0, 1, 7, 5, 0, 0, 0, 0, 0, 3, 0, 0},
    {117, 19, 1, 528, 271, 0, 0, 13, 4, 0, 0, 0, 2, 0, 0, 1, 1},
    {118, 5, 0, 499, 20, 0, 1, 8, 0, 0, 0, 0, 1, 0, 7, 0, 0},
    {118, 6, 4, 175, 217, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0},
    {118, 15, 4, 463, 301, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0},
    {118, 16, 1, 85, 246, 0, 0, 52, 10, 0, 4, 0, 2, 0, 0, 1, 1},
    {119, 6, 0, 525, 14, 0, 1, 18, 5, 1, 4, 1, 0, 0, 7, 0, 1},
    {119, 7, 4, 147, 310, 0, 1, 1, 10, 0, 4, 0, 0, 0, 0, 0, 1},
    {119, 14, 1, 60, 35, 0, 0, 13, 4, 1, 3, 0, 2, 0, 1, 1, 1},
    {119, 16, 1, 60, 201, 0, 0, 13, 4, 1, 3, 0, 2, 0, 1, 1, 1},
    {119, 17, 1, 60, 284, 0, 0, 13, 4, 1, 3, 0, 2, 0, 0, 1, 1},
};

using LayoutWorld = soltest::SolWorld;

TEST_F(LayoutWorld, EveryTableRowLaysOutItsPile) {
  for (const Expected& e : kRows) {
    UseGame(e.game);
    // Each row gets a new pile, so nothing set by an earlier row or its options can carry over;
    // the pile is destroyed at the end of the pass.
    std::unique_ptr<SolHand> pile = MakeTablePile(e.game);
    ASSERT_NE(pile, nullptr);
    pile->Layout(e.pile);
    // Options are applied on top of a finished layout, so this comes after Layout. The mask 0
    // means every option is off, which can still change what shows, as with the hidden outline of
    // game 110, pile 4.
    ApplyPileOptions(*pile, e.game, 0);
    SCOPED_TRACE(::testing::Message() << "game " << e.game << " pile " << e.pile);
    EXPECT_EQ(pile->GetNumber(), e.pile);
    EXPECT_EQ(pile->GetKind(), e.kind);
    EXPECT_EQ(pile->homeX, e.x);
    EXPECT_EQ(pile->homeY, e.y);
    // The pile holds no cards yet, so the place for the next card is the home position itself,
    // whatever the fan direction and spread.
    EXPECT_EQ(pile->GetNextX(), e.x);
    EXPECT_EQ(pile->GetNextY(), e.y);
    EXPECT_EQ(pile->GetFanDirection(), e.fan);
    EXPECT_EQ(pile->GetSpread(), e.spread);
    EXPECT_EQ(pile->capacity, e.capacity);
    EXPECT_EQ(pile->buildRule, e.build);
    EXPECT_EQ(pile->wraps, e.wrap);
    // The step between ranks, like the base rank below, is the same for every row, so neither has
    // a column in the table.
    EXPECT_EQ(pile->rankStep, 1);
    EXPECT_EQ(pile->emptyRule, e.empty);
    EXPECT_EQ(pile->runRule, e.run);
    EXPECT_EQ(pile->leaveRule, e.leave);
    EXPECT_EQ(pile->baseRank, 0);
    EXPECT_EQ(pile->GetFaceDownDeal(), e.down);
    EXPECT_EQ(pile->GetFaceUpDeal(), e.up);
    // Only the presence of the view is compared, as the table holds a flag and not a view number.
    EXPECT_EQ(pile->GetStackView() != nullptr, e.stack != 0);
    // Eliminator's reserve outline shows only with its option on.
    const bool outlineShown = e.outline != 0 && !(e.game == 110 && e.pile == 4);
    EXPECT_EQ(pile->GetOutlineView() != nullptr, e.outline != 0);
    if (pile->GetOutlineView() != nullptr) {
      EXPECT_EQ(pile->GetOutlineView()->IsShown() != 0, outlineShown);
      // All outlines share one view and differ by cel, which OutlineCelsByKind checks.
      EXPECT_EQ(pile->GetOutlineView()->GetView(), SolHand::kOutlineView);
      EXPECT_EQ(pile->GetOutlineView()->GetPriority(), 1);
    }
  }
}

TEST_F(LayoutWorld, PileCountsMatchTheTables) {
  // Indexed by game number less 100: game 100 has 6 piles and game 119 has 18. A table that gains
  // or loses a pile needs its entry here changed too.
  const int32_t counts[20] = {6,  17, 12, 13, 15, 10, 10, 18, 14, 20,
                              13, 11, 14, 16, 4,  8,  12, 20, 17, 18};
  for (int32_t game = 100; game <= 119; ++game) {
    EXPECT_EQ(SolPileCount(game), counts[game - 100]) << game;
    PileRow entry;
    // Valid indices run from 0 to the count less one. For game 100, index 5 is found, while 6 and
    // -1 are both refused.
    EXPECT_TRUE(GetPileRow(game, counts[game - 100] - 1, entry)) << game;
    EXPECT_FALSE(GetPileRow(game, counts[game - 100], entry)) << game;
    EXPECT_FALSE(GetPileRow(game, -1, entry));
  }
  // Pile counts are known beyond the games tested above, a game number without a table gives 0,
  // and asking for a pile of game 120 gives null instead of a pile.
  EXPECT_EQ(SolPileCount(125), 31);
  EXPECT_EQ(SolPileCount(99), 0);
  EXPECT_EQ(MakeTablePile(120), nullptr);
}

// The outline by the pile's kind and, for tableau piles and foundations,
// by the card an empty one takes.
TEST_F(LayoutWorld, OutlineCelsByKind) {
  // Kind alone does not settle the cel: game 116's pile 11 and game 100's pile 4 are both waste
  // piles, yet they expect different outlines. For the columns and foundations of game 116 the
  // empty rule decides, 2 giving the King and 1 the Ace.
  struct Case {
    int32_t game, pile, cel;
  } cases[] = {
      {116, 0, SolHand::kOutlineKing},       // Klondike's columns: a king fills one
      {116, 7, SolHand::kOutlineAce},        // its foundations start with an ace
      {116, 11, SolHand::kOutlineFromStock}, // its waste, fed from the stock
      {100, 4, SolHand::kOutlineWaste},      // Aces Up's discard pile, a waste pile
      {103, 11, SolHand::kOutlineWaste},     // Bowling's foundation
      {103, 10, SolHand::kOutlineFromStock}, {113, 8, SolHand::kOutlineReserve},
  };
  std::vector<uint8_t> cels;
  // One entry for each outline cel, numbered from 1 so that none is 0.
  for (int32_t i = 0; i < SolHand::kOutlineCels; ++i) cels.push_back(static_cast<uint8_t>(i + 1));
  // The strip is added before the first pile is laid out, so the outline view has its full set of
  // cels when Layout picks one.
  AddSprite(SolHand::kOutlineView, kivtest::MakeStrip(50, 70, cels));
  for (const Case& c : cases) {
    UseGame(c.game);
    std::unique_ptr<SolHand> pile = MakeTablePile(c.game);
    // Layout by itself must choose the cel; no options are applied in this test.
    pile->Layout(c.pile);
    ASSERT_NE(pile->GetOutlineView(), nullptr);
    EXPECT_EQ(pile->GetOutlineView()->GetCel(), c.cel) << c.game << "/" << c.pile;
  }
}

// What one pile looks like under a given set of options. Only the properties that the options
// touch are listed, with a few that must stay as they were.
struct OptionCase {
  int32_t game, pile;
  // A bit mask: 1 is the first option alone, 2 the second alone, and 0 none.
  uint32_t options;
  int32_t capacity, build, empty, run;
  // Whether the outline is visible; the view itself must exist in every case, shown or not.
  bool outlineShown;
};

TEST_F(LayoutWorld, OptionsChangeTheirPiles) {
  // Read these against kRows. Game 105, pile 4 goes from empty rule 4 to 0 and loses its outline,
  // while game 110, pile 4 goes from 0 to 4 and gains one. Game 106, pile 2 appears twice because
  // the second option changes its run rule to 1 and the first leaves it at 2. Game 103, pile 12 is
  // the case with no option on.
  const OptionCase cases[] = {
      {100, 4, 1, 5, 10, 4, 0, false},  {102, 8, 1, 13, 4, 1, 0, true},
      {103, 11, 1, 2, 10, 4, 0, true},  {103, 12, 0, 3, 10, 4, 0, true},
      {104, 0, 1, 15, 2, 2, 0, true},   {104, 11, 2, 13, 4, 1, 0, true},
      {105, 4, 1, 18, 10, 0, 0, false}, {106, 2, 2, 15, 7, 4, 1, true},
      {106, 2, 1, 15, 7, 4, 2, true},
      {107, 17, 1, 4, 10, 0, 0, false}, {109, 5, 1, 11, 5, 2, 0, true},
      {110, 6, 1, 52, 9, 4, 0, true},   {110, 4, 2, 1, 10, 4, 0, true},
      {112, 3, 1, 13, 3, 2, 0, true},   {112, 10, 2, 13, 4, 1, 0, true},
      {115, 6, 1, 5, 0, 0, 0, false},
  };
  for (const OptionCase& c : cases) {
    UseGame(c.game);
    std::unique_ptr<SolHand> pile = MakeTablePile(c.game);
    // A fresh layout for every case keeps the two entries for the same pile independent of each
    // other.
    pile->Layout(c.pile);
    ApplyPileOptions(*pile, c.game, c.options);
    SCOPED_TRACE(::testing::Message() << "game " << c.game << " pile " << c.pile);
    EXPECT_EQ(pile->capacity, c.capacity);
    EXPECT_EQ(pile->buildRule, c.build);
    EXPECT_EQ(pile->emptyRule, c.empty);
    EXPECT_EQ(pile->runRule, c.run);
    // This stops the test on a null view, because the next line reads through the pointer.
    ASSERT_NE(pile->GetOutlineView(), nullptr);
    EXPECT_EQ(pile->GetOutlineView()->IsShown() != 0, c.outlineShown);
  }
}

}  // namespace
