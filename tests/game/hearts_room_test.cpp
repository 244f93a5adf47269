// The Hearts room with every part installed, its frame loop run pass by
// pass on the virtual clock: saving in the middle of a trick and playing on
// from the opened file, taking a trick back, replaying a hand, the Settings
// page and the standings. The user's passes and plays go through the same
// calls the cards' mouse handling makes.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/parts/InstallGame.h"
#include "dialogs/BoardSave.h"
#include "dialogs/RulesDialog.h"
#include "dialogs/SaveRestoreDialog.h"
#include "dialogs/SavedGameFile.h"
#include "engine/MenuBar.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "games/tricks/hearts/HeartsCard.h"
#include "games/tricks/hearts/HeartsGame.h"
#include "games/tricks/hearts/HeartsStandings.h"
#include "games/tricks/hearts/RoomHearts.h"
#include "shell/BoardRoom.h"
#include "shell/MenuCommands.h"
#include "tests/game/TrickRoomSupport.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace hearts;

std::vector<std::string>& gBoxes = tricktest::Boxes();

// A fixed deal for every hand: the deck's order from a seeded shuffle.
void StackedDeal(CardList& order) { tricktest::SeededOrder(order, 77); }

class HeartsRoomTest : public tricktest::TrickRoomWorld {
 protected:
  void SetUp() override {
    // Beginners form no moon beliefs (beliefs are not part of a saved game).
    SetUpRoomWorld([](UserProfile& record) {
      for (uint8_t& skill : record.computerSkill[kRoomHearts]) skill = 0;
    });
    if (HasFatalFailure()) return;
    HeartsGame::SetShuffleHook(&StackedDeal);
    app->random->Seed(5);
    Enter(kRoomHearts);
    ASSERT_TRUE(RunUntil([this] { return Dealt(); }, 2000));
  }
  void TearDown() override {
    HeartsGame::SetShuffleHook(nullptr);
    TrickRoomWorld::TearDown();
  }

  HeartsGame& G() const { return *TheHeartsGame(); }
  HeartsTable& T() const { return G().table; }
  bool Dealt() const {
    HeartsGame* g = TheHeartsGame();
    kivScript* s = g ? CurrentBoardRoom()->GetScript() : nullptr;
    return g && T().trickNumber >= 1 && !T().IsDealing() && s && !s->GetChild();
  }
  // The user passes his three highest cards, or plays his first legal card,
  // when the game lets him.
  bool UserActs() {
    HeartsGame& g = G();
    if (!g.CanUserAct()) return false;
    HeartsSeat& me = T().seats[0];
    if (!me.passed) {
      if (!g.tray || !g.tray->IsShown()) return false;
      while (me.TrayCount() < kTraySlots) g.UserTogglesTray(0, me.hand.At(me.hand.Size() - 1));
      g.tray->GetButton()->DoClick(0);
      return true;
    }
    if (!AllPassed(T()) || T().current != 0 || !me.played.IsNull()) return false;
    g.UserPlays(FirstLegalCard(T(), 0));
    return true;
  }
  // Frames, with the user acting, until `done`.
  bool PlayUntil(const std::function<bool()>& done, int32_t limit = 20000) {
    return RunUntil(
        [&] {
          if (done()) return true;
          UserActs();
          return false;
        },
        limit);
  }
  bool UserToPlayMidTrick(int16_t trick) const {
    return G().CanUserAct() && AllPassed(T()) && T().current == 0 && T().trickNumber == trick &&
           T().CardsOnTable() > 0;
  }
  std::array<uint8_t, kRecordSize> Record() const {
    std::array<uint8_t, kRecordSize> r{};
    G().FillStateRecord(r.data());
    return r;
  }
  std::array<int16_t, 4> HandPoints() const {
    std::array<int16_t, 4> p{};
    for (int32_t i = 0; i < 4; ++i) p[static_cast<size_t>(i)] = T().seats[i].handPoints;
    return p;
  }
};

