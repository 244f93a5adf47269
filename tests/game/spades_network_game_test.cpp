// A network Spades game on this machine's side, the whole program on the
// virtual clock with the other person (Bob, player 1) a bare library on
// the in-process hub: the creator's table is set up and dealt, and while
// it waits for Bob's bid every record that is not a state of this game or
// a move Bob may make is refused whole — the game, its state number and
// its record stay as they were, and the others are asked for their state —
// while Bob's own legal bid is applied. Ready and attribute messages count
// only from a playing seat, and the commands that would change one
// machine's game alone are greyed.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "games/table/TableZARN.h"
#include "games/tricks/spades/SpadesGame.h"
#include "games/tricks/spades/SpadesRecord.h"
#include "games/tricks/spades/SpadesRules.h"
#include "platform/Menu.h"
#include "shell/players/BoardCharacter.h"
#include "tests/game/NetworkRecordSweep.h"
#include "tests/game/NetworkRun.h"

namespace {

using namespace nettestgame;

// A record from Bob: this machine's state, numbered one up, with a move.
std::unique_ptr<GameStateRecord> FromBob(const Record& state, uint8_t kind, uint8_t value) {
  return RecordFrom(1, state, spades::kMoveOffset, {kind, value});
}

class SpadesNetwork : public NetworkRun {
 protected:
  void SetUp() override { SetUpRun(ChatSettings(), "ZARNAutoPlay=1\r\nZARNStateSpacing=0\r\n"); }

  // Bob's turn to bid has come on this machine.
  static bool WaitingForBob() {
    SpadesGame* g = TheSpadesGame();
    return g && g->readyForMessages && g->table.current == 1 && g->table.trickNumber == 1 &&
           !g->table.IsDealing() && !g->table.seats[1].HasBid();
  }
};

TEST_F(SpadesNetwork, RecordsThatAreNoStateOrMoveOfBobAreRefusedWhole) {
  std::vector<std::string> changed;
  SweepCounts sweep;
  int asked = 0;
  bool bobBid = false, greyed = false, done = false;
  run.everyFrame = [&] {
    if (done || !WaitingForBob()) return;
    done = true;
    greyed = true;
    for (int32_t command : {40048, 40050, 57600}) {
      const plat::MenuItem* item = Backend().MenuItemFor(command);
      greyed = greyed && item && item->grayed;
    }
    SpadesGame& g = *TheSpadesGame();
    const Record state = OwnRecord();
    const Card bobs = g.table.seats[1].hand.At(0);
    const std::vector<Hostile> cases = {
        {"bid of 14", [](GameStateRecord& r) { r.Bytes()[14] = 14; }},
        {"card played while bidding",
         [bobs](GameStateRecord& r) {
           r.Bytes()[13] = spades::kMovePlay;
           r.Bytes()[14] = bobs.code;
         }},
        {"bid for the computer after him",
         // The record says Bob has bid: seat 2, a computer, is to bid, and
         // only the creator's machine bids for it.
         [](GameStateRecord& r) { r.Bytes()[76 + 30 + 2] = 3; }},
        {"a card held twice",
         [](GameStateRecord& r) { r.Bytes()[76 + 30 + 12] = r.Bytes()[76 + 12]; }},
        {"a deal while bidding",
         [](GameStateRecord& r) {
           r.Bytes()[13] = spades::kMoveDeal;
           for (int i = 0; i < 52; ++i) r.Bytes()[14 + i] = static_cast<uint8_t>(0x12 + i % 13);
         }},
        {"a second set-up",
         [](GameStateRecord& r) {
           r.Bytes()[13] = spades::kMoveSetUp;
           for (int i = 0; i < 4; ++i) r.Bytes()[14 + 8 + i] = static_cast<uint8_t>(i);
         }},
        {"a position outside the table", [](GameStateRecord& r) { r.Bytes()[76 + 30] = 7; }},
    };
    // Asks come at most once a second: a second passes so a reminder sent
    // just before Bob's turn does not hold back the asks counted below.
    Backend().AdvanceClock(ZARN::kStateSpacingMs);
    const int sentBefore = run.Received(kNetWaitingForMove);
    DeliverHostile(cases, [&state] { return FromBob(state, spades::kMoveBid, 3); }, changed);
    run.Pump();
    asked = run.Received(kNetWaitingForMove) - sentBefore;
    // Mutated records of bids 0-13: every one the adapter refuses changes
    // nothing.
    Random bids;
    bids.Seed(14);
    sweep = MutationSweep(
        10000, 26,
        [&] { return FromBob(state, spades::kMoveBid, static_cast<uint8_t>(bids.Next(14))); },
        changed);
    // Bob's own legal bid is played.
    auto bid = FromBob(state, spades::kMoveBid, 4);
    gZARN->ReceiveState(*bid);
    bobBid = g.table.seats[1].bid == 4;
  };
  Play(120000, "-netHost Spades 2:5000");
  ASSERT_TRUE(done) << "Bob's turn to bid never came";
  EXPECT_TRUE(greyed) << "Replay Hand, Take Back and New Game are greyed";
  EXPECT_TRUE(changed.empty()) << changed.front();
  EXPECT_GE(asked, 1) << "the others are asked for their state";
  EXPECT_LE(asked, 2) << "once a second at most";
  EXPECT_GT(sweep.refused, 5000);
  EXPECT_GT(sweep.accepted, 0) << "a changed bid value is still a legal bid";
  EXPECT_TRUE(bobBid);
}

TEST_F(SpadesNetwork, ReadyAndAttributesCountOnlyFromAPlayingSeat) {
  bool done = false;
  SeatMessages seen;
  int32_t readyMarks = -1;
  run.everyFrame = [&] {
    if (done || !WaitingForBob()) return;
    done = true;
    SpadesGame& g = *TheSpadesGame();
    seen = SendSeatMessages(*gZARN->GetGameAdapter(), *g.Character(1));
    readyMarks = 0;
    for (const SpadesSeat& s : g.table.seats) readyMarks += s.ready;
  };
  Play(120000, "-netHost Spades 2:5000");
  ASSERT_TRUE(done);
  ExpectOnlyPlayingSeatsCount(seen);
  EXPECT_EQ(readyMarks, 0) << "no seat marked ready";
}

}  // namespace
