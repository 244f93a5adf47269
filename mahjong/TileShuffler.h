// The tile pool: owns the 144 tiles and keeps those that are neither on
// the table nor removed. Before a layout is read it gathers every tile
// back, gives the tiles the faces for the layout's size and mixes them;
// reading the layout then places the pool's first tiles in the order of
// the file's runs, so the pool order is the deal. It remembers the faces
// of the deal, so a deal can be played again and saved with a game.
//
// Faces stay valid (0-143) on every tile at every moment: a deal of fewer
// than 144 tiles changes only the positions it places, and the next
// gather gives all 144 tiles a full set of faces again.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/Random.h"
#include "engine/kiv/kivList.h"

class Tile;
class TileGame;

class TileShuffler : public kivList {
 public:
  static constexpr int32_t kTiles = 144;
  // The faces an "Easy" layout takes, repeated: kinds 27-30 (one face
  // each), the seasons 141-143 and 140, the flowers 136-139.
  static constexpr int32_t kEasyFaces[12] = {108, 112, 116, 120, 141, 142,
                                             143, 136, 137, 138, 139, 140};

  // The generator seeded with the time in seconds, then 144 new tiles with
  // faces 0-143, each put (hidden) on the current room's plane.
  explicit TileShuffler(TileGame* game = nullptr);
  // Gathers every tile (without hiding) and deletes them.
  ~TileShuffler() override;

  // Takes every tile of the layout and of the removed list back to the
  // front of the pool (hidden when asked), restores the faces a partial
  // deal overwrote, and gives every tile the game's tile set. Returns 1.
  int32_t GatherTiles(int32_t hide);
  // Prepares the pool for a layout of n tiles (see the header comment).
  int32_t Deal(int32_t n);
  // The same deal again: gathers, then gives position i dealtFaces[i].
  void Replay();

  Tile* TileAt(int32_t index) const;
  // The tile that stood at each position is given face faces[i].
  void SetFaces(const int32_t* faces);
  // True when the 144 tiles carry each face 0-143 exactly once.
  bool HoldsEveryFace() const;
  // After a restore whose tiles do not carry each face once: the next
  // gather gives them faces 0-143 again.
  void RebuildFacesAtNextGather();

  Random& GetRandom() { return *random; }
  const int32_t* DealtFaces() const { return dealtFaces; }
  int32_t* MutableDealtFaces() { return dealtFaces; }
  int32_t RestoresFaces() const { return restoreFaces; }

 private:
  void Mix(int32_t n);

  int32_t dealtFaces[kTiles] = {};
  std::unique_ptr<Random> random;
  int32_t restoreFaces = 0;
  int32_t savedFaces[kTiles] = {};
  // Every tile, in the order they were made (the pool list changes).
  Tile* tiles[kTiles] = {};
  TileGame* game;
};
