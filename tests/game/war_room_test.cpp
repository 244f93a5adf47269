// The War room with every part installed, its frame loop run pass by pass
// on the virtual clock: a game saved in the middle of a war and played on
// from the reverted file, a damaged saved game refused, the standings
// during a game, the Settings page and its lock, the space bar and the
// menu's Play Card, and a computer taking over a waiting person's seat.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "dialogs/RulesDialog.h"
#include "dialogs/SavedGameFile.h"
#include "dialogs/WarPage.h"
#include "engine/MenuBar.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "games/family/war/RoomWar.h"
#include "games/family/war/WarCard.h"
#include "games/family/war/WarGame.h"
#include "games/family/war/WarRecord.h"
#include "games/family/war/WarStandings.h"
#include "shell/BoardRoom.h"
#include "shell/UserProfile.h"
#include "shell/players/BoardCharacter.h"
#include "tests/game/TrickRoomSupport.h"

namespace {

using namespace war;

std::vector<std::string>& gBoxes = tricktest::Boxes();
constexpr int32_t kPlayCard = 40109;
constexpr int32_t kSettings = 40165;

class WarRoomTest : public tricktest::TrickRoomWorld {
 protected:
  void SetUp() override {
    SetUpRoomWorld();
    if (HasFatalFailure()) return;
    // Ann is the one person signed in: she sits at the bottom.
    game->players[0].SetName("Ann");
    game->players[0].picture = 3;
    game->players[0].kind = SignedInPlayer::kPerson;
    app->random->Seed(5);
    // The same deal every time.
    WarGame::SetDeckSeed(21);
    Enter(kRoomWar);
    ASSERT_TRUE(RunUntil([this] { return TheWarGame() && G().PersonMayPlay(); }, 3000));
  }

  void TearDown() override {
    WarGame::SetDeckSeed(0);
    TrickRoomWorld::TearDown();
  }

