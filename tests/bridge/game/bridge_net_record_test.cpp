// The network state record of Bridge: what it holds at each stage of a
// deal, that every byte it does not name is zero whatever memory the
// record came from, that hands compare as sets, and the checks of the
// seating move a peer may send.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "bridge/game/BridgeMoves.h"
#include "bridge/game/BridgeNetRecord.h"

namespace {

using S = BridgeMatchState;

// Each pair is a network seat and a kind, the two bytes that open a player's block in the record.
// Here seat and player index are equal, and seat 2 is North, seat 3 East.
constexpr std::array<bridge::RecordPlayer, 4> kPlayers{{{0, 0}, {1, 1}, {2, 0}, {3, 1}}};

// A match brought up to its first wait for a deal, with North as dealer. Its helpers send moves
// through the same ApplyMove that the program's moves take, then run the match on to the next
// wait.
struct Match {
  BridgeMatchRecord match;
  Match() {
    match.Reset();
    bridge::RunToWait(match);
    match.StartRubber(BridgeSeat::North);
    bridge::RunToWait(match);
  }
  void Apply(const BridgeMove& move) {
    // A failed assertion leaves only this helper: the match is then not run on, while the calling
    // test continues.
    ASSERT_EQ(bridge::ApplyMove(match, move), bridge::MoveResult::kApplied);
    bridge::RunToWait(match);
  }
  // North opens one no trump, the others pass: East leads.
  void BidOneNoTrump() {
    // The fixed seed keeps the cards the same in each run.
    Apply(BridgeMove::Deal(20261229));
    Apply(BridgeMove::Bid(BridgeCall(BridgeLevel::One, BridgeStrain::NoTrump)));
    for (int i = 0; i < 3; ++i) Apply(BridgeMove::Bid(BridgeCall::Pass));
  }
  // The first legal card of the seat to play.
  void PlayOne() {
    // The return inside the loop ends the helper after one card, before the changed hand could be
    // scanned further.
    const BridgePlayState& play = match.GetCurrentPlay();
    const BridgeHand& hand = play.GetHand(play.GetNextPlayer());
    for (int32_t n = 1; n <= hand.GetHeldCount(); ++n)
      if (play.IsLegalCard(hand.GetHeldCard(n))) return Apply(BridgeMove::Play(hand.GetHeldCard(n)));
  }
  // The fill value stands for old memory, so a byte that FillStateRecord leaves untouched shows up
  // as that value. The 3 is the computer index, found again in byte 12.
  std::array<uint8_t, bridge::kStateRecordSize> Record(uint8_t fill = 0) const {
    std::array<uint8_t, bridge::kStateRecordSize> r;
    r.fill(fill);
    bridge::FillStateRecord(match, kPlayers, 3, r.data());
    return r;
  }
};

}  // namespace

TEST(BridgeNetRecord, BeforeAnyAuctionOnlyTheComputerIndexIsWrittenAndAllSuchRecordsAreEqual) {
  Match m;
  auto a = m.Record(0xAB);
  EXPECT_EQ(a[12], 3);
  EXPECT_EQ(a[40], bridge::kNoAuction);
  // Byte 40 is left out because it carries the mark for no auction; the rest must be zero in spite
  // of the 0xAB fill.
  for (size_t i = 13; i < a.size(); ++i) {
    if (i == 40) continue;
    EXPECT_EQ(a[i], 0) << "byte " << i;
  }
  // The header is the caller's.
  EXPECT_EQ(a[0], 0xAB);
  // The copy differs in the computer index and in a byte of the hands, yet counts as equal,
  // because with no auction marked in byte 40 the remaining bytes carry no state.
  auto b = a;
  b[12] = 7;
  b[100] = 9;
  EXPECT_EQ(bridge::EqualStates(a.data(), b.data()), 1);
}

