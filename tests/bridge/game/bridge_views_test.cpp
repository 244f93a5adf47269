// The moves' call and card codes, and what the call box, the auction grid,
// the score sheet and the play summary show.
#include <gtest/gtest.h>

#include "bridge/game/BridgeAuctionViews.h"
#include "bridge/game/BridgeFourDealRubber.h"
#include "bridge/game/BridgeMove.h"
#include "bridge/game/BridgeScoreSheet.h"

namespace {

const BridgeSide NS = BridgeSide::NorthSouth, EW = BridgeSide::EastWest;

BridgeCall Bid(int level, BridgeStrain strain) {
  return BridgeCall(BridgeLevel::FromNumber(level), strain);
}

BridgeContract Contract(int level, BridgeStrain strain,
                        BridgeDoubling doubling = BridgeDoubling::Undoubled) {
  return BridgeContract(Bid(level, strain), doubling);
}

// Records a deal by its result against the contract: `over` counts tricks above it, or below it
// when negative. Four hearts with -2 is recorded as 4 + 6 - 2 = 8 tricks.
void Score(BridgeRubber& rubber, BridgeSide side, BridgeContract contract, int over) {
  rubber.RecordDeal(side, contract, contract.GetBid().GetLevel().GetNumber() + 6 + over, nullptr,
                    nullptr);
}

}  // namespace

TEST(BridgeMove, CallIndexesAndCardNumbers) {
  // Bids follow three other calls at indexes 0 to 2, five strains to a level: the index is 3 + 5 x
  // (level - 1) + the strain's place from clubs = 0. Seven no trump is 3 + 30 + 4 = 37, the last
  // one; an index outside the range gives the empty call.
  EXPECT_EQ(bridge::CallOfIndex(3), Bid(1, BridgeStrain::Clubs));
  EXPECT_EQ(bridge::CallOfIndex(7), Bid(1, BridgeStrain::NoTrump));
  EXPECT_EQ(bridge::CallOfIndex(8), Bid(2, BridgeStrain::Clubs));
  EXPECT_EQ(bridge::CallOfIndex(37), Bid(7, BridgeStrain::NoTrump));
  EXPECT_EQ(bridge::CallOfIndex(38), BridgeCall());
  EXPECT_EQ(bridge::CallOfIndex(-1), BridgeCall());
  // Index to call and back must agree for every index, because DescribeMove writes a bid as its
  // index.
  for (int32_t i = 0; i < bridge::kCallCount; ++i) {
    EXPECT_EQ(bridge::CallIndex(bridge::CallOfIndex(i)), i);
  }
  for (uint8_t s = 1; s <= 4; ++s) {
    for (uint8_t r = 1; r <= 13; ++r) {
      // Suit codes sit in the high four bits, so 1 to 4 is shifted before it makes a suit;
      // together the loops cover all 52 cards.
      const BridgeCard card(BridgeRank(r), BridgeSuit(static_cast<uint8_t>(s << 4)));
      const BridgeMove move = BridgeMove::Play(card);
      uint8_t bytes[BridgeMove::kSize];
      move.ToBytes(bytes);
      BridgeMove back;
      // A failed read ends the test here, before the comparison could look at a card that was not
      // filled in.
      ASSERT_TRUE(back.FromBytes(bytes, sizeof bytes));
      EXPECT_EQ(back.GetCard(), card);
    }
  }
  // These numbers are not the stored codes: ranks count down from ace = 1 to two = 13, and
  // diamonds are 1 and spades 4. Rank 14 gives the empty card.
  EXPECT_EQ(bridge::CardOfNumbers(1, 4).GetValue(), 0x4D);  // ace of spades
  EXPECT_EQ(bridge::CardOfNumbers(13, 1).GetValue(), 0x21);  // two of diamonds
  EXPECT_EQ(bridge::CardOfNumbers(14, 1), BridgeCard());
  // The second argument is the player's number, 0 for South and 2 for North. A deal's text names
  // no player, so the 9 below leaves no trace.
  EXPECT_EQ(bridge::DescribeMove(BridgeMove::Bid(Bid(7, BridgeStrain::NoTrump)), 2),
            "BID: NORTH: 37");
  EXPECT_EQ(bridge::DescribeMove(BridgeMove::Play(bridge::CardOfNumbers(10, 3)), 0),
            "PLAY: SOUTH: 5H");
  EXPECT_EQ(bridge::DescribeMove(BridgeMove::Deal(12), 9), "DEAL: seed = 12");
}

