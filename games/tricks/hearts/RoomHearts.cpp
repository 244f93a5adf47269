#include "games/tricks/hearts/RoomHearts.h"

#include "games/tricks/hearts/HeartsGame.h"
#include "shell/Game.h"
#include "shell/MenuCommands.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"

namespace {

RoomHearts* gRoomHearts = nullptr;

kivRoom* MakeRoomHearts(int32_t, int32_t) { return new RoomHearts(); }

void ForwardCommand(int32_t command) {
  if (RoomHearts* room = TheRoomHearts()) room->DoGameCommand(command);
}

}  // namespace

RoomHearts* TheRoomHearts() { return gRoomHearts; }

void InstallHeartsRoom() {
  SetRoomMaker(kRoomHearts, &MakeRoomHearts);
  SetCommandReceiver(CommandReceiver::kHeartsRoom, &ForwardCommand);
}

RoomHearts::RoomHearts() : TrickRoom("Hearts", kMenuBar) { gRoomHearts = this; }

RoomHearts::~RoomHearts() {
  game.reset();
  if (gRoomHearts == this) gRoomHearts = nullptr;
}

void RoomHearts::DoFrame() {
  BoardRoom::DoFrame();
  if (game) game->UpdateTurnCharacter();
}

BoardCharacter* RoomHearts::SeatCharacter(int32_t seat) const {
  return game ? game->Character(seat) : nullptr;
}

SavedGameBlock RoomHearts::SaveBlock() {
  SavedGameBlock block;
  if (!game) return block;
  block.data = game->SaveBlock();
  block.size = hearts::kRecordSize;
  block.check = &hearts::CheckRecord;
  return block;
}

TrickTable* RoomHearts::Table() const { return game.get(); }

void RoomHearts::ScriptStep(kivScript& script, int32_t state) {
  if (state == 0) {
    if (!game) game = std::make_unique<HeartsGame>(*this);
    game->SetUp();
    game->StartGame();
    if (Game* shell = TheGame()) shell->ShowGettingStarted(kRoomHearts);
    return;
  }
  if (!game) return;
  switch (state) {
    case 1:
      game->ContinueHand(1);
      break;
    case 2:
      game->CollectTrick();
      break;
    case 3:
      game->WaitAfterTrick();
      break;
    case 4:
      game->EndTrick();
      break;
    case 5:
      game->NextTurn();
      break;
    case 6:
      game->PlayShuffleSound();
      break;
    case 7:
      game->StartDeal();
      break;
    case 8:
      game->PassTurn(0);
      break;
    case 9:
      game->PlayTurn(0);
      break;
    case 10:
      game->AfterCardPlayed();
      break;
    case 11:
      game->StartNextGame();
      break;
    case 12:
      game->FinishPassing();
      break;
    case 13:
      game->ScoreHand(1);
      break;
    case 14:
      game->ScoreHand(2);
      break;
    default:
      (void)script;
      break;
  }
}

int32_t RoomHearts::IsWaitingForUser() { return game && game->IsWaitingForUser() ? 1 : 0; }

void RoomHearts::SaveGameState() {
  if (game) game->SaveGameState();
}

void RoomHearts::RestoreGameState() {
  if (!game) return;
  game->RestoreGameState();
  SyncSignedInPlayers();
}

void RoomHearts::ShowStandings() {
  if (game) game->ShowStandings();
}

void RoomHearts::SettingsChanged() {
  if (game) game->SettingsChanged();
}

void RoomHearts::NewGame() {
  if (game) game->NewGame();
}

void RoomHearts::ApplySeats() {
  TrickRoom::ApplySeats();
  if (game) game->SyncSeatsFromCharacters();
}

int32_t RoomHearts::IsPreGame() {
  if (!game) return 1;
  return game->IsPreGame() ? 1 : 0;
}

int32_t RoomHearts::DoGameCommand(int32_t command) {
  return game ? game->DoGameCommand(command) : 0;
}
