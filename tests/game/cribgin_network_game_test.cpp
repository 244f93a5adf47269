// Network Cribbage and Gin Rummy on this machine's side, the whole program
// on the virtual clock with the other person (Bob, player 1) a bare library
// on the in-process hub whose moves the test writes: while the table waits
// for Bob, every record that is not a state of the game or a move Bob may
// make is refused whole and changes nothing, while his own legal move is
// played; his hand stays hidden even with "GinShowAllCards"; a record taken
// over keeps Ann's own options in her profile; and a Gin player who leaves
// in the middle of his draw is replaced by a computer character that draws
// at once.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "games/cribgin/cribbage/CribbageAI.h"
#include "games/cribgin/cribbage/CribbageFlow.h"
#include "games/cribgin/cribbage/CribbageGame.h"
#include "games/cribgin/cribbage/CribbageNetRecord.h"
#include "games/cribgin/gin/GinAI.h"
#include "games/cribgin/gin/GinCard.h"
#include "games/cribgin/gin/GinGame.h"
#include "games/cribgin/gin/GinRecord.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/players/BoardCharacter.h"
#include "tests/game/NetworkRecordSweep.h"
#include "tests/game/NetworkRun.h"

namespace {

using namespace nettestgame;

// A record from Bob: this machine's state, numbered one up, with his move.
template <size_t N>
std::unique_ptr<GameStateRecord> FromBob(const Record& state, const std::array<uint8_t, N>& move) {
  // Bob is player 1. His move's bytes go in from byte 13, which holds the kind of move and which
  // the cases below overwrite.
  return RecordFrom(1, state, 13, Record(move.begin(), move.end()));
}

// With no game running the array stays all zeros. The Cribbage test reads its block through this
// too, at the same length.
std::array<uint8_t, gin::kOptionBytes> GameBlock(int32_t game) {
  std::array<uint8_t, gin::kOptionBytes> b{};
  if (Game* g = TheGame()) GetProfileGameBlock(game, g->profile, b.data(), gin::kOptionBytes);
  return b;
}

void SetGameBlock(int32_t game, const std::array<uint8_t, gin::kOptionBytes>& b) {
  if (Game* g = TheGame()) SetProfileGameBlock(game, g->profile, b.data(), gin::kOptionBytes);
}

// Plays Bob's side from the frame hook: a WaitsForBob check tells when his turn has come, a
// Bobs...Move function picks a legal move from the table as it stands, and FromBob wraps it in a
// record for ReceiveState.
class TwoHandedNetwork : public NetworkRun {
 protected:
  void SetUp() override {
    SetUpRun(ChatSettings(), "ZARNAutoPlay=1\r\nZARNStateSpacing=0\r\nGinShowAllCards=1\r\n");
    // A fixed seed, so that Bob's shuffles and choices do not vary from run to run.
    random.Seed(21);
  }
  // Bob's legal move at a Gin table waiting for him.
  GinMove BobsGinMove(const GinGame& g) {
    GinAI ai(random);
    // The deal is not put to the AI: between hands Bob sends a freshly shuffled order. In the two
    // discard phases only the card comes from the AI, and the move is built around it here.
    if (g.table.phase == gin::kBetweenHands) return gin::DealMove(gin::ShuffledOrder(random));
    if (g.table.phase == gin::kUpcardDiscard || g.table.phase == gin::kDiscard)
      return gin::DiscardMove(ai.PickDiscard(g.table).card, false);
    return ai.ChooseMove(g.table);
  }
  // Bob's legal move at a Cribbage table waiting for him.
  cribbage::Move BobsCribbageMove(const CribbageGame& g) {
    using namespace cribbage;
    const Table& t = g.table;
    switch (CurrentPhase(t)) {
      case Phase::kDeal:
        // The first time through, with one hand dealt, Bob sends his options instead of a deal.
        // This function does not set dealtOptions: the caller must do so when it sees kMoveOptions
        // in the move's first byte, or the options would be offered again and the deal would never
        // follow.
        return t.handsDealt == 1 && !dealtOptions ? MakeOptionsMove(1, 0, 1, 0, 3)
                                                  : MakeDealMove(cribgin::ShuffledDeck(random));
      case Phase::kDiscard: {
        const DiscardChoice c = ChooseDiscard(t, t.current, 2, random);
        return MakeDiscardMove(t.current, c.first, c.second);
      }
      // Pegging comes here. A negative index means no card was chosen, which is sent as Go; index
      // 0 is a card like the others.
      default: {
        const int32_t i = ChoosePegCard(t, 2, random);
        return i < 0 ? MakeGoMove() : MakePlayMove(i);
      }
    }
  }
  // The game pointer is null until the room is open, so the hook may ask this from the first frame
  // on.
  static bool GinWaitsForBob() {
    const GinGame* g = TheGinGame();
    return g && g->readyForMessages && !g->IsLocalTurn();
  }
  static bool CribbageWaitsForBob() {
    const CribbageGame* g = TheCribbageGame();
    return g && g->readyForMessages && !g->IsMyMove();
  }

