// The computer seats' decisions, asked of the Bridge computer player and
// turned into moves of the one move path: a call during the auction, the
// opening lead, and every later card (dummy's too, decided by the
// declarer's character). Each decision builds its player on the stack,
// asks one question and drops it.
#pragma once
#include <cstdint>
#include <functional>

#include "bridge/game/BridgeMatchRecord.h"
#include "bridge/game/BridgeMove.h"
#include "bridge/game/BridgeSimulation.h"

namespace bridge {

// The seat whose character decides the move the match waits for: the
// seat to act, or the declarer when dummy is to play. None when the match
// waits for no call or card.
BridgeSeat DecidingSeat(const BridgeMatchRecord& match);
// The computer player's move for the seat to act, at `strength` (1-3, see
// ComputerStrength). A kNone move when the match waits for no call or card.
BridgeMove ComputerMove(const BridgeMatchRecord& match, int32_t strength);

}  // namespace bridge

// Every seat played by the computer player, at the strength the function
// gives for the deciding seat.
BridgeSimulation::Chooser ComputerChooser(std::function<int32_t(BridgeSeat)> strengthOf);
