// The tile pool's deals: which faces a layout of each size receives, that
// no tile ever carries a face above 143, that the next gather gives the
// 144 tiles a full set again, and that a replay puts the same face on the
// same cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "mahjong/LayoutFile.h"
#include "mahjong/TileDeal.h"
#include "tests/mahjong/mahjong_world.h"

namespace {

using mjtest::AllFaces;
using mjtest::MahjongWorld;

std::vector<int32_t> Every(int32_t n) {
  std::vector<int32_t> v(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) v[static_cast<size_t>(i)] = i;
  return v;
}

// The faces of the first n pool positions, sorted.
std::vector<int32_t> DealtFaces(const TileShuffler& pool, int32_t n) {
  std::vector<int32_t> faces;
  for (int32_t i = 0; i < n; ++i) faces.push_back(pool.TileAt(i)->GetFace());
  std::sort(faces.begin(), faces.end());
  return faces;
}

bool AllValid(const std::vector<int32_t>& faces) {
  return std::all_of(faces.begin(), faces.end(), [](int32_t f) { return f >= 0 && f < 144; });
}

TEST_F(MahjongWorld, DealsGiveEachLayoutSizeItsFaces) {
  auto& t = Tiles();
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    t.pool->GetRandom().Seed(seed);
    // A full layout keeps every face once.
    t.name = "Classic";
    t.pool->Deal(144);
    EXPECT_EQ(DealtFaces(*t.pool, 144), Every(144));
    // 36 tiles: nine whole kinds, each face once; the rest stay valid.
    t.pool->Deal(36);
    std::vector<int32_t> faces = DealtFaces(*t.pool, 36);
    std::map<int32_t, int32_t> kinds;
    for (int32_t f : faces) ++kinds[f / 4];
    EXPECT_EQ(kinds.size(), 9u) << seed;
    for (const auto& [kind, count] : kinds) EXPECT_EQ(count, 4) << seed;
    EXPECT_EQ(std::adjacent_find(faces.begin(), faces.end()), faces.end()) << seed;
    EXPECT_TRUE(AllValid(AllFaces(*t.pool, *t.layout, t.removed))) << seed;
    // "Easy": its twelve faces four times each.
    t.name = "easy";
    t.pool->Deal(48);
    std::map<int32_t, int32_t> easy;
    for (int32_t f : DealtFaces(*t.pool, 48)) ++easy[f];
    EXPECT_EQ(easy.size(), 12u);
    for (int32_t f : TileShuffler::kEasyFaces) EXPECT_EQ(easy[f], 4) << f;
    EXPECT_TRUE(AllValid(AllFaces(*t.pool, *t.layout, t.removed))) << seed;
    // The next gather gives the 144 tiles the full set again.
    t.pool->GatherTiles(1);
    EXPECT_TRUE(t.pool->HoldsEveryFace()) << seed;
  }
}

TEST_F(MahjongWorld, EveryProvidedLayoutDealsWithAMatchAndReplaysTheSameFaces) {
  const std::vector<mjlayout::Listing> listed = mjlayout::ListLayoutFiles();
  ASSERT_GE(listed.size(), 8u);
  EXPECT_EQ(listed[0].name, "Bridge");  // provided layouts sorted by name
  auto& t = Tiles();
  for (const mjlayout::Listing& l : listed) {
    t.name = l.name;
    t.pool->GetRandom().Seed(77);
    const int32_t count = DealLayout(*t.pool, *t.layout, l.path, false);
    EXPECT_GT(count, 0) << l.name;
    EXPECT_LE(count, 144) << l.name;
    EXPECT_EQ(count % 4, 0) << l.name;
    EXPECT_EQ(t.layout->Size(), count) << l.name;
    EXPECT_EQ(t.pool->Size() + t.layout->Size(), 144) << l.name;
    EXPECT_GT(t.layout->CountMatches(), 0) << l.name;
    EXPECT_TRUE(AllValid(AllFaces(*t.pool, *t.layout, t.removed))) << l.name;
    // Every kind on the table comes in pairs.
    std::map<int32_t, int32_t> kinds;
    for (int32_t i = 0; i < t.layout->Size(); ++i) ++kinds[t.layout->TileOfList(i)->GetKind()];
    for (const auto& [kind, n] : kinds) EXPECT_EQ(n % 2, 0) << l.name << " kind " << kind;
    // The same deal again: the same face on every cell.
    std::map<std::vector<int32_t>, int32_t> cells;
    for (int32_t i = 0; i < t.layout->Size(); ++i) {
      Tile* tile = t.layout->TileOfList(i);
      cells[{tile->cellX, tile->cellY, tile->cellZ}] = tile->GetFace();
    }
    DealLayout(*t.pool, *t.layout, l.path, true);
    ASSERT_EQ(t.layout->Size(), count) << l.name;
    for (int32_t i = 0; i < t.layout->Size(); ++i) {
      Tile* tile = t.layout->TileOfList(i);
      EXPECT_EQ((cells[{tile->cellX, tile->cellY, tile->cellZ}]), tile->GetFace()) << l.name;
    }
    // After the replay too, gathering gives the 144 tiles every face again.
    t.pool->GatherTiles(1);
    EXPECT_TRUE(t.pool->HoldsEveryFace()) << l.name;
  }
}

}  // namespace
