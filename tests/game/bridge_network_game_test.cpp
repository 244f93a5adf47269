// A network Bridge game on this machine's side, the whole program on the
// virtual clock with the other person (Bob, player 1) a bare library on
// the in-process hub: the creator's table is set up and dealt, and while
// it waits for Bob's call every record that is not a move Bob may make is
// refused whole (the table, its state number and its record stay as they
// were) while Bob's own pass is taken; ready and attribute messages count
// only from a playing seat, players 4-7 never reach the table, and when
// Bob leaves a computer character takes his seat and calls at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/game/BridgeNetRecord.h"
#include "bridge/table/BridgeGame.h"
#include "games/table/TableZARN.h"
#include "platform/Menu.h"
#include "shell/players/BoardCharacter.h"
#include "tests/game/NetworkRecordSweep.h"
#include "tests/game/NetworkRun.h"

namespace {

using namespace nettestgame;

// A record from Bob: this machine's state, numbered one up, with a move.
std::unique_ptr<GameStateRecord> FromBob(const Record& state, const BridgeMove& move) {
  uint8_t bytes[BridgeMove::kSize] = {};
  move.ToBytes(bytes);
  return RecordFrom(1, state, bridge::kMoveOffset, Record(bytes, bytes + BridgeMove::kSize));
}

class BridgeNetwork : public NetworkRun {
 protected:
  void SetUp() override { SetUpRun(ChatSettings(), "ZARNAutoPlay=1\r\nZARNStateSpacing=0\r\n"); }

