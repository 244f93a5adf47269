// The trick tables' network set-up on the whole program: a stand-in
// network session of two people (this machine's player first, "Ann" and
// "Bob"; a test may seat this machine elsewhere and mark who still plays)
// that keeps the records sent in order and the next computer index
// as the set-up leaves it, and a world where the signed-in Ann sits at a
// trick table of that session.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/parts/InstallGame.h"
#include "games/table/TableNetwork.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "tests/shell/ShellWorld.h"

namespace tricktest {

class StandInSession : public TableNetwork {
 public:
  int32_t LocalPlayer() const override { return local; }
  int32_t PlayerCount() const override { return 2; }
  bool IsPresent(int32_t player) const override {
    return player >= 0 && player < kPlayerSlots && (playing >> player & 1) != 0;
  }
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
  bool AutoPlay() const override { return autoPlay; }

  int32_t local = 0;
  // Bit p: player p is in the session and has not left.
  uint32_t playing = 0b11;
  int32_t next = -1;
  int32_t state = 0;
  // The computer player plays this machine's seat.
  bool autoPlay = false;
  std::vector<std::vector<uint8_t>> sent;
};

class NetworkTableWorld : public shelltest::ShellWorld {
 protected:
  // Ann signed in (no speed, sound or speech), the session installed, the
  // table of `room` entered and run until `setupOpen` answers (at most
  // 200 frames).
  void EnterNetworkTable(int32_t room, const std::function<bool()>& setupOpen) {
    InstallGame();
    Game::SetGettingStartedOpener(nullptr);
    UserProfile record;
    game->InitUserProfile(record);
    record.SetUserName("Ann");
    record.gameSpeed = 0;
    record.soundEffects = 0;
    record.characterSpeech = 0;
    ASSERT_TRUE(game->SignInProfile(record, "user0.log"));
    SetTableNetwork(&session);
    Enter(room);
    for (int32_t i = 0; i < 200 && !setupOpen(); ++i) Frame();
  }
  void TearDown() override {
    SetTableNetwork(nullptr);
    ShellWorld::TearDown();
  }
  StandInSession session;
};

}  // namespace tricktest
