/*
 * Gives a Mahjong tile its pictures, its place in the layered grid, its removal animation and its
 * mouse handling. Grid cell and layer determine the drawing priority, and the layout's occupied
 * cells decide whether a tile can be picked. Mouse events come in through HandleEvent and act
 * according to the game's mode: in play they peek, select or find a pair, in the layout maker they
 * drag tiles between the spare pool and the layout. The tile keeps its current cell and a home
 * cell, which lets a removed tile be put back.
 */
#include "mahjong/Tile.h"

#include <array>
#include <utility>

#include "engine/DebugLog.h"
#include "engine/Startup.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivCycle.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivScript.h"
#include "engine/kivSound.h"
#include "mahjong/MahjongArt.h"
#include "mahjong/TileGame.h"
#include "mahjong/TileLayout.h"
#include "mahjong/TileShuffler.h"
#include "platform/Backend.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"

namespace {

// Copied by the constructor, so a change affects only tiles made afterwards.
int32_t gMoveInterval = 4;

constexpr int32_t kUndoCommand = 50003;
// Where each game keeps the tile set in its profile block.
constexpr size_t kDavivudTileSet = 32;
constexpr size_t kZivodeTileSet = 12;
// A tile being removed draws over every tile of the table.
constexpr int32_t kRemovalLift = 5000;

// Rank of every anchor cell (x 0-30, y 0-16) among all of them, ordered by
// their diagonal (30 - x) + y, then by y. 31 x 17 = 527 entries.
struct CellRanks {
  std::array<std::array<int32_t, Tile::kAnchorRows>, Tile::kAnchorColumns> rank{};
  CellRanks() {
    for (int32_t x = 0; x < Tile::kAnchorColumns; ++x) {
      for (int32_t y = 0; y < Tile::kAnchorRows; ++y) {
        const int32_t d = (30 - x) + y;
        int32_t r = 0;
        for (int32_t ox = 0; ox < Tile::kAnchorColumns; ++ox)
          for (int32_t oy = 0; oy < Tile::kAnchorRows; ++oy) {
            const int32_t od = (30 - ox) + oy;
            // The rank is the number of cells that come earlier. Cell (30,0) has diagonal 0 and
            // rank 0; (29,0) and (30,1) share diagonal 1, and the smaller y goes first, giving
            // ranks 1 and 2.
            if (od < d || (od == d && oy < y)) ++r;
          }
        rank[static_cast<size_t>(x)][static_cast<size_t>(y)] = r;
      }
    }
  }
};

const CellRanks& Ranks() {
  // Built on first use and then kept, since ranking compares each of the 527 cells with all of
  // them.
  static const CellRanks ranks;
  return ranks;
}

bool HasBackend() { return plat::HasBackend(); }

void GreyUndo() {
  if (HasBackend()) plat::Get().EnableMenuItem(kUndoCommand, false);
}

bool Reduced() { return Startup().reducedResources != 0; }

bool AnimationsOn() {
  Game* game = TheGame();
  return game != nullptr && game->GetAnimations() != 0;
}

}  // namespace

void Tile::SetMoveInterval(int32_t ticks) { gMoveInterval = ticks; }

// Layer 0 is the top and has the highest priorities. Diagonal plus rank reaches at most 46 + 526 =
// 572, less than the layer step of 576, so layers never mix: the best tile on layer 1 gets 3463,
// the lowest on layer 0 gets 3467. Within a layer, tiles further left or down draw later. A cell
// outside the table gets rank 0.
int32_t Tile::PriorityOf(int32_t x, int32_t y, int32_t z) {
  const int32_t d = (30 - x) + y;
  int32_t r = 0;
  if (x >= 0 && x < kAnchorColumns && y >= 0 && y < kAnchorRows)
    r = Ranks().rank[static_cast<size_t>(x)][static_cast<size_t>(y)];
  return 3467 - 576 * z + d + r;
}

