// A stand-in network session for the trick tables' whole-program tests:
// two people (this machine's player first, "Ann" and "Bob"), the records
// sent kept in order, the next computer index as the set-up leaves it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "games/tricks/TrickNetwork.h"

namespace tricktest {

class StandInSession : public TrickNetwork {
 public:
  int32_t LocalPlayer() const override { return 0; }
  int32_t PlayerCount() const override { return 2; }
  bool IsPresent(int32_t player) const override { return player >= 0 && player < 2; }
  std::string PlayerName(int32_t player) const override { return player == 0 ? "Ann" : "Bob"; }
  int32_t NextComputerIndex() const override { return next; }
  void SetNextComputerIndex(int32_t index) override { next = index; }
  int32_t StateNumber() const override { return state; }
  void SendNewState(const uint8_t* record, size_t size) override {
    sent.emplace_back(record, record + size);
    ++state;
  }
  void SendPicture(int32_t) override {}
  void OpenChat(int32_t, int32_t, int32_t) override {}
  void PlaceChatBalloon(int32_t, int32_t, int32_t, int32_t) override {}

  int32_t next = -1;
  int32_t state = 0;
  std::vector<std::vector<uint8_t>> sent;
};

}  // namespace tricktest
