#include "games/tricks/euchre/RoomEuchre.h"

#include "engine/kiv/kivGame.h"
#include "engine/kivSound.h"
#include "games/tricks/euchre/EuchreGame.h"
#include "shell/Game.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"

namespace {

RoomEuchre* gRoomEuchre = nullptr;

kivRoom* MakeRoomEuchre(int32_t, int32_t) { return new RoomEuchre(); }

}  // namespace

RoomEuchre* TheRoomEuchre() { return gRoomEuchre; }

void InstallEuchreRoom() { SetRoomMaker(kRoomEuchre, &MakeRoomEuchre); }

RoomEuchre::RoomEuchre() : TrickRoom("Euchre", kMenuBar) { gRoomEuchre = this; }

RoomEuchre::~RoomEuchre() {
  game.reset();
  if (gRoomEuchre == this) gRoomEuchre = nullptr;
}

void RoomEuchre::Init() {
  TrickRoom::Init();
  if (!game) game = std::make_unique<EuchreGame>(*this);
  if (gGame && gGame->GetSound()) gGame->GetSound()->Stop();
}

void RoomEuchre::DoFrame() {
  TrickRoom::DoFrame();
  if (game) game->FrameTick();
}

BoardCharacter* RoomEuchre::SeatCharacter(int32_t seat) const {
  return game ? game->PlayerCharacter(seat) : nullptr;
}

SavedGameBlock RoomEuchre::SaveBlock() {
  SavedGameBlock block;
  if (!game) return block;
  block.data = game->SaveBlock();
  block.size = euchre::kSavedBlockSize;
  block.check = &EuchreGame::CheckSavedBlock;
  return block;
}

TrickTable* RoomEuchre::Table() const { return game.get(); }

void RoomEuchre::ScriptStep(kivScript& script, int32_t state) {
  if (game) game->Step(script, state);
}

int32_t RoomEuchre::IsWaitingForUser() { return game && game->IsWaitingForUser() ? 1 : 0; }

int32_t RoomEuchre::IsChatterBlocked(BoardCharacter* character) {
  return game && game->IsChatterBlocked(character) ? 1 : 0;
}

void RoomEuchre::SaveGameState() {
  if (game) game->SaveGameState();
}

void RoomEuchre::RestoreGameState() {
  if (!game) return;
  game->RestoreGameState();
  SyncSignedInPlayers();
}

void RoomEuchre::ShowStandings() {
  if (game) game->ShowStandings(0);
}

void RoomEuchre::SettingsChanged() {
  if (game) game->SettingsChanged();
}

void RoomEuchre::NewGame() {
  if (game) game->NewGame();
}

void RoomEuchre::LoadSeats() {
  TrickRoom::LoadSeats();
  for (int32_t seat = 0; seat < kSeats; ++seat) RefreshSeatOptions(seat);
}

void RoomEuchre::ApplySeats() {
  TrickRoom::ApplySeats();
  if (game) game->SyncSeatsFromCharacters();
}

int32_t RoomEuchre::IsPreGame() { return game && !game->IsPreGame() ? 0 : 1; }
