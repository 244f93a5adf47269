/*
 * Connects the War game to the board room and paces it with a script. A change of script state
 * goes through RoomWarScript to ScriptStep, which calls the matching step of the WarGame; the game
 * or the step then picks the next state. Input arrives by two ways here, the space bar in
 * HandleEvent and the menu command in ForwardCommand, and both end in the game. The game is made
 * in state 0, so the operations before that find a null pointer.
 */
#include "games/family/war/RoomWar.h"

#include "engine/MenuBar.h"
#include "engine/MessageBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivGame.h"
#include "games/family/war/WarGame.h"
#include "platform/Types.h"
#include "shell/Game.h"
#include "shell/MenuCommands.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"
#include "shell/login/LoginDialog.h"
#include "shell/players/BoardCharacter.h"

namespace {

RoomWar* gRoomWar = nullptr;

kivRoom* MakeRoomWar(int32_t, int32_t) { return new RoomWar(); }

// The receiver stays installed whether or not a War room exists, so the room and its game are
// looked up at the time of the command.
void ForwardCommand(int32_t command) {
  RoomWar* room = TheRoomWar();
  if (room && room->GetGame() && command == WarGame::kPlayCommand)
    room->GetGame()->PlayCardCommand();
}

}  // namespace

RoomWar* TheRoomWar() { return gRoomWar; }

void InstallWarRoom() {
  SetRoomMaker(kRoomWar, &MakeRoomWar);
  SetCommandReceiver(CommandReceiver::kWarRoom, &ForwardCommand);
}

void RoomWarScript::ChangeState(int32_t newState) {
  // The base call comes first because the step sets the next state and ticks on this same script;
  // those settings must be the last word.
  kivScript::ChangeState(newState);
  room.ScriptStep(newState);
}

RoomWar::RoomWar() {
  if (gGame) gGame->SetWindowTitle("War");
  gRoomWar = this;
}

RoomWar::~RoomWar() {
  // The game goes first: its pictures and scripts still reach the room.
  game.reset();
  if (gGame) gGame->SetWindowTitle(nullptr);
  // Cleared only by its owner, so a War room made before this one is destroyed keeps its place.
  if (gRoomWar == this) gRoomWar = nullptr;
}

void RoomWar::Init() {
  BoardRoom::Init();
  if (!boardSave) MakeBoardSave();
  LoadMenuBar(kMenuBar);
  SetScript(new RoomWarScript(*this));
}

void RoomWar::ScriptStep(int32_t state) {
  kivScript* script = GetScript();
  if (state == 0) {
    // NewGame sends the script back to state 0, so this can run again in the same room: the
    // WarGame is then kept and only set up afresh.
    if (!game) game = std::make_unique<WarGame>(*this);
    game->SetUp();
    IdleChatter(1);
    if (script) {
      script->SetNextState(1);
      script->SetTicks(0);
    }
    if (Game* shell = TheGame()) shell->ShowGettingStarted(kRoomWar);
    return;
  }
  if (!game || !script) return;
  switch (state) {
    case 1:
      game->NewGame();
      break;
    case 2:
      game->NextTurn();
      break;
    case 3:
      game->Deal();
      break;
    case 5:
    // State 200 plays the current player's card just as 5 does.
    case 200:
      game->PlayCurrent();
      break;
    case 6:
      game->ResolvePlay();
      break;
    case 7:
      game->StartEvents();
      break;
    case 8:
      game->RunNextEvent();
      break;
    case 9:
      // After the wait the script enters state 1, not 0, so the next game starts without another
      // set-up.
      script->SetNextState(1);
      script->SetTicks(kNextGameTicks);
      break;
    case 10:
      script->SetNextState(11);
      script->SetTicks(0);
      break;
    case 11:
      game->FinishGame();
      break;
    default:
      break;  // 4 waits for the person's card
  }
}

int32_t RoomWar::HandleEvent(kivEvent& event) {
  if (BoardRoom::HandleEvent(event)) return 1;
  // The space bar is claimed only if a card was really played; otherwise the event goes on
  // unclaimed. The base room has first choice of the event.
  if (event.type == kivEvent::kKeyChar && event.key == kSpaceBar && game &&
      game->PlayPersonCard())
    event.claimed = 1;
  return event.claimed;
}

