/*
 * Translates the state of a rubber, or of an auction and its play, into the strings and numbers
 * the dialogs draw. The sheet is built in steps: default labels first, then the kind of rubber,
 * which settles the row of the totals, then the values, and last the winner. Rows 0-5 describe the
 * last scored deal and what stood above the line before it, while the rows from 6 on hold games or
 * deals. An empty string means that nothing is shown, which differs from a zero.
 */
#include "bridge/game/BridgeScoreSheet.h"

#include "bridge/game/BridgeAuctionViews.h"
#include "bridge/game/BridgeFourDealRubber.h"

namespace {

// Labels for rows 0-5 in order. Row 4's text is replaced by "Undertricks:" or "Overtricks:" once a
// deal has been scored.
const char* const kAboveLabels[6] = {"Rubber Bonus:", "Slam Bonus:", "Made Double:",
                                     "Honors:",       "Over/Undertricks:", "Prev. Over Line:"};

void FillValues(BridgeScoreSheetView& view, int32_t row, int32_t we, int32_t they) {
  view.we[row] = std::to_string(we);
  view.they[row] = std::to_string(they);
}

// Blanks a row that FillBlank has just set to zero, for games or deals not reached yet.
void ClearValues(BridgeScoreSheetView& view, int32_t row) {
  view.we[row].clear();
  view.they[row].clear();
}

bool IsFourDealKind(const BridgeRubber& rubber) {
  return rubber.GetKind() == BridgeRubber::kFourDeal ||
         rubber.GetKind() == BridgeRubber::kSimplifiedFourDeal;
}

// Before any deal of the rubber: zeros above the line and in the total.
void FillBlank(BridgeScoreSheetView& view) {
  for (int32_t row = 0; row < BridgeScoreSheetView::kRows; ++row) FillValues(view, row, 0, 0);
  if (view.fourDeal) {
    view.labels[6] = "Hand 1:";
    view.labels[10] = "Running Total:";
    for (int32_t row = 6; row <= 9; ++row) ClearValues(view, row);
  } else {
    view.labels[6] = "Game 1:";
    view.labels[9] = "Running Total:";
    ClearValues(view, 7);
    ClearValues(view, 8);
  }
}

void FillGames(BridgeScoreSheetView& view, const BridgeRubber& rubber, BridgeSide we,
               BridgeSide they) {
  if (view.fourDeal) {
    const int32_t scored = rubber.GetLastDealIndex();
    view.labels[6] = "Deal 1:";
    for (int16_t k = 1; k <= 4; ++k) {
      if (scored >= k) {
        // Deal k sits on row 5 + k, so deals 1 to 4 fill rows 6 to 9 and leave row 10 to the
        // totals.
        FillValues(view, 5 + k, rubber.GetGameScore(k, we), rubber.GetGameScore(k, they));
      }
      // Each scored deal also opens the label of the next. With two deals scored, rows 6 and 7
      // have values and row 8 reads "Deal 3:" with none. The limit of 3 keeps the total's label
      // from being overwritten.
      if (k <= 3 && scored >= k) view.labels[6 + k] = "Deal " + std::to_string(k + 1) + ":";
    }
    return;
  }
  view.labels[6] = "Game 1:";
  FillValues(view, 6, rubber.GetGameScore(1, we), rubber.GetGameScore(1, they));
  // Games won by both sides together tell how many are finished, and the row after those is the
  // one being played.
  const int32_t games = rubber.GetGamesWon(we) + rubber.GetGamesWon(they);
  if (games >= 1) {
    view.labels[7] = "Game 2:";
    FillValues(view, 7, rubber.GetGameScore(2, we), rubber.GetGameScore(2, they));
  }
  // A rubber won by two games to none has no third game, so its row stays blank. At one game each
  // the rubber goes on and the row opens.
  if (games >= 2 && !(games == 2 && rubber.IsComplete())) {
    view.labels[8] = "Game 3:";
    FillValues(view, 8, rubber.GetGameScore(3, we), rubber.GetGameScore(3, they));
  }
}

}  // namespace

