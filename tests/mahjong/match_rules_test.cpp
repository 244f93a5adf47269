// Zivode Razir's rules as plain data: the pairs of each grid, what
// matches, the score alone with its truncated factors, the judging delays,
// the peek by round with its blackout rounds, and the 72-byte saved state:
// a round trip field by field and a check that refuses each damaged field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "mahjong/MatchRules.h"

namespace {

using namespace zivode;

TEST(MatchRules, EachGridDealsItsPairsAndFlowersMatchAnyFlower) {
  for (int32_t tiles : {16, 24, 36}) {
    const std::vector<int32_t> faces = DealtFaces(tiles);
    ASSERT_EQ(static_cast<int32_t>(faces.size()), tiles);
    std::map<int32_t, int32_t> kinds;
    // The face numbers run from 0 to 143, and dividing by four groups them into kinds: 132 to 135
    // share kind 33, and the four flowers 136 to 139 share kind 34.
    for (int32_t f : faces) {
      EXPECT_TRUE(f >= 0 && f < 144);
      ++kinds[f / 4];
    }
    // Pairs are counted by kind and not by equal face, because a flower pair is two different
    // numbers, such as 136 and 137.
    for (const auto& [kind, n] : kinds) EXPECT_EQ(n % 2, 0) << "kind " << kind;
  }
  // A tile count that is none of the grids gives an empty list, so callers can tell it from a
  // deal.
  EXPECT_TRUE(DealtFaces(20).empty());
  // An ordinary face is its own partner, so a pair of it is the same number twice; a flower's
  // partner is another flower.
  EXPECT_EQ(Partner(136), 137);
  EXPECT_EQ(Partner(132), 132);
  EXPECT_TRUE(Match(136, 137));
  EXPECT_TRUE(Match(136, 139));
  EXPECT_FALSE(Match(136, 140));  // a flower and a season
  // Neighbouring numbers can be of different kinds: 0 / 4 is 0 and 4 / 4 is 1.
  EXPECT_FALSE(Match(0, 4));
}

TEST(MatchRules, TheScoreAloneTruncatesEachFactor) {
  struct Case {
    int32_t tiles, matches, misses, triplets;
    int32_t perMiss, perTriplet, total;
  };
  // A triplet is worth three times what a miss costs on each grid: 2 and 6, 4 and 12, 7 and 21.
  // The last row, 32 - 60 = -28, holds the rule that a total may fall below zero.
  const Case cases[] = {
      {16, 8, 4, 1, 2, 6, 30},   // 8 x 4 - 4 x 2 + 1 x 6
      {24, 12, 3, 2, 4, 12, 96 - 12 + 24},
      {36, 18, 5, 6, 7, 21, 252 - 35 + 126},
      {16, 8, 30, 0, 2, 6, 32 - 60},
  };
  for (const Case& c : cases) {
    const Score s = ScoreAlone(c.tiles, c.matches, c.misses, c.triplets);
    EXPECT_EQ(s.perMiss, c.perMiss) << c.tiles;
    EXPECT_EQ(s.perTriplet, c.perTriplet) << c.tiles;
    EXPECT_EQ(s.total, c.total) << c.tiles;
    // The parts are added, so the points for misses must carry their own minus sign: 32 + (-8) + 6
    // = 30 in the first row.
    EXPECT_EQ(s.matchPoints + s.missPoints + s.tripletPoints, s.total);
  }
}

TEST(MatchRules, DelaysPeeksAndBlackoutRounds) {
  // The flag is true for a match. A miss is judged later, which leaves the players longer to see
  // the two faces.
  EXPECT_EQ(JudgeDelay(true, 0), 30);
  EXPECT_EQ(JudgeDelay(false, 0), 60);
  EXPECT_EQ(JudgeDelay(true, 10), 120);
  EXPECT_EQ(JudgeDelay(false, 10), 160);
  const struct {
    int32_t round, ticks;
    bool blackout;
  } rounds[] = {{1, 300, false}, {2, 300, false}, {3, 240, true},  {4, 240, false},
                {5, 240, false}, {6, 180, true},  {9, 120, true},  {11, 120, false},
                {12, 60, true},  {13, 60, false}, {40, 60, false}, {42, 60, true}};
  // The peek loses 60 ticks at every third round and stops at 60: round 11 gives 300 - 3 x 60 =
  // 120, round 40 still 60. PeekTicks gives a length for blackout rounds too, so it can't tell by
  // itself whether the faces are shown.
  for (const auto& r : rounds) {
    EXPECT_EQ(PeekTicks(r.round), r.ticks) << "round " << r.round;
    EXPECT_EQ(IsBlackoutRound(r.round), r.blackout) << "round " << r.round;
  }
}

// A head-to-head game in round 2 on the 6 x 4 grid with two pairs gone.
State Sample() {
  State s;
  s.peek = 1;
  s.toWin = 40;
  s.width = 6;
  s.height = 4;
  // Cells beyond the 6 x 4 grid must hold the empty mark as well, or Check answers kCell.
  s.cells.fill(kEmptyCell);
  const std::vector<int32_t> faces = DealtFaces(24);
  // Skipping the first four faces leaves cells (0,0) to (3,0) empty; the first tile stands at
  // (4,0), and face 6 opens the second row at (0,1). The damage cases rely on both places.
  for (size_t i = 4; i < faces.size(); ++i)
    s.cells[static_cast<size_t>(CellOf(static_cast<int32_t>(i % 6), static_cast<int32_t>(i / 6)))] =
        static_cast<uint8_t>(faces[i]);
  s.mode = kHeadToHead;
  // The player to move counts from 1, while the starter below counts from 0.
  s.toMove = 2;
  s.tileSet = 1;
  s.round = 2;
  s.starter = 1;
  s.matches[0] = 12;
  s.matches[1] = 9;
  s.misses = 7;
  return s;
}

std::vector<uint8_t> Encoded(const State& s) {
  // The filler is not zero, so a byte that Encode leaves unwritten shows up, the padding included.
  std::vector<uint8_t> b(kStateSize, 0xEE);
  Encode(s, b.data());
  return b;
}

TEST(MatchState, EveryFieldSurvivesTheRoundTrip) {
  const State s = Sample();
  const std::vector<uint8_t> bytes = Encoded(s);
  // Literal offsets pin the layout: a moved field would still survive a round trip, but blocks
  // saved earlier would be misread.
  EXPECT_EQ(bytes[0], 1);   // peek
  EXPECT_EQ(bytes[4], 40);  // matches to win
  EXPECT_EQ(bytes[6], 6);
  EXPECT_EQ(bytes[8], 4);
  EXPECT_EQ(bytes[10], kEmptyCell);
  EXPECT_EQ(bytes[46], kHeadToHead);
  EXPECT_EQ(bytes[70], 0);  // padding
  ASSERT_EQ(Check(bytes.data(), bytes.size()), Problem::kNone);
  State back;
  ASSERT_TRUE(Decode(bytes.data(), bytes.size(), back));
  // Comparing the encoded bytes covers the fields not named below.
  EXPECT_EQ(Encoded(back), bytes);
  EXPECT_EQ(back.cells, s.cells);
  EXPECT_EQ(back.matches[1], 9);
  EXPECT_EQ(back.starter, 1);
}

TEST(MatchState, TheCheckRefusesEveryDamagedField) {
  struct Damage {
    const char* what;
    std::function<void(State&)> change;
    Problem problem;
  };
  // Each row breaks one rule of a valid state. The rows played alone first reset what differs from
  // head to head, so that only the named fault remains: with two pairs gone the matches must be 2,
  // and two matches can't make a triplet.
  const Damage damages[] = {
      {"peek", [](State& s) { s.peek = 2; }, Problem::kPeek},
      {"target", [](State& s) { s.toWin = 30; }, Problem::kToWin},
      {"grid", [](State& s) { s.width = 5; }, Problem::kGrid},
      {"cell outside the grid", [](State& s) { s.cells[CellOf(0, 5)] = 8; }, Problem::kCell},
      {"face the grid does not deal", [](State& s) { s.cells[CellOf(0, 0)] = 0; },
       Problem::kCell},
      {"face above 143", [](State& s) { s.cells[CellOf(0, 0)] = 200; }, Problem::kCell},
      {"face more often than dealt",
       [](State& s) { s.cells[CellOf(0, 0)] = s.cells[CellOf(4, 0)]; }, Problem::kCell},
      {"a tile without its partner", [](State& s) { s.cells[CellOf(4, 0)] = kEmptyCell; },
       Problem::kUnpaired},
      {"mode", [](State& s) { s.mode = 3; }, Problem::kMode},
      {"player to move", [](State& s) { s.toMove = 0; }, Problem::kToMove},
      {"tile set", [](State& s) { s.tileSet = 2; }, Problem::kTileSet},
      {"round", [](State& s) { s.round = 0; }, Problem::kRound},
      {"starter", [](State& s) { s.starter = 2; }, Problem::kStarter},
      {"negative misses", [](State& s) { s.misses = -1; }, Problem::kCounts},
      {"matches past the target", [](State& s) { s.matches[0] = 41; }, Problem::kCounts},
      {"player's run", [](State& s) { s.playerRun = 3; }, Problem::kRuns},
      // Alone the grid's missing pairs are the matches.
      {"alone with the wrong matches", [](State& s) { s.mode = kAlone, s.toMove = 1, s.round = 1,
                                                     s.matches[1] = 0, s.matches[0] = 3; },
       Problem::kCounts},
      {"alone in round 2", [](State& s) { s.mode = kAlone, s.toMove = 1, s.matches[1] = 0,
                                          s.matches[0] = 2; },
       Problem::kRound},
      {"alone with too many triplets", [](State& s) { s.mode = kAlone, s.toMove = 1, s.round = 1,
                                                      s.matches[1] = 0, s.matches[0] = 2,
                                                      s.triplets = 1; },
       Problem::kRuns},
  };
  for (const Damage& d : damages) {
    // A fresh sample for each row keeps one damage from hiding the next.
    State s = Sample();
    d.change(s);
    const std::vector<uint8_t> bytes = Encoded(s);
    EXPECT_EQ(Check(bytes.data(), bytes.size()), d.problem) << d.what;
  }
  // An alone game that fits: two pairs gone, a run of two.
  State alone = Sample();
  // Two matches agree with the grid: 24 - 20 = 4 tiles gone.
  alone.mode = kAlone, alone.toMove = 1, alone.round = 1, alone.matches[0] = 2;
  alone.matches[1] = 0, alone.run = 2, alone.playerRun = 2, alone.longestRun = 2;
  const std::vector<uint8_t> good = Encoded(alone);
  EXPECT_EQ(Check(good.data(), good.size()), Problem::kNone);
  EXPECT_EQ(Check(good.data(), good.size() - 1), Problem::kSize);
}

}  // namespace
