// Whole rubbers through the one move path, and the moves it refuses.
#include <gtest/gtest.h>

#include <random>

#include "bridge/game/BridgeMoves.h"
#include "bridge/game/BridgeSimulation.h"

TEST(BridgeSimulation, RandomLegalRubbersEnd) {
  for (uint32_t round = 0; round < 40; ++round) {
    // The round number is the seed, so a failing round can be played again alone. The generator
    // stands before the simulation because the chooser holds a reference to it.
    std::mt19937 random(round);
    BridgeSimulation sim(RandomLegalChooser([&] { return static_cast<uint32_t>(random()); }));
    // Odd rounds play four-deal bridge and even ones a plain rubber, twenty of each.
    const bool fourDeal = round % 2 == 1;
    sim.StartRubber(fourDeal, BridgeSeat::FromSeatCode(round % 4));
    const int32_t deals = sim.PlayRubber(round * 1000, 200);
    // The chooser should offer legal moves alone, so one refusal means that the chooser and the
    // rules disagree.
    ASSERT_EQ(sim.RefusedMoves(), 0);
    EXPECT_EQ(sim.Match().GetState(), BridgeMatchState::AwaitRubber) << "round " << round;
    const BridgeRubber& rubber = *sim.Match().GetCurrentRubber();
    EXPECT_EQ(rubber.IsComplete(), 1);
    if (fourDeal) {
      // Four-deal bridge ends by the number of deals, whoever holds the games.
      EXPECT_EQ(rubber.GetLastDealIndex(), 4);
    } else {
      // A plain rubber ends when one side has two games, however many deals that takes.
      EXPECT_EQ(rubber.GetGamesWon(BridgeSide::NorthSouth) == 2 ||
                    rubber.GetGamesWon(BridgeSide::EastWest) == 2,
                true);
    }
    EXPECT_EQ(sim.Match().GetDealCount(), deals);
    // Every deal dealt is an auction, every contract a whole play.
    EXPECT_EQ(sim.Match().GetAuctionCount(), deals);
    // Not equal, because a deal passed out has an auction but no contract, and so no play.
    EXPECT_LE(sim.Match().GetPlayCount(), deals);
  }
}

TEST(BridgeMoves, RefusesWhatThePlayerCouldNotDo) {
  BridgeMatchRecord match;
  match.Reset();
  // RunToWait takes the match on to the next point where a player must act. ApplyMove is tested at
  // such points, so the call comes after each step that changes the state.
  bridge::RunToWait(match);
  EXPECT_EQ(bridge::ApplyMove(match, BridgeMove::Deal(4)), bridge::MoveResult::kNotAwaited);
  match.StartRubber(BridgeSeat::South);
  bridge::RunToWait(match);
  // The rubber has started but no cards are dealt: the move awaited is the deal, so even a pass is
  // turned down.
  EXPECT_EQ(bridge::ApplyMove(match, BridgeMove::Bid(BridgeCall::Pass)),
            bridge::MoveResult::kNotAwaited);
  EXPECT_EQ(bridge::ApplyMove(match, BridgeMove::Deal(4)), bridge::MoveResult::kApplied);
  bridge::RunToWait(match);
  EXPECT_EQ(bridge::SeatToAct(match), BridgeSeat::South);
  // There is no bid to double yet. The kind of move is the awaited one, so the answer is an
  // illegal call and not kNotAwaited.
  EXPECT_EQ(bridge::ApplyMove(match, BridgeMove::Bid(BridgeCall::Double)),
            bridge::MoveResult::kIllegalCall);
  BridgeMove bad = BridgeMove::Bid(BridgeCall::Pass);
  // Bridge has 38 calls: 35 bids, pass, double and redouble. Index 40 stands for none of them and
  // must be refused before it is used.
  bad.callIndex = 40;
  EXPECT_EQ(bridge::ApplyMove(match, bad), bridge::MoveResult::kIllegalCall);
  EXPECT_EQ(bridge::ApplyMove(match, BridgeMove::Bid(BridgeCall(BridgeLevel::One,
                                                                BridgeStrain::Hearts))),
            bridge::MoveResult::kApplied);
  bridge::RunToWait(match);
  // Three passes after South's one heart end the auction. South declares, so West on his left
  // leads and North is dummy.
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(bridge::ApplyMove(match, BridgeMove::Bid(BridgeCall::Pass)),
              bridge::MoveResult::kApplied);
    bridge::RunToWait(match);
  }
  ASSERT_EQ(match.GetState(), BridgeMatchState::AwaitLead);
  const BridgeSeat leader = bridge::SeatToAct(match);
  EXPECT_EQ(leader, BridgeSeat::West);
  // A card of another hand is refused; so is a card already played.
  const BridgeCard notHis = match.GetCurrentPlay().GetHand(BridgeSeat::North).GetHeldCard(1);
  EXPECT_EQ(bridge::ApplyMove(match, BridgeMove::Play(notHis)), bridge::MoveResult::kIllegalCard);
  // Kept as a copy, since the card leaves West's hand when it is played and is offered a second
  // time below.
  const BridgeCard lead = match.GetCurrentPlay().GetHand(leader).GetHeldCard(1);
  EXPECT_EQ(bridge::ApplyMove(match, BridgeMove::Play(lead)), bridge::MoveResult::kApplied);
  bridge::RunToWait(match);
  EXPECT_EQ(bridge::ApplyMove(match, BridgeMove::Play(lead)), bridge::MoveResult::kIllegalCard);
  // North must follow the suit led when he can.
  const BridgePlayState& play = match.GetCurrentPlay();
  const BridgeHand& north = play.GetHand(BridgeSeat::North);
  // Void in the suit, North may play what he likes and there is nothing to refuse, so the check is
  // skipped.
  if (north.CountHeldInSuit(lead.GetSuit()) > 0) {
    for (int32_t n = 1; n <= north.GetHeldCount(); ++n) {
      if (north.GetHeldCard(n).GetSuit() == lead.GetSuit()) continue;
      EXPECT_EQ(bridge::ApplyMove(match, BridgeMove::Play(north.GetHeldCard(n))),
                bridge::MoveResult::kIllegalCard);
      // One card of another suit is enough to show the rule.
      break;
    }
  }
}

