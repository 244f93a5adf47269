/*
 * Connects the solitaire library to the shell through function pointers: a room maker for the
 * factory, a SolitaireLink of callbacks and the standings opener. The switch and undo callbacks
 * look up the current room or game when called and do nothing without one.
 */
#include "solitaire/SolitaireRooms.h"

#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"
#include "solitaire/RoomSol.h"
#include "solitaire/SolGameTable.h"
#include "solitaire/SolStandings.h"
#include "solitaire/Solitaire_Game.h"

namespace {

kivRoom* MakeRoomSol(int32_t, int32_t) { return new RoomSol(); }

void SwitchSolitaireGame() {
  if (RoomSol* room = CurrentRoomSol()) room->SwitchGame();
}

// A number can be in the game table without a make function; it then counts as not playable.
bool IsPlayable(int32_t number) {
  const SolGameInfo* info = FindSolGame(number);
  return info != nullptr && info->make != nullptr;
}

// The Undo menu item: as Ctrl+Z, never while a card moves or undo runs.
void UndoSolitaireMove() {
  Solitaire_Game* game = CurrentSolGame();
  if (game != nullptr && !game->cardInMotion && !game->undoing) game->UndoMove();
}

}  // namespace

void InstallSolitaireRooms() {
  SetRoomMaker(kRoomSolitaire, &MakeRoomSol);
  SolitaireLink link;
  link.gameNumber = &RoomSol::GetGameNumber;
  link.gameName = &RoomSol::GetGameName;
  link.switchGame = &SwitchSolitaireGame;
  link.setGameNumber = &RoomSol::SetGameNumber;
  link.isPlayable = &IsPlayable;
  link.undoMove = &UndoSolitaireMove;
  SetSolitaireLink(link);
  Solitaire_Game::SetStandingsOpener(&OpenSolStandings);
}