// Faces 0 to 135 come four to a picture, so 135 gives cel 33. The last eight have a picture each:
// 136 to 139 give 34 to 37, and 140 to 143 give 38 to 41.
int32_t Tile::FaceCel(int32_t f) {
  if (f >= 140) return 38 + f % 4;
  if (f >= 136) return 34 + f % 4;
  return f / 4;
}

// --- Construction ------------------------------------------------------------------

Tile::Tile(int32_t f, TileGame* g) : face(f), game(g ? g : &TileGame::None()) {
  moveTicks = gMoveInterval;
  MakeOwned(highlight);
  highlight->SetView(mjart::kTileMarks);
  highlight->SetCel(mjart::kHighlightCel);
  highlight->Init();
  highlight->Hide();
  SetPixelHitTest(1);
}

Tile::~Tile() {
  // The plane must not keep its focus on a deleted tile.
  ReleaseFocus();
  DeleteOwned(highlight);
}

// Null becomes the TileGame::None() object, as in the constructor, so `game` is never null and is
// used without checks.
void Tile::SetGame(TileGame* g) { game = g ? g : &TileGame::None(); }

// Leaves the tile hidden with the Chinese face, whatever its tile set; ShowFace picks the picture
// by set.
void Tile::Refresh() {
  Hide();
  SetView(mjart::kChineseFaces);
  SetCel(FaceCel(face));
  Init();
}

// --- Pictures ------------------------------------------------------------------------

void Tile::ShowPicture(int32_t pictureView, int32_t pictureCel, int32_t p) {
  SetView(pictureView);
  SetCel(pictureCel);
  SetPriority(p);
  Show();
}

void Tile::ShowFace(int32_t p) {
  const int32_t faces =
      tileSet == 1 ? mjart::MovedArt(mjart::kEgyptianFaces) : mjart::kChineseFaces;
  ShowPicture(faces, FaceCel(face), p);
}

void Tile::ShowBack(int32_t p) {
  ShowPicture(tileSet == 1 ? mjart::kEgyptianBacks : mjart::kTileMarks, mjart::kBackCel, p);
}

void Tile::ShowPlaceholder(int32_t p) { ShowPicture(mjart::kTileMarks, mjart::kPlaceholderCel, p); }

void Tile::SetPriority(int32_t p) {
  kivActor::SetPriority(p);
  // The highlight is a separate actor and must move through the layers with its tile.
  if (highlight) highlight->SetPriority(p);
}

// The mark takes the tile's position only when it is switched on. In a face-down game the
// highlight also decides which side shows: the face while on, the back once off.
void Tile::SetHighlight(bool on) {
  if (!highlight) return;
  if (on) {
    highlight->SetPosition(GetX(), GetY());
    highlight->Show();
    if (game->IsFaceDown()) ShowFace(priority);
  } else {
    highlight->Hide();
    if (game->IsFaceDown()) ShowBack(priority);
  }
}

bool Tile::IsHighlighted() const { return highlight != nullptr && highlight->IsShown(); }

// --- Cells ---------------------------------------------------------------------------

void Tile::SetCell(int32_t x, int32_t y, int32_t z, int32_t isPlaced) {
  // Placing a tile makes this cell its home as well; SetHomeCell changes the home alone.
  placed = isPlaced;
  cellX = homeCellX = x;
  cellY = homeCellY = y;
  cellZ = homeCellZ = z;
  SetPriority(PriorityOf(x, y, z));
}

int32_t Tile::GetCell(int32_t& x, int32_t& y, int32_t& z) const {
  // A tile neither placed nor snapped has no current cell: the result is 0 and the outputs are not
  // written.
  if (!placed && !snapped) return 0;
  x = cellX;
  y = cellY;
  z = cellZ;
  return 1;
}

int32_t Tile::GetHomeCell(int32_t& x, int32_t& y, int32_t& z) const {
  x = homeCellX;
  y = homeCellY;
  z = homeCellZ;
  return 1;
}

int32_t Tile::SetHomeCell(int32_t x, int32_t y, int32_t z) {
  homeCellX = x;
  homeCellY = y;
  homeCellZ = z;
  return 1;
}

