// The auction: the listed situations, and random legal auctions checked
// call by call against an independent model of the laws of the auction.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "bridge/game/BridgeAuction.h"

namespace {

const BridgeSeat N = BridgeSeat::North, E = BridgeSeat::East, S = BridgeSeat::South,
                 W = BridgeSeat::West;
const BridgeCall P = BridgeCall::Pass, X = BridgeCall::Double, XX = BridgeCall::Redouble;

// The level counts from 1, so a one-level bid is Bid(1, strain).
BridgeCall Bid(int level, BridgeStrain strain) {
  return BridgeCall(BridgeLevel::FromNumber(level), strain);
}

// Start comes before the first AddCall so that the calls are counted from the dealer. Legality is
// not checked here, so a listed auction must be legal as written.
BridgeAuction AuctionOf(BridgeSeat dealer, std::initializer_list<BridgeCall> calls) {
  BridgeAuction auction;
  auction.Start(dealer);
  for (BridgeCall call : calls) auction.AddCall(call);
  return auction;
}

// The laws written out plainly: seats as 0-3 in calling order from North,
// bids as 0-34 (level-major), the doubling as 0, 1 or 2.
struct LawModel {
  int dealer = 0;
  int calls = 0;
  // -1 stands for no bid yet. It lets the plain comparison in Legal accept bid 0 as the first bid,
  // and both fields are set together in Make.
  int lastBid = -1, lastBidder = -1;
  int doubling = 0;
  int passesInRow = 0;
  bool over = false;
  // The first seat of each side to name each strain: [side][strain].
  int firstNamer[2][5] = {{-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}};

  // With dealer 3 (West) and two calls made, (3 + 2) % 4 = 1, so East is to call.
  int Turn() const { return (dealer + calls) % 4; }
  // Partners sit two seats apart and so share a parity: 0 for North and South, 1 for East and
  // West.
  static int Side(int seat) { return seat % 2; }
  bool Legal(int kind, int bid) const {  // kind 0 bid, 1 pass, 2 double, 3 redouble
    const int me = Turn();
    switch (kind) {
      case 0:
        // Level-major numbering makes one comparison enough: 1NT is 4 and 2C is 5, so the higher
        // level wins whatever the strain.
        return bid > lastBid;
      case 1:
        return true;
      case 2:
        // The test for a bid comes first because lastBidder is still -1 until someone bids, and
        // that is no seat.
        return lastBid >= 0 && doubling == 0 && Side(lastBidder) != Side(me);
      default:
        return lastBid >= 0 && doubling == 1 && Side(lastBidder) == Side(me);
    }
  }
  void Make(int kind, int bid) {
    // The caller is read before the count goes up, since Turn() depends on calls and would
    // otherwise name the next seat.
    const int me = Turn();
    ++calls;
    if (kind == 1) {
      ++passesInRow;
      // Three passes end the auction only from the fourth call on. Three opening passes leave the
      // fourth seat its turn, while a bid and three passes make exactly four calls.
      if (calls >= 4 && passesInRow >= 3) over = true;
      return;
    }
    // A double or redouble restarts the count as a bid does, so three more passes are needed after
    // it.
    passesInRow = 0;
    if (kind == 0) {
      lastBid = bid;
      lastBidder = me;
      // A higher bid wipes out any double or redouble of the bid before it.
      doubling = 0;
      // A reference into the table, so the assignment below records the seat. A later bid of the
      // same strain by either partner leaves the first namer in place.
      int& first = firstNamer[Side(me)][bid % 5];
      if (first < 0) first = me;
    } else {
      doubling = kind == 2 ? 1 : 2;
    }
  }
  // The declarer is whoever of the last bidder's side first named the final strain, not
  // necessarily the last bidder. With no bid the dealer is returned, matching what the auction
  // reports when passed out.
  int Declarer() const {
    return lastBid < 0 ? dealer : firstNamer[Side(lastBidder)][lastBid % 5];
  }
};

BridgeSeat SeatOf(int code) { return BridgeSeat::FromSeatCode(static_cast<uint32_t>(code)); }

// Kinds are numbered as in Legal, and bid matters only for kind 0. Bid 7 gives level 7 / 5 + 1 = 2
// and strain value 7 % 5 + 1 = 3, a bid of 2H.
BridgeCall CallOf(int kind, int bid) {
  if (kind == 1) return P;
  if (kind == 2) return X;
  if (kind == 3) return XX;
  return Bid(bid / 5 + 1, BridgeStrain(static_cast<uint8_t>(bid % 5 + 1)));
}

}  // namespace

