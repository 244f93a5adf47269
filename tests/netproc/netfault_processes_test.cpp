// Network play under faults and a hostile peer, with real processes on the
// loopback, each the real program with its own user folder: a peer that
// floods the host with records of no game is told once and replaced by a
// computer while the host's game goes on to its end; a copy killed at
// once (kill -9), joiner or host, is noticed by every other copy within
// 5 s, while one that only stops answering for a moment stays; a joiner
// that dies in the waiting room and is started again at once takes back
// his own seat, and the full table still seats everyone.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tests/netproc/NetGamePeers.h"

namespace {

using nettest::kShortMs;
using nettest::Peer;
using Clock = std::chrono::steady_clock;

// A vanished machine is noticed by the others within this.
constexpr int kNoticeMs = 5000;

class NetFaults : public nettest::NetGamePeers {
 protected:
  // Reads until every live copy but `except` shows a line starting with
  // `prefix`; the milliseconds from `since` until each did (-1: never,
  // within kShortMs).
  std::vector<long> TimesUntil(const std::string& prefix, Clock::time_point since) {
    std::vector<long> at(peers.size(), -1);
    Until(
        [&] {
          bool all = true;
          for (size_t i = 0; i < peers.size(); ++i) {
            if (peers[i].dead || at[i] >= 0) continue;
            if (Has(peers[i], prefix))
              at[i] = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            Clock::now() - since)
                                            .count());
            else
              all = false;
          }
          return all;
        },
        kShortMs);
    return at;
  }
  // How many message boxes a copy showed.
  static int Boxes(const Peer& p) { return Count(p, "BOX "); }
};

TEST_F(NetFaults, APeerSendingAThousandBadRecordsIsToldOnceAndTheHostsGameEnds) {
  StartGame("Spades", {"Ann", "Bob"});
  ASSERT_TRUE(Until([&] { return Count(peers[0], "STATE ") >= 12; }, kShortMs)) << Everything();
  const int boxesBefore = Boxes(peers[0]);
  peers[1].process->WriteLine("flood 1000");
  ASSERT_TRUE(Until([&] { return Has(peers[1], "FLOODED 1000"); }, kShortMs)) << Everything();
  // The host gives up on him: he is told once and leaves the table, where
  // a computer takes his seat.
  ASSERT_TRUE(Until([&] { return Has(peers[0], "LEFT 1 "); }, kShortMs)) << Everything();
  EXPECT_TRUE(Until([&] { return Has(peers[1], "ROOM 9008"); }, kShortMs)) << Everything();
  EXPECT_EQ(Count(peers[1], "BOX Network Game|You have been removed from the game by Ann."), 1)
      << Everything();
  peers[1].process->WriteLine("quit");
  EXPECT_EQ(peers[1].process->Wait(), 0);
  peers[1].dead = true;
  ASSERT_TRUE(AllSee("GAMEOVER ", nettest::kGameMs)) << Everything();
  // One notice at most on the host: the computer taking the seat.
  EXPECT_LE(Boxes(peers[0]) - boxesBefore, 1) << Everything();
  EXPECT_EQ(Count(peers[0], "BOX ZARN Error|"), 0) << Everything();
  EXPECT_EQ(Count(peers[0], "BOX Resynchronizing|"), 0) << Everything();
  QuitAll();
}

TEST_F(NetFaults, AKilledJoinerIsNoticedWithinFiveSecondsByEveryOtherCopy) {
  StartGame("Counter", {"Ann", "Bob", "Cy"}, "PLAYERS ");
  const auto killed = Clock::now();
  Kill(peers[2]);
  const std::vector<long> at = TimesUntil("LEFT ", killed);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_GE(at[i], 0) << peers[i].name << "\n" << Everything();
    EXPECT_LE(at[i], kNoticeMs) << peers[i].name;
    std::printf("%s noticed it after %ld ms\n", peers[i].name.c_str(), at[i]);
  }
  QuitAll();
}

TEST_F(NetFaults, AKilledHostIsNoticedWithinFiveSecondsByEveryJoiner) {
  StartGame("Counter", {"Ann", "Bob", "Cy"}, "PLAYERS ");
  const auto killed = Clock::now();
  Kill(peers[0]);
  const std::vector<long> at =
      TimesUntil("BOX Network Error|The connection to the network game's host was lost.", killed);

  for (size_t i = 1; i < 3; ++i) {
    EXPECT_GE(at[i], 0) << peers[i].name << "\n" << Everything();
    EXPECT_LE(at[i], kNoticeMs) << peers[i].name;
    std::printf("%s noticed it after %ld ms\n", peers[i].name.c_str(), at[i]);
  }
  QuitAll();
}

TEST_F(NetFaults, APlayerWhoStopsAnsweringForAMomentStays) {
  StartGame("Counter", {"Ann", "Bob"}, "PLAYERS ");
  // Well within the time-out: busy, not gone.
  peers[1].process->Pause();
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  peers[1].process->Resume();
  peers[1].process->WriteLine("chat still here");
  ASSERT_TRUE(Until([&] { return Has(peers[0], "CHAT Bob: still here"); }, kShortMs))
      << Everything();
  EXPECT_FALSE(Has(peers[0], "LEFT ")) << Everything();
  EXPECT_FALSE(Has(peers[0], "NETLIB: player 1 (Bob) is gone")) << Everything();
  QuitAll();
}

TEST_F(NetFaults, AJoinerStartedAgainAtOnceAfterACrashTakesHisOwnSeat) {
  port = std::to_string(nettest::FreeUdpPort());
  Launch("Ann", {"-netHost", "Counter", "3:" + port});
  Launch("Bob", {"-netJoin", "127.0.0.1:" + port});
  ASSERT_TRUE(Until([&] { return Has(peers[0], "NETLIB: Bob takes seat 1"); }, nettest::kStartMs))
      << Everything();
  Kill(peers[1]);
  Launch("Bob", {"-netJoin", "127.0.0.1:" + port});
  ASSERT_TRUE(Until([&] { return Has(peers[0], "NETLIB: Bob is back"); }, kShortMs))
      << Everything();
  Launch("Cy", {"-netJoin", "127.0.0.1:" + port});
  ASSERT_TRUE(AllSee("PLAYERS ", nettest::kStartMs)) << Everything();
  EXPECT_EQ(First(peers[0], "PLAYERS "), "PLAYERS 0|Ann|Bob|Cy") << Everything();
  EXPECT_EQ(First(peers[2], "PLAYERS "), "PLAYERS 1|Ann|Bob|Cy") << Everything();
  EXPECT_EQ(First(peers[3], "PLAYERS "), "PLAYERS 2|Ann|Bob|Cy") << Everything();
  for (const Peer& p : peers) EXPECT_FALSE(Has(p, "BOX Network Error|")) << p.name;
  QuitAll();
}

}  // namespace
