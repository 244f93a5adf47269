/*
 * Connects the Crazy Eights game to the board room: the script's states become calls on the game,
 * and the room's requests for saving, settings, seats and redrawing are passed on to it. The room
 * owns the game, which does not exist until the script reaches the new game state, so the handlers
 * test for it first. Room and table number their seats differently, and the seat settings are
 * translated between the two.
 */
#include "games/family/crazyeights/RoomCrazy.h"

#include <cstring>

#include "engine/MenuBar.h"
#include "engine/MessageBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivGame.h"
#include "engine/kivSound.h"
#include "games/family/crazyeights/CrazyGame.h"
#include "games/family/crazyeights/CrazyPlayers.h"
#include "games/family/crazyeights/CrazyRules.h"
#include "shell/Game.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "shell/login/LoginDialog.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/CharacterSpeech.h"

using namespace crazy;

namespace {

// The room now alive, or null. The script finds its room through this, so it must tolerate null.
RoomCrazy* gRoomCrazy = nullptr;

kivRoom* MakeRoomCrazy(int32_t, int32_t) { return new RoomCrazy(); }

// The board room's seats 0-3 are South, North, East and West.
constexpr int32_t kSeatOfRecord[4] = {kSouth, kNorth, kEast, kWest};

}  // namespace

RoomCrazy* TheRoomCrazy() { return gRoomCrazy; }

void InstallCrazyRoom() { SetRoomMaker(kRoomCrazyEights, &MakeRoomCrazy); }

void RoomCrazyScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  RoomCrazy* room = TheRoomCrazy();
  if (!room) return;
  // Handled ahead of the test for a game, because StartGame is what creates it; after that test
  // the first game could never begin.
  if (newState == CrazyGame::kNewGame) {
    room->StartGame();
    return;
  }
  CrazyGame* game = room->GetGame();
  if (!game) return;
  switch (newState) {
    case CrazyGame::kNewHand: game->NewHand(); break;
    case CrazyGame::kNextTurn: game->NextTurn(); break;
    case CrazyGame::kDeal: game->StartDeal(); break;
    case CrazyGame::kPersonTurn: game->PersonTurn(); break;
    case CrazyGame::kComputerTurn: game->ComputerTurn(); break;
    case CrazyGame::kAfterPlay: game->AfterPlay(); break;
    case CrazyGame::kTurnDone: game->TurnDone(); break;
    case CrazyGame::kEvents: game->RunEvents(); break;
    // A pause of ten ticks between two hands, with no call on the game.
    case CrazyGame::kNextHand:
      SetNextState(CrazyGame::kNewHand);
      SetTicks(10);
      break;
    case CrazyGame::kWinAnimation: game->WinAnimation(); break;
    case CrazyGame::kEndHand: game->EndHand(); break;
    case CrazyGame::kAfterDeal: game->AfterDeal(); break;
    // Zero tells DrawCard that the script asks for the card and not a person's click.
    case CrazyGame::kDraw: game->DrawCard(0); break;
    case CrazyGame::kPenalty: game->DrawPenalty(); break;
    case CrazyGame::kMustPass: game->MustPass(); break;
    case CrazyGame::kEndTurn: game->EndTurn(); break;
    case CrazyGame::kSuitDialog: game->OpenSuitDialog(); break;
    case CrazyGame::kSuitChosen: game->SuitChosen(); break;
    case CrazyGame::kRestoredEight: game->FirstPersonToMove(); break;
    default: break;
  }
}

RoomCrazy::RoomCrazy() {
  gRoomCrazy = this;
  if (gGame) gGame->SetWindowTitle("Crazy Eights");
}

RoomCrazy::~RoomCrazy() {
  if (gGame) gGame->SetWindowTitle(nullptr);
  // The game was built with a reference to this room, so it is destroyed while the room, and the
  // pointer to it, still stand.
  game.reset();
  ownSound.reset();
  if (gRoomCrazy == this) gRoomCrazy = nullptr;
}

void RoomCrazy::Init() {
  BoardRoom::Init();
  if (!boardSave) MakeBoardSave();
  LoadMenuBar(kMenuBar);
  ownSound = std::make_unique<kivSound>();
  SetScript(new RoomCrazyScript());
}

void RoomCrazy::StartGame() {
  // Made once and kept: a later new game restarts the same object.
  if (!game) game = std::make_unique<CrazyGame>(*this);
  game->StartGame();
}

void RoomCrazy::DoFrame() {
  BoardRoom::DoFrame();
  if (game) game->UpdateTurnCharacter();
}

int32_t RoomCrazy::IsWaitingForUser() { return game && game->IsWaitingForUser() ? 1 : 0; }

void RoomCrazy::SetCardBack(int32_t) {
  if (game) game->RedrawBacks();
}

void RoomCrazy::SetCardFaceSet(int32_t) {
  if (game) game->RedrawFaces();
}

void RoomCrazy::SaveRestore(int32_t mode) {
  if (!boardSave || !game) return;
  SavedGameBlock block;
  block.data = game->SaveBlock();
  block.size = kBlockSize;
  block.check = &CrazyGame::CheckSavedBlock;
  boardSave->SaveRestore(block, mode);
}

