// What the score sheet ("Rubber Score") and the play summary ("Contract")
// show, worked out from the rubber, the auction and the play: every label
// and value of the sheet's eleven rows for "We" (the local player's side)
// and "They", its title and the winner's mark; the contract, declarer and
// tricks of the summary. The dialogs draw these.
#pragma once
#include <cstdint>
#include <string>

#include "bridge/game/BridgeAuction.h"
#include "bridge/game/BridgePlayState.h"
#include "bridge/game/BridgeRubber.h"

struct BridgeScoreSheetView {
  static constexpr int32_t kRows = 11;
  std::string labels[kRows];
  std::string we[kRows], they[kRows];
  std::string title = "Rubber Score";
  bool fourDeal = false;
  // 0 no winner, 1 "We", 2 "They" (the mark and the bold total and header).
  int32_t winner = 0;
  // The row of the totals (9 rubber, 10 four-deal).
  int32_t totalRow = 9;
};

// The sheet of the current rubber (null: no rubber), seen from `we`.
BridgeScoreSheetView MakeScoreSheetView(const BridgeRubber* rubber, BridgeSide we);

struct BridgePlaySummaryView {
  std::string level;       // "4", "3 NT"
  int32_t strainView = 0;  // the suit picture, 0 at no trump
  std::string tail;        // "DBL E", "REDBL S", "     N"
  int32_t declarerTricks = 0, defenderTricks = 0;
};
BridgePlaySummaryView MakePlaySummaryView(const BridgeAuction& auction,
                                          const BridgePlayState& play);
