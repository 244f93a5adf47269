// Davivud Aveze in its real room on the headless backend: the shell's
// world with the Mahjong rooms installed, the provided layouts, and one or
// two signed-in players with their profiles; the room is entered and its
// script run frame by frame on the virtual clock.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/kiv/kivScript.h"
#include "mahjong/MahjongDialogs.h"
#include "mahjong/MahjongRooms.h"
#include "mahjong/RoomMJClassic.h"
#include "mahjong/TileLayout.h"
#include "mahjong/TilePlayer.h"
#include "mahjong/TilematchTable.h"
#include "shell/BlockWriter.h"
#include "shell/BoardRoom.h"
#include "shell/RoomFactory.h"
#include "shell/UserProfile.h"
#include "shell/players/PlayerFiles.h"
#include "tests/mahjong/mahjong_world.h"

namespace mjtest {

// A saved-game controller that keeps the saved block in memory: Save As
// keeps the room's block, Open and Revert put it back (when the block's
// own check takes it) and let the room restore the game.
class MemorySave : public BoardSaveController {
 public:
  void SetPlayerKind(int32_t, uint8_t) override {}
  void SaveRestore(const SavedGameBlock& block, int32_t mode) override {
    ++calls;
    size = block.size;
    if (mode <= BoardRoom::kSaveAs) {
      saved.assign(block.data, block.data + block.size);
      return;
    }
    if (saved.size() != block.size || (block.check && !block.check(saved.data(), saved.size()))) {
      refused = true;
      return;
    }
    std::copy(saved.begin(), saved.end(), block.data);
    if (BoardRoom* room = CurrentBoardRoom()) room->RestoreGameState();
  }
  std::vector<uint8_t> saved;
  size_t size = 0;
  int32_t calls = 0;
  bool refused = false;
};

class TableWorld : public shelltest::ShellWorld {
 protected:
  void SetUp() override {
    ShellWorld::SetUp();
    CopyProvidedLayouts(folders);
    InstallMahjongRooms();
    Game::SetGettingStartedOpener(nullptr);
  }
  void TearDown() override {
    ShellWorld::TearDown();
    SetRoomMaker(15, nullptr);
  }
  std::string ExtraSettings() const override { return autoPlay ? "TileAutoPlay=1\r\n" : ""; }

  // A player's profile file with the defaults (no animations, game speed
  // 0); `edit` changes the record before it is written.
  template <class F>
  void MakeProfile(int32_t n, const std::string& name, F edit) {
    UserProfile record;
    game->InitUserProfile(record);
    record.SetUserName(name);
    record.picture = static_cast<uint8_t>(n + 1);
    record.animations = 0;
    record.gameSpeed = 0;
    edit(record);
    ASSERT_TRUE(players::WritePlayerFile(n, record));
  }
  // `block15` changes the Davivud Aveze block.
  template <class F>
  void MakePlayer(int32_t n, const std::string& name, F block15) {
    MakeProfile(n, name, [&block15](UserProfile& r) { block15(r.GameBlock(15)); });
  }
  void MakePlayer(int32_t n, const std::string& name) {
    MakePlayer(n, name, [](uint8_t*) {});
  }
  // Profile n signs in to slot `slot` (slot 0: the user).
  void SignIn(int32_t n, int32_t slot) {
    UserProfile record;
    ASSERT_TRUE(players::ReadPlayerFile(n, record));
    if (slot == 0) {
      ASSERT_TRUE(game->SignInProfile(record, ProfileFileName(n)));
    }
    SignedInPlayer& s = game->players[slot];
    s.SetName(record.UserName());
    s.picture = record.picture;
    s.kind = SignedInPlayer::kPerson;
    s.index = static_cast<uint8_t>(slot);
  }
  // Enters the room and runs frames until the deal is made and the script
  // waits for the first pair (false when it did not within `limit`).
  bool EnterAndDeal(int32_t limit = 600) {
    Enter(15);
    for (int32_t i = 0; i < limit; ++i) {
      Frame();
      if (Table() && Table()->GetLoadDialog() && Table()->GetLoadDialog()->IsShown())
        Table()->GetLoadDialog()->Accept();
      if (Waiting()) return true;
    }
    return false;
  }
  TilematchTable* Table() const { return CurrentTilematchTable(); }
  RoomMJClassic* Room() const { return CurrentMJClassicRoom(); }
  int32_t State() const {
    return Room() && Room()->GetScript() ? Room()->GetScript()->GetState() : -1;
  }
  // The script waits for a pair (or a time-out) in play.
  bool Waiting() const {
    kivScript* s = Room() ? Room()->GetScript() : nullptr;
    return s && Table() && Table()->GetMode() == TileGame::kPlay && s->GetDeadline() == 0 &&
           (s->GetState() == RoomMJClassicScript::kStart) && !Table()->GetLayout()->IsBusy();
  }
  // Removes the next available pair and runs frames until the script
  // waits again; false when no pair was shown.
  bool RemoveAPair(int32_t limit = 200) {
    TilematchTable* t = Table();
    t->FindMatch();
    if (t->GetLayout()->RemoveFoundPair(nullptr) == nullptr) return false;
    for (int32_t i = 0; i < limit; ++i) {
      Frame();
      if (Waiting() || State() >= RoomMJClassicScript::kScore) return true;
    }
    return false;
  }
  std::vector<uint8_t> SavedBlock() {
    Table()->SaveGameState();
    const uint8_t* b = Table()->StateBlock();
    return std::vector<uint8_t>(b, b + mjstate::kBlockSize);
  }
  int32_t Block15(size_t offset) const { return GameBlockI32(game->profile, 15, offset); }
  static void SetLayout(uint8_t* block, const char* name) {
    BlockWriter w(block, 512);
    w.Seek(16);
    w.WriteText(name, 16);
  }
  static void SetI32(uint8_t* block, size_t offset, int32_t v) {
    BlockWriter w(block, 512);
    w.Seek(offset);
    w.WriteI32(v);
  }
  static void SetI16(uint8_t* block, size_t offset, int32_t v) {
    BlockWriter w(block, 512);
    w.Seek(offset);
    w.WriteI16(static_cast<int16_t>(v));
  }

  bool autoPlay = false;
};

}  // namespace mjtest
