// The tiles that stand on the table and the three-dimensional cell grid
// they occupy (32 columns, 18 rows, 7 levels; level 6 the bottom). It
// places and removes tiles under the stacking rules, answers the cell
// queries of the free test and the layout maker, counts the available
// matches, shows the next available pair ("Find Match"), removes a shown
// pair and reshuffles the faces of the tiles left.
//
// The list holds the placed tiles in the order they were placed; it owns
// none of them (the pool does).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "engine/kiv/kivList.h"

class Tile;
class TileGame;

class TileLayout : public kivList {
 public:
  static constexpr int32_t kColumns = 32;
  static constexpr int32_t kRows = 18;
  static constexpr int32_t kLevels = 7;
  // The most rounds "Shuffle Remaining Tiles" tries for a match.
  static constexpr int32_t kShuffleRounds = 200;

  explicit TileLayout(TileGame* game = nullptr);
  // Forgets the tiles without deleting them.
  ~TileLayout() override;

  // Every cell empty; the list is untouched (the pool empties it).
  void Clear();
  // 0 for x outside 0-31 (and for y or z outside the grid); else whether
  // the cell holds a tile (and, with anchorOnly, is that tile's anchor).
  int32_t IsOccupied(int32_t x, int32_t y, int32_t z, int32_t anchorOnly = 0) const;
  Tile* TileAt(int32_t x, int32_t y, int32_t z) const;
  // Places a tile anchored at (x, y, z): refused (0) outside the grid, on
  // an occupied cell, or above level 6 with nothing beneath; with showFace
  // the refusal says "The specified .GRD file is corrupt.".
  int32_t PlaceTile(Tile* tile, int32_t x, int32_t y, int32_t z, int32_t showFace);
  // Takes a placed tile off the grid; with `record` a matched pair's tile,
  // whose removal animation starts.
  void RemoveTile(Tile* tile, int32_t record);
  // The level a new tile over (x, y) goes one above: the topmost level
  // holding a tile over the four cells, 7 when none.
  int32_t FreeLevel(int32_t x, int32_t y) const;
  // Free pairs of one kind (four free tiles of a kind count six).
  int32_t CountMatches() const;
  int32_t CountFreeTiles() const;
  // Shows the next available pair (or the partner of `tile`); 1 when a
  // pair is shown.
  int32_t ShowNextMatch(Tile* tile);
  // Null when nothing is shown, `tile` when it is not part of the shown
  // pair; else removes the pair and returns a non-null value.
  Tile* RemoveFoundPair(Tile* tile);
  void ClearShownPair();
  Tile* FirstHighlightedTile() const;
  // "Shuffle Remaining Tiles": the faces of the tiles left are mixed until
  // a match exists (at most kShuffleRounds rounds).
  void Shuffle();

  // Reads a layout file into the grid, taking the pool's tiles in run
  // order; `path` is "Mahjong Layouts\\mjl%d" or "...\\mjlu%d" without
  // ".grd". The number of tiles, or -1 when the file cannot be read.
  int32_t ReadLayoutFile(const std::string& path, int32_t countOnly);

  Tile* TileOfList(int32_t index) const;
  // Moves a tile of the list to `index` (nothing for an index outside it).
  void MoveInList(Tile* tile, int32_t index);
  Tile* GetShownFirst() const { return shownFirst; }
  Tile* GetShownSecond() const { return shownSecond; }
  int32_t IsBusy() const { return busy; }
  void SetBusy(int32_t flag) { busy = flag; }
  void SetGame(TileGame* g);

 private:
  struct Cell {
    int32_t anchor = 0;
    Tile* tile = nullptr;
  };
  static bool InGrid(int32_t x, int32_t y, int32_t z);
  bool CanPlace(int32_t x, int32_t y, int32_t z) const;
  bool IsPairedFree(Tile* a, Tile* b) const;
  bool ShowPair(Tile* first, int32_t firstIndex, Tile* second, int32_t secondIndex);
  int32_t SearchFrom(int32_t start, int32_t partnerStart);
  void ShowAgain(Tile* tile) const;

  Cell cells[kColumns][kRows][kLevels];
  Tile* shownFirst = nullptr;
  Tile* shownSecond = nullptr;
  int32_t shownFirstIndex = 0;
  int32_t shownSecondIndex = 0;
  int32_t busy = 0;
  TileGame* game;
};
