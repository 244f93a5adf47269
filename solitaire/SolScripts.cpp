/*
 * Turns each script state into calls on the current Solitaire_Game, which is looked up again at
 * every state change; without one, nothing beyond the base call happens. The room script starts a
 * child deal script and stays in its deal state until that child sends it on to idle. The child
 * alternates between dealing a card and choosing the next pile for as long as the game's dealing
 * flag is set. SetNextState picks where a script goes, and SetTicks(0) lets it go there without a
 * wait.
 */
#include "solitaire/SolScripts.h"

#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/players/BoardCharacter.h"
#include "solitaire/Solitaire_Game.h"

// --- RoomSolScript -------------------------------------------------------------

void RoomSolScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  Solitaire_Game* game = CurrentSolGame();
  if (game == nullptr) return;
  switch (static_cast<SolScriptState>(newState)) {
    case SolScriptState::kSetUp:
      game->SetUpGame();
      SetTicks(solfw::kSetUpTicks);
      if (Game* shell = TheGame()) shell->ShowGettingStarted(kRoomSolitaire);
      break;
    case SolScriptState::kDeal:
      // No ticks are set here: the child's last state gives this script its next state and its
      // ticks.
      SetChild(new SolDealScript());
      break;
    case SolScriptState::kIdle:
      game->CheckGameOver();
      break;
    case SolScriptState::kFinishAutoMove:
      game->FinishAutoMove();
      break;
    case SolScriptState::kWinAnimation:
      WinAnimation(*game);
      break;
    case SolScriptState::kStandings:
      if (BoardRoom* room = CurrentBoardRoom()) room->EnableSaveMenu(0);
      game->ShowStandings(0);
      break;
    default:
      // State 1: the deal starts at the next frame.
      if (newState == 1) SetTicks(0);
      break;
  }
}

void RoomSolScript::WinAnimation(Solitaire_Game& game) {
  // Set before anything can return, so that every path, with or without a room or an animation,
  // leads to the standings.
  SetNextState(static_cast<int32_t>(SolScriptState::kStandings));
  BoardRoom* room = CurrentBoardRoom();
  if (room == nullptr) {
    SetTicks(0);
    return;
  }
  room->EnableSaveMenu(0);
  BoardCharacter* player = game.GetPlayer(0);
  Game* shell = TheGame();
  const std::string name = player != nullptr ? player->GetName()
                           : shell != nullptr ? shell->GetUserName()
                                              : std::string();
  room->StartWinAnimation(this, name);
  // Without a win animation in the program the standings follow at once.
  if (!room->winAnimation || !room->winAnimation->IsRunning()) SetTicks(0);
}

// --- SolDealScript ---------------------------------------------------------------

void SolDealScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  Solitaire_Game* game = CurrentSolGame();
  if (game == nullptr) return;
  switch (newState) {
    case 0:
      game->dealing = 1;
      game->BeforeDeal();
      // SkipDeal may have sent the script to its last state already.
      if (GetState() == 0) pile = game->GetFirstDealPile();
      SetTicks(0);
      break;
    case 1:
      game->DealCardToPile(game->GetPile(pile), this);
      break;
    case 2:
      // With cards left the states run 0, 1, 2, 1, 2 and so on; once dealing is 0 no jump back is
      // set and the script runs on into its last state.
      if (game->dealing) {
        pile = game->GetNextDealPile(pile);
        SetNextState(1);
      }
      SetTicks(0);
      break;
    default: {
      game->AfterDeal();
      game->RefreshOutlines();  // base ranks are dealt by now
      auto* parent = dynamic_cast<kivScript*>(GetClient());
      if (parent == nullptr) return;
      // The parent must have its next state and ticks before SetChild, because that call ends this
      // script's life.
      parent->SetNextState(static_cast<int32_t>(SolScriptState::kIdle));
      parent->SetTicks(0);
      parent->SetChild(nullptr);  // deletes this script: nothing of it is touched after
      return;
    }
  }
}
