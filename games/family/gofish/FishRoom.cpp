/*
 * Passes the board room's calls on to a game object that does not exist at first. The first script
 * step makes it, so the other entry points test for it: before then the room reports that it is in
 * pre-game and not waiting for the person. Saving lends out the game's own state buffer, and a
 * changed number of seats reaches the game through the profile's Go Fish block.
 */
#include "games/family/gofish/FishRoom.h"

#include "engine/MenuBar.h"
#include "engine/MessageBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivGame.h"
#include "games/family/gofish/FishControls.h"
#include "games/family/gofish/FishGame.h"
#include "platform/Types.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "shell/login/LoginDialog.h"
#include "shell/players/BoardCharacter.h"

namespace {

FishRoom* gFishRoom = nullptr;

kivRoom* MakeFishRoom(int32_t, int32_t) { return new FishRoom(); }

}  // namespace

FishRoom* TheFishRoom() { return gFishRoom; }

void InstallFishRoom() { SetRoomMaker(kRoomGoFish, &MakeFishRoom); }

FishRoom::FishRoom() {
  gFishRoom = this;
  if (gGame) gGame->SetWindowTitle("Go Fish");
  SetBackground(kBackground);
}

FishRoom::~FishRoom() {
  if (gGame) gGame->SetWindowTitle(nullptr);
  // The game keeps a reference to this room, so it goes while the room and its global are still in
  // place.
  game.reset();
  // A newer room may already have taken over the global; then it stays.
  if (gFishRoom == this) gFishRoom = nullptr;
}

void FishRoom::Init() {
  BoardRoom::Init();
  if (!boardSave) MakeBoardSave();
  LoadMenuBar(kMenuBar);
  SetScript(new FishRoomScript(*this));
}

void FishRoom::DoFrame() {
  BoardRoom::DoFrame();
  if (game && game->GetGoFishButton()) game->GetGoFishButton()->Blink();
}

void FishRoom::ScriptStep(kivScript& script, int32_t state) {
  if (!game) game = std::make_unique<FishGame>(*this);
  game->Step(script, state);
}

int32_t FishRoom::IsWaitingForUser() { return game && game->IsWaitingForUser() ? 1 : 0; }

void FishRoom::SetCardBack(int32_t) {
  if (game) game->RefreshCardImages();
}

void FishRoom::SetCardFaceSet(int32_t) {
  if (game) game->RefreshCardImages();
}

void FishRoom::SaveRestore(int32_t mode) {
  if (!game || !boardSave) return;
  SavedGameBlock block;
  // This is the game's own buffer, not a copy, so the game must outlive the call below.
  block.data = game->StateBlock();
  block.size = fish::kBlockSize;
  block.check = &FishGame::CheckSavedBlock;
  boardSave->SaveRestore(block, mode);
}

void FishRoom::WriteSavePlayers() {
  BoardRoom::WriteSavePlayers();
  if (game) game->WriteSavePlayers();
}

void FishRoom::SaveGameState() {
  if (game) game->SaveState();
}

void FishRoom::RestoreGameState() {
  if (!game) return;
  game->RestoreGame();
  SyncSignedInPlayers();
}

void FishRoom::ShowStandings() {
  if (game) game->OpenStandings();
}

void FishRoom::SettingsChanged() {
  if (game) game->SettingsChanged();
}

void FishRoom::NewGame() {
  // Without a game IsPreGame is 1, so no question is asked and the next test returns.
  if (!IsPreGame() && ShowMessageBox("Are you sure you want to start a new game?", "Go Fish",
                                     plat::MB_YESNO | plat::MB_TASKMODAL) != plat::IDYES)
    return;
  if (!game) return;
  // Running motions and the script's child go first. The script is then sent back to kStartGame to
  // begin the game; nothing is dealt here.
  game->StopAnimations();
  game->ResetSaveMenu();
  game->LoadOptions();
  if (kivScript* s = GetScript()) {
    s->SetNextState(kStartGame);
    s->SetTicks(0);
  }
}

void FishRoom::LoadSeats() {
  for (int32_t seat = 0; seat < fish::kSeats; ++seat) {
    SetSeatFromCharacter(seat, game ? game->Character(seat) : nullptr);
    RefreshSeatOptions(seat);
  }
}

void FishRoom::ApplySeats() {
  int16_t occupied = 0;
  for (int32_t seat = 0; seat < fish::kSeats; ++seat) {
    BoardCharacter* c = game ? game->Character(seat) : nullptr;
    if (c) StoreSeatSettings(seat, c);
    if (c && c->GetCharacterNumber() != fish::kEmptySeat) ++occupied;
  }
  if (Game* g = TheGame()) {
    uint8_t block[UserProfile::kGameBlockSize] = {};
    // The whole block is read first because the store below writes all of it back; overwriting
    // just the leading count keeps the other options and the statistics.
    GetProfileGameBlock(FishGame::kGameBlock, g->profile, block, sizeof block);
    BlockWriter w(block, sizeof block);
    w.WriteI16(occupied < fish::kMinPlayers ? fish::kMinPlayers : occupied);
    SetProfileGameBlock(FishGame::kGameBlock, g->profile, block, sizeof block);
    g->SaveUserProfile();
  }
  // Comes after the store, so that the profile already holds the new player count.
  SettingsChanged();
}

void FishRoom::ShowSeatSettings(int32_t seat) {
  if (!gLoginDialog) return;
  if (kivText* note = gLoginDialog->GetPieceNote()) note->Hide();
  BoardCharacter* c = game ? game->Character(seat) : nullptr;
  if (c && c->IsPerson()) gLoginDialog->HideSkillLevel();
}

int32_t FishRoom::IsPreGame() { return !game || game->IsPreGame() ? 1 : 0; }
