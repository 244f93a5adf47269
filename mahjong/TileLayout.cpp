/*
 * Keeps the placed tiles in two forms: the cell grid, where a tile fills a block of two by two
 * cells on one level, and the inherited list. PlaceTile and RemoveTile change both together, while
 * Clear empties just the cells. The searches walk the list and ask the tiles whether they are
 * free. A shown pair is remembered with its list indices, so that the next search resumes after it
 * and RemoveFoundPair can take it out. A null game is replaced by the do-nothing one.
 */
#include "mahjong/TileLayout.h"

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/MessageBox.h"
#include "mahjong/Tile.h"
#include "mahjong/TileGame.h"
#include "platform/Types.h"

namespace {

constexpr const char* kCaption = "Davivud Aveze";
constexpr const char* kCorrupt = "The specified .GRD file is corrupt.";

}  // namespace

TileLayout::TileLayout(TileGame* g) : game(g ? g : &TileGame::None()) {}

TileLayout::~TileLayout() { RemoveAll(); }

void TileLayout::SetGame(TileGame* g) { game = g ? g : &TileGame::None(); }

void TileLayout::Clear() {
  for (auto& column : cells)
    for (auto& row : column)
      for (Cell& cell : row) cell = Cell();
}

bool TileLayout::InGrid(int32_t x, int32_t y, int32_t z) {
  return x >= 0 && x < kColumns && y >= 0 && y < kRows && z >= 0 && z < kLevels;
}

int32_t TileLayout::IsOccupied(int32_t x, int32_t y, int32_t z, int32_t anchorOnly) const {
  if (!InGrid(x, y, z)) return 0;
  const Cell& cell = cells[x][y][z];
  if (cell.tile == nullptr) return 0;
  return anchorOnly ? cell.anchor : 1;
}

Tile* TileLayout::TileAt(int32_t x, int32_t y, int32_t z) const {
  return InGrid(x, y, z) ? cells[x][y][z].tile : nullptr;
}

Tile* TileLayout::TileOfList(int32_t index) const { return static_cast<Tile*>(At(index)); }

void TileLayout::MoveInList(Tile* tile, int32_t index) {
  if (tile == nullptr || index < 0 || index >= Size() || !Contains(tile)) return;
  Remove(tile);
  // The tile has already left the list here, so index - 1 counts in the shortened list. Moving A
  // to 2 in A B C D leaves B C D, and adding after C gives B C A D.
  if (index == 0)
    AddToFront(tile);
  else
    AddAfter(At(index - 1), tile);
}

bool TileLayout::CanPlace(int32_t x, int32_t y, int32_t z) const {
  if (x < 0 || x > Tile::kAnchorColumns - 1 || y < 0 || y > Tile::kAnchorRows - 1 || z < 0 ||
      z >= kLevels)
    return false;
  for (int32_t dx = 0; dx < 2; ++dx)
    for (int32_t dy = 0; dy < 2; ++dy)
      if (IsOccupied(x + dx, y + dy, z)) return false;
  if (z == Tile::kBottomLevel) return true;
  // One occupied cell of the four beneath is enough, so a tile may rest half over others: anchor
  // (4, 4, 5) is allowed when just (5, 5, 6) is filled.
  for (int32_t dx = 0; dx < 2; ++dx)
    for (int32_t dy = 0; dy < 2; ++dy)
      if (IsOccupied(x + dx, y + dy, z + 1)) return true;
  return false;
}

