// Seating, who plays which seat by the dummy option, whose hands show,
// the computer's strength, the characters' lines and the statistics.
#include <gtest/gtest.h>

#include "bridge/game/BridgeFourDealRubber.h"
#include "bridge/game/BridgeSeating.h"
#include "bridge/game/BridgeStatistics.h"
#include "bridge/game/BridgeTalk.h"

namespace {

const BridgeSide NS = BridgeSide::NorthSouth, EW = BridgeSide::EastWest;

BridgeCall Bid(int level, BridgeStrain strain) {
  return BridgeCall(BridgeLevel::FromNumber(level), strain);
}

// Builds the shortest auction that ends with this bid. No other seat bids, so the dealer is also
// the declarer. A doubling of Pass means undoubled and is not added, as a fourth pass would follow
// the end of the auction.
BridgeAuction Won(BridgeSeat dealer, BridgeCall bid, BridgeCall doubling = BridgeCall::Pass) {
  BridgeAuction auction;
  auction.Start(dealer);
  auction.AddCall(bid);
  if (doubling != BridgeCall::Pass) auction.AddCall(doubling);
  for (int i = 0; i < 3; ++i) auction.AddCall(BridgeCall::Pass);
  return auction;
}

// Takes the side from the auction's declarer, so rubber and auction agree on who played the deal.
void Record(BridgeRubber& rubber, const BridgeAuction& auction, int over) {
  const BridgeContract contract = auction.GetContract();
  rubber.RecordDeal(auction.GetDeclarer().GetSide(), contract,
                    contract.GetBid().GetLevel().GetNumber() + 6 + over, nullptr, nullptr);
}

}  // namespace

TEST(BridgeSeating, RotationsAndNetworkSeats) {
  EXPECT_EQ(bridge::SeatForPosition(2, 0), BridgeSeat::South);
  // Position 0 is the bottom of the table and the seat is rotation plus position, modulo 4: 2 + 1
  // = 3 is West, and 2 + 2 wraps to 0, North.
  EXPECT_EQ(bridge::SeatForPosition(2, 1), BridgeSeat::West);
  EXPECT_EQ(bridge::SeatForPosition(2, 2), BridgeSeat::North);
  EXPECT_EQ(bridge::SeatForPosition(2, 3), BridgeSeat::East);
  EXPECT_EQ(bridge::SeatForPosition(0, 0), BridgeSeat::North);
  for (int32_t rotation = 0; rotation < 4; ++rotation) {
    for (int32_t position = 0; position < 4; ++position) {
      // Over the 16 pairs the two functions must undo each other; otherwise a seat would be drawn
      // in one place and looked up in another.
      EXPECT_EQ(bridge::PositionOfSeat(rotation, bridge::SeatForPosition(rotation, position)),
                position);
    }
  }
  // A rotation of -1 acts like rotation 0 and gives 2. Plain modulo arithmetic would have given 3.
  EXPECT_EQ(bridge::PositionOfSeat(-1, BridgeSeat::South), 2);
  // Network player with code 2 (North) sees North at the bottom.
  EXPECT_EQ(bridge::RotationForNetworkSeat(2), 0);
  // Network codes lie two seats away from the seat codes: code 1 is seat 3, West, and code 3 wraps
  // to seat 1, East.
  EXPECT_EQ(bridge::SeatForPosition(bridge::RotationForNetworkSeat(1), 0), BridgeSeat::West);
  EXPECT_EQ(bridge::SeatOfNetworkCode(3), BridgeSeat::East);
  EXPECT_EQ(bridge::NetworkCodeOfSeat(BridgeSeat::North), 2);
}

