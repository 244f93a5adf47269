/*
 * Judges a move against the match's state and the legality tests of its auction or card play, and
 * applies it only when it passes. CheckMove decides without changing anything; ApplyMove calls it
 * first and then hands the move to the match record. StepBackTo and RunToWait move the match
 * backward or forward one step at a time, and both stop when a step leaves the state unchanged.
 */
#include "bridge/game/BridgeMoves.h"

namespace bridge {

BridgeSeat SeatToAct(const BridgeMatchRecord& match) {
  const BridgeMatchState state = match.GetState();
  if (state == BridgeMatchState::AwaitCall) return match.GetCurrentAuction().GetNextCaller();
  if (state == BridgeMatchState::AwaitLead || state == BridgeMatchState::AwaitCard) {
    return match.GetCurrentPlay().GetNextPlayer();
  }
  return BridgeSeat();
}

MoveResult CheckMove(const BridgeMatchRecord& match, const BridgeMove& move) {
  const BridgeMatchState state = match.GetState();
  switch (move.kind) {
    case BridgeMove::kDeal:
      return state == BridgeMatchState::AwaitDeal ? MoveResult::kApplied : MoveResult::kNotAwaited;
    case BridgeMove::kBid: {
      if (state != BridgeMatchState::AwaitCall) return MoveResult::kNotAwaited;
      const BridgeCall call = move.GetCall();
      // An empty call, from an index out of range, is refused before the auction is asked about
      // it.
      if (call.IsNone() || !match.GetCurrentAuction().IsLegalCall(call)) {
        return MoveResult::kIllegalCall;
      }
      return MoveResult::kApplied;
    }
    case BridgeMove::kPlay: {
      if (state != BridgeMatchState::AwaitLead && state != BridgeMatchState::AwaitCard) {
        return MoveResult::kNotAwaited;
      }
      const BridgeCard card = move.GetCard();
      const BridgePlayState& play = match.GetCurrentPlay();
      // The card must be in the hand of the seat on turn as well: IsLegalCard looks only at the
      // suit, not at who holds the card.
      if (!card.IsValid() || !play.GetHand(play.GetNextPlayer()).HoldsCard(card) ||
          !play.IsLegalCard(card)) {
        return MoveResult::kIllegalCard;
      }
      return MoveResult::kApplied;
    }
    default:
      return MoveResult::kNotAwaited;
  }
}

MoveResult ApplyMove(BridgeMatchRecord& match, const BridgeMove& move) {
  const MoveResult result = CheckMove(match, move);
  if (result != MoveResult::kApplied) return result;
  // CheckMove passes only these three kinds, so the last branch can only be a card.
  if (move.kind == BridgeMove::kDeal)
    match.NewDeal(move.seed);
  else if (move.kind == BridgeMove::kBid)
    match.AddCall(move.GetCall());
  else
    match.PlayCard(move.GetCard());
  return MoveResult::kApplied;
}

BridgeMatchState StepBackTo(BridgeMatchRecord& match, BridgeMatchState target) {
  while (match.GetState() != target) {
    const BridgeMatchState before = match.GetState();
    // Without this a target that cannot be reached would loop forever; callers must compare the
    // returned state with the target.
    if (match.StepBack() == before) break;
  }
  return match.GetState();
}

bool CanReplayCards(const BridgeMatchRecord& match) {
  // The counts come first because the tests below read the current deal, auction and play.
  if (match.GetDealCount() == 0 || match.GetAuctionCount() == 0 || match.GetPlayCount() == 0) {
    return false;
  }
  if (!match.GetCurrentAuction().IsOver()) return false;
  static const BridgeSeat kSeats[4] = {BridgeSeat::North, BridgeSeat::East, BridgeSeat::South,
                                       BridgeSeat::West};
  for (BridgeSeat seat : kSeats) {
    // A copy, so taking back its played cards leaves the match's own play untouched.
    BridgeHand played = match.GetCurrentPlay().GetHand(seat);
    if (played.ReturnPlayedCards().IsDifferent(match.GetCurrentDeal().GetHand(seat))) {
      return false;
    }
  }
  return true;
}

BridgeMatchState RunToWait(BridgeMatchRecord& match) {
  while (!match.GetState().IsWaiting()) {
    const BridgeMatchState before = match.GetState();
    if (match.Advance() == before) break;
  }
  return match.GetState();
}

}  // namespace bridge
