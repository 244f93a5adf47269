// A card decision after the opening lead over the computer player's own
// search position: the legal candidates, the random tie-break, the
// situation rules of the seat's role, the look-ahead over re-dealt unseen
// hands, and the best-scored card. The game's adapter (ChooseCard of the
// computer player) builds the position from the play state and puts the
// auction questions through the player.
#pragma once
#include <cstdint>

#include "bridge/ai/BridgeCardPlayContext.h"
#include "bridge/ai/BridgeLookAhead.h"

namespace bridgeplay {

struct BridgeCardChoiceSetup {
  int32_t skill = 3;  // 1..3: the size of the look-ahead
  BridgeDecisionBudget budget;
  BridgeDecisionLog* log = nullptr;
};

// The time a decision may take unless the caller says otherwise.
constexpr int64_t kDefaultDecisionMicros = 80000;

// The card the seat on turn plays: always a held card that the position
// accepts as legal. The seat on turn must hold a card.
uint8_t ChooseCardInPlay(const BridgePlayPosition& play, const BridgeDealFacts& deal,
                         BridgeAuctionKnowledge& knowledge, BridgeRandomStream& random,
                         const BridgeCardChoiceSetup& setup);

}  // namespace bridgeplay
