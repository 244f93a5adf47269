#include "mahjong/MahjongRooms.h"

#include "dialogs/RulesDialog.h"
#include "engine/MenuBar.h"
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

constexpr int32_t kFindMatch = 50001;
constexpr int32_t kUndo = 50003;
// The layout maker's menu command; the maker is not part of the program yet.
constexpr int32_t kLayoutMakerCommand = 40238;

kivRoom* MakeRoomMJClassic(int32_t, int32_t) { return new RoomMJClassic(); }
kivRoom* MakeSelection(int32_t, int32_t) { return new RoomMahJongSelection(); }
kivRoom* MakeGravity(int32_t, int32_t) { return new RoomMJGravity(); }
kivRoom* MakeMatch(int32_t, int32_t) { return new RoomMJMatch(); }

void GravityUndo(int32_t) {
  if (MJGravityTable* board = CurrentGravityTable()) board->UndoLastMove();
}

void TableCommand(int32_t command) {
  TilematchTable* table = CurrentTilematchTable();
  if (table == nullptr) return;
  if (command == kFindMatch) table->FindMatch();
  if (command == kUndo) table->UndoLastMove();
}

void RemovePair(int32_t) {
  TilematchTable* table = CurrentTilematchTable();
  if (table == nullptr || table->GetMode() != TileGame::kPlay) return;
  table->GetLayout()->RemoveFoundPair(table->GetLayout()->FirstHighlightedTile());
}

std::vector<RulesDialog::LayoutEntry> ListLayouts() {
  std::vector<RulesDialog::LayoutEntry> entries;
  for (const mjlayout::Listing& l : mjlayout::ListLayoutFiles())
    entries.push_back({l.name, l.userMade});
  return entries;
}

}  // namespace

void InstallMahjongRooms() {
  RulesDialog::SetLayoutLister(&ListLayouts);
  RulesDialog::SetEgyptianTilesAvailable(true);
  SetRoomMaker(kRoomDavivudAveze, &MakeRoomMJClassic);
  SetRoomMaker(kRoomMahjongSelection, &MakeSelection);
  SetRoomMaker(kRoomMahjongLobby, &MakeSelection);
  SetRoomMaker(kRoomGravityTiles, &MakeGravity);
  SetRoomMaker(kRoomZivodeRazir, &MakeMatch);
  SetCommandReceiver(CommandReceiver::kGravityTiles, &GravityUndo);
  SetCommandReceiver(CommandReceiver::kDavivudTable, &TableCommand);
  SetCommandReceiver(CommandReceiver::kDavivudLayout, &RemovePair);
  SetMenuCommandUnavailable(kLayoutMakerCommand, true);
}
