/*
 * Connects the Mahjong rooms to the shell by registering functions for making rooms, menu commands
 * and the settings dialog. InstallMahjongRooms must run before the shell asks for one of these
 * rooms by number or sends one of these commands. The receivers keep no state: each looks up the
 * current table when it is called and does nothing if there is none.
 */
#include "mahjong/MahjongRooms.h"

#include "dialogs/RulesDialog.h"
#include "mahjong/LayoutFile.h"
#include "mahjong/MJGravityTable.h"
#include "mahjong/RoomMJClassic.h"
#include "mahjong/RoomMJGravity.h"
#include "mahjong/RoomMJMatch.h"
#include "mahjong/RoomMahJongSelection.h"
#include "mahjong/TileLayout.h"
#include "mahjong/TilematchTable.h"
#include "shell/MenuCommands.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"

namespace {

// These numbers arrive as the argument of a command receiver and must match the ids that the menus
// send.
constexpr int32_t kFindMatch = 50001;
constexpr int32_t kUndo = 50003;
// The layout maker's "Load...", "Done..." and "Cancel".
constexpr int32_t kMakerLoad = 50007;
constexpr int32_t kMakerDone = 50008;
constexpr int32_t kMakerCancel = 50009;

// The makers ignore both arguments; they are there only to fit the signature that SetRoomMaker
// takes.
kivRoom* MakeRoomMJClassic(int32_t, int32_t) { return new RoomMJClassic(); }
kivRoom* MakeSelection(int32_t, int32_t) { return new RoomMahJongSelection(); }
kivRoom* MakeGravity(int32_t, int32_t) { return new RoomMJGravity(); }
kivRoom* MakeMatch(int32_t, int32_t) { return new RoomMJMatch(); }

void GravityUndo(int32_t) {
  if (MJGravityTable* board = CurrentGravityTable()) board->UndoLastMove();
}

// Mode is not tested here, unlike in RemovePair and MakerCommand. A command with another number is
// ignored.
void TableCommand(int32_t command) {
  TilematchTable* table = CurrentTilematchTable();
  if (table == nullptr) return;
  if (command == kFindMatch) table->FindMatch();
  if (command == kUndo) table->UndoLastMove();
}

void RemovePair(int32_t) {
  TilematchTable* table = CurrentTilematchTable();
  // Removing a pair makes sense only during play; in the maker or after the game the command is
  // dropped.
  if (table == nullptr || table->GetMode() != TileGame::kPlay) return;
  table->GetLayout()->RemoveFoundPair(table->GetLayout()->FirstHighlightedTile());
}

void MakerCommand(int32_t command) {
  TilematchTable* table = CurrentTilematchTable();
  // The maker's commands would otherwise act on a running game, so any other mode ends here.
  if (table == nullptr || table->GetMode() != TileGame::kLayoutMaker) return;
  if (command == kMakerLoad) table->OpenLoadLayoutDialog();
  if (command == kMakerDone) table->OpenLayoutNameDialog();
  if (command == kMakerCancel) table->LeaveLayoutMaker(1);
}

void CreateLayout(int32_t fromSelected) {
  if (TilematchTable* table = CurrentTilematchTable()) table->EnterLayoutMaker(fromSelected);
}

bool RemoveLayout(const std::string& name) { return mjlayout::RemoveLayoutNamed(name); }

// The Davivud Aveze settings with "Create" pressed: the maker opens.
kivPlane* OpenNewLayout(int32_t) {
  RulesDialog* dialog = OpenRulesDialog();
  if (dialog != nullptr) dialog->CreateLayout(0);
  return dialog;
}

// Copies just the name and the origin of each layout, so the settings dialog need not know the
// Mahjong file types.
std::vector<RulesDialog::LayoutEntry> ListLayouts() {
  std::vector<RulesDialog::LayoutEntry> entries;
  for (const mjlayout::Listing& l : mjlayout::ListLayoutFiles())
    entries.push_back({l.name, l.userMade});
  return entries;
}

}  // namespace

void InstallMahjongRooms() {
  RulesDialog::SetLayoutLister(&ListLayouts);
  RulesDialog::SetLayoutActions({&CreateLayout, &RemoveLayout});
  SetMenuDialogOpener(MenuDialog::kNewLayout, &OpenNewLayout);
  RulesDialog::SetEgyptianTilesAvailable(true);
  SetRoomMaker(kRoomDavivudAveze, &MakeRoomMJClassic);
  SetRoomMaker(kRoomMahjongSelection, &MakeSelection);
  // The lobby and the selection are two room numbers for the same kind of room.
  SetRoomMaker(kRoomMahjongLobby, &MakeSelection);
  SetRoomMaker(kRoomGravityTiles, &MakeGravity);
  SetRoomMaker(kRoomZivodeRazir, &MakeMatch);
  SetCommandReceiver(CommandReceiver::kGravityTiles, &GravityUndo);
  SetCommandReceiver(CommandReceiver::kDavivudTable, &TableCommand);
  SetCommandReceiver(CommandReceiver::kDavivudLayout, &RemovePair);
  SetCommandReceiver(CommandReceiver::kLayoutMaker, &MakerCommand);
}
