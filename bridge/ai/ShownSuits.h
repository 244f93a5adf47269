// Which suits a seat showed in the auction, conventional calls read by their
// meaning: a transfer shows the suit above it, Stayman and the ace and king
// answers show nothing. For the opening lead and the card play.
#pragma once
#include "bridge/ai/BidContext.h"

namespace bid {

// 1 when a call of the seat shows the suit (suit index 0 clubs .. 3
// spades); with overcallsOnly, only a negative double or a direct overcall
// counts (a natural overcall, a two-suited cue bid, the unusual 2NT).
int SeatShowsSuit(const BidAuction& auction, int suitIndex, uint8_t seat, bool overcallsOnly);

}  // namespace bid
