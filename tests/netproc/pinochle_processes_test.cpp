// Whole network games of Pinochle in several processes on the loopback,
// each the real program with its own user folder and player, every seat
// of a person played by the computer player (-autoplay): two people with
// computers in the other two seats play Team Auction and Double Pack hand
// after hand with the machines' states agreeing before every move and
// nobody taking another's state over; a killed player is replaced by the
// same computer character everywhere and the others play on; and a
// damaged record is refused and the sender's state taken over once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "tests/netproc/NetGamePeers.h"

namespace {

using nettest::kGameMs;
using nettest::kShortMs;
using nettest::Peer;

class PinochleNetGame : public nettest::NetGamePeers {
 protected:
  // Every copy started from now on offers `type` first in its set-up.
  static void OfferType(int type) {
    setenv("NETGAME_PEER_PINOCHLE_TYPE", std::to_string(type).c_str(), 1);
  }
  void TearDown() override { unsetenv("NETGAME_PEER_PINOCHLE_TYPE"); }
  // Until every live copy has begun hand `hand` (of its first game).
  bool AllReachHand(int hand) { return AllSee("HAND " + std::to_string(hand), kGameMs); }
};

class PinochleNetTypes : public PinochleNetGame, public ::testing::WithParamInterface<int> {};

TEST_P(PinochleNetTypes, TwoPeopleAndTwoComputersPlayHandsInStep) {
  OfferType(GetParam());
  StartGame("Pinochle", {"Ann", "Bob"});
  // Both machines seat the same table, the two people and two computers,
  // at the type the creator chose.
  std::set<std::string> seats;
  for (const Peer& p : peers) {
    seats.insert(First(p, "TABLE ").substr(7));
    EXPECT_EQ(First(p, "PINOCHLE "), "PINOCHLE " + std::to_string(GetParam())) << p.name;
  }
  EXPECT_EQ(seats.size(), 1u) << Everything();
  // Twenty Team Auction hands; the Double Pack's are twice as long, twelve
  // of them keep the test within its minute.
  const int kHands = GetParam() == 1 ? 20 : 12;
  ASSERT_TRUE(Until(
      [&] {
        for (const Peer& p : peers)
          if (Count(p, "HAND ") < kHands) return false;
        return true;
      },
      kGameMs))
      << Everything();
  // The games that ended ended alike everywhere.
  std::set<std::vector<std::string>> ends;
  for (const Peer& p : peers) {
    std::vector<std::string> over;
    for (const std::string& s : p.process->seen)
      if (s.rfind("GAMEOVER ", 0) == 0) over.push_back(s);
    ends.insert(over);
  }
  EXPECT_EQ(ends.size(), 1u) << Everything();
  EXPECT_GT(ExpectStatesAgree(), static_cast<size_t>(kHands * 40));
  QuitAll();
}

INSTANTIATE_TEST_SUITE_P(Types, PinochleNetTypes, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == 1 ? std::string("TeamAuction")
                                                  : std::string("DoublePack");
                         });

TEST_F(PinochleNetGame, AKilledPlayerIsReplacedByTheSameComputerAndPlayGoesOn) {
  StartGame("Pinochle", {"Ann", "Bob", "Cy"});
  KillMidHandAndExpectReplaced(peers[2], "Pinochle");
  ASSERT_TRUE(AllReachHand(3)) << Everything();
  ExpectStatesAgree();
  QuitAll();
}

TEST_F(PinochleNetGame, ADamagedRecordIsRefusedAndTheStateTakenOverOnce) {
  StartGame("Pinochle", {"Ann", "Bob"});
  ASSERT_TRUE(Until([&] { return Count(peers[0], "STATE ") >= 12; }, kShortMs)) << Everything();
  peers[0].process->WriteLine("corrupt");
  ASSERT_TRUE(Until([&] { return Has(peers[0], "CORRUPTED"); }, kShortMs)) << Everything();
  // Bob refuses it, changes nothing, asks and takes Ann's state over; the
  // game goes on in step.
  ASSERT_TRUE(AllReachHand(3)) << Everything();
  EXPECT_EQ(Count(peers[1], "RESYNC "), 1) << Everything();
  EXPECT_EQ(Count(peers[0], "RESYNC "), 0) << Everything();
  QuitAll();
}

}  // namespace
