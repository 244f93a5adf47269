/*
 * Stores the ready flag and traces each setting of it during network games.
 */
#include "games/table/TableNetworkGame.h"

#include "engine/DebugLog.h"

void TableNetworkGame::SetReady(int32_t value) {
  readyForMessages = value;
  if (IsNetworkGame())
    DebugPrint(value ? "%s: ready for messages\n" : "%s: NOT ready for messages\n", TraceName());
}
