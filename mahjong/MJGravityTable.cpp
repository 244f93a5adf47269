/*
 * Keeps the tile views in step with a grid of cells and moves them when a group is taken. A click
 * goes from the tile to TileClicked, which empties the group's cells, sets busy and wakes the
 * room's script; StartFall or StartSlide then fills the moving list, and StepMoves works it off
 * until it is empty. The rules see a plain copy of the grid, made by Cells. While busy is set,
 * clicks and undo are refused, and lastGroup above zero means there is a move to take back.
 */
#include "mahjong/MJGravityTable.h"

#include <algorithm>

#include "engine/ByteReader.h"
#include "engine/DebugLog.h"
#include "engine/Random.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kivSound.h"
#include "mahjong/GameBlockFields.h"
#include "mahjong/MahjongArt.h"
#include "mahjong/RoomMJGravity.h"
#include "platform/Backend.h"
#include "shell/BlockWriter.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/players/BoardCharacter.h"

namespace {

MJGravityTable* gBoard = nullptr;

constexpr int32_t kTileW = 40, kTileH = 48;
constexpr int32_t kStepX = 8, kStepY = 10;
constexpr uint8_t kCtrlZ = 26;
// Statistics of block 17.
constexpr size_t kPlayed = 16, kWon = 20, kBest = 24, kLargest = 28, kFewest = 32, kTotal = 36;

// The board's grid (tiles overlapping by kStepX and kStepY) is moved by
// this much so that it sits in the middle of the table, inside its frame:
// 18 columns of 32 pixels and the last tile's 8 make 584 pixels across,
// 9 rows of 38 and the last tile's 10 make 352 down.
constexpr int32_t kBoardShiftX = 18, kBoardShiftY = 40;

// Neighbouring columns are 32 pixels apart, so tiles 40 wide overlap by 8. Column 0 lands at 18 +
// 10 = 28 and column 17 at 28 + 17 * 32 = 572; rows run from 64 to 368 in steps of 38.
int32_t X(int32_t column) { return kBoardShiftX + kTileW / 4 + column * (kTileW - kStepX); }
int32_t Y(int32_t row) { return kBoardShiftY + kTileH / 2 + row * (kTileH - kStepY); }
// Gives each cell a value of its own, so overlapping neighbours never tie: the bottom tile of
// column 0 gets 167, the top tile of column 17 gets 167 - (153 + 8) = 6.
int32_t PriorityOf(int32_t column, int32_t row) { return 167 - (column * 9 + (8 - row)); }

using mjblock::I32;
using mjblock::SetI32;

}  // namespace

MJGravityTable* CurrentGravityTable() { return gBoard; }

// --- Tiles ---------------------------------------------------------------------------

void MJGravityTile::Init() {
  SetView(kView);
  SetCel(kind);
  SetPriority(10);
  kivView::Init();
}

int32_t MJGravityTile::HandleEvent(kivEvent& event) {
  if (event.claimed || table == nullptr || table->busy) return 0;
  const bool over = HitTestEvent(event) != 0;
  // A pressed tile goes on even when the mouse is elsewhere, because it has to see the release to
  // drop its pressed flag.
  if (!over && !pressed) return 0;
  if (event.type == kivEvent::kMouseDown && over && (event.modifiers & kivEvent::kLeftButton)) {
    pressed = 1;
    event.claimed = 1;
  } else if (event.type == kivEvent::kMouseUp) {
    // Press and release must both fall on this tile; dragging off it before letting go cancels the
    // click.
    const bool click = pressed && over;
    pressed = 0;
    if (plane && plane->GetFocus() == this) plane->SetFocus(nullptr);
    if (click) {
      // Cleared before the group is looked at, so a click on a lone tile also counts as having
      // started.
      table->notStarted = 0;
      table->TileClicked(this);
    }
    event.claimed = 1;
  }
  return event.claimed;
}

void MJGravityUndoButton::DoClick(int32_t) {
  if (gBoard) gBoard->UndoLastMove();
}

// --- The board -----------------------------------------------------------------------

