// One of the 144 Mahjong tiles: an actor on the room's plane that shows a
// face, a back, the layout maker's placeholder or its removal animation.
// It knows its face (0-143) and its cell of the layout grid, from which it
// takes its screen position and drawing priority; it answers the uncovered
// and free tests against the grid it stands in, and turns mouse input into
// the game's actions (select, remove the shown pair) in play and into drag
// and drop in the layout maker.
//
// The tile pool makes and owns the tiles. A tile reaches its game through
// the TileGame it was given (the default game does nothing).
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivActor.h"

class kivScript;
class kivView;
class TileGame;
class TileLayout;

// Where a tile's removal animation plays and what it sounds like.
struct TileRemoval {
  int32_t sound = 0;
  int32_t view = 0;
  int32_t x = 0;
  int32_t y = 0;
};

class Tile : public kivActor {
 public:
  static constexpr int32_t kFaces = 144;
  static constexpr int32_t kKinds = 36;
  static constexpr int32_t kColumns = 32;
  static constexpr int32_t kRows = 18;
  static constexpr int32_t kLevels = 7;
  static constexpr int32_t kBottomLevel = kLevels - 1;
  // Anchors of a tile: x 0-30, y 0-16.
  static constexpr int32_t kAnchorColumns = kColumns - 1;
  static constexpr int32_t kAnchorRows = kRows - 1;
  // Where a tile taken out in the layout maker goes back to.
  static constexpr int32_t kSpareX = 15;
  static constexpr int32_t kSpareY = 400;
  // The mouse's offset from a dragged tile's origin.
  static constexpr int32_t kGrabX = 18;
  static constexpr int32_t kGrabY = 10;

  // The tile of `face`, with its (hidden) highlight overlay; pixel hit
  // testing on; its move interval the "TileCycleSpeed" the room read.
  explicit Tile(int32_t face, TileGame* game = nullptr);
  ~Tile() override;

  // --- kivFeature ---
  int32_t HandleEvent(kivEvent& event) override;
  // The overlay follows.
  void SetPriority(int32_t p) override;

  // Hidden, the face picture, put on the current room's plane.
  void Refresh();
  void ShowFace(int32_t p);
  void ShowBack(int32_t p);
  void ShowPlaceholder(int32_t p);
  // With the tiles face down a highlighted tile also shows its face, and
  // loses it with the highlight.
  void SetHighlight(bool on);
  bool IsHighlighted() const;

  int32_t GetFace() const { return face; }
  void SetFace(int32_t f) { face = f; }
  // 0-35: the face / 4; every flower is kind 34 and every season kind 35.
  int32_t GetKind() const { return face / 4; }
  static int32_t KindOf(int32_t face) { return face / 4; }
  // The face's cel in the face pictures: kinds 0-33 share a picture, the
  // flowers and seasons have one each.
  static int32_t FaceCel(int32_t face);
  static constexpr int32_t GetWidth() { return 32; }
  static constexpr int32_t GetHeight() { return 42; }

  // Stores the placed flag, the cell and the home cell, and the priority
  // of the cell.
  void SetCell(int32_t x, int32_t y, int32_t z, int32_t isPlaced);
  // 0 (nothing written) unless placed or snapped; else the cell and 1.
  int32_t GetCell(int32_t& x, int32_t& y, int32_t& z) const;
  int32_t GetHomeCell(int32_t& x, int32_t& y, int32_t& z) const;
  int32_t SetHomeCell(int32_t x, int32_t y, int32_t z);
  int32_t IsPlaced() const { return placed; }
  void ClearPlaced() { placed = 0; }
  // The grid the tile stands in (set by TileLayout::PlaceTile).
  void SetGrid(TileLayout* grid) { layout = grid; }
  TileLayout* GetGrid() const { return layout; }
  TileGame& GetGame() const { return *game; }
  void SetGame(TileGame* g);

  // Nothing lies on the tile.
  bool IsUncovered() const;
  // Uncovered, and one long side touches no tile of its level.
  bool IsFree() const;

  TileRemoval GetRemovalAnimation();
  // The removal animation; `caller` (the room script for the first tile
  // of a pair) hears the sound and is woken at its end.
  void PlayRemoval(kivScript* caller);
  // Places the tile at its home cell again (undo and restore).
  int32_t Replace();

  // Screen position and priority of a cell.
  static int32_t ScreenX(int32_t x, int32_t z) { return 16 * x + 95 - 6 * z; }
  static int32_t ScreenY(int32_t y, int32_t z) { return 21 * y + 30 + 6 * z; }
  static int32_t PriorityOf(int32_t x, int32_t y, int32_t z);
  // The layout maker's grid area: 32 half-tile columns of 16 pixels and 18
  // half-tile rows of 21 pixels from (59, 66), bounds excluded.
  static bool InMakerGrid(int32_t x, int32_t y) { return x > 59 && x < 571 && y > 66 && y < 444; }

  // The move interval of new tiles ("TileCycleSpeed").
  static void SetMoveInterval(int32_t ticks);

  int32_t face = 0;
  int32_t tileSet = 0;
  int32_t dragging = 0;
  int32_t homeX = 0, homeY = 0;
  int32_t savedPriority = 0;
  int32_t grabX = 0, grabY = 0;
  int32_t snapX = -1, snapY = -1;
  int32_t placed = 0;
  int32_t snapped = 0;
  int32_t cellX = 0, cellY = 0, cellZ = 0;
  int32_t homeCellX = 0, homeCellY = 0, homeCellZ = 0;
  // Where the tile stood in the grid's list when it was taken off, so an
  // undo puts it back in the same place of the list.
  int32_t listIndex = -1;

 protected:
  // The picture of the tile's set: face, back, placeholder.
  void ShowPicture(int32_t view, int32_t cel, int32_t p);

 private:
  void MouseMoved(kivEvent& event);
  void MouseReleased(kivEvent& event);
  void MousePressed(kivEvent& event);
  void TakeOutOfLayout();
  void ReportLayoutSize() const;
  void ReleaseFocus();

  kivView* highlight = nullptr;  // owned
  TileGame* game;
  TileLayout* layout = nullptr;
};