TEST(BridgeNetRecord, OldBytesNeverSurviveAFill) {
  Match m;
  m.BidOneNoTrump();
  m.PlayOne();
  // The same table written over zeros and over old bytes: the same record.
  auto zero = m.Record(0x00), old = m.Record(0xEE);
  // The comparison starts at byte 12, since the bytes before it are the caller's and still hold
  // the two different fills.
  EXPECT_TRUE(std::equal(zero.begin() + 12, zero.end(), old.begin() + 12));
  EXPECT_EQ(old[13], 0);
  // Byte 159 lies just past the last player block: 47 + 4 * 28 = 159.
  EXPECT_EQ(old[159], 0);
}

TEST(BridgeNetRecord, TheContractAndTrickAsTheDealGoes) {
  Match m;
  m.Apply(BridgeMove::Deal(20261229));
  auto r = m.Record();
  EXPECT_EQ(r[40], 2) << "North deals (network seat 2)";
  EXPECT_EQ(r[41], 0);
  EXPECT_EQ(r[42], 0);
  // Seats run from 0 to 3, so 4 can stand for nobody.
  EXPECT_EQ(r[45], 4) << "no declarer yet";
  // Every player's thirteen cards.
  for (size_t p = 0; p < 4; ++p) {
    // A player's block is 28 bytes: seat, kind, 13 ranks and 13 suits. A card is thus split, its
    // rank at 2 + k and its suit at 15 + k.
    const uint8_t* at = r.data() + 47 + 28 * p;
    EXPECT_EQ(at[0], kPlayers[p].networkSeat);
    EXPECT_EQ(at[1], kPlayers[p].kind);
    for (size_t k = 0; k < 13; ++k) {
      EXPECT_GE(at[2 + k], 1);
      EXPECT_LE(at[2 + k], 13);
      EXPECT_GE(at[15 + k], 1);
      EXPECT_LE(at[15 + k], 4);
    }
  }
  m.Apply(BridgeMove::Bid(BridgeCall(BridgeLevel::One, BridgeStrain::NoTrump)));
  for (int i = 0; i < 3; ++i) m.Apply(BridgeMove::Bid(BridgeCall::Pass));
  // The record is a snapshot and must be filled again after moves.
  r = m.Record();
  EXPECT_EQ(r[41], 1);
  EXPECT_EQ(r[42], 1) << "undoubled";
  EXPECT_EQ(r[43], 1);
  EXPECT_EQ(r[44], 5) << "no trump";
  EXPECT_EQ(r[45], 2) << "North declares";
  EXPECT_EQ(r[46], 1) << "the opening lead is due";
  // Sixteen cards make four full tricks, so the trick byte moves from 1 to 5.
  for (int card = 0; card < 16; ++card) m.PlayOne();
  r = m.Record();
  EXPECT_EQ(r[46], 5);
  const uint8_t* east = r.data() + 47 + 28 * 3;  // player 3 sits East
  // Held cards are packed to the front of the block: with nine left, places 0 to 8 are filled and
  // place 9 is cleared.
  EXPECT_EQ(east[2 + 9], 0) << "four cards played: nine held";
  EXPECT_NE(east[2 + 8], 0);
  while (m.match.GetState() == S::AwaitLead || m.match.GetState() == S::AwaitCard) m.PlayOne();
  EXPECT_EQ(m.Record()[46], 0) << "the play is over";
}

