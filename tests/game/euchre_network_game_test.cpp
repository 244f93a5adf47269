// A network Euchre game on this machine's side, the whole program on the
// virtual clock with the other person (Bob, player 1) a bare library on
// the in-process hub: the creator's table is set up and dealt, and while
// it waits for Bob's bid every record that is not a state of this game or
// a move Bob may make is refused whole (the game, its record and its state
// number stay as they were, and the others are asked for their state),
// while Bob's own legal bid is applied. New Game is greyed, and the chat
// window covers none of the player's cards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/tricks/euchre/EuchreGame.h"
#include "games/tricks/euchre/EuchreRecord.h"
#include "games/tricks/euchre/EuchreRules.h"
#include "engine/MenuBar.h"
#include "platform/Menu.h"
#include "tests/game/NetworkRecordSweep.h"
#include "tests/game/NetworkRun.h"

namespace {

using namespace nettestgame;

constexpr size_t kSnapshot = euchre::kSnapshotOffset;

// A record from Bob: this machine's state, numbered one up, with a move of
// `kind` and its data.
std::unique_ptr<GameStateRecord> MoveFromBob(const Record& state, uint8_t kind,
                                             const std::vector<uint8_t>& data) {
  Record move{kind};
  move.insert(move.end(), data.begin(), data.end());
  return RecordFrom(1, state, euchre::kMoveOffset, move);
}

std::unique_ptr<GameStateRecord> BidFromBob(const Record& state, int32_t bid) {
  return MoveFromBob(state, euchre::kMoveBid, {static_cast<uint8_t>(bid)});
}

// Until his first bid, Bob's machine makes what falls to it: the deal, a
// new hand's dealer, a discard or a card (the first that may be played).
void PlayForBob() {
  EuchreGame* g = TheEuchreGame();
  if (!g || !g->readyForMessages || g->ActingPlayer() != 1) return;
  const EuchreTable& t = g->table;
  const Record state = OwnRecord();
  switch (g->ScriptState()) {
    case EuchreGame::kStartHand:
      if (gZARN->GetNextComputerIndex() >= 0)
        gZARN->ReceiveState(*MoveFromBob(
            state, euchre::kMoveSetUp,
            {euchre::kNewHandMark, static_cast<uint8_t>(t.NextPlayer(t.dealer))}));
      break;
    case EuchreGame::kShuffle:
      gZARN->ReceiveState(*MoveFromBob(state, euchre::kMoveDeal,
                                       std::vector<uint8_t>(state.begin() + kSnapshot,
                                                            state.begin() + kSnapshot + 24)));
      break;
    case EuchreGame::kPickUp:
      gZARN->ReceiveState(
          *MoveFromBob(state, euchre::kMoveDiscard, {t.Seat(1).hand.At(0).code}));
      break;
    case EuchreGame::kNextPlay:
      gZARN->ReceiveState(
          *MoveFromBob(state, euchre::kMovePlay, {euchre::FirstLegalCard(t, 1).code}));
      break;
    default:
      break;
  }
}

class EuchreNetwork : public NetworkRun {
 protected:
  void SetUp() override { SetUpRun(ChatSettings(), "ZARNAutoPlay=1\r\nZARNStateSpacing=0\r\n"); }

