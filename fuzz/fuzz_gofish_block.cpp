// The Go Fish saved block (329 bytes from a saved-game file): any block the
// check passes is read into a table, written out and read once more; the
// second block must equal the first one written, and the hand must play
// on by the rules from there: every computer's ask legal, the cards always
// the 52, the hand over with 13 books (or the game stopped as stuck).
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Random.h"
#include "games/family/gofish/FishAI.h"
#include "games/family/gofish/FishRecord.h"
#include "games/family/gofish/FishRules.h"

namespace {

using namespace fish;

std::vector<uint8_t> Filled(const FishTable& t) {
  std::vector<uint8_t> b(kBlockSize);
  if (!FillBlock(t, b.data())) __builtin_trap();
  return b;
}

int32_t CardsInPlay(const FishTable& t) {
  int32_t n = static_cast<int32_t>(t.pond.size());
  for (const FishSeat& s : t.seats) n += static_cast<int32_t>(s.hand.size()) + 4 * s.books;
  return n;
}

// The rest of the hand, every seat a computer of some skill.
void PlayOn(FishTable& t, Random& random) {
  for (int32_t s = 1; s < t.playerCount; ++s) t.seats[s].character = s - 1;
  for (int32_t turn = 0; turn < 2000 && !IsHandOver(t) && !IsHandStuck(t); ++turn) {
    const int32_t p = t.currentPlayer;
    if (!CanAsk(t, p)) {
      for (int32_t r = FindBook(t.seats[p].hand); r; r = FindBook(t.seats[p].hand)) LayBook(t, p, r);
      if (!NextPlayer(t)) break;
      continue;
    }
    const Ask a = ChooseAsk(t, p, turn % 3, random);
    if (!IsLegalAsk(t, p, a)) __builtin_trap();
    t.askedRank = a.rank;
    NoteAsk(t, p, a.rank);
    if (HoldsRank(t.seats[a.opponent].hand, a.rank)) {
      TakeCards(t, p, a.opponent, a.rank);
    } else {
      t.passTurn = 1;
      DrawFromPond(t, p);
    }
    for (int32_t r = FindBook(t.seats[p].hand); r; r = FindBook(t.seats[p].hand)) LayBook(t, p, r);
    if (!t.seats[p].HasCards()) DrawFromPond(t, p);
    if (!t.seats[a.opponent].HasCards()) DrawFromPond(t, a.opponent);
    if (CardsInPlay(t) != kDeckSize) __builtin_trap();
    if (t.passTurn && !NextPlayer(t)) break;
  }
  if (IsHandOver(t)) {
    int32_t books = 0;
    for (const FishSeat& s : t.seats) books += s.books;
    if (books != kRanks) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!CheckBlock(data, size)) return 0;
  FishTable table;
  table.playerCount = data[3];
  SeatPlayers(table);
  ReadBlock(data, table);
  const std::vector<uint8_t> first = Filled(table);
  if (!CheckBlock(first.data(), first.size())) __builtin_trap();
  FishTable again = table;
  ReadBlock(first.data(), again);
  if (Filled(again) != first) __builtin_trap();
  if (CardsInPlay(table) != kDeckSize) __builtin_trap();
  Random random;
  random.Seed(static_cast<uint32_t>(size + data[0]));
  PlayOn(table, random);
  return 0;
}
