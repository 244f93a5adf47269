/*
 * Runs the Old Maid table as a board room: the room's script calls ScriptStep, which makes the
 * table on its first call and then passes the state on to it. Requests from menus, dialogs and
 * saving reach that same table through the overrides here. Before the first step there is no
 * table, so the code that uses it must cope with null. The room registers itself in one global
 * pointer, which TheRoomOldMaid returns.
 */
#include "games/family/oldmaid/RoomOldMaid.h"

#include "engine/MenuBar.h"
#include "engine/MessageBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivGame.h"
#include "engine/kivSound.h"
#include "games/family/oldmaid/OldMaidTable.h"
#include "platform/Types.h"
#include "shell/Game.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"
#include "shell/login/LoginDialog.h"
#include "shell/players/BoardCharacter.h"

namespace {

RoomOldMaid* gRoomOldMaid = nullptr;

kivRoom* MakeRoomOldMaid(int32_t, int32_t) { return new RoomOldMaid(); }

}  // namespace

RoomOldMaid* TheRoomOldMaid() { return gRoomOldMaid; }

void InstallOldMaidRoom() { SetRoomMaker(kRoomOldMaid, &MakeRoomOldMaid); }

RoomOldMaid::RoomOldMaid() {
  gRoomOldMaid = this;
  if (gGame) gGame->SetWindowTitle("Old Maid");
}

RoomOldMaid::~RoomOldMaid() {
  if (gGame) gGame->SetWindowTitle(nullptr);
  // The table was built on this room, so it goes while the room's own members and base are still
  // whole.
  table.reset();
  // If another room was made before this one is destroyed, the pointer is already the newer room's
  // and must stay.
  if (gRoomOldMaid == this) gRoomOldMaid = nullptr;
}

void RoomOldMaid::Init() {
  BoardRoom::Init();
  LoadMenuBar(kMenuBar);
  if (gGame && gGame->GetSound()) gGame->GetSound()->Stop();
  SetScript(new RoomOldMaidScript(*this));
}

void RoomOldMaid::DoFrame() {
  BoardRoom::DoFrame();
  if (table && table->table.hints) table->Blink();
}

void RoomOldMaid::ScriptStep(kivScript& script, int32_t state) {
  if (!table) table = std::make_unique<OldMaidTable>(*this);
  table->Step(script, state);
}

// Stops what is moving first, then clears the save file link and the losses, and sends the script
// back to kNewHand with no wait. The table object is kept and reused. Before the first script step
// only the turn marker is cleared.
void RoomOldMaid::StartNewGame() {
  SetTurnCharacter(nullptr);
  if (!table) return;
  table->StopAnimations();
  table->ForgetCurrentFile();
  table->ResetLosses();
  table->instructionsPending = 1;
  if (kivScript* s = GetScript()) {
    s->SetNextState(kNewHand);
    s->SetTicks(0);
  }
}

int32_t RoomOldMaid::IsWaitingForUser() {
  if (!table) return 0;
  const oldmaid::OldMaidTableState& t = table->table;
  if (t.phase != oldmaid::kFirstPairs || t.hints || t.current != 0) return 0;
  // One short hand is enough for a no: a seat with 12 cards gives 0, while hands of 13 or more
  // pass.
  for (const oldmaid::OldMaidSeat& s : t.seats)
    if (s.hand.size() <= 12) return 0;
  return 1;
}

void RoomOldMaid::SetCardBack(int32_t) {
  if (table) table->RefreshCards();
}

void RoomOldMaid::SetCardFaceSet(int32_t) {
  if (table) table->RefreshCards();
}

void RoomOldMaid::SaveRestore(int32_t mode) {
  if (!table || !boardSave) return;
  SavedGameBlock block;
  block.data = table->StateBlock();
  block.size = oldmaid::kBlockSize;
  block.check = &OldMaidTable::CheckSavedBlock;
  boardSave->SaveRestore(block, mode);
}

void RoomOldMaid::WriteSavePlayers() {
  BoardRoom::WriteSavePlayers();
  if (table) table->WriteSavePlayers();
}

void RoomOldMaid::SaveGameState() {
  if (table) table->FillStateBlock();
}

void RoomOldMaid::RestoreGameState() {
  if (!table) return;
  // The block is applied first, so that the signed-in players are matched against the restored
  // table.
  table->ApplyStateBlock();
  SyncSignedInPlayers();
}

void RoomOldMaid::ShowStandings() {
  if (table) table->OpenStandings(false);
}

void RoomOldMaid::SettingsChanged() {
  if (table) table->SettingsChanged();
}

void RoomOldMaid::NewGame() {
  if (ShowMessageBox("Are you sure you want to start a new game?", "Old Maid",
                     plat::MB_YESNO | plat::MB_TASKMODAL) != plat::IDYES)
    return;
  StartNewGame();
}

void RoomOldMaid::RemoveSeat(int32_t) {}

void RoomOldMaid::LoadSeats() {
  for (int32_t seat = 0; seat < oldmaid::kSeats; ++seat) {
    // Without a table the seat is still filled, from a null character.
    SetSeatFromCharacter(seat, table ? table->Character(seat) : nullptr);
    RefreshSeatOptions(seat);
  }
}

void RoomOldMaid::ApplySeats() {
  for (int32_t seat = 0; seat < oldmaid::kSeats; ++seat)
    if (BoardCharacter* c = table ? table->Character(seat) : nullptr) StoreSeatSettings(seat, c);
  if (Game* g = TheGame()) g->SaveUserProfile();
  SettingsChanged();
}

void RoomOldMaid::ShowSeatSettings(int32_t seat) {
  if (!gLoginDialog) return;
  if (kivText* note = gLoginDialog->GetPieceNote()) note->Hide();
  BoardCharacter* c = table ? table->Character(seat) : nullptr;
  if (c && c->IsPerson()) gLoginDialog->HideSkillLevel();
  gLoginDialog->HideSkillLevel();
}

// Play counts as not begun while seat 0 has no pair yet, the instructions are pending and no seat
// has a loss. One loss at one seat makes it 0; having no table gives 1.
int32_t RoomOldMaid::IsPreGame() {
  if (!table) return 1;
  const oldmaid::OldMaidTableState& t = table->table;
  if (!t.seats[0].noPairYet || !table->instructionsPending) return 0;
  for (const oldmaid::OldMaidSeat& s : t.seats)
    if (s.losses > 0) return 0;
  return 1;
}
