// The session's list of future states: records of the counter game from
// the other players, numbered around this machine's state (byte 1 of each,
// signed), carrying a move of the game's kinds or of none (bytes 2-4),
// are handed to the list as the session holds an early record, and the
// session steps between them (byte 5: the time that passes). A record the
// game refuses changes nothing: the list, the state number and the game
// stay as they were (when its sender was given up on, the seats may
// change, never the counter or the number); and the session keeps its
// invariants (FuzzSession::CheckInvariants: the list within its cap, in
// number order, holding none the game refuses).
#include <cstdint>
#include <vector>

#include "fuzz/FuzzSession.h"

namespace {

constexpr size_t kStep = 6;

std::vector<uint8_t> Snapshot(FuzzSession& fuzz) {
  GameStateRecord* r = fuzz.adapter->NewState();
  fuzz.session->GetCurrentState(*r);
  std::vector<uint8_t> bytes(r->Bytes(), r->Bytes() + r->Size());
  fuzz.adapter->DeleteState(r);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  FuzzSession fuzz(data[0] % 3, static_cast<uint8_t>(data[1] | 0x07));
  fuzz.adapter->strictMoves = true;
  ZARN& z = *fuzz.session;
  for (size_t at = 2; at + kStep <= size; at += kStep) {
    const uint8_t* step = data + at;
    const int32_t sender = step[0] % 3;
    GameStateRecord* r = fuzz.adapter->NewState();
    z.GetCurrentState(*r);
    r->SetStateNumber(z.GetStateNumber() + static_cast<int8_t>(step[1]) % 12);
    r->SetPlayer(sender);
    uint8_t* move = r->GameData() + CounterZARN::kMoveOffset;
    move[0] = step[2] % 5;  // 0 none, 1-2 the game's kinds, 3-4 of no game
    move[1] = step[3] % 4;
    move[2] = step[4];
    const bool good = fuzz.adapter->CheckState(*r) != 0;
    const int32_t held = z.FutureStateCount(), number = z.GetStateNumber();
    const int32_t counter = fuzz.game->counter;
    const std::vector<uint8_t> before = Snapshot(fuzz);
    z.AddFutureState(*r);
    fuzz.adapter->DeleteState(r);
    if (!good) {
      const bool gaveUp = z.RefusalsOf(sender) == 0;
      if (z.FutureStateCount() != held || z.GetStateNumber() != number ||
          fuzz.game->counter != counter)
        __builtin_trap();
      if (!gaveUp && Snapshot(fuzz) != before) __builtin_trap();
    }
    fuzz.CheckInvariants();
    fuzz.Pass(120 + static_cast<uint32_t>(step[5]) * 40);
  }
  for (int i = 0; i < 12; ++i) fuzz.Pass(1000);
  return 0;
}