int32_t TileLayout::PlaceTile(Tile* tile, int32_t x, int32_t y, int32_t z, int32_t showFace) {
  if (tile == nullptr) return 0;
  if (!CanPlace(x, y, z)) {
    if (showFace)
      ShowMessageBox(kCorrupt, kCaption, plat::MB_TASKMODAL | plat::MB_OK | plat::MB_ICONWARNING);
    return 0;
  }
  // Only the anchor cell carries the flag, but all four cells point to the tile, so a query on any
  // of them finds it.
  cells[x][y][z].anchor = 1;
  for (int32_t dx = 0; dx < 2; ++dx)
    for (int32_t dy = 0; dy < 2; ++dy) cells[x + dx][y + dy][z].tile = tile;
  tile->SetGrid(this);
  // SetCell also stores the cell's priority, so it must come before GetPriority below, whose value
  // the picture is drawn with.
  tile->SetCell(x, y, z, 1);
  tile->SetPosition(Tile::ScreenX(x, z), Tile::ScreenY(y, z));
  const int32_t p = tile->GetPriority();
  if (showFace)
    tile->ShowFace(p);
  else if (game->GetMode() == TileGame::kLayoutMaker)
    tile->ShowPlaceholder(p);
  else
    tile->ShowBack(p);
  AddToEnd(tile);
  return 1;
}

void TileLayout::RemoveTile(Tile* tile, int32_t record) {
  int32_t x = 0, y = 0, z = 0;
  if (tile == nullptr || !tile->GetCell(x, y, z)) return;
  tile->ClearPlaced();
  // The grid may have been cleared, or the cell may hold another tile; the blocks are wiped only
  // when this tile really stands there.
  if (InGrid(x, y, z) && cells[x][y][z].tile == tile) {
    cells[x][y][z].anchor = 0;
    for (int32_t dx = 0; dx < 2; ++dx)
      for (int32_t dy = 0; dy < 2; ++dy)
        if (InGrid(x + dx, y + dy, z)) cells[x + dx][y + dy][z].tile = nullptr;
  }
  // The index is taken in the list as it is now. For a pair at 3 and 7, the first tile records 3
  // and the second 6, so putting them back at these places must start with the second.
  tile->listIndex = Remove(tile);
  if (!record) return;
  game->NoteRemoval(tile);
  // For a pair removed while busy is 0, the first tile sets the flag and hands over the room
  // script, and the second then passes null, so the script is the caller of one animation. The
  // flag stays set until SetBusy clears it.
  if (busy) {
    tile->PlayRemoval(nullptr);
  } else {
    busy = 1;
    tile->PlayRemoval(game->GetRoomScript());
  }
}

// Levels are scanned from 0, the top, downwards, so the first hit is the highest tile. An empty
// spot gives 7 and the new tile goes to 6; a result of 0 leaves level -1, which CanPlace refuses.
int32_t TileLayout::FreeLevel(int32_t x, int32_t y) const {
  for (int32_t z = 0; z < kLevels; ++z) {
    Tile* found = TileAt(x, y, z);
    if (!found && x + 1 < kColumns) found = TileAt(x + 1, y, z);
    if (!found && y + 1 < kRows) found = TileAt(x, y + 1, z);
    if (!found && x + 1 < kColumns && y + 1 < kRows) found = TileAt(x + 1, y + 1, z);
    if (found) return z;
  }
  return kLevels;
}

bool TileLayout::IsPairedFree(Tile* a, Tile* b) const {
  return a != nullptr && b != nullptr && a != b && a->GetKind() == b->GetKind() && a->IsFree() &&
         b->IsFree();
}

int32_t TileLayout::CountFreeTiles() const {
  int32_t free = 0;
  for (int32_t i = 0; i < Size(); ++i)
    if (TileOfList(i)->IsFree()) ++free;
  return free;
}

int32_t TileLayout::CountMatches() const {
  int32_t matches = 0;
  for (int32_t i = 0; i < Size(); ++i) {
    Tile* a = TileOfList(i);
    if (!a->IsFree()) continue;
    for (int32_t j = i + 1; j < Size(); ++j)
      if (IsPairedFree(a, TileOfList(j))) ++matches;
  }
  DebugPrint("   There are %i matches available.\n", matches);
  DebugPrint("   There are %i free tiles.\n", CountFreeTiles());
  return matches;
}

void TileLayout::ClearShownPair() {
  if (shownFirst) shownFirst->SetHighlight(false);
  if (shownSecond) shownSecond->SetHighlight(false);
  shownFirst = shownSecond = nullptr;
}

