// What the two auction dialogs show, worked out from the auction and the
// score alone: the call box's 38 buttons (shown, enabled) and its panel of
// part scores and vulnerability for the side to call, and the auction
// grid's cells (West, North, East, South columns, "?" for the call
// awaited). The dialogs draw these; the tests read them.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "bridge/game/BridgeAuction.h"
#include "bridge/game/BridgeMove.h"
#include "bridge/game/BridgeRubber.h"

// The suit pictures, clubs .. spades (a bid's strain picture is view
// kClubsView + strain - 1).
constexpr int32_t kBridgeClubsView = 27641;

struct BridgeCallBoxView {
  std::array<bool, bridge::kCallCount> shown{};
  std::array<bool, bridge::kCallCount> enabled{};
  // "We" is the side to call.
  std::string weScore, theyScore, vulnerable;  // "%d", "%d", "Both"/"We"/"They"/"None"
};

// The call box for the auction's next caller.
BridgeCallBoxView MakeCallBoxView(const BridgeAuction& auction, const BridgeRubber* rubber);

// A call as the auction grid shows it: "PASS", "DBL", "REDBL", "1 NT" ..
// "7 NT", or the level and four blanks with the strain's picture.
struct BridgeCallText {
  std::string text;
  int32_t picture = 0;  // the suit view, 0 for none
};
BridgeCallText CallDisplay(BridgeCall call);
// The button labels of the call box: "PASS", "DOUBLE", "Redouble", "1    "
// (with the picture) .. "7 NT".
std::string CallButtonLabel(int32_t index);

struct BridgeAuctionGrid {
  static constexpr int32_t kMaxRows = 7;
  struct Cell {
    bool shown = false;
    BridgeCallText call;
  };
  int32_t firstRow = 0;
  int32_t rowsNeeded = 0;
  Cell cells[kMaxRows][4];  // columns West, North, East, South
};
// The grid of `rows` rows (5 live, 7 modal); `follow` scrolls to the latest
// calls. Null: no auction yet (every cell hidden).
BridgeAuctionGrid MakeAuctionGrid(const BridgeAuction* auction, int32_t rows, bool follow);
// West 0, North 1, East 2, South 3.
int32_t AuctionColumn(BridgeSeat seat);