TEST(BridgeNetRecord, HandsCompareAsSetsAndEveryOtherFieldCounts) {
  Match m;
  m.Apply(BridgeMove::Deal(7));
  const auto a = m.Record();
  auto b = a;
  // Player 1's first two cards swapped: still equal.
  uint8_t* p1 = b.data() + 47 + 28;
  // A card swap has to move the rank and the suit together; swapping only the ranks could make two
  // different cards.
  std::swap(p1[2], p1[3]);
  std::swap(p1[15], p1[16]);
  EXPECT_EQ(bridge::EqualStates(a.data(), b.data()), 1);
  // Asked both ways round, as the answer must not depend on which record comes first.
  EXPECT_EQ(bridge::EqualStates(b.data(), a.data()), 1);
  // Changing any compared byte makes them differ.
  for (size_t at : {size_t{12}, size_t{40}, size_t{41}, size_t{44}, size_t{46}, size_t{47},
                    size_t{48}, size_t{47 + 2}, size_t{47 + 28 * 3 + 27}}) {
    // A fresh copy for each offset, so that one changed byte alone has to make the difference. The
    // last offset, 47 + 84 + 27 = 158, is the end of the last player's block.
    auto c = a;
    c[at] = static_cast<uint8_t>(c[at] + 1);
    EXPECT_EQ(bridge::EqualStates(a.data(), c.data()), 0) << "byte " << at;
  }
  // The carried move and the reserved bytes are not compared.
  auto d = a;
  d[16] = BridgeMove::kBid;
  d[13] = d[159] = 1;
  EXPECT_EQ(bridge::EqualStates(a.data(), d.data()), 1);
}

TEST(BridgeNetRecord, ASeatingMoveIsCheckedByteByByte) {
  const BridgeMove good = bridge::DefaultSeating();
  // The unchanged seating must pass first, or the damaged ones below could be refused for some
  // other reason.
  EXPECT_TRUE(bridge::IsSeatingMove(good));
  EXPECT_EQ(good.nextComputer, 3);
  struct Case {
    const char* what;
    void (*damage)(BridgeMove&);
  };
  // Most values are the first ones out of range, such as 10 where 9 is the highest character. The
  // doubled seat is in range by itself and is wrong only beside the other player's.
  const Case cases[] = {
      {"a character beyond 9", [](BridgeMove& m) { m.characters[1] = 10; }},
      {"the next character beyond 9", [](BridgeMove& m) { m.nextComputer = 200; }},
      {"a seat beyond East", [](BridgeMove& m) { m.seatCodes[2] = 4; }},
      {"two players at one seat", [](BridgeMove& m) { m.seatCodes[3] = m.seatCodes[0]; }},
      {"a game option beyond four-deal", [](BridgeMove& m) { m.gameOption = 2; }},
      {"a first dealer beyond West", [](BridgeMove& m) { m.firstDealer = 4; }},
  };
  for (const Case& c : cases) {
    // Each case damages its own copy, so no fault carries over into the next.
    BridgeMove m = good;
    c.damage(m);
    EXPECT_FALSE(bridge::IsSeatingMove(m)) << c.what;
  }
}

TEST(BridgeNetRecord, AMoveTravelsInTheRecordAtOffsetSixteen) {
  std::array<uint8_t, bridge::kStateRecordSize> r{};
  BridgeMove m = bridge::DefaultSeating();
  m.seatCodes[0] = 2;
  m.seatCodes[2] = 0;
  m.firstDealer = 3;
  bridge::PutMove(m, r.data());
  EXPECT_EQ(r[16], 0x5B);
  EXPECT_EQ(r[16 + 15], 2);
  // Reading the move back must give an equal one, so no field may be lost between PutMove and
  // RecordMove.
  EXPECT_EQ(bridge::RecordMove(r.data()), m);
}

TEST(BridgeMoves, CheckingAMoveChangesNothingAndAgreesWithApplying) {
  Match m;
  m.Apply(BridgeMove::Deal(11));
  // The match is waiting for a call, so a second deal and a card come at the wrong stage, and a
  // double has no bid to double.
  const BridgeMove bad[] = {BridgeMove::Deal(3), BridgeMove::Bid(BridgeCall::Double),
                            BridgeMove::Play(m.match.GetCurrentDeal().GetHand(BridgeSeat::East).GetCard(1))};
  for (const BridgeMove& move : bad) {
    const S before = m.match.GetState();
    // Any refusal will do here; the test does not fix which reason is given.
    EXPECT_NE(bridge::CheckMove(m.match, move), bridge::MoveResult::kApplied);
    EXPECT_EQ(m.match.GetState(), before);
  }
  BridgeMove outOfRange = BridgeMove::Bid(BridgeCall::Pass);
  // There are 38 calls, 35 bids with pass, double and redouble, so the indexes run from 0 to 37
  // and both 38 and -1 fall just outside.
  outOfRange.callIndex = 38;
  EXPECT_EQ(bridge::CheckMove(m.match, outOfRange), bridge::MoveResult::kIllegalCall);
  outOfRange.callIndex = -1;
  EXPECT_EQ(bridge::CheckMove(m.match, outOfRange), bridge::MoveResult::kIllegalCall);
  // From CheckMove, kApplied means the move would be accepted; the match itself has not taken it.
  EXPECT_EQ(bridge::CheckMove(m.match, BridgeMove::Bid(BridgeCall::Pass)),
            bridge::MoveResult::kApplied);
}

