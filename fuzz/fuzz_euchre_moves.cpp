// A Euchre state record from another machine of a network game, with the
// move it carries: anything that passes the network check must be a table
// that can be read and a move the rules take (a set-up of valid seats, a
// deal of the 24 cards, a bid the player to move may make, the dealer's
// discard of one of his six cards, a card of the hand to move that leaves
// it for the trick). A refused record is never read at all. The first
// byte past the record, when there is one, picks the seating it is read
// with.
#include <array>
#include <cstddef>
#include <cstdint>

#include "games/tricks/TrickSetupDialog.h"
#include "games/tricks/euchre/EuchreRecord.h"
#include "games/tricks/euchre/EuchreRules.h"

namespace {

constexpr std::array<std::array<int16_t, 4>, 3> kSeatings{{{0, 1, 2, 3}, {0, 2, 1, 3}, {3, 1, 0, 2}}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace euchre;
  if (size < kRecordSize) return 0;
  const auto& positions = kSeatings[size > kRecordSize ? data[kRecordSize] % kSeatings.size() : 0];
  int32_t seat = -1;
  if (!CheckReceivedRecord(data, kRecordSize, positions, seat)) return 0;
  EuchreTable t;
  for (int32_t p = 0; p < 4; ++p) t.Seat(p).position = positions[static_cast<size_t>(p)];
  t.rankOrder = data[kRecordRankOrder];
  t.stickDealer = data[kRecordStick];
  if (!ReadSnapshot(data + kSnapshotOffset, t)) __builtin_trap();
  const EuchreMove move = RecordMove(data);
  if (move.Kind() == kMoveNone) return 0;
  if (seat != (t.IsPlayer(t.current) ? t.current : -2)) __builtin_trap();
  switch (move.Kind()) {
    case kMoveSetUp:
      if (move.Data(1) != kNewHandMark && !trick::IsSetUpData(move.bytes.data() + 1))
        __builtin_trap();
      break;
    case kMoveDeal: {
      CardList order;
      for (size_t i = 1; i <= static_cast<size_t>(kDeckSize); ++i) order.Append(Card(move.Data(i)));
      StartHand(t, order);
      for (int32_t r = FirstReceiver(t); !t.dealDone; r = (r + 1) % 4)
        if (DealNextCard(t, r).IsNull()) __builtin_trap();
      break;
    }
    case kMoveBid:
      if (!IsLegalBid(t, static_cast<int8_t>(move.Data(1)))) __builtin_trap();
      ApplyBid(t, static_cast<int8_t>(move.Data(1)), move.Data(2));
      break;
    case kMoveDiscard:
      if (!ApplyDiscard(t, Card(move.Data(1)))) __builtin_trap();
      break;
    case kMovePlay:
      if (!PlayCard(t, Card(move.Data(1)))) __builtin_trap();
      break;
    default:
      __builtin_trap();
  }
  return 0;
}