// A tile fills 2 x 2 cells from its anchor, so half a tile on the layer above is enough to cover
// it. With anchor (4,6) on layer 1, the cells (4,6), (5,6), (4,7) and (5,7) of layer 0 must be
// empty.
bool Tile::IsUncovered() const {
  if (!placed || layout == nullptr) return false;
  if (cellZ == 0) return true;
  const int32_t above = cellZ - 1;
  return !layout->IsOccupied(cellX, cellY, above) && !layout->IsOccupied(cellX + 1, cellY, above) &&
         !layout->IsOccupied(cellX, cellY + 1, above) &&
         !layout->IsOccupied(cellX + 1, cellY + 1, above);
}

// A free tile is uncovered and has an open left or right side. For anchor (4,6) that means (3,6)
// and (3,7) are both empty, or (6,6) and (6,7) are.
bool Tile::IsFree() const {
  if (!IsUncovered()) return false;
  const bool leftOpen = cellX == 0 || (!layout->IsOccupied(cellX - 1, cellY, cellZ) &&
                                       !layout->IsOccupied(cellX - 1, cellY + 1, cellZ));
  if (leftOpen) return true;
  return cellX == 31 || (!layout->IsOccupied(cellX + 2, cellY, cellZ) &&
                         !layout->IsOccupied(cellX + 2, cellY + 1, cellZ));
}

// Puts the tile back on its home cell and at its old index in the layout's list. Returns 0 if
// there is no layout or it does not take the tile.
int32_t Tile::Replace() {
  if (layout == nullptr) return 0;
  if (!layout->PlaceTile(this, homeCellX, homeCellY, homeCellZ, game->IsFaceDown() ? 0 : 1))
    return 0;
  layout->MoveInList(this, listIndex);
  return 1;
}

// --- Removal -------------------------------------------------------------------------

TileRemoval Tile::GetRemovalAnimation() {
  // The tile set is read afresh from the profile in the two rooms that store one; elsewhere the
  // tile keeps its own. Any value but 1 then counts as 0.
  Game* shell = TheGame();
  if (shell != nullptr) {
    const int32_t room = shell->GetRoomNumber();
    if (room == kRoomDavivudAveze)
      tileSet = GameBlockI32(shell->profile, kRoomDavivudAveze, kDavivudTileSet);
    else if (room == kRoomZivodeRazir)
      tileSet = GameBlockI32(shell->profile, kRoomZivodeRazir, kZivodeTileSet);
  }
  if (tileSet != 1) tileSet = 0;
  const int32_t kind = GetKind();
  const int32_t x = GetX(), y = GetY();
  const bool reduced = Reduced();
  // With reduced resources, the sound passed in is replaced by the Chinese suit removal's.
  auto sound = [reduced](int32_t s) { return reduced ? mjart::kSoundRemoveSuit : s; };
  TileRemoval r;
  if (tileSet == 1) {
    r.x = x - 94;
    r.y = y - 147;
    if (kind <= 26) {
      r.view = mjart::kEgyptianSuitRemoval;
      r.sound = mjart::kSoundRemoveSuitEgyptian;
    } else if (kind <= 30) {
      // Winds count from their first kind, so kind 29 uses the base view plus 2. The dragon and
      // bonus views add the whole kind or face number instead.
      r.view = mjart::kEgyptianWindRemoval + kind - 27;
      r.sound = sound(mjart::kSoundRemoveWindEgyptian);
    } else if (kind <= 33) {
      r.view = mjart::kEgyptianDragonRemoval + kind;
      r.sound = sound(mjart::kSoundRemoveDragonEgyptian);
    } else {
      r.view = mjart::kEgyptianBonusRemoval + face;
      r.sound =
          sound(kind == 34 ? mjart::kSoundRemoveFlowerEgyptian : mjart::kSoundRemoveSeasonEgyptian);
    }
    // The mapping is applied to the finished view number, after the kind or face has been added.
    r.view = mjart::MovedArt(r.view);
    return r;
  }
  // The wind pictures differ in size, so each has its own shift: kind 28 on a tile at (200,100) is
  // drawn at (190,46).
  static constexpr int32_t kWindOffsets[4][2] = {{-17, -35}, {-10, -54}, {-17, -35}, {-19, -36}};
  if (kind <= 26) {
    r = {mjart::kSoundRemoveSuit, mjart::kChineseSuitRemoval, x, y - 15};
  } else if (kind <= 30) {
    const auto* o = kWindOffsets[kind - 27];
    r = {sound(mjart::kSoundRemoveWind), mjart::kChineseWindRemoval + kind - 27, x + o[0],
         y + o[1]};
  } else if (kind <= 33) {
    r = {sound(mjart::kSoundRemoveDragon), mjart::kChineseDragonRemoval + kind, x, y - 50};
  } else if (kind == 34) {
    r = {sound(mjart::kSoundRemoveFlower), mjart::kChineseBonusRemoval + face, x - 64, y - 63};
    // These two flower faces replace the shift just set for flowers in general.
    if (face == 138) r.x = x - 14, r.y = y - 50;
    if (face == 139) r.x = x - 9, r.y = y - 52;
  } else {
    r = {sound(mjart::kSoundRemoveSeason), mjart::kChineseBonusRemoval + face, x, y - 19};
  }
  return r;
}

