// Player profile reader: reads any bytes as a profile record; a record that
// reads back must write out to the same size and read again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/UserProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  UserProfile profile;
  if (!profile.FromBytes(data, size)) return 0;
  std::vector<uint8_t> bytes = profile.ToBytes();
  if (bytes.size() != UserProfile::kSize) __builtin_trap();
  UserProfile again;
  if (!again.FromBytes(bytes.data(), bytes.size())) __builtin_trap();
  if (again.ToBytes() != bytes) __builtin_trap();
  return 0;
}
