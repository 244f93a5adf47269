// The computer player through the game's own types: four computer players
// bid random deals to the end, every call legal and rated 3 (or a Pass
// with nothing rated 3), the same at every strength; the shown-suit
// questions; the minimal lead and card.
#include <gtest/gtest.h>

#include "bridge/ai/BridgePlayerAI.h"
#include "bridge/game/BridgeDeal.h"

namespace {

struct Deal {
  BridgeHand hands[4];  // by seat code: North, East, South, West
};

// The next deal of the game's own generator.
Deal NextDeal() {
  BridgeDeal deal;
  deal.Shuffle();
  Deal d;
  for (uint32_t s = 0; s < 4; ++s) d.hands[s] = deal.GetHand(BridgeSeat::FromSeatCode(s));
  return d;
}

BridgeAuction Calls(BridgeSeat dealer, std::initializer_list<const char*> calls) {
  BridgeAuction a;
  a.Start(dealer);
  auto parse = [](std::string_view t) {
    if (t == "P") return BridgeCall::Pass;
    if (t == "X") return BridgeCall::Double;
    if (t == "XX") return BridgeCall::Redouble;
    int strain = t.substr(1) == "C" ? 1 : t.substr(1) == "D" ? 2 : t.substr(1) == "H" ? 3
                 : t.substr(1) == "S" ? 4 : 5;
    return BridgeCall(BridgeLevel::FromNumber(t[0] - '0'), BridgeStrain(uint8_t(strain)));
  };
  for (const char* c : calls) a.AddCall(parse(c));
  return a;
}

// Rubber scoring at a chosen state: vulnerability by side, a part score.
class Scoring : public BridgeRubber {
 public:
  Scoring(bool ns, bool ew, int nsPart) : vul{ns, ew} {
    Start(BridgeSeat::North);
    if (nsPart) AddEntry(nsPart, BridgeSide::NorthSouth, BridgeScoreEntry::kTrickPoints, 1);
  }
  int32_t IsVulnerable(BridgeSide side) const override { return vul[side.GetIndex()]; }

