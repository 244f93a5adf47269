// The network session's game-state records: the input is a run of
// messages of kinds 16, 17 and 18 (byte 1 modulo 3), each from a player
// (byte 0), with a state number near this machine's own (byte 2, signed
// offset) and the record's remaining bytes, or the reminder's state, from
// the input. They are polled, checked, held, applied, compared and taken
// over by a session with the counter game, with the clock moving between
// them (byte 3), long enough at times for reminders and take-overs. With
// bit 7 of byte 0 the game refuses moves of no kind of its own. No input
// breaks the session's invariants (FuzzSession::CheckInvariants: caps,
// the held records in order and all of them ones the game takes, the
// state number never going down).
#include <cstdint>
#include <vector>

#include "fuzz/FuzzSession.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  FuzzSession fuzz(data[0] % 3, data[1]);
  fuzz.adapter->strictMoves = (data[0] & 0x80) != 0;
  constexpr size_t kRecord = CounterZARN::kStateSize;
  size_t at = 2;
  while (at + 4 <= size) {
    const int32_t sender = data[at] % 3;
    const int32_t kind = kNetNewState + data[at + 1] % 3;
    const int32_t number = fuzz.session->GetStateNumber() + static_cast<int8_t>(data[at + 2]) % 40;
    const uint32_t wait = static_cast<uint32_t>(data[at + 3]) * 100;
    at += 4;
    std::vector<uint8_t> payload;
    if (kind == kNetWaitingForMove) {
      const std::string list = "PLAYERNUM\x01" + std::to_string(sender) + "\x01STATENUM\x01" +
                               std::to_string(number);
      payload.assign(list.begin(), list.end());
      payload.push_back(0);
    } else {
      payload.assign(kRecord, 0);
      const size_t take = std::min(kRecord - 4, size - at);
      std::copy(data + at, data + at + take, payload.begin() + 4);
      at += take;
      PutRecordI32(payload.data(), number);
    }
    fuzz.library->Deliver(sender, static_cast<uint8_t>(kind), payload);
    fuzz.Pass(120 + wait);
    fuzz.adapter->MakeMove(1 + static_cast<int32_t>(wait % 9));
  }
  // Long enough for a held record to be taken over (10 s).
  for (int i = 0; i < 11; ++i) fuzz.Pass(1000);
  return 0;
}
