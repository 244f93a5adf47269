/*
 * Connects the room to its one game object: script states, frames and the board-room operations
 * are passed on to it. No game exists until the script's new-match state arrives, so the
 * forwarding methods test the pointer first. The constructor publishes the room through a global
 * pointer, which the destructor withdraws.
 */
#include "games/cribgin/gin/RoomGin.h"

#include "engine/kiv/kivEvent.h"
#include "games/cribgin/gin/GinCard.h"
#include "games/cribgin/gin/GinGame.h"
#include "platform/Types.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"

namespace {

RoomGin* gRoomGin = nullptr;

kivRoom* MakeRoomGin(int32_t, int32_t) { return new RoomGin(); }

}  // namespace

RoomGin* TheRoomGin() { return gRoomGin; }

void InstallGinRoom() { SetRoomMaker(kRoomGinRummy, &MakeRoomGin); }

RoomGin::RoomGin() : TrickRoom("Gin Rummy", kMenuBar) { gRoomGin = this; }

// The game goes first, while TheRoomGin still returns this room. The Shift flag lives outside the
// room, so it is cleared lest a held key carry over to the next one.
RoomGin::~RoomGin() {
  game.reset();
  SetGinShiftHeld(false);
  if (gRoomGin == this) gRoomGin = nullptr;
}

int32_t RoomGin::HandleEvent(kivEvent& event) {
  // The Shift key as the input says it is: key presses of Shift itself,
  // and the state every mouse event carries.
  if ((event.type == kivEvent::kKeyDown || event.type == kivEvent::kKeyUp) && event.key == plat::VK_SHIFT)
    SetGinShiftHeld(event.type == kivEvent::kKeyDown);
  else if (event.type == kivEvent::kMouseDown || event.type == kivEvent::kMouseUp ||
           event.type == kivEvent::kMouseMove)
    SetGinShiftHeld((event.modifiers & kivEvent::kShift) != 0);
  return BoardRoom::HandleEvent(event);
}

void RoomGin::DoFrame() {
  BoardRoom::DoFrame();
  if (game) game->UpdateManualSort(GinShiftHeld());
}

BoardCharacter* RoomGin::SeatCharacter(int32_t seat) const {
  return game ? game->Character(seat) : nullptr;
}

SavedGameBlock RoomGin::SaveBlock() {
  SavedGameBlock block;
  if (!game) return block;
  block.data = game->SaveBlock();
  block.size = gin::kRecordSize;
  block.check = &GinGame::CheckSavedBlock;
  return block;
}

// A repeated new-match state keeps the existing game; any other state arriving before the first
// one is dropped.
void RoomGin::ScriptStep(kivScript&, int32_t state) {
  if (state == gin::kStateNewMatch && !game) game = std::make_unique<GinGame>(*this);
  if (game) game->Step(state);
}

void RoomGin::SetCardBack(int32_t) {
  if (game) game->RedrawBacks();
}

void RoomGin::SetCardFaceSet(int32_t) {
  if (game) game->RedrawFaces();
}

int32_t RoomGin::IsWaitingForUser() { return game && game->IsWaitingForUser() ? 1 : 0; }

void RoomGin::SaveGameState() {
  if (game) game->SaveGameState();
}

void RoomGin::RestoreGameState() {
  if (!game) return;
  game->RestoreGameState();
  SyncSignedInPlayers();
}

void RoomGin::ShowStandings() {
  if (game) game->ShowStandings();
}

void RoomGin::SettingsChanged() {
  if (game) game->SettingsChanged();
}

void RoomGin::NewGame() {
  if (game) game->NewGame();
}

// Having no game yet counts as pre-game.
int32_t RoomGin::IsPreGame() { return !game || game->IsPreGame() ? 1 : 0; }