 private:
  bool vul[2];
};

TEST(BridgePlayer, FourComputerPlayersBidRandomDealsToTheEnd) {
  bridge::SeedRandom(20261229);
  BridgeSAYCPlayerAI players[3] = {BridgeSAYCPlayerAI(BridgeAISkill(1)),
                                   BridgeSAYCPlayerAI(BridgeAISkill(2)),
                                   BridgeSAYCPlayerAI(BridgeAISkill(3))};
  int opened = 0, calls = 0;
  for (int round = 0; round < 10000; ++round) {
    Deal d = NextDeal();
    Scoring scoring(round & 1, round & 2, (round % 5) * 20);
    BridgeAuction auction;
    auction.Start(BridgeSeat::FromSeatCode(uint32_t(round)));
    while (!auction.IsOver()) {
      ASSERT_LT(auction.GetCallCount(), 320) << "the auction does not end, round " << round;
      BridgeSeat seat = auction.GetNextCaller();
      const BridgeHand& hand = d.hands[seat.GetSeatCode()];
      BridgeSAYCPlayerAI& player = players[round % 3];
      BridgeCall call = player.ChooseCall(hand, auction, scoring, player);
      ASSERT_TRUE(auction.IsLegalCall(call)) << "round " << round;
      int32_t rating = player.RateCall(call, hand, auction, scoring, player);
      if (call != BridgeCall::Pass) {
        ASSERT_EQ(rating, 3) << "round " << round;
      }
      // Every 50th decision: the other strengths give the same call.
      if (calls % 50 == 0) {
        for (BridgeSAYCPlayerAI& other : players)
          ASSERT_EQ(other.ChooseCall(hand, auction, scoring, other), call) << "round " << round;
      }
      opened += call.IsBid() && auction.GetContract().IsEmpty();
      auction.AddCall(call);
      ++calls;
    }
  }
  // Most random deals are opened by somebody.
  EXPECT_GT(opened, 5000);
}

TEST(BridgePlayer, RatingsOfIllegalCallsAndOfBytesThatAreNoCall) {
  BridgeSAYCPlayerAI player{BridgeAISkill(2)};
  BridgeAuction auction = Calls(BridgeSeat::North, {"1NT"});
  Scoring scoring(false, false, 0);
  bridge::SeedRandom(7);
  Deal d = NextDeal();
  const BridgeHand& hand = d.hands[1];
  EXPECT_EQ(player.RateCall(BridgeCall(0x11), hand, auction, scoring, player), -1);  // 1C
  EXPECT_EQ(player.RateCall(BridgeCall::Redouble, hand, auction, scoring, player), -1);
  EXPECT_EQ(player.RateCall(BridgeCall(0x99), hand, auction, scoring, player), -1);
  EXPECT_GE(player.RateCall(BridgeCall::Double, hand, auction, scoring, player), 0);
}

struct ShownCase {
  std::initializer_list<const char*> calls;
  BridgeSeat seat;
  BridgeSuit suit;
  int shown, bid;
};

TEST(BridgePlayer, ShownSuitsReadConventionsByTheirMeaning) {
  const BridgeSeat N = BridgeSeat::North, E = BridgeSeat::East, S = BridgeSeat::South,
                   W = BridgeSeat::West;
  const BridgeSuit C = BridgeSuit::Clubs, D = BridgeSuit::Diamonds, H = BridgeSuit::Hearts,
                   Sp = BridgeSuit::Spades;
  const ShownCase cases[] = {
      // The 2D transfer shows hearts, not diamonds; nothing is an overcall.
      {{"1NT", "P", "2D"}, S, H, 1, 0},
      {{"1NT", "P", "2D"}, S, D, 0, 0},
      // Stayman shows nothing; the opener's answer shows hearts.
      {{"1NT", "P", "2C", "P", "2H"}, S, C, 0, 0},
      {{"1NT", "P", "2C", "P", "2H"}, N, H, 1, 0},
      // The minor puppet: a pass shows clubs, 3D diamonds.
      {{"1NT", "P", "2S", "P", "3C", "P", "P"}, S, C, 1, 0},
      {{"1NT", "P", "2S", "P", "3C", "P", "3D"}, S, D, 1, 0},
      {{"1NT", "P", "2S", "P", "3C", "P", "3D"}, S, Sp, 0, 0},
      // The cue bid over 1H shows spades; 2NT over 1D clubs and hearts.
      {{"1H", "2H"}, E, Sp, 1, 1},
      {{"1H", "2H"}, E, H, 0, 0},
      {{"1H", "2H"}, E, C, 0, 0},
      {{"1D", "2NT"}, E, C, 1, 1},
      {{"1D", "2NT"}, E, H, 1, 1},
      {{"1D", "2NT"}, E, D, 0, 0},
      // The negative double shows the unbid major.
      {{"1C", "1S", "X"}, S, H, 1, 1},
      {{"1C", "1S", "X"}, S, Sp, 0, 0},
      {{"1C", "1S", "X"}, S, C, 0, 0},
      // Openings: natural, not an overcall; 2C shows nothing.
      {{"1S"}, N, Sp, 1, 0},
      {{"2C"}, N, C, 0, 0},
      // A Blackwood answer shows nothing.
      {{"1S", "P", "3S", "P", "4NT", "P", "5D"}, S, D, 0, 0},
      // 2C 2D 2NT 3D 3H: the opener's 3H completes the transfer.
      {{"2C", "P", "2D", "P", "2NT", "P", "3D", "P", "3H"}, N, H, 0, 0},
      {{"2C", "P", "2D", "P", "2NT", "P", "3D", "P", "3H"}, S, H, 1, 0},
      // A seat that has not called shows nothing.
      {{"1S"}, W, Sp, 0, 0},
  };
  BridgeSAYCPlayerAI player{BridgeAISkill(1)};
  for (const ShownCase& c : cases) {
    BridgeAuction a = Calls(N, c.calls);
    std::string what = std::to_string(c.calls.size()) + " calls, seat " +
                       std::to_string(c.seat.GetValue()) + ", suit " + std::to_string(c.suit.GetValue());
    EXPECT_EQ(player.HasShownSuit(a, c.suit, c.seat), c.shown) << what;
    EXPECT_EQ(player.HasBidSuit(a, c.suit, c.seat), c.bid) << what;
  }
}

TEST(BridgePlayer, LeadAndCardAreHeldAndLegal) {
  bridge::SeedRandom(11);
  Deal d = NextDeal();
  BridgeSAYCPlayerAI player{BridgeAISkill(3)};
  BridgeAuction auction = Calls(BridgeSeat::North, {"1NT", "P", "P", "P"});
  Scoring scoring(false, false, 0);
  BridgeCard lead = player.ChooseLead(d.hands[1], auction, scoring, player);
  EXPECT_TRUE(d.hands[1].HoldsCard(lead));
  EXPECT_GE(player.RateLead(lead, d.hands[1], auction, scoring, player), 0);
  EXPECT_EQ(player.RateLead(d.hands[0].GetHeldCard(1), d.hands[1], auction, scoring, player), -1);
  BridgePlayState play;
  for (uint32_t s = 0; s < 4; ++s) play.SetHand(BridgeSeat::FromSeatCode(s), d.hands[s]);
  play.Start(BridgeSeat::East, BridgeStrain::NoTrump);
  for (int n = 0; n < 52; ++n) {
    BridgeCard card = player.ChooseCard(play, auction, scoring, player);
    ASSERT_TRUE(play.IsLegalCard(card));
    play.PlayCard(card);
  }
  EXPECT_TRUE(play.IsFinished());
}

}  // namespace
