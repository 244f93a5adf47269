#include "games/tricks/pinochle/RoomPinochle.h"

#include "engine/DebugLog.h"
#include "engine/kivSound.h"
#include "games/tricks/pinochle/PinochleGame.h"
#include "games/tricks/pinochle/PinochleRecord.h"
#include "shell/Game.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"
#include "shell/players/BoardCharacter.h"

namespace {

RoomPinochle* gRoomPinochle = nullptr;

kivRoom* MakeRoomPinochle(int32_t, int32_t) { return new RoomPinochle(); }

}  // namespace

RoomPinochle* TheRoomPinochle() { return gRoomPinochle; }

void InstallPinochleRoom() { SetRoomMaker(kRoomPinochle, &MakeRoomPinochle); }

RoomPinochle::RoomPinochle() : TrickRoom("Pinochle", kMenuBar) { gRoomPinochle = this; }

RoomPinochle::~RoomPinochle() {
  DebugPrint("~RoomPinochle\n");
  game.reset();
  if (gRoomPinochle == this) gRoomPinochle = nullptr;
}

void RoomPinochle::Init() {
  TrickRoom::Init();
  if (!game) game = std::make_unique<PinochleGame>(*this);
  if (gGame && gGame->GetSound()) gGame->GetSound()->Stop();
}

void RoomPinochle::DoFrame() {
  TrickRoom::DoFrame();
  if (game) game->MarkTurnPlayer();
}

BoardCharacter* RoomPinochle::SeatCharacter(int32_t seat) const {
  return game ? game->PlayerCharacter(seat) : nullptr;
}

SavedGameBlock RoomPinochle::SaveBlock() {
  SavedGameBlock block;
  if (!game) return block;
  block.data = game->SaveBlock();
  block.size = pinochle::kRecordSize;
  block.check = &PinochleGame::CheckSavedBlock;
  return block;
}

TrickTable* RoomPinochle::Table() const { return game.get(); }

void RoomPinochle::ScriptStep(kivScript& script, int32_t state) {
  if (game) game->Step(script, state);
}

int32_t RoomPinochle::IsWaitingForUser() { return game && game->IsWaitingForUser() ? 1 : 0; }

int32_t RoomPinochle::IsChatterBlocked(BoardCharacter* character) {
  return game && game->IsChatterBlocked(character) ? 1 : 0;
}

void RoomPinochle::SaveGameState() {
  if (game) game->SaveGameState();
}

void RoomPinochle::RestoreGameState() {
  if (!game) return;
  game->RestoreGameState();
  SyncSignedInPlayers();
}

void RoomPinochle::ShowStandings() {
  if (game) game->ShowStandings();
}

void RoomPinochle::SettingsChanged() {
  if (game) game->SettingsChanged();
}

void RoomPinochle::NewGame() {
  if (game) game->NewGame();
}

void RoomPinochle::LoadSeats() {
  TrickRoom::LoadSeats();
  for (int32_t seat = 0; seat < kSeats; ++seat) RefreshSeatOptions(seat);
}

void RoomPinochle::ApplySeats() {
  TrickRoom::ApplySeats();
  if (game) game->SyncSeatsFromCharacters();
}

int32_t RoomPinochle::IsPreGame() { return game && !game->IsPreGame() ? 0 : 1; }
