// Keeping the game states in step, on a scripted library: records applied
// at once or held and spaced 1000 ms apart, a missing record taken over
// after 10 s, equal numbers decided by the lower index, the answers to
// SM_WAITINGFORYOURMOVE, the reminders, stale and conflicting held
// records, and what arrives while a state is being applied.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/DebugLog.h"
#include "tests/network/SessionWorld.h"

namespace {

using sessiontest::ScriptedSession;

bool Has(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

std::vector<uint8_t> List(const std::string& text) {
  std::vector<uint8_t> p(text.begin(), text.end());
  p.push_back(0);
  return p;
}

// This machine is C (player 2); A (player 0) moves first.
class Sync : public ScriptedSession {
 protected:
  void SetUp() override {
    ScriptedSession::SetUp();
    library->me = 2;
    StartGame();
    clock += ZARN::kStateSpacingMs;  // the windows of the start are over
  }
  // The records another machine would send for `moves` (seat, amount),
  // numbered from `first`, each holding the game before its move.
  std::vector<std::vector<uint8_t>> Chain(int32_t first, int32_t sender,
                                          const std::vector<std::pair<int, int>>& moves) {
    CounterGame copy = *game;
    copy.adapter = nullptr;
    adapter->AttachGame(&copy);
    std::vector<std::vector<uint8_t>> records;
    for (const auto& [seat, amount] : moves) {
      records.push_back(MoveRecord(first++, sender, seat, amount));
      copy.Move(CounterGame::kAdd, seat, amount);
    }
    adapter->AttachGame(game.get());
    copy.adapter = nullptr;
    return records;
  }
  std::string Resync() const {
    return "C: Due to a network error, your game has gotten out of step with that of your "
           "opponent(s).  It will be updated now to resynchronize.";
  }
};

TEST_F(Sync, OfTwoRecordsInOnePollTheSecondWaitsAtLeastASecond) {
  const auto records = Chain(2, 0, {{0, 3}, {1, 4}});
  library->Deliver(0, kNetNewState, records[0]);
  library->Deliver(0, kNetNewState, records[1]);
  Pass();
  EXPECT_EQ(session->GetStateNumber(), 2) << "the first at once";
  EXPECT_EQ(game->counter, 3);
  const uint32_t first = clock;
  Pass();
  EXPECT_EQ(session->FutureStateCount(), 1) << "the second is held";
  while (session->GetStateNumber() == 2 && clock - first < 5000) Pass(17);
  EXPECT_GE(clock - first, ZARN::kStateSpacingMs);
  EXPECT_LT(clock - first, ZARN::kStateSpacingMs + 200);
  EXPECT_EQ(session->GetStateNumber(), 3);
  EXPECT_EQ(game->counter, 7);
  EXPECT_EQ(session->FutureStateCount(), 0);
  EXPECT_EQ(adapter->resynchronised, 0);
  EXPECT_TRUE(env->notices.empty());
}

// A record that agrees with this machine's game but carries a move the
// game cannot play: counting the state reached would leave both machines
// at one number with different games, so the record is taken over.
class RefusedMove : public Sync, public ::testing::WithParamInterface<std::array<uint8_t, 3>> {};

TEST_P(RefusedMove, TakesTheRecordOverRatherThanCountingItPlayed) {
  const auto [kind, seat, amount] = GetParam();
  std::vector<uint8_t> r = MoveRecord(2, 0, seat, amount);
  r[GameStateRecord::kHeaderSize + CounterZARN::kMoveOffset] = kind;
  library->Deliver(0, kNetNewState, r);
  Pass();
  EXPECT_EQ(adapter->resynchronised, 1);
  EXPECT_EQ(session->GetStateNumber(), 2);
  EXPECT_EQ(env->notices, (std::vector<std::string>{Resync()}));
  // The sender's next move then goes the usual way.
  const auto next = Chain(3, 0, {{0, 4}});
  clock += ZARN::kStateSpacingMs;
  library->Deliver(0, kNetNewState, next[0]);
  Pass();
  EXPECT_EQ(session->GetStateNumber(), 3);
  EXPECT_EQ(game->counter, 4);
  EXPECT_EQ(adapter->resynchronised, 1);
}

// No move at all (an answer with the sender's current state), and a move
// of a seat that is not to move.
INSTANTIATE_TEST_SUITE_P(Moves, RefusedMove,
                         ::testing::Values(std::array<uint8_t, 3>{0, 0, 0},
                                           std::array<uint8_t, 3>{CounterGame::kAdd, 1, 3}));

TEST_F(Sync, ALoneRecordFarAheadIsTakenOverAfterTenSeconds) {
  const auto records = Chain(2, 0, {{0, 3}, {1, 4}, {2, 5}});
  library->Deliver(0, kNetNewState, records[2]);  // state 4; 2 and 3 never come
  Pass();
  const uint32_t blocked = clock;
  Pass();
  EXPECT_EQ(session->GetAwaitedState(), 4);
  while (session->GetStateNumber() == 1 && clock - blocked < 20000) Pass(100);
  EXPECT_GT(clock - blocked, ZARN::kTakeOverMs);
  EXPECT_LT(clock - blocked, ZARN::kTakeOverMs + 300);
  EXPECT_EQ(session->GetStateNumber(), 4);
  EXPECT_EQ(game->counter, 12) << "the held record's game and its own move";
  EXPECT_EQ(env->notices, (std::vector<std::string>{Resync()}));
  EXPECT_EQ(env->captions.back(), "Resynchronizing");
  EXPECT_EQ(session->FutureStateCount(), 0);
}

TEST_F(Sync, EqualNumbersAreDecidedByTheLowerIndex) {
  struct Case {
    int32_t sender, me;
    bool takenOver;
  };
  for (Case c : {Case{1, 2, true}, Case{2, 1, false}}) {
    library->me = c.me;
    session->RefreshPlayers();
    std::vector<uint8_t> record = MoveRecord(session->GetStateNumber(), c.sender, 0, 0);
    record[12] += 50;  // another counter
    const int32_t before = game->counter;
    library->Deliver(c.sender, kNetNewState, record);
    StartDebugCapture();
    Pass(ZARN::kStateSpacingMs);
    const auto lines = StopDebugCapture();
    EXPECT_TRUE(Has(lines, "ZARN: received state with my current state number"));
    EXPECT_TRUE(Has(lines, "ZARN: state with my current state number NOT EQUAL"));
    EXPECT_EQ(game->counter, c.takenOver ? before + 50 : before) << c.sender << " vs " << c.me;
  }
}

TEST_F(Sync, ARecordBelowMineIsIgnored) {
  std::vector<uint8_t> record = MoveRecord(0, 0, 0, 9);
  library->Deliver(0, kNetNewState, record);
  library->Deliver(0, kNetPrevState, record);
  StartDebugCapture();
  Pass();
  Pass();
  const auto lines = StopDebugCapture();
  EXPECT_TRUE(Has(lines, "*** Ignoring old SM_PREVSTATE message."));
  EXPECT_EQ(session->GetStateNumber(), 1);
  EXPECT_EQ(game->counter, 0);
  EXPECT_EQ(session->FutureStateCount(), 0);
}

struct Waiting {
  const char* what;
  int32_t playerNum;       // who the sender waits for
  int32_t stateNum;        // the sender's state (mine is 1)
  int32_t turn;            // whose move this machine's game awaits
  uint32_t sinceSent;      // ms since this machine last sent a state
  bool leftSeat;           // the named player has left
  bool answered;
  const char* trace;
};

class SyncWaiting : public Sync, public ::testing::WithParamInterface<Waiting> {};

TEST_P(SyncWaiting, IsAnsweredOnlyWhenThisMachineCanAndShould) {
  const Waiting& c = GetParam();
  library->present[3] = false;
  if (c.leftSeat) session->SetPlayerLeft(c.playerNum, 1);
  game->turn = c.turn;
  // A recent state of this machine's own.
  GameStateRecord* mine = adapter->NewState();
  session->GetCurrentState(*mine);
  session->SendNewState(*mine);
  delete mine;
  library->sent.clear();
  clock += c.sinceSent;
  library->Deliver(0, kNetWaitingForMove,
                   List("PLAYERNUM\x01" + std::to_string(c.playerNum) + "\x01STATENUM\x01" +
                        std::to_string(c.stateNum)));
  StartDebugCapture();
  Pass(1);
  clock += 116;
  session->DoFrame();
  const auto lines = StopDebugCapture();
  std::vector<int32_t> kinds = library->SentKinds();
  kinds.erase(std::remove(kinds.begin(), kinds.end(), kNetWaitingForMove), kinds.end());
  EXPECT_EQ(kinds, c.answered ? std::vector<int32_t>{kNetPrevState} : std::vector<int32_t>{});
  if (c.trace) {
    EXPECT_TRUE(Has(lines, c.trace)) << c.trace;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SyncWaiting,
    ::testing::Values(
        Waiting{"for_me", 2, 1, 0, 2000, false, true,
                "*** ZARN: About to send SM_PREVSTATE to user 0 who is in state 1."},
        Waiting{"for_a_computer_seat", 3, 1, 0, 2000, false, true, nullptr},
        Waiting{"for_a_seat_a_computer_took", 1, 1, 0, 2000, true, true, nullptr},
        Waiting{"for_another_person", 1, 1, 0, 2000, false, false, nullptr},
        Waiting{"sender_ahead", 2, 2, 0, 2000, false, false,
                "*** Ignoring future SM_WAITINGFORYOURMOVE message."},
        Waiting{"waiting_for_my_user", 2, 1, 2, 2000, false, false,
                "*** Ignoring SM_WAITINGFORYOURMOVE message because we're waiting for the user."},
        Waiting{"sent_recently", 2, 1, 0, 500, false, false,
                "*** Ignoring SM_WAITINGFORYOURMOVE message because we've sent an SM_NEWSTATE "
                "recently."}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Sync, RemindersGoEveryTenSecondsButNotWhenTheyShouldNot) {
  // A's move is awaited: a reminder every 10 s, naming A and my state.
  for (int i = 0; i < 100; ++i) Pass(200);  // 20 s
  std::vector<std::vector<uint8_t>> reminders;
  for (const auto& f : library->sent)
    if (f[4] == kNetWaitingForMove) reminders.push_back(f);
  ASSERT_EQ(reminders.size(), 2u);
  EXPECT_EQ(std::string(reminders[0].begin() + 5, reminders[0].end()),
            std::string("PLAYERNUM\x01" "0\x01STATENUM\x01" "1") + '\0');
  // Not while my own user is to move, nor in a shared turn.
  library->sent.clear();
  game->turn = 2;
  for (int i = 0; i < 60; ++i) Pass(200);
  game->turn = 0;
  game->sharedTurn = true;
  for (int i = 0; i < 60; ++i) Pass(200);
  game->sharedTurn = false;
  EXPECT_TRUE(library->sent.empty());
  // Nor in the pass that leaves a state waiting in the queue: two arrive,
  // the first is applied (B is to move now) and the second waits.
  const auto records = Chain(2, 0, {{0, 1}, {1, 1}});
  library->Deliver(0, kNetNewState, records[0]);
  library->Deliver(0, kNetNewState, records[1]);
  Pass(ZARN::kReminderMs + 100);
  EXPECT_EQ(session->GetStateNumber(), 2);
  EXPECT_EQ(session->QueuedMessages(), 1);
  EXPECT_TRUE(library->sent.empty());
}

TEST_F(Sync, ConflictingHeldRecordsAreReportedAndTheStaleOneDeleted) {
  const auto records = Chain(2, 0, {{0, 3}, {1, 4}});
  std::vector<uint8_t> other = records[1];
  other[12] += 1;
  library->Deliver(0, kNetNewState, records[1]);
  library->Deliver(1, kNetNewState, other);
  Pass();
  Pass();
  EXPECT_EQ(session->FutureStateCount(), 2);
  EXPECT_EQ(env->notices,
            (std::vector<std::string>{
                "Player 2 says: *** Have conflicting FUTURE states in ZARN::AddFutureState()\n"}));
  EXPECT_EQ(env->captions.back(), "ZARN Error");
  library->Deliver(0, kNetNewState, records[0]);
  StartDebugCapture();
  for (int i = 0; i < 40; ++i) Pass(100);
  const auto lines = StopDebugCapture();
  EXPECT_EQ(session->GetStateNumber(), 3);
  EXPECT_EQ(session->FutureStateCount(), 0);
  EXPECT_TRUE(Has(lines, "DELETING FUTURE STATE THAT WE'VE PASSED"));
}

TEST_F(Sync, WhatArrivesWhileAStateIsAppliedWaits) {
  const auto records = Chain(2, 0, {{0, 3}, {1, 4}});
  library->Deliver(0, kNetNewState, records[0]);
  // Inside the move a nested frame loop runs (as a message box would),
  // while three more messages arrive.
  static sessiontest::ScriptedLibrary* lib = nullptr;
  static uint32_t* now = nullptr;
  static std::vector<uint8_t> next;
  lib = library;
  now = &clock;
  next = records[1];
  adapter->duringApply = [](CounterZARN& a) {
    a.duringApply = nullptr;
    lib->Deliver(1, kNetNewState, next);
    lib->Deliver(0, kNetWaitingForMove, List("PLAYERNUM\x01" "2\x01STATENUM\x01" "1"));
    lib->Deliver(0, kNetPlayerReady, {0});
    for (int i = 0; i < 3; ++i) {
      *now += 120;
      a.GetSession()->DoFrame();
    }
  };
  StartDebugCapture();
  Pass();
  const auto lines = StopDebugCapture();
  EXPECT_TRUE(Has(lines, "*** Queueing SM_NEWSTATE message received while processing."));
  EXPECT_TRUE(Has(lines, "*** Ignoring SM_WAITINGFORYOURMOVE message received while processing."));
  EXPECT_TRUE(Has(lines, "*** Requeuing miscellaneous message received while processing."));
  EXPECT_FALSE(Has(lines, "PROCESSING FUTURE STATE")) << "never inside a nested loop";
  EXPECT_EQ(session->GetStateNumber(), 2);
  EXPECT_EQ(session->FutureStateCount(), 1);
  EXPECT_EQ(session->QueuedMessages(), 1) << "the ready waits in the queue";
  for (int i = 0; i < 12; ++i) Pass(100);
  EXPECT_EQ(session->GetStateNumber(), 3);
  EXPECT_EQ(game->counter, 7);
  EXPECT_EQ(session->QueuedMessages(), 0);
}

TEST_F(Sync, AMoveIsSentWithTheStateBeforeItAndAdoptsItsNumber) {
  library->me = 0;
  session->RefreshPlayers();
  ASSERT_TRUE(adapter->MakeMove(6));
  ASSERT_EQ(library->sent.size(), 1u);
  const std::vector<uint8_t>& f = library->sent[0];
  ASSERT_EQ(f.size(), 5u + CounterZARN::kStateSize);
  EXPECT_EQ(f[4], kNetNewState);
  EXPECT_EQ(RecordI32(f.data() + 5), 2) << "one above my state";
  EXPECT_EQ(f[5 + 4], 0) << "built by me";
  EXPECT_EQ(std::vector<uint8_t>(f.begin() + 5 + 8, f.begin() + 5 + 12), std::vector<uint8_t>(4, 0));
  EXPECT_EQ(RecordI32(f.data() + 5 + 12), 0) << "the counter before the move";
  EXPECT_EQ(f[5 + 12 + CounterZARN::kMoveOffset], CounterGame::kAdd);
  EXPECT_EQ(f[5 + 12 + CounterZARN::kMoveOffset + 2], 6);
  EXPECT_EQ(session->GetStateNumber(), 2);
  EXPECT_EQ(game->counter, 6);
  EXPECT_FALSE(adapter->MakeMove(1)) << "not my move any more";
}

}  // namespace

// Records of no game, as a hostile or broken peer sends them: none is held
// for later or applied, and a sender whose records keep failing is given up.
class HostileRecords : public Sync {
 protected:
  void SetUp() override {
    ScriptedSession::SetUp();
    library->me = me;
    StartGame();
    adapter->strictMoves = true;
    clock += ZARN::kStateSpacingMs;
  }
  // A record of `sender` numbered `number` whose move is of no kind.
  std::vector<uint8_t> Bad(int32_t number, int32_t sender) {
    std::vector<uint8_t> r = MoveRecord(number, sender, 0, 1);
    r[GameStateRecord::kHeaderSize + CounterZARN::kMoveOffset] = 0xEE;
    return r;
  }
  void DeliverBad(int32_t sender, int count) {
    for (int i = 0; i < count; ++i) {
      library->Deliver(sender, kNetNewState, Bad(session->GetStateNumber() + 1 + i % 4, sender));
      Pass();
    }
  }
  int Ejections() const {
    int n = 0;
    for (int32_t kind : library->SentKinds()) n += kind == kNetEject ? 1 : 0;
    return n;
  }
  int32_t me = 0;
};

TEST_F(HostileRecords, AreNeitherHeldForLaterNorAppliedNorReportedAgainAndAgain) {
  const int32_t number = session->GetStateNumber();
  DeliverBad(1, ZARN::kRefusalsBeforeDrop - 1);
  EXPECT_EQ(session->FutureStateCount(), 0) << "nothing held that could not be applied";
  EXPECT_EQ(session->GetStateNumber(), number);
  EXPECT_EQ(game->counter, 0);
  EXPECT_EQ(adapter->applied, 0);
  EXPECT_TRUE(env->notices.empty());
  EXPECT_EQ(Ejections(), 0);
  EXPECT_TRUE(library->dropped.empty());
  // A good record of his starts the count again.
  library->Deliver(1, kNetNewState, MoveRecord(number + 1, 1, 1, 2));
  for (int i = 0; i < 20 && session->GetStateNumber() == number; ++i) Pass(100);
  EXPECT_EQ(session->GetStateNumber(), number + 1);
  EXPECT_EQ(session->RefusalsOf(1), 0);
  DeliverBad(1, ZARN::kRefusalsBeforeDrop - 1);
  EXPECT_TRUE(library->dropped.empty());
}

TEST_F(HostileRecords, ASenderWhoseRecordsKeepFailingIsToldOnceAndDisconnectedByTheCreator) {
  DeliverBad(1, ZARN::kRefusalsBeforeDrop);
  EXPECT_EQ(library->dropped, std::vector<int32_t>{1});
  ASSERT_EQ(Ejections(), 1);
  EXPECT_EQ(session->IsPlayerLeft(1), 1) << "a computer takes his seat";
  const size_t notices = env->notices.size();
  EXPECT_LE(notices, 1u);
  // What he still sends changes nothing and tells nobody anything.
  DeliverBad(1, 3 * ZARN::kRefusalsBeforeDrop);
  EXPECT_EQ(Ejections(), 1);
  EXPECT_EQ(library->dropped.size(), 1u);
  EXPECT_EQ(env->notices.size(), notices);
  EXPECT_EQ(session->FutureStateCount(), 0);
}

class HostileCreator : public HostileRecords {
 protected:
  void SetUp() override {
    me = 2;
    HostileRecords::SetUp();
  }
};

TEST_F(HostileCreator, AJoinerLeavesOnceToldAndAnotherJoinersAreLeftToTheCreator) {
  DeliverBad(1, 2 * ZARN::kRefusalsBeforeDrop);
  EXPECT_TRUE(env->notices.empty()) << "another joiner is the creator's to drop";
  EXPECT_EQ(library->gameCloses, 0);
  DeliverBad(0, 2 * ZARN::kRefusalsBeforeDrop);
  EXPECT_EQ(env->notices,
            (std::vector<std::string>{"The game's creator sends messages that are not of this "
                                      "game.  You have left the network game."}));
  EXPECT_EQ(library->gameCloses, 1);
  EXPECT_EQ(Ejections(), 0);
  EXPECT_TRUE(library->dropped.empty());
}
