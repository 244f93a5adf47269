// The peg board: the holes of both tracks, the start and match holes, and
// the pegs' drawing order where they leapfrog.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "games/cribgin/cribbage/CribbageBoard.h"
#include "games/cribgin/cribbage/CribbageRules.h"

namespace cribbage {
namespace {

TEST(CribbageBoard, HolesOfBothTracks) {
  struct Case {
    int32_t track, hole;
    BoardPoint at;
  };
  // The cases include the holes around the bends, and hole 121, where both tracks end in the same
  // place.
  const Case cases[] = {
      {kOuterTrack, 1, {495, 323}},  {kInnerTrack, 1, {507, 323}},  {kOuterTrack, 27, {495, 116}},
      {kInnerTrack, 27, {507, 115}}, {kOuterTrack, 36, {495, 43}},  {kOuterTrack, 37, {498, 29}},
      {kInnerTrack, 44, {569, 34}},  {kOuterTrack, 45, {583, 43}},  {kInnerTrack, 47, {571, 60}},
      {kOuterTrack, 81, {583, 333}}, {kOuterTrack, 83, {559, 358}}, {kInnerTrack, 84, {549, 342}},
      {kOuterTrack, 85, {534, 333}}, {kInnerTrack, 119, {546, 60}}, {kOuterTrack, 119, {534, 61}},
      {kOuterTrack, 120, {534, 53}}, {kOuterTrack, 121, {539, 33}}, {kInnerTrack, 121, {539, 33}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PegPlace(c.track, 0, c.hole), c.at) << c.track << " " << c.hole;
}

TEST(CribbageBoard, EveryHoleIsItsOwnAndNextToTheLast) {
  for (int32_t track : {kInnerTrack, kOuterTrack}) {
    // Kept per track, since the two tracks may share a place.
    std::set<std::pair<int32_t, int32_t>> seen;
    const HoleTable& t = HoleTableOf(track);
    // Entry h is hole h + 1; the start, hole 0, is not in the table.
    for (size_t h = 0; h < t.size(); ++h) {
      EXPECT_TRUE(seen.insert({t[h].x, t[h].y}).second) << track << " " << h + 1;
      if (h > 0) {
        // The distance is x steps plus y steps: outer holes 36 and 37 are 3 + 14 = 17 apart.
        EXPECT_LE(std::abs(t[h].x - t[h - 1].x) + std::abs(t[h].y - t[h - 1].y), 30) << h + 1;
      }
    }
  }
}

TEST(CribbageBoard, StartMatchAndColourPlaces) {
  EXPECT_EQ(PegPlace(kOuterTrack, 0, 0), (BoardPoint{495, 338}));
  EXPECT_EQ(PegPlace(kInnerTrack, 2, 0), (BoardPoint{507, 356}));
  EXPECT_EQ(MatchPegPlace(kOuterTrack, 1), (BoardPoint{500, 381}));
  EXPECT_EQ(MatchPegPlace(kInnerTrack, 7), (BoardPoint{579, 393}));
  // With no match won, the match peg stands in the start place of peg 2.
  EXPECT_EQ(MatchPegPlace(kOuterTrack, 0), PegPlace(kOuterTrack, 2, 0));
  EXPECT_EQ(ColourPiecePlace(true), (BoardPoint{143, 374}));
  EXPECT_EQ(ColourPiecePlace(false), (BoardPoint{143, 76}));
}

TEST(CribbageBoard, ScoresLeapfrogTheTwoPegs) {
  Table t;
  t.options.pegTrack = 1;
  // The pegs take turns, each moving to the new total: peg 0 to 1, peg 1 to 6, then peg 0 from 1
  // to 8. That leaves peg 1 to move next.
  AddScore(t, 0, 1);
  EXPECT_EQ(t.At(0).pegHoles, (std::array<int32_t, 2>{1, 0}));
  AddScore(t, 0, 5);
  EXPECT_EQ(t.At(0).pegHoles, (std::array<int32_t, 2>{1, 6}));
  AddScore(t, 0, 2);
  EXPECT_EQ(t.At(0).pegHoles, (std::array<int32_t, 2>{8, 6}));
  EXPECT_EQ(t.At(0).movingPeg, 1);
  // 115 and a 12-point count: the peg stops in the game hole.
  t.At(0).score = 115;
  // Only 121 - 115 = 6 of the 12 points count. Peg 1 lands by the score, though it last stood in
  // hole 6.
  EXPECT_EQ(AddScore(t, 0, 12), 6);
  EXPECT_EQ(PegPlace(kOuterTrack, 1, t.At(0).pegHoles[1]), (BoardPoint{539, 33}));
  EXPECT_EQ(t.gameOver, 1);
}

}  // namespace
}  // namespace cribbage
