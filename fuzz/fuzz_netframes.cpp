// The network session's readers of what other players send: the input is
// a run of frames, each from a player (byte 0), of a kind (byte 1), handed
// over as built (mode 0), as raw bytes whatever their length field says
// (mode 1), or with a peeked size that differs from the frame (mode 2),
// with a 2-byte length and its bytes. Every frame is polled and handled
// (parameter lists, chat, versions, pings, ejections, phrases, states) by a
// session on the scripted library with the counter game, which keeps its
// invariants whatever comes (FuzzSession::CheckInvariants: the queue and
// the held records within their caps and in order, the players' count and
// names in range, the state number never going down).
#include <cstdint>
#include <vector>

#include "fuzz/FuzzSession.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  FuzzSession fuzz(data[0] % 3, data[1]);
  size_t at = 2;
  while (at + 5 <= size) {
    const int32_t sender = data[at] % 8;
    const uint8_t kind = data[at + 1];
    const uint8_t mode = data[at + 2];
    const size_t length = std::min<size_t>(data[at + 3] | data[at + 4] << 8, size - at - 5);
    const uint8_t* bytes = data + at + 5;
    at += 5 + length;
    countergame::ScriptedLibrary::Waiting w;
    if ((mode & 3) == 1) {
      w.frame.assign(bytes, bytes + length);
    } else {
      w.frame = BuildFrame(kind, bytes, static_cast<uint32_t>(length));
      if ((mode & 3) == 2) w.peekSize = static_cast<int32_t>(w.frame.size()) + (mode >> 2) - 32;
    }
    fuzz.library->DeliverRaw(sender, std::move(w));
    fuzz.Pass((mode & 0x80) ? 1200 : 120);
  }
  for (int i = 0; i < 8; ++i) fuzz.Pass(1200);
  return 0;
}
