// The Euchre saved block (164 bytes from a saved-game file): any block the
// check passes is read into a table, written out and read once more; the
// second block must equal the first one written, and the computer player,
// asked where the table goes on, must answer a legal bid, a discard of the
// dealer's six or a legal card of the player to move.
#include <cstddef>
#include <cstdint>

#include "engine/Random.h"
#include "games/tricks/euchre/EuchreAI.h"
#include "games/tricks/euchre/EuchreRecord.h"
#include "games/tricks/euchre/EuchreRules.h"

namespace {

EuchreTable LocalSeating() {
  EuchreTable t;
  for (int32_t p = 0; p < 4; ++p) {
    t.Seat(p).position = static_cast<int16_t>(p);
    t.Seat(p).kind = p == 0 ? 0 : 1;
    t.Seat(p).skill = p == 0 ? 1 : 2;
  }
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!euchre::CheckSavedBlock(data, size)) return 0;
  EuchreTable table = LocalSeating();
  if (!euchre::ReadSavedBlock(data, size, table)) __builtin_trap();
  const euchre::SavedBlock first = euchre::FillSavedBlock(table);
  EuchreTable again = LocalSeating();
  if (!euchre::ReadSavedBlock(first.data(), first.size(), again)) __builtin_trap();
  if (euchre::FillSavedBlock(again) != first) __builtin_trap();
  Random random;
  random.Seed(static_cast<uint32_t>(size));
  EuchreAI ai;
  switch (euchre::ResumePhase(table)) {
    case euchre::Phase::kBidding: {
      int32_t alone = 0;
      const int32_t bid = ai.Bid(table, random, alone);
      if (bid != euchre::kPass && !euchre::IsLegalBid(table, bid)) __builtin_trap();
      break;
    }
    case euchre::Phase::kDiscard: {
      const Card c = ai.ChooseDiscard(table, random);
      if (!table.Seat(table.dealer).hand.Contains(c)) __builtin_trap();
      break;
    }
    case euchre::Phase::kPlay: {
      euchre::StartPlay(table);
      const Card c = ai.ChooseCard(table, random);
      if (!euchre::PlayCard(table, c)) __builtin_trap();
      break;
    }
    default:
      break;
  }
  return 0;
}
