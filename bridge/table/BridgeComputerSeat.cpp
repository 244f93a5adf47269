/*
 * Turns the waiting match into one computer move: a call from the next caller's hand, an opening
 * lead from the hand after the declarer's, or a later card from the whole play state.
 * ComputerChooser keeps a strength function and asks it about the deciding seat before each move,
 * so dummy's cards are chosen at the declarer's strength.
 */
#include "bridge/table/BridgeComputerSeat.h"

#include <utility>

#include "bridge/ai/BridgePlayerAI.h"
#include "bridge/game/BridgeMoves.h"

namespace bridge {

BridgeSeat DecidingSeat(const BridgeMatchRecord& match) {
  const BridgeSeat seat = SeatToAct(match);
  // Returns before the declarer is asked for, since during the auction the caller decides for
  // itself.
  if (seat.IsNone() || match.GetState() == BridgeMatchState::AwaitCall) return seat;
  const BridgeSeat declarer = match.GetCurrentAuction().GetDeclarer();
  // With South declaring, North's turn gives South, while East's turn stays East.
  return seat == declarer.GetPartner() ? declarer : seat;
}

BridgeMove ComputerMove(const BridgeMatchRecord& match, int32_t strength) {
  const BridgeRubber* rubber = match.GetCurrentRubber();
  const BridgeMatchState state = match.GetState();
  if (rubber == nullptr) return BridgeMove();
  BridgeSAYCPlayerAI player{BridgeAISkill(strength)};
  if (state == BridgeMatchState::AwaitCall) {
    const BridgeAuction& auction = match.GetCurrentAuction();
    const BridgeHand hand = match.GetCurrentDeal().GetHand(auction.GetNextCaller());
    return BridgeMove::Bid(player.ChooseCall(hand, auction, *rubber, player));
  }
  if (state == BridgeMatchState::AwaitLead) {
    const BridgeAuction& auction = match.GetCurrentAuction();
    // The lead comes from the declarer's left: when South declares, West's hand is used.
    const BridgeHand& hand = match.GetCurrentPlay().GetHand(auction.GetDeclarer().GetNext());
    return BridgeMove::Play(player.ChooseLead(hand, auction, *rubber, player));
  }
  if (state == BridgeMatchState::AwaitCard) {
    return BridgeMove::Play(player.ChooseCard(match.GetCurrentPlay(), match.GetCurrentAuction(),
                                              *rubber, player));
  }
  return BridgeMove();
}

}  // namespace bridge

BridgeSimulation::Chooser ComputerChooser(std::function<int32_t(BridgeSeat)> strengthOf) {
  return [strengthOf = std::move(strengthOf)](const BridgeMatchRecord& match, BridgeSeat) {
    return bridge::ComputerMove(match, strengthOf(bridge::DecidingSeat(match)));
  };
}
