/*
 * Passes a card's mouse gestures to the current game, which decides whether the card may be taken
 * and plays it.
 */
#include "bridge/table/BridgeCardActor.h"

#include "bridge/table/BridgeGame.h"
#include "engine/MessageBox.h"
#include "platform/Types.h"

bool BridgeCardActor::MayTakeMouse() const {
  const BridgeGame* game = TheBridgeGame();
  return game && game->CanHumanPlayCard(GetCard());
}

void BridgeCardActor::RightClicked() {
  if (BridgeGame* game = TheBridgeGame()) game->HumanPlays(GetCard());
}

void BridgeCardActor::Dropped(const kivEvent&, bool inTrickArea) {
  BridgeGame* game = TheBridgeGame();
  if (!game || !inTrickArea) {
    PutBack();
    return;
  }
  // Tested while the drag is still open, so a refused card goes back before the message box
  // appears.
  if (!game->IsLegalCard(GetCard())) {
    PutBack();
    ShowMessageBox("You must follow suit", "Bridge", plat::MB_OK);
    return;
  }
  EndDrag();
  game->HumanPlays(GetCard());
}
