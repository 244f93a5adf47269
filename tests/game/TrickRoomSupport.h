// What the trick tables' room tests share: the saved-game controller's
// message boxes recorded and answered OK, a deal stacked from a seeded
// shuffle, the profile of the quiet player "Ann" (no animation, sounds or
// speech), and the room world that signs her in and saves the game.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/parts/InstallGame.h"
#include "dialogs/BoardSave.h"
#include "dialogs/SaveRestoreDialog.h"
#include "dialogs/SavedGameFile.h"
#include "engine/MenuBar.h"
#include "engine/Random.h"
#include "games/tricks/CardList.h"
#include "platform/Files.h"
#include "platform/Types.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/MenuCommands.h"
#include "shell/UserProfile.h"
#include "tests/shell/ShellWorld.h"

namespace tricktest {

// The texts of the message boxes shown so far.
inline std::vector<std::string>& Boxes() {
  static std::vector<std::string> boxes;
  return boxes;
}
inline int32_t RecordBox(const char* text, const char*, uint32_t) {
  Boxes().push_back(text ? text : "");
  return plat::IDOK;
}

// The deck's cards in the order of a seeded shuffle of their sorted codes,
// the same every time for one seed.
inline void SeededOrder(CardList& order, uint32_t seed) {
  Random r;
  r.Seed(seed);
  std::vector<Card> cards(order.begin(), order.end());
  std::sort(cards.begin(), cards.end(), [](Card a, Card b) { return a.code < b.code; });
  for (size_t i = cards.size(); i > 1; --i)
    std::swap(cards[i - 1], cards[r.Next(static_cast<uint32_t>(i))]);
  order.Clear();
  for (Card c : cards) order.Append(c);
}

// Ann's profile for a room test: picture 3, no game speed, sounds or
// speech.
inline UserProfile QuietAnn(Game& game) {
  UserProfile record;
  game.InitUserProfile(record);
  record.SetUserName("Ann");
  record.picture = 3;
  record.gameSpeed = 0;
  record.soundEffects = 0;
  record.characterSpeech = 0;
  return record;
}

// The world of a trick table's room test.
class TrickRoomWorld : public shelltest::ShellWorld {
 protected:
  // Call first in SetUp: every part installed, no Getting Started dialog,
  // the saved-game controller's boxes recorded, and the quiet "Ann" signed
  // in, `adjust` changing her profile first.
  void SetUpRoomWorld(const std::function<void(UserProfile&)>& adjust = {}) {
    ShellWorld::SetUp();
    InstallGame();
    Game::SetGettingStartedOpener(nullptr);
    BoardSave::SetMessageFunction(&RecordBox);
    Boxes().clear();
    UserProfile record = QuietAnn(*game);
    if (adjust) adjust(record);
    ASSERT_TRUE(game->SignInProfile(record, "user0.log"));
    ASSERT_EQ(game->SaveUserProfile(), 1);
  }
  void TearDown() override {
    BoardSave::SetMessageFunction(nullptr);
    BoardRoom::SetBoardSaveFactory(nullptr);
    ShellWorld::TearDown();
  }
  // The signed-in player's profile as stored in its file (null when it
  // cannot be read).
  std::unique_ptr<UserProfile> StoredProfile(const std::string& file = "user0.log") const {
    std::vector<uint8_t> bytes;
    if (!plat::ReadWholeFile(file, bytes)) return nullptr;
    auto record = std::make_unique<UserProfile>();
    if (!record->FromBytes(bytes.data(), bytes.size())) return nullptr;
    return record;
  }
  // Saves the game under `name` with "Save As".
  void SaveAs(const char* name) {
    Command(kCmdSaveGameAs);
    auto* controller = dynamic_cast<BoardSave*>(CurrentBoardRoom()->boardSave.get());
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->GetDialog(), nullptr);
    controller->GetDialog()->fileNameBox->SetText(name);
    controller->GetDialog()->OkClicked();
    Frames(2);
  }
  // Open Game (leaving the game in progress asked and answered), the
  // saved game of that title chosen.
  void Open(const std::string& title) {
    Command(kCmdOpenGame, 1);
    auto* controller = dynamic_cast<BoardSave*>(CurrentBoardRoom()->boardSave.get());
    ASSERT_NE(controller, nullptr);
    SaveRestoreDialog* dialog = controller->GetDialog();
    ASSERT_NE(dialog, nullptr);
    int32_t found = -1;
    for (int32_t i = 0; i < dialog->list->GetCount(); ++i)
      if (title == dialog->list->GetItemText(i)) found = i;
    ASSERT_GE(found, 0) << title;
    dialog->list->Select(found);
    dialog->OkClicked();
    Frames(2);
  }
  // A saved game's file without its thumbnail (the picture of the screen
  // at the moment of saving).
  static std::vector<uint8_t> WithoutThumbnail(std::vector<uint8_t> file) {
    if (file.size() >= savedgame::kHeaderSize)
      file.erase(file.begin() + savedgame::kThumbnailOffset,
                 file.begin() + savedgame::kHeaderSize);
    return file;
  }
};

}  // namespace tricktest
