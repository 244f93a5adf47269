/*
 * Connects the shell's board-room requests to one trick game, reaching its characters, save block
 * and picture table through virtual calls that may return nothing, in which case the request is
 * skipped. Init sets up the saved-game controller, menu bar and script, after which each script
 * state change becomes one ScriptStep call.
 */
#include "games/tricks/TrickRoom.h"

#include "engine/MenuBar.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivGame.h"
#include "games/tricks/TrickTable.h"
#include "shell/Game.h"
#include "shell/login/LoginDialog.h"
#include "shell/players/BoardCharacter.h"

void TrickRoomScript::ChangeState(int32_t newState) {
  // The state is stored before the step runs, so a step that changes state again is not
  // overwritten by the older value on return.
  kivScript::ChangeState(newState);
  room.ScriptStep(*this, newState);
}

TrickRoom::TrickRoom(const char* title, int32_t bar) : menuBar(bar) {
  if (gGame) gGame->SetWindowTitle(title);
}

TrickRoom::~TrickRoom() {
  if (gGame) gGame->SetWindowTitle(nullptr);
}

void TrickRoom::Init() {
  BoardRoom::Init();
  if (!boardSave) MakeBoardSave();
  LoadMenuBar(menuBar);
  SetScript(new TrickRoomScript(*this));
}

void TrickRoom::SetCardBack(int32_t) {
  if (TrickTable* table = Table()) table->RedrawBacks();
}

void TrickRoom::SetCardFaceSet(int32_t) {
  if (TrickTable* table = Table()) table->RedrawFaces();
}

void TrickRoom::SaveRestore(int32_t mode) {
  SavedGameBlock block = SaveBlock();
  if (!boardSave || !block.data) return;
  boardSave->SaveRestore(block, mode);
}

void TrickRoom::WriteSavePlayers() {
  // The base call clears the records, so it must precede the loop; a seat without a character then
  // stays cleared.
  BoardRoom::WriteSavePlayers();
  if (!boardSave) return;
  for (int32_t seat = 0; seat < kSeats; ++seat)
    if (BoardCharacter* c = SeatCharacter(seat)) boardSave->SetPlayerRecord(seat, c);
}

void TrickRoom::LoadSeats() {
  for (int32_t seat = 0; seat < kSeats; ++seat)
    if (BoardCharacter* c = SeatCharacter(seat)) SetSeatFromCharacter(seat, c);
}

void TrickRoom::ApplySeats() {
  for (int32_t seat = 0; seat < kSeats; ++seat)
    if (BoardCharacter* c = SeatCharacter(seat)) StoreSeatSettings(seat, c);
  if (Game* game = TheGame()) game->SaveUserProfile();
}

void TrickRoom::ShowSeatSettings(int32_t seat) {
  if (!gLoginDialog) return;
  if (kivText* note = gLoginDialog->GetPieceNote()) note->Hide();
  BoardCharacter* c = SeatCharacter(seat);
  if (c && c->IsPerson()) gLoginDialog->HideSkillLevel();
}
