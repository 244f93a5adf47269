/*
 * Counts a layout's tiles, then deals and places them until a free pair turns up or the attempts
 * run out; a replay or non-positive count gets one pass.
 */
#include "mahjong/TileDeal.h"

#include "mahjong/TileLayout.h"
#include "mahjong/TileShuffler.h"

int32_t DealLayout(TileShuffler& pool, TileLayout& layout, const std::string& path, bool replay) {
  const int32_t count = layout.ReadLayoutFile(path, 1);
  for (int32_t attempt = 0; attempt < kDealAttempts; ++attempt) {
    if (replay)
      pool.Replay();
    else
      pool.Deal(count);
    layout.Clear();
    layout.ClearShownPair();
    layout.ReadLayoutFile(path, 0);
    layout.SetBusy(0);
    if (replay || count <= 0 || layout.CountMatches() != 0) break;
  }
  return count;
}
