// The Hearts block of a player's profile (rule options, hand order and
// statistics),
// as its room and its Settings and Statistics dialogs read it: see
// FuzzProfileBlock.h for what each input must keep.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzProfileBlock.h"
#include "shell/RoomNumbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzzblock::Run(kRoomHearts, data, size);
}
