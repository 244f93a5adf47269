// The deal of a trick table, one card at a time: state 0 prepares the
// deal (the dealer's marker, every card hidden) and names the first
// receiver; state 1 deals the next card to the receiver, whose arrival
// (or, without animation, the next frame) wakes the script; state 2 goes
// on clockwise while cards are left, else the deal ends. The game says
// what each step means through `TrickDealer`.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivScript.h"

class TrickDealer {
 public:
  virtual ~TrickDealer() = default;
  // Before the first card; returns the first receiver.
  virtual int32_t DealStarts() = 0;
  // Deals the next card to `receiver`; `script` is woken when it lands.
  virtual void DealOneCard(int32_t receiver, kivScript& script) = 0;
  virtual bool CardsLeftToDeal() const = 0;
  virtual int32_t NextReceiver(int32_t receiver) const = 0;
  // After the last card; the script is ended by it (the room script's
  // child is removed) or ends itself.
  virtual void DealEnds(kivScript& script) = 0;
};

class TrickDealScript : public kivScript {
 public:
  explicit TrickDealScript(TrickDealer& dealer) : dealer(dealer) {}
  void ChangeState(int32_t newState) override;
  int32_t GetReceiver() const { return receiver; }

 private:
  TrickDealer& dealer;
  int32_t receiver = 0;
};