  // Bob's call is awaited on this machine.
  static bool WaitingForBob() {
    BridgeGame* g = TheBridgeGame();
    return g && g->readyForMessages && g->match.GetState() == BridgeMatchState::AwaitCall &&
           g->hasCurrent && g->current == 1;
  }
};

TEST_F(BridgeNetwork, RecordsThatAreNoMoveOfBobAreRefusedWholeAndHisPassIsTaken) {
  std::vector<std::string> changed;
  SweepCounts sweep;
  bool greyed = false, done = false;
  int16_t callsBefore = -1, callsAfter = -1;
  uint16_t auctionsBefore = 0;
  run.everyFrame = [&] {
    if (done || !WaitingForBob()) return;
    done = true;
    greyed = true;
    for (int32_t command : {40101, 40102, 40103, 40105}) {
      const plat::MenuItem* item = Backend().MenuItemFor(command);
      greyed = greyed && item && item->grayed;
    }
    BridgeGame& g = *TheBridgeGame();
    const Record state = OwnRecord();
    const BridgeCard annsCard = g.match.GetCurrentDeal().GetHand(g.SeatOfPlayer(0)).GetCard(1);
    BridgeMove beyond = BridgeMove::Bid(BridgeCall::Pass);
    beyond.callIndex = 38;
    BridgeMove negative = beyond;
    negative.callIndex = -3;
    const std::vector<Hostile> cases = {
        {"a call index beyond 37", [&](GameStateRecord& r) { r.CopyFrom(FromBob(state, beyond)->Bytes(), r.Size()); }},
        {"a negative call index", [&](GameStateRecord& r) { r.CopyFrom(FromBob(state, negative)->Bytes(), r.Size()); }},
        {"a redouble of nothing",
         [&](GameStateRecord& r) {
           r.CopyFrom(FromBob(state, BridgeMove::Bid(BridgeCall::Redouble))->Bytes(), r.Size());
         }},
        {"a card while calling",
         [&](GameStateRecord& r) { r.CopyFrom(FromBob(state, BridgeMove::Play(annsCard))->Bytes(), r.Size()); }},
        {"a deal while calling",
         [&](GameStateRecord& r) { r.CopyFrom(FromBob(state, BridgeMove::Deal(77))->Bytes(), r.Size()); }},
        {"a second seating",
         [&](GameStateRecord& r) { r.CopyFrom(FromBob(state, bridge::DefaultSeating())->Bytes(), r.Size()); }},
        {"a move of no kind", [](GameStateRecord& r) { r.Bytes()[bridge::kMoveOffset] = 0x7F; }},
        {"a contract beyond seven", [](GameStateRecord& r) { r.Bytes()[43] = 8; }},
        {"a rank beyond the two", [](GameStateRecord& r) { r.Bytes()[47 + 28 + 2] = 14; }},
        {"two players at one seat", [](GameStateRecord& r) { r.Bytes()[47 + 28] = r.Bytes()[47]; }},
        {"a next computer beyond 9", [](GameStateRecord& r) { r.Bytes()[12] = 10; }},
        {"Bob's pass sent by player 5", [](GameStateRecord& r) { r.SetPlayer(5); }},
    };
    Backend().AdvanceClock(ZARN::kStateSpacingMs);
    DeliverHostile(cases, [&state] { return FromBob(state, BridgeMove::Bid(BridgeCall::Pass)); },
                   changed);
    // Mutated records of Bob's pass: every one the adapter refuses changes
    // nothing.
    sweep = MutationSweep(5000, 47,
                          [&] { return FromBob(state, BridgeMove::Bid(BridgeCall::Pass)); }, changed);
    callsBefore = g.match.GetCurrentAuction().GetCallCount();
    auctionsBefore = g.match.GetAuctionCount();
    auto pass = FromBob(state, BridgeMove::Bid(BridgeCall::Pass));
    gZARN->ReceiveState(*pass);
  };
  // The pass is added in the frames after.
  const auto watch = run.everyFrame;
  run.everyFrame = [&, watch] {
    watch();
    BridgeGame* g = TheBridgeGame();
    if (!done || callsAfter >= 0 || !g) return;
    // A fourth pass ends the auction and the next deal brings another.
    if (g->match.GetAuctionCount() != auctionsBefore)
      callsAfter = static_cast<int16_t>(callsBefore + 1);
    else if (g->match.GetCurrentAuction().GetCallCount() > callsBefore)
      callsAfter = g->match.GetCurrentAuction().GetCallCount();
  };
  Play(120000, "-netHost Bridge 2:5000");
  ASSERT_TRUE(done) << "Bob's turn to call never came";
  EXPECT_TRUE(greyed) << "New Deal, New Auction, Replay Cards and Restore Hand are greyed";
  EXPECT_TRUE(changed.empty()) << changed.front();
  EXPECT_GT(sweep.refused, 2500);
  EXPECT_EQ(callsAfter, callsBefore + 1) << "Bob's pass is taken";
}

// With four machines a record can come before the one it follows: it is
// held whatever move it carries (the table it is for is not reached yet)
// unless it is damaged, and checked whole when its turn comes.
TEST_F(BridgeNetwork, ALaterRecordIsHeldForItsTurnUnlessDamaged) {
  bool done = false;
  int32_t heldCard = -1, heldAfterDamaged = -1, refusals = -1, heldAtEnd = -1;
  run.everyFrame = [&] {
    BridgeGame* g = TheBridgeGame();
    if (done) {
      if (g && g->match.GetCurrentAuction().GetCallCount() > 0) heldAtEnd = gZARN->FutureStateCount();
      return;
    }
    if (!WaitingForBob()) return;
    done = true;
    const Record state = OwnRecord();
    const int32_t number = gZARN->GetStateNumber();
    auto later = [&](const BridgeMove& move) {
      auto r = FromBob(state, move);
      r->SetStateNumber(number + 2);
      return r;
    };
    // A card while the auction runs: no move of this table yet, but maybe
    // of the one two states on.
    const BridgeCard card = g->match.GetCurrentDeal().GetHand(g->SeatOfPlayer(1)).GetCard(1);
    gZARN->ReceiveState(*later(BridgeMove::Play(card)));
    heldCard = gZARN->FutureStateCount();
    BridgeMove beyond = BridgeMove::Bid(BridgeCall::Pass);
    beyond.callIndex = 38;
    gZARN->ReceiveState(*later(beyond));
    auto rank = later(BridgeMove::Bid(BridgeCall::Pass));
    rank->Bytes()[47 + 2] = 14;
    gZARN->ReceiveState(*rank);
    heldAfterDamaged = gZARN->FutureStateCount();
    refusals = gZARN->RefusalsOf(1);
    gZARN->ForgiveRefusals(1);
    // Bob passes: the held card is the next record now, and refused.
    gZARN->ReceiveState(*FromBob(state, BridgeMove::Bid(BridgeCall::Pass)));
  };
  Play(120000, "-netHost Bridge 2:5000");
  ASSERT_TRUE(done) << "Bob's turn to call never came";
  EXPECT_EQ(heldCard, 1) << "held";
  EXPECT_EQ(heldAfterDamaged, 1) << "a damaged later record is refused at once";
  EXPECT_EQ(refusals, 2);
  EXPECT_EQ(heldAtEnd, 0) << "checked in its turn and dropped";
  for (const std::string& b : run.boxes) EXPECT_EQ(b.rfind("Bridge|Unable to synchronize", 0), std::string::npos) << b;
}

TEST_F(BridgeNetwork, OnlyPlayingSeatsCountAndALeaverIsReplacedAtOnceInTheSameRecord) {
  bool done = false;
  SeatMessages seen;
  bool bobIsComputer = false, machineActs = false;
  std::string left;
  Record before, after;
  run.everyFrame = [&] {
    if (done || !WaitingForBob()) return;
    done = true;
    GameZARN* adapter = gZARN->GetGameAdapter();
    BridgeGame& g = *TheBridgeGame();
    seen = SendSeatMessages(*adapter, *g.Character(1), [adapter] {
      for (int32_t p = 4; p < 8; ++p) adapter->PlayerLeft(p);
    });
    // Bob leaves while his call is awaited: a computer calls for him here.
    // Another machine may notice it only after the next state: this one's
    // record is the same before and after, so theirs agree with it.
    before = OwnRecord();
    adapter->PlayerLeft(1);
    after = OwnRecord();
    bobIsComputer = g.KindOf(1) == BridgeGame::kComputerKind && !g.Character(1)->IsPerson();
    machineActs = g.IsLocalTurn();
    left = gZARN->GetPlayerName(1);
  };
  Play(120000, "-netHost Bridge 2:5000");
  ASSERT_TRUE(done);
  ExpectOnlyPlayingSeatsCount(seen);
  EXPECT_TRUE(bobIsComputer);
  EXPECT_TRUE(machineActs) << "this machine acts for the computer now";
  EXPECT_EQ(after, before) << "the record does not show when a departure was noticed";
  bool told = false;
  for (const std::string& b : run.boxes)
    told = told || b == "Bridge|Bob has left the game, but has been replaced by the computer player " + left + ".";
  EXPECT_TRUE(told);
}

}  // namespace
