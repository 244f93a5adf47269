/*
 * Converts the game's cards, hands, play and auction into the masks, indices and codes the card
 * search works with, and back where the player's rules need game values. PositionOf is the main
 * path: it rebuilds the four full hands, starts a position from them and replays the cards in turn
 * order, so the position derives its own state.
 */
#include "bridge/ai/BridgeGamePosition.h"

#include "bridge/game/BridgeDeal.h"

namespace bridgeplay {

namespace {

BridgeSeat SeatOf(int32_t code) { return BridgeSeat::FromSeatCode(static_cast<uint32_t>(code)); }

}  // namespace

int32_t SuitIndexOf(BridgeSuit suit) {
  const uint8_t v = suit.GetValue();
  // The high nibble is the suit number from 1, so 0x30 gives 3 - 1 = 2.
  return v >= 0x10 && v <= 0x40 ? (v >> 4) - 1 : 0;
}

BridgeSuit SuitOfIndex(int32_t index) {
  // The mask wraps, so -1 for no trump would come out as spades; callers must test for it first.
  return BridgeSuit(static_cast<uint8_t>(((index & 3) + 1) << 4));
}

SuitMasks MasksOf(const BridgeCardSet& cards) {
  SuitMasks m{};
  for (int32_t s = 0; s < kSuits; ++s) m[s] = cards.GetHolding(SuitOfIndex(s)).GetMask();
  return m;
}

SuitMasks AllCardsOf(const BridgeHand& hand) {
  BridgeCardSet cards = hand.GetHeldCards();
  cards.AddSet(hand.GetPlayedCards());
  return MasksOf(cards);
}

BridgeHand HandOf(const SuitMasks& cards) {
  std::array<uint8_t, kTricks> list{};
  const int32_t n = ListHeldCards(cards, list);
  BridgeHand hand;
  for (int32_t i = 0; i < n; ++i) hand.AddHeldCard(BridgeCard(list[i]));
  return hand;
}

int32_t TrumpSuitOf(BridgeStrain strain) {
  // No trump is tested first because SuitIndexOf can only answer 0 to 3.
  return strain == BridgeStrain::NoTrump ? kNoTrump : SuitIndexOf(strain.GetSuit());
}

BridgePlayPosition PositionOf(const BridgePlayState& play) {
  std::array<SuitMasks, kSeats> full{};
  for (int32_t seat = 0; seat < kSeats; ++seat) full[seat] = AllCardsOf(play.GetHand(SeatOf(seat)));
  BridgePlayPosition p;
  p.Start(full, static_cast<int32_t>(play.GetTrickLeader(1).GetSeatCode()),
          TrumpSuitOf(play.GetTrump()));
  const int32_t trick = play.GetTrickNumber(), inTrick = play.GetCardsInTrick();
  const bool finished = play.IsFinished() != 0;
  // At trick 3 with two cards down, 4 + 4 + 2 = 10 cards are replayed. A finished play ignores
  // these counts and runs until the position itself is finished.
  while (!p.finished && (finished || p.trick < trick || (p.trick == trick && p.inTrick < inTrick))) {
    const BridgeSeat seat = SeatOf(p.SeatOnTurn());
    // A seat needs at least p.trick played cards to have one for this trick; otherwise the
    // position is returned as far as it got.
    if (play.GetHand(seat).GetPlayedCount() < p.trick) break;  // not a consistent play
    const uint8_t card = play.GetCardAt(p.trick, seat).GetValue();
    if (!IsCard(card)) break;
    p.Play(card);
  }
  return p;
}

BridgeDealFacts DealFactsOf(const BridgeAuction& auction) {
  BridgeDealFacts d;
  d.declarer = static_cast<int32_t>(auction.GetDeclarer().GetSeatCode());
  d.contractLevel = auction.GetContract().GetBid().GetLevel().GetNumber();
  d.dealer = static_cast<int32_t>(auction.GetDealer().GetSeatCode());
  d.callCount = auction.GetCallCount();
  return d;
}

uint32_t GameRandomStream::Draw() { return static_cast<uint32_t>(bridge::DrawRandom()); }

}  // namespace bridgeplay
