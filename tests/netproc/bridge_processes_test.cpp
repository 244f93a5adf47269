// Whole network rubbers of Bridge in several processes on the loopback,
// each the real program with its own user folder and player, every
// person's seat played by the computer player (-autoplay): the creator's
// set-up seats everybody alike, the machines' states agree before every
// call and card (the digest each reports for a state number is the same
// everywhere, and nobody takes another's state over), the rubber ends on
// every machine with the same totals and score sheet and the next one
// begins, with two people and two computers or four people; a player
// killed mid-deal is replaced by the same computer character everywhere
// and the others finish the rubber.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/netproc/NetGamePeers.h"

namespace {

using nettest::Peer;

class BridgeNetGame : public nettest::NetGamePeers {};

// Two people and two computers in two copies, or four people in four.
class BridgeNetTables : public BridgeNetGame, public ::testing::WithParamInterface<int> {};

TEST_P(BridgeNetTables, PeopleAndComputersPlayAWholeRubberInStep) {
  const std::vector<std::string> all{"Ann", "Bob", "Cy", "Dee"};
  StartGame("Bridge", std::vector<std::string>(all.begin(), all.begin() + GetParam()));
  std::set<std::string> seats;
  for (const Peer& p : peers) seats.insert(First(p, "TABLE ").substr(7));
  EXPECT_EQ(seats.size(), 1u) << "the same four seats everywhere\n" << Everything();
  // The same totals and score sheet everywhere, and the next rubber begins.
  PlayToTheEnd(100);
  QuitAll();
}

INSTANTIATE_TEST_SUITE_P(People, BridgeNetTables, ::testing::Values(2, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "People";
                         });

TEST_F(BridgeNetGame, AKilledPlayerIsReplacedByTheSameComputerAndTheRubberEnds) {
  // Three machines stay, each noticing the departure at its own moment.
  StartGame("Bridge", {"Ann", "Bob", "Cy", "Dee"});
  KillMidHandAndExpectReplaced(peers[2], "Bridge");
  PlayToTheEnd(100);
  QuitAll();
}

}  // namespace
