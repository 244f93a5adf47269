// The move history of one solitaire card: its last 500 moves, newest
// first, replayed backwards by undo.
#pragma once
#include <array>
#include <cstdint>

struct SolHistoryEntry {
  int32_t move = -1;  // the game's move counter when recorded; -1 = empty
  int32_t pile = -1;  // the pile the card left; -1 = it came from the stock
  int32_t unused1 = 0;
  int32_t belowFaceDown = 0;  // the card under it in the pile it left was face down
  int32_t faceDown = 0;       // the card itself was face down before the move
  int32_t carriedRun = 0;     // the card carried other cards along
  int32_t spiderRun = 0;      // the game's mark (Spider games; Slide's foundation cards)
  int32_t unused2 = 0;
  int32_t deckIndex = -1;  // Slide: the deck place of a card pushed under the stock
  int32_t pileIndex = -1;  // the card's place in the pile it left (0 = bottom)
};

class SolHistory {
 public:
  static constexpr int32_t kEntries = 500;

  // Every entry empty.
  SolHistory() = default;
  // Empties every entry.
  void Clear();
  // Shifts every entry one older (the oldest is dropped) and stores the
  // new one as the newest.
  void Push(const SolHistoryEntry& entry);
  // Drops the newest entry: every entry moves one newer; the oldest slot
  // keeps its contents.
  void Pop();
  const SolHistoryEntry& Newest() const { return entries[0]; }
  SolHistoryEntry& Newest() { return entries[0]; }
  // Entry i (0 = newest); i is clamped to the history.
  const SolHistoryEntry& At(int32_t i) const;
  // True when the newest entry holds a move.
  bool HasEntry() const { return entries[0].move != -1; }

 private:
  std::array<SolHistoryEntry, kEntries> entries{};
};
