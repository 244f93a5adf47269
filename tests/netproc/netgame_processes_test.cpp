// The whole game in several processes on the loopback, each with its own
// user folder and player, playing the counter test game: a joiner whose
// process is killed is reported gone and replaced by a computer on the
// others; a killed host leaves every joiner with "connection lost" and the
// way back to the lobby; chat lines, balloons and canned phrases reach the
// other machine; leaving goes back through the waiting room to the lobby.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/netlib/NetTestEnv.h"
#include "tests/netproc/ChildProcess.h"
#include "tests/support/TestEnvironment.h"

namespace {

using nettest::ChildProcess;

// How long a wait may take before the test fails; a passing run goes on as
// soon as the line comes, so these leave room for a machine busy with every
// other test at once (the landing runs them all together).
constexpr int kStartMs = 60000;  // a copy of the game starts and meets the others
constexpr int kGoneMs = 60000;   // a vanished machine is noticed (10 s) and reported
constexpr int kShortMs = 30000;

class NetGames : public ::testing::Test {
 protected:
  // A copy of the game for `name` with its own user folder.
  ChildProcess& Start(const std::string& name, const std::vector<std::string>& options) {
    const std::string home = folders.User() + "/" + name;
    std::vector<std::string> args{name};
    args.insert(args.end(), options.begin(), options.end());
    peers.push_back(std::make_unique<ChildProcess>(NETGAME_PEER, args,
                                                   std::vector<std::string>{"VARDEK_HOME=" + home}));
    return *peers.back();
  }
  // Hosts the counter game for `names` (the first hosts) and waits until
  // every copy is in the game's room.
  void StartGame(const std::vector<std::string>& names) {
    const std::string port = std::to_string(nettest::FreeUdpPort());
    Start(names[0], {"-netHost", "Counter", std::to_string(names.size()) + ":" + port});
    for (size_t i = 1; i < names.size(); ++i) Start(names[i], {"-netJoin", "127.0.0.1:" + port});
    for (auto& p : peers) {
      std::string line;
      ASSERT_TRUE(p->WaitForLine("PLAYERS", line, kStartMs)) << Seen(*p);
      tables.push_back(line);
    }
  }
  static std::string Seen(const ChildProcess& p) {
    std::string all;
    for (const std::string& s : p.seen) all += s + "\n";
    return all;
  }
  // True when a line starting with `prefix` was seen already or comes.
  static bool SeenOrComes(ChildProcess& p, const std::string& prefix, int limitMs) {
    for (const std::string& s : p.seen)
      if (s.rfind(prefix, 0) == 0) return true;
    std::string line;
    return p.WaitForLine(prefix, line, limitMs);
  }
  static int Count(const ChildProcess& p, const std::string& line) {
    int n = 0;
    for (const std::string& s : p.seen) n += s == line ? 1 : 0;
    return n;
  }