TEST(BridgeNetRecord, MachinesAtTheSameMovesWriteTheSameRecordHoweverFarTheyHaveShownThem) {
  // `ahead` carries every move through to the next wait; `behind` has just
  // taken the same moves in (a call received but not added, a contract
  // reached but no play laid out, a last card played but not scored).
  Match ahead, behind;
  // Only the match that lags gets the pending moves. With them its record must equal, from byte 12
  // on, that of the match which has already carried them out.
  const auto same = [&](const bridge::PendingMoves& pending, const char* when) {
    std::array<uint8_t, bridge::kStateRecordSize> a{}, b{};
    bridge::FillStateRecord(ahead.match, kPlayers, 3, a.data());
    bridge::FillStateRecord(behind.match, kPlayers, 3, b.data(), pending);
    EXPECT_TRUE(std::equal(a.begin() + 12, a.end(), b.begin() + 12)) << when;
  };
  ahead.Apply(BridgeMove::Deal(31));
  // ApplyMove is called directly, without running on, so this match stops right after taking the
  // deal.
  ASSERT_EQ(bridge::ApplyMove(behind.match, BridgeMove::Deal(31)), bridge::MoveResult::kApplied);
  same({}, "dealt, the auction not yet laid out");
  bridge::RunToWait(behind.match);
  const BridgeCall oneClub(BridgeLevel::One, BridgeStrain::Clubs);
  ahead.Apply(BridgeMove::Bid(oneClub));
  // The call is in no auction of the lagging match yet, so the record has to learn of it from
  // here.
  bridge::PendingMoves pending;
  pending.call = oneClub;
  same(pending, "a call received");
  behind.Apply(BridgeMove::Bid(oneClub));
  for (int i = 0; i < 2; ++i) {
    ahead.Apply(BridgeMove::Bid(BridgeCall::Pass));
    behind.Apply(BridgeMove::Bid(BridgeCall::Pass));
  }
  ahead.Apply(BridgeMove::Bid(BridgeCall::Pass));
  // The third pass after the bid closes the auction. AddCall without a run leaves the contract
  // reached but the play not begun.
  behind.match.AddCall(BridgeCall::Pass);
  same({}, "the contract reached, no play yet");
  bridge::RunToWait(behind.match);
  while (ahead.match.GetState() == S::AwaitLead || ahead.match.GetState() == S::AwaitCard) {
    const BridgePlayState& play = ahead.match.GetCurrentPlay();
    const BridgeHand& hand = play.GetHand(play.GetNextPlayer());
    // A default card is not valid, which lets the loop stop at the first legal one found.
    BridgeCard card;
    for (int32_t n = 1; n <= hand.GetHeldCount() && !card.IsValid(); ++n)
      if (play.IsLegalCard(hand.GetHeldCard(n))) card = hand.GetHeldCard(n);
    // The card was copied out beforehand, since applying it changes the hand it came from.
    ahead.Apply(BridgeMove::Play(card));
    // Cleared first, so that the club bid from the auction is not still reported as pending.
    pending = {};
    pending.card = card;
    same(pending, "a card received");
    behind.match.PlayCard(card);
    same({}, "a card played, its trick not yet gathered");
    bridge::RunToWait(behind.match);
  }
  same({}, "the deal scored");
}