MJGravityTable::MJGravityTable() : random(std::make_unique<Random>()) {
  gBoard = this;
  random->Seed(ClockSeed());
}

MJGravityTable::~MJGravityTable() {
  for (MJGravityTile* t : tiles) delete t;
  DeleteOwned(undoButton);
  player.reset();
  // Cleared only while it still points here, so a table built before this one is destroyed stays
  // the current one.
  if (gBoard == this) gBoard = nullptr;
}

// A person at the seat brings their own block; otherwise the game's profile supplies it. With
// neither, the result is null, which the callers test for.
uint8_t* MJGravityTable::Block() {
  if (player && player->IsPerson()) return player->GetGameBlock();
  Game* game = TheGame();
  return game ? game->profile.GameBlock(kGame) : nullptr;
}

void MJGravityTable::EnableUndo(bool on) {
  if (plat::HasBackend()) plat::Get().EnableMenuItem(kUndoCommand, on);
}

gravity::Cells MJGravityTable::Cells() const {
  gravity::Cells c;
  for (int32_t i = 0; i < gravity::kCells; ++i)
    c[static_cast<size_t>(i)] = grid[static_cast<size_t>(i)]
                                    ? static_cast<int16_t>(grid[static_cast<size_t>(i)]->kind)
                                    : gravity::kEmpty;
  return c;
}

// A cell outside the board reads as empty, so callers need no range check of their own.
MJGravityTile* MJGravityTable::TileAt(int32_t column, int32_t row) const {
  if (column < 0 || column >= gravity::kColumns || row < 0 || row >= gravity::kRows) return nullptr;
  return grid[static_cast<size_t>(gravity::CellOf(column, row))];
}

int32_t MJGravityTable::CountTiles() const { return gravity::CountTiles(Cells()); }
bool MJGravityTable::AnyMoveLeft() const { return gravity::AnyMoveLeft(Cells()); }

// Full opacity is set again because a fade may have left the tile faint. The cell the tile came
// from is not cleared here: the caller does that first, or the grid would hold the tile twice.
void MJGravityTable::Place(MJGravityTile* tile, int32_t column, int32_t row) {
  tile->column = column;
  tile->row = row;
  tile->SetCel(tile->kind);
  tile->SetOpacity(255);
  tile->SetPosition(X(column), Y(row));
  tile->SetPriority(PriorityOf(column, row));
  tile->Show();
  grid[static_cast<size_t>(gravity::CellOf(column, row))] = tile;
}

// The views are made once and used again for later boards, one per cell. Each tile is either
// placed or put on the removed list, so the two together account for the whole set.
void MJGravityTable::LayOut(bool restoring, const gravity::State* saved) {
  if (tiles.empty()) {
    for (int32_t i = 0; i < gravity::kCells; ++i) {
      auto* t = new MJGravityTile(this);
      tiles.push_back(t);
      t->Init();
    }
  }
  grid.fill(nullptr);
  removed.clear();
  moving.clear();
  // With the replay flag the previous deal is kept and laid out again. On a restore, RestoreState
  // has already filled it from the saved state.
  if (!restoring && !replay) dealt = gravity::Deal(kinds, *random);
  if (BoardRoom* room = CurrentBoardRoom(); room && room->sound)
    room->sound->Play(mjart::kSoundDeal);
  const gravity::Cells& board = restoring && saved ? saved->board : dealt;
  size_t next = 0;
  for (int32_t c = 0; c < gravity::kColumns; ++c)
    for (int32_t r = gravity::kRows - 1; r >= 0; --r) {
      const size_t cell = static_cast<size_t>(gravity::CellOf(c, r));
      MJGravityTile* t = tiles[cell];
      t->undoColumn = t->undoRow = -1;
      t->direction = MJGravityTile::kNone;
      t->pressed = 0;
      if (board[cell] == gravity::kEmpty) {
        // An empty cell's view takes the next kind from the saved removed list and joins the new
        // list in the same order, so a later save writes that order again. The remainder keeps the
        // index in range, and a negative entry becomes kind 0.
        t->kind = saved ? std::max<int16_t>(saved->removed[next++ % gravity::kCells], 0) : 0;
        t->column = t->row = -1;
        t->Hide();
        removed.push_back(t);
        continue;
      }
      t->kind = board[cell];
      Place(t, c, r);
    }
}

