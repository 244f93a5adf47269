/*
 * Runs the table's layout maker, from entering it to saving or giving up. EnterLayoutMaker saves
 * the game in progress, empties the grid and brings up the maker's menu, background and pictures.
 * A click reaches LayoutGrid, which lets AddTileAt take a tile from the pool, snap it to a cell
 * and place it. CheckLayout guards the name dialog, SaveMakerLayout writes the file, and
 * LeaveLayoutMaker brings back the saved game or an empty table. The pool and the layout share one
 * set of tiles, so a tile is taken out of the pool only after the layout has accepted it.
 */
#include "mahjong/LayoutMaker.h"

#include <algorithm>
#include <cstdio>

#include "dialogs/RulesDialog.h"
#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/MenuBar.h"
#include "engine/MessageBox.h"
#include "engine/Startup.h"
#include "engine/Window.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivListBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivScript.h"
#include "mahjong/LayoutFile.h"
#include "mahjong/LayoutNameDialog.h"
#include "mahjong/MahjongArt.h"
#include "mahjong/RoomMJClassic.h"
#include "mahjong/Tile.h"
#include "mahjong/TileLayout.h"
#include "mahjong/TilePlayer.h"
#include "mahjong/TileShuffler.h"
#include "mahjong/TilematchTable.h"
#include "platform/Types.h"
#include "shell/Game.h"

namespace {

constexpr const char* kCaption = "Davivud Aveze";
constexpr const char* kMakerCaption = "Mahjong Layout Maker";
constexpr uint32_t kNotice = plat::MB_TASKMODAL | plat::MB_OK;
constexpr int32_t kMakerMenuBar = 200;
constexpr int32_t kCountFont = 2;
constexpr int32_t kHintFont = 4;
constexpr const char* kHint = "Left-click to add      Right-click to remove";

}  // namespace

int32_t MakerMessage(const char* text, const char* caption, uint32_t flags) {
  DebugPrint("Layout maker: %s\n", text);
  return ShowMessageBox(text, caption, flags);
}

// Only a count of 1 drops the plural: "1 tile in layout", but "0 tiles in layout".
std::string LayoutCountText(int32_t tiles) {
  char text[48];
  std::snprintf(text, sizeof text, "%i tile%s in layout", tiles, tiles == 1 ? "" : "s");
  return text;
}

// --- The grid --------------------------------------------------------------------------

int32_t LayoutGrid::HandleEvent(kivEvent& event) {
  // Takes only an unclaimed left press inside the grid; everything else returns 0 and stays open
  // to other handlers.
  if (event.claimed || event.type != kivEvent::kMouseDown ||
      !(event.modifiers & kivEvent::kLeftButton) || !Tile::InMakerGrid(event.x, event.y))
    return 0;
  TilematchTable* table = CurrentTilematchTable();
  if (table == nullptr || table->GetMode() != TileGame::kLayoutMaker) return 0;
  table->AddTileAt(event);
  // AddTileAt may pass the event on to the new tile, so the answer is the claim left on the event
  // afterwards.
  return event.claimed;
}

// --- The maker's pictures ------------------------------------------------------------

LayoutMakerViews::LayoutMakerViews() {
  // All four pieces are built hidden and stay so until Show.
  MakeOwned(grid);
  grid->SetView(mjart::kMakerGrid);
  grid->SetCel(0);
  grid->SetPosition(1, 1);
  grid->SetPriority(0);
  grid->Init();
  grid->Hide();
  MakeOwned(panel);
  panel->SetView(mjart::kPanel);
  panel->SetCel(1);
  panel->SetPosition(kPanelX, kPanelY);
  panel->SetPriority(kPanelPriority);
  panel->Init();
  panel->Hide();
  // The pointer is taken by reference because MakeOwned has to fill the member itself. The text
  // sits one priority above the panel it is written on.
  auto text = [](kivText*& t, int32_t font, int32_t y, int32_t h, int32_t justify) {
    MakeOwned(t);
    t->SetPriority(kPanelPriority + 1);
    t->SetFont(font);
    t->SetPosition(kPanelX + 12, kPanelY + y);
    t->SetWidth(251);
    t->SetHeight(h);
    t->SetJustify(justify);
    t->Init();
    t->Hide();
  };
  text(count, kCountFont, 6, 28, kJustifyCenter | kJustifyMiddle);
  text(hint, kHintFont, 24, 15, kJustifyCenter);
}

