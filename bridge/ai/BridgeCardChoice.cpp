// The card after the opening lead. For now the first legal card of the seat
// on turn: the card rules and the look-ahead follow.
#include "bridge/ai/BridgePlayerAI.h"

BridgeCard BridgePlayerAI::ChooseCard(const BridgePlayState& play, const BridgeAuction&,
                                      const BridgeRubber&, BridgePlayerAI&) {
  const BridgeHand& hand = play.GetHand(play.GetNextPlayer());
  for (int32_t n = 1; n <= hand.GetHeldCount(); ++n)
    if (play.IsLegalCard(hand.GetHeldCard(n))) return hand.GetHeldCard(n);
  return hand.GetHeldCard(1);
}
