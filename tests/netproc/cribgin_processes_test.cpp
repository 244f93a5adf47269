// Whole network games of Cribbage and Gin Rummy between two processes on
// the loopback, each the real program with its own user folder, both seats
// played by the computer player (-autoplay): game after game the machines'
// states agree before every move and nobody takes the other's state over,
// chat lines cross; one damaged record is refused and the state taken over
// exactly once, the game going on to its end; a player who leaves ends a
// Cribbage game and is replaced by a computer character in Gin Rummy.
//
// NETCG_GAMES=n plays n games in the first test (by default 2).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "tests/netproc/NetGamePeers.h"

namespace {

using nettest::kGameMs;
using nettest::kShortMs;
using nettest::Peer;

int GamesToPlay() {
  const char* games = std::getenv("NETCG_GAMES");
  const int n = games ? std::atoi(games) : 0;
  return n > 0 ? n : 2;
}

class TwoHandedNetGame : public nettest::NetGamePeers,
                         public ::testing::WithParamInterface<std::string> {
 protected:
  // Until every live copy has ended `games` games; the n-th ending's scores
  // are the same everywhere.
  void PlayGames(int games) {
    ASSERT_TRUE(Until(
        [&] {
          for (const Peer& p : peers)
            if (!p.dead && Count(p, "GAMEOVER ") < games) return false;
          return true;
        },
        kGameMs * games))
        << Everything();
    for (int g = 0; g < games; ++g) {
      std::set<std::string> ends;
      for (const Peer& p : peers)
        if (!p.dead) ends.insert(Nth(p, "GAMEOVER ", g));
      EXPECT_EQ(ends.size(), 1u) << "game " << g + 1 << " ends alike everywhere";
    }
  }
  static std::string Nth(const Peer& p, const std::string& prefix, int n) {
    for (const std::string& s : p.process->seen)
      if (s.rfind(prefix, 0) == 0 && n-- == 0) return s;
    return "";
  }
  static int CountExact(const Peer& p, const std::string& line) {
    int n = 0;
    for (const std::string& s : p.process->seen) n += s == line ? 1 : 0;
    return n;
  }
};

TEST_P(TwoHandedNetGame, TwoPeoplePlayWholeGamesInStepAndChat) {
  StartGame(GetParam(), {"Ann", "Bob"});
  std::set<std::string> seats;
  for (const Peer& p : peers) seats.insert(First(p, "TABLE ").substr(7));
  EXPECT_EQ(seats.size(), 1u) << "both machines seat Ann and Bob alike\n" << Everything();
  peers[1].process->WriteLine("chat good luck");
  ASSERT_TRUE(AllSee("CHAT Bob: good luck", kShortMs)) << Everything();
  EXPECT_TRUE(Until([&] { return Has(peers[0], "BALLOON 1 good luck"); }, kShortMs))
      << Everything();
  const int games = GamesToPlay();
  PlayGames(games);
  const size_t states = ExpectStatesAgree();
  EXPECT_GT(states, static_cast<size_t>(20 * games));
  std::printf("%s: %d games, %zu states alike on both machines\n", GetParam().c_str(), games,
              states);
  QuitAll();
}

TEST_P(TwoHandedNetGame, ADamagedRecordIsRefusedAndTheStateTakenOverOnce) {
  StartGame(GetParam(), {"Ann", "Bob"});
  ASSERT_TRUE(Until([&] { return Count(peers[0], "STATE ") >= 12; }, kShortMs)) << Everything();
  peers[0].process->WriteLine("corrupt");
  ASSERT_TRUE(Until([&] { return Has(peers[0], "CORRUPTED"); }, kShortMs)) << Everything();
  PlayGames(1);
  EXPECT_EQ(Count(peers[1], "RESYNC "), 1) << Everything();
  EXPECT_EQ(Count(peers[1], "BOX Resynchronizing|"), 1) << Everything();
  EXPECT_EQ(Count(peers[0], "RESYNC "), 0) << Everything();
  QuitAll();
}

INSTANTIATE_TEST_SUITE_P(Games, TwoHandedNetGame,
                         ::testing::Values(std::string("Cribbage"), std::string("Gin Rummy")),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param == "Cribbage" ? std::string("Cribbage")
                                                           : std::string("GinRummy");
                         });

class TwoHandedLeaver : public TwoHandedNetGame {};

TEST_F(TwoHandedLeaver, ACribbagePlayerWhoLeavesEndsTheGame) {
  StartGame("Cribbage", {"Ann", "Bob"});
  ASSERT_TRUE(Until([&] { return Count(peers[0], "STATE ") >= 8; }, kShortMs)) << Everything();
  Kill(peers[1]);
  ASSERT_TRUE(Until(
      [&] {
        return CountExact(peers[0], "BOX Cribbage|Your Cribbage opponent has left the game.  The "
                                    "game is over.") == 1;
      },
      kShortMs))
      << Everything();
  EXPECT_TRUE(Until([&] { return Has(peers[0], "ROOM 9008"); }, kShortMs)) << Everything();
  QuitAll();
}

TEST_F(TwoHandedLeaver, AGinPlayerWhoLeavesIsReplacedByAComputerThatFinishesTheGame) {
  StartGame("Gin Rummy", {"Ann", "Bob"});
  ASSERT_TRUE(Until([&] { return Count(peers[0], "STATE ") >= 8; }, kShortMs)) << Everything();
  KillAndExpectReplaced(peers[1], "Gin Rummy");
  PlayGames(1);
  QuitAll();
}

}  // namespace
