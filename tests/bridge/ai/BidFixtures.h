// Small builders for the bidding tests: hands from the corpus notation
// ("SAKJ32.HQ32.DT98.C54") and auctions from call texts.
#pragma once
#include <string>
#include <string_view>

#include "bridge/ai/BidContext.h"

namespace bidtest {

// Suit groups S, H, D, C each followed by its ranks; a void as nothing.
inline bid::BidHand Hand(std::string_view text) {
  bid::BidHand h;
  int suit = -1;
  const std::string_view ranks = "23456789TJQKA";
  for (char c : text) {
    if (c == 'S') suit = 3;
    else if (c == 'H') suit = 2;
    else if (c == 'D') suit = 1;
    else if (c == 'C') suit = 0;
    else if (ranks.find(c) != std::string_view::npos && suit >= 0)
      h.suits[size_t(suit)] |= uint16_t(1u << ranks.find(c));
  }
  return h;
}

inline bid::BidAuction Auction(uint8_t dealer, std::string_view calls) {
  bid::BidAuction a;
  a.dealer = dealer;
  size_t pos = 0;
  while (pos < calls.size()) {
    size_t end = calls.find(' ', pos);
    if (end == std::string_view::npos) end = calls.size();
    if (end > pos) a.Add(bid::ParseCall(calls.substr(pos, end - pos)));
    pos = end + 1;
  }
  return a;
}

// Whether a call may be made now: pass always; a bid above the contract; a
// double of the other side's undoubled contract; a redouble of our doubled one.
inline bool Legal(const bid::BidAuction& a, uint8_t call) {
  if (call == bid::kPass) return true;
  uint8_t contract = a.ContractBid();
  if (bid::IsBid(call)) return bid::IndexOf(call) > (contract ? bid::IndexOf(contract) : 0);
  if (!contract) return false;
  bool ours = bid::SideOf(a.LastBidder()) == bid::SideOf(a.NextCaller());
  if (call == bid::kDouble) return !ours && a.ContractDoubling() == 0;
  if (call == bid::kRedouble) return ours && a.ContractDoubling() == 1;
  return false;
}

// A context filled as a decision fills it (the score facts given).
inline bid::BidContext Context(const bid::BidAuction& a, std::string_view hand, int weVul = 0,
                               int theyVul = 0, int partScore = 0) {
  bid::BidContext ctx;
  ctx.auction = &a;
  ctx.hand = Hand(hand);
  bid::EvaluateHand(ctx);
  ctx.weVulnerable = weVul;
  ctx.theyVulnerable = theyVul;
  ctx.ourPartScore = partScore;
  for (int i = 0; i < bid::kCallCount; ++i) ctx.legal[size_t(i)] = Legal(a, bid::CallAt(i));
  return ctx;
}

}  // namespace bidtest
