// The opening lead by the lead rules (BridgeLeadRules): every suit valued
// against the auction, the suits graded, one card of each graded suit.
#include "bridge/ai/BridgeGamePlay.h"
#include "bridge/ai/BridgePlayerAI.h"

BridgeCard BridgeSAYCPlayerAI::ChooseLead(const BridgeHand& hand, const BridgeAuction& auction,
                                          const BridgeRubber&, BridgePlayerAI& player) {
  const bridgeplay::LeadContext c = bridgeplay::LeadContextOf(hand, auction, player);
  for (int32_t n = 1; n <= hand.GetHeldCount(); ++n)
    if (bridgeplay::RateLeadCard(c, hand.GetHeldCard(n).GetValue()) == 3)
      return hand.GetHeldCard(n);
  return hand.GetHeldCard(1);
}

int32_t BridgeSAYCPlayerAI::RateLead(BridgeCard card, const BridgeHand& hand,
                                     const BridgeAuction& auction, const BridgeRubber&,
                                     BridgePlayerAI& player) {
  if (!hand.HoldsCard(card)) return -1;
  return bridgeplay::RateLeadCard(bridgeplay::LeadContextOf(hand, auction, player),
                                  card.GetValue());
}