  static bool WaitingForBob() {
    EuchreGame* g = TheEuchreGame();
    return g && g->readyForMessages && g->table.current == 1 && g->table.dealDone &&
           g->ScriptState() == EuchreGame::kNextBidder;
  }
};

TEST_F(EuchreNetwork, RecordsThatAreNoStateOrMoveOfBobAreRefusedWhole) {
  std::vector<std::string> changed;
  SweepCounts sweep;
  int asked = 0, cardsUnderChat = 0;
  bool bobBid = false, greyed = false, done = false;
  run.everyFrame = [&] {
    if (!done && !WaitingForBob()) PlayForBob();
    if (done || !WaitingForBob()) return;
    done = true;
    if (const char* folder = std::getenv("VARDEK_SHOTS"))
      Backend().WritePng(std::string(folder) + "/euchre_network_table.png");
    // The chat window opened clear of this player's hand.
    if (ChatLog* log = gZARN->GetChatLog()) {
      const plat::Rect chat = LogArea(*log);
      EuchreGame& table = *TheEuchreGame();
      for (int32_t k = 0; k < table.HandOf(table.LocalPlayer()).Size(); ++k)
        if (TrickCard* card = table.ActorOf(table.HandOf(table.LocalPlayer()).At(k)))
          if (Overlap(chat, card->GetRect())) ++cardsUnderChat;
    }
    const plat::MenuItem* newGame = Backend().MenuItemFor(kCmdNewGame);
    greyed = newGame && newGame->grayed;
    EuchreGame& g = *TheEuchreGame();
    const Record state = OwnRecord();
    const int32_t round = g.table.round;
    const int32_t legal = euchre::IsLegalBid(g.table, euchre::kPass) ? euchre::kPass
                          : g.table.turnedCard.Suit() == 0                ? 1
                                                                          : 0;
    const uint8_t bobsCard = g.table.Seat(1).hand.At(0).code;
    const std::vector<Hostile> cases = {
        {"a bid of 5", [](GameStateRecord& r) { r.Bytes()[euchre::kMoveOffset + 1] = 5; }},
        {"alone 2", [](GameStateRecord& r) { r.Bytes()[euchre::kMoveOffset + 2] = 2; }},
        {"a bid the round does not allow",
         [round](GameStateRecord& r) {
           r.Bytes()[euchre::kMoveOffset + 1] = round == 1 ? 2 : euchre::kOrderUp;
         }},
        {"a card played while bidding",
         [bobsCard](GameStateRecord& r) {
           r.Bytes()[euchre::kMoveOffset] = euchre::kMovePlay;
           r.Bytes()[euchre::kMoveOffset + 1] = bobsCard;
         }},
        {"the bid of the computer after him",
         // The record says player 2, a computer, is to bid, and only the
         // creator's machine bids for it.
         [](GameStateRecord& r) { r.Bytes()[kSnapshot + 116] = 2; }},
        {"a card held twice",
         [](GameStateRecord& r) { r.Bytes()[kSnapshot + 26] = r.Bytes()[kSnapshot + 25]; }},
        {"a deal while bidding",
         [](GameStateRecord& r) {
           r.Bytes()[euchre::kMoveOffset] = euchre::kMoveDeal;
           for (size_t i = 0; i < 24; ++i)
             r.Bytes()[euchre::kMoveOffset + 1 + i] = r.Bytes()[kSnapshot + i];
         }},
        {"a second set-up",
         [](GameStateRecord& r) {
           const uint8_t setUp[14] = {100, 100, 1, 2, 0, 0, 2, 2, 1, 3, 0, 2, 3, 0};
           r.Bytes()[euchre::kMoveOffset] = euchre::kMoveSetUp;
           for (size_t i = 0; i < 14; ++i) r.Bytes()[euchre::kMoveOffset + 1 + i] = setUp[i];
         }},
        {"a next computer index of 12",
         [](GameStateRecord& r) { r.Bytes()[euchre::kNextComputerOffset] = 12; }},
        {"ten points", [](GameStateRecord& r) { r.Bytes()[kSnapshot + 53] = 11; }},
    };
    // The machine asks for the others' state at most once a second; a
    // reminder may have gone out just before Bob's turn, so a second passes
    // first and the refusals below are what asks.
    Backend().AdvanceClock(ZARN::kStateSpacingMs);
    const int sentBefore = run.Received(kNetWaitingForMove);
    const auto bobsBid = [&state, legal] { return BidFromBob(state, legal); };
    DeliverHostile(cases, bobsBid, changed);
    run.Pump();
    asked = run.Received(kNetWaitingForMove) - sentBefore;
    // Mutated records: every one the adapter refuses changes nothing.
    sweep = MutationSweep(10000, 26, bobsBid, changed);
    // Bob's own legal bid is played.
    const int32_t number = gZARN->GetStateNumber();
    gZARN->ReceiveState(*BidFromBob(state, legal));
    bobBid = gZARN->GetStateNumber() == number + 1 && g.table.bid == legal;
  };
  Play(200000, "-netHost Euchre 2:5000");
  std::string seen;
  for (int32_t room : run.rooms) seen += std::to_string(room) + " ";
  for (const std::string& b : run.boxes) seen += "[" + b + "] ";
  ASSERT_TRUE(done) << "Bob's turn to bid never came; rooms and boxes: " << seen;
  EXPECT_TRUE(greyed) << "New Game is greyed";
  EXPECT_EQ(cardsUnderChat, 0) << "the chat window covers none of the player's cards";
  EXPECT_TRUE(changed.empty()) << changed.front();
  EXPECT_GE(asked, 1) << "the others are asked for their state";
  EXPECT_LE(asked, 2) << "once a second at most";
  EXPECT_GT(sweep.refused, 5000);
  EXPECT_GT(sweep.accepted, 0) << "mutations of fields the game does not check are states too";
  EXPECT_TRUE(bobBid);
}

}  // namespace
