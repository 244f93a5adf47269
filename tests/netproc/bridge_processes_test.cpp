// Whole network rubbers of Bridge in several processes on the loopback,
// each the real program with its own user folder and player, every
// person's seat played by the computer player (-autoplay): the creator's
// set-up seats everybody alike, the machines' states agree before every
// call and card (the digest each reports for a state number is the same
// everywhere, and nobody takes another's state over), the rubber ends on
// every machine with the same score and the next one begins; a player
// killed mid-deal is replaced by the same computer character everywhere
// and the others finish the rubber.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/netproc/NetGamePeers.h"

namespace {

using nettest::kShortMs;
using nettest::Peer;

class BridgeNetGame : public nettest::NetGamePeers {};

TEST_F(BridgeNetGame, TwoPeopleAndTwoComputersPlayAWholeRubberInStep) {
  StartGame("Bridge", {"Ann", "Bob"});
  std::set<std::string> seats;
  for (const Peer& p : peers) seats.insert(First(p, "TABLE ").substr(7));
  EXPECT_EQ(seats.size(), 1u) << "the same four seats everywhere\n" << Everything();
  PlayToTheEnd(100);
  QuitAll();
}

TEST_F(BridgeNetGame, AKilledPlayerIsReplacedByTheSameComputerAndTheRubberEnds) {
  StartGame("Bridge", {"Ann", "Bob", "Cy"});
  ASSERT_TRUE(AllSee("HAND 1", kShortMs)) << Everything();
  ASSERT_TRUE(Until([&] { return Count(peers[0], "STATE ") >= 30; }, kShortMs)) << Everything();
  Peer& victim = peers[2];
  victim.process->Kill();
  victim.dead = true;
  ASSERT_TRUE(AllSee("LEFT ", kShortMs)) << Everything();
  std::set<std::string> replacements;
  for (const Peer& p : peers)
    if (!p.dead) replacements.insert(First(p, "LEFT "));
  EXPECT_EQ(replacements.size(), 1u) << "the same computer character everywhere";
  EXPECT_TRUE(AllSee("BOX Bridge|Cy has left the game, but has been replaced by the computer player ",
                     kShortMs))
      << Everything();
  PlayToTheEnd(100);
  QuitAll();
}

}  // namespace