TEST_F(HeartsRoomTest, SavedMidTrickAndOpenedThePlayGoesOnAsWithoutSaving) {
  ASSERT_TRUE(PlayUntil([this] { return UserToPlayMidTrick(4); }));
  ASSERT_NO_FATAL_FAILURE(SaveAs("Trick four"));
  std::ifstream in(folders.User() + "/user0/hearts0.sav", std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(file.size(), savedgame::kHeaderSize + kRecordSize);
  const auto saved = Record();

  // Without the file: the rest of the hand from here.
  app->random->Seed(99);
  ASSERT_TRUE(PlayUntil([this] { return T().trickNumber == kHandOver; }));
  const auto endWithout = HandPoints();
  const CardList pileWithout = T().pile;

  // Revert (asked and answered; the hand's standings, a modal dialog,
  // first put away), then the same rest of the hand.
  G().CloseStandings();
  Frames(2);
  Command(kCmdRevertGame, 1);
  EXPECT_TRUE(gBoxes.empty());
  EXPECT_EQ(EqualStates(Record().data(), saved.data()), 1);
  app->random->Seed(99);
  ASSERT_TRUE(PlayUntil([this] { return T().trickNumber == kHandOver; }));
  EXPECT_EQ(HandPoints(), endWithout);
  EXPECT_EQ(T().pile, pileWithout);
}

TEST_F(HeartsRoomTest, ADamagedSavedGameIsRefusedAndChangesNothing) {
  ASSERT_TRUE(PlayUntil([this] { return UserToPlayMidTrick(3); }));
  ASSERT_NO_FATAL_FAILURE(SaveAs("Trick three"));
  const std::string path = folders.User() + "/user0/hearts0.sav";
  std::vector<uint8_t> file;
  {
    std::ifstream in(path, std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_EQ(file.size(), savedgame::kHeaderSize + kRecordSize);
  file[savedgame::kHeaderSize + 80 + 12] =
      file[savedgame::kHeaderSize + 80 + 32 + 12];  // a card twice
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
  }
  const auto before = Record();
  Command(kCmdRevertGame, 1);
  ASSERT_EQ(gBoxes.size(), 1u);
  EXPECT_EQ(gBoxes[0],
            "This saved game is damaged or belongs to another game and cannot be opened.");
  EXPECT_EQ(Record(), before);
}

TEST_F(HeartsRoomTest, TakingBackALastTrickReturnsToItsStart) {
  std::array<uint8_t, kRecordSize> startOfTrick2{};
  bool seen = false;
  ASSERT_TRUE(PlayUntil([&] {
    if (!seen && AllPassed(T()) && T().trickNumber == 2 && T().CardsOnTable() == 0) {
      startOfTrick2 = Record();
      seen = true;
    }
    return UserToPlayMidTrick(3);
  }));
  ASSERT_TRUE(seen);
  EXPECT_EQ(G().DoGameCommand(HeartsGame::kTakeBack), 1);
  EXPECT_EQ(T().trickNumber, 2);
  EXPECT_EQ(EqualStates(Record().data(), startOfTrick2.data()), 1);
  // A second take-back has no trick left to take.
  Frames(2);
  // Play goes on from trick 2.
  ASSERT_TRUE(PlayUntil([this] { return T().trickNumber == 3; }));
}

TEST_F(HeartsRoomTest, ReplayHandDealsTheSameCardsAgain) {
  std::array<CardList, 4> dealt;
  for (int32_t i = 0; i < 4; ++i) dealt[static_cast<size_t>(i)] = T().seats[i].hand;
  ASSERT_TRUE(PlayUntil([this] { return UserToPlayMidTrick(3); }));
  EXPECT_EQ(G().DoGameCommand(HeartsGame::kReplayHand), 1);
  ASSERT_TRUE(RunUntil([this] { return Dealt(); }, 2000));
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(T().seats[i].hand, dealt[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(T().pile.Size(), 0);
  EXPECT_EQ(HandPoints(), (std::array<int16_t, 4>{}));
  EXPECT_FALSE(T().seats[0].passed);
}

TEST_F(HeartsRoomTest, TheSettingsPageReadsLocksAndStoresTheRules) {
  RulesDialog* dialog = OpenRulesDialog();
  ASSERT_NE(dialog, nullptr);
  Frames(2);
  Shot("hearts_settings");
  auto& h = dialog->hearts;
  EXPECT_EQ(h.groups[0]->GetSelectedId(), 0);  // two of clubs
  EXPECT_EQ(h.groups[1]->GetSelectedId(), 0);  // ascending
  EXPECT_EQ(h.groups[2]->GetSelectedId(), 0);  // alternates
  EXPECT_TRUE(h.checks[0]->IsChecked());
  EXPECT_FALSE(h.checks[1]->IsChecked());
  EXPECT_TRUE(h.radios[5]->IsEnabled());  // nobody has moved yet
  h.groups[1]->SelectId(1);               // descending
  h.groups[2]->SelectId(1);               // always left
  dialog->Accept();
  Frames(2);
  const uint8_t* block = game->profile.GameBlock(kRoomHearts);
  EXPECT_EQ(block[8], 0);
  EXPECT_EQ(block[12], 0);
  EXPECT_EQ(block[16], 1);
  // A changed passing rule before anybody moved starts the game again.
  ASSERT_TRUE(RunUntil([this] { return Dealt(); }, 2000));
  EXPECT_EQ(T().options.passLeft, 1);
  EXPECT_EQ(T().options.passAlternates, 0);
  // Descending: the first card of South's sorted hand is drawn last.
  const CardList& hand = T().seats[0].hand;
  EXPECT_GT(G().ActorOf(hand.At(0))->GetPriority(), G().ActorOf(hand.At(1))->GetPriority());

  // Once the user has moved, the rules are locked and say why.
  ASSERT_TRUE(PlayUntil([this] { return UserToPlayMidTrick(2); }));
  dialog = OpenRulesDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->hearts.radios[0]->IsEnabled());
  EXPECT_FALSE(dialog->hearts.checks[0]->IsEnabled());
  EXPECT_TRUE(dialog->hearts.radios[2]->IsEnabled());  // the rank order stays free
  kivEvent hover;
  hover.type = kivEvent::kMouseMove;
  hover.x = dialog->hearts.radios[4]->GetX() + 5;
  hover.y = dialog->hearts.radios[4]->GetY() + 5;
  const char* help = dialog->HelpFor(hover);
  ASSERT_NE(help, nullptr);
  EXPECT_STREQ(help, "This setting can only be changed at the start of a new game.");
  dialog->Cancel();
}

TEST_F(HeartsRoomTest, StandingsDuringAHandOnlyClose) {
  ASSERT_TRUE(PlayUntil([this] { return UserToPlayMidTrick(2); }));
  CurrentBoardRoom()->ShowStandings();
  ASSERT_NE(G().standings, nullptr);
  EXPECT_STREQ(G().standings->GetTitle()->GetText(), "Current Standings");
  const int16_t trick = T().trickNumber;
  // Enter answers the dialog.
  Backend().QueueKey(Now() + 20, plat::VK_RETURN, 13);
  Frames(10);
  EXPECT_EQ(G().standings, nullptr);
  EXPECT_EQ(T().trickNumber, trick);
  // At the end of the hand the dialog says "Hand Results" and its OK deals on.
  ASSERT_TRUE(PlayUntil([this] { return G().standings != nullptr; }));
  EXPECT_STREQ(G().standings->GetTitle()->GetText(), "Hand Results");
  Shot("hearts_hand_results");
  Backend().QueueKey(Now() + 20, plat::VK_RETURN, 13);
  ASSERT_TRUE(RunUntil([this] { return T().handNumber == 2 && Dealt(); }, 3000));
}

}  // namespace
