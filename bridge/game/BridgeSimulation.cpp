/*
 * Drives a match from one waiting state to the next, asking the chooser for each call and card.
 * RunToWait follows the start of a rubber and each applied move, because the next decision depends
 * on the state it settles in. StartRubber must come first, since PlayDeal acts only while the
 * match waits for a deal.
 */
#include "bridge/game/BridgeSimulation.h"

#include <utility>
#include <vector>

#include "bridge/game/BridgeMoves.h"

void BridgeSimulation::StartRubber(bool fourDeal, BridgeSeat firstDealer) {
  if (match.GetState() == BridgeMatchState::Idle) match.Reset();
  bridge::RunToWait(match);
  if (fourDeal) {
    match.StartFourDealRubber(firstDealer);
  } else {
    match.StartRubber(firstDealer);
  }
  bridge::RunToWait(match);
}

bool BridgeSimulation::PlayDeal(uint32_t seed) {
  // A call at the wrong moment also returns false, but RefusedMoves does not count it.
  if (match.GetState() != BridgeMatchState::AwaitDeal) return false;
  bridge::ApplyMove(match, BridgeMove::Deal(seed));
  bridge::RunToWait(match);
  while (match.GetState() == BridgeMatchState::AwaitCall ||
         match.GetState() == BridgeMatchState::AwaitLead ||
         match.GetState() == BridgeMatchState::AwaitCard) {
    const BridgeMove move = chooser(match, bridge::SeatToAct(match));
    if (bridge::ApplyMove(match, move) != bridge::MoveResult::kApplied) {
      ++refused;
      return false;
    }
    bridge::RunToWait(match);
  }
  return true;
}

int32_t BridgeSimulation::PlayRubber(uint32_t seed, int32_t maxDeals) {
  int32_t deals = 0;
  while (deals < maxDeals && match.GetState() == BridgeMatchState::AwaitDeal) {
    // Each deal gets its own seed, so deal 3 of a run from 50 can be replayed alone with seed 52.
    if (!PlayDeal(seed + static_cast<uint32_t>(deals))) break;
    ++deals;
    // A finished rubber goes on to wait for the next one.
    if (match.GetState() == BridgeMatchState::AwaitRubber) break;
  }
  return deals;
}

BridgeSimulation::Chooser RandomLegalChooser(std::function<uint32_t()> draw) {
  return [draw = std::move(draw)](const BridgeMatchRecord& match, BridgeSeat seat) {
    if (match.GetState() == BridgeMatchState::AwaitCall) {
      const BridgeAuction& auction = match.GetCurrentAuction();
      // Of the eight values, 0-4 pass, 5 and 6 take the cheapest call above a pass, and 7 takes
      // any legal call.
      const uint32_t pick = draw() % 8;
      if (pick < 5) return BridgeMove::Bid(BridgeCall::Pass);
      // Filled in index order; taking legal[1] as the cheapest call relies on the pass coming
      // first.
      std::vector<BridgeCall> legal;
      for (int32_t i = 0; i < bridge::kCallCount; ++i) {
        if (auction.IsLegalCall(bridge::CallOfIndex(i))) legal.push_back(bridge::CallOfIndex(i));
      }
      // Mostly the cheapest bid or double, sometimes any legal call, so that
      // contracts are often made and rubbers end.
      if (pick < 7 && legal.size() > 1) return BridgeMove::Bid(legal[1]);
      return BridgeMove::Bid(legal[draw() % legal.size()]);
    }
    const BridgePlayState& play = match.GetCurrentPlay();
    const BridgeHand& hand = play.GetHand(seat);
    std::vector<BridgeCard> legal;
    // Held cards are numbered from 1, so the count itself is included.
    for (int32_t n = 1; n <= hand.GetHeldCount(); ++n) {
      if (play.IsLegalCard(hand.GetHeldCard(n))) legal.push_back(hand.GetHeldCard(n));
    }
    // The remainder needs at least one legal card, so the chooser must be asked only for a seat
    // that can play.
    return BridgeMove::Play(legal[draw() % legal.size()]);
  };
}
