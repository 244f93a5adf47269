/*
 * Runs the Cribbage table's room and passes the board-room calls to the game it owns. Init
 * attaches a script whose state changes arrive at Step, and the first Step creates the game. Calls
 * that come earlier find no game, so they skip the game's part or give a default answer.
 */
#include "games/cribgin/cribbage/RoomCrib.h"

#include "engine/MenuBar.h"
#include "engine/kiv/kivGame.h"
#include "games/cribgin/cribbage/CribbageGame.h"
#include "shell/Game.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"
#include "shell/players/BoardCharacter.h"

namespace {

RoomCrib* gRoomCrib = nullptr;

kivRoom* MakeRoomCrib(int32_t, int32_t) { return new RoomCrib(); }

}  // namespace

RoomCrib* TheRoomCrib() { return gRoomCrib; }

void InstallCribbageRoom() { SetRoomMaker(kRoomCribbage, &MakeRoomCrib); }

void RoomCribScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  room.Step(newState);
}

RoomCrib::RoomCrib() {
  gRoomCrib = this;
  if (gGame) gGame->SetWindowTitle("Cribbage");
}

// The game goes first, while TheRoomCrib still finds this room. The pointer is cleared only if it
// still names this room, so a newer room stays registered.
RoomCrib::~RoomCrib() {
  game.reset();
  if (gGame) gGame->SetWindowTitle(nullptr);
  if (gRoomCrib == this) gRoomCrib = nullptr;
}

void RoomCrib::Init() {
  BoardRoom::Init();
  if (!boardSave) MakeBoardSave();
  LoadMenuBar(kMenuBar);
  SetScript(new RoomCribScript(*this));
}

void RoomCrib::Step(int32_t state) {
  if (!game) game = std::make_unique<CribbageGame>(*this);
  game->Step(state);
}

int32_t RoomCrib::IsWaitingForUser() { return game && game->IsWaitingForUser() ? 1 : 0; }

void RoomCrib::SetCardBack(int32_t) {
  if (game) game->RedrawBacks();
}

void RoomCrib::SetCardFaceSet(int32_t) {
  if (game) game->RedrawFaces();
}

void RoomCrib::SaveRestore(int32_t mode) {
  if (!boardSave || !game) return;
  boardSave->SaveRestore(game->SaveBlock(), mode);
}

// The base class writes first, then each seat that has a character gets its record set from the
// game.
void RoomCrib::WriteSavePlayers() {
  BoardRoom::WriteSavePlayers();
  if (!boardSave || !game) return;
  for (int32_t seat = 0; seat < 2; ++seat)
    if (BoardCharacter* c = game->Character(seat)) boardSave->SetPlayerRecord(seat, c);
}

void RoomCrib::SaveGameState() {
  if (game) game->SaveGameState();
}

void RoomCrib::RestoreGameState() {
  if (!game) return;
  game->RestoreGameState();
  SyncSignedInPlayers();
}

void RoomCrib::ShowStandings() {
  if (game) game->ShowStandings();
}

void RoomCrib::SettingsChanged() {
  if (game) game->SettingsChanged();
}

void RoomCrib::NewGame() {
  if (game) game->NewGame();
}

// A missing game counts as not yet started, so PegChoicesLocked does not lock the peg choices on
// that account.
int32_t RoomCrib::IsPreGame() { return !game || game->IsPreGame() ? 1 : 0; }
