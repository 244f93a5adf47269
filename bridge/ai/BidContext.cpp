/*
 * Derives the facts that bidding rules read from an auction and a hand. EvaluateHand first calls
 * BuildAuctionCodes, which finds whose turn it is and encodes each side's calls, then counts
 * points and lengths suit by suit. The auction pointer and the hand have to be set beforehand.
 */
#include "bridge/ai/BidContext.h"

#include <algorithm>
#include <bit>

namespace bid {

void BidAuction::Add(uint8_t call) {
  if (count < kMaxCalls) calls[size_t(count++)] = call;
}

uint8_t BidAuction::At(int position) const {
  return position >= 1 && position <= count ? calls[size_t(position - 1)] : kPass;
}

uint8_t BidAuction::CallerAt(int position) const {
  uint8_t seat = dealer;
  // Seats repeat every four calls, so position 6 is one step from the dealer: North deals, East
  // calls.
  for (int i = 1; i < (position - 1) % 4 + 1; ++i) seat = NextSeat(seat);
  return seat;
}

uint8_t BidAuction::NextCaller() const { return CallerAt(count + 1); }

uint8_t BidAuction::ContractBid() const {
  for (int p = count; p >= 1; --p)
    if (IsBid(At(p))) return At(p);
  return 0;
}

int BidAuction::ContractDoubling() const {
  for (int p = count; p >= 1; --p) {
    if (At(p) == kRedouble) return 2;
    if (At(p) == kDouble) return 1;
    if (IsBid(At(p))) return 0;
  }
  return 0;
}

uint8_t BidAuction::LastBidder() const {
  for (int p = count; p >= 1; --p)
    if (IsBid(At(p))) return CallerAt(p);
  return dealer;
}

int BidHand::Length(int suitIndex) const { return std::popcount(unsigned(suits[size_t(suitIndex)])); }

void BuildAuctionCodes(BidContext& ctx) {
  const BidAuction& a = *ctx.auction;
  ctx.bidder = a.NextCaller();
  ctx.position = int16_t(a.count % 4 + 1);
  ctx.weBidLast = 1;
  ctx.ourCode = ctx.theirCode = 0;
  int firstBid = 0;
  for (int p = 1; p <= a.count && firstBid == 0; ++p)
    if (IsBid(a.At(p))) firstBid = p;
  if (firstBid == 0) return;
  SideCoder opening, other;
  // Passes before the first bid are left out, so an opening in third seat gets the same codes as
  // one in first. After P 1H P the opening side's code is 0x3 and the other side's 0xE.
  for (int p = firstBid; p <= a.count; ++p) ((p - firstBid) % 2 == 0 ? opening : other).Add(a.At(p));
  ctx.weBidLast = SideOf(ctx.bidder) == SideOf(a.LastBidder()) ? 1 : 0;
  // Sides alternate, so equal parity of the two positions means one side.
  bool bidderOpened = (firstBid % 2) == (ctx.position % 2);
  ctx.ourCode = bidderOpened ? opening.Code() : other.Code();
  ctx.theirCode = bidderOpened ? other.Code() : opening.Code();
}

int DistributionPoints(const std::array<int32_t, 4>& lengths) {
  std::array<int32_t, 4> s = lengths;
  std::sort(s.begin(), s.end(), [](int a, int b) { return a > b; });
  int points = 0;
  if (s[0] > 4) points += s[0] - 4;
  if (s[1] > 4) points += s[1] - 4;
  // Only the three shorter suits are tested, since the longest of 13 cards has at least four.
  // Lengths 6, 4, 2, 1 score 2 + 0 + 2 + 1 = 5.
  if (s[3] < 3) points += 3 - s[3];
  if (s[2] < 3) points += 3 - s[2];
  if (s[1] < 3) points += 3 - s[1];
  return points;
}

void EvaluateHand(BidContext& ctx) {
  BuildAuctionCodes(ctx);
  ctx.hcp = ctx.aces = ctx.kings = 0;
  for (int s = 0; s < 4; ++s) {
    const BidHand& h = ctx.hand;
    ctx.length[size_t(s)] = h.Length(s);
    int points = 4 * h.Has(s, kAce) + 3 * h.Has(s, kKing) + 2 * h.Has(s, kQueen) + h.Has(s, kJack);
    ctx.suitPoints[size_t(s)] = points;
    ctx.hcp += points;
    ctx.aces += h.Has(s, kAce);
    ctx.kings += h.Has(s, kKing);
  }
  ctx.sorted = ctx.length;
  std::sort(ctx.sorted.begin(), ctx.sorted.end(), [](int a, int b) { return a > b; });
  ctx.distributionPoints = DistributionPoints(ctx.length);
}

}  // namespace bid