TEST(BridgeSeating, WhoPlaysByTheDummyOption) {
  bridge::BridgeSeatPeople people;
  // The array goes by position at the table, not by seat, and position 2 is the partner opposite.
  people.person[0] = true;  // the person at the bottom
  using bridge::kCanBeDummy;
  using bridge::kDoubleDummy;
  using bridge::kNeverDummy;
  EXPECT_TRUE(bridge::PersonCalls(people, 0, kCanBeDummy));
  EXPECT_FALSE(bridge::PersonCalls(people, 1, kCanBeDummy));
  // With double dummy the person calls for an opponent too.
  EXPECT_TRUE(bridge::PersonCalls(people, 1, kDoubleDummy));
  // The person declares: plays both hands.
  EXPECT_TRUE(bridge::PersonPlaysCard(people, 2, 0, kCanBeDummy));
  // The third argument is the declarer's position. The person declares here, yet the opponent at 1
  // still plays his own cards.
  EXPECT_FALSE(bridge::PersonPlaysCard(people, 1, 0, kCanBeDummy));
  // The partner declares: the person is dummy.
  EXPECT_FALSE(bridge::PersonPlaysCard(people, 0, 2, kCanBeDummy));
  EXPECT_FALSE(bridge::PersonPlaysCard(people, 2, 2, kCanBeDummy));
  // With kNeverDummy the person takes over the partner's contract and plays both hands, 0 and 2.
  EXPECT_TRUE(bridge::PersonPlaysCard(people, 0, 2, kNeverDummy));
  EXPECT_TRUE(bridge::PersonPlaysCard(people, 2, 2, kNeverDummy));
  EXPECT_TRUE(bridge::PersonPlaysCard(people, 3, 1, kDoubleDummy));
  // Faces: own hand; dummy once down; the declarer's for a playing dummy.
  EXPECT_TRUE(bridge::ShowsFace(people, 0, -1, kCanBeDummy));
  // In ShowsFace the third argument is the dummy's position, with -1 while no dummy is down.
  // PersonPlaysCard takes the declarer's there, and mixing them up turns the answer round.
  EXPECT_FALSE(bridge::ShowsFace(people, 2, -1, kCanBeDummy));
  EXPECT_TRUE(bridge::ShowsFace(people, 1, 1, kCanBeDummy));
  // The person is dummy and the partner declares. The partner's hand stays hidden here, but opens
  // below, where the person plays it.
  EXPECT_FALSE(bridge::ShowsFace(people, 2, 0, kCanBeDummy));
  EXPECT_TRUE(bridge::ShowsFace(people, 2, 0, kNeverDummy));
  EXPECT_TRUE(bridge::ShowsFace(people, 3, -1, kDoubleDummy));
}

TEST(BridgeSeating, ComputerStrength) {
  EXPECT_EQ(bridge::ComputerStrength(0, false), 1);
  EXPECT_EQ(bridge::ComputerStrength(1, false), 2);
  EXPECT_EQ(bridge::ComputerStrength(2, false), 3);
  // With the second argument true, even the lowest setting gets the top strength.
  EXPECT_EQ(bridge::ComputerStrength(0, true), 3);
}

TEST(BridgeTalk, CallLines) {
  EXPECT_EQ(bridge::CallLevelLine(BridgeCall::Pass), 206);
  EXPECT_EQ(bridge::CallLevelLine(BridgeCall::Redouble), 239);
  // Levels 1 to 7 lie in a row, so the line is 192 + level.
  EXPECT_EQ(bridge::CallLevelLine(Bid(1, BridgeStrain::Clubs)), 193);
  EXPECT_EQ(bridge::CallLevelLine(Bid(7, BridgeStrain::NoTrump)), 199);
  EXPECT_EQ(bridge::CallStrainLine(Bid(1, BridgeStrain::Spades)), 184);
  // One spade and two or more spades have lines of their own, 184 and 185.
  EXPECT_EQ(bridge::CallStrainLine(Bid(2, BridgeStrain::Spades)), 185);
  EXPECT_EQ(bridge::CallStrainLine(Bid(1, BridgeStrain::Clubs)), 186);
  EXPECT_EQ(bridge::CallStrainLine(Bid(3, BridgeStrain::Diamonds)), 192);
  EXPECT_EQ(bridge::CallStrainLine(Bid(4, BridgeStrain::NoTrump)), 237);
  // A double names no strain, and 0 means that there is no second line to speak.
  EXPECT_EQ(bridge::CallStrainLine(BridgeCall::Double), 0);
}

