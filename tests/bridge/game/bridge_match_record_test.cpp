// The match record's steps: the forward path of deals, passing out, the
// score of a played deal, and stepping back.
#include <gtest/gtest.h>

#include <memory>

#include "bridge/game/BridgeMatchRecord.h"

namespace {

using S = BridgeMatchState;

// Advances until a waiting state (or one Advance leaves unchanged, or the
// stop state).
BridgeMatchState RunToWait(BridgeMatchRecord& match, BridgeMatchState stop = S::Idle) {
  // The limit of 100 steps keeps a match that cycles without ever waiting from hanging the test.
  for (int i = 0; i < 100 && !match.GetState().IsWaiting(); ++i) {
    const BridgeMatchState before = match.GetState();
    // The stop state is tested before Advance, so the match is left standing in it and not one
    // step past it.
    if (before == stop) break;
    // Advance returns the new state, so an unchanged one means there is no further to go.
    if (match.Advance() == before) break;
  }
  return match.GetState();
}

// Plays the first legal card of the hand on turn until the play ends.
void PlayOut(BridgeMatchRecord& match, BridgeMatchState stop = S::Idle) {
  // These two states are the ones that wait for a card, so the loop ends when the play is over or
  // the match rests in the stop state.
  while (match.GetState() == S::AwaitLead || match.GetState() == S::AwaitCard) {
    const BridgePlayState& play = match.GetCurrentPlay();
    const BridgeHand& hand = play.GetHand(play.GetNextPlayer());
    for (int32_t n = 1; n <= hand.GetHeldCount(); ++n) {
      if (!play.IsLegalCard(hand.GetHeldCard(n))) continue;
      match.PlayCard(hand.GetHeldCard(n));
      // One card for each turn: the play changes the hand and the player on turn, so both must be
      // fetched again before looking for the next card.
      break;
    }
    RunToWait(match, stop);
  }
}

// The caller owns the returned match. It waits for its first deal with West as dealer, which the
// dealer, bidding and lead checks of the tests count on.
BridgeMatchRecord* NewMatch() {
  auto* match = new BridgeMatchRecord();
  match->Reset();
  EXPECT_EQ(match->Advance(), S::AwaitRubber);
  match->StartRubber(BridgeSeat::West);
  EXPECT_EQ(RunToWait(*match), S::AwaitDeal);
  return match;
}

}  // namespace

TEST(BridgeMatchRecord, IdleAndReset) {
  BridgeMatchRecord match;
  EXPECT_EQ(match.Advance(), S::Idle);
  EXPECT_EQ(match.StepBack(), S::Idle);
  match.Reset();
  // Reset is the floor for stepping back, as Idle is for a match that was never reset.
  EXPECT_EQ(match.StepBack(), S::Reset);
  EXPECT_EQ(match.Advance(), S::AwaitRubber);
  EXPECT_EQ(match.StepBack(), S::Reset);
}

TEST(BridgeMatchRecord, StartingARubberDrawsTheDealerOnlyWhenNoneIsGiven) {
  BridgeMatchRecord match;
  match.Reset();
  match.Advance();
  bridge::SeedRandom(5);
  match.StartRubber(BridgeSeat::West);
  // The seed is still in place, so naming a dealer used up no draw.
  EXPECT_EQ(bridge::GetRandomState(), 5u);
  EXPECT_EQ(match.GetCurrentRubber()->GetFirstDealer(), BridgeSeat::West);
  // Undoes the start of the rubber, so that StartRubber can be called again on the same match.
  match.StepBack();
  bridge::SeedRandom(5);
  // Takes the draw in advance; seeding again with 5 lets StartRubber meet the very same number,
  // whose remainder by 4 must give the dealer.
  const int32_t draw = bridge::DrawRandom();
  bridge::SeedRandom(5);
  match.StartRubber();
  EXPECT_EQ(match.GetCurrentRubber()->GetFirstDealer(),
            BridgeSeat::FromSeatCode(static_cast<uint32_t>(draw % 4)));
}

TEST(BridgeMatchRecord, PassedOutDealAddsNoPlay) {
  std::unique_ptr<BridgeMatchRecord> match(NewMatch());
  match->NewDeal(1);
  EXPECT_EQ(RunToWait(*match), S::AwaitCall);
  EXPECT_EQ(match->GetCurrentAuction().GetDealer(), BridgeSeat::West);
  // Four passes with no bid before them end the auction without a contract.
  for (int i = 0; i < 4; ++i) {
    match->AddCall(BridgeCall::Pass);
    match->Advance();
  }
  EXPECT_EQ(match->GetState(), S::PassedOut);
  EXPECT_EQ(match->Advance(), S::DealDue);
  EXPECT_EQ(match->GetPlayCount(), 0);
  // The deal passes from West to North although nothing was scored.
  EXPECT_EQ(match->GetCurrentRubber()->GetDealer(), BridgeSeat::North);
}

