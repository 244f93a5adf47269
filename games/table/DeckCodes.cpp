/*
 * Stops at the first foreign or repeated code; an empty list passes, so count matters.
 */
#include "games/table/DeckCodes.h"

namespace table {

bool IsPackOnce(const uint8_t* codes, size_t count, IsCardCode isCard) {
  bool seen[256] = {};
  for (size_t i = 0; i < count; ++i) {
    const uint8_t code = codes[i];
    if (!isCard(code) || seen[code]) return false;
    seen[code] = true;
  }
  return true;
}

}  // namespace table