void RoomCrazy::WriteSavePlayers() {
  BoardRoom::WriteSavePlayers();
  if (!boardSave || !game) return;
  // Records are written under the table's own seat numbers, North first, and not in the settings'
  // order that kSeatOfRecord translates.
  for (int32_t s = 0; s < kSeats; ++s) boardSave->SetPlayerRecord(s, game->Character(s));
}

void RoomCrazy::SaveGameState() {
  if (game) game->SaveState();
}

void RoomCrazy::RestoreGameState() {
  if (!game) return;
  // Whatever is running is stopped before the table changes beneath it. The characters are then
  // restored ahead of the game's state, and the signed-in players are matched up last.
  game->StopAll();
  for (int32_t s = 0; s < kSeats; ++s)
    if (BoardCharacter* c = game->Character(s)) c->RestoreSeat(s, true);
  game->RestoreState();
  SyncSignedInPlayers();
}

void RoomCrazy::ShowStandings() {
  if (game) game->ShowStandings();
}

void RoomCrazy::SettingsChanged() {
  if (game) game->SettingsChanged();
}

void RoomCrazy::NewGame() {
  const int32_t answer = ShowMessageBox("Are you sure you want to start\na new game?", "Crazy Eights",
                                        plat::MB_YESNO | plat::MB_ICONQUESTION | plat::MB_TASKMODAL);
  if (answer != plat::IDYES) return;
  // Running play is stopped before the script is sent to the new game state, so that nothing from
  // the old game goes on into the new one.
  if (game) game->StopAll();
  if (boardSave) boardSave->ForgetCurrentFile();
  if (kivScript* s = GetScript()) {
    s->SetNextState(CrazyGame::kNewGame);
    s->SetTicks(0);
  }
}

void RoomCrazy::LoadSeats() {
  if (!game) return;
  for (int32_t seat = 0; seat < 4; ++seat) {
    // Settings seat 0 is South, which the table numbers 1, so each index goes through
    // kSeatOfRecord.
    SetSeatFromCharacter(seat, game->Character(kSeatOfRecord[seat]));
    RefreshSeatOptions(seat);
  }
}

// Takes over the seats from the settings. Who was a person is noted before StoreSeatSettings,
// which can change the characters, and compared afterwards. A changed seat restarts a game that is
// still in its pre-game stage; otherwise play goes on and the hands are laid out again.
void RoomCrazy::ApplySeats() {
  if (!game) return;
  Game* shell = TheGame();
  bool wasPerson[4] = {};
  for (int32_t seat = 0; seat < 4; ++seat) {
    const BoardCharacter* c = game->Character(kSeatOfRecord[seat]);
    wasPerson[seat] = c && c->IsPerson();
  }
  for (int32_t seat = 0; seat < 4; ++seat) StoreSeatSettings(seat, game->Character(kSeatOfRecord[seat]));
  auto empty = [&](int32_t where) {
    const BoardCharacter* c = game->Character(where);
    return !c || c->GetCharacterNumber() == kEmptyCharacter;
  };
  if (shell) {
    uint8_t block[CrazyGame::kOptionBytes] = {};
    // The whole block is read, two bytes are replaced and all of it is written back, so the other
    // options keep their values.
    GetProfileGameBlock(CrazyGame::kGameBlock, shell->profile, block, CrazyGame::kOptionBytes);
    // Seats fill in the order East, then West. An empty East means two players even if West is
    // taken; with East taken and West empty there are three.
    const int16_t count = empty(kEast) ? 2 : empty(kWest) ? 3 : 4;
    std::memcpy(block + 8, &count, sizeof count);
    SetProfileGameBlock(CrazyGame::kGameBlock, shell->profile, block, CrazyGame::kOptionBytes);
  }
  bool changed = false;
  for (int32_t seat = 0; seat < 4; ++seat) {
    const BoardCharacter* c = game->Character(kSeatOfRecord[seat]);
    // Compared seat by seat, so a person moving from one seat to another counts as a change
    // although the number of people is the same.
    changed |= (c && c->IsPerson()) != wasPerson[seat];
  }
  game->SyncSeatKinds();
  if (shell) shell->SaveUserProfile();
  if (game->preGame && changed) {
    game->StopAll();
    if (kivScript* s = GetScript()) {
      s->SetNextState(CrazyGame::kNewGame);
      s->SetTicks(0);
    }
    return;
  }
  game->LayOutHands();
  SettingsChanged();
}

void RoomCrazy::ShowSeatSettings(int32_t seat) {
  if (!gLoginDialog || !game) return;
  if (kivText* note = gLoginDialog->GetPieceNote()) note->Hide();
  // A seat outside 0 to 3 gives no character, and the skill level is then left as it is. It is
  // hidden for a person, since skill is used for the computer's choices.
  const BoardCharacter* c = seat >= 0 && seat < 4 ? game->Character(kSeatOfRecord[seat]) : nullptr;
  if (c && c->IsPerson()) gLoginDialog->HideSkillLevel();
}

// Before the game exists the room counts as being in its pre-game stage.
int32_t RoomCrazy::IsPreGame() { return game ? game->preGame : 1; }
