/*
 * Turns an auction into plain display data without changing it. The call box asks IsLegalCall
 * about every call index and takes its scores from the rubber, while the grid places each seat's
 * calls in a fixed column and shifts rows according to where the dealer sits. Both take call text
 * from CallDisplay, except for the first three button labels, which are spelled differently.
 */
#include "bridge/game/BridgeAuctionViews.h"

#include <cstdio>

BridgeCallBoxView MakeCallBoxView(const BridgeAuction& auction, const BridgeRubber* rubber) {
  BridgeCallBoxView view;
  const BridgeSide we = auction.GetNextCaller().GetSide(), they = we.GetOther();
  // Without a rubber neither side is vulnerable and both part scores read 0.
  const bool weVul = rubber != nullptr && rubber->IsVulnerable(we);
  const bool theyVul = rubber != nullptr && rubber->IsVulnerable(they);
  view.weScore = std::to_string(rubber ? rubber->GetPartScore(we) : 0);
  view.theyScore = std::to_string(rubber ? rubber->GetPartScore(they) : 0);
  view.vulnerable = weVul && theyVul ? "Both" : weVul ? "We" : theyVul ? "They" : "None";
  for (int32_t i = 0; i < bridge::kCallCount; ++i) {
    view.shown[static_cast<size_t>(i)] = true;
    view.enabled[static_cast<size_t>(i)] = auction.IsLegalCall(bridge::CallOfIndex(i)) != 0;
  }
  // One of DOUBLE and Redouble stands in their shared place.
  if (view.enabled[2]) {
    // Index 1 is the double and 2 the redouble. They are never legal together, since one needs an
    // undoubled contract and the other a doubled one; when neither is legal, both are hidden.
    view.shown[1] = view.enabled[1] = false;
  } else {
    view.shown[2] = false;
    if (!view.enabled[1]) view.shown[1] = false;
  }
  return view;
}

BridgeCallText CallDisplay(BridgeCall call) {
  BridgeCallText shown;
  if (call == BridgeCall::Pass) {
    shown.text = "PASS";
  } else if (call == BridgeCall::Double) {
    shown.text = "DBL";
  } else if (call == BridgeCall::Redouble) {
    shown.text = "REDBL";
  } else if (call.IsBid()) {
    const int32_t level = call.GetLevel().GetNumber();
    if (call.GetStrain() == BridgeStrain::NoTrump) {
      shown.text = std::to_string(level) + " NT";
    } else {
      shown.text = std::to_string(level) + "    ";
      shown.picture = kBridgeClubsView + call.GetStrain().GetValue() - 1;
    }
  }
  return shown;
}

std::string CallButtonLabel(int32_t index) {
  if (index == 0) return "PASS";
  if (index == 1) return "DOUBLE";
  if (index == 2) return "Redouble";
  return CallDisplay(bridge::CallOfIndex(index)).text;
}

int32_t AuctionColumn(BridgeSeat seat) {
  if (seat == BridgeSeat::West) return 0;
  if (seat == BridgeSeat::North) return 1;
  if (seat == BridgeSeat::East) return 2;
  return 3;
}

BridgeAuctionGrid MakeAuctionGrid(const BridgeAuction* auction, int32_t rows, bool follow) {
  BridgeAuctionGrid grid;
  if (auction == nullptr) return grid;
  if (rows > BridgeAuctionGrid::kMaxRows) rows = BridgeAuctionGrid::kMaxRows;
  const int32_t dealerColumn = AuctionColumn(auction->GetDealer());
  const bool open = auction->IsOver() == 0;
  // Counts the blank cells before the dealer and, while open, the awaited call. With the dealer in
  // column 2 and 5 calls made, 5 + 2 + 1 = 8 cells, so 2 rows.
  const int32_t n = auction->GetCallCount() + dealerColumn + (open ? 1 : 0);
  grid.rowsNeeded = (n + 3) / 4;
  // Needing 7 rows with 5 available, following starts at row 2 and drops the oldest two.
  grid.firstRow = follow && grid.rowsNeeded > rows ? grid.rowsNeeded - rows : 0;
  static const BridgeSeat kColumns[4] = {BridgeSeat::West, BridgeSeat::North, BridgeSeat::East,
                                         BridgeSeat::South};
  for (int32_t c = 0; c < 4; ++c) {
    const BridgeSeat seat = kColumns[c];
    const int32_t made = auction->CountCallsBy(seat);
    for (int32_t r = 0; r < rows; ++r) {
      // Columns left of the dealer start one row lower: with the dealer in column 2, column 0 has
      // turn 0 in the first row, which stays hidden, and turn 1 in the second.
      const int32_t turn = grid.firstRow + r + 1 - (dealerColumn > c ? 1 : 0);
      BridgeAuctionGrid::Cell& cell = grid.cells[r][c];
      if (turn >= 1 && turn <= made) {
        cell.shown = true;
        cell.call = CallDisplay(auction->GetCallBy(seat, turn));
      } else if (turn == made + 1 && open && auction->GetNextCaller() == seat) {
        cell.shown = true;
        cell.call.text = "?";
      }
    }
  }
  return grid;
}
