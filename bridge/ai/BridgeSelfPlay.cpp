/*
 * Takes a deal from bidding to single card choices: the auction from BidByComputers feeds
 * StartPlay, and both results feed ComputerCard. ComputerCard reads the play state without
 * changing it, so the caller must apply the returned card before asking for the next.
 */
#include "bridge/ai/BridgeSelfPlay.h"

#include "bridge/ai/BridgePlayerAI.h"

namespace bridgeplay {

BridgeAuction BidByComputers(const BridgeDeal& deal, BridgeSeat dealer,
                             const BridgeRubber& scoring) {
  BridgeAuction auction;
  auction.Start(dealer);
  while (!auction.IsOver() && auction.GetCallCount() < 400) {
    BridgeSAYCPlayerAI player{BridgeAISkill(3)};
    const BridgeHand hand = deal.GetSortedHand(auction.GetNextCaller());
    auction.AddCall(player.ChooseCall(hand, auction, scoring, player));
  }
  return auction;
}

BridgePlayState StartPlay(const BridgeDeal& deal, const BridgeAuction& auction) {
  BridgePlayState play;
  play.ClearHands();
  for (uint32_t code = 0; code < 4; ++code) {
    const BridgeSeat seat = BridgeSeat::FromSeatCode(code);
    play.SetHand(seat, deal.GetSortedHand(seat));
  }
  play.Start(auction.GetDeclarer().GetNext(), auction.GetContract().GetBid().GetStrain());
  return play;
}

BridgeCard ComputerCard(const BridgePlayState& play, const BridgeAuction& auction,
                        const BridgeRubber& scoring, int32_t skill) {
  BridgeSAYCPlayerAI player{BridgeAISkill(skill)};
  // Trick 1 with no card down identifies the opening lead, which is chosen from the hand and
  // auction alone, without the play state.
  if (play.GetTrickNumber() == 1 && play.GetCardsInTrick() == 0)
    return player.ChooseLead(play.GetHand(play.GetNextPlayer()), auction, scoring, player);
  return player.ChooseCard(play, auction, scoring, player);
}

}  // namespace bridgeplay
