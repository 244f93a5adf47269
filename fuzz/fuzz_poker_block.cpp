// The poker block of a saved game: any 44 bytes that pass the record's
// check are read, written out again and must come back the same and pass
// again; a table set up from them plays a hand of computers to its end
// with no money made or lost.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "games/poker/PokerRecord.h"
#include "games/poker/PokerRules.h"
#include "games/poker/PokerSimulation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!poker::CheckRecord(data, size)) return 0;
  const poker::SavedPoker saved = poker::ReadRecord(data);
  uint8_t again[poker::kRecordSize];
  poker::WriteRecord(saved, again);
  if (!poker::CheckRecord(again, sizeof again)) __builtin_trap();
  const poker::SavedPoker back = poker::ReadRecord(again);
  if (std::memcmp(&back.bankroll, &saved.bankroll, sizeof saved.bankroll) != 0 ||
      back.dealer != saved.dealer || back.handsPlayed != saved.handsPlayed)
    __builtin_trap();
  poker::PokerSimulation sim(static_cast<uint32_t>(saved.handsPlayed), 8);
  poker::PokerTable& t = sim.Table();
  for (int32_t s = 0; s < poker::kSeatCount; ++s) {
    t.seats[s].kind = saved.bankroll[s] < 0 ? poker::kEmpty : poker::kComputer;
    t.seats[s].bankroll = saved.bankroll[s] < 0 ? 0 : saved.bankroll[s];
    t.seats[s].status = t.seats[s].kind ? poker::kPlaying : poker::kOut;
  }
  t.dealer = saved.dealer;
  const int64_t before = t.TotalMoney();
  sim.PlayHand();
  if (t.dealtIn >= 2 && t.TotalMoney() != before) __builtin_trap();
  return 0;
}