void MJGravityTable::NewGame() {
  notStarted = 1;
  score = largestGroup = lastGroup = 0;
  // The number of kinds is the block's first two bytes, low byte first, held to 3 to 5: bytes 4
  // and 0 give 4, while a block of zeros gives 3. Without a block the earlier number stays.
  if (const uint8_t* block = Block()) kinds = std::clamp(block[0] | block[1] << 8, 3, 5);
  kindsLeft = kindsBefore = kinds;
  // The seat is made once and kept hidden; here it serves for the game block and the saved player
  // record.
  if (!player) player.reset(BoardCharacter::CreateForNextPlayer(0, 0, 0, nullptr));
  if (player) player->Hide(true);
  if (!undoButton) {
    MakeOwned(undoButton);
    undoButton->SetHotKey(kCtrlZ);
    undoButton->Init();
    undoButton->Show();
  }
  LayOut(false, nullptr);
  // Cleared after LayOut has read it, so a replay request lasts for one deal.
  replay = 0;
  SaveCurrentBoard();
  EnableUndo(false);
  lastGroup = 0;
}

void MJGravityTable::SaveCurrentBoard() {
  gravity::State s;
  s.deal = dealt;
  s.board = Cells();
  // Entries past the end of the removed list stay marked empty.
  s.removed.fill(gravity::kEmpty);
  for (size_t i = 0; i < removed.size() && i < s.removed.size(); ++i)
    s.removed[i] = static_cast<int16_t>(removed[i]->kind);
  s.score = score;
  s.kindsLeft = kindsLeft;
  s.largestGroup = largestGroup;
  if (const uint8_t* block = Block()) std::copy(block, block + 40, s.options.begin());
  gravity::Encode(s, state);
  int32_t counts[5] = {};
  for (int16_t k : s.board)
    if (k >= 0 && k < 5) ++counts[k];
  DebugPrint(
      "There are %d peacocks, %d circles, %d green dragons, %d blue dragons and %d red "
      "dragons.\n",
      counts[0], counts[1], counts[2], counts[3], counts[4]);
  // RestoreState and UndoLastMove zero lastGroup, so Undo is offered only after a move made on
  // this board.
  EnableUndo(lastGroup > 0);
}

void MJGravityTable::TileClicked(MJGravityTile* tile) {
  // A column below zero marks a tile that has left the board.
  if (busy || tile == nullptr || tile->column < 0) return;
  const std::vector<int32_t> group =
      gravity::Group(Cells(), gravity::CellOf(tile->column, tile->row));
  if (group.size() < 2) return;
  // Each tile on the board notes its cell, the group's own tiles included, before anything moves.
  // UndoLastMove puts them back from these notes.
  for (MJGravityTile* t : tiles)
    if (t->column >= 0) t->undoColumn = t->column, t->undoRow = t->row;
  scoreBefore = score;
  largestBefore = largestGroup;
  kindsBefore = kindsLeft;
  lastGroup = static_cast<int32_t>(group.size());
  largestGroup = std::max(largestGroup, lastGroup);
  moving.clear();
  // The cells are emptied at once, while the tiles keep their column until HideRemoved. They go to
  // the end of the removed list, where undo looks for them.
  for (int32_t cell : group) {
    MJGravityTile* t = grid[static_cast<size_t>(cell)];
    grid[static_cast<size_t>(cell)] = nullptr;
    moving.push_back(t);
    removed.push_back(t);
  }
  Game* game = TheGame();
  animate = game && game->GetAnimations() ? 1 : 0;
  busy = 1;
  if (RoomMJGravity* room = CurrentGravityRoom())
    room->Wake(animate ? RoomMJGravityScript::kFade : RoomMJGravityScript::kWholeMove, 10);
}

