// Three machines play 500 moves of the counter game on the in-process hub
// while the network delays every packet at random (so the senders'
// packets reach each machine in its own interleaving) and loses one game
// state on its way to one machine: in the end every machine holds the
// same state, byte for byte. And a machine that vanishes mid-game is
// replaced by the same computer character on the others, who play on.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/netlib/NetPackets.h"
#include "tests/network/SessionWorld.h"

namespace {

using sessiontest::HubSessions;

constexpr int32_t kMoves = 500;

// The packet carries a game-state record (kind 16) relayed by the host.
bool IsRelayedState(const std::vector<uint8_t>& packet) {
  return packet.size() > 6 && packet[0] == static_cast<uint8_t>(plat::NetPacketType::Relay) &&
         packet[6] == kNetNewState;
}

class SyncSimulation : public HubSessions {
 protected:
  // Every machine whose move it is moves after a pause of its own.
  void MovePlayers(std::mt19937& random, std::vector<uint32_t>& nextMove) {
    for (size_t i = 0; i < players.size(); ++i) {
      Player& p = players[i];
      if (!p.session || p.game->moves >= kMoves || clock < nextMove[i]) continue;
      if (p.adapter->MakeMove(static_cast<int32_t>(1 + random() % 9)))
        nextMove[i] = clock + 200 + random() % 1300;
    }
  }
  bool AllEqual() {
    std::vector<uint8_t> first;
    for (Player& p : players) {
      if (!p.session) continue;
      if (first.empty()) first = StateOf(p);
      if (StateOf(p) != first || p.session->GetStateNumber() != players[0].session->GetStateNumber() ||
          p.session->FutureStateCount() != 0 || p.session->QueuedMessages() != 0)
        return false;
    }
    return true;
  }
};

TEST_F(SyncSimulation, FiveHundredMovesWithDelaysAndALostRecordEndInEqualStates) {
  std::mt19937 random(2024);
  int relayedStates = 0;
  bool dropped = false;
  hub.SetFaultPolicy([&](int32_t, int32_t to, const std::vector<uint8_t>& packet) {
    plat::NetHub::Fate fate{false, static_cast<uint32_t>(random() % 250)};
    if (to == 2 && IsRelayedState(packet) && ++relayedStates == 120) {
      fate.drop = true;
      dropped = true;
    }
    return fate;
  });
  Seat({"Ann", "Bob", "Cy"});
  std::vector<uint32_t> nextMove(players.size(), 0);
  const uint32_t start = clock;
  uint32_t settledSince = 0;
  while (clock - start < 3000u * 1000u) {
    MovePlayers(random, nextMove);
    Pass(17);
    const bool done = players[0].game->moves >= kMoves && AllEqual();
    if (!done) {
      settledSince = 0;
    } else if (settledSince == 0) {
      settledSince = clock;
    } else if (clock - settledSince > 15000) {
      break;
    }
  }
  EXPECT_TRUE(dropped);
  ASSERT_TRUE(AllEqual()) << "moves: " << players[0].game->moves << " " << players[1].game->moves
                          << " " << players[2].game->moves;
  EXPECT_EQ(players[0].game->moves, kMoves);
  int resynchronised = 0;
  for (Player& p : players) resynchronised += p.adapter->resynchronised;
  EXPECT_EQ(resynchronised, 1) << "the machine that lost a record took the others' state";
  // One state number per move, one for the ready step and one for the
  // creator's set-up.
  EXPECT_EQ(players[0].session->GetStateNumber(), kMoves + 2);
}

TEST_F(SyncSimulation, AVanishedPlayerIsReplacedByTheSameComputerEverywhere) {
  Seat({"Ann", "Bob", "Cy", "Dee"});
  Run(3000);
  std::mt19937 random(5);
  std::vector<uint32_t> nextMove(players.size(), 0);
  for (int i = 0; i < 200; ++i) {
    MovePlayers(random, nextMove);
    Pass(17);
  }
  hub.Vanish(3);  // Dee's machine is switched off
  players[3].session.reset();
  const uint32_t gone = clock;
  while (clock - gone < 20000) {
    MovePlayers(random, nextMove);
    Pass(17);
  }
  for (size_t i = 0; i < 3; ++i) {
    ZARN& s = *players[i].session;
    EXPECT_TRUE(s.IsPlayerLeft(3)) << i;
    EXPECT_EQ(players[i].game->kind[3], CounterGame::kComputer) << i;
    EXPECT_EQ(players[i].game->character[3], 0) << i;
    EXPECT_EQ(std::string(s.GetPlayerName(3)), std::string(players[0].session->GetPlayerName(3)));
    const std::string left = "Dee has left the game, but has been replaced by the computer player " +
                             std::string(s.GetPlayerName(3)) + ".";
    EXPECT_EQ(players[i].env->Count(left), 1) << i;
    EXPECT_EQ(s.GetNextComputerIndex(), 1);
  }
  // The game went on: the computer's moves are made by Ann's machine.
  players.pop_back();
  const int32_t movesAtGone = players[0].game->moves;
  for (int i = 0; i < 3000; ++i) {
    MovePlayers(random, nextMove);
    Pass(17);
  }
  EXPECT_GT(players[0].game->moves, movesAtGone + 10);
  Run(5000);  // the last move reaches everyone
  EXPECT_EQ(StateOf(players[0]), StateOf(players[1]));
  EXPECT_EQ(StateOf(players[1]), StateOf(players[2]));
}

}  // namespace
