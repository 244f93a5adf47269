// A network Hearts game taking over a whole state record from the other
// person (fuzz/TrickResync.h says what is played and what must hold).
#include <cstddef>
#include <cstdint>

#include "fuzz/TrickResync.h"
#include "games/tricks/hearts/HeartsZARN.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return trickresync::Run<HeartsNetwork>(data, size, kRoomHearts, "dealt-hearts");
}