TEST(BridgeTalk, CommentsOnTheDeal) {
  using bridge::CommentSpeaker;
  BridgeSimplifiedRubber rubber;
  rubber.Start(BridgeSeat::South);
  // Our side (North-South) down two doubled.
  const BridgeAuction down = Won(BridgeSeat::South, Bid(4, BridgeStrain::Hearts), BridgeCall::Double);
  // Recorded before ChooseComment is asked, as with the other deals here. The dealers South, West
  // and North follow the rubber's own order.
  Record(rubber, down, -2);
  // The last two arguments are the outcomes of the draws, first for dummy and then for declarer.
  // Passing them in keeps chance out of the test.
  bridge::BridgeComment c = bridge::ChooseComment(rubber, down, NS, bridge::kCanBeDummy, false, false);
  EXPECT_EQ(c.speaker, CommentSpeaker::kPartner);
  EXPECT_EQ(c.situation, 226);
  // Same deal, but with double dummy nobody at the table comments.
  EXPECT_EQ(bridge::ChooseComment(rubber, down, NS, bridge::kDoubleDummy, false, false).speaker,
            CommentSpeaker::kNone);
  // Their game: dummy one in three.
  const BridgeAuction game = Won(BridgeSeat::West, Bid(3, BridgeStrain::NoTrump));
  Record(rubber, game, 0);
  c = bridge::ChooseComment(rubber, game, NS, bridge::kCanBeDummy, true, false);
  EXPECT_EQ(c.speaker, CommentSpeaker::kDummy);
  EXPECT_EQ(c.situation, 224);
  EXPECT_EQ(c.general, 225);
  // Our small slam.
  const BridgeAuction slam = Won(BridgeSeat::North, Bid(6, BridgeStrain::Spades));
  Record(rubber, slam, 0);
  c = bridge::ChooseComment(rubber, slam, NS, bridge::kCanBeDummy, false, false);
  EXPECT_EQ(c.situation, 247);
  // Their part score, declarer speaks 207 on one draw in two.
  BridgeSimplifiedRubber part;
  part.Start(BridgeSeat::East);
  const BridgeAuction two = Won(BridgeSeat::East, Bid(2, BridgeStrain::Clubs));
  // Two clubs is 40, well under the 100 for game, so this deal is a part score.
  Record(part, two, 0);
  c = bridge::ChooseComment(part, two, NS, bridge::kCanBeDummy, false, true);
  EXPECT_EQ(c.speaker, CommentSpeaker::kDeclarer);
  EXPECT_EQ(c.situation, 207);
}

TEST(BridgeStatistics, DealsAndRubbers) {
  uint8_t block[24] = {};
  bridge::BridgeStats stats = bridge::ReadStats(block);
  BridgeSimplifiedFourDealRubber rubber;
  rubber.Start(BridgeSeat::North);
  const BridgeContract game(Bid(4, BridgeStrain::Spades), BridgeDoubling::Undoubled);
  rubber.RecordDeal(NS, game, 10, nullptr, nullptr);
  bridge::CountDeal(stats, rubber, NS, false);
  // 120 in trick points and 300 for a game not vulnerable.
  EXPECT_EQ(stats.netPoints, 420);
  // Deals 2 and 3 are recorded but not counted in the statistics. The net points below show that
  // CountDeal takes in the latest deal alone, while the rubber is judged on its full score.
  rubber.RecordDeal(NS, game, 10, nullptr, nullptr);
  rubber.RecordDeal(NS, game, 10, nullptr, nullptr);
  // The last deal lost by a little: the rubber is still ours.
  rubber.RecordDeal(NS, game, 9, nullptr, nullptr);
  bridge::CountDeal(stats, rubber, NS, false);
  EXPECT_EQ(stats.rubbersWon, 1);
  EXPECT_EQ(stats.rubbersLost, 0);
  // One down, undoubled and vulnerable on deal 4, costs 100. The rubber stays won, because the
  // three games before it far outweigh that.
  EXPECT_EQ(stats.netPoints, 420 - 100);
  // True takes the same deal out again, with both its points and the rubber it decided. The rubber
  // must still end with that deal when this is called.
  bridge::CountDeal(stats, rubber, NS, true);
  EXPECT_EQ(stats.rubbersWon, 0);
  EXPECT_EQ(stats.netPoints, 420);
  bridge::WriteStats(stats, block);
  // 420 is 256 + 164, so the low byte at offset 16 holds 164. The value needs a second byte, which
  // the read below checks.
  EXPECT_EQ(block[16], 420 & 0xFF);
  EXPECT_EQ(bridge::ReadStats(block).netPoints, 420);
}
