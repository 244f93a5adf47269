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

#include "engine/Random.h"
#include "games/tricks/hearts/HeartsGame.h"
#include "games/tricks/hearts/HeartsRecord.h"
#include "tests/game/NetworkRun.h"

namespace {

using namespace nettestgame;

using Record = std::vector<uint8_t>;

constexpr size_t kSeats = 80, kSeatSize = 32, kCodes = 12;

Record OwnRecord() {
  Record r(hearts::kRecordSize);
  TheHeartsGame()->GetCurrentState(r.data());
  return r;
}

// A record from Bob: this machine's state, numbered one up, with a pass of
// the three codes.
std::unique_ptr<GameStateRecord> PassFromBob(const Record& state, const uint8_t (&codes)[3]) {
  std::unique_ptr<GameStateRecord> r(GameStateRecord::Make(hearts::kRecordSize));
  r->CopyFrom(state.data(), state.size());
  r->SetStateNumber(gZARN->GetStateNumber() + 1);
  r->SetPlayer(1);
  r->Bytes()[hearts::kMoveOffset] = hearts::kMovePass;
  for (size_t i = 0; i < 3; ++i) r->Bytes()[hearts::kMoveOffset + 1 + i] = codes[i];
  return r;
}

struct Hostile {
  const char* name;
  std::function<void(GameStateRecord&)> make;
};

class HeartsNetwork : public NetworkRun {
 protected:
  void SetUp() override { SetUpRun(ChatSettings(), "ZARNAutoPlay=1\r\nZARNStateSpacing=0\r\n"); }

  static bool WaitingForBob() {
    HeartsGame* g = TheHeartsGame();
    return g && g->ready && g->table.current == 1 && g->table.trickNumber == 1 &&
           !g->table.IsDealing() && !g->table.seats[1].passed;
  }
  static bool ChangesNothing(const GameStateRecord& r) {
    const Record before = OwnRecord();
    const int32_t number = gZARN->GetStateNumber();
    gZARN->ReceiveState(r);
    return OwnRecord() == before && gZARN->GetStateNumber() == number;
  }
};

TEST_F(HeartsNetwork, RecordsThatAreNoStateOrMoveOfBobAreRefusedWhole) {
  std::vector<std::string> changed;
  int refused = 0;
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
    for (const Hostile& h : cases) {
      auto r = PassFromBob(state, three);
      h.make(*r);
      if (!ChangesNothing(*r)) changed.push_back(h.name);
    }
    Random random;
    random.Seed(26);
    GameZARN* adapter = gZARN->GetGameAdapter();
    for (int i = 0; i < 10000; ++i) {
      auto r = PassFromBob(state, three);
      for (int flips = 1 + static_cast<int>(random.Next(3)); flips > 0; --flips)
        r->Bytes()[12 + random.Next(hearts::kRecordSize - 12)] =
            static_cast<uint8_t>(random.Next(256));
      if (adapter->CheckState(*r)) continue;
      ++refused;
      if (!ChangesNothing(*r)) changed.push_back("mutation " + std::to_string(i));
    }
    gZARN->ReceiveState(*PassFromBob(state, three));
    bobPassed = g.table.seats[1].passed != 0;
  };
  Play(120000, "-netHost Hearts 2:5000");
  ASSERT_TRUE(done) << "Bob's turn to pass never came";
  EXPECT_TRUE(changed.empty()) << changed.front();
  EXPECT_GT(refused, 5000);
  EXPECT_TRUE(bobPassed);
}

}  // namespace
