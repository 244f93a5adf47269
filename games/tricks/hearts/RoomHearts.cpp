/*
 * Drives the Hearts game from the room's script and passes the room's operations on to it. State 0
 * makes the game, and each later state calls one step of it. Until then the room has no game, so
 * the operations test for one first.
 */
#include "games/tricks/hearts/RoomHearts.h"

#include "shell/Game.h"
#include "shell/MenuCommands.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"

RoomHearts* TheRoomHearts() { return RoomHearts::Current(); }

void InstallHeartsRoom() {
  SetRoomMaker(kRoomHearts, &RoomHearts::Make);
  SetCommandReceiver(CommandReceiver::kHeartsRoom, &RoomHearts::ForwardCommand);
}

RoomHearts::RoomHearts() : TrickGameRoom("Hearts", kMenuBar, {hearts::kRecordSize, &hearts::CheckRecord}) {}

void RoomHearts::DoFrame() {
  TrickRoom::DoFrame();
  if (game) game->UpdateTurnCharacter();
}

void RoomHearts::ScriptStep(kivScript& script, int32_t state) {
  // This state is handled before the null test below because it creates the game; SetUp comes
  // before StartGame.
  if (state == 0) {
    HeartsGame& made = MakeGame();
    made.SetUp();
    made.StartGame();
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

void RoomHearts::ShowStandings() {
  if (game) game->ShowStandings();
}

void RoomHearts::NewGame() {
  if (game) game->NewGame();
}

void RoomHearts::ApplySeats() {
  // The base room applies the seats first, so that the game then syncs with the characters as they
  // now stand.
  TrickRoom::ApplySeats();
  if (game) game->SyncSeatsFromCharacters();
}