TEST(BridgeAuction, ClosingAuctions) {
  const BridgeAuction passedOut = AuctionOf(E, {P, P, P, P});
  EXPECT_EQ(passedOut.IsOver(), 1);
  EXPECT_EQ(passedOut.GetContract().GetValue(), 0);
  EXPECT_EQ(passedOut.GetDeclarer(), E);
  EXPECT_EQ(passedOut.GetLastBidder(), E);
  EXPECT_EQ(AuctionOf(E, {P, P, P}).IsOver(), 0);
  const BridgeAuction oneHeart = AuctionOf(N, {Bid(1, BridgeStrain::Hearts), P, P, P});
  EXPECT_EQ(oneHeart.IsOver(), 1);
  // The value is the bid's own 0x13 plus 0x88, the part that marks it undoubled.
  EXPECT_EQ(oneHeart.GetContract().GetValue(), 0x13 + 0x88);
  const BridgeAuction doubled = AuctionOf(N, {Bid(1, BridgeStrain::Hearts), X, P, P, P});
  EXPECT_EQ(doubled.IsOver(), 1);
  EXPECT_EQ(doubled.GetContract().GetDoubling(), BridgeDoubling::Doubled);
  // An auction that was not started counts as over.
  EXPECT_EQ(BridgeAuction().IsOver(), 1);
}

TEST(BridgeAuction, DoublesAndRedoubles) {
  const BridgeCall oneClub = Bid(1, BridgeStrain::Clubs), oneHeart = Bid(1, BridgeStrain::Hearts);
  BridgeAuction a = AuctionOf(N, {oneClub, oneHeart});
  EXPECT_EQ(a.IsLegalCall(X), 1);  // South doubles East's heart
  a.AddCall(X);
  EXPECT_EQ(a.IsLegalCall(XX), 1);  // West redoubles his partner's bid
  const BridgeAuction b = AuctionOf(N, {oneClub, X, P});
  EXPECT_EQ(b.IsLegalCall(XX), 0);  // West: the doubled bid is North's
  EXPECT_EQ(AuctionOf(N, {oneClub, P}).IsLegalCall(X), 0);      // partner's bid
  EXPECT_EQ(AuctionOf(N, {oneClub, X}).IsLegalCall(X), 0);      // already doubled
  EXPECT_EQ(AuctionOf(N, {}).IsLegalCall(X), 0);                // nothing to double
  EXPECT_EQ(AuctionOf(N, {oneClub}).IsLegalCall(XX), 0);        // not doubled
  EXPECT_EQ(AuctionOf(N, {Bid(1, BridgeStrain::Diamonds)}).IsLegalCall(oneHeart), 1);
  EXPECT_EQ(AuctionOf(N, {oneHeart}).IsLegalCall(oneHeart), 0);
  EXPECT_EQ(AuctionOf(N, {Bid(1, BridgeStrain::NoTrump)}).IsLegalCall(Bid(2, BridgeStrain::Clubs)),
            1);
}

TEST(BridgeAuction, Declarer) {
  EXPECT_EQ(AuctionOf(N, {Bid(1, BridgeStrain::Hearts), P, Bid(2, BridgeStrain::Hearts), P,
                          Bid(4, BridgeStrain::Hearts), P, P, P})
                .GetDeclarer(),
            N);
  // South makes the last bid, 3NT, but North named notrump first with 1NT and so declares.
  EXPECT_EQ(AuctionOf(N, {Bid(1, BridgeStrain::Clubs), P, Bid(1, BridgeStrain::Hearts), P,
                          Bid(1, BridgeStrain::NoTrump), P, Bid(3, BridgeStrain::NoTrump), P, P,
                          P})
                .GetDeclarer(),
            N);
}

