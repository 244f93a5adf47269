/*
 * Hosts the Bridge table as a room of the shell. The room owns the BridgeGame, which Init creates,
 * and passes script steps, menu commands, settings and saved scores on to it. Calls can come while
 * there is no game, so the methods test for one first and otherwise do nothing or give a neutral
 * answer.
 */
#include "bridge/table/RoomBridge.h"

#include "bridge/table/BridgeDialogs.h"
#include "bridge/table/BridgeGame.h"
#include "bridge/table/BridgeSaveDialog.h"
#include "engine/kiv/kivGame.h"
#include "engine/kivSound.h"
#include "shell/Game.h"
#include "shell/MenuCommands.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"

namespace {

RoomBridge* gRoomBridge = nullptr;

kivRoom* MakeRoomBridge(int32_t, int32_t) { return new RoomBridge(); }

void ForwardCommand(int32_t command) {
  if (RoomBridge* room = TheRoomBridge(); room && room->GetGame())
    room->GetGame()->HandleCommand(command);
}

}  // namespace

RoomBridge* TheRoomBridge() { return gRoomBridge; }

void InstallBridgeRoom() {
  SetRoomMaker(kRoomBridge, &MakeRoomBridge);
  SetCommandReceiver(CommandReceiver::kBridgeGame, &ForwardCommand);
}

RoomBridge::RoomBridge() : TrickRoom("Bridge", kMenuBar) { gRoomBridge = this; }

RoomBridge::~RoomBridge() {
  // The dialog goes before the table it restores hands to. The global is cleared only if it still
  // names this room, so a newer room that has registered itself keeps its place.
  CloseBridgeSaveDialog();
  game.reset();
  if (gRoomBridge == this) gRoomBridge = nullptr;
}

void RoomBridge::Init() {
  TrickRoom::Init();
  // A repeated Init keeps the existing table and its match.
  if (!game) game = std::make_unique<BridgeGame>(*this);
  if (gGame && gGame->GetSound()) gGame->GetSound()->Stop();
  // Over the network only the auction can be shown and a hand saved.
  if (TableNetworkGame::IsNetworkGame())
    for (int32_t command : {40101, 40102, 40103, 40105}) EnableCommand(command, false);
}

BoardCharacter* RoomBridge::SeatCharacter(int32_t seat) const {
  return game ? game->PlayerCharacter(seat) : nullptr;
}

SavedGameBlock RoomBridge::SaveBlock() {
  SavedGameBlock block;
  if (!game) return block;
  block.data = game->SaveBlock();
  block.size = BridgeScoreRecord::kSize;
  block.check = &BridgeGame::CheckSavedBlock;
  return block;
}

TrickTable* RoomBridge::Table() const { return game.get(); }

void RoomBridge::ScriptStep(kivScript& script, int32_t state) {
  if (game) game->Step(script, state);
}

int32_t RoomBridge::IsWaitingForUser() { return game && game->IsWaitingForUser() ? 1 : 0; }

// Only player 2's character is ever blocked, and only away from the network.
int32_t RoomBridge::IsChatterBlocked(BoardCharacter* character) {
  if (TableNetworkGame::IsNetworkGame()) return 0;
  return game && character && character == game->PlayerCharacter(2) ? 1 : 0;
}

void RoomBridge::SetCardBack(int32_t view) {
  TrickRoom::SetCardBack(view);
  // A deal in progress is left alone; the new look is applied to the hands at once only outside
  // it.
  if (game && !game->dealing) game->RefreshHandFaces();
}

void RoomBridge::SetCardFaceSet(int32_t view) {
  TrickRoom::SetCardFaceSet(view);
  if (game && !game->dealing) game->RefreshHandFaces();
}

void RoomBridge::SaveGameState() {
  if (game) game->SaveScoreRecord();
}

void RoomBridge::RestoreGameState() {
  if (!game) return;
  game->RestoreScoreRecord();
  SyncSignedInPlayers();
}

void RoomBridge::ShowStandings() {
  // A score display that is already up is not opened a second time; `rubberScore` may also be
  // null.
  if (!game || (game->rubberScore && game->rubberScore->IsShown())) return;
  game->RefreshRubberScores();
  game->ShowRubberScoreModal(true);
}

void RoomBridge::SettingsChanged() {
  if (game) game->SettingsChanged();
}

void RoomBridge::NewGame() {
  if (game) game->NewGame();
}

void RoomBridge::ApplySeats() {
  TrickRoom::ApplySeats();
  if (game) game->SyncSeatsFromCharacters();
}

// A room without a game counts as pre-game (1), but a network game never does (0), whatever its
// table says.
int32_t RoomBridge::IsPreGame() {
  if (TableNetworkGame::IsNetworkGame()) return 0;
  return game && !game->IsPreGame() ? 0 : 1;
}
