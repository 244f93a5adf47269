/*
 * Restores the declared defaults of the counters and flags, except preGame.
 */
#include "games/family/common/MyCardGame.h"

void MyCardGame::ResetGameState() {
  reservedA = 0;
  reservedB = 0;
  turnIndex = 0;
  dealCount = 0;
  reservedC = 1;
  reservedFlag = 1;
  roundOver = 0;
  personMayAct = 0;
}
