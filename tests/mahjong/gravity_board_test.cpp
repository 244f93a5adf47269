// Gravity Tiles' rules: the deal's kind counts and its replay, the group a
// click takes, falls and slides on a fixture board with their points, the
// 16-bit score, and the 1,020-byte saved state with its check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "mahjong/GravityBoard.h"

namespace {

using gravity::CellOf;
using gravity::Cells;

// A board from rows of text, top row first: digits are kinds, '.' empty.
Cells Board(const std::vector<std::string>& rows) {
  Cells b;
  // The fixtures give only nine of the board's 18 columns, so every cell the text leaves out has
  // to be set empty before the digits go in.
  b.fill(gravity::kEmpty);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      if (rows[r][c] != '.')
        b[static_cast<size_t>(CellOf(static_cast<int32_t>(c), static_cast<int32_t>(r)))] =
            static_cast<int16_t>(rows[r][c] - '0');
  return b;
}

// The way back from Board, but at full width: each row comes out with all kColumns characters, so
// expected strings need 18 of them even where the fixture had nine. One character per cell suits
// single-digit kinds only.
std::vector<std::string> Rows(const Cells& b) {
  std::vector<std::string> rows;
  for (int32_t r = 0; r < gravity::kRows; ++r) {
    std::string row;
    for (int32_t c = 0; c < gravity::kColumns; ++c) {
      const int16_t k = b[static_cast<size_t>(CellOf(c, r))];
      row.push_back(k == gravity::kEmpty ? '.' : static_cast<char>('0' + k));
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(GravityBoardTest, DealsGiveEachKindItsShareAndReplayTheSameBoard) {
  for (int32_t kinds = 3; kinds <= 5; ++kinds) {
    Random random;
    random.Seed(42);
    const Cells a = gravity::Deal(kinds, random);
    std::vector<int32_t> counts(5, 0);
    for (int16_t k : a) ++counts[static_cast<size_t>(k)];
    // 162 tiles seldom divide evenly, and the first kinds take the remainder. With 5 kinds, 162 /
    // 5 is 32 with 2 left over, so kinds 0 and 1 have 33 tiles and the others 32.
    for (int32_t k = 0; k < kinds; ++k) EXPECT_EQ(counts[k], 162 / kinds + (k < 162 % kinds));
    // The first deal has drawn from the generator, so it needs the same seed again before the
    // second deal can match.
    random.Seed(42);
    EXPECT_EQ(gravity::Deal(kinds, random), a);
  }
  Random random;
  random.Seed(7);
  const Cells four = gravity::Deal(4, random);
  EXPECT_EQ(std::count(four.begin(), four.end(), 0), 41);
  EXPECT_EQ(std::count(four.begin(), four.end(), 1), 41);
  EXPECT_EQ(std::count(four.begin(), four.end(), 2), 40);
  EXPECT_EQ(std::count(four.begin(), four.end(), 3), 40);
}

TEST(GravityBoardTest, AGroupFallsAndTheColumnsSlideWithTheirPoints) {
  // The bottom three rows of a board; column 1 empties when its 1s go.
  Cells b = Board({".........", ".........", ".........", ".........", ".........", ".........",
                   "2.3......", "01201....", "01230...."});
  // The vectors are compared in order, so this also fixes that the clicked cell comes first in its
  // group.
  const std::vector<int32_t> group = gravity::Group(b, CellOf(1, 8));
  EXPECT_EQ(group, (std::vector<int32_t>{CellOf(1, 8), CellOf(1, 7)}));
  EXPECT_TRUE(gravity::Group(b, CellOf(4, 7)).size() == 1);  // a lone tile
  EXPECT_FALSE(gravity::HasSameNeighbour(b, CellOf(4, 7)));
  for (int32_t cell : group) b[static_cast<size_t>(cell)] = gravity::kEmpty;
  int32_t score = gravity::GroupPoints(static_cast<int32_t>(group.size()), 4);
  EXPECT_EQ(score, 1);  // 1 x 1 x 1.5, truncated
  // Falls must finish before slides, since a column counts as empty only once nothing is left in
  // it. Here no tile stands above the removed pair, so column 1 is already bare.
  while (gravity::FallStep(b)) {
  }
  int32_t slides = 0;
  // Columns 2 to 4 close the gap in a single step, and the empty columns at the right are no
  // reason for another. The one slide brings the score from 1 to 26.
  while (gravity::SlideStep(b)) {
    ++slides;
    score = gravity::AddPoints(score, gravity::kSlidePoints);
  }
  EXPECT_EQ(slides, 1);
  EXPECT_EQ(score, 26);
  const std::vector<std::string> rows = Rows(b);
  EXPECT_EQ(rows[6], "23................");
  EXPECT_EQ(rows[7], "0201..............");
  EXPECT_EQ(rows[8], "0230..............");
  EXPECT_EQ(gravity::CountTiles(b), 10);
  // The lone 1 from column 4 is still on the board, so removing the pair of 1s did not use up that
  // kind.
  EXPECT_EQ(gravity::CountKinds(b), 4);
  EXPECT_TRUE(gravity::AnyMoveLeft(b));  // the two 0s of column 0
}

TEST(GravityBoardTest, StacksFallOneTileFurtherPerStep) {
  Cells b = Board({".........", ".........", ".........", ".........", ".........", "1........",
                   "2........", "3........", "........."});
  int32_t steps = 0;
  while (gravity::FallStep(b)) ++steps;
  // Three tiles each go down one row in three steps: the gap climbs the stack tile by tile. A
  // stack dropping as a whole would need one step.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(Rows(b)[8], "3.................");
  EXPECT_EQ(Rows(b)[6], "1.................");
}

TEST(GravityBoardTest, PointsAndTheScoresSixteenBits) {
  struct Case {
    int32_t n, kinds, points;
  };
  // The expected values follow (n - 1) squared times 1, 1.5 or 2 for 3, 4 or 5 kinds, truncated:
  // five tiles of four kinds give 4 x 4 x 1.5 = 24.
  for (const Case& c :
       {Case{2, 3, 1}, Case{2, 4, 1}, Case{2, 5, 2}, Case{5, 4, 24}, Case{10, 3, 81}})
    EXPECT_EQ(gravity::GroupPoints(c.n, c.kinds), c.points) << c.n << " " << c.kinds;
  // These three values equal 250 divided by the number of kinds, with the fraction dropped: 250 /
  // 3 gives 83.
  EXPECT_EQ(gravity::KindPoints(3), 83);
  EXPECT_EQ(gravity::KindPoints(4), 62);
  EXPECT_EQ(gravity::KindPoints(5), 50);
  // The sum 33200 is past the largest signed 16-bit value and stops there. Wrapped, it would be
  // -32336, and a saved state with a negative score is refused.
  EXPECT_EQ(gravity::AddPoints(32700, 500), 32767);  // never wraps
}

TEST(GravityBoardTest, TheSavedStateRoundTripsAndItsCheckRefusesDamage) {
  Random random;
  random.Seed(3);
  gravity::State s;
  s.deal = gravity::Deal(4, random);
  s.board = s.deal;
  s.removed.fill(gravity::kEmpty);
  s.score = 120;
  s.kindsLeft = 4;
  s.largestGroup = 6;
  // The check holds the kinds on the board against this option, so it must agree with the four
  // kinds dealt above.
  s.options[0] = 4;
  std::vector<uint8_t> block(gravity::kStateSize);
  gravity::Encode(s, block.data());
  ASSERT_TRUE(gravity::Check(block.data(), block.size()));
  gravity::State back;
  ASSERT_TRUE(gravity::Decode(block.data(), block.size(), back));
  EXPECT_EQ(back.board, s.board);
  EXPECT_EQ(back.score, 120);
  std::vector<uint8_t> again(gravity::kStateSize);
  gravity::Encode(back, again.data());
  // Comparing the bytes covers what Encode writes from the fields not compared one by one, such as
  // the deal and the removed cells.
  EXPECT_EQ(again, block);
  struct Damage {
    const char* what;
    void (*apply)(gravity::State&);
  };
  // Each entry breaks one rule. With four kinds the valid ones are 0 to 3, so 4 is the first bad
  // value; emptying the bottom cell of column 3 leaves the tiles above it hanging.
  const Damage damages[] = {
      {"a kind past the option's count", [](gravity::State& d) { d.board[5] = 4; }},
      {"a floating tile",
       [](gravity::State& d) { d.board[gravity::CellOf(3, 8)] = gravity::kEmpty; }},
      {"an empty deal cell", [](gravity::State& d) { d.deal[0] = gravity::kEmpty; }},
      {"a negative score", [](gravity::State& d) { d.score = -5; }},
      {"six kinds", [](gravity::State& d) { d.options[0] = 6; }},
  };
  for (const Damage& d : damages) {
    // A fresh copy for each case keeps one damage from hiding behind another. Encode writes the
    // bad values as they are, so refusing them is up to Check.
    gravity::State bad = s;
    d.apply(bad);
    gravity::Encode(bad, block.data());
    EXPECT_FALSE(gravity::Check(block.data(), block.size())) << d.what;
  }
  EXPECT_FALSE(gravity::Check(block.data(), block.size() - 2));
}

}  // namespace
