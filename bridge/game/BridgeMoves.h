// The one path every move takes into the match: a person's call or card,
// a computer seat's answer and (later) a network peer's move are checked
// here against the match state and the laws before the match record takes
// them, so none of them can do what a person at the table could not.
#pragma once
#include <cstdint>

#include "bridge/game/BridgeMatchRecord.h"
#include "bridge/game/BridgeMove.h"

namespace bridge {

enum class MoveResult : uint8_t {
  kApplied,
  kNotAwaited,   // the match is not waiting for a move of this kind
  kIllegalCall,  // not a call, or not legal now
  kIllegalCard,  // not held by the seat on turn, or it must follow suit
};

// Whether a DEAL, BID or PLAY move is one the match waits for and the laws
// allow (kApplied), without applying it.
MoveResult CheckMove(const BridgeMatchRecord& match, const BridgeMove& move);
// Applies a DEAL, BID or PLAY move to the match when it waits for one.
MoveResult ApplyMove(BridgeMatchRecord& match, const BridgeMove& move);
// The seat whose call or card the match waits for; none in other states.
BridgeSeat SeatToAct(const BridgeMatchRecord& match);
// Steps the match back until it stands in `target`, stopping as well when a
// step changes nothing (it never goes back past DealDue); returns the state
// reached. The table's New Deal, New Auction and Replay Cards use it.
BridgeMatchState StepBackTo(BridgeMatchRecord& match, BridgeMatchState target);
// Replay Cards is allowed: a deal and a finished auction, and a recorded
// card play that belongs to the current deal (its hands, with their played
// cards returned, are the deal's).
bool CanReplayCards(const BridgeMatchRecord& match);

// Advances through the automatic steps up to the next waiting state (or a
// state Advance leaves as it is); returns it.
BridgeMatchState RunToWait(BridgeMatchRecord& match);

}  // namespace bridge
