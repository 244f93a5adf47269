// The tile and its grid: drawing priorities, the placement rules, the free
// test, counting matches, Find Match's walk through the pairs, removing
// the shown pair and reshuffling the tiles left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "mahjong/Tile.h"
#include "mahjong/TileLayout.h"
#include "tests/mahjong/mahjong_world.h"

namespace {

using mjtest::MahjongWorld;

TEST(TilePriorityTest, CellsDrawInDiagonalOrderAndLevelsOverLevels) {
  EXPECT_EQ(Tile::PriorityOf(0, 0, 6), 415);
  EXPECT_EQ(Tile::PriorityOf(30, 16, 6), 179);
  EXPECT_EQ(Tile::PriorityOf(30, 0, 6), 11);
  EXPECT_EQ(Tile::PriorityOf(0, 16, 6), 583);
  EXPECT_EQ(Tile::PriorityOf(30, 0, 0), 3467);
  EXPECT_EQ(Tile::PriorityOf(0, 16, 0), 4039);
  // Every cell of a level has its own priority, and every level draws
  // above the one below it.
  std::vector<int32_t> level;
  for (int32_t x = 0; x <= 30; ++x)
    for (int32_t y = 0; y <= 16; ++y) level.push_back(Tile::PriorityOf(x, y, 6));
  std::sort(level.begin(), level.end());
  EXPECT_EQ(std::adjacent_find(level.begin(), level.end()), level.end());
  EXPECT_LT(level.back(), Tile::PriorityOf(30, 0, 5));
  // A tile to the left or below draws in front of its neighbour.
  EXPECT_GT(Tile::PriorityOf(4, 2, 6), Tile::PriorityOf(6, 2, 6));
  EXPECT_GT(Tile::PriorityOf(4, 4, 6), Tile::PriorityOf(4, 2, 6));
}

TEST(TileFaceTest, KindsAndCels) {
  struct Case {
    int32_t face, kind, cel;
  };
  const Case cases[] = {{0, 0, 0},     {3, 0, 0},     {135, 33, 33}, {136, 34, 34},
                        {139, 34, 37}, {140, 35, 38}, {143, 35, 41}};
  for (const Case& c : cases) {
    EXPECT_EQ(Tile::KindOf(c.face), c.kind) << c.face;
    EXPECT_EQ(Tile::FaceCel(c.face), c.cel) << c.face;
  }
  // Any flower matches any flower, but never a season.
  EXPECT_EQ(Tile::KindOf(136), Tile::KindOf(139));
  EXPECT_NE(Tile::KindOf(139), Tile::KindOf(140));
}

TEST_F(MahjongWorld, PlacementRules) {
  auto& t = Tiles();
  ASSERT_NE(t.Put(0, 4, 4, 6), nullptr);
  struct Case {
    const char* what;
    int32_t x, y, z;
    bool placed;
  };
  const Case cases[] = {
      {"anchor in the last column", 31, 2, 6, false},
      {"anchor in the last row", 10, 17, 6, false},
      {"level below the bottom", 10, 2, 7, false},
      {"negative column", -1, 2, 6, false},
      {"one cell over a tile of its level", 5, 5, 6, false},
      {"level 5 with nothing beneath", 20, 2, 5, false},
      {"level 5 over one cell of the tile below", 5, 5, 5, true},
      {"beside the first tile", 6, 4, 6, true},
  };
  for (const Case& c : cases) EXPECT_EQ(t.Put(1, c.x, c.y, c.z) != nullptr, c.placed) << c.what;
  EXPECT_EQ(t.layout->Size(), 3);
  EXPECT_TRUE(t.layout->IsOccupied(4, 4, 6, 1));
  EXPECT_FALSE(t.layout->IsOccupied(5, 5, 6, 1));  // filled, but not the anchor
  EXPECT_TRUE(t.layout->IsOccupied(5, 5, 6));
  EXPECT_FALSE(t.layout->IsOccupied(32, 5, 6));
  // A refusal with faces shown says the file is corrupt.
  Backend().ClearMessageBoxes();
  Tile* spare = t.pool->TileAt(0);
  EXPECT_EQ(t.layout->PlaceTile(spare, 20, 2, 5, 1), 0);
  ASSERT_EQ(Backend().MessageBoxes().size(), 1u);
  EXPECT_EQ(Backend().MessageBoxes()[0].text, "The specified .GRD file is corrupt.");
}

// Small tables: where the tiles stand, and which of them are free.
TEST_F(MahjongWorld, FreeTiles) {
  struct Placed {
    int32_t x, y, z;
    bool free;
  };
  struct Case {
    const char* what;
    std::vector<Placed> tiles;
  };
  const std::vector<Case> cases = {
      {"a tile alone", {{10, 4, 6, true}}},
      {"a row of three: the ends", {{10, 4, 6, true}, {12, 4, 6, false}, {14, 4, 6, true}}},
      {"at the left edge with a neighbour", {{0, 4, 6, true}, {2, 4, 6, false}, {4, 4, 6, true}}},
      {"a half-row neighbour on the left closes that side",
       {{8, 5, 6, true}, {10, 4, 6, false}, {12, 4, 6, true}}},
      {"a tile on top covers", {{10, 4, 6, false}, {10, 4, 5, true}}},
      {"covered by one cell only", {{10, 4, 6, false}, {12, 4, 6, false}, {11, 5, 5, true}}},
      {"a tile at level 0 is never covered",
       {{10, 4, 6, false},
        {10, 4, 5, false},
        {10, 4, 4, false},
        {10, 4, 3, false},
        {10, 4, 2, false},
        {10, 4, 1, false},
        {10, 4, 0, true}}},
  };
  for (const Case& c : cases) {
    tiles.reset();
    std::vector<Tile*> placed;
    for (const Placed& p : c.tiles) placed.push_back(Tiles().Put(0, p.x, p.y, p.z));
    for (size_t i = 0; i < placed.size(); ++i) {
      ASSERT_NE(placed[i], nullptr) << c.what;
      EXPECT_EQ(placed[i]->IsFree(), c.tiles[i].free) << c.what << ", tile " << i;
    }
  }
}

TEST_F(MahjongWorld, FourFreeTilesOfAKindMakeSixMatches) {
  auto& t = Tiles();
  for (int32_t i = 0; i < 4; ++i) ASSERT_NE(t.Put(20 + i, 2 + 6 * i, 4, 6), nullptr);
  t.Put(0, 2, 10, 6);
  t.Put(5, 8, 10, 6);  // another kind: no pair with it
  EXPECT_EQ(t.layout->CountMatches(), 6);
  EXPECT_EQ(t.layout->CountFreeTiles(), 6);
}

TEST_F(MahjongWorld, FindMatchWalksThePairsInListOrderAndStartsAgain) {
  auto& t = Tiles();
  // Kinds in list order: 0, 1, 0, 1, 2 - pairs (0, 2) and (1, 3).
  const int32_t faces[5] = {0, 4, 1, 5, 8};
  std::vector<Tile*> row;
  for (int32_t i = 0; i < 5; ++i) row.push_back(t.Put(faces[i], 2 + 6 * i, 4, 6));
  TileLayout& grid = *t.layout;
  for (int32_t round = 0; round < 2; ++round) {
    ASSERT_EQ(grid.ShowNextMatch(nullptr), 1);
    EXPECT_EQ(grid.GetShownFirst(), row[0]);
    EXPECT_EQ(grid.GetShownSecond(), row[2]);
    EXPECT_TRUE(row[0]->IsHighlighted() && row[2]->IsHighlighted());
    ASSERT_EQ(grid.ShowNextMatch(nullptr), 1);
    EXPECT_EQ(grid.GetShownFirst(), row[1]);
    EXPECT_EQ(grid.GetShownSecond(), row[3]);
    EXPECT_FALSE(row[0]->IsHighlighted());
    EXPECT_EQ(grid.ShowNextMatch(nullptr), 0);  // once after the last pair
    EXPECT_EQ(grid.GetShownFirst(), nullptr);
  }
  // With a tile: its first free partner, or nothing.
  EXPECT_EQ(grid.ShowNextMatch(row[3]), 1);
  EXPECT_EQ(grid.GetShownSecond(), row[1]);
  EXPECT_EQ(grid.ShowNextMatch(row[4]), 0);
  EXPECT_EQ(grid.GetShownFirst(), nullptr);
}

TEST_F(MahjongWorld, RemoveFoundPairTakesOnlyTheShownPair) {
  auto& t = Tiles();
  Tile* a = t.Put(0, 2, 4, 6);
  Tile* other = t.Put(8, 8, 4, 6);
  Tile* b = t.Put(1, 14, 4, 6);
  TileLayout& grid = *t.layout;
  EXPECT_EQ(grid.RemoveFoundPair(nullptr), nullptr);  // nothing shown
  ASSERT_EQ(grid.ShowNextMatch(nullptr), 1);
  // A tile outside the pair changes nothing at all.
  EXPECT_EQ(grid.RemoveFoundPair(other), other);
  EXPECT_EQ(grid.Size(), 3);
  EXPECT_EQ(t.matches, 0);
  EXPECT_EQ(grid.GetShownFirst(), a);
  // A tile of the pair removes both, the later one first in the removed list.
  EXPECT_NE(grid.RemoveFoundPair(b), nullptr);
  EXPECT_EQ(grid.Size(), 1);
  EXPECT_EQ(t.matches, 1);
  ASSERT_EQ(t.removed.Size(), 2);
  EXPECT_EQ(t.removed.At(0), b);
  EXPECT_EQ(t.removed.At(1), a);
  EXPECT_FALSE(grid.IsOccupied(2, 4, 6));
  EXPECT_FALSE(a->IsPlaced());
  EXPECT_TRUE(grid.IsBusy());
}

TEST_F(MahjongWorld, ShuffleFindsAMatchAndEndsWhenNoneCanExist) {
  auto& t = Tiles();
  // Two free ends of kind 0 and 1 and a covered middle: some shuffle gives
  // the ends one kind.
  t.Put(0, 2, 4, 6);
  t.Put(4, 4, 4, 6);
  t.Put(1, 6, 4, 6);
  t.Put(5, 8, 4, 6);
  t.layout->Shuffle();
  EXPECT_GT(t.layout->CountMatches(), 0);
  // Three tiles of three kinds can never match: the shuffle stops.
  tiles.reset();
  Tiles().Put(0, 2, 4, 6);
  Tiles().Put(4, 8, 4, 6);
  Tiles().Put(8, 14, 4, 6);
  Tiles().layout->Shuffle();
  std::vector<int32_t> kinds;
  for (int32_t i = 0; i < 3; ++i) kinds.push_back(Tiles().layout->TileOfList(i)->GetKind());
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(kinds, (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(MahjongWorld, FreeLevelIsOneAboveTheTopmostOverlap) {
  auto& t = Tiles();
  EXPECT_EQ(t.layout->FreeLevel(10, 4), 7);
  t.Put(0, 10, 4, 6);
  EXPECT_EQ(t.layout->FreeLevel(11, 5), 6);
  EXPECT_EQ(t.layout->FreeLevel(9, 3), 6);  // overlaps the tile's corner
  t.Put(0, 11, 5, 5);
  EXPECT_EQ(t.layout->FreeLevel(10, 4), 5);
  EXPECT_EQ(t.layout->FreeLevel(30, 16), 7);
}

}  // namespace