TEST(BridgeCallBox, LegalCallsAndThePanel) {
  BridgeAuction auction;
  auction.Start(BridgeSeat::North);
  BridgeCallBoxView view = MakeCallBoxView(auction, nullptr);
  // Before any bid there is nothing to double or redouble, so those two buttons are hidden while
  // pass and all bids are open.
  EXPECT_TRUE(view.enabled[0]);
  EXPECT_FALSE(view.shown[1]);
  EXPECT_FALSE(view.shown[2]);
  for (int32_t i = 3; i < bridge::kCallCount; ++i) EXPECT_TRUE(view.enabled[i]);
  auction.AddCall(Bid(3, BridgeStrain::Hearts));  // North
  view = MakeCallBoxView(auction, nullptr);        // East
  EXPECT_TRUE(view.shown[1] && view.enabled[1]);
  // Bids at or below the last one stay on view but are disabled. Three hearts is index 3 + 10 + 2
  // = 15, so 16 and up remain enabled.
  for (int32_t i = 3; i < bridge::kCallCount; ++i) {
    EXPECT_EQ(view.enabled[i], i > bridge::CallIndex(Bid(3, BridgeStrain::Hearts))) << i;
    EXPECT_TRUE(view.shown[i]);
  }
  // The double takes the double button away and brings up redouble, for the side that was doubled.
  auction.AddCall(BridgeCall::Double);  // East doubles; South may redouble
  view = MakeCallBoxView(auction, nullptr);
  EXPECT_FALSE(view.shown[1]);
  EXPECT_TRUE(view.shown[2] && view.enabled[2]);
  // The panel speaks for the caller.
  BridgeRubber rubber;
  rubber.Start(BridgeSeat::North);
  // Two spades just made scores 2 x 30 = 60 for North-South, short of the 100 a game needs, so
  // nobody is vulnerable.
  Score(rubber, NS, Contract(2, BridgeStrain::Spades), 0);
  BridgeAuction east;
  east.Start(BridgeSeat::East);
  // East is to call, so "we" is East-West and North-South's 60 appears under "they".
  view = MakeCallBoxView(east, &rubber);
  EXPECT_EQ(view.weScore, "0");
  EXPECT_EQ(view.theyScore, "60");
  EXPECT_EQ(view.vulnerable, "None");
}

TEST(BridgeAuctionGrid, RowsAndTheAwaitedCall) {
  BridgeAuction auction;
  auction.Start(BridgeSeat::South);
  // Every third call is a club bid, rising from one at i = 0 to seven at i = 18. No more than two
  // passes follow each other, so the auction is still open after 20 calls.
  for (int i = 0; i < 20; ++i) {
    auction.AddCall(i % 3 == 0 ? Bid(1 + i / 3, BridgeStrain::Clubs) : BridgeCall::Pass);
  }
  ASSERT_EQ(auction.IsOver(), 0);
  const BridgeAuctionGrid live = MakeAuctionGrid(&auction, 5, true);
  // South sits in the last column, so the first row takes one call and each later row four. 20
  // calls and the awaited one make 1 + 5 x 4 = 21, which is six rows. With room for five, the grid
  // starts at row 1 to keep the newest in view; with seven it starts at 0.
  EXPECT_EQ(live.rowsNeeded, 6);
  EXPECT_EQ(live.firstRow, 1);
  const BridgeAuctionGrid modal = MakeAuctionGrid(&auction, 7, false);
  EXPECT_EQ(modal.firstRow, 0);
  // South dealt: the first line holds only South's call.
  EXPECT_FALSE(modal.cells[0][0].shown);
  // A suit bid's text is the level and blanks, with the suit as a picture; no trump is spelled out
  // in the text.
  EXPECT_EQ(modal.cells[0][3].call.text, "1    ");
  EXPECT_EQ(modal.cells[0][3].call.picture, kBridgeClubsView);
  EXPECT_EQ(modal.cells[1][0].call.text, "PASS");
  // The 21st call is South's: "?" on row 6.
  EXPECT_EQ(modal.cells[5][3].call.text, "?");
  // Without an auction the grid is still built, with its cells not shown.
  EXPECT_FALSE(MakeAuctionGrid(nullptr, 5, true).cells[0][0].shown);
  EXPECT_EQ(CallDisplay(Bid(3, BridgeStrain::NoTrump)).text, "3 NT");
  EXPECT_EQ(CallDisplay(BridgeCall::Redouble).text, "REDBL");
  EXPECT_EQ(CallButtonLabel(2), "Redouble");
}

