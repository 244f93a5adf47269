/*
 * Deals card by card, alternating states 1 and 2 until the dealer has none left.
 */
#include "games/tricks/TrickDealScript.h"

void TrickDealScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  switch (newState) {
    case 0:
      receiver = dealer.DealStarts();
      SetTicks(0);
      break;
    case 1:
      // Set before the dealer gets the script, so the wake-up after the card leads to state 2.
      SetNextState(2);
      dealer.DealOneCard(receiver, *this);
      break;
    case 2:
      if (dealer.CardsLeftToDeal()) {
        receiver = dealer.NextReceiver(receiver);
        SetNextState(1);
        SetTicks(0);
      } else {
        dealer.DealEnds(*this);
      }
      break;
    default:
      break;
  }
}
