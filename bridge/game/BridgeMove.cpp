/*
 * Turns calls and cards into the small numbers a move carries and back, builds moves from them,
 * and packs a move into its fixed byte layout. Deal, Bid and Play store numbers only, through
 * CallIndex, RankNumber and SuitNumber; GetCall and GetCard reverse that with CallOfIndex and
 * CardOfNumbers. Unpacking checks the size but not the values, so numbers outside their ranges
 * show up only when they are turned back, as an empty call or card.
 */
#include "bridge/game/BridgeMove.h"

#include <cstdio>

namespace bridge {

int32_t CallIndex(BridgeCall call) {
  if (call == BridgeCall::Pass) return 0;
  if (call == BridgeCall::Double) return 1;
  if (call == BridgeCall::Redouble) return 2;
  if (!call.IsBid()) return -1;
  // Two no trump is 3 + 5 * (2 - 1) + (5 - 1) = 12; CallOfIndex must stay the exact inverse.
  return 3 + 5 * (call.GetLevel().GetNumber() - 1) + (call.GetStrain().GetValue() - 1);
}

BridgeCall CallOfIndex(int32_t index) {
  if (index == 0) return BridgeCall::Pass;
  if (index == 1) return BridgeCall::Double;
  if (index == 2) return BridgeCall::Redouble;
  // Tested before the division below, which would turn a negative or too large index into a bogus
  // level.
  if (index < 3 || index >= kCallCount) return BridgeCall();
  // Index 12 gives level 9 / 5 + 1 = 2 and strain 9 % 5 + 1 = 5, two no trump again.
  return BridgeCall(BridgeLevel::FromNumber((index - 3) / 5 + 1),
                    BridgeStrain(static_cast<uint8_t>((index - 3) % 5 + 1)));
}

int32_t RankNumber(BridgeCard card) { return card.GetRank().GetOrderFromAce(); }

int32_t SuitNumber(BridgeCard card) { return card.GetSuit().GetSortOrder(); }

BridgeCard CardOfNumbers(int32_t rankNumber, int32_t suitNumber) {
  // Indexed by suit number, which starts at 1, so entry 0 only fills the gap.
  static constexpr uint8_t kSuits[5] = {0, 0x20, 0x10, 0x30, 0x40};
  if (rankNumber < 1 || rankNumber > 13 || suitNumber < 1 || suitNumber > 4) return BridgeCard();
  // Rank numbers count down from the ace while BridgeRank counts up: the ace's 1 becomes 13, the
  // two's 13 becomes 1.
  return BridgeCard(BridgeRank(static_cast<uint8_t>(14 - rankNumber)),
                    BridgeSuit(kSuits[suitNumber]));
}

std::string DescribeMove(const BridgeMove& move, int32_t position) {
  static const char* const kPositions[4] = {"SOUTH", "WEST", "NORTH", "EAST"};
  const char* who = position >= 0 && position < 4 ? kPositions[position] : "Error";
  char text[64] = "";
  switch (move.kind) {
    case BridgeMove::kNone:
      std::snprintf(text, sizeof text, "NONE");
      break;
    case BridgeMove::kSeedAI:
      std::snprintf(text, sizeof text, "SEEDAI: seed = %hd", static_cast<short>(move.nextComputer));
      break;
    case BridgeMove::kDeal:
      std::snprintf(text, sizeof text, "DEAL: seed = %d", static_cast<int>(move.seed));
      break;
    case BridgeMove::kBid:
      std::snprintf(text, sizeof text, "BID: %s: %hd", who, static_cast<short>(move.callIndex));
      break;
    case BridgeMove::kPlay: {
      static const char* const kRanks[14] = {"?", "A", "K", "Q", "J", "10", "9",
                                             "8", "7", "6", "5", "4", "3", "2"};
      static const char kSuitLetters[6] = "?DCHS";
      // Numbers out of range fall back to entry 0, the question mark, so a bad move can be traced
      // without reading past the tables.
      const int32_t r = move.rankNumber >= 1 && move.rankNumber <= 13 ? move.rankNumber : 0;
      const int32_t s = move.suitNumber >= 1 && move.suitNumber <= 4 ? move.suitNumber : 0;
      std::snprintf(text, sizeof text, "PLAY: %s: %s%c", who, kRanks[r], kSuitLetters[s]);
      break;
    }
    default:
      break;
  }
  return text;
}

}  // namespace bridge

BridgeMove BridgeMove::Deal(uint32_t dealSeed) {
  BridgeMove move;
  move.kind = kDeal;
  move.seed = dealSeed;
  return move;
}

BridgeMove BridgeMove::Bid(BridgeCall call) {
  BridgeMove move;
  move.kind = kBid;
  // A call without an index is stored as -1, which GetCall turns back into no call.
  move.callIndex = static_cast<int8_t>(bridge::CallIndex(call));
  return move;
}

BridgeMove BridgeMove::Play(BridgeCard card) {
  BridgeMove move;
  move.kind = kPlay;
  move.rankNumber = static_cast<int8_t>(bridge::RankNumber(card));
  move.suitNumber = static_cast<int8_t>(bridge::SuitNumber(card));
  return move;
}

BridgeCall BridgeMove::GetCall() const { return bridge::CallOfIndex(callIndex); }

BridgeCard BridgeMove::GetCard() const { return bridge::CardOfNumbers(rankNumber, suitNumber); }

void BridgeMove::ToBytes(uint8_t out[kSize]) const {
  // Bytes 1-3 and 21-23 belong to no field; clearing them makes equal moves give equal bytes.
  for (size_t i = 0; i < kSize; ++i) out[i] = 0;
  out[0] = kind;
  // Lowest byte first whatever the machine: seed 0x01020304 is written as 04 03 02 01.
  for (size_t b = 0; b < 4; ++b) out[4 + b] = static_cast<uint8_t>(seed >> (8 * b));
  out[8] = static_cast<uint8_t>(callIndex);
  out[9] = static_cast<uint8_t>(rankNumber);
  out[10] = static_cast<uint8_t>(suitNumber);
  for (size_t i = 0; i < 3; ++i) out[11 + i] = characters[i];
  out[14] = nextComputer;
  for (size_t i = 0; i < 4; ++i) out[15 + i] = seatCodes[i];
  out[19] = gameOption;
  out[20] = firstDealer;
}

bool BridgeMove::FromBytes(const uint8_t* data, size_t size) {
  // Refused before the first field is written, which is what leaves the move unchanged.
  if (data == nullptr || size != kSize) return false;
  kind = data[0];
  seed = 0;
  for (size_t b = 0; b < 4; ++b) seed |= static_cast<uint32_t>(data[4 + b]) << (8 * b);
  // The cast restores the sign: byte 255 reads as -1.
  callIndex = static_cast<int8_t>(data[8]);
  rankNumber = static_cast<int8_t>(data[9]);
  suitNumber = static_cast<int8_t>(data[10]);
  for (size_t i = 0; i < 3; ++i) characters[i] = data[11 + i];
  nextComputer = data[14];
  for (size_t i = 0; i < 4; ++i) seatCodes[i] = data[15 + i];
  gameOption = data[19];
  firstDealer = data[20];
  return true;
}

// The caller must supply kSize readable bytes, since no length is passed; a null pointer gives a
// default move of kind kNone.
BridgeMove BridgeMove::FromBytes(const uint8_t* data) {
  BridgeMove move;
  move.FromBytes(data, kSize);
  return move;
}