TEST(BridgeAuction, CallsBySeat) {
  // West deals, so the fifth and sixth calls are the second turns of West and North, and East is
  // next.
  const BridgeAuction a = AuctionOf(W, {P, Bid(1, BridgeStrain::Clubs), P, P, P,
                                        Bid(1, BridgeStrain::Hearts)});
  EXPECT_EQ(a.CountCallsBy(W), 2);
  EXPECT_EQ(a.CountCallsBy(N), 2);
  EXPECT_EQ(a.CountCallsBy(E), 1);
  EXPECT_EQ(a.CountCallsBy(S), 1);
  EXPECT_EQ(a.GetCallBy(N, 1), Bid(1, BridgeStrain::Clubs));
  EXPECT_EQ(a.GetCallBy(N, 2), Bid(1, BridgeStrain::Hearts));
  EXPECT_EQ(a.GetNextCaller(), E);
}

TEST(BridgeAuction, UndoReopensAndRebuilds) {
  BridgeAuction a = AuctionOf(N, {Bid(1, BridgeStrain::Hearts), P, P, P});
  // Only the third pass is taken back, so the auction reopens with the heart contract intact.
  a.UndoCall();
  EXPECT_EQ(a.IsOver(), 0);
  EXPECT_EQ(a.GetContract().GetValue(), 0x13 + 0x88);
  BridgeAuction d = AuctionOf(N, {Bid(1, BridgeStrain::Hearts), X});
  d.UndoCall();
  EXPECT_EQ(d.GetContract().GetDoubling(), BridgeDoubling::Undoubled);
  BridgeAuction empty;
  empty.UndoCall();
  // Undoing with no calls made still changes the state: the unstarted auction no longer reports
  // itself over.
  EXPECT_EQ(empty.IsOver(), 0);
}

TEST(BridgeAuction, RandomLegalAuctionsAgreeWithTheLaws) {
  // The fixed seed repeats the same auctions on each run, so a reported round can be reproduced.
  std::mt19937 random(46);
  for (int round = 0; round < 3000; ++round) {
    LawModel law;
    law.dealer = static_cast<int>(random() % 4);
    BridgeAuction auction;
    auction.Start(SeatOf(law.dealer));
    std::vector<BridgeCall> made;
    while (!law.over) {
      std::vector<std::pair<int, int>> legal;
      for (int kind = 0; kind < 4; ++kind) {
        for (int bid = 0; bid < (kind == 0 ? 35 : 1); ++bid) {
          const bool expected = law.Legal(kind, bid);
          // All 38 calls are compared, illegal ones included, before one is made. ASSERT stops at
          // the first mismatch, as the two models could not be compared meaningfully beyond it.
          ASSERT_EQ(auction.IsLegalCall(CallOf(kind, bid)), expected ? 1 : 0)
              << "round " << round << " kind " << kind << " bid " << bid;
          if (expected) legal.push_back({kind, bid});
        }
      }
      // Mostly passes, so auctions end, but every call gets its turn.
      std::pair<int, int> pick = {1, 0};
      // The list cannot be empty, because a pass is legal at every turn.
      if (random() % 3 == 0) pick = legal[random() % legal.size()];
      law.Make(pick.first, pick.second);
      auction.AddCall(CallOf(pick.first, pick.second));
      made.push_back(CallOf(pick.first, pick.second));
      ASSERT_EQ(auction.IsOver(), law.over ? 1 : 0);
      ASSERT_EQ(auction.GetNextCaller(), SeatOf(law.Turn()));
    }
    ASSERT_EQ(auction.GetDeclarer(), SeatOf(law.Declarer()));
    if (law.lastBid < 0) {
      ASSERT_EQ(auction.GetContract().GetValue(), 0);
    } else {
      // These are added to the value of the bid alone; a passed-out auction has plain 0 with no
      // doubling part.
      const uint8_t doubling = law.doubling == 0 ? 0x88 : law.doubling == 1 ? 0x08 : 0x80;
      ASSERT_EQ(auction.GetContract().GetValue(), CallOf(0, law.lastBid).GetValue() + doubling);
    }
    // Taking calls back one by one equals building each prefix afresh.
    for (size_t n = made.size(); n-- > 0;) {
      // The first undo reopens a finished auction, and the last, at n = 0, must leave the same
      // state as a fresh Start.
      auction.UndoCall();
      BridgeAuction rebuilt;
      rebuilt.Start(SeatOf(law.dealer));
      for (size_t i = 0; i < n; ++i) rebuilt.AddCall(made[i]);
      ASSERT_EQ(auction, rebuilt) << "round " << round << " prefix " << n;
    }
  }
}