  WarGame& G() const { return *TheWarGame(); }
  const WarTable& T() const { return G().Table(); }
  // The person plays whenever the game lets him.
  bool PlayUntil(const std::function<bool()>& done, int32_t limit = 60000) {
    return RunUntil(
        [&] {
          if (done()) return true;
          if (G().PersonMayPlay()) G().PlayPersonCard();
          return false;
        },
        limit);
  }
  bool InAWar() const { return G().PersonMayPlay() && T().record.inWar && !T().battlePile.empty(); }
  std::array<uint8_t, kRecordSize> Record() const {
    std::array<uint8_t, kRecordSize> r{};
    WriteRecord(T(), 0, r.data());
    return r;
  }
  // Where the game ends from here with the person playing every card.
  struct End {
    int32_t topWon, tied, battles;
    size_t topCards;
    bool operator==(const End&) const = default;
  };
  // Where the game stands after `more` battles from here with the person
  // playing every card.
  End PlayOnFor(int32_t more) {
    const int32_t until = T().record.battles + more;
    EXPECT_TRUE(PlayUntil([this, until] { return T().record.battles >= until && G().PersonMayPlay(); }));
    return {T().topWon, T().tiedGame, T().record.battles, T().Side(kTopSide).pile.size()};
  }
  // A 9-war game: long enough that 25 battles never end it.
  void NineWars() {
    uint8_t block[28] = {};
    GetProfileGameBlock(kRoomWar, game->profile, block, 28);
    block[WarGame::kWinningOffset] = 2;
    SetProfileGameBlock(kRoomWar, game->profile, block, 28);
    CurrentBoardRoom()->SettingsChanged();
  }
  // Types a key: Return for 13, else the character.
  void Key(uint8_t c) {
    const uint64_t t = Now() + 20;
    Backend().QueueKey(t, c == 13 ? static_cast<uint32_t>(plat::VK_RETURN) : c, c);
    while (Now() <= t + 40) Frame();
  }
};

TEST_F(WarRoomTest, AGameSavedInAWarIsRevertedWithItsCardsInPlaceAndPlaysOnTheSame) {
  NineWars();
  ASSERT_TRUE(PlayUntil([this] { return InAWar(); }));
  ASSERT_NO_FATAL_FAILURE(SaveAs("In a war"));
  std::ifstream in(folders.User() + "/user0/war0.sav", std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(file.size(), savedgame::kHeaderSize + kRecordSize);
  const auto saved = Record();
  const std::vector<TableCard> onTable = T().battlePile;

  app->random->Seed(99);
  const End without = PlayOnFor(25);
  ASSERT_FALSE(T().roundOver);

  Command(kCmdRevertGame, 1);
  EXPECT_TRUE(gBoxes.empty()) << (gBoxes.empty() ? "" : gBoxes[0]);
  EXPECT_EQ(Record(), saved);
  // Every card of the war lies where it lay, face up or face down.
  ASSERT_EQ(T().battlePile.size(), onTable.size());
  for (const TableCard& c : onTable) {
    WarCard* card = G().CardOf(c.card);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->IsShown());
    EXPECT_EQ(card->GetX(), c.x);
    EXPECT_EQ(card->GetY(), c.y);
    EXPECT_EQ(card->IsFaceUp() != 0, c.faceUp) << int(c.card);
  }
  EXPECT_TRUE(G().PersonMayPlay());
  app->random->Seed(99);
  EXPECT_EQ(PlayOnFor(25), without);
}

TEST_F(WarRoomTest, ADamagedSavedGameIsRefusedAndTheGameGoesOn) {
  ASSERT_TRUE(PlayUntil([this] { return T().record.battles >= 3 && G().PersonMayPlay(); }));
  ASSERT_NO_FATAL_FAILURE(SaveAs("Three battles"));
  const std::string path = folders.User() + "/user0/war0.sav";
  std::vector<uint8_t> file;
  {
    std::ifstream in(path, std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_EQ(file.size(), savedgame::kHeaderSize + kRecordSize);
  file[savedgame::kHeaderSize + 244] = 7;  // a turn index that names nobody
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  }
  const auto before = Record();
  Command(kCmdRevertGame, 1);
  EXPECT_FALSE(gBoxes.empty());
  EXPECT_EQ(Record(), before);
  EXPECT_TRUE(G().PersonMayPlay());
  const int16_t battles = T().record.battles;
  ASSERT_TRUE(PlayUntil([this, battles] { return T().record.battles > battles; }));
}

TEST_F(WarRoomTest, TheStandingsDuringAGameShowTheTanksAndNoWinner) {
  ASSERT_TRUE(PlayUntil([this] { return T().record.battles >= 1 && G().PersonMayPlay(); }));
  CurrentBoardRoom()->ShowStandings();
  Frames(2);
  WarStandingsDialog* d = G().Standings();
  ASSERT_NE(d, nullptr);
  ASSERT_NE(d->GetTitle(), nullptr);
  EXPECT_STREQ(d->GetTitle()->GetText(), "Current Standings");
  EXPECT_FALSE(d->WinnerShown());
  BoardCharacter* top = G().Character(kTopSeat);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(std::string(d->Cell(0, 0)->GetText()), top->GetName());
  EXPECT_STREQ(d->Cell(0, 1)->GetText(), "3");
  EXPECT_STREQ(d->Cell(1, 1)->GetText(), "3");
  // The room script waits while the dialog is up.
  const int16_t battles = T().record.battles;
  Frames(200);
  EXPECT_EQ(T().record.battles, battles);
  Key(13);
  Frames(2);
  EXPECT_EQ(G().Standings(), nullptr);
}

TEST_F(WarRoomTest, TheSpaceBarAndPlayCardPlayOnlyWhenThePersonMayPlay) {
  const size_t before = T().Side(kBottomSide).pile.size();
  ASSERT_EQ(T().CurrentSide(), kBottomSide);
  kivEvent space;
  space.type = kivEvent::kKeyChar;
  space.key = ' ';
  EXPECT_EQ(CurrentBoardRoom()->HandleEvent(space), 1);
  EXPECT_FALSE(G().PersonMayPlay());
  EXPECT_EQ(T().Side(kBottomSide).pile.size(), before - 1);
  // While the card flies and the events run, neither plays again.
  kivEvent again;
  again.type = kivEvent::kKeyChar;
  again.key = ' ';
  EXPECT_EQ(CurrentBoardRoom()->HandleEvent(again), 0);
  EXPECT_EQ(G().PlayCardCommand(), 0);
  EXPECT_EQ(T().Side(kBottomSide).pile.size(), before - 1);
  // The next turn: the menu's Play Card through the real command path,
  // and then a click on the pile.
  ASSERT_TRUE(RunUntil([this] { return G().PersonMayPlay(); }, 3000));
  int16_t battles = T().record.battles;
  Command(kPlayCard);
  ASSERT_TRUE(RunUntil([this, battles] { return T().record.battles > battles; }, 3000));
  ASSERT_TRUE(RunUntil([this] { return G().PersonMayPlay(); }, 3000));
  battles = T().record.battles;
  const uint64_t t = Now() + 20;
  Backend().QueueClick(t, kPileX + 30, kBottomPileY + 40);
  while (Now() <= t + 40) Frame();
  ASSERT_TRUE(RunUntil([this, battles] { return T().record.battles > battles; }, 3000));
}

TEST_F(WarRoomTest, TheGameLengthIsLockedOnceTheFirstCardIsPlayed) {
  EXPECT_EQ(CurrentBoardRoom()->IsPreGame(), 1);
  Command(kSettings);
  ASSERT_NE(gRulesDialog, nullptr);
  ASSERT_NE(gRulesDialog->warPage, nullptr);
  WarPage& page = *gRulesDialog->warPage;
  EXPECT_EQ(page.lengthGroup->GetSelectedId(), 0);
  EXPECT_EQ(page.terrainGroup->GetSelectedId(), 0);
  EXPECT_TRUE(page.helicopter->IsChecked());
  EXPECT_TRUE(page.length[1]->IsEnabled());
  // A 6-war game chosen before the first card gives both players six tanks.
  page.lengthGroup->SelectId(1);
  page.markingsGroup->SelectId(1);
  gRulesDialog->Accept();
  Frames(2);
  const uint8_t* block = game->profile.GameBlock(kRoomWar);
  EXPECT_EQ(block[WarGame::kWinningOffset], 1);
  EXPECT_EQ(block[WarGame::kMarkingsOffset], 1);
  EXPECT_EQ(T().Side(kTopSide).tanks.tanksLeft, 6);
  EXPECT_EQ(T().Side(kBottomSide).tanks.tanksLeft, 6);
  G().PlayPersonCard();
  EXPECT_EQ(CurrentBoardRoom()->IsPreGame(), 0);
  ASSERT_TRUE(RunUntil([this] { return G().PersonMayPlay(); }, 3000));
  Command(kSettings);
  ASSERT_NE(gRulesDialog, nullptr);
  ASSERT_NE(gRulesDialog->warPage, nullptr);
  WarPage& later = *gRulesDialog->warPage;
  EXPECT_FALSE(later.length[0]->IsEnabled());
  EXPECT_TRUE(later.terrain[1]->IsEnabled());
  kivEvent hover;
  hover.type = kivEvent::kMouseMove;
  hover.x = later.length[2]->GetX() + 5;
  hover.y = later.length[2]->GetY() + 5;
  const char* help = gRulesDialog->HelpFor(hover);
  ASSERT_NE(help, nullptr);
  EXPECT_STREQ(help, "This setting can only be changed at the start of a new game.");
  gRulesDialog->Cancel();
  Frames(2);
}

}  // namespace