  Random random;
  bool dealtOptions = false;
};

// The checks run once, inside the frame hook, on Bob's first turn after a deal; they leave their
// results in the locals, which are judged after Play returns.
TEST_F(TwoHandedNetwork, GinRecordsThatAreNoMoveOfBobAreRefusedWholeAndHisHandStaysHidden) {
  std::vector<std::string> changed;
  SweepCounts sweep;
  bool done = false, hidden = true, played = false;
  std::array<uint8_t, gin::kOptionBytes> optionsBefore{}, optionsAfter{};
  run.everyFrame = [&] {
    if (done || !GinWaitsForBob()) return;
    GinGame& g = *TheGinGame();
    const Record state = OwnRecord();
    const GinMove bobs = BobsGinMove(g);
    // No hand is out yet, so Bob's deal is delivered and the checks wait for a later frame.
    if (g.table.phase == gin::kBetweenHands) {
      gZARN->ReceiveState(*FromBob(state, bobs.bytes));
      return;
    }
    done = true;
    // One card that is face up, or not shown at all, turns the flag false for good. A card without
    // an actor is passed over.
    for (Card c : g.table.seats[1].hand)
      if (GinCard* a = g.ActorOf(c)) hidden = hidden && a->IsShown() && !a->IsFaceUp();
    // Each case spoils a record that otherwise carries Bob's legal move, so a refusal is owed to
    // the change named.
    const std::vector<Hostile> cases = {
        {"a move of no kind", [](GameStateRecord& r) { r.Bytes()[13] = 0xEE; }},
        {"a deal during the hand",
         [](GameStateRecord& r) {
           r.Bytes()[13] = gin::kMoveDeal;
           for (int i = 0; i < 52; ++i) r.Bytes()[14 + i] = static_cast<uint8_t>(i % 13 + 1);
         }},
        {"a card in both hands",
         [](GameStateRecord& r) {
           // Copies a card byte of the first seat to the same place in the second seat's data, 26
           // bytes further on.
           r.Bytes()[gin::kSeatOffset + 26 + 14] = r.Bytes()[gin::kSeatOffset + 14];
         }},
        {"a game kind out of its set", [](GameStateRecord& r) { r.Bytes()[gin::kGameTypeOffset] = 9; }},
        {"a stock index past the deck", [](GameStateRecord& r) { r.Bytes()[gin::kDeckIndexOffset] = 60; }},
        {"Bob's move sent by a player not at the table", [](GameStateRecord& r) { r.SetPlayer(5); }},
        {"Ann's seat moved by Bob", [](GameStateRecord& r) { r.Bytes()[72] = 0; }},
    };
    // The lambda builds a new record at each call from the state kept above, so one case's damage
    // does not carry into the next.
    DeliverHostile(cases, [&] { return FromBob(state, bobs.bytes); }, changed);
    sweep = MutationSweep(4000, 9, [&] { return FromBob(state, bobs.bytes); }, changed);
    // A record taken over keeps Ann's own options in her profile.
    std::array<uint8_t, gin::kOptionBytes> mine{};
    mine[0] = gin::kOklahomaGin;
    mine[1] = 1;
    mine[2] = gin::kPointsMatch;
    mine[3] = 7;
    mine[4] = 250 & 0xFF;
    SetGameBlock(gin::kGameBlock, mine);
    // Read back from the profile instead of comparing with mine, so that stored bytes are compared
    // with stored bytes.
    optionsBefore = GameBlock(gin::kGameBlock);
    Record taken = state;
    // The game kind and the match kind are made to differ from the profile's Oklahoma and points
    // match. If the takeover wrote the record's options to the profile, bytes 0 and 2 would show
    // it.
    taken[gin::kGameTypeOffset] = gin::kGinRummy;
    taken[183] = gin::kGamesMatch;
    gZARN->GetGameAdapter()->SetCurrentState(*FromBob(taken, std::array<uint8_t, 1>{}));
    optionsAfter = GameBlock(gin::kGameBlock);
    // Bob's own legal move is played.
    const int32_t number = gZARN->GetStateNumber();
    // The state is read anew because the takeover has just replaced the one kept above. Bob's move
    // still fits, as only the game and match kinds were changed.
    gZARN->ReceiveState(*FromBob(OwnRecord(), bobs.bytes));
    played = gZARN->GetStateNumber() == number + 1;
  };
  Play(120000, "-netHost Gin Rummy 2:5000");
  // Without this stop the checks below could pass untested, since hidden starts true and changed
  // starts empty.
  ASSERT_TRUE(done) << "Bob's turn never came";
  EXPECT_TRUE(hidden) << "GinShowAllCards shows no remote hand";
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(changed.empty()) << changed.front();
  // Guards against a sweep that delivered nothing and so found nothing changed.
  EXPECT_GT(sweep.refused, 2000);
  EXPECT_EQ(optionsAfter, optionsBefore);
  EXPECT_TRUE(played);
}

TEST_F(TwoHandedNetwork, AGinPlayerWhoLeavesMidDrawIsReplacedAndTheComputerDrawsAtOnce) {
  bool left = false, drew = false;
  int32_t stateAtLeaving = -1;
  run.everyFrame = [&] {
    GinGame* g = TheGinGame();
    if (!g || drew) return;
    if (left) {
      // Three things must hold in one frame: seat 1 is a computer's, the state number has risen
      // since Bob left, and the table is no longer at seat 1's draw.
      drew = g->table.seats[1].isComputer && gZARN->GetStateNumber() > stateAtLeaving &&
             (g->table.current != 1 || g->table.phase != gin::kDraw);
      return;
    }
    if (!GinWaitsForBob()) return;
    if (g->table.phase == gin::kDraw && g->table.current == 1) {
      left = true;
      // Noted before PlayerLeft, so that a move made within that call counts as well.
      stateAtLeaving = gZARN->GetStateNumber();
      gZARN->GetGameAdapter()->PlayerLeft(1);
      return;
    }
    gZARN->ReceiveState(*FromBob(OwnRecord(), BobsGinMove(*g).bytes));
  };
  Play(120000, "-netHost Gin Rummy 2:5000");
  ASSERT_TRUE(left) << "Bob's draw never came";
  EXPECT_TRUE(drew) << "the computer in Bob's seat drew";
  bool told = false;
  // rfind from position 0 is a prefix test; the computer player's name that follows is left open.
  for (const std::string& b : run.boxes)
    told = told || b.rfind("Gin Rummy|Bob has left the game, but has been replaced by the "
                           "computer player ",
                           0) == 0;
  EXPECT_TRUE(told);
}

TEST_F(TwoHandedNetwork, CribbageRecordsThatAreNoMoveOfBobAreRefusedWholeAndKeepAnnsOptions) {
  std::vector<std::string> changed;
  SweepCounts sweep;
  bool done = false, played = false;
  // Starts at -1, so the 0 expected below can come only from reading the table.
  int32_t mugginsAfter = -1;
  std::array<uint8_t, gin::kOptionBytes> optionsBefore{}, optionsAfter{};
  run.everyFrame = [&] {
    if (done || !CribbageWaitsForBob()) return;
    CribbageGame& g = *TheCribbageGame();
    const Record state = OwnRecord();
    const cribbage::Move bobs = BobsCribbageMove(g);
    if (cribbage::CurrentPhase(g.table) != cribbage::Phase::kPegging) {
      // Latched before the record goes out, so Bob's next turn at the deal brings the cards.
      dealtOptions = dealtOptions || bobs[0] == cribbage::kMoveOptions;
      gZARN->ReceiveState(*FromBob(state, bobs));
      return;
    }
    done = true;
    const size_t block = cribbage::kRecordBlockOffset;
    const std::vector<Hostile> cases = {
        {"a move of no kind", [](GameStateRecord& r) { r.Bytes()[13] = 0xEE; }},
        {"a play past the hand", [](GameStateRecord& r) {
           r.Bytes()[13] = cribbage::kMovePlayer;
           r.Bytes()[14] = cribbage::kPlayMove;
           // Six cards are dealt, at indices 0 to 5, so 6 is the first one past them.
           r.Bytes()[15] = 6;
         }},
        {"a deal while pegging",
         [](GameStateRecord& r) {
           r.Bytes()[13] = cribbage::kMoveDeal;
           for (int i = 0; i < 52; ++i) r.Bytes()[14 + i] = static_cast<uint8_t>(i);
         }},
        {"a deck with a card twice",
         [block](GameStateRecord& r) { r.Bytes()[block + 12] = r.Bytes()[block + 13]; }},
        {"an option byte out of its set",
         [block](GameStateRecord& r) { r.Bytes()[block + 139] = 9; }},
        {"Bob's move sent by a player not at the table", [](GameStateRecord& r) { r.SetPlayer(4); }},
        {"Ann's seat moved by Bob", [block](GameStateRecord& r) { r.Bytes()[block + 9] = 0; }},
    };
    DeliverHostile(cases, [&] { return FromBob(state, bobs); }, changed);
    sweep = MutationSweep(4000, 12, [&] { return FromBob(state, bobs); }, changed);
    std::array<uint8_t, gin::kOptionBytes> mine = GameBlock(cribbage::kGameBlock);
    // Muggins is on in Ann's profile while the table is expected to have it off, so a mix-up in
    // either direction shows.
    mine[0] = 1;  // Muggins
    mine[1] = cribbage::kFirstDealerRandom;
    mine[5] = 0;
    SetGameBlock(cribbage::kGameBlock, mine);
    optionsBefore = GameBlock(cribbage::kGameBlock);
    gZARN->GetGameAdapter()->SetCurrentState(*FromBob(state, std::array<uint8_t, 1>{}));
    optionsAfter = GameBlock(cribbage::kGameBlock);
    mugginsAfter = g.table.options.muggins;
    const int32_t number = gZARN->GetStateNumber();
    // Unlike the Gin test, the move is chosen again, from the table as the takeover left it.
    gZARN->ReceiveState(*FromBob(OwnRecord(), BobsCribbageMove(g)));
    played = gZARN->GetStateNumber() == number + 1;
  };
  Play(120000, "-netHost Cribbage 2:5000");
  ASSERT_TRUE(done) << "Bob's turn to peg never came";
  EXPECT_TRUE(changed.empty()) << changed.front();
  EXPECT_GT(sweep.refused, 2000);
  EXPECT_EQ(optionsAfter, optionsBefore);
  EXPECT_EQ(mugginsAfter, 0) << "the table keeps a network game's options";
  EXPECT_TRUE(played);
}

}  // namespace
