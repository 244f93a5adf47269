// The people at the Memory Match table: each player's seat with the count
// under the name, the six lamps of the solo streaks, and the banner that
// names the player who begins a round (and says when it opens with a peek
// or is a blackout round).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/kiv/kivObject.h"
#include "games/family/memory/MemoryState.h"

class BoardCharacter;
class kivText;
class kivView;

class MemoryPlayer : public kivObject {
 public:
  // Player 0 sits at the left, player 1 at the right (mirrored); each the
  // next signed-in person.
  explicit MemoryPlayer(int32_t index);
  ~MemoryPlayer() override;

  void Show();
  void Hide();
  // "%d for %d" (matches, matches + misses), empty before the first turn.
  void ShowSoloCount(int32_t matches, int32_t misses);
  // "Matches: %d".
  void ShowMatches(int32_t pairs);
  std::string GetCountText() const;
  std::string GetName() const;
  BoardCharacter* GetCharacter() const { return character.get(); }
  // Statistics in the player's own block 12, saved at once.
  void RecordSoloScore(int32_t score);
  void RecordHeadToHeadResult(bool won);

 private:
  void SetCount(const std::string& text);

  std::unique_ptr<BoardCharacter> character;
  kivText* count = nullptr;   // owned
  kivView* plate = nullptr;   // owned
};

class MemoryIndicator : public kivObject {
 public:
  MemoryIndicator(int32_t x, int32_t y);
  ~MemoryIndicator() override;
  // The first n lamps lit (at most six).
  void Light(int32_t n);
  int32_t GetLit() const { return lit; }

 private:
  kivView* lamps[memory::kLamps] = {};
  int32_t lit = 0;
};

// The banner of a round: who begins it, and a note for a peek or a
// blackout round.
class MemoryPlayerStart : public kivObject {
 public:
  enum Kind : int32_t { kPlain = 0, kPeek = 1, kBlackout = 2 };
  MemoryPlayerStart();
  ~MemoryPlayerStart() override;
  void Show(const std::string& name, bool withPicture, Kind kind);
  void Hide();
  bool IsShown() const;
  std::string GetText() const;
  std::string GetNote() const;

 private:
  kivView* panel = nullptr;
  kivView* picture = nullptr;
  kivText* text = nullptr;
  kivText* note = nullptr;
};
