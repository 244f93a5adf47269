// The card play's questions to the computer player: the look-ahead's
// auction questions put through the player's own virtual operations (so a
// player that rates calls or leads its own way grades the deals by its own
// rules), the card decision over the game's play state, and the opening
// lead's record filled from the hand and the auction.
#pragma once
#include <cstdint>
#include <vector>

#include "bridge/ai/BridgeCardChooser.h"
#include "bridge/ai/BridgeGamePosition.h"
#include "bridge/ai/BridgeLeadRules.h"
#include "bridge/game/BridgeRubber.h"

class BridgePlayerAI;

namespace bridgeplay {

// The auction questions of one card decision, through the player.
class PlayerAuctionKnowledge : public BridgeAuctionKnowledge {
 public:
  PlayerAuctionKnowledge(const BridgeAuction& auction, const BridgeRubber& scoring,
                         BridgePlayerAI& player);
  int32_t HasShownSuit(int32_t suit, int32_t seat) override;
  int32_t RateCall(int32_t position, const SuitMasks& hand) override;
  int32_t RateLead(uint8_t card, const SuitMasks& hand) override;

 private:
  const BridgeAuction& auction;
  const BridgeRubber& scoring;
  BridgePlayerAI& player;
  // before[p - 1]: the auction up to the call at position p, made once.
  std::vector<BridgeAuction> before;
};

// The skill's look-ahead within the default time of a decision.
BridgeCardChoiceSetup DefaultCardChoiceSetup(int32_t skill);

// The card for the seat on turn in `play`, drawing from `random`: a held,
// legal card.
BridgeCard ChooseGameCard(const BridgePlayState& play, const BridgeAuction& auction,
                          const BridgeRubber& scoring, BridgePlayerAI& player,
                          BridgeRandomStream& random, const BridgeCardChoiceSetup& setup);

// The lead rules' record for the opening leader's hand.
LeadContext LeadContextOf(const BridgeHand& hand, const BridgeAuction& auction,
                          BridgePlayerAI& player);

}  // namespace bridgeplay
