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

#include <poll.h>

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/netlib/NetTestEnv.h"
#include "tests/netproc/ChildProcess.h"
#include "tests/support/TestEnvironment.h"

namespace {

using nettest::ChildProcess;

// The waits follow progress: one gives up once no copy has printed
// anything for its quiet time, or at the latest after its most time (a
// machine that is merely busy keeps printing the states it reaches).
constexpr int kQuietMs = 60000;   // a copy busy starting, or noticing a vanished machine
constexpr int kStartMs = 120000;  // every copy starts, meets the others and is set up
constexpr int kGameMs = 480000;   // a whole game
constexpr int kShortMs = 60000;   // a line typed, a departure told, the next game

struct Peer {
  std::string name;
  std::unique_ptr<ChildProcess> process;
  bool dead = false;
};

class TrickNetGames : public ::testing::Test {
 protected:
  // Hosts `game` for `names` (the first hosts) and waits until every copy
  // shows its table.
  void StartGame(const std::string& game, const std::vector<std::string>& names) {
    const std::string port = std::to_string(nettest::FreeUdpPort());
    for (size_t i = 0; i < names.size(); ++i) {
      std::vector<std::string> args{names[i], "-autoplay"};
      if (i == 0) {
        args.insert(args.end(), {"-netHost", game, std::to_string(names.size()) + ":" + port});
      } else {
        args.insert(args.end(), {"-netJoin", "127.0.0.1:" + port});
      }
      const std::string home = folders.User() + "/" + names[i];
      peers.push_back({names[i],
                       std::make_unique<ChildProcess>(
                           NETGAME_PEER, args, std::vector<std::string>{"VARDEK_HOME=" + home}),
                       false});
    }
    ASSERT_TRUE(AllSee("TABLE ", kStartMs)) << Everything();
  }
  // Reads every live copy's lines until `done` holds; false when no copy
  // printed a line for `quietMs`, or after `mostMs` in all.
  template <typename Done>
  bool Until(const Done& done, int mostMs, int quietMs = kQuietMs) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::milliseconds(mostMs);
    auto heard = Clock::now();
    for (;;) {
      if (done()) return true;
      const auto now = Clock::now();
      if (now > end || now - heard > std::chrono::milliseconds(quietMs)) return false;
      for (Peer& p : peers) {
        if (p.dead) continue;
        std::string line;
        while (p.process->ReadLine(line, 5)) {
          p.process->seen.push_back(line);
          heard = Clock::now();
        }
      }
    }
  }
  // Until each live copy has printed a line starting with `prefix`.
  bool AllSee(const std::string& prefix, int mostMs) {
    return Until(
        [&] {
          for (const Peer& p : peers)
            if (!p.dead && !Has(p, prefix)) return false;
          return true;
        },
        mostMs);
  }
  static bool Has(const Peer& p, const std::string& prefix) {
    for (const std::string& s : p.process->seen)
      if (s.rfind(prefix, 0) == 0) return true;
    return false;
  }
  static std::string First(const Peer& p, const std::string& prefix) {
    for (const std::string& s : p.process->seen)
      if (s.rfind(prefix, 0) == 0) return s;
    return "";
  }
  static int Count(const Peer& p, const std::string& prefix) {
    int n = 0;
    for (const std::string& s : p.process->seen) n += s.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
  std::string Everything() const {
    std::string all;
    for (const Peer& p : peers) {
      all += "--- " + p.name + "\n";
      const size_t from = p.process->seen.size() > 40 ? p.process->seen.size() - 40 : 0;
      for (size_t i = from; i < p.process->seen.size(); ++i) all += p.process->seen[i] + "\n";
    }
    return all;
  }
  // Every machine that reached a state number reports the same digest for
  // it; nobody resynchronised. Returns the number of states compared.
  size_t ExpectStatesAgree() const {
    std::map<std::string, std::string> digests;  // state number -> digest
    for (const Peer& p : peers) {
      EXPECT_EQ(Count(p, "RESYNC "), 0) << p.name;
      EXPECT_EQ(Count(p, "BOX Resynchronizing|"), 0) << p.name;
      for (const std::string& s : p.process->seen) {
        if (s.rfind("STATE ", 0) != 0) continue;
        const size_t space = s.find(' ', 6);
        const std::string number = s.substr(6, space - 6), digest = s.substr(space + 1);
        auto [at, added] = digests.emplace(number, digest);
        EXPECT_EQ(at->second, digest) << "state " << number << " differs on " << p.name;
      }
    }
    return digests.size();
  }
  // A game of `game` has at least this many states (a Euchre game can end
  // in two hands).
  static size_t FewestStates(const std::string& game) { return game == "Euchre" ? 30 : 100; }
  void PlayToTheEnd(size_t fewestStates = 100) {
    ASSERT_TRUE(AllSee("GAMEOVER ", kGameMs)) << Everything();
    std::set<std::string> ends;
    for (const Peer& p : peers)
      if (!p.dead) ends.insert(First(p, "GAMEOVER "));
    EXPECT_EQ(ends.size(), 1u) << "the same final scores everywhere";
    // Every player says he is ready: the next game starts everywhere.
    EXPECT_TRUE(AllSee("NEWGAME", kShortMs)) << Everything();
    EXPECT_GT(ExpectStatesAgree(), fewestStates);
  }
  void QuitAll() {
    for (Peer& p : peers)
      if (!p.dead) p.process->WriteLine("quit");
    for (Peer& p : peers) {
      if (p.dead) continue;
      EXPECT_EQ(p.process->Wait(), 0) << p.name;
    }
  }

  TestFolders folders;
  std::vector<Peer> peers;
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
  // Mid-hand: the cards are dealt and some are played.
  ASSERT_TRUE(AllSee("HAND 1", kShortMs)) << Everything();
  ASSERT_TRUE(Until([&] { return Count(peers[0], "STATE ") >= 30; }, kShortMs)) << Everything();
  Peer& victim = peers[3];
  victim.process->Kill();
  victim.dead = true;
  ASSERT_TRUE(AllSee("LEFT ", kShortMs)) << Everything();
  std::set<std::string> replacements;
  for (const Peer& p : peers)
    if (!p.dead) replacements.insert(First(p, "LEFT "));
  EXPECT_EQ(replacements.size(), 1u) << "the same computer character everywhere";
  EXPECT_TRUE(AllSee("BOX " + GetParam() + "|" + victim.name +
                         " has left the game, but has been replaced by the computer player ",
                     kShortMs))
      << Everything();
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