bool TileLayout::ShowPair(Tile* first, int32_t firstIndex, Tile* second, int32_t secondIndex) {
  shownFirst = first;
  shownSecond = second;
  shownFirstIndex = firstIndex;
  shownSecondIndex = secondIndex;
  first->SetHighlight(true);
  second->SetHighlight(true);
  return true;
}

// The partner start applies to the first tile alone. After the pair (3, 7) the search tries tile 3
// with partners from 8 on, then tile 4 from 5 on. It does not wrap: it returns 0 at the end, and
// as the shown pair is cleared by then, the next call starts from the front.
int32_t TileLayout::SearchFrom(int32_t start, int32_t partnerStart) {
  for (int32_t i = start; i < Size() - 1; ++i) {
    Tile* a = TileOfList(i);
    const int32_t from = i == start && partnerStart >= 0 ? partnerStart : i + 1;
    if (!a->IsFree()) continue;
    for (int32_t j = from; j < Size(); ++j)
      if (IsPairedFree(a, TileOfList(j))) return ShowPair(a, i, TileOfList(j), j) ? 1 : 0;
  }
  return 0;
}

int32_t TileLayout::ShowNextMatch(Tile* tile) {
  game->ClearSelection();
  if (tile != nullptr) {
    ClearShownPair();
    for (int32_t j = 0; j < Size(); ++j)
      if (IsPairedFree(tile, TileOfList(j))) return ShowPair(tile, IndexOf(tile), TileOfList(j), j);
    return 0;
  }
  if (shownFirst != nullptr) {
    const int32_t start = shownFirstIndex, partner = shownSecondIndex + 1;
    ClearShownPair();
    return SearchFrom(start, partner);
  }
  return SearchFrom(0, -1);
}

Tile* TileLayout::RemoveFoundPair(Tile* tile) {
  if (shownFirst == nullptr || shownSecond == nullptr) return nullptr;
  // Membership is tested before anything changes: a click on another tile
  // leaves the game as it was.
  if (tile != nullptr && tile != shownFirst && tile != shownSecond) return tile;
  game->ClearNoPairRemovedYet();
  game->CountMatch();
  Tile* first = shownFirst;
  Tile* second = shownSecond;
  shownFirst = shownSecond = nullptr;
  RemoveTile(first, 1);
  RemoveTile(second, 1);
  // Adding the second tile last puts it at the very front, with the first tile right behind it.
  if (kivList* removed = game->GetRemoved()) {
    removed->AddToFront(first);
    removed->AddToFront(second);
  }
  return first;
}

Tile* TileLayout::FirstHighlightedTile() const {
  for (int32_t i = 0; i < Size(); ++i)
    if (TileOfList(i)->IsHighlighted()) return TileOfList(i);
  return nullptr;
}

void TileLayout::ShowAgain(Tile* tile) const {
  if (game->IsFaceDown())
    tile->ShowBack(tile->GetPriority());
  else
    tile->ShowFace(tile->GetPriority());
}

void TileLayout::Shuffle() {
  const int32_t n = Size();
  // A tile count that allows no match (a hand-made file) cannot loop for
  // ever: after kShuffleRounds rounds the tiles stay as they fell.
  for (int32_t round = 0; n > 0 && round < kShuffleRounds; ++round) {
    // Two passes over the list swap each tile's face with a random one. Swapping keeps the same
    // set of faces in play, and the tiles keep their cells and list places.
    for (int32_t i = 0; i < 2 * n; ++i) {
      Tile* a = TileOfList(i % n);
      Tile* c = TileOfList(GetRandom(n));
      const int32_t face = a->GetFace();
      a->SetFace(c->GetFace());
      c->SetFace(face);
    }
    if (CountMatches() != 0) break;
  }
  // Pictures are redrawn once the rounds are over, since SetFace changes only the number.
  for (int32_t i = 0; i < n; ++i) ShowAgain(TileOfList(i));
  game->ClearTimeOut();
}
