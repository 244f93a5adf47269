// A network Hearts game on this machine's side, the whole program on the
// virtual clock with the other person (Bob, player 1) a bare library on
// the in-process hub: the creator's table is set up and dealt, and while
// it waits for Bob's pass every record that is not a state of this game or
// a move Bob may make is refused whole (the game, its record and its state
// number stay as they were), while Bob's own pass of three of his cards is
// applied.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/tricks/hearts/HeartsGame.h"
#include "games/tricks/hearts/HeartsRecord.h"
#include "tests/game/NetworkRecordSweep.h"
#include "tests/game/NetworkRun.h"

namespace {

using namespace nettestgame;

constexpr size_t kSeats = 80, kSeatSize = 32, kCodes = 12;

// A record from Bob: this machine's state, numbered one up, with a pass of
// the three codes.
std::unique_ptr<GameStateRecord> PassFromBob(const Record& state, const uint8_t (&codes)[3]) {
  return RecordFrom(1, state, hearts::kMoveOffset,
                    {hearts::kMovePass, codes[0], codes[1], codes[2]});
}

class HeartsNetwork : public NetworkRun {
 protected:
  void SetUp() override { SetUpRun(ChatSettings(), "ZARNAutoPlay=1\r\nZARNStateSpacing=0\r\n"); }

  static bool WaitingForBob() {
    HeartsGame* g = TheHeartsGame();
    return g && g->ready && g->table.current == 1 && g->table.trickNumber == 1 &&
           !g->table.IsDealing() && !g->table.seats[1].passed;
  }
};

TEST_F(HeartsNetwork, RecordsThatAreNoStateOrMoveOfBobAreRefusedWhole) {
  std::vector<std::string> changed;
  SweepCounts sweep;
  bool bobPassed = false, done = false;
  run.everyFrame = [&] {
    if (done || !WaitingForBob()) return;
    done = true;
    HeartsGame& g = *TheHeartsGame();
    const Record state = OwnRecord();
    const uint8_t* bob = state.data() + kSeats + kSeatSize + kCodes;
    const uint8_t* ann = state.data() + kSeats + kCodes;
    const uint8_t three[3] = {bob[0], bob[1], bob[2]};
    const std::vector<Hostile> cases = {
        {"a card of another hand",
         [ann](GameStateRecord& r) { r.Bytes()[hearts::kMoveOffset + 2] = ann[0]; }},
        {"one card twice",
         [bob](GameStateRecord& r) { r.Bytes()[hearts::kMoveOffset + 2] = bob[0]; }},
        {"no card", [](GameStateRecord& r) { r.Bytes()[hearts::kMoveOffset + 3] = 0; }},
        {"a card played while passing",
         [bob](GameStateRecord& r) {
           r.Bytes()[hearts::kMoveOffset] = hearts::kMovePlay;
           r.Bytes()[hearts::kMoveOffset + 1] = bob[0];
         }},
        {"the pass of the computer after him",
         // The record says Bob has passed: seat 2, a computer, passes next,
         // and only the creator's machine passes for it.
         [](GameStateRecord& r) { r.Bytes()[kSeats + kSeatSize + 25] = 1; }},
        {"a card held twice",
         [ann](GameStateRecord& r) { r.Bytes()[kSeats + kSeatSize + kCodes + 5] = ann[1]; }},
        {"a second set-up",
         [](GameStateRecord& r) {
           r.Bytes()[hearts::kMoveOffset] = hearts::kMoveSeedAI;
           for (int i = 0; i < 4; ++i)
             r.Bytes()[hearts::kMoveOffset + 9 + i] = static_cast<uint8_t>(i);
         }},
        {"a position outside the table", [](GameStateRecord& r) { r.Bytes()[kSeats] = 9; }},
        {"a total of 200", [](GameStateRecord& r) { r.Bytes()[kSeats + 6] = 200; }},
    };
    const auto bobsPass = [&state, &three] { return PassFromBob(state, three); };
    DeliverHostile(cases, bobsPass, changed);
    sweep = MutationSweep(10000, 26, bobsPass, changed);
    gZARN->ReceiveState(*PassFromBob(state, three));
    bobPassed = g.table.seats[1].passed != 0;
  };
  Play(120000, "-netHost Hearts 2:5000");
  ASSERT_TRUE(done) << "Bob's turn to pass never came";
  EXPECT_TRUE(changed.empty()) << changed.front();
  EXPECT_GT(sweep.refused, 5000);
  EXPECT_TRUE(bobPassed);
}

}  // namespace