  TestFolders folders;
  std::vector<std::unique_ptr<ChildProcess>> peers;
  std::vector<std::string> tables;
};

TEST_F(NetGames, AKilledJoinerIsReplacedByTheSameComputerOnTheOthers) {
  StartGame({"Ann", "Bob", "Cy"});
  // Every copy sees the same table.
  EXPECT_EQ(tables[0].substr(9), tables[1].substr(9));
  EXPECT_EQ(tables[0].substr(9), tables[2].substr(9));
  EXPECT_EQ(tables[0].substr(0, 10), "PLAYERS 0|");
  // Which joiner sits at 2 depends on who reached the host first.
  const size_t victim = tables[1].substr(0, 9) == "PLAYERS 2" ? 1 : 2;
  const std::string victimName = victim == 1 ? "Bob" : "Cy";
  peers[victim]->Kill();
  std::string left[2];
  size_t k = 0;
  for (size_t i = 0; i < 3; ++i) {
    if (i == victim) continue;
    ASSERT_TRUE(peers[i]->WaitForLine("LEFT 2 ", left[k], kGoneMs)) << Seen(*peers[i]);
    EXPECT_TRUE(SeenOrComes(*peers[i], "BOX Counter|" + victimName + " has left the game", kShortMs))
        << Seen(*peers[i]);
    ++k;
  }
  EXPECT_EQ(left[0], left[1]) << "the same computer character on both";
  EXPECT_NE(left[0], "LEFT 2 " + victimName);
  for (size_t i = 0; i < 3; ++i) {
    if (i == victim) continue;
    peers[i]->WriteLine("quit");
    EXPECT_EQ(peers[i]->Wait(), 0);
  }
}

TEST_F(NetGames, AKilledHostLeavesTheJoinerWithConnectionLostAndTheLobby) {
  StartGame({"Ann", "Bob"});
  peers[0]->Kill();
  std::string line;
  ASSERT_TRUE(peers[1]->WaitForLine("BOX Network Error|The connection to the network game's host "
                                    "was lost.",
                                    line, kGoneMs))
      << Seen(*peers[1]);
  ASSERT_TRUE(peers[1]->WaitForLine("ROOM 9000", line, kShortMs)) << Seen(*peers[1]);
  peers[1]->WriteLine("quit");
  EXPECT_EQ(peers[1]->Wait(), 0);
  EXPECT_EQ(Count(*peers[1], "BOX Network Error|The connection to the network game's host was "
                             "lost."),
            1) << Seen(*peers[1]);
}

TEST_F(NetGames, ChatPhrasesAndLeavingReachTheOtherMachine) {
  StartGame({"Ann", "Bob"});
  ChildProcess& ann = *peers[0];
  ChildProcess& bob = *peers[1];
  std::string line;
  ann.WriteLine("chat hello there");
  ASSERT_TRUE(bob.WaitForLine("CHAT Ann: hello there", line, kShortMs)) << Seen(bob);
  ASSERT_TRUE(bob.WaitForLine("BALLOON 0 hello there", line, kShortMs)) << Seen(bob);
  ASSERT_TRUE(ann.WaitForLine("CHAT Ann: hello there", line, kShortMs)) << Seen(ann);
  ann.WriteLine("alt 3");
  ASSERT_TRUE(ann.WaitForLine("SOUND 0 205", line, kShortMs)) << Seen(ann);
  ASSERT_TRUE(bob.WaitForLine("CHAT Ann: <Woah!>", line, kShortMs)) << Seen(bob);
  ASSERT_TRUE(bob.WaitForLine("SOUND 0 205", line, kShortMs)) << Seen(bob);
  // Bob leaves: back to the waiting room, then the lobby; Ann (the
  // creator) is told once and plays on against a computer.
  bob.WriteLine("command 40008");
  ASSERT_TRUE(bob.WaitForLine("ROOM 9008", line, kShortMs)) << Seen(bob);
  ASSERT_TRUE(bob.WaitForLine("ROOM 9000", line, kShortMs)) << Seen(bob);
  ASSERT_TRUE(SeenOrComes(ann, "LEFT 1 ", kShortMs)) << Seen(ann);
  ASSERT_TRUE(SeenOrComes(ann, "BOX Counter|Bob has left the game, but has been replaced by the "
                               "computer player ",
                          kShortMs))
      << Seen(ann);
  ann.WriteLine("command 40008");
  ASSERT_TRUE(ann.WaitForLine("ROOM 9008", line, kShortMs)) << Seen(ann);
  ASSERT_TRUE(ann.WaitForLine("ROOM 9000", line, kShortMs)) << Seen(ann);
  for (auto& p : peers) p->WriteLine("quit");
  for (auto& p : peers) EXPECT_EQ(p->Wait(), 0);
  int leftBoxes = 0;
  for (const std::string& s : ann.seen) leftBoxes += s.rfind("BOX Counter|Bob has left", 0) == 0;
  EXPECT_EQ(leftBoxes, 1);
}

TEST_F(NetGames, TheCreatorLeavingEndsTheGameForTheOthersWithItsReason) {
  StartGame({"Ann", "Bob"});
  std::string line;
  peers[0]->WriteLine("command 40008");
  ASSERT_TRUE(peers[0]->WaitForLine("ROOM 9000", line, kShortMs)) << Seen(*peers[0]);
  ASSERT_TRUE(peers[1]->WaitForLine("BOX Network Error|The game's creator has left the network "
                                    "game.",
                                    line, kShortMs))
      << Seen(*peers[1]);
  ASSERT_TRUE(peers[1]->WaitForLine("ROOM 9000", line, kShortMs)) << Seen(*peers[1]);
  for (auto& p : peers) p->WriteLine("quit");
  for (auto& p : peers) EXPECT_EQ(p->Wait(), 0);
}

}  // namespace
