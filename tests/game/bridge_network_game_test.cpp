// A network Bridge game on this machine's side, the whole program on the
// virtual clock with the other person (Bob, player 1) a bare library on
// the in-process hub: the creator's table is set up and dealt, and while
// it waits for Bob's call every record that is not a move Bob may make is
// refused whole (the table, its state number and its record stay as they
// were) while Bob's own pass is taken; ready and attribute messages count
// only from a playing seat, players 4-7 never reach the table, and when
// Bob leaves a computer character takes his seat and calls at once, with
// the table's record the same before and after; a record numbered beyond
// the next is held for its turn unless damaged. And Bob's machine, when
// the creator leaves before setting the table up, seats the default table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/game/BridgeNetRecord.h"
#include "bridge/game/BridgeSeating.h"
#include "bridge/table/BridgeGame.h"
#include "engine/controls/kivText.h"
#include "games/table/TableZARN.h"
#include "network/WireFormat.h"
#include "platform/Menu.h"
#include "shell/Game.h"
#include "shell/players/BoardCharacter.h"
#include "tests/countergame/ScriptedNetLibrary.h"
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

// The creator of a network game is its host, and the network library ends
// the game for everyone when the host goes: with real machines his leaving
// never reaches the table as a departure. The session is driven here by a
// library that says so anyway: Bob's machine (player 1) waits for Ann's
// set-up, Ann goes, and Bob's table seats the default table, replaces her
// by the next computer character and deals.
countergame::ScriptedLibrary* gBobsLibrary = nullptr;

std::unique_ptr<plat::NetLibrary> BobsLibrary(plat::NetEnvironment&) {
  auto library = std::make_unique<countergame::ScriptedLibrary>();
  library->me = 1;
  library->names[0] = "Ann";
  library->names[1] = "Bob";
  library->present[2] = false;
  library->game = "Bridge";
  library->status = 1;  // the game is under way
  gBobsLibrary = library.get();
  return library;
}

class BridgeCreatorLeaves : public BridgeNetwork {
 protected:
  void SetUp() override {
    BridgeNetwork::SetUp();
    run.remoteJoined = true;  // no other library on the hub: Ann is scripted
    SetNetLibraryMaker(BobsLibrary);
  }
  void TearDown() override {
    BridgeNetwork::TearDown();
    gBobsLibrary = nullptr;
  }
  // The moves Bob's machine sent, in order.
  static std::vector<BridgeMove> SentMoves() {
    std::vector<BridgeMove> moves;
    for (const std::vector<uint8_t>& f : gBobsLibrary->sent)
      if (f.size() == kFrameHeaderSize + bridge::kStateRecordSize && f[4] == kNetNewState)
        moves.push_back(bridge::RecordMove(f.data() + kFrameHeaderSize));
    return moves;
  }
};

TEST_F(BridgeCreatorLeaves, BeforeTheSetUpTheOthersGetTheDefaultTableAndPlayOn) {
  bool waited = false, left = false;
  std::string waitText;
  std::vector<int32_t> seats, characters;
  int32_t next = -1;
  run.everyFrame = [&] {
    BridgeGame* g = TheBridgeGame();
    if (!g || !gBobsLibrary) return;
    if (!waited && g->readyForMessages && g->WaitText() && g->WaitText()->IsShown()) {
      waited = true;
      waitText = g->WaitText()->GetText();
      gBobsLibrary->playerStatus[0] = -1;  // Ann goes
    }
    if (waited && !left && gZARN->IsPlayerLeft(0)) {
      left = true;
      for (int32_t p = 0; p < 4; ++p) {
        seats.push_back(bridge::NetworkCodeOfSeat(g->SeatOfPlayer(p)));
        characters.push_back(p == 1 ? -1 : g->Character(p)->GetCharacterNumber());
      }
      next = gZARN->GetNextComputerIndex();
    }
  };
  Play(20000, "-netJoin hub:5000");
  std::string seen;
  for (int32_t r : run.rooms) seen += " " + std::to_string(r);
  for (const std::string& b : run.boxes) seen += "\n" + b;
  ASSERT_TRUE(waited) << "Bob's machine never waited for Ann; rooms" << seen;
  EXPECT_EQ(waitText, "Waiting for Ann to start game...");
  ASSERT_TRUE(left);
  EXPECT_EQ(seats, (std::vector<int32_t>{0, 1, 2, 3})) << "South, West, North, East";
  EXPECT_EQ(characters, (std::vector<int32_t>{3, -1, 0, 1})) << "Ann's seat takes the fourth";
  EXPECT_EQ(next, 4);
  std::vector<std::string> bridgeBoxes;
  for (const std::string& b : run.boxes)
    if (b.rfind("Bridge|", 0) == 0) bridgeBoxes.push_back(b);
  ASSERT_EQ(bridgeBoxes.size(), 2u);
  EXPECT_EQ(bridgeBoxes[0], "Bridge|The game creator has left the game before setting it up.");
  EXPECT_EQ(bridgeBoxes[1], "Bridge|Ann has left the game, but has been replaced by the computer "
                            "player " + Game::GetComputerName(3) + ".");
  // Bob's machine now acts for every computer seat: it deals first and
  // the auction goes on.
  const std::vector<BridgeMove> moves = SentMoves();
  ASSERT_GE(moves.size(), 2u);
  EXPECT_EQ(moves[0].kind, BridgeMove::kDeal) << "the seating is not sent: every machine makes it";
  EXPECT_EQ(moves[1].kind, BridgeMove::kBid);
}

}  // namespace
