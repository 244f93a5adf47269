// The computer seats through the one move path: every decision of the
// computer player is a move the match takes, and four computer seats play
// whole rubbers of both kinds to their end.
#include <gtest/gtest.h>

#include <random>

#include "bridge/game/BridgeMoves.h"
#include "bridge/table/BridgeComputerSeat.h"

TEST(BridgeComputerSeat, DummysCardsAreTheDeclarersDecision) {
  BridgeMatchRecord match;
  match.Reset();
  bridge::RunToWait(match);
  match.StartRubber(BridgeSeat::North);
  bridge::RunToWait(match);
  bridge::ApplyMove(match, BridgeMove::Deal(5));
  bridge::RunToWait(match);
  EXPECT_EQ(bridge::DecidingSeat(match), BridgeSeat::North);
  // North 1 NT, passed out: East leads, South (dummy) is North's to play.
  bridge::ApplyMove(match, BridgeMove::Bid(BridgeCall(BridgeLevel::One, BridgeStrain::NoTrump)));
  bridge::RunToWait(match);
  for (int i = 0; i < 3; ++i) {
    bridge::ApplyMove(match, BridgeMove::Bid(BridgeCall::Pass));
    bridge::RunToWait(match);
  }
  ASSERT_EQ(match.GetState(), BridgeMatchState::AwaitLead);
  EXPECT_EQ(bridge::DecidingSeat(match), BridgeSeat::East);
  ASSERT_EQ(bridge::ApplyMove(match, bridge::ComputerMove(match, 3)), bridge::MoveResult::kApplied);
  bridge::RunToWait(match);
  EXPECT_EQ(bridge::SeatToAct(match), BridgeSeat::South);
  EXPECT_EQ(bridge::DecidingSeat(match), BridgeSeat::North);
  EXPECT_EQ(bridge::ApplyMove(match, bridge::ComputerMove(match, 1)),
            bridge::MoveResult::kApplied);
}

TEST(BridgeComputerSeat, FourComputerSeatsPlayWholeRubbers) {
  for (uint32_t round = 0; round < 4; ++round) {
    BridgeSimulation sim(ComputerChooser([&](BridgeSeat) { return 1 + static_cast<int32_t>(round % 3); }));
    sim.StartRubber(round % 2 == 1, BridgeSeat::FromSeatCode(round));
    sim.PlayRubber(100 * round, 40);
    EXPECT_EQ(sim.RefusedMoves(), 0) << "round " << round;
    EXPECT_EQ(sim.Match().GetCurrentRubber()->IsComplete(), 1) << "round " << round;
  }
}
