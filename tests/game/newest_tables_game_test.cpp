// The six newest solitaire tables and Bowling in the whole program: each
// game opens in the solitaire room on the built resources, deals as its
// rules say, and answers the player's first click on the stock or on the
// current card. Set VARDEK_SHOTS to a folder to keep a picture of each
// table after the deal and after the click.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "solitaire/SolHand.h"
#include "solitaire/Solitaire_Game.h"
#include "solitaire/Stock.h"
#include "solitaire/games/EuchreSol.h"
#include "solitaire/games/EuchreSolDialogs.h"
#include "tests/game/GameRun.h"
#include "tests/game/ScriptedGame.h"

namespace {

// One table: where the player clicks after the deal, and what the deal and
// the click leave on the table.
struct Table {
  const char* name;
  int32_t number;
  int32_t clickX, clickY;
  bool rightClick;
  int32_t pile;        // the pile whose top card the click changes (-1: none)
  int32_t stockDealt;  // the stock's count after the deal
  int32_t stockAfter;  // after the click
  bool bidDialog;      // Euchre's bid dialog waits after the deal
};

// What the run saw at its two moments.
struct Seen {
  int32_t number = -1;
  int32_t stockDealt = -1, stockAfter = -1;
  SolCard* topDealt = nullptr;
  SolCard* topAfter = nullptr;
  bool bidDialog = false;
};

constexpr uint64_t kDealt = 6000;    // the room is up and dealt
constexpr uint64_t kClicked = 9000;  // the click's card has landed
Seen gSeen;
const Table* gTable = nullptr;
uint64_t gNextLook = 0;
using gametest::Shot;

class LookingGame : public Game {
 public:
  bool DoFrame() override {
    const bool worked = Game::DoFrame();
    Solitaire_Game* table = CurrentSolGame();
    plat::HeadlessBackend* backend = gametest::RunBackend();
    if (backend == nullptr || gTable == nullptr || table == nullptr || gNextLook == 0 ||
        backend->Clock() < gNextLook)
      return worked;
    const int32_t stock = table->stock != nullptr ? table->stock->GetCount() : -1;
    SolHand* pile = gTable->pile >= 0 ? table->GetPile(gTable->pile) : nullptr;
    SolCard* top = pile != nullptr ? pile->GetTopCard() : nullptr;
    const std::string name = std::string("table_") + gTable->name;
    if (gNextLook == kDealt) {
      gSeen.number = table->GetGameNumber();
      gSeen.stockDealt = stock;
      gSeen.topDealt = top;
      auto* euchre = dynamic_cast<EuchreSol*>(table);
      gSeen.bidDialog = euchre != nullptr && euchre->GetBidDialog() != nullptr &&
                        euchre->GetBidDialog()->IsShown();
      Shot(name + "_dealt");
      gNextLook = kClicked;
    } else {
      gSeen.stockAfter = stock;
      gSeen.topAfter = top;
      Shot(name + "_clicked");
      gNextLook = 0;
    }
    return worked;
  }
};

class NewestTables : public gametest::ScriptedRun, public ::testing::WithParamInterface<Table> {
 protected:
  void SetUp() override {
    gTable = &GetParam();
    gSeen = Seen();
    gNextLook = kDealt;
    StartWholeGame(hooks, GetParam().number, false);
  }
  void TearDown() override {
    ScriptedRun::TearDown();
    gTable = nullptr;
  }
  gametest::GameHooks<LookingGame> hooks;
};

TEST_P(NewestTables, DealsAndAnswersTheFirstClick) {
  const Table& t = GetParam();
  Backend().QueueClick(kDealt + 500, t.clickX, t.clickY, t.rightClick);
  plat::Message close;
  close.kind = plat::MsgKind::Close;
  Backend().QueueAt(kClicked + 1000, close);
  EXPECT_EQ(WinMain(""), 0);
  EXPECT_EQ(gSeen.number, t.number);
  EXPECT_EQ(gSeen.bidDialog, t.bidDialog);
  EXPECT_EQ(gSeen.stockDealt, t.stockDealt);
  EXPECT_EQ(gSeen.stockAfter, t.stockAfter);
  if (t.pile >= 0) {
    EXPECT_NE(gSeen.topAfter, nullptr);
    EXPECT_NE(gSeen.topAfter, gSeen.topDealt);
  }
}

// Fast 21 and Best 21: a right-click discards the current card, the next
// comes up; the grid games: a click on the stock turns a card onto the
// waste (with the grid full, the waste's card goes under the stock);
// Bowling: the stock turns a card onto the ball; Euchre: the bid dialog
// waits, and a click on the stock deals nothing.
INSTANTIATE_TEST_SUITE_P(
    Games, NewestTables,
    ::testing::Values(Table{"Fast21", 130, 330, 345, true, 4, 51, 50, false},
                      Table{"Best21", 131, 330, 365, true, 5, 51, 50, false},
                      Table{"Euchre", 135, 120, 80, false, -1, 18, 18, true},
                      Table{"ThreeTowers", 146, 280, 345, false, 1, 23, 22, false},
                      Table{"Sum11", 147, 280, 345, false, 1, 29, 29, false},
                      Table{"Pick2", 148, 280, 366, false, 1, 18, 18, false},
                      Table{"Bowling", 103, 500, 80, false, 10, 52, 51, false}),
    [](const ::testing::TestParamInfo<Table>& info) { return std::string(info.param.name); });

}  // namespace