void RoomWar::DoFrame() {
  BoardRoom::DoFrame();
  if (!game) return;
  const war::WarTable& t = game->Table();
  // The marker stands over the current player until a card is chosen: with nextCard at -1 it
  // shows, from 0 up it is taken away.
  const bool showTurn = t.Current().myTurn && t.nextCard < 0;
  SetTurnCharacter(showTurn ? game->Character(t.turnIndex) : nullptr);
}

int32_t RoomWar::IsWaitingForUser() { return game && game->PersonMayPlay() ? 1 : 0; }

void RoomWar::SetCardBack(int32_t) {
  if (game) game->RedrawBacks();
}

void RoomWar::SetCardFaceSet(int32_t) {
  if (game) game->RedrawFaces();
}

// The controller gets the game's record, its size and the check that decides whether a loaded
// record is acceptable.
void RoomWar::SaveRestore(int32_t mode) {
  if (!boardSave || !game) return;
  SavedGameBlock block;
  block.data = game->SaveBlock();
  block.size = war::kRecordSize;
  block.check = &WarGame::CheckSavedBlock;
  boardSave->SaveRestore(block, mode);
}

void RoomWar::WriteSavePlayers() {
  BoardRoom::WriteSavePlayers();
  if (!boardSave || !game) return;
  for (int32_t seat = 0; seat < war::kSeats; ++seat)
    boardSave->SetPlayerRecord(seat, game->Character(seat));
}

void RoomWar::SaveGameState() {
  if (game) game->SaveState();
}

void RoomWar::RestoreGameState() {
  if (!game) return;
  // Running animations would go on changing the table and waking the script, so they end before
  // the state is replaced.
  game->StopEverything();
  // The controller checked the block before; should it still be refused,
  // the game on the table goes on from its current turn.
  if (!game->RestoreState()) {
    game->ResumeRestored();
    return;
  }
  // The characters take their seats again before the signed-in players are matched to them; the
  // game resumes last, when both are settled.
  for (int32_t seat = 0; seat < war::kSeats; ++seat)
    if (BoardCharacter* c = game->Character(seat)) c->RestoreSeat(seat, true);
  SyncSignedInPlayers();
  game->ResumeRestored();
}

void RoomWar::ShowStandings() {
  if (game) game->ShowStandings();
}

void RoomWar::SettingsChanged() {
  if (game) game->ApplyOptions();
}

void RoomWar::NewGame() {
  if (!game) return;
  if (ShowMessageBox("Are you sure you want to start\na new game?", "War",
                     plat::MB_YESNO | plat::MB_TASKMODAL) != plat::IDYES)
    return;
  // The new game must not stay tied to the file of the game being given up.
  if (boardSave) boardSave->ForgetCurrentFile();
  game->StopEverything();
  if (kivScript* script = GetScript()) {
    // State 0 repeats the set-up; ScriptStep then goes on to state 1 by itself.
    script->SetNextState(0);
    script->SetTicks(0);
  }
}

void RoomWar::LoadSeats() {
  if (!game) return;
  for (int32_t seat = 0; seat < war::kSeats; ++seat)
    if (BoardCharacter* c = game->Character(seat)) SetSeatFromCharacter(seat, c);
}

void RoomWar::ApplySeats() {
  if (!game) return;
  for (int32_t seat = 0; seat < war::kSeats; ++seat)
    if (BoardCharacter* c = game->Character(seat)) StoreSeatSettings(seat, c);
  // The game picks up the seats once the dialog's values are stored in the characters, and the
  // profile is saved after that.
  game->SyncSeats();
  if (Game* shell = TheGame()) shell->SaveUserProfile();
}

void RoomWar::ShowSeatSettings(int32_t) {
  if (!gLoginDialog) return;
  if (kivText* note = gLoginDialog->GetPieceNote()) note->Hide();
  // War has no computer skill.
  gLoginDialog->HideSkillLevel();
}

int32_t RoomWar::IsPreGame() {
  if (!game) return 1;
  return game->Table().preGame ? 1 : 0;
}
