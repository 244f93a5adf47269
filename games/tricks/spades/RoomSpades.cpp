#include "games/tricks/spades/RoomSpades.h"

#include "games/tricks/spades/SpadesGame.h"
#include "shell/Game.h"
#include "shell/MenuCommands.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"

namespace {

RoomSpades* gRoomSpades = nullptr;

kivRoom* MakeRoomSpades(int32_t, int32_t) { return new RoomSpades(); }

void ForwardCommand(int32_t command) {
  if (RoomSpades* room = TheRoomSpades()) room->DoGameCommand(command);
}

}  // namespace

RoomSpades* TheRoomSpades() { return gRoomSpades; }

void InstallSpadesRoom() {
  SetRoomMaker(kRoomSpades, &MakeRoomSpades);
  SetCommandReceiver(CommandReceiver::kSpadesRoom, &ForwardCommand);
}

RoomSpades::RoomSpades() : TrickRoom("Spades", kMenuBar) { gRoomSpades = this; }

RoomSpades::~RoomSpades() {
  game.reset();
  if (gRoomSpades == this) gRoomSpades = nullptr;
}

void RoomSpades::DoFrame() {
  BoardRoom::DoFrame();
  if (game) game->UpdateTurnCharacter();
}

BoardCharacter* RoomSpades::SeatCharacter(int32_t seat) const {
  return game ? game->Character(seat) : nullptr;
}

SavedGameBlock RoomSpades::SaveBlock() {
  SavedGameBlock block;
  if (!game) return block;
  block.data = game->SaveBlock();
  block.size = spades::kRecordSize;
  block.check = &spades::CheckRecord;
  return block;
}

TrickTable* RoomSpades::Table() const { return game.get(); }

void RoomSpades::ScriptStep(kivScript&, int32_t state) {
  if (state == 0) {
    if (!game) game = std::make_unique<SpadesGame>(*this);
    game->SetUpTable();
    game->StartHand();
    if (Game* shell = TheGame()) shell->ShowGettingStarted(kRoomSpades);
    return;
  }
  if (!game) return;
  switch (state) {
    case 1:
      game->DealOrScore(1);
      break;
    case 2:
      game->CollectTrick();
      break;
    case 3:
      game->ClearTrick();
      break;
    case 4:
      game->CheckGameOver();
      break;
    case 5:
      game->ShowStandings();
      break;
    case 6:
      game->NextTurn();
      break;
    case 7:
      game->PlayShuffleSound();
      break;
    case 8:
      game->StartDeal();
      break;
    case 9:
      game->BidTurn(0);
      break;
    case 10:
      game->PlayTurn(0);
      break;
    case 11:
      game->AfterCardPlayed();
      break;
    case 12:
      game->StartNextGame();
      break;
    case 13:
      game->EndGame();
      break;
    default:
      break;
  }
}

int32_t RoomSpades::IsWaitingForUser() { return game && game->IsWaitingForUser() ? 1 : 0; }

int32_t RoomSpades::IsChatterBlocked(BoardCharacter* character) {
  return game && game->IsChatterBlocked(character) ? 1 : 0;
}

void RoomSpades::SaveGameState() {
  if (game) game->SaveGameState();
}

void RoomSpades::RestoreGameState() {
  if (!game) return;
  game->RestoreGameState();
  SyncSignedInPlayers();
}

void RoomSpades::SettingsChanged() {
  if (game) game->SettingsChanged();
}

void RoomSpades::NewGame() {
  if (game) game->ConfirmNewGame();
}

void RoomSpades::ApplySeats() {
  TrickRoom::ApplySeats();
  if (game) game->SeatsChanged();
}

int32_t RoomSpades::IsPreGame() { return game && game->IsPreGame() ? 1 : 0; }

int32_t RoomSpades::DoGameCommand(int32_t command) {
  return game ? game->DoGameCommand(command) : 0;
}