LayoutMakerViews::~LayoutMakerViews() {
  // Deleted in the reverse order of their creation.
  DeleteOwned(hint);
  DeleteOwned(count);
  DeleteOwned(panel);
  DeleteOwned(grid);
}

// Starts a fresh session with the count at 0. ShowAgain leaves the count alone, which a failed
// save needs because its tiles are still on the table.
void LayoutMakerViews::Show() {
  SetCount(0);
  if (hint) hint->SetTextClipped(kHint);
  ShowAgain();
}

void LayoutMakerViews::ShowAgain() {
  for (kivFeature* f : std::initializer_list<kivFeature*>{grid, panel, count, hint})
    if (f) f->Show();
}

void LayoutMakerViews::Hide() {
  for (kivFeature* f : std::initializer_list<kivFeature*>{grid, panel, count, hint})
    if (f) f->Hide();
}

// The grid stands for all four pieces, since they are shown and hidden together.
bool LayoutMakerViews::IsShown() const { return grid != nullptr && grid->IsShown(); }

void LayoutMakerViews::SetCount(int32_t tiles) {
  if (count) count->SetText(LayoutCountText(tiles).c_str());
}

const char* LayoutMakerViews::CountText() const { return count ? count->GetText() : ""; }

// --- The table in the maker ----------------------------------------------------------

void TilematchTable::EnterLayoutMaker(int32_t fromSelected) {
  // A game that was dealt waits in the state block and comes back.
  gameWaiting = mode == kPlay && layout->Size() > 0 ? 1 : 0;
  // Must come before the mode changes and the grid is cleared, or the game being put aside would
  // already be gone.
  SaveGameState();
  StopAnimations();
  LoadMenuBar(kMakerMenuBar);
  mode = kLayoutMaker;
  pool->GatherTiles(1);
  layout->Clear();
  layout->SetBusy(0);
  // The tiles these point to have just been gathered into the pool, so a removal in progress must
  // not go on with them.
  removingFirst = removingSecond = nullptr;
  if (RoomMJClassic* room = CurrentMJClassicRoom())
    room->SetPicture(Startup().reducedResources ? mjart::kMakerReducedBackground
                                                : mjart::kMakerBackground);
  player1->Reset();
  player2->Reset();
  // Built on the first visit and kept for later ones.
  if (!makerViews) makerViews = std::make_unique<LayoutMakerViews>();
  makerViews->Show();
  // Runs after Show, which sets the count to 0; loading then puts in the real number. Without a
  // dialog, a list or a selection the maker opens empty.
  if (fromSelected) {
    kivListBox* list = gRulesDialog != nullptr ? gRulesDialog->GetLayoutList() : nullptr;
    const char* chosen = list != nullptr ? list->GetSelectedText() : nullptr;
    if (chosen != nullptr) LoadLayoutIntoMaker(chosen);
  }
  if (kivScript* script = GetRoomScript()) script->ClearTicks();
}

// Clears the table before looking for the file, so an unknown name or a refused file leaves an
// empty grid and a count of 0.
void TilematchTable::LoadLayoutIntoMaker(const std::string& name) {
  pool->GatherTiles(1);
  layout->Clear();
  const std::string path = mjlayout::FindLayoutFile(name);
  if (!path.empty()) layout->ReadLayoutFile(path, 0);
  ShowAll(1);
  LayoutCountChanged();
}