// The steps run from the latest state to the earliest, each starting from what the one before
// left, so their order matters.
TEST(BridgeMoves, TheTableCommandsStepBack) {
  std::mt19937 random(3);
  BridgeSimulation sim(RandomLegalChooser([&] { return static_cast<uint32_t>(random()); }));
  sim.StartRubber(false, BridgeSeat::North);
  // A reference into the simulation, not a copy: the moves below are applied to the simulation's
  // own match without PlayRubber.
  BridgeMatchRecord& match = sim.Match();
  EXPECT_FALSE(bridge::CanReplayCards(match));
  // A deal with a contract, stopped in the middle of the play.
  ASSERT_EQ(bridge::ApplyMove(match, BridgeMove::Deal(8)), bridge::MoveResult::kApplied);
  bridge::RunToWait(match);
  ASSERT_EQ(bridge::ApplyMove(match, BridgeMove::Bid(BridgeCall(BridgeLevel::Two,
                                                                BridgeStrain::Spades))),
            bridge::MoveResult::kApplied);
  bridge::RunToWait(match);
  EXPECT_FALSE(bridge::CanReplayCards(match));  // during the auction
  for (int i = 0; i < 3; ++i) {
    bridge::ApplyMove(match, BridgeMove::Bid(BridgeCall::Pass));
    bridge::RunToWait(match);
  }
  // Nine cards are two whole tricks and the lead to a third, so the replay has to undo both
  // finished tricks and an open one.
  for (int i = 0; i < 9; ++i) {
    // The chooser is made anew for each card, but they all draw from the same generator, so the
    // choices go on and do not repeat.
    const BridgeMove move = RandomLegalChooser([&] { return static_cast<uint32_t>(random()); })(
        match, bridge::SeatToAct(match));
    ASSERT_EQ(bridge::ApplyMove(match, move), bridge::MoveResult::kApplied);
    bridge::RunToWait(match);
  }
  EXPECT_TRUE(bridge::CanReplayCards(match));
  // Replay Cards: back to the play set up, every card in its hand again.
  EXPECT_EQ(bridge::StepBackTo(match, BridgeMatchState::PlayStarted),
            BridgeMatchState::PlayStarted);
  // The play itself stays in the match; just its cards are taken back.
  EXPECT_EQ(match.GetPlayCount(), 1);
  EXPECT_EQ(match.GetCurrentPlay().GetHand(BridgeSeat::East).GetHeldCount(), 13);
  // New Auction: the same deal, no call.
  const BridgeDeal deal = match.GetCurrentDeal();
  EXPECT_EQ(bridge::StepBackTo(match, BridgeMatchState::AuctionStarted),
            BridgeMatchState::AuctionStarted);
  // Going back to the auction removes the play as well, because its contract is gone.
  EXPECT_EQ(match.GetPlayCount(), 0);
  EXPECT_EQ(match.GetCurrentDeal(), deal);
  // New Deal: the deal goes; stepping back stops at DealDue.
  EXPECT_EQ(bridge::StepBackTo(match, BridgeMatchState::DealDue), BridgeMatchState::DealDue);
  EXPECT_EQ(match.GetDealCount(), 0);
  // AwaitCall lies ahead of DealDue, so stepping back cannot reach it. The return value is the
  // state where the match really stands, and a caller must look at it.
  EXPECT_EQ(bridge::StepBackTo(match, BridgeMatchState::AwaitCall), BridgeMatchState::DealDue);
}
