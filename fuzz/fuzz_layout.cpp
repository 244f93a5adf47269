// Mahjong layout file reader: any bytes as a layout file. The runs are read
// and checked, every anchor must lie inside the grid, a file whose runs
// read writes back to runs that read the same, and the file read into the
// grid through the file layer never places more tiles than the pool holds,
// places every tile of a layout it accepts and none of one it refuses;
// what it placed, saved again as the layout maker saves it, reads back as
// the same number of tiles, each resting on the ones written before it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "fuzz/FuzzFolder.h"
#include "mahjong/LayoutFormat.h"
#include "mahjong/Tile.h"
#include "mahjong/TileGame.h"
#include "mahjong/TileLayout.h"
#include "mahjong/TileShuffler.h"
#include "platform/Files.h"

namespace {

// A pool and a grid without a room, as the table holds them.
class FuzzTiles : public TileGame {
 public:
  FuzzTiles()
      : pool(std::make_unique<TileShuffler>(this)), layout(std::make_unique<TileLayout>(this)) {}
  int32_t IsFaceDown() const override { return 1; }
  TileLayout* GetLayout() override { return layout.get(); }
  TileShuffler* GetPool() override { return pool.get(); }
  std::unique_ptr<TileShuffler> pool;
  std::unique_ptr<TileLayout> layout;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  static FuzzTiles tiles;
  std::vector<mjlayout::Anchor> anchors;
  (void)mjlayout::ReadName(data, size);
  if (mjlayout::ReadRuns(data, size, anchors) == mjlayout::RunsError::kNone) {
    if (anchors.size() > mjlayout::kMaxTiles) __builtin_trap();
    for (const mjlayout::Anchor& a : anchors)
      if (a.x < 0 || a.x > mjlayout::kMaxAnchorX || a.y < 0 || a.y > mjlayout::kMaxAnchorY ||
          a.z < 0 || a.z >= mjlayout::kLevels)
        __builtin_trap();
    if (mjlayout::IsSupported(anchors)) {
      std::vector<uint8_t> file = mjlayout::EncodeFile("x", false, mjlayout::GridOf(anchors), {});
      std::vector<mjlayout::Anchor> again;
      if (mjlayout::ReadRuns(file.data(), file.size(), again) != mjlayout::RunsError::kNone ||
          again.size() != anchors.size())
        __builtin_trap();
    }
  }
  plat::MakeFolder("Mahjong Layouts");
  std::FILE* f = plat::OpenFile("Mahjong Layouts\\mjl0.grd", "wb");
  if (f == nullptr) return 0;
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);
  tiles.pool->GatherTiles(1);
  tiles.layout->Clear();
  const int32_t count = tiles.layout->ReadLayoutFile("Mahjong Layouts\\mjl0", 0);
  if (count > TileShuffler::kTiles ||
      tiles.layout->Size() + tiles.pool->Size() != TileShuffler::kTiles)
    __builtin_trap();
  // A layout is checked whole before it is dealt: an accepted one places
  // every tile it holds, in pairs, and a refused one none.
  if (count >= 0 && (tiles.layout->Size() != count || count % 2 != 0)) __builtin_trap();
  if (count < 0 && tiles.layout->Size() != 0) __builtin_trap();
  if (count >= 0 && mjlayout::ReadLayout(data, size, anchors) != mjlayout::LayoutError::kNone)
    __builtin_trap();
  std::vector<mjlayout::Anchor> placed;
  for (int32_t i = 0; i < tiles.layout->Size(); ++i) {
    const Tile* t = tiles.layout->TileOfList(i);
    placed.push_back({t->cellX, t->cellY, t->cellZ});
  }
  const std::vector<uint8_t> saved =
      mjlayout::EncodeFile(mjlayout::ReadName(data, size), true, mjlayout::GridOf(placed), {});
  std::vector<mjlayout::Anchor> again;
  if (mjlayout::ReadRuns(saved.data(), saved.size(), again) != mjlayout::RunsError::kNone ||
      again.size() != placed.size() || !mjlayout::IsSupported(again))
    __builtin_trap();
  return 0;
}
