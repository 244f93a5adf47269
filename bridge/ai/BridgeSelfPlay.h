// Whole deals played by four computer players, headless, for the tests and
// bench_bridge_ai: the auction, the start of the play, and each card asked
// as the game asks it (the opening lead, then every card, dummy's by the
// declarer's player).
#pragma once
#include <cstdint>

#include "bridge/game/BridgeAuction.h"
#include "bridge/game/BridgeDeal.h"
#include "bridge/game/BridgePlayState.h"
#include "bridge/game/BridgeRubber.h"

namespace bridgeplay {

// The auction of four computer players from the dealer on (cut off after
// 400 calls, which no legal auction reaches).
BridgeAuction BidByComputers(const BridgeDeal& deal, BridgeSeat dealer,
                             const BridgeRubber& scoring);
// The deal's sorted hands, the opening lead due from declarer's left.
BridgePlayState StartPlay(const BridgeDeal& deal, const BridgeAuction& auction);
// The card of the seat on turn from a computer player of the skill.
BridgeCard ComputerCard(const BridgePlayState& play, const BridgeAuction& auction,
                        const BridgeRubber& scoring, int32_t skill);

}  // namespace bridgeplay
