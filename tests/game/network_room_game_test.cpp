// The network waiting room in the whole program: the host/join dialog
// (cancel leaves, OK hosts), waiting with its status text until the table
// is full, a program without a network library, the way back after a game,
// and a killed peer's single notice; a joiner's room that waits for the
// host's packets instead of passing every tick. The other player is played
// by the test through the in-process hub.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Timer.h"
#include "engine/controls/kivButton.h"
#include "engine/kiv/kivRoom.h"
#include "engine/kiv/kivScript.h"
#include "network/NetConnectDialog.h"
#include "network/RoomZARN.h"
#include "platform/netlib/NetPackets.h"
#include "tests/game/NetworkRun.h"

namespace {

using nettestgame::NetworkRun;

RoomZARN* WaitingRoom() { return gGame ? dynamic_cast<RoomZARN*>(gGame->GetRoom()) : nullptr; }

class NetworkRoom : public NetworkRun {
 protected:
  void Shot(const char* name) {
    if (const char* folder = std::getenv("VARDEK_SHOTS"))
      Backend().WritePng(std::string(folder) + "/" + name);
  }
  // A click on a button of the dialog, in game-area coordinates.
  void Click(uint64_t at, kivButton* button) {
    kivPlane* plane = button->GetPlane();
    const plat::Rect r = plane->GetRect();
    Backend().QueueClick(at, r.left + button->GetRect().left + 5, r.top + button->GetRect().top + 5);
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> out = run.boxes;
    for (const auto& b : Backend().MessageBoxes()) out.push_back(b.caption + "|" + b.text);
    return out;
  }
};

TEST_F(NetworkRoom, TheDialogOffersTheGamesAndCancelLeavesForTheLobby) {
  SetUpRun();
  size_t games = 0;
  bool dialogShown = false;
  std::string status;
  At(3000, [&] {
    RoomZARN* room = WaitingRoom();
    ASSERT_NE(room, nullptr);
    NetConnectDialog* dialog = room->GetConnectDialog();
    ASSERT_NE(dialog, nullptr);
    dialogShown = dialog->IsShown() != 0;
    games = dialog->GetGameRadios().size();
    status = room->GetStatus();
    Shot("network_connect_dialog.png");
    Click(run.Now() + 100, dialog->GetCancelButton());
  });
  EXPECT_EQ(Play(5000, "-startNetGame"), 0);
  EXPECT_TRUE(dialogShown);
  EXPECT_EQ(games, 8u) << "only the games with adapters: Spades, Hearts, Euchre, Pinochle, "
                          "Cribbage, Gin Rummy, Bridge, the counter game";
  EXPECT_EQ(status, "Waiting for network game...");
  ASSERT_GE(run.rooms.size(), 2u);
  EXPECT_EQ(std::vector<int32_t>(run.rooms.end() - 2, run.rooms.end()),
            (std::vector<int32_t>{9008, 9000}));
  EXPECT_EQ(gZARN, nullptr);
}

TEST_F(NetworkRoom, ATwoHandedGameIsHostedForTwoPeopleAtMost) {
  SetUpRun();
  bool tooMany = true, two = false;
  std::string error, game;
  At(3000, [&] {
    NetConnectDialog* dialog = WaitingRoom() ? WaitingRoom()->GetConnectDialog() : nullptr;
    ASSERT_NE(dialog, nullptr);
    for (NetChoiceRadio* radio : dialog->GetGameRadios())
      if (radio->GetLabel() && std::string(radio->GetLabel()->GetText()) == "Cribbage")
        Click(run.Now() + 100, radio);
  });
  At(3500, [&] {
    NetConnectDialog* dialog = WaitingRoom() ? WaitingRoom()->GetConnectDialog() : nullptr;
    ASSERT_NE(dialog, nullptr);
    dialog->ChangePeople(1);
    plat::NetChoice choice;
    tooMany = dialog->ReadChoice(choice, error);
    dialog->ChangePeople(-1);
    two = dialog->ReadChoice(choice, game);
    game = choice.game;
    Click(run.Now() + 100, dialog->GetCancelButton());
  });
  EXPECT_EQ(Play(5000, "-startNetGame"), 0);
  EXPECT_FALSE(tooMany);
  EXPECT_EQ(error, "Cribbage is played by 2 people at most.");
  EXPECT_TRUE(two);
  EXPECT_EQ(game, "Cribbage");
}

TEST_F(NetworkRoom, OkHostsTheChosenGameAndTheJoinerLeadsIntoIt) {
  SetUpRun();
  At(3000, [&] {
    NetConnectDialog* dialog = WaitingRoom()->GetConnectDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->GetHostPortField()->SetText(std::to_string(nettestgame::kPort).c_str());
    Click(run.Now() + 100, dialog->GetGameRadios().back());  // the counter game
    Click(run.Now() + 300, dialog->GetOkButton());
  });
  EXPECT_EQ(Play(8000, "-startNetGame"), 0);
  ASSERT_GE(run.rooms.size(), 2u);
  EXPECT_EQ(run.rooms.back(), kCounterRoom);
  EXPECT_TRUE(run.remoteJoined);
}

TEST_F(NetworkRoom, WhileTheTableIsNotFullTheRoomWaits) {
  SetUpRun();
  std::vector<std::string> statuses;
  for (uint64_t t = 3000; t <= 9000; t += 2000)
    At(t, [&, t] {
      RoomZARN* room = WaitingRoom();
      statuses.push_back(room ? room->GetStatus() : "no room");
      if (t == 3000) Shot("network_waiting_room.png");
    });
  // Three people are hosted; only the test's player joins.
  EXPECT_EQ(Play(9500, "-netHost Counter 3:5000"), 0);
  EXPECT_EQ(statuses, std::vector<std::string>(4, "Waiting for network game..."));
  EXPECT_EQ(run.rooms.back(), 9008);
}

TEST_F(NetworkRoom, WithoutANetworkLibraryTheRoomSaysSoOnceAndLeaves) {
  SetUpRun();
  SetNetLibraryMaker(nullptr);
  EXPECT_EQ(Play(5000, "-netHost Counter 2:5000"), 0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Vardek|Internet features can't be found.  Re-run Setup."})
      << "shown by the in-game box when a room is up";
  ASSERT_GE(run.rooms.size(), 2u);
  EXPECT_EQ(std::vector<int32_t>(run.rooms.end() - 2, run.rooms.end()),
            (std::vector<int32_t>{9008, 9000}));
}

TEST_F(NetworkRoom, LeavingTheGameReturnsThroughTheWaitingRoomToTheLobby) {
  SetUpRun();
  gametest::QueueCommand(Backend(), 5000, 40008);
  EXPECT_EQ(Play(8000), 0);
  ASSERT_GE(run.rooms.size(), 3u);
  EXPECT_EQ(std::vector<int32_t>(run.rooms.end() - 3, run.rooms.end()),
            (std::vector<int32_t>{kCounterRoom, 9008, 9000}));
  EXPECT_EQ(gZARN, nullptr);
}

TEST_F(NetworkRoom, AVanishedPlayerGivesOneNoticeAndAComputerTakesHisSeat) {
  SetUpRun();
  At(5000, [&] { run.hub->Vanish(1); });  // the other player's machine
  EXPECT_EQ(Play(5000 + 15000), 0);
  int notices = 0;
  for (const std::string& b : Boxes()) notices += b.rfind("Counter|Bob has left the game", 0) == 0;
  EXPECT_EQ(notices, 1) << ::testing::PrintToString(Boxes());
  EXPECT_EQ(run.rooms.back(), kCounterRoom) << "the game goes on";
}

// A joiner waiting for the game to start, with the program waiting in the
// platform (true) or passing every tick (false): it sees the start in the
// pass of the first tick that begins once the host's packet is there, and
// waiting it makes a small share of the passes.
class JoinerWaits : public NetworkRoom, public ::testing::WithParamInterface<bool> {};

TEST_P(JoinerWaits, TheStartIsSeenInTheSamePassWithFewPasses) {
  const bool idle = GetParam();
  SetUpRun();
  if (idle) Backend().SetWaitLimit(UINT64_MAX);
  // Every packet takes a while: the host's answers arrive between ticks.
  constexpr uint32_t kDelayMs = 777;
  uint64_t startArrives = 0;
  run.hub->SetFaultPolicy([&](int32_t, int32_t, const std::vector<uint8_t>& bytes) {
    plat::NetPacket packet;
    if (plat::ParseNetPacket(bytes.data(), bytes.size(), packet) &&
        packet.type == plat::NetPacketType::Start)
      startArrives = run.Now() + kDelayMs;
    return plat::NetHub::Fate{false, kDelayMs};
  });
  run.remoteJoined = true;  // the test's player hosts, from the first pass
  bool hosting = false;
  int32_t firstTick = -1, seenTick = -1, passes = 0;
  run.everyFrame = [&] {
    if (!hosting) {
      run.remoteEnv->version = Startup().patchVersion;  // the same program
      hosting = nettest::StartLibrary(*run.remote,
                                      "-netHost Counter 2:" + std::to_string(nettestgame::kPort));
      ASSERT_TRUE(hosting);
    }
    run.remote->CheckGameConnectStatus();
    RoomZARN* room = WaitingRoom();
    kivScript* script = room ? room->GetScript() : nullptr;
    if (!script || !gZARN || seenTick >= 0) return;
    if (firstTick < 0) firstTick = kivFrameTick();
    ++passes;
    if (script->GetState() >= RoomZARNScript::kWait) seenTick = kivFrameTick();
  };
  EXPECT_EQ(Play(8000, "-netJoin hub:" + std::to_string(nettestgame::kPort)), 0);
  ASSERT_GT(startArrives, 0u);
  EXPECT_EQ(
      seenTick,
      static_cast<int32_t>(TicksFromMilliseconds(static_cast<uint32_t>(startArrives - 1))) + 1);
  EXPECT_EQ(run.rooms.back(), kCounterRoom);
  const int32_t ticks = seenTick - firstTick + 1;
  EXPECT_GT(ticks, 90) << "two packets' delays";
  if (idle)
    EXPECT_LT(passes * 8, ticks) << passes << " passes in " << ticks << " ticks";
  else
    EXPECT_EQ(passes, ticks);
}

INSTANTIATE_TEST_SUITE_P(WaitingOrPassing, JoinerWaits, ::testing::Bool());

}  // namespace
