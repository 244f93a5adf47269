// The Gin Rummy room with every part installed, its frame loop run pass by
// pass on the virtual clock: saving at the user's draw and going on from
// the reverted file, a damaged file refused, the game kind changed before
// the first hand and during play, the computer's cards shown with the
// GinShowAllCards setting, the stock refused at the first turn, and New
// Game answered No. The user's moves go through the calls the cards, the
// stock and the buttons make.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/SavedGameFile.h"
#include "engine/Application.h"
#include "engine/IniFile.h"
#include "engine/MenuBar.h"
#include "engine/kiv/kivScript.h"
#include "games/cribgin/gin/GinAI.h"
#include "games/cribgin/gin/GinCard.h"
#include "games/cribgin/gin/GinGame.h"
#include "games/cribgin/gin/GinRecord.h"
#include "games/cribgin/gin/GinScoreSheet.h"
#include "games/cribgin/gin/RoomGin.h"
#include "shell/BoardRoom.h"
#include "tests/game/TrickRoomSupport.h"

namespace {

std::vector<std::string>& gBoxes = tricktest::Boxes();

uint32_t gDealSeed = 17;
void StackedDeal(CardList& order) { tricktest::SeededOrder(order, gDealSeed); }

// A seed whose deal the computer, deciding first, passes (an upcard of 4
// or more, so its choice is not left to chance).
uint32_t SeedTheComputerPasses() {
  for (uint32_t seed = 1; seed < 500; ++seed) {
    GinTableState t;
    gin::NewMatch(t, gin::Options());
    t.seats[1].isComputer = 1;
    gin::StartHand(t);
    CardList order = gin::ShuffledOrder(*std::make_unique<Random>());
    tricktest::SeededOrder(order, seed);
    gin::Deal(t, order);
    Random r;
    GinAI ai(r);
    if (t.DiscardTop().Rank() >= 4 && !ai.WantsDiscard(t)) return seed;
  }
  return 17;
}

class GinRoomTest : public tricktest::TrickRoomWorld {
 protected:
  void SetUp() override {
    gDealSeed = 17;
    Start({});
  }
  void Start(const std::function<void(UserProfile&)>& adjust) {
    SetUpRoomWorld(adjust);
    if (HasFatalFailure()) return;
    game->players[0].SetName("Ann");
    game->players[0].picture = 3;
    game->players[0].kind = SignedInPlayer::kPerson;
    GinGame::SetShuffleHook(&StackedDeal);
    app->random->Seed(5);
    Enter(kRoomGinRummy);
    ASSERT_TRUE(RunUntil([this] { return TheGinGame() && T().phase == gin::kUpcard; }, 3000));
  }
  void TearDown() override {
    GinGame::SetShuffleHook(nullptr);
    TrickRoomWorld::TearDown();
  }