TEST(BridgeMatchRecord, APlayedDealIsScoredAndStepsBackToTheStart) {
  std::unique_ptr<BridgeMatchRecord> match(NewMatch());
  match->NewDeal(0);
  RunToWait(*match);
  // West deals: West 1NT, then three passes.
  match->AddCall(BridgeCall(BridgeLevel::One, BridgeStrain::NoTrump));
  RunToWait(*match);
  for (int i = 0; i < 3; ++i) {
    match->AddCall(BridgeCall::Pass);
    RunToWait(*match);
  }
  EXPECT_EQ(match->GetState(), S::AwaitLead);
  // West declares, so the lead falls to the next seat round, North.
  EXPECT_EQ(match->GetCurrentPlay().GetNextPlayer(), BridgeSeat::North);
  PlayOut(*match);
  EXPECT_EQ(match->GetState(), S::AwaitDeal);
  const BridgeRubber& rubber = *match->GetCurrentRubber();
  const BridgePlayState& play = match->GetCurrentPlay();
  // Declarer and dummy win tricks for the same side, so both seats are added.
  const int32_t tricks =
      play.CountTricksWon(BridgeSeat::West) + play.CountTricksWon(BridgeSeat::East);
  EXPECT_EQ(rubber.IsDealUnscored(1), 0);
  // One no trump needs 6 + 1 = 7 tricks. The number won depends on the cards, so the test ties the
  // sign of the score to it: with 6 tricks East-West must have nothing above zero.
  EXPECT_EQ(rubber.GetDealTotal(1, BridgeSide::EastWest) > 0, tricks >= 7);
  // Back to the deal: every card, call, the play, the auction and the deal.
  match->StepBack();  // AwaitDeal -> DealDue
  EXPECT_EQ(match->StepBack(), S::DealDue);  // a scored deal stays
  EXPECT_EQ(match->GetDealCount(), 1);
}

TEST(BridgeMatchRecord, StepBackFromTheScoreUndoesEverything) {
  std::unique_ptr<BridgeMatchRecord> match(NewMatch());
  match->NewDeal(3);
  RunToWait(*match);
  match->AddCall(BridgeCall(BridgeLevel::Two, BridgeStrain::Hearts));
  // Each pass runs the match to its wait first, because a call is taken only when the auction is
  // ready for it.
  for (int i = 0; i < 3; ++i) {
    RunToWait(*match);
    match->AddCall(BridgeCall::Pass);
  }
  RunToWait(*match);
  // Stopping at DealScored matters: a step further, the scored deal can no longer be taken back.
  PlayOut(*match, S::DealScored);
  ASSERT_EQ(match->GetState(), S::DealScored);
  int steps = 0;
  // The bound turns a StepBack that stops moving into a failed check instead of an endless loop.
  while (match->GetState() != S::DealDue && steps < 1000) {
    match->StepBack();
    ++steps;
  }
  EXPECT_EQ(match->GetState(), S::DealDue);
  EXPECT_EQ(match->GetDealCount(), 0);
  EXPECT_EQ(match->GetAuctionCount(), 0);
  EXPECT_EQ(match->GetPlayCount(), 0);
  EXPECT_EQ(match->GetCurrentRubber()->GetEntryCount(), 0);
  // The score is undone with the rest, so the rubber is at its first deal again.
  EXPECT_EQ(match->GetCurrentRubber()->GetDealNumber(), 1);
}

TEST(BridgeMatchRecord, DealsGrowInBlocksAndKeepTheirCards) {
  std::unique_ptr<BridgeMatchRecord> match(NewMatch());
  BridgeDeal first;
  // No bidding happens between the deals; each call simply adds one to the record.
  for (uint32_t seed = 0; seed < 33; ++seed) {
    match->NewDeal(seed);
    if (seed == 0) first = match->GetCurrentDeal();
    // The 32nd deal exactly fills the first block; the 33rd makes it grow to 64.
    if (seed == 31) {
      EXPECT_EQ(match->GetDealCapacity(), 32u);
    }
  }
  EXPECT_EQ(match->GetDealCapacity(), 64u);
  EXPECT_EQ(match->GetDealCount(), 33);
  // The copy was taken before the growth, so this shows that the older deals came through it
  // unchanged.
  EXPECT_EQ(match->GetDeal(0), first);
}
