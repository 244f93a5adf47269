// Whole network games of the trick tables (Spades, Hearts, Euchre) in several processes on the
// loopback, each the real program with its own user folder and player,
// every seat of a person played by the computer player (-autoplay): the
// machines' states agree before every move of the game (the digest each
// reports for a state number is the same everywhere, and nobody takes
// another's state over), the game ends on every machine with the same
// state and the shared ready step starts the next one, chat lines cross
// (and show in the sender's balloon on the other screens),
// a killed player is replaced by the same computer character everywhere
// and the others finish the game, and two or three people with computers
// in the other seats finish too.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/netproc/NetGamePeers.h"

namespace {

using nettest::kShortMs;
using nettest::Peer;

class TrickNetGames : public nettest::NetGamePeers {
 protected:
  // A game of `game` has at least this many states (a Euchre game can end
  // in two hands).
  static size_t FewestStates(const std::string& game) { return game == "Euchre" ? 30 : 100; }
};

// Each test runs for Spades, Hearts and Euchre.
class TrickNetGame : public TrickNetGames, public ::testing::WithParamInterface<std::string> {};

TEST_P(TrickNetGame, FourPeoplePlayAWholeGameInStepAndChat) {
  StartGame(GetParam(), {"Ann", "Bob", "Cy", "Dee"});
  // Every machine seats the same four people.
  std::set<std::string> seats;
  for (const Peer& p : peers) seats.insert(First(p, "TABLE ").substr(7));
  EXPECT_EQ(seats.size(), 1u) << Everything();
  peers[2].process->WriteLine("chat good luck all");
  ASSERT_TRUE(AllSee("CHAT Cy: good luck all", kShortMs)) << Everything();
  PlayToTheEnd(FewestStates(GetParam()));
  QuitAll();
}

TEST_P(TrickNetGame, AKilledPlayerIsReplacedByTheSameComputerAndTheGameEnds) {
  StartGame(GetParam(), {"Ann", "Bob", "Cy", "Dee"});
  KillMidHandAndExpectReplaced(peers[3], GetParam());
  PlayToTheEnd(FewestStates(GetParam()));
  QuitAll();
}

TEST_P(TrickNetGame, ChatLinesAndPhrasesShowInTheSendersBalloonWithTheDefaultSettings) {
  StartGame(GetParam(), {"Ann", "Bob"});
  // Bob types a line: Ann's screen shows it in Bob's balloon; Ann sends a
  // canned phrase (Alt+3): Bob's screen shows it in Ann's.
  peers[1].process->WriteLine("chat hello table");
  EXPECT_TRUE(Until([&] { return Has(peers[0], "BALLOON 1 hello table"); }, kShortMs))
      << Everything();
  peers[0].process->WriteLine("alt 3");
  EXPECT_TRUE(Until([&] { return Has(peers[1], "BALLOON 0 <Woah!>"); }, kShortMs))
      << Everything();
  QuitAll();
}

INSTANTIATE_TEST_SUITE_P(Tables, TrickNetGame,
                         ::testing::Values(std::string("Spades"), std::string("Hearts"),
                                           std::string("Euchre")));

class TrickNetTables : public TrickNetGames,
                       public ::testing::WithParamInterface<std::tuple<std::string, int>> {};

TEST_P(TrickNetTables, FewerPeopleWithComputersFinishAGame) {
  const std::vector<std::string> all{"Ann", "Bob", "Cy"};
  const int people = std::get<1>(GetParam());
  StartGame(std::get<0>(GetParam()), std::vector<std::string>(all.begin(), all.begin() + people));
  PlayToTheEnd(FewestStates(std::get<0>(GetParam())));
  QuitAll();
}

INSTANTIATE_TEST_SUITE_P(
    People, TrickNetTables,
    ::testing::Combine(::testing::Values(std::string("Spades"), std::string("Hearts"),
                                         std::string("Euchre")),
                       ::testing::Values(2, 3)),
    [](const ::testing::TestParamInfo<std::tuple<std::string, int>>& info) {
      return std::get<0>(info.param) + std::to_string(std::get<1>(info.param));
    });

}  // namespace