BridgeScoreSheetView MakeScoreSheetView(const BridgeRubber* rubber, BridgeSide we) {
  BridgeScoreSheetView view;
  for (int32_t row = 0; row < 6; ++row) view.labels[row] = kAboveLabels[row];
  view.labels[6] = "Game 1:";
  view.labels[9] = "Running Total:";
  // With no rubber to show, the sheet keeps its labels but has no values.
  if (rubber == nullptr || (!rubber->IsInProgress() && !rubber->IsOver())) return view;
  view.fourDeal = IsFourDealKind(*rubber);
  view.totalRow = view.fourDeal ? 10 : 9;
  // Row 9 belongs to the fourth deal here, so the rubber's total label set above must go.
  if (view.fourDeal) view.labels[9].clear();
  const BridgeSide they = we.GetOther();
  const int16_t d = rubber->GetLastDealIndex();
  if (d == 0) {
    FillBlank(view);
    return view;
  }
  FillValues(view, 0, rubber->GetBonusTotal(we), rubber->GetBonusTotal(they));
  FillValues(view, 1, rubber->GetDealSlamBonus(d, we), rubber->GetDealSlamBonus(d, they));
  FillValues(view, 2, rubber->GetDealInsult(d, we), rubber->GetDealInsult(d, they));
  FillValues(view, 3, rubber->GetDealHonours(d, we), rubber->GetDealHonours(d, they));
  // Both sides share one row, so undertricks on either side choose the label. A contract made
  // exactly shows "Overtricks:" with zeros.
  if (rubber->GetDealUndertricks(d, we) + rubber->GetDealUndertricks(d, they) > 0) {
    view.labels[4] = "Undertricks:";
    FillValues(view, 4, rubber->GetDealUndertricks(d, we), rubber->GetDealUndertricks(d, they));
  } else {
    view.labels[4] = "Overtricks:";
    FillValues(view, 4, rubber->GetDealOvertricks(d, we), rubber->GetDealOvertricks(d, they));
  }
  // Taking off the last deal's share keeps it from appearing twice, here and in the rows above:
  // 700 above the line with 200 from this deal leaves 500.
  FillValues(view, 5, rubber->GetAboveLineTotal(we) - rubber->GetDealAboveLine(d, we),
             rubber->GetAboveLineTotal(they) - rubber->GetDealAboveLine(d, they));
  view.labels[view.totalRow] = "Running Total:";
  FillValues(view, view.totalRow, rubber->GetTotalScore(we), rubber->GetTotalScore(they));
  FillGames(view, *rubber, we, they);
  if (rubber->IsComplete()) {
    const int32_t ours = rubber->GetTotalScore(we), theirs = rubber->GetTotalScore(they);
    // The winner is the side with more points in total, not the one with more games; equal totals
    // give 0 and the tie title.
    view.winner = ours > theirs ? 1 : ours < theirs ? 2 : 0;
    view.title = view.winner == 1   ? "Final Rubber Score - \"We\" Win"
                 : view.winner == 2 ? "Final Rubber Score - \"They\" Win"
                                    : "Final Rubber Score - A Tie";
  }
  return view;
}

BridgePlaySummaryView MakePlaySummaryView(const BridgeAuction& auction,
                                          const BridgePlayState& play) {
  BridgePlaySummaryView view;
  const BridgeContract contract = auction.GetContract();
  const BridgeCall bid = contract.GetBid();
  view.level = std::to_string(bid.GetLevel().GetNumber());
  if (bid.GetStrain() == BridgeStrain::NoTrump) {
    view.level += " NT";
  } else {
    // Strain value 1 lands on kBridgeClubsView itself, so the suit pictures must be numbered
    // consecutively in strain order.
    view.strainView = kBridgeClubsView + bid.GetStrain().GetValue() - 1;
  }
  const BridgeDoubling doubling = contract.GetDoubling();
  // Each form ends in a space, so the declarer's letter can be appended directly: "DBL " and "E"
  // give "DBL E".
  view.tail = doubling == BridgeDoubling::Redoubled ? "REDBL "
              : doubling == BridgeDoubling::Doubled ? "DBL "
                                                    : "     ";
  const BridgeSeat declarer = auction.GetDeclarer();
  // Indexed by seat code with North as 0, unlike the network codes, which start from South.
  static const char* const kLetters[4] = {"N", "E", "S", "W"};
  view.tail += kLetters[declarer.GetSeatCode()];
  view.declarerTricks = play.CountTricksWon(declarer) + play.CountTricksWon(declarer.GetPartner());
  view.defenderTricks =
      play.CountTricksWon(declarer.GetNext()) + play.CountTricksWon(declarer.GetPrevious());
  return view;
}
