// The layout maker's own pictures on the Davivud Aveze table: the grid the
// player builds on, the panel at the top with the tile count and the hint.
// The maker itself is a mode of the table (TilematchTable, its maker part in
// LayoutMaker.cpp): the game in progress waits in the table's state block,
// the 144 tiles become the spare tiles of the pool, and a click on the grid
// adds one, stacked one level above whatever it would overlap.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "engine/kiv/kivView.h"

class kivText;

// The grid picture (under every tile). A left click on it that no tile
// took adds the pool's first tile on the topmost free level under the
// point and picks it up at once, so the player can drag it on.
class LayoutGrid : public kivView {
 public:
  int32_t HandleEvent(kivEvent& event) override;
};

class LayoutMakerViews {
 public:
  static constexpr int32_t kPanelX = 182;
  static constexpr int32_t kPanelY = -5;
  static constexpr int32_t kPanelPriority = 9;

  LayoutMakerViews();
  ~LayoutMakerViews();
  LayoutMakerViews(const LayoutMakerViews&) = delete;
  LayoutMakerViews& operator=(const LayoutMakerViews&) = delete;

  // The grid at (1, 1), the panel, "0 tiles in layout" and the hint.
  void Show();
  // Shown again as they were (the count kept).
  void ShowAgain();
  void Hide();
  bool IsShown() const;
  // "%i tile%s in layout".
  void SetCount(int32_t tiles);
  const char* CountText() const;
  LayoutGrid* GetGrid() const { return grid; }

 private:
  LayoutGrid* grid = nullptr;  // owned, as the rest
  kivView* panel = nullptr;
  kivText* count = nullptr;
  kivText* hint = nullptr;
};

// "%i tile%s in layout" for `tiles`.
std::string LayoutCountText(int32_t tiles);

// A message box of the maker and its name dialog, traced as well so a log
// shows why a layout was refused.
int32_t MakerMessage(const char* text, const char* caption, uint32_t flags);