int32_t TilematchTable::SnapTile(int32_t x, int32_t y, Tile* tile, bool wantX) {
  if (tile == nullptr) return -1;
  // Turns pixels into a cell, with columns 16 and rows 21 pixels apart: x 100 gives 41 / 16 =
  // column 2 and y 150 gives 84 / 21 = row 4. Points outside are pulled to the nearest edge cell.
  const int32_t cx = std::clamp((x - 59) / 16, 0, Tile::kAnchorColumns - 1);
  const int32_t cy = std::clamp((y - 66) / 21, 0, Tile::kAnchorRows - 1);
  // Levels count down towards the top, with 0 the highest, so a negative z means there is no room
  // left on this cell.
  const int32_t z = layout->FreeLevel(cx, cy) - 1;
  if (z >= 0) {
    // The tile's cell is changed here as well as the position returned; AddTileAt and
    // PlaceDraggedTile later read that cell.
    tile->SetCell(cx, cy, z, 0);
    return wantX ? Tile::ScreenX(cx, z) : Tile::ScreenY(cy, z);
  }
  // Built up to the top: the tile stays on the cell it had.
  int32_t hx = 0, hy = 0, hz = 0;
  // A tile that never had a cell gives -1, which AddTileAt takes as no place found.
  if (!tile->GetCell(hx, hy, hz)) return -1;
  return wantX ? Tile::ScreenX(hx, hz) : Tile::ScreenY(hy, hz);
}

// Needs y as well, because the screen x depends on the level and the level on both coordinates.
int32_t TilematchTable::SnapTileX(int32_t x, int32_t y, Tile* tile) {
  return SnapTile(x, y, tile, true);
}

int32_t TilematchTable::SnapTileY(int32_t x, int32_t y, Tile* tile) {
  return SnapTile(x, y, tile, false);
}

int32_t TilematchTable::PlaceDraggedTile(Tile* tile) {
  if (tile == nullptr || !tile->snapped) return 0;
  if (!layout->PlaceTile(tile, tile->cellX, tile->cellY, tile->cellZ, 0)) return 0;
  // A tile that is already out of the pool is placed without touching the pool.
  if (pool->Contains(tile)) pool->Remove(tile);
  return 1;
}

void TilematchTable::LayoutCountChanged() {
  if (makerViews) makerViews->SetCount(layout->Size());
}

void TilematchTable::AddTileAt(kivEvent& event) {
  Tile* tile = pool->TileAt(0);
  if (tile == nullptr) return;
  // Shifts from the pointer to the tile's corner, so the tile is held at its grab point.
  const int32_t px = event.x - Tile::kGrabX, py = event.y - Tile::kGrabY;
  const int32_t gx = SnapTileX(px, py, tile), gy = SnapTileY(px, py, tile);
  if (gx == -1 || gy == -1) return;
  tile->SetPosition(gx, gy);
  tile->snapped = 1;
  // If the layout refuses the tile, it has not yet left the pool and nothing there needs undoing.
  if (!layout->PlaceTile(tile, tile->cellX, tile->cellY, tile->cellZ, 0)) return;
  pool->Remove(tile);
  tile->Show();
  // Snapping can move the tile away from the pointer. If it is still under it, the tile handles
  // the same press; if not, the placement is undone step by step and the tile returns to the front
  // of the pool.
  if (tile->HitTestEvent(event)) {
    tile->HandleEvent(event);
    return;
  }
  tile->Hide();
  layout->RemoveTile(tile, 0);
  pool->AddToFront(tile);
  tile->snapped = 0;
}

