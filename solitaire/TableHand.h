// A pile whose Layout reads its game's pile table (games 100-119). The pile
// classes of those games derive from it and add their own overrides.
#pragma once
#include <cstdint>
#include <memory>

#include "solitaire/SolHand.h"

class TableHand : public SolHand {
 public:
  explicit TableHand(int32_t game) : tableGame(game) {}
  // Sets pile `index` from the table and finishes its layout; an index
  // outside the table leaves the pile as it is.
  void Layout(int32_t index) override;
  int32_t GetTableGame() const { return tableGame; }

 private:
  int32_t tableGame;
};

// A new pile of game 100-119's own pile class, not yet laid out; null for
// any other game.
std::unique_ptr<SolHand> MakeTablePile(int32_t game);
