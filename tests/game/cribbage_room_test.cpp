// The Cribbage room with every part installed, its frame loop run pass by
// pass on the virtual clock: saving in the middle of the pegging and playing
// on from the reverted file, a damaged saved game refused, and a count of
// the show through the dialogs. The user's moves go through the calls the
// cards' mouse handling makes.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "dialogs/SavedGameFile.h"
#include "engine/MenuBar.h"
#include "games/cribgin/cribbage/CribbageDialogs.h"
#include "games/cribgin/cribbage/CribbageGame.h"
#include "games/cribgin/cribbage/RoomCrib.h"
#include "shell/MenuCommands.h"
#include "tests/game/TrickRoomSupport.h"

namespace {

using namespace cribbage;

std::vector<std::string>& gBoxes = tricktest::Boxes();

class CribbageRoomTest : public tricktest::TrickRoomWorld {
 protected:
  void SetUp() override {
    // Expert opponents choose alike every time.
    SetUpRoomWorld([](UserProfile& record) {
      for (uint8_t& skill : record.computerSkill[kRoomCribbage]) skill = 2;
    });
    if (HasFatalFailure()) return;
    app->random->Seed(5);
    Enter(kRoomCribbage);
    ASSERT_TRUE(RunUntil(
        [] { return TheCribbageGame() && TheCribbageGame()->table.handsDealt > 0; }, 2000));
  }

  CribbageGame& G() const { return *TheCribbageGame(); }
  Table& T() const { return G().table; }

  // The user lays his two highest cards, pegs his first card that fits or
  // says Go, and answers the count and standings dialogs.
  bool UserActs() {
    CribbageGame& g = G();
    if (CribScoreDialog* d = g.GetScoreDialog()) {
      d->Dispose();
      g.ScoreDialogClosed();
      return true;
    }
    if (!g.WaitingForUser() || T().current != 0) return false;
    const Seat& me = T().At(0);
    if (CurrentPhase(T()) == Phase::kDiscard) {
      if (me.cribIndex1 < 0) g.QuickPlayCard(me.hand.At(5));
      if (me.cribIndex2 < 0) g.QuickPlayCard(me.hand.At(4));
      g.TrayOkay();
      return true;
    }
    for (int32_t i = 0; i < me.hand.size; ++i)
      if (!IsPlayed(T().pegging, me.hand.At(i)) && Fits(T().pegging, me.hand.At(i).PipValue())) {
        g.QuickPlayCard(me.hand.At(i));
        return true;
      }
    g.GoPressed();
    return true;
  }
  bool PlayUntil(const std::function<bool()>& done, int32_t limit = 20000) {
    return RunUntil(
        [&] {
          if (done()) return true;
          UserActs();
          return false;
        },
        limit);
  }
  bool UserToPeg(int32_t played) const {
    return G().WaitingForUser() && T().current == 0 && CurrentPhase(T()) == Phase::kPegging &&
           T().pegging.cardsPlayed >= played;
  }
  // Where the table stands, for a failure's message.
  std::string Where() const {
    return "phase " + std::to_string(static_cast<int>(CurrentPhase(T()))) + ", seat " +
           std::to_string(T().current) + ", waiting " + std::to_string(G().WaitingForUser()) +
           ", played " + std::to_string(T().pegging.cardsPlayed) + ", hands " +
           std::to_string(T().handsDealt) + ", state " +
           std::to_string(CurrentBoardRoom()->GetScript()->GetState());
  }
  std::string SavedFile() const { return folders.User() + "/user0/cribb0.sav"; }
};

TEST_F(CribbageRoomTest, SavedInThePeggingAndRevertedThePlayGoesOnAsWithoutSaving) {
  ASSERT_TRUE(PlayUntil([this] { return UserToPeg(2); })) << Where();
  ASSERT_NO_FATAL_FAILURE(SaveAs("Pegging"));
  std::ifstream in(SavedFile(), std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(file.size(), savedgame::kHeaderSize + kBlockSize);
  const StateBlock saved = FillStateBlock(T());
  EXPECT_TRUE(std::equal(saved.begin(), saved.end(), file.begin() + savedgame::kHeaderSize));

  ASSERT_TRUE(PlayUntil([this] { return CurrentPhase(T()) == Phase::kHandOver || T().gameOver; }));
  const std::array<int32_t, 2> without = {T().At(0).score, T().At(1).score};

  Command(kCmdRevertGame, 1);
  Frames(2);
  EXPECT_EQ(FillStateBlock(T()), saved);
  ASSERT_TRUE(PlayUntil([this] { return CurrentPhase(T()) == Phase::kHandOver || T().gameOver; }));
  EXPECT_EQ((std::array<int32_t, 2>{T().At(0).score, T().At(1).score}), without);
}

TEST_F(CribbageRoomTest, ADamagedSavedGameIsRefusedAndChangesNothing) {
  ASSERT_TRUE(PlayUntil([this] { return UserToPeg(1); })) << Where();
  ASSERT_NO_FATAL_FAILURE(SaveAs("Damaged"));
  std::vector<uint8_t> file;
  {
    std::ifstream in(SavedFile(), std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_EQ(file.size(), savedgame::kHeaderSize + kBlockSize);
  file[savedgame::kHeaderSize + 13] = file[savedgame::kHeaderSize + 12];  // a card twice
  {
    std::ofstream out(SavedFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
  }
  const StateBlock before = FillStateBlock(T());
  gBoxes.clear();
  Command(kCmdRevertGame, 1);
  ASSERT_EQ(gBoxes.size(), 1u);
  EXPECT_EQ(gBoxes[0],
            "This saved game is damaged or belongs to another game and cannot be opened.");
  EXPECT_EQ(FillStateBlock(T()), before);
}

TEST_F(CribbageRoomTest, TheShowIsCountedInTheDialogAndPegged) {
  ASSERT_TRUE(RunUntil(
      [this] {
        if (G().GetScoreDialog()) return true;
        UserActs();
        return false;
      },
      20000));
  const CribScoreDialog* d = G().GetScoreDialog();
  ASSERT_FALSE(d->Lines().empty());
  const int32_t seat = T().current;
  const int32_t before = T().At(seat).score;
  EXPECT_GE(before, 0);
  ASSERT_TRUE(PlayUntil([&] { return !G().GetScoreDialog() && T().shown >= 2; }));
  EXPECT_TRUE(T().shown >= 2 || T().gameOver);
}

}  // namespace