// Has to run before StartFall, which empties the moving list; the group's tiles would otherwise
// stay visible and still count as on the board.
void MJGravityTable::HideRemoved() {
  for (MJGravityTile* t : moving) {
    t->Hide();
    t->column = t->row = -1;
  }
  moving.clear();
}

void MJGravityTable::FadeRemoved(uint8_t opacity) {
  for (MJGravityTile* t : moving) {
    t->SetOpacity(opacity);
    t->Show();
  }
}

// Starts one row of falling: only a tile directly above an empty cell moves, and those resting on
// it follow in later calls. With tiles in rows 5 and 6 over an empty row 7, the tile in row 6
// moves and falling rises by 2. The result is false once nothing hangs.
bool MJGravityTable::StartFall() {
  moving.clear();
  falling = 0;
  for (int32_t r = gravity::kRows - 2; r >= 0; --r)
    for (int32_t c = 0; c < gravity::kColumns; ++c) {
      MJGravityTile* t = TileAt(c, r);
      if (t == nullptr || TileAt(c, r + 1) != nullptr) continue;
      t->direction = MJGravityTile::kDown;
      t->targetX = X(c);
      t->targetY = Y(r + 1);
      moving.push_back(t);
      // The tile and the tiles stacked above it.
      for (int32_t above = r; above >= 0 && TileAt(c, above); --above) ++falling;
    }
  return !moving.empty();
}

// Expects the falls to be over, because it takes an empty bottom cell for an empty column. Each
// column right of the first gap moves one to the left, so a wider gap takes several calls: with
// columns 4 and 5 empty, column 6 goes to 5 first and to 4 on the next call.
bool MJGravityTable::StartSlide() {
  moving.clear();
  int32_t gap = -1;
  for (int32_t c = 0; c < gravity::kColumns - 1 && gap < 0; ++c)
    if (TileAt(c, gravity::kRows - 1) == nullptr) gap = c;
  if (gap < 0) return false;
  for (int32_t c = gap + 1; c < gravity::kColumns; ++c)
    for (int32_t r = gravity::kRows - 1; r >= 0 && TileAt(c, r); --r) {
      MJGravityTile* t = TileAt(c, r);
      t->direction = MJGravityTile::kLeft;
      t->targetX = X(c - 1);
      t->targetY = Y(r);
      moving.push_back(t);
    }
  return !moving.empty();
}

// With animation a fall of 38 pixels takes four steps of 10 and a slide of 32 takes four of 8;
// Place then sets the exact spot, so going past the target does no harm. Without animation each
// tile arrives in a single call.
bool MJGravityTable::StepMoves() {
  std::vector<MJGravityTile*> still;
  for (MJGravityTile* t : moving) {
    int32_t x = t->GetX(), y = t->GetY();
    if (t->direction == MJGravityTile::kDown) y = animate ? y + kStepY : t->targetY;
    if (t->direction == MJGravityTile::kLeft) x = animate ? x - kStepX : t->targetX;
    const bool arrived = (t->direction == MJGravityTile::kDown && y >= t->targetY) ||
                         (t->direction == MJGravityTile::kLeft && x <= t->targetX);
    if (!arrived) {
      t->SetPosition(x, y);
      still.push_back(t);
      continue;
    }
    // The old cell is cleared before the new one is filled, and this relies on the list's order. A
    // slide lists columns from left to right; the other way round, a tile's clearing would wipe
    // out the neighbour just placed in its cell.
    grid[static_cast<size_t>(gravity::CellOf(t->column, t->row))] = nullptr;
    const int32_t c = t->direction == MJGravityTile::kLeft ? t->column - 1 : t->column;
    const int32_t r = t->direction == MJGravityTile::kDown ? t->row + 1 : t->row;
    t->direction = MJGravityTile::kNone;
    Place(t, c, r);
  }
  // The tiles still on their way keep their cells until they arrive.
  moving = still;
  return !moving.empty();
}

void MJGravityTable::AwardGroup() {
  score = gravity::AddPoints(score, gravity::GroupPoints(lastGroup, kinds));
}

