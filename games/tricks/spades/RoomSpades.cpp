/*
 * Runs the Spades room by mapping script states to steps of SpadesGame. State 0 has to come first,
 * since it makes the game; until then the other states do nothing and the room operations here
 * skip their calls to the game.
 */
#include "games/tricks/spades/RoomSpades.h"

#include "shell/Game.h"
#include "shell/MenuCommands.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"

RoomSpades* TheRoomSpades() { return RoomSpades::Current(); }

void InstallSpadesRoom() {
  SetRoomMaker(kRoomSpades, &RoomSpades::Make);
  SetCommandReceiver(CommandReceiver::kSpadesRoom, &RoomSpades::ForwardCommand);
}

RoomSpades::RoomSpades() : TrickGameRoom("Spades", kMenuBar, {spades::kRecordSize, &spades::CheckRecord}) {}

void RoomSpades::DoFrame() {
  TrickRoom::DoFrame();
  if (game) game->UpdateTurnCharacter();
}

void RoomSpades::ScriptStep(kivScript&, int32_t state) {
  // The table is set up before the hand starts. The shell may be absent, and then only the
  // getting-started display is skipped.
  if (state == 0) {
    SpadesGame& made = MakeGame();
    made.SetUpTable();
    made.StartHand();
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

int32_t RoomSpades::IsChatterBlocked(BoardCharacter* character) {
  // Without a game the answer is 0, so chatter is not blocked.
  return game && game->IsChatterBlocked(character) ? 1 : 0;
}

void RoomSpades::NewGame() {
  if (game) game->ConfirmNewGame();
}

void RoomSpades::ApplySeats() {
  // The base stores the seats first, so that the game finds the new ones when it is told.
  TrickRoom::ApplySeats();
  if (game) game->SeatsChanged();
}
