// The game's Bridge values as the card play's search position: suit masks
// of card sets and hands, the play state replayed card by card into a
// position, the facts of a finished auction, and the game's deal generator
// as the decisions' random stream.
#pragma once
#include <cstdint>

#include "bridge/ai/BridgeCardPlayContext.h"
#include "bridge/game/BridgeAuction.h"
#include "bridge/game/BridgeHand.h"
#include "bridge/game/BridgePlayState.h"

namespace bridgeplay {

// Suit index 0 clubs .. 3 spades of a suit byte (clubs for any other byte).
int32_t SuitIndexOf(BridgeSuit suit);
BridgeSuit SuitOfIndex(int32_t index);
SuitMasks MasksOf(const BridgeCardSet& cards);
// All 13 cards of a hand, played and held.
SuitMasks AllCardsOf(const BridgeHand& hand);
// A hand of the given cards, all held, in the table's order.
BridgeHand HandOf(const SuitMasks& cards);
// The play so far, replayed card by card into a search position.
BridgePlayPosition PositionOf(const BridgePlayState& play);
// Declarer, contract level, dealer and call count of a finished auction.
BridgeDealFacts DealFactsOf(const BridgeAuction& auction);
// -1 for no trump, else the suit index of a suit strain.
int32_t TrumpSuitOf(BridgeStrain strain);

// The game's deal generator (the Bridge game's own random numbers; main
// thread only).
class GameRandomStream : public BridgeRandomStream {
 public:
  uint32_t Draw() override;
};

}  // namespace bridgeplay
