// Every solitaire game's save record through the real record check and the
// real restore: the first byte chooses one of the fifty games of the game
// table (those the program builds), the rest is that game's record. The
// solitaire room deals the game (once per change of game), checks the
// record as the saved-game controller does, and on acceptance restores it
// as an Open does, plays a few frame passes on it and saves it again. A
// record the game writes must pass its own check.
#include <cstdint>
#include <cstring>

#include "engine/SolitaireGameTable.h"
#include "engine/kiv/kivScript.h"
#include "fuzz/FuzzApp.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "solitaire/RoomSol.h"
#include "solitaire/SolGameTable.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/SolitaireRooms.h"
#include "solitaire/Solitaire_Game.h"

namespace {

constexpr int32_t kIdleState = 3;

struct World {
  FuzzApp fuzz{false, [] {
                 InstallSolitaireRooms();
                 return new Game();
               }};
  World() {
    Game* game = TheGame();
    if (game == nullptr) return;
    game->profile.gameSpeed = 0;  // deals and flights without motion
    game->profile.showGettingStarted[kRoomSolitaire] = 0;
    RoomSol::SetGameNumber(kSolitaireKlondike);
    game->RequestRoom(kRoomSolitaire);
    fuzz.Frame();
  }
  // Frame passes until the room script rests (the deal is over).
  void Settle() const {
    for (int32_t i = 0; i < 600; ++i) {
      Solitaire_Game* g = CurrentSolGame();
      kivScript* s = g != nullptr ? g->GetRoomScript() : nullptr;
      if (s != nullptr && s->GetChild() == nullptr && s->GetState() == kIdleState &&
          s->GetDeadline() == 0 && !g->cardInMotion)
        return;
      fuzz.Frame();
    }
  }
  // The game of that number on the table, dealt.
  Solitaire_Game* Deal(int32_t number) const {
    RoomSol* room = CurrentRoomSol();
    if (room == nullptr) return nullptr;
    if (room->GetGame() == nullptr || room->GetGame()->GetGameNumber() != number) {
      RoomSol::SetGameNumber(number);
      room->SwitchGame();
      Settle();
    }
    return room->GetGame();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size < 1) return 0;
  const SolitaireGameEntry& entry =
      kSolitaireGameTable[data[0] % std::size(kSolitaireGameTable)];
  const SolGameInfo* info = FindSolGame(entry.number);
  if (info == nullptr || info->make == nullptr) return 0;  // not built yet
  Solitaire_Game* game = world.Deal(entry.number);
  if (game == nullptr || game->GetSaveRecord() == nullptr) return 0;
  const uint8_t* record = data + 1;
  const size_t recordSize = size - 1;
  // The controller's check, then (accepted) the bytes into the game's
  // record and the room's restore.
  if (!SolSaveRecord::BlockCheck()(record, recordSize)) return 0;
  if (recordSize != static_cast<size_t>(game->GetSaveRecordSize())) __builtin_trap();
  std::memcpy(game->GetSaveRecord(), record, recordSize);
  CurrentRoomSol()->RestoreGameState();
  for (int32_t i = 0; i < 8; ++i) world.fuzz.Frame();
  game = CurrentSolGame();
  if (game == nullptr || game->SaveRefusal() != nullptr) return 0;
  game->WriteSaveRecord();
  const SolSaveRecord::Error again =
      SolSaveRecord::CheckFor(*game, game->GetSaveRecord(),
                              static_cast<size_t>(game->GetSaveRecordSize()));
  if (again != SolSaveRecord::Error::kNone) __builtin_trap();
  return 0;
}