  GinGame& G() const { return *TheGinGame(); }
  GinTableState& T() const { return G().table; }
  bool UserToDraw() const { return G().PersonMayAct() && G().drawAllowed; }
  // The deal's animation is over.
  bool Dealt() const { return G().HandDealt(); }
  // The user's move as the computer player would choose it.
  bool UserActs() {
    GinGame& g = G();
    if (g.scoreDialog) {
      g.scoreDialog->Close();
      return true;
    }
    if (!g.PersonMayAct()) return false;
    Random r;
    r.Seed(3);
    GinAI ai(r);
    switch (T().phase) {
      case gin::kUpcard:
        if (!g.drawAllowed) return false;
        ai.WantsDiscard(T()) ? g.PersonTakesDiscard() : g.PersonPasses();
        return true;
      case gin::kDraw:
        if (!g.drawAllowed) return false;
        ai.WantsDiscard(T()) ? g.PersonTakesDiscard() : g.PersonDrawsStock();
        return true;
      case gin::kUpcardDiscard:
      case gin::kDiscard: {
        const GinDiscardChoice c = ai.PickDiscard(T());
        if (c.knock) g.PersonKnocks();
        g.PersonDiscards(c.card);
        return true;
      }
      default:
        return false;
    }
  }
  bool PlayUntil(const std::function<bool()>& done, int32_t limit = 40000) {
    return RunUntil(
        [&] {
          if (done()) return true;
          UserActs();
          return false;
        },
        limit);
  }
  std::array<uint8_t, gin::kRecordSize> Record() const {
    std::array<uint8_t, gin::kRecordSize> r{};
    gin::FillRecord(T(), r.data());
    return r;
  }
  std::string SavedFile() const { return folders.User() + "/user0/gin0.sav"; }
};

TEST_F(GinRoomTest, SavedAtTheDrawTheRevertedFileGoesOnFromTheSameTurn) {
  ASSERT_TRUE(PlayUntil([this] { return UserToDraw() && T().phase == gin::kDraw && T().turnCount >= 2; }));
  SaveAs("At the draw");
  std::ifstream in(SavedFile(), std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(file.size(), savedgame::kHeaderSize + gin::kRecordSize);
  const auto saved = Record();
  // A turn or more on (or the hand's end, its sheet put away), then back
  // to the file.
  const int32_t stock = T().StockCount();
  ASSERT_TRUE(PlayUntil([&] { return (UserToDraw() && T().StockCount() < stock) || G().scoreDialog; }));
  if (GinScoreDialog* sheet = G().scoreDialog) {
    G().ForgetScoreSheet(sheet);
    sheet->Dispose();
    Frames(2);
  }
  Command(kCmdRevertGame, 1);
  EXPECT_TRUE(gBoxes.empty());
  const auto back = Record();
  for (size_t i = 0; i < back.size(); ++i) EXPECT_EQ(back[i], saved[i]) << "byte " << i;
  EXPECT_TRUE(RunUntil([this] { return UserToDraw(); }, 200));
  EXPECT_EQ(Record(), saved);
  // The hand goes on to its end from there.
  EXPECT_TRUE(PlayUntil([this] { return G().handScored || T().phase == gin::kBetweenHands; }));
}

TEST_F(GinRoomTest, ADamagedSavedGameIsRefusedAndChangesNothing) {
  ASSERT_TRUE(PlayUntil([this] { return UserToDraw() && T().phase == gin::kDraw; }));
  SaveAs("To damage");
  std::vector<uint8_t> file;
  {
    std::ifstream in(SavedFile(), std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_EQ(file.size(), savedgame::kHeaderSize + gin::kRecordSize);
  file[savedgame::kHeaderSize + gin::kDeckOffset + 1] = file[savedgame::kHeaderSize + gin::kDeckOffset];
  {
    std::ofstream out(SavedFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  }
  const auto before = Record();
  Command(kCmdRevertGame, 1);
  ASSERT_EQ(gBoxes.size(), 1u);
  EXPECT_EQ(gBoxes[0], "This saved game is damaged or belongs to another game and cannot be opened.");
  EXPECT_EQ(Record(), before);
}

TEST_F(GinRoomTest, TheGameKindChangesBeforeTheFirstHandOnly) {
  auto setKind = [this](uint8_t kind) {
    uint8_t block[UserProfile::kGameBlockSize] = {};
    GetProfileGameBlock(kRoomGinRummy, game->profile, block, sizeof block);
    block[0] = kind;
    block[1] = 1;
    SetProfileGameBlock(kRoomGinRummy, game->profile, block, sizeof block);
    CurrentBoardRoom()->SettingsChanged();
  };
  // Before anyone played: a new match of Oklahoma Gin.
  setKind(gin::kOklahomaGin);
  ASSERT_TRUE(RunUntil([this] { return T().phase == gin::kUpcard && T().options.gameType == gin::kOklahomaGin; }, 3000));
  EXPECT_EQ(T().knockLimit, gin::KnockLimitFor(gin::kOklahomaGin, T().upcardRank));
  EXPECT_EQ(T().upcardRank, T().DiscardTop().Rank());
  // During play only the manual sort takes effect.
  ASSERT_TRUE(PlayUntil([this] { return T().phase == gin::kDraw; }));
  setKind(gin::kGinRummy);
  Frames(5);
  EXPECT_EQ(T().options.gameType, gin::kOklahomaGin);
  EXPECT_EQ(T().options.manualSort, 1);
}

class GinUpcardTest : public GinRoomTest {
 protected:
  void SetUp() override {
    gDealSeed = SeedTheComputerPasses();
    Start({});
  }
};

TEST_F(GinUpcardTest, TheStockIsRefusedAtTheFirstTurnAndNewGameAnsweredNoChangesNothing) {
  // The computer passed: the user decides on the upcard.
  ASSERT_TRUE(RunUntil([this] { return UserToDraw() && T().phase == gin::kUpcard; }, 3000));
  const auto before = Record();
  // A click on the stock: the message (its own loop runs until the Return
  // answers it); no card drawn, and the choice is still the user's.
  const uint64_t t0 = Now();
  Backend().QueueClick(t0 + 20, gin::kStockX + 30, gin::kStockY + 50);
  Backend().QueueKey(t0 + 400, plat::VK_RETURN, 13);
  RunUntil([&] { return Now() > t0 + 700; }, 200);
  EXPECT_EQ(Record(), before);
  EXPECT_TRUE(UserToDraw());
  // New Game, No: the same hand.
  plat::Message m;
  m.kind = plat::MsgKind::Command;
  m.param1 = kCmdNewGame;
  Backend().QueueAt(Now() + 20, m);
  Backend().QueueKey(Now() + 300, plat::VK_ESCAPE, 27);
  Frames(60);
  EXPECT_EQ(Record(), before);
}

class GinShowAllTest : public GinRoomTest {
 protected:
  void SetUp() override {}
};

TEST_F(GinShowAllTest, TheComputersCardsShowTheirFacesWithTheSetting) {
  Start({});
  ASSERT_FALSE(HasFatalFailure());
  for (Card c : T().seats[1].hand) EXPECT_FALSE(G().ActorOf(c)->IsFaceUp());
  app->settings->WriteInt("GinShowAllCards", 1);
  // The setting is read at every hand.
  ASSERT_TRUE(PlayUntil([this] { return G().handScored; }));
  ASSERT_TRUE(PlayUntil([this] { return T().phase == gin::kUpcard && !G().handScored && Dealt(); }));
  for (Card c : T().seats[1].hand) EXPECT_TRUE(G().ActorOf(c)->IsFaceUp());
  app->settings->WriteInt("GinShowAllCards", 0);
}

}  // namespace
