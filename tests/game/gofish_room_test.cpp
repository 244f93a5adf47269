// Go Fish in its room with the quiet Ann against two computers: a game
// saved part way, opened and saved again writes the same file and plays
// on; the Settings page shows and stores the card set and the balloons at
// any time, and the table takes the new cards at once. Ann asks through
// the calls her clicks make.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "dialogs/BoardSave.h"
#include "dialogs/GoFishPage.h"
#include "dialogs/RulesDialog.h"
#include "dialogs/SaveRestoreDialog.h"
#include "dialogs/SavedGameFile.h"
#include "engine/MenuBar.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/kiv/kivScript.h"
#include "games/family/gofish/FishAI.h"
#include "games/family/gofish/FishControls.h"
#include "games/family/gofish/FishGame.h"
#include "games/family/gofish/FishRecord.h"
#include "games/family/gofish/FishRules.h"
#include "shell/BoardRoom.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "tests/game/TrickRoomSupport.h"

namespace {

using namespace fish;

std::vector<std::string>& gBoxes = tricktest::Boxes();

class GoFishRoomTest : public tricktest::TrickRoomWorld {
 protected:
  void SetUp() override {
    SetUpRoomWorld([](UserProfile& ann) {
      uint8_t* block = ann.GameBlock(kRoomGoFish);
      block[0] = 3;  // three players
      block[1] = 0;
    });
    if (HasFatalFailure()) return;
    app->random->Seed(21);
    Enter(kRoomGoFish);
  }
  FishGame& G() const { return *TheFishGame(); }
  FishTable& T() const { return G().table; }
  bool AnnToAsk() const {
    FishGame* g = TheFishGame();
    kivScript* s = g ? g->Script() : nullptr;
    return g && s && !s->GetChild() && T().turnState == kWaitingForAsk && T().currentPlayer == 0 &&
           T().askedRank == 0 && T().chosenOpponent < 0;
  }
  // Frames until `done`, Ann sending the computers fishing when they ask
  // her for a rank she lacks, and closing the standings of a hand.
  bool PlayUntil(const std::function<bool()>& done, int32_t limit = 20000) {
    return RunUntil(
        [&] {
          if (TheFishGame() == nullptr) return false;
          if (done()) return true;
          if (GoFishButton* b = G().GetGoFishButton(); b && b->IsArmed()) G().GoFishPressed();
          return false;
        },
        limit);
  }
  // Ann asks as a middling computer would: her card of the rank, then the
  // opponent's picture.
  void AnnAsks(uint32_t seed) {
    Random random;
    random.Seed(seed);
    const Ask ask = ChooseAsk(T(), 0, 2, random);
    ASSERT_TRUE(ask.IsValid());
    FishCard* mine = G().CardOf(CardsOfRank(T().seats[0].hand, ask.rank).front());
    ASSERT_NE(mine, nullptr);
    G().CardClicked(*mine);
    G().OpponentChosen(ask.opponent);
  }
  std::vector<uint8_t> SavedFile(int32_t n = 0) const {
    std::ifstream in(folders.User() + "/user0/gofish" + std::to_string(n) + ".sav",
                     std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
  }
};

TEST_F(GoFishRoomTest, ASavedGameOpenedAndSavedAgainIsTheSameFileAndPlaysOn) {
  // A few of Ann's asks into the hand, so that the pond, the hands, the
  // books and the computers' memory all hold something.
  for (uint32_t ask = 0; ask < 4; ++ask) {
    ASSERT_TRUE(PlayUntil([this] { return AnnToAsk(); })) << ask;
    ASSERT_NO_FATAL_FAILURE(AnnAsks(ask));
  }
  ASSERT_TRUE(PlayUntil([this] { return AnnToAsk(); }));
  const FishTable before = T();
  ASSERT_NO_FATAL_FAILURE(SaveAs("Midway"));
  EXPECT_TRUE(gBoxes.empty());
  const std::vector<uint8_t> first = SavedFile();
  ASSERT_EQ(first.size(), savedgame::kHeaderSize + kBlockSize);

  // One more ask changes the table; opening the file brings it back.
  ASSERT_NO_FATAL_FAILURE(AnnAsks(9));
  ASSERT_TRUE(PlayUntil([this] { return T().turnState == kBusy; }));
  ASSERT_NO_FATAL_FAILURE(Open("Midway"));
  EXPECT_TRUE(gBoxes.empty());
  ASSERT_TRUE(PlayUntil([this] { return AnnToAsk(); }));
  EXPECT_EQ(T().pond, before.pond);
  for (int32_t s = 0; s < kSeats; ++s) {
    EXPECT_EQ(T().seats[s].hand, before.seats[s].hand) << s;
    EXPECT_EQ(T().seats[s].books, before.seats[s].books) << s;
  }
  EXPECT_EQ(T().rankMemory, before.rankMemory);

  Command(kCmdSaveGame);
  EXPECT_TRUE(gBoxes.empty());
  // The same file, but for the thumbnail: the picture of the screen at the
  // moment of saving.
  EXPECT_EQ(WithoutThumbnail(SavedFile()), WithoutThumbnail(first));
  EXPECT_TRUE(SavedFile(1).empty());

  // The hand plays on from there to its standings.
  for (uint32_t ask = 20; G().GetStandings() == nullptr; ++ask) {
    ASSERT_TRUE(PlayUntil([this] { return AnnToAsk() || G().GetStandings() != nullptr; }));
    if (G().GetStandings()) break;
    ASSERT_NO_FATAL_FAILURE(AnnAsks(ask));
  }
  int32_t books = 0;
  for (const FishSeat& s : T().seats) books += s.books;
  EXPECT_EQ(books, kRanks);
}

TEST_F(GoFishRoomTest, TheSettingsPageStoresTheCardsAndBalloonsDuringAGame) {
  ASSERT_TRUE(PlayUntil([this] { return AnnToAsk(); }));
  ASSERT_NO_FATAL_FAILURE(AnnAsks(1));
  ASSERT_TRUE(PlayUntil([this] { return AnnToAsk(); }));
  ASSERT_EQ(CurrentBoardRoom()->IsPreGame(), 0);
  RulesDialog* dialog = OpenRulesDialog();
  ASSERT_NE(dialog, nullptr);
  Frames(2);
  Shot("gofish_settings");
  ASSERT_NE(dialog->goFishPage, nullptr);
  GoFishPage& page = *dialog->goFishPage;
  // The defaults: the fish cards, balloons always; nothing locked.
  EXPECT_EQ(page.cardsGroup->GetSelectedId(), 0);
  EXPECT_TRUE(page.balloons->IsChecked());
  for (kivRadioButton* r : page.cards) EXPECT_TRUE(r->IsEnabled());
  EXPECT_TRUE(page.balloons->IsEnabled());
  page.cardsGroup->SelectId(1);  // regular cards
  page.balloons->Uncheck();
  dialog->Accept();
  Frames(2);
  const std::unique_ptr<UserProfile> stored = StoredProfile();
  ASSERT_NE(stored, nullptr);
  for (const UserProfile* p : {&game->profile, stored.get()}) {
    EXPECT_EQ(GameBlockI32(*p, kRoomGoFish, FishGame::kFishCardsOffset), 0);
    EXPECT_EQ(GameBlockI32(*p, kRoomGoFish, FishGame::kBalloonsOffset), 0);
  }
  // The table takes them at once, in the same game.
  EXPECT_EQ(T().fishCards, 0);
  EXPECT_EQ(T().alwaysShowBalloons, 0);
  FishCard* card = G().CardOf(T().seats[0].hand.front());
  ASSERT_NE(card, nullptr);
  EXPECT_NE(card->GetView(), FishGame::kFishFaceView);

  // Read back: the page shows what was stored; storing the other way
  // round writes ones.
  dialog = OpenRulesDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->goFishPage, nullptr);
  EXPECT_EQ(dialog->goFishPage->cardsGroup->GetSelectedId(), 1);
  EXPECT_FALSE(dialog->goFishPage->balloons->IsChecked());
  dialog->goFishPage->cardsGroup->SelectId(0);
  dialog->goFishPage->balloons->Check();
  dialog->Accept();
  Frames(2);
  EXPECT_EQ(GameBlockI32(*StoredProfile(), kRoomGoFish, FishGame::kFishCardsOffset), 1);
  EXPECT_EQ(GameBlockI32(*StoredProfile(), kRoomGoFish, FishGame::kBalloonsOffset), 1);
  EXPECT_EQ(G().CardOf(T().seats[0].hand.front())->GetView(), FishGame::kFishFaceView);
}

}  // namespace
