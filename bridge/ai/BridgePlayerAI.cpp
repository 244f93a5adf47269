// The call questions of the SAYC player: a BidContext filled on the stack
// from the game's auction, hand and scoring, rated by the call engine; and
// the shown-suit questions.
#include "bridge/ai/BridgePlayerAI.h"

#include "bridge/ai/BidEngine.h"
#include "bridge/ai/ShownSuits.h"

namespace {

// Suit index 0 clubs .. 3 spades of a suit byte (clubs for any other byte).
int SuitIndex(BridgeSuit suit) { return suit.GetStrain().GetNumber() <= 4 ? suit.GetStrain().GetNumber() - 1 : 0; }

void ReadAuction(const BridgeAuction& auction, bid::BidAuction& out) {
  // A seat byte that is no seat (an auction never started) reads as West.
  out.dealer = BridgeSeat::FromSeatCode(auction.GetDealer().GetSeatCode()).GetValue();
  out.count = 0;
  for (int32_t p = 1; p <= auction.GetCallCount(); ++p) out.Add(auction.GetCall(p).GetValue());
}

// The score facts of the bidder's side; the scoring is read only here.
void ReadScoring(bid::BidContext& ctx, const BridgeRubber& scoring) {
  BridgeSide side = BridgeSeat(ctx.bidder).GetSide();
  ctx.weVulnerable = scoring.IsVulnerable(side) ? 1 : 0;
  ctx.theyVulnerable = scoring.IsVulnerable(side.GetOther()) ? 1 : 0;
  ctx.ourPartScore = scoring.GetPartScore(side);
}

// The whole decision: the record on the stack, facts, ratings.
void Decide(const BridgeHand& hand, const BridgeAuction& auction, const BridgeRubber& scoring,
            bid::BidAuction& calls, bid::BidContext& ctx) {
  ReadAuction(auction, calls);
  ctx.auction = &calls;
  for (int32_t n = 1; n <= BridgeHand::kCards; ++n) {
    BridgeCard card = hand.GetCard(n);
    if (!card.IsValid()) continue;
    ctx.hand.suits[size_t(SuitIndex(card.GetSuit()))] |= card.GetRank().GetBit();
  }
  bid::EvaluateHand(ctx);
  ReadScoring(ctx, scoring);
  for (int i = 0; i < bid::kCallCount; ++i)
    ctx.legal[size_t(i)] = auction.IsLegalCall(BridgeCall(bid::CallAt(i))) != 0;
  bid::RateCalls(ctx);
}

}  // namespace

BridgeCall BridgeSAYCPlayerAI::ChooseCall(const BridgeHand& hand, const BridgeAuction& auction,
                                          const BridgeRubber& scoring, BridgePlayerAI&) {
  bid::BidAuction calls;
  bid::BidContext ctx;
  Decide(hand, auction, scoring, calls, ctx);
  return BridgeCall(bid::ChosenCall(ctx));
}

int32_t BridgeSAYCPlayerAI::RateCall(BridgeCall call, const BridgeHand& hand,
                                     const BridgeAuction& auction, const BridgeRubber& scoring,
                                     BridgePlayerAI&) {
  bid::BidAuction calls;
  bid::BidContext ctx;
  Decide(hand, auction, scoring, calls, ctx);
  int index = bid::IndexOf(call.GetValue());
  // A byte that is no call rates as an illegal call.
  if (index == 0 && call != BridgeCall::Pass) return -1;
  return ctx.ratings[size_t(index)];
}

int32_t BridgeSAYCPlayerAI::HasShownSuit(const BridgeAuction& auction, BridgeSuit suit,
                                         BridgeSeat seat) {
  bid::BidAuction calls;
  ReadAuction(auction, calls);
  return bid::SeatShowsSuit(calls, SuitIndex(suit), seat.GetValue(), false);
}

int32_t BridgeSAYCPlayerAI::HasBidSuit(const BridgeAuction& auction, BridgeSuit suit,
                                       BridgeSeat seat) {
  bid::BidAuction calls;
  ReadAuction(auction, calls);
  return bid::SeatShowsSuit(calls, SuitIndex(suit), seat.GetValue(), true);
}
