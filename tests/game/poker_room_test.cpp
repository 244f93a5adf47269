// The poker room with the real shell and dialogs: a game saved between
// hands and opened again gives back the seats, bankrolls, dealer, level
// and hand count with the Ante dialog up; a damaged file is refused with
// the saved-game message and changes nothing; the Settings page locks its
// choice once a hand has been dealt.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/MenuBar.h"
#include "dialogs/BoardSave.h"
#include "dialogs/RulesDialog.h"
#include "dialogs/SavedGameFile.h"
#include "engine/MenuBar.h"
#include "engine/Random.h"
#include "games/poker/PokerDialogs.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerRecord.h"
#include "games/poker/RoomPoker.h"
#include "shell/BoardRoom.h"
#include "shell/MenuCommands.h"
#include "engine/MenuBar.h"
#include "tests/game/TrickRoomSupport.h"

namespace {

std::vector<std::string>& gBoxes = tricktest::Boxes();

class PokerRoomTest : public tricktest::TrickRoomWorld {
 protected:
  void SetUp() override {
    SetUpRoomWorld();
    if (HasFatalFailure()) return;
    app->random->Seed(5);
    PokerGame::SetSeed(77);
    Enter(kRoomPoker);
    ASSERT_TRUE(RunUntil([this] { return AnteUp(); }, 2000));
  }
  void TearDown() override {
    PokerGame::SetSeed(0);
    TrickRoomWorld::TearDown();
  }
  PokerGame& G() const { return *ThePokerGame(); }
  RoomPoker& R() const { return *TheRoomPoker(); }
  bool AnteUp() const {
    RoomPoker* room = TheRoomPoker();
    return room && ThePokerGame() && room->GetAnteDialog() && room->GetAnteDialog()->IsShown();
  }
  // One hand: the ante, then the person checks or calls and keeps his
  // cards, until the next Ante dialog.
  bool PlayHand() {
    R().GetAnteDialog()->GetAnte()->DoClick(0);
    return RunUntil(
        [this] {
          if (MakePlayDialog* m = R().GetMakePlayDialog(); m && m->IsShown()) m->GetCallCheck()->DoClick(0);
          if (DiscardDialog* d = R().GetDiscardDialog(); d && d->IsShown()) d->GetOK()->DoClick(0);
          return AnteUp();
        },
        20000);
  }
  std::array<uint8_t, poker::kRecordSize> Record() const {
    std::array<uint8_t, poker::kRecordSize> r{};
    poker::WriteRecord(poker::SaveOf(G().table), r.data());
    return r;
  }
  std::string SavedPath() const { return folders.User() + "/user0/poker0.sav"; }
};

TEST_F(PokerRoomTest, SavedBetweenHandsAndOpenedTheTableComesBack) {
  ASSERT_TRUE(PlayHand());
  ASSERT_TRUE(PlayHand());
  ASSERT_NO_FATAL_FAILURE(SaveAs("Two hands"));
  std::ifstream in(SavedPath(), std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(file.size(), savedgame::kHeaderSize + poker::kRecordSize);
  const auto saved = Record();
  EXPECT_EQ(G().table.handsPlayed, 2);

  ASSERT_TRUE(PlayHand());
  EXPECT_NE(Record(), saved);
  Command(kCmdRevertGame, 1);
  EXPECT_TRUE(gBoxes.empty());
  EXPECT_EQ(Record(), saved);
  EXPECT_TRUE(AnteUp());
  // The game goes on from there.
  ASSERT_TRUE(PlayHand());
  EXPECT_EQ(G().table.handsPlayed, 3);
}

TEST_F(PokerRoomTest, ADamagedSavedGameIsRefusedAndChangesNothing) {
  ASSERT_TRUE(PlayHand());
  ASSERT_NO_FATAL_FAILURE(SaveAs("One hand"));
  std::vector<uint8_t> file;
  {
    std::ifstream in(SavedPath(), std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_EQ(file.size(), savedgame::kHeaderSize + poker::kRecordSize);
  file[savedgame::kHeaderSize + 12] ^= 0x10;  // money out of nowhere at seat 0
  {
    std::ofstream out(SavedPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  }
  ASSERT_TRUE(PlayHand());
  const auto before = Record();
  Command(kCmdRevertGame, 1);
  ASSERT_EQ(gBoxes.size(), 1u);
  EXPECT_EQ(gBoxes[0], "This saved game is damaged or belongs to another game and cannot be opened.");
  EXPECT_EQ(Record(), before);
}

TEST_F(PokerRoomTest, TheWinningChoiceLocksOnceAHandIsDealt) {
  EXPECT_EQ(R().IsPreGame(), 1);
  ASSERT_TRUE(PlayHand());
  EXPECT_EQ(R().IsPreGame(), 0);
}

// The default table of eight: every seat is dealt five cards, the person's
// face up, and the money at the table stays 8 x $5,000.
TEST_F(PokerRoomTest, AFullTableDealsEveryoneFiveCards) {
  R().GetAnteDialog()->GetAnte()->DoClick(0);
  ASSERT_TRUE(RunUntil([this] {
    MakePlayDialog* m = R().GetMakePlayDialog();
    return m && m->IsShown();
  }, 5000));
  Shot("poker_table_eight");
  const poker::PokerTable& t = G().table;
  int64_t money = t.bets.GetRoundPot();
  for (int32_t s = 0; s < poker::kSeatCount; ++s) {
    SCOPED_TRACE(s);
    EXPECT_TRUE(t.seats[s].IsSeated());
    EXPECT_EQ(t.seats[s].cards.size(), 5u);
    money += t.seats[s].bankroll;
  }
  EXPECT_EQ(money, 40000);
  EXPECT_TRUE(t.seats[poker::kPersonSeat].show.faceUp);
}

}  // namespace
