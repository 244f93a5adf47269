// Saving and opening a Crazy Eights game: the 396-byte block (CrazyRecord.h)
// filled from the table, and a checked block laid back onto it.
#include <cstring>

#include "engine/kiv/kivScript.h"
#include "games/family/crazyeights/CrazyCards.h"
#include "games/family/crazyeights/CrazyGame.h"
#include "games/family/crazyeights/CrazyPlayers.h"
#include "games/family/crazyeights/CrazyRules.h"
#include "games/family/crazyeights/CrazyScripts.h"
#include "games/family/crazyeights/RoomCrazy.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"

using namespace crazy;

bool CrazyGame::CheckSavedBlock(const uint8_t* bytes, size_t size) { return CheckBlock(bytes, size).empty(); }

void CrazyGame::SaveState() {
  SyncSeatKinds();
  flags.preGame = preGame;
  flags.dealDone = dealDone;
  flags.reservedFlag = static_cast<int16_t>(reservedFlag);
  WriteBlock(table, flags, saveBlock);
}

void CrazyGame::RestoreState() {
  Table restored = table;
  SavedFlags read;
  // The block was checked before it reached the game; a block that is not
  // sound changes nothing.
  if (!ReadBlock(saveBlock, kBlockSize, restored, read)) return;
  table = restored;
  flags = read;
  reservedFlag = read.reservedFlag;
  dealDone = read.dealDone;
  // The saved game's options become the player's.
  if (Game* shell = TheGame()) {
    uint8_t block[kOptionBytes] = {};
    GetProfileGameBlock(kGameBlock, shell->profile, block, kOptionBytes);
    const int32_t variant = table.variant;
    std::memcpy(block + 0, &variant, sizeof variant);
    std::memcpy(block + 8, &table.playerCount, sizeof table.playerCount);
    std::memcpy(block + 10, &table.winningScore, sizeof table.winningScore);
    SetProfileGameBlock(kGameBlock, shell->profile, block, kOptionBytes);
    shell->SaveUserProfile();
  }
  ReadOptions();
  SetUpSeats();
  HideAllCards();
  roundOver = 0;
  for (int32_t s = 0; s < kSeats; ++s) {
    if (CrazyPlayer* p = Player(s)) p->turnActive = 0;
    LayOutHand(s);
  }
  RefreshTalon();
  RedrawStock();
  turnIndicator->ShowDirection(table.reversed);
  UpdateScoreTexts();
  preGame = read.preGame;
  kivScript* script = Script();
  if (!script) return;
  if (RankOf(table.topCard) == kEight) {
    script->SetNextState(kRestoredEight);
    eightHost->MorphToSuit(table.namedSuit, script);
    return;
  }
  if (IsPersonSeat(table.current)) {
    CurrentPlayer()->turnActive = 1;
    personMayAct = 1;
    room.EnableSaveMenu(1);
    LayOutHand(table.current);
    Arm(kPersonTurn, 0);
  } else {
    Arm(kComputerTurn, 0);
  }
}