// Either starts the animation and hands the caller to the cycle, or, with animations off or
// resources reduced, lets the caller go on at once by setting its ticks to 0. A null caller means
// no sound.
void Tile::PlayRemoval(kivScript* caller) {
  // Fetched before anything moves, because the animation's position is worked out from where the
  // tile lies now.
  const TileRemoval r = GetRemovalAnimation();
  BoardRoom* room = CurrentBoardRoom();
  kivSound* player = room != nullptr ? room->sound.get() : nullptr;
  if (AnimationsOn() && !Reduced()) {
    // Must come before SetView: in a face-down game, switching the highlight off shows the tile's
    // back and would replace the removal picture.
    SetHighlight(false);
    game->DisableUndo();
    GreyUndo();
    if (caller != nullptr && player != nullptr) player->Play(r.sound);
    SetView(r.view);
    SetPosition(r.x, r.y);
    SetCel(0);
    Game* shell = TheGame();
    cycleTicks = shell != nullptr ? shell->GetGameSpeed() : 4;
    // On-board priorities end at 3467 + 572 = 4039, so even a tile on layer 4, at 1163 or more,
    // rises above them all.
    SetPriority(priority + kRemovalLift);
    auto* cycle = new kivCycleForwardTo(GetLastCel(), caller);
    SetCycle(cycle);
    return;
  }
  if (Reduced() && caller != nullptr && player != nullptr) player->Play(r.sound);
  if (caller != nullptr) caller->SetTicks(0);
}

// --- Mouse ---------------------------------------------------------------------------

int32_t Tile::HandleEvent(kivEvent& event) {
  if (event.claimed) return 0;
  // A dragged tile takes events even when the pointer has run ahead of it; otherwise a quick
  // movement would drop it.
  if (!dragging && !HitTestEvent(event)) return 0;
  switch (event.type) {
    case kivEvent::kMouseMove:
      MouseMoved(event);
      break;
    case kivEvent::kMouseUp:
      MouseReleased(event);
      break;
    case kivEvent::kMouseDown:
      MousePressed(event);
      break;
    default:
      return 0;
  }
  return event.claimed;
}

void Tile::MouseMoved(kivEvent& event) {
  const int32_t mode = game->GetMode();
  if (dragging && mode == TileGame::kLayoutMaker) {
    // The tile's corner is the pointer less the grab offset; the grid test uses the pointer
    // itself.
    const int32_t px = event.x - grabX, py = event.y - grabY;
    if (InMakerGrid(event.x, event.y)) {
      const int32_t sx = game->SnapTileX(px, py, this);
      const int32_t sy = game->SnapTileY(px, py, this);
      // Either snap function answers -1 when there is no place. The tile then stays at its last
      // position but no longer counts as snapped. Outside the grid it follows the pointer freely.
      if (sx != -1 && sy != -1) {
        snapX = sx;
        snapY = sy;
        SetPosition(sx, sy);
        snapped = 1;
      } else {
        snapped = 0;
      }
    } else {
      SetPosition(px, py);
      snapped = 0;
    }
    event.claimed = 1;
    return;
  }
  // Peeking: the tile under the pointer shows its face and the one peeked at before turns back,
  // unless it is highlighted and so must stay face up.
  if (mode == TileGame::kPlay && game->IsFaceDown() && placed) {
    ShowFace(priority);
    Tile* last = game->GetPeekedTile();
    if (last != nullptr && last != this && last->IsPlaced() && !last->IsHighlighted())
      last->ShowBack(last->GetPriority());
    game->TilePeeked(this);
    event.claimed = 1;
  }
}