bool MJGravityTable::AwardVanishedKind() {
  const int32_t now = gravity::CountKinds(Cells());
  // Lowering kindsLeft makes a vanished kind pay once, however often this is called afterwards.
  if (now >= kindsLeft) return false;
  kindsLeft = now;
  score = gravity::AddPoints(score, gravity::KindPoints(kinds));
  return true;
}

void MJGravityTable::AwardSlide() { score = gravity::AddPoints(score, gravity::kSlidePoints); }
void MJGravityTable::AwardCleared() { score = gravity::AddPoints(score, gravity::kClearedPoints); }

void MJGravityTable::ShowAllTiles() {
  for (MJGravityTile* t : tiles)
    if (t->column >= 0) t->Show();
}

void MJGravityTable::UndoLastMove() {
  if (busy || lastGroup == 0) return;
  // Emptied first, since Place would leave tiles in the cells they are moved away from.
  grid.fill(nullptr);
  for (MJGravityTile* t : tiles)
    if (t->column >= 0 && t->undoColumn >= 0) Place(t, t->undoColumn, t->undoRow);
  // The last lastGroup entries of the removed list are the tiles of this move; earlier ones stay
  // off the board.
  for (int32_t i = 0; i < lastGroup && !removed.empty(); ++i) {
    MJGravityTile* t = removed.back();
    removed.pop_back();
    if (t->undoColumn >= 0) Place(t, t->undoColumn, t->undoRow);
  }
  // The move's points go back with it.
  score = scoreBefore;
  largestGroup = largestBefore;
  kindsLeft = kindsBefore;
  // Zeroed before the save, which reads it to set the Undo command; it also makes a second undo do
  // nothing.
  lastGroup = 0;
  SaveCurrentBoard();
  ShowAllTiles();
  EnableUndo(false);
}

void MJGravityTable::RecordStatistics() {
  uint8_t* b = Block();
  if (b == nullptr) return;
  const int32_t left = CountTiles();
  // Read before it is raised, because zero here marks the first game for the fewest-tiles entry
  // below.
  const int32_t played = I32(b, kPlayed);
  SetI32(b, kPlayed, played + 1);
  SetI32(b, kTotal, I32(b, kTotal) + score);
  if (left == 0) SetI32(b, kWon, I32(b, kWon) + 1);
  SetI32(b, kBest, std::max(I32(b, kBest), score));
  SetI32(b, kLargest, std::max(I32(b, kLargest), largestGroup));
  // The first game sets the fewest tiles left (a new profile holds 0).
  SetI32(b, kFewest, played <= 0 ? left : std::min(I32(b, kFewest), left));
  if (player) player->SaveGameBlock();
}

void MJGravityTable::SaveState() { SaveCurrentBoard(); }

void MJGravityTable::RestoreState() {
  gravity::State s;
  // Nothing has been changed yet, so a state that is refused leaves the present board as it was.
  if (!gravity::Check(state, sizeof state) || !gravity::Decode(state, sizeof state, s)) return;
  if (uint8_t* b = Block()) std::copy(s.options.begin(), s.options.end(), b);
  kinds = std::clamp(s.options[0] | s.options[1] << 8, 3, 5);
  dealt = s.deal;
  moving.clear();
  LayOut(true, &s);
  score = s.score;
  kindsLeft = kindsBefore = s.kindsLeft;
  largestGroup = s.largestGroup;
  busy = 0;
  notStarted = 0;
  if (BoardRoom* room = CurrentBoardRoom(); room && room->boardSave)
    room->boardSave->ForgetCurrentFile();
  // LayOut has wiped the tiles' undo cells, so there is no move to take back after a restore.
  lastGroup = 0;
  EnableUndo(false);
  if (RoomMJGravity* room = CurrentGravityRoom()) room->Wake(RoomMJGravityScript::kTurn, 0);
}

void MJGravityTable::WritePlayers() {
  BoardRoom* room = CurrentBoardRoom();
  if (room && room->boardSave) room->boardSave->SetPlayerRecord(0, player.get());
}
