// A fixed seed for the program's random numbers made from a name (a test's
// or a peer's), so that runs repeat but different names play differently.
#pragma once
#include <cstdint>
#include <string>

namespace enginetest {

// A non-zero seed from `name` (32-bit FNV-1a; 0 would mean the clock).
inline uint32_t SeedFromName(const std::string& name) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash != 0 ? hash : 1;
}

}  // namespace enginetest
