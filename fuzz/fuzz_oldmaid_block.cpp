// The Old Maid saved block (134 bytes from a saved-game file): any block
// the check passes is read into a table, written out and read once more;
// the second block must equal the first one written, and the hand must
// play on by the rules from there to its loser, with every card of the
// deck once and the old maid the last card.
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Random.h"
#include "games/family/oldmaid/OldMaidRecord.h"
#include "games/family/oldmaid/OldMaidRules.h"

namespace {

using namespace oldmaid;

std::vector<uint8_t> Filled(const OldMaidTableState& t) {
  std::vector<uint8_t> b(kBlockSize);
  if (!FillBlock(t, b.data())) __builtin_trap();
  return b;
}

void RemovePairs(OldMaidTableState& t, int32_t seat) {
  for (auto p = FindPair(t.seats[seat].hand); p.first >= 0; p = FindPair(t.seats[seat].hand))
    RemovePair(t, seat, t.seats[seat].hand[static_cast<size_t>(p.first)],
               t.seats[seat].hand[static_cast<size_t>(p.second)]);
}

void PlayOn(OldMaidTableState& t, Random& random) {
  while (t.phase == kFirstPairs) {
    RemovePairs(t, t.current);
    ++t.finished;
    AllPlayersDone(t);
    t.current = static_cast<int16_t>(NextSeat(t.current));
  }
  for (int32_t step = 0; step < 20000; ++step) {
    const int32_t p = t.current;
    const auto count = static_cast<uint32_t>(t.seats[Neighbour(p)].hand.size());
    if (count > 0) {
      Pick(t, p, static_cast<int32_t>(random.Next(count)),
           RandomPlace(static_cast<int32_t>(t.seats[p].hand.size()), random));
      RemovePairs(t, p);
    }
    if (CheckHandOver(t)) {
      if (t.deckType == kStandardPlusTroll && t.seats[t.loser].hand.front() != kTroll)
        __builtin_trap();
      return;
    }
    t.current = static_cast<int16_t>(NextSeat(p));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!CheckBlock(data, size)) return 0;
  OldMaidTableState table;
  ReadBlock(data, table);
  const std::vector<uint8_t> first = Filled(table);
  if (!CheckBlock(first.data(), first.size())) __builtin_trap();
  OldMaidTableState again;
  ReadBlock(first.data(), again);
  if (Filled(again) != first) __builtin_trap();
  std::bitset<256> seen;
  for (const OldMaidSeat& s : table.seats)
    for (Code c : s.hand) {
      if (seen[c]) __builtin_trap();
      seen[c] = true;
    }
  Random random;
  random.Seed(static_cast<uint32_t>(data[7]) + 1);
  PlayOn(table, random);
  return 0;
}
