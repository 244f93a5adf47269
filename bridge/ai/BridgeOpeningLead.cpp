// The opening lead. For now the hand's first held card: the lead rules
// follow.
#include "bridge/ai/BridgePlayerAI.h"

BridgeCard BridgeSAYCPlayerAI::ChooseLead(const BridgeHand& hand, const BridgeAuction&,
                                          const BridgeRubber&, BridgePlayerAI&) {
  return hand.GetHeldCard(1);
}

int32_t BridgeSAYCPlayerAI::RateLead(BridgeCard card, const BridgeHand& hand, const BridgeAuction&,
                                     const BridgeRubber&, BridgePlayerAI&) {
  return hand.HoldsCard(card) ? 0 : -1;
}