int32_t TilematchTable::CheckLayout() {
  const int32_t tiles = layout->Size();
  if (tiles == 0) {
    MakerMessage("You cannot create an empty layout.  Please place some tiles.", kCaption, kNotice);
    return 0;
  }
  // Stricter than the reader, which accepts any even number: 6 tiles could be loaded but not saved
  // from here.
  if (tiles % 4 != 0) {
    char text[128];
    std::snprintf(text, sizeof text,
                  "Layout must contain a multiple of 4 tiles.  Currently there are %i tiles in "
                  "the layout.",
                  tiles);
    MakerMessage(text, kCaption, kNotice);
    return 0;
  }
  // With one free tile there is no pair to take, so such a game could not begin.
  if (layout->CountFreeTiles() == 1) {
    MakerMessage("You cannot create a layout with only one free tile.", kCaption, kNotice);
    return 0;
  }
  // Reached only when every test has passed. Tiles still in the pool are not part of the layout
  // and must not show in the picture taken from the screen.
  for (int32_t i = 0; i < pool->Size(); ++i) pool->TileAt(i)->Hide();
  return 1;
}

int32_t TilematchTable::OpenLayoutNameDialog() {
  if (mode != kLayoutMaker || !CheckLayout()) return 0;
  // A dialog that is still open counts as success and is kept; a finished one is replaced below.
  if (nameDialog && !nameDialog->IsDone()) return 1;
  nameDialog = std::make_unique<LayoutNameDialog>();
  nameDialog->Build();
  nameDialog->Center();
  nameDialog->ShowDialog();
  return 1;
}

bool TilematchTable::LayoutNameTaken(const std::string& name) const {
  kivListBox* list = gRulesDialog != nullptr ? gRulesDialog->GetLayoutList() : nullptr;
  // A name in the dialog's list is enough to call it taken; the files are searched when the list
  // is absent or has no match.
  if (list != nullptr && list->FindText(name.c_str(), 1) >= 0) return true;
  return !mjlayout::FindLayoutFile(name).empty();
}

int32_t TilematchTable::SaveMakerLayout(const std::string& name) {
  if (mode != kLayoutMaker) return 0;
  // The picture of the layout alone: the dialog, the grid and the panel
  // are gone from the screen.
  if (makerViews) makerViews->Hide();
  if (gApplication && gApplication->window) {
    // The redraw has to finish before WriteLayoutFile, which copies the back buffer for the
    // thumbnail.
    gApplication->window->InvalidateAll();
    gApplication->window->Update();
  }
  // While the file is written the mode is no longer kLayoutMaker, so LayoutGrid ignores clicks and
  // a second save returns 0.
  mode = kSetUp;
  if (!mjlayout::WriteLayoutFile(*layout, name)) {
    // Nothing was written: the layout stays on the table to be saved again.
    mode = kLayoutMaker;
    if (makerViews) makerViews->ShowAgain();
    return 0;
  }
  if (gRulesDialog != nullptr) gRulesDialog->AddUserLayout(name.c_str());
  // Passes 0 because the layout is now on disk and there is nothing to warn about.
  LeaveLayoutMaker(0);
  return 1;
}

void TilematchTable::LeaveLayoutMaker(int32_t ask) {
  // Any answer but yes returns before anything has changed, and the maker stays open.
  if (ask && MakerMessage("Any layout you have been working on will be lost.  Continue?", kMakerCaption,
                  plat::MB_TASKMODAL | plat::MB_YESNO) != plat::IDYES)
    return;
  if (nameDialog) nameDialog->MarkDone();
  RoomMJClassic* room = CurrentMJClassicRoom();
  if (room != nullptr)
    if (Game* game = TheGame()) room->SetBackground(game->GetBackground());
  if (makerViews) makerViews->Hide();
  // The restore is tried only when a game was put aside; if it fails, the table is emptied just as
  // if there had been none.
  if (!gameWaiting || !RestoreGameState(0)) {
    // No game was dealt when the maker opened: the table waits for one.
    pool->GatherTiles(1);
    layout->Clear();
    mode = kSetUp;
    awaitingFirstGame = 1;
  }
  // Cleared once used, so the saved game is not brought back a second time.
  gameWaiting = 0;
  if (room != nullptr) room->LoadGameMenus();
  if (gRulesDialog != nullptr) {
    // Set before Show, so the dialog can already see it when it appears.
    gRulesDialog->returnedFromLayoutMaker = 1;
    gRulesDialog->Show();
  }
}
