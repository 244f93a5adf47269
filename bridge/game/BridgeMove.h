// Every change to a Bridge deal as one 24-byte record: the network seating
// (SEEDAI), the deal (DEAL), a call (BID) and a card (PLAY). A person's
// click, a computer seat's answer and a network peer's move all become
// one of these and go through one dispatcher, so none can do what another
// could not.
//
// Calls travel as a call index: 0 pass, 1 double, 2 redouble, and 3 + 5 x
// (level - 1) + strain offset (clubs 0 .. no trump 4) for the bids, so 3 is
// one club and 37 seven no trump. Cards travel as a rank number (1 ace ..
// 13 two) and a suit number (1 diamonds, 2 clubs, 3 hearts, 4 spades).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "bridge/game/BridgeTypes.h"

struct BridgeMove {
  static constexpr size_t kSize = 24;
  enum Kind : uint8_t { kNone = 0, kSeedAI = 0x5B, kDeal = 0x5C, kBid = 0x5D, kPlay = 0x5E };

  static BridgeMove Deal(uint32_t seed);
  static BridgeMove Bid(BridgeCall call);
  static BridgeMove Play(BridgeCard card);

  // The call of a BID (no call for an index outside 0-37).
  BridgeCall GetCall() const;
  // The card of a PLAY (no card for numbers outside their ranges).
  BridgeCard GetCard() const;

  void ToBytes(uint8_t out[kSize]) const;
  // Exactly kSize bytes; false (unchanged) otherwise.
  bool FromBytes(const uint8_t* data, size_t size);
  // The move in the kSize bytes at `data`.
  static BridgeMove FromBytes(const uint8_t* data);

  friend bool operator==(const BridgeMove&, const BridgeMove&) = default;

  uint8_t kind = kNone;
  uint32_t seed = 0;
  int8_t callIndex = 0;
  int8_t rankNumber = 0;
  int8_t suitNumber = 0;
  uint8_t characters[3] = {0, 0, 0};
  uint8_t nextComputer = 0;
  uint8_t seatCodes[4] = {0, 0, 0, 0};
  uint8_t gameOption = 0;
  uint8_t firstDealer = 0;
};

namespace bridge {

// The 38 call indexes.
constexpr int32_t kCallCount = 38;
// A call's index; -1 for a byte that is no call.
int32_t CallIndex(BridgeCall call);
// The call of an index 0-37; no call otherwise.
BridgeCall CallOfIndex(int32_t index);
// 1 ace .. 13 two, and 1 diamonds, 2 clubs, 3 hearts, 4 spades.
int32_t RankNumber(BridgeCard card);
int32_t SuitNumber(BridgeCard card);
BridgeCard CardOfNumbers(int32_t rankNumber, int32_t suitNumber);
// The trace text of a move; `position` names the current player's seat (0 SOUTH,
// 1 WEST, 2 NORTH, 3 EAST; "Error" for anything else).
std::string DescribeMove(const BridgeMove& move, int32_t position);

}  // namespace bridge