TEST(BridgeScoreSheet, RubberLines) {
  BridgeSimplifiedRubber rubber;
  rubber.Start(BridgeSeat::North);
  BridgeScoreSheetView view = MakeScoreSheetView(&rubber, NS);
  EXPECT_EQ(view.labels[4], "Over/Undertricks:");
  EXPECT_EQ(view.labels[6], "Game 1:");
  // The game under way shows 0, while a game not yet reached stays blank.
  EXPECT_EQ(view.we[6], "0");
  EXPECT_EQ(view.we[9], "0");
  EXPECT_EQ(view.we[7], "");
  // Doubled and not vulnerable, two down costs 100 + 200 = 300, which goes to the defenders, here
  // "we".
  Score(rubber, EW, Contract(4, BridgeStrain::Hearts, BridgeDoubling::Doubled), -2);
  view = MakeScoreSheetView(&rubber, NS);
  EXPECT_EQ(view.labels[4], "Undertricks:");
  EXPECT_EQ(view.we[4], "300");
  Score(rubber, NS, Contract(4, BridgeStrain::Spades), 1);
  view = MakeScoreSheetView(&rubber, NS);
  // Row 4 follows the latest deal, label included: it now holds the one overtrick in spades, 30,
  // and not the earlier penalty added to it.
  EXPECT_EQ(view.labels[4], "Overtricks:");
  EXPECT_EQ(view.we[4], "30");
  EXPECT_EQ(view.we[5], "300");
  EXPECT_EQ(view.labels[7], "Game 2:");
  EXPECT_EQ(view.labels[8], "");
  Score(rubber, NS, Contract(3, BridgeStrain::NoTrump), 0);  // two games to none
  view = MakeScoreSheetView(&rubber, NS);
  EXPECT_EQ(view.labels[8], "");  // never "Game 3:"
  EXPECT_EQ(view.winner, 1);
  EXPECT_EQ(view.title, "Final Rubber Score - \"We\" Win");
  // The same result seen from the losing side: the title depends on the side passed in, not on the
  // winner alone.
  EXPECT_EQ(MakeScoreSheetView(&rubber, EW).title, "Final Rubber Score - \"They\" Win");
}

TEST(BridgeScoreSheet, FourDealLines) {
  BridgeSimplifiedFourDealRubber rubber;
  rubber.Start(BridgeSeat::North);
  BridgeScoreSheetView view = MakeScoreSheetView(&rubber, NS);
  EXPECT_EQ(view.labels[6], "Hand 1:");
  EXPECT_EQ(view.labels[10], "Running Total:");
  EXPECT_EQ(view.totalRow, 10);
  Score(rubber, NS, Contract(2, BridgeStrain::Spades), 0);
  Score(rubber, EW, Contract(1, BridgeStrain::Clubs), 0);
  view = MakeScoreSheetView(&rubber, NS);
  // The label changes from "Hand" to "Deal" once a score is recorded. The deal to come already has
  // its label, but its score stays blank.
  EXPECT_EQ(view.labels[6], "Deal 1:");
  EXPECT_EQ(view.labels[7], "Deal 2:");
  EXPECT_EQ(view.labels[8], "Deal 3:");
  EXPECT_EQ(view.we[6], "60");
  EXPECT_EQ(view.they[7], "20");
  EXPECT_EQ(view.we[8], "");
  // A tie over the four deals.
  BridgeSimplifiedFourDealRubber tie;
  tie.Start(BridgeSeat::North);
  // Each deal gives 100 to the defenders: two down at 50 on the first, then one down vulnerable on
  // the other three. That makes 200 for each side.
  Score(tie, NS, Contract(1, BridgeStrain::Clubs), -2);
  Score(tie, EW, Contract(1, BridgeStrain::Clubs), -1);  // East-West vulnerable on deal 2
  Score(tie, NS, Contract(1, BridgeStrain::Clubs), -1);  // North-South vulnerable on deal 3
  Score(tie, EW, Contract(1, BridgeStrain::Clubs), -1);
  // Equal totals are the premise of the title check, so the test stops here if the scoring gives
  // anything else.
  ASSERT_EQ(tie.GetTotalScore(NS), tie.GetTotalScore(EW));
  view = MakeScoreSheetView(&tie, NS);
  EXPECT_EQ(view.title, "Final Rubber Score - A Tie");
  EXPECT_EQ(view.winner, 0);
}

TEST(BridgePlaySummary, ContractAndDeclarer) {
  BridgeAuction auction;
  auction.Start(BridgeSeat::East);
  auction.AddCall(Bid(4, BridgeStrain::Spades));
  auction.AddCall(BridgeCall::Double);
  // Three passes after the double close the auction, which fixes the contract and East as
  // declarer.
  for (int i = 0; i < 3; ++i) auction.AddCall(BridgeCall::Pass);
  BridgePlayState play;
  BridgePlaySummaryView view = MakePlaySummaryView(auction, play);
  EXPECT_EQ(view.level, "4");
  // The suit pictures are numbered on from clubs, so spades is the fourth, at + 3.
  EXPECT_EQ(view.strainView, kBridgeClubsView + 3);
  EXPECT_EQ(view.tail, "DBL E");
  BridgeAuction south;
  south.Start(BridgeSeat::South);
  south.AddCall(Bid(3, BridgeStrain::NoTrump));
  for (int i = 0; i < 3; ++i) south.AddCall(BridgeCall::Pass);
  view = MakePlaySummaryView(south, play);
  EXPECT_EQ(view.level, "3 NT");
  // No trump has no picture: the view is 0 and "NT" moves into the level text. With no double, the
  // tail has blanks in front of the declarer's letter.
  EXPECT_EQ(view.strainView, 0);
  EXPECT_EQ(view.tail, "     S");
}
