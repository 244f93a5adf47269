// The plain state of a Hearts table: the four seats with their hands, pass
// trays, played cards, points and beliefs, the deck's order, the pile of
// collected tricks, the turn fields, the options and the pass direction.
// The rules (HeartsRules.h), the computer player (HeartsAI.h), the state
// record (HeartsRecord.h) and the harness work on it; the table's pictures
// follow it (HeartsGame.h).
#pragma once
#include <array>
#include <cstdint>

#include "games/tricks/TrickState.h"

namespace hearts {

constexpr int32_t kTraySlots = 3;
constexpr int32_t kPointsPerHand = 26;
constexpr int32_t kQueenPoints = 13;
constexpr int32_t kGameOverTotal = 100;
constexpr int32_t kTricksPerHand = 13;
// The trick number once the hand's last trick is collected.
constexpr int16_t kHandOver = 14;

enum PassDirection : int16_t { kPassLeft = 0, kPassRight = 1, kPassAcross = 2, kHold = 3 };

// The options of profile game block 2 (offsets 0, 4, 12, 16, 20; the rank
// order at 8 is not a rule).
struct Options {
  int32_t queenBreaks = 1;     // the queen of spades breaks hearts, and counts with them on trick 1
  int32_t heartsFirst = 0;     // hearts (and the queen) may be played on the first trick
  int32_t passAlternates = 1;  // left, right, across, hold, hand by hand
  int32_t passLeft = 0;        // always left
  int32_t twoLeads = 1;        // the two of clubs leads the first trick
  bool operator==(const Options&) const = default;
};

// The fixed options of every network game.
inline constexpr Options kNetworkOptions{1, 0, 1, 0, 1};

}  // namespace hearts

struct HeartsSeat : TrickSeatState {
  std::array<Card, hearts::kTraySlots> tray{};  // filled from the first slot
  int32_t passed = 0;
  int16_t lastTrickPoints = 0;  // of the last trick this seat won
  int16_t handPoints = 0;
  int16_t total = 0;
  // The seat this seat believes is shooting the moon (itself when it means
  // to shoot), -1 none.
  int16_t moonTarget = -1;

  int32_t TrayCount() const {
    int32_t n = 0;
    for (Card c : tray)
      if (!c.IsNull()) ++n;
    return n;
  }
};

struct HeartsTable : TrickTableState<HeartsSeat> {
  int16_t passDirection = hearts::kPassLeft;
  hearts::Options options;
  int32_t personMoved = 0;  // a person has passed or played since the game started
};
