// What a tile, the layout grid and the tile pool need of the game they
// serve. The Davivud Aveze table implements it; every operation has a
// harmless default, so the grid and the pool also work alone (in tests, and
// for the tiles of a game that handles its own clicks).
//
// Main thread only.
#pragma once
#include <cstdint>

class kivList;
class kivScript;
class Tile;
class TileLayout;
class TileShuffler;

class TileGame {
 public:
  // Modes of the Davivud Aveze table.
  enum Mode : int32_t { kNoGame = 0, kSetUp = 1, kPlay = 2, kLayoutMaker = 3, kGameOver = 4 };

  virtual ~TileGame() = default;

  virtual int32_t GetMode() const { return kNoGame; }
  // 1 when the tiles lie face down (the player peeks with the pointer).
  virtual int32_t IsFaceDown() const { return 0; }
  // 0 Chinese, 1 Egyptian.
  virtual int32_t GetTileSet() const { return 0; }
  // The grid and the pool of the game (null when it has none).
  virtual TileLayout* GetLayout() { return nullptr; }
  virtual TileShuffler* GetPool() { return nullptr; }
  // The removed tiles, the latest pair first (null when none are kept).
  virtual kivList* GetRemoved() { return nullptr; }
  // The name of the layout being dealt.
  virtual const char* GetLayoutName() const { return ""; }
  // The script that a pair's removal animation wakes.
  virtual kivScript* GetRoomScript() { return nullptr; }

  // A left click on a free tile in play.
  virtual void SelectTile(Tile* tile) { (void)tile; }
  virtual void ClearSelection() {}
  // A tile of a removed pair leaves the grid (first, then second).
  virtual void NoteRemoval(Tile* tile) { (void)tile; }
  // A pair was found by the current player: the match counts, the turn is
  // a success.
  virtual void CountMatch() {}
  // The first pair of the game was removed.
  virtual void ClearNoPairRemovedYet() {}
  virtual void ClearTimeOut() {}
  // A removal animation starts: undo waits for it.
  virtual void DisableUndo() {}
  // The pointer revealed a face-down tile.
  virtual void TilePeeked(Tile* tile) { (void)tile; }
  virtual Tile* GetPeekedTile() { return nullptr; }

  // Layout maker: where a dragged tile snaps (screen x or y, -1 none), the
  // drop of a dragged tile (1 placed), and a change of the tile count.
  virtual int32_t SnapTileX(int32_t x, int32_t y, Tile* tile) {
    (void)x, (void)y, (void)tile;
    return -1;
  }
  virtual int32_t SnapTileY(int32_t x, int32_t y, Tile* tile) {
    (void)x, (void)y, (void)tile;
    return -1;
  }
  virtual int32_t PlaceDraggedTile(Tile* tile) {
    (void)tile;
    return 0;
  }
  virtual void LayoutCountChanged() {}

  // The game without a table: every default above.
  static TileGame& None();
};
