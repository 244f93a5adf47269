/*
 * Slot 0 holds the newest move, so Push and Pop each shift the whole array by one place instead of
 * moving an index.
 */
#include "solitaire/SolHistory.h"

#include <algorithm>

void SolHistory::Clear() { entries.fill(SolHistoryEntry{}); }

void SolHistory::Push(const SolHistoryEntry& entry) {
  // Copies from the back because the two ranges overlap.
  std::copy_backward(entries.begin(), entries.end() - 1, entries.end());
  entries[0] = entry;
}

void SolHistory::Pop() { std::copy(entries.begin() + 1, entries.end(), entries.begin()); }

const SolHistoryEntry& SolHistory::At(int32_t i) const {
  return entries[static_cast<size_t>(std::clamp(i, 0, kEntries - 1))];
}
