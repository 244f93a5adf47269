// The Pinochle saved block and network record (884 bytes): any record the
// check passes is read into a table, written out and read once more; the
// second record must equal the first one written. The table must then go
// on: the computer player's bid, trump, meld or card for the player who
// acts is a move the dispatcher accepts, and a record's own move is
// applied or refused without harm.
#include <cstddef>
#include <cstdint>

#include "engine/Random.h"
#include "games/tricks/pinochle/PinochleAI.h"
#include "games/tricks/pinochle/PinochleRecord.h"
#include "games/tricks/pinochle/PinochleRules.h"

using namespace pinochle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PinochleTable table;
  if (!ReadRecord(data, size, table)) return 0;
  const Record first = FillRecord(table);
  PinochleTable again;
  if (!ReadRecord(first.data(), first.size(), again)) __builtin_trap();
  if (FillRecord(again) != first) __builtin_trap();
  PinochleTable carried = table;
  ApplyMove(carried, RecordMove(data));
  for (PinochleSeat& s : table.seats) s.skill = 2;
  Random random;
  random.Seed(static_cast<uint32_t>(size));
  switch (AdvanceTurn(table)) {
    case Stage::kBid:
      if (CheckAuctionEnd(table) == AuctionEnd::kGoesOn &&
          !ApplyMove(table, BidMove(PinochleAI::ChooseBid(table, table.current, random))))
        __builtin_trap();
      break;
    case Stage::kTrump:
      if (!ApplyMove(table, TrumpMove(PinochleAI::ChooseTrump(table, table.current)))) __builtin_trap();
      break;
    case Stage::kMeld:
      if (!ApplyMove(table, PinochleAI::MeldFor(table, table.current))) __builtin_trap();
      break;
    case Stage::kPlay: {
      const int32_t p = table.current;
      int32_t index = PinochleAI::ChoosePlay(table, p);
      if (index < 0 || index >= table.Seat(p).HandSize()) __builtin_trap();
      if (!IsLegalPlay(table, p, index))
        for (index = 0; index < table.Seat(p).HandSize() && !IsLegalPlay(table, p, index); ++index) {
        }
      if (!ApplyMove(table, PlayMove(table.Seat(p), index))) __builtin_trap();
      break;
    }
    default: break;
  }
  return 0;
}
