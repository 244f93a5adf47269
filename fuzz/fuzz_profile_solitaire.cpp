// The solitaire block of a player's profile (the options and statistics of
// every solitaire game, the last one played) in the Klondike room,
// as its room and its Settings and Statistics dialogs read it: see
// FuzzProfileBlock.h for what each input must keep.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzProfileBlock.h"
#include "shell/RoomNumbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzzblock::Run(kRoomSolitaire, data, size);
}
