/*
 * Keeps the list of calls and derives the rest from it: a caller's seat is the dealer advanced by
 * the call's index, and the contract and open flag are updated from the end of the list after each
 * append. That update builds on the previous contract, so taking a call back means replaying the
 * remaining ones from an empty list. Start has to come first, as it sets the dealer and opens the
 * auction.
 */
#include "bridge/game/BridgeAuction.h"

BridgeAuction& BridgeAuction::Assign(const BridgeAuction& other) {
  if (this != &other) *this = other;
  return *this;
}

void BridgeAuction::Start(BridgeSeat seat) {
  calls.clear();
  dealer = seat;
  contract = BridgeContract();
  open = 1;
}

void BridgeAuction::AddCall(BridgeCall call) {
  if (calls.size() % 32 == 0) calls.reserve(calls.size() + 32);
  calls.push_back(call);
  UpdateContract();
}

void BridgeAuction::UpdateContract() {
  if (calls.empty()) {
    contract = BridgeContract();
    return;
  }
  const BridgeCall last = calls.back();
  const BridgeCall kind = last.GetKind();
  if (kind == BridgeCall::BidKind) {
    contract = BridgeContract(last, BridgeDoubling::Undoubled);
  } else if (kind == BridgeCall::Double) {
    // A double or redouble carries no bid of its own, so the bid already in the contract is kept
    // and only the doubling changes.
    contract = BridgeContract(contract.GetBid(), BridgeDoubling::Doubled);
  } else if (kind == BridgeCall::Redouble) {
    contract = BridgeContract(contract.GetBid(), BridgeDoubling::Redoubled);
  } else {
    const size_t n = calls.size();
    // The last call is a pass here, so two passes before it make three. Requiring four calls
    // leaves the fourth seat its turn after three opening passes.
    if (n >= 4 && calls[n - 2] == BridgeCall::Pass && calls[n - 3] == BridgeCall::Pass) {
      open = 0;
    }
  }
}

void BridgeAuction::Replay(size_t count) {
  std::vector<BridgeCall> kept(calls.begin(), calls.begin() + static_cast<ptrdiff_t>(count));
  calls.clear();
  UpdateContract();
  for (BridgeCall call : kept) {
    calls.push_back(call);
    UpdateContract();
  }
}

void BridgeAuction::UndoCall() {
  if (!calls.empty()) Replay(calls.size() - 1);
  // UpdateContract only ever clears this flag, so taking back the closing pass must set it again.
  open = 1;
}

BridgeSeat BridgeAuction::GetNextCaller() const {
  return dealer.Advance(static_cast<uint32_t>(calls.size()));
}

uint32_t BridgeAuction::DistanceFromDealer(BridgeSeat seat) const {
  return (seat.GetSeatCode() + 4 - dealer.GetSeatCode()) & 3;
}

int32_t BridgeAuction::IsLegalCall(BridgeCall call) const {
  const BridgeCall kind = call.GetKind();
  const BridgeDoubling doubling = contract.GetDoubling();
  const BridgeSeat caller = GetNextCaller();
  const bool ourBid = GetLastBidder() == caller || GetLastBidder() == caller.GetPartner();
  if (kind == BridgeCall::BidKind) {
    // Before the first bid the doubling is None and any bid is legal; afterwards a bid equal to
    // the contract's is refused as well.
    if (doubling != BridgeDoubling::None && contract.GetBid().IsGreaterOrEqual(call.GetBid())) {
      return 0;
    }
    return 1;
  }
  if (kind == BridgeCall::Double) return doubling == BridgeDoubling::Undoubled && !ourBid ? 1 : 0;
  if (kind == BridgeCall::Redouble) return doubling == BridgeDoubling::Doubled && ourBid ? 1 : 0;
  return 1;
}

BridgeSeat BridgeAuction::GetLastBidder() const {
  for (size_t i = calls.size(); i-- > 0;) {
    if (calls[i].GetKind() == BridgeCall::BidKind) return dealer.Advance(static_cast<uint32_t>(i));
  }
  return dealer;
}

BridgeSeat BridgeAuction::GetDeclarer() const {
  const BridgeSide side = GetLastBidder().GetSide();
  const BridgeStrain strain = contract.GetBid().GetStrain();
  // Partners call at every second index, so starting at 0 or 1 visits the declaring side alone.
  for (size_t i = dealer.GetSide() == side ? 0 : 1; i < calls.size(); i += 2) {
    if (calls[i].GetKind() == BridgeCall::BidKind && calls[i].GetStrain() == strain) {
      return dealer.Advance(static_cast<uint32_t>(i));
    }
  }
  return dealer;
}

int16_t BridgeAuction::CountCallsBy(BridgeSeat seat) const {
  const uint32_t count = static_cast<uint32_t>(calls.size());
  // With 6 calls, distances 0 and 1 have made 2 calls, distances 2 and 3 only 1.
  return static_cast<int16_t>(count / 4 + (count % 4 > DistanceFromDealer(seat) ? 1 : 0));
}

BridgeCall BridgeAuction::GetCallBy(BridgeSeat seat, int32_t n) const {
  return GetCall(4 * (n - 1) + static_cast<int32_t>(DistanceFromDealer(seat)) + 1);
}

BridgeCall BridgeAuction::GetCall(int32_t position) const {
  if (position < 1 || position > static_cast<int32_t>(calls.size())) return BridgeCall();
  return calls[static_cast<size_t>(position - 1)];
}
