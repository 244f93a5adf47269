// The gesturing character's mouth letter tables (resource 9980): any bytes
// through the resource manager as the loaded tables, then every letter the
// character scripts would look up, and the gesture each letter names.
// Tables that load hold only the letters a script understands.
#include <cstdint>
#include <string>

#include "fuzz/FuzzApp.h"
#include "shell/players/CharacterHabits.h"
#include "shell/players/MouthLetterTables.h"

namespace {

// The gesturing figure's two body views.
constexpr int32_t kGesturingBodies[] = {1590, 1591};

bool Understood(const std::string& table) {
  return table.find_first_not_of("aemg ") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzApp fuzz(false, [] { return new kivGame(); });
  std::string first, second;
  if (ParseMouthLetterTables(data, size, first, second)) {
    if (!Understood(first) || !Understood(second) || first.size() + second.size() + 4 > size)
      __builtin_trap();
  } else if (!first.empty() || !second.empty()) {
    __builtin_trap();
  }
  // Through the program's own loading, from a loose resource file.
  fuzz.WriteResource("9980.RLS", data, size);
  if (ResourceManager* manager = fuzz.app ? fuzz.app->resourceManager : nullptr) {
    manager->Purge(0);
    LoadMouthLetterTables(manager);
  }
  for (int32_t group : {10000, 10399, 10400, 10999, 110734, 111046}) {
    for (int32_t entry = -1; entry < 300; entry += 7) {
      char letter = MouthLetter(group, entry, first, second);
      for (int32_t body : kGesturingBodies) GestureOf(body, letter);
    }
  }
  return 0;
}
