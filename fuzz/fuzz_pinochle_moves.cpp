// A Pinochle state record from another machine of a network game, with
// the move it carries: whatever passes the network check must be a table
// of a network game type that can be read and a move the rules take there
// (a set-up of valid seats and type, a deal of the whole pack, the bid,
// trump, meld or card of the player who acts). A refused record changes
// nothing: the table it would have been read into is left as it was, and
// a move the rules refuse leaves the table alike. An accepted move changes
// the state as two machines compare it (else a machine that missed it
// could not tell), and an accepted meld is one the player holds.
#include <cstddef>
#include <cstdint>

#include "games/tricks/pinochle/PinochleMeld.h"
#include "games/tricks/pinochle/PinochleNetRecord.h"
#include "games/tricks/pinochle/PinochleRecord.h"
#include "games/tricks/pinochle/PinochleRules.h"

namespace {

bool Same(const PinochleTable& a, const PinochleTable& b) {
  return pinochle::FillRecord(a) == pinochle::FillRecord(b) && a.current == b.current;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pinochle;
  if (size < kRecordSize) return 0;
  int32_t seat = -1;
  const bool taken = CheckReceivedRecord(data, kRecordSize, seat);
  PinochleTable t;
  const PinochleTable before = t;
  const bool read = ReadRecord(data, kRecordSize, t);
  if (!read && !Same(t, before)) __builtin_trap();
  if (!taken) {
    // The move is refused by the rules against any table it is tried on.
    if (read) {
      const PinochleTable kept = t;
      const PinochleMove move = RecordMove(data);
      if (!ApplyMove(t, move) && !Same(t, kept)) __builtin_trap();
    }
    return 0;
  }
  if (!read || !IsNetworkType(t.gameType)) __builtin_trap();
  const PinochleMove move = RecordMove(data);
  switch (move.Kind()) {
    case kMoveNone: return 0;
    case kMoveSetNextAi:
      if (seat != -2 || !IsSetUpMove(move)) __builtin_trap();
      return 0;
    case kMoveDeal:
      if (seat != -2) __builtin_trap();
      break;
    default:
      if (seat != FindNextActor(t)) __builtin_trap();
      break;
  }
  const Record beforeMove = FillRecord(t);
  const int32_t actor = FindNextActor(t);
  if (!ApplyMove(t, move)) __builtin_trap();
  if (EqualStates(beforeMove.data(), FillRecord(t).data())) __builtin_trap();
  if (move.Kind() == kMoveMeld) {
    const PinochleSeat& s = t.Seat(actor);
    if (!MeldHeldInHand(t, s, s.meld, s.marks)) __builtin_trap();
  }
  return 0;
}
