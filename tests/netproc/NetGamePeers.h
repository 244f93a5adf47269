// Whole network games in several processes on the loopback: each copy the
// real program (the netgame_peer) with its own user folder and player,
// started hosting or joining, its report lines read as they come, and the
// checks every such test makes (the machines' states agree before every
// move, nobody resynchronised, the game ends alike everywhere).
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/netlib/NetTestEnv.h"
#include "tests/netproc/ChildProcess.h"
#include "tests/support/TestEnvironment.h"

namespace nettest {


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

class NetGamePeers : public ::testing::Test {
 protected:
  // Hosts `game` for `names` (the first hosts) and waits until every copy
  // shows its table (`ready`: the line that says so).
  void StartGame(const std::string& game, const std::vector<std::string>& names,
                 const std::string& ready = "TABLE ") {
    port = std::to_string(nettest::FreeUdpPort());
    for (size_t i = 0; i < names.size(); ++i) {
      if (i == 0)
        Launch(names[i], {"-netHost", game, std::to_string(names.size()) + ":" + port});
      else
        Launch(names[i], {"-netJoin", "127.0.0.1:" + port});
    }
    ASSERT_TRUE(AllSee(ready, kStartMs)) << Everything();
  }
  // Starts a copy for `name` (in his own user folder, the same each time)
  // with the game's command line `options`.
  Peer& Launch(const std::string& name, const std::vector<std::string>& options) {
    std::vector<std::string> args{name, "-autoplay"};
    args.insert(args.end(), options.begin(), options.end());
    const std::string home = folders.User() + "/" + name;
    peers.push_back({name,
                     std::make_unique<ChildProcess>(NETGAME_PEER, args,
                                                    std::vector<std::string>{"VARDEK_HOME=" + home}),
                     false});
    return peers.back();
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
  // Kills `victim`'s copy at once (kill -9): the others are not told.
  static void Kill(Peer& victim) {
    victim.process->Kill();
    victim.dead = true;
  }
  // Kills `victim`'s copy: every other copy sees his seat taken by the
  // same computer character and is told so in a box captioned `game`.
  void KillAndExpectReplaced(Peer& victim, const std::string& game) {
    Kill(victim);
    ASSERT_TRUE(AllSee("LEFT ", kShortMs)) << Everything();
    std::set<std::string> replacements;
    for (const Peer& p : peers)
      if (!p.dead) replacements.insert(First(p, "LEFT "));
    EXPECT_EQ(replacements.size(), 1u) << "the same computer character everywhere";
    EXPECT_TRUE(AllSee("BOX " + game + "|" + victim.name +
                           " has left the game, but has been replaced by the computer player ",
                       kShortMs))
        << Everything();
  }
  // The same in the middle of the first hand: once every copy has seen it
  // dealt and the host has reached `states` game states.
  void KillMidHandAndExpectReplaced(Peer& victim, const std::string& game, int states = 30) {
    ASSERT_TRUE(AllSee("HAND 1", kShortMs)) << Everything();
    ASSERT_TRUE(Until([&] { return Count(peers[0], "STATE ") >= states; }, kShortMs))
        << Everything();
    KillAndExpectReplaced(victim, game);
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
  std::string port;  // the host's UDP port
};

}  // namespace nettest
