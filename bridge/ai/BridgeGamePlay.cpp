/*
 * Joins the game's play and auction objects to the card chooser and the lead rules. ChooseGameCard
 * replays the play into a search position, wraps the player in a PlayerAuctionKnowledge and checks
 * the chooser's answer against the real hand before returning it. The wrapper turns suit indices,
 * seat codes and masks back into game values for the player's own methods. LeadContextOf fills the
 * opening lead's record separately, straight from the hand and auction.
 */
#include "bridge/ai/BridgeGamePlay.h"

#include "bridge/ai/BridgePlayerAI.h"

namespace bridgeplay {

namespace {

BridgeSeat SeatOf(int32_t code) { return BridgeSeat::FromSeatCode(static_cast<uint32_t>(code)); }

}  // namespace

// Keeps references to all three arguments, so they must outlive this object.
PlayerAuctionKnowledge::PlayerAuctionKnowledge(const BridgeAuction& auction,
                                               const BridgeRubber& scoring, BridgePlayerAI& player)
    : auction(auction), scoring(scoring), player(player) {
  before.reserve(static_cast<size_t>(auction.GetCallCount()));
  BridgeAuction growing;
  growing.Start(auction.GetDealer());
  for (int32_t p = 1; p <= auction.GetCallCount(); ++p) {
    // The copy is stored before the call is added, so before[0] has no calls and before[2] holds
    // calls 1 and 2.
    before.push_back(growing);
    growing.AddCall(auction.GetCall(p));
  }
}

int32_t PlayerAuctionKnowledge::HasShownSuit(int32_t suit, int32_t seat) {
  return player.HasShownSuit(auction, SuitOfIndex(suit), SeatOf(seat));
}

int32_t PlayerAuctionKnowledge::RateCall(int32_t position, const SuitMasks& hand) {
  // Positions count from 1; one outside the auction gets the lowest grade instead of indexing past
  // before.
  if (position < 1 || position > static_cast<int32_t>(before.size())) return kLowestGrade;
  return player.RateCall(auction.GetCall(position), HandOf(hand),
                         before[static_cast<size_t>(position - 1)], scoring, player);
}

int32_t PlayerAuctionKnowledge::RateLead(uint8_t card, const SuitMasks& hand) {
  return player.RateLead(BridgeCard(card), HandOf(hand), auction, scoring, player);
}

BridgeCardChoiceSetup DefaultCardChoiceSetup(int32_t skill) {
  BridgeCardChoiceSetup setup;
  setup.skill = skill;
  setup.budget = {&SteadyDecisionClock(), kDefaultDecisionMicros};
  return setup;
}

BridgeCard ChooseGameCard(const BridgePlayState& play, const BridgeAuction& auction,
                          const BridgeRubber& scoring, BridgePlayerAI& player,
                          BridgeRandomStream& random, const BridgeCardChoiceSetup& setup) {
  const BridgeHand& hand = play.GetHand(play.GetNextPlayer());
  const BridgePlayPosition position = PositionOf(play);
  PlayerAuctionKnowledge knowledge(auction, scoring, player);
  const BridgeCard card(ChooseCardInPlay(position, DealFactsOf(auction), knowledge, random, setup));
  if (hand.HoldsCard(card) && play.IsLegalCard(card)) return card;
  // A play the position could not follow (never in a real game): the
  // first legal card.
  for (int32_t n = 1; n <= hand.GetHeldCount(); ++n)
    if (play.IsLegalCard(hand.GetHeldCard(n))) return hand.GetHeldCard(n);
  // Reached only when no held card is legal.
  return hand.GetHeldCard(1);
}

LeadContext LeadContextOf(const BridgeHand& hand, const BridgeAuction& auction,
                          BridgePlayerAI& player) {
  LeadContext c;
  // Played cards are included, so the record stays the same once the lead has left the hand.
  c.hand = AllCardsOf(hand);
  const BridgeSeat leader = auction.GetDeclarer().GetNext();
  // The order must match Role: declarer, left defender (the leader), dummy, right defender. The
  // leader sits next after declarer, so GetPrevious gives declarer back.
  const std::array<BridgeSeat, 4> roles = {leader.GetPrevious(), leader, leader.GetNext(),
                                           leader.GetPartner()};
  for (int32_t s = 0; s < kSuits; ++s) {
    for (int32_t r = 0; r < 4; ++r)
      c.shownSuits[s][r] = player.HasShownSuit(auction, SuitOfIndex(s), roles[r]);
    // Asks for suits actually bid, a separate question from the shown suits above.
    c.partnerBidSuits[s] = player.HasBidSuit(auction, SuitOfIndex(s), leader.GetPartner());
  }
  c.trumpSuit = TrumpSuitOf(auction.GetContract().GetBid().GetStrain());
  return c;
}

}  // namespace bridgeplay
