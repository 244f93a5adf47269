// The steps the whole-program runs of the Mahjong tile games share: the
// lobby's Mahjong table, a game's button in the selection room and a choice
// of its dialog, a free pair picked with the mouse, and the OK and Leave
// buttons of the dialogs at a game's end.
#pragma once
#include <cstdint>

#include "engine/kiv/kivPlane.h"
#include "mahjong/RoomMahJongSelection.h"
#include "mahjong/TileLayout.h"
#include "shell/Game.h"
#include "shell/Room0.h"
#include "tests/game/ScriptedGame.h"
#include "tests/mahjong/mahjong_world.h"

namespace gametest {

// In the main lobby: clicks the Mahjong table. False while the lobby and
// its buttons are not up yet.
inline bool ClickMahjongTable(Game& game, uint64_t now) {
  auto* lobby = dynamic_cast<Room0*>(game.GetRoom());
  if (lobby == nullptr || lobby->GetButton(1) == nullptr) return false;
  ClickOn(now + 200, lobby->GetButton(1));
  return true;
}

// In the Mahjong selection room: clicks the button of game `index` (0
// Davivud Aveze, 1 Zivode Razir, 2 Gravity Tiles) and returns the room;
// null while the room is not up yet.
inline RoomMahJongSelection* ClickMahjongGame(int32_t index, uint64_t now) {
  RoomMahJongSelection* room = CurrentMahjongSelection();
  if (room == nullptr || room->GetButton(index) == nullptr) return nullptr;
  ClickOn(now + 200, room->GetButton(index));
  return room;
}

// In the selection room's dialog of the chosen game: clicks choice `index`
// (0 "One Player", 2 "Layout Maker") and returns the dialog; null while it
// is not shown.
inline MahjongSelectDialog* ClickMahjongChoice(int32_t index, uint64_t now) {
  RoomMahJongSelection* room = CurrentMahjongSelection();
  MahjongSelectDialog* d = room != nullptr ? room->GetDialog() : nullptr;
  if (d == nullptr) return nullptr;
  ClickOn(now + 200, d->GetButton(index), d->left, d->top);
  return d;
}

// Picks the first free pair of the grid with two clicks; false when the
// grid has none.
inline bool ClickFreePair(TileLayout& grid, uint64_t now) {
  const auto [a, b] = mjtest::FirstFreePair(grid);
  if (a == nullptr) return false;
  RunBackend()->QueueClick(now + 50, mjtest::FaceX(a), mjtest::FaceY(a));
  RunBackend()->QueueClick(now + 150, mjtest::FaceX(b), mjtest::FaceY(b));
  return true;
}

// The OK button of a game's score dialog, and "Leave" in the dialog that
// offers the next game.
inline void ClickScoreOk(uint64_t now, const kivPlane& d) {
  RunBackend()->QueueClick(now + 300, d.left + 426, d.top + 150);
}
inline void ClickLeave(uint64_t now, const kivPlane& d) {
  RunBackend()->QueueClick(now + 300, d.left + 209, d.top + 139);
}

}  // namespace gametest
