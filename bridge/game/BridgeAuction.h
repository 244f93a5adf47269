// The calls of one deal in calling order, the contract they have reached,
// whose turn it is, whether a call is legal now, when the auction is over
// and who declares. A value: copying copies the calls. It knows nothing of
// the players, the cards or the score.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "bridge/game/BridgeTypes.h"

class BridgeAuction {
 public:
  BridgeAuction() = default;

  // Deep copy; assigning an auction to itself does nothing.
  BridgeAuction& Assign(const BridgeAuction& other);

  // A fresh auction with this dealer, open for calls.
  void Start(BridgeSeat dealer);
  // Appends the call and updates the contract; the caller tests
  // IsLegalCall and IsOver first.
  void AddCall(BridgeCall call);
  // Takes the last call back (when there is one) and reopens the auction.
  void UndoCall();

  // 1 once three passes follow at least one other call (four passes in
  // all at least); also 1 before Start.
  int32_t IsOver() const { return open ? 0 : 1; }
  // Whether the seat on turn may make this call now.
  int32_t IsLegalCall(BridgeCall call) const;

  BridgeSeat GetDealer() const { return dealer; }
  // The dealer advanced by the calls made (it goes on after the end).
  BridgeSeat GetNextCaller() const;
  BridgeContract GetContract() const { return contract; }
  // The seat of the last bid; the dealer when nobody has bid.
  BridgeSeat GetLastBidder() const;
  // The first of the last bidder's side to name the contract's strain;
  // the dealer when nobody has bid.
  BridgeSeat GetDeclarer() const;
  int16_t CountCallsBy(BridgeSeat seat) const;
  // The seat's n-th call (n from 1, at most CountCallsBy).
  BridgeCall GetCallBy(BridgeSeat seat, int32_t n) const;
  int16_t GetCallCount() const { return static_cast<int16_t>(calls.size()); }
  // The call at a position from 1; no call beyond the count.
  BridgeCall GetCall(int32_t position) const;
  // The seat that made the call at a position from 1.
  BridgeSeat GetCaller(int32_t position) const { return dealer.Advance(position - 1); }

  // Recomputes the contract and the open flag after the last call.
  void UpdateContract();

  friend bool operator==(const BridgeAuction&, const BridgeAuction&) = default;

 private:
  // Contract and open flag rebuilt from the first `count` calls.
  void Replay(size_t count);
  // Distance of the seat from the dealer in calling order (0-3).
  uint32_t DistanceFromDealer(BridgeSeat seat) const;

  BridgeSeat dealer;
  std::vector<BridgeCall> calls;
  BridgeContract contract;
  int32_t open = 0;
};