void Tile::ReportLayoutSize() const {
  TileLayout* grid = game->GetLayout();
  TileShuffler* pool = game->GetPool();
  DebugPrint("  layout->Size() == %03i and shuffler->Size() == %03i.\n", grid ? grid->Size() : 0,
             pool ? pool->Size() : 0);
  game->LayoutCountChanged();
}

void Tile::ReleaseFocus() {
  if (plane != nullptr && plane->GetFocus() == this) plane->SetFocus(nullptr);
}

void Tile::MouseReleased(kivEvent& event) {
  if (!dragging || (event.modifiers & kivEvent::kRightButton)) return;
  // A drop the game refuses hides the tile and restores its old priority and resting place. For a
  // tile dragged out of the layout that is the spare spot, not its former cell.
  if (game->GetMode() == TileGame::kLayoutMaker && !game->PlaceDraggedTile(this)) {
    Hide();
    SetPriority(savedPriority);
    SetPosition(homeX, homeY);
  }
  DebugPrint("   x = %02i  y = %02i  z = %02i.\n", cellX, cellY, cellZ);
  DebugPrint("  Tile's priority == %i.\n", priority);
  dragging = 0;
  ReleaseFocus();
  ReportLayoutSize();
  event.claimed = 1;
}

// The home position moves to the spare spot along with the tile, so a drag that then fails leaves
// it in the pool.
void Tile::TakeOutOfLayout() {
  if (TileLayout* grid = game->GetLayout()) grid->RemoveTile(this, 0);
  if (TileShuffler* pool = game->GetPool()) pool->AddToFront(this);
  homeX = kSpareX;
  homeY = kSpareY;
}

void Tile::MousePressed(kivEvent& event) {
  // Claimed even if nothing comes of it, so a press on a blocked tile does not reach what lies
  // beneath.
  event.claimed = 1;
  if (dragging) return;
  const int32_t mode = game->GetMode();
  const bool inLayout = placed && game->GetLayout() != nullptr && game->GetLayout()->Contains(this);
  if (event.modifiers & kivEvent::kRightButton) {
    if (mode == TileGame::kPlay) {
      if (TileLayout* grid = game->GetLayout()) grid->RemoveFoundPair(this);
    } else if (mode == TileGame::kLayoutMaker && inLayout && IsUncovered()) {
      TakeOutOfLayout();
      snapped = placed = dragging = 0;
      ReleaseFocus();
      Hide();
      ReportLayoutSize();
    }
    return;
  }
  if (!(event.modifiers & kivEvent::kLeftButton)) return;
  if (mode == TileGame::kPlay) {
    if (IsFree()) game->SelectTile(this);
    return;
  }
  // A covered tile in the layout cannot be picked up, since the tiles above would lose their
  // support.
  if (mode != TileGame::kLayoutMaker || (inLayout && !IsUncovered())) return;
  savedPriority = priority;
  dragging = 1;
  if (plane != nullptr) plane->SetFocus(this);
  snapped = 1;
  // The grab point is fixed rather than taken from the click, so the tile shifts to the same hold
  // under the pointer at the first move.
  grabX = kGrabX;
  grabY = kGrabY;
  if (inLayout) {
    TakeOutOfLayout();
  } else {
    // A tile from outside the layout returns to where it lay if the drop fails.
    homeX = GetX();
    homeY = GetY();
  }
}
