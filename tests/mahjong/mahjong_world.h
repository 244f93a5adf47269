// The world of the Mahjong tests: the shell's world with the provided
// layout files in the data folder, and a small game that owns a pool, a
// layout grid and a removed list, as the Davivud Aveze table does.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/kiv/kivList.h"
#include "mahjong/Tile.h"
#include "mahjong/TileGame.h"
#include "mahjong/TileLayout.h"
#include "mahjong/TileShuffler.h"
#include "tests/shell/ShellWorld.h"

namespace mjtest {

// The built layouts copied into the test's data folder (copied, so a test
// may add files there).
inline void CopyProvidedLayouts(const TestFolders& folders) {
  const std::filesystem::path built = std::filesystem::path(VARDEK_DATA_DIR) / "Mahjong Layouts";
  ASSERT_TRUE(std::filesystem::is_directory(built)) << "the provided layouts are missing";
  std::filesystem::copy(built, folders.Data() + "/Mahjong Layouts");
}

// Where a click lands on a placed tile's face.
inline int32_t FaceX(const Tile* t) { return t->cellX * 16 + 95 - 6 * t->cellZ + 19; }
inline int32_t FaceY(const Tile* t) { return t->cellY * 21 + 30 + 6 * t->cellZ + 18; }

// The first two free tiles of one kind in the grid's list order, or two
// nulls.
inline std::pair<Tile*, Tile*> FirstFreePair(const TileLayout& grid) {
  for (int32_t i = 0; i < grid.Size(); ++i) {
    Tile* a = grid.TileOfList(i);
    if (!a->IsFree()) continue;
    for (int32_t j = i + 1; j < grid.Size(); ++j) {
      Tile* b = grid.TileOfList(j);
      if (b->IsFree() && b->GetKind() == a->GetKind()) return {a, b};
    }
  }
  return {nullptr, nullptr};
}

// A game of tiles without a room: the pool, the grid and the removed list,
// with a layout name for the deal and the face-down option.
class TestTileGame : public TileGame {
 public:
  TestTileGame() {
    pool = std::make_unique<TileShuffler>(this);
    layout = std::make_unique<TileLayout>(this);
  }
  ~TestTileGame() override {
    layout->RemoveAll();
    removed.RemoveAll();
    pool.reset();
  }
  int32_t GetMode() const override { return mode; }
  int32_t IsFaceDown() const override { return faceDown; }
  TileLayout* GetLayout() override { return layout.get(); }
  TileShuffler* GetPool() override { return pool.get(); }
  kivList* GetRemoved() override { return &removed; }
  const char* GetLayoutName() const override { return name.c_str(); }
  void CountMatch() override { ++matches; }

  // Places a tile of `face` from the pool at an anchor; null when refused.
  Tile* Put(int32_t face, int32_t x, int32_t y, int32_t z) {
    Tile* tile = pool->TileAt(0);
    if (tile == nullptr) return nullptr;
    tile->SetFace(face);
    if (!layout->PlaceTile(tile, x, y, z, 0)) return nullptr;
    pool->Remove(tile);
    return tile;
  }

  std::unique_ptr<TileShuffler> pool;
  std::unique_ptr<TileLayout> layout;
  kivList removed;
  int32_t mode = kPlay;
  int32_t faceDown = 0;
  int32_t matches = 0;
  std::string name = "Classic";
};

class MahjongWorld : public shelltest::ShellWorld {
 protected:
  void SetUp() override {
    ShellWorld::SetUp();
    CopyProvidedLayouts(folders);
  }
  void TearDown() override {
    tiles.reset();
    ShellWorld::TearDown();
  }
  TestTileGame& Tiles() {
    if (!tiles) tiles = std::make_unique<TestTileGame>();
    return *tiles;
  }
  std::unique_ptr<TestTileGame> tiles;
};

// The faces of every tile of the pool's 144, sorted.
inline std::vector<int32_t> AllFaces(const TileShuffler& pool, const TileLayout& layout,
                                     const kivList& removed) {
  std::vector<int32_t> faces;
  for (const kivList* list :
       {static_cast<const kivList*>(&pool), static_cast<const kivList*>(&layout), &removed})
    for (int32_t i = 0; i < list->Size(); ++i)
      faces.push_back(static_cast<Tile*>(list->At(i))->GetFace());
  return faces;
}

}  // namespace mjtest
