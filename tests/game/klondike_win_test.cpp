// A whole game of Klondike, played to the win through the real program:
// WinMain on the headless backend with every part installed, started in
// the solitaire room, a stacked deal, and only mouse events from the
// scripted queue (right-clicks home, one drag, clicks on the stock).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/kiv/kivScript.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "solitaire/RoomSol.h"
#include "solitaire/SolHand.h"
#include "solitaire/Solitaire_Game.h"
#include "solitaire/games/Klondike.h"
#include "tests/game/GameRun.h"
#include "tests/game/ScriptedGame.h"
#include "tests/solitaire/klondike_world.h"

namespace {

// Where the deal puts things (game-area pixels).
constexpr int32_t kColumnX[7] = {140, 202, 263, 325, 386, 448, 509};
constexpr int32_t kColumnY = 18;
constexpr int32_t kFan = 17;
constexpr int32_t kStockClickX = 176, kStockClickY = 330;
constexpr int32_t kWasteClickX = 255, kWasteClickY = 312;
constexpr int32_t kFoundationX = 73, kDiamondsFoundationY = 113;

// What the run saw, sampled every frame.
struct Watch {
  int32_t mostHome = 0;
  bool won = false;
  bool reachedEnd = false;  // the room script went on to the win animation or the standings
  bool dealt = false;
  bool draggedCardFollowed = false;
  uint64_t shotAfterDeal = 0, shotDuringDrag = 0, shotAfterWin = 0;
  // Past this the run is stopped: something held it up.
  uint64_t deadline = 0;
  bool timedOut = false;
  uint32_t feltPixel = 0, cardPixel = 0;
};

Watch gWatch;
using gametest::Shot;

class WatchingGame : public Game {
 public:
  bool DoFrame() override {
    const bool worked = Game::DoFrame();
    plat::HeadlessBackend* backend = gametest::RunBackend();
    if (backend != nullptr && gWatch.deadline != 0 && backend->Clock() > gWatch.deadline) {
      gWatch.timedOut = true;
      RequestQuit(1);
    }
    auto* k = dynamic_cast<Klondike*>(CurrentSolGame());
    if (!worked || k == nullptr || backend == nullptr) return worked;
    const uint64_t now = backend->Clock();
    if (k->GetPileCount() == Klondike::kPiles && k->GetPile(6)->Size() == 7) gWatch.dealt = true;
    if (k->foundationCount > gWatch.mostHome) gWatch.mostHome = k->foundationCount;
    if (k->IsWon()) gWatch.won = true;
    kivScript* script = k->GetRoomScript();
    if (script != nullptr && k->gameOver && script->GetState() >= 4) gWatch.reachedEnd = true;
    if (gWatch.shotAfterDeal != 0 && now >= gWatch.shotAfterDeal) {
      gWatch.shotAfterDeal = 0;
      gWatch.feltPixel = backend->Pixel(600, 300);
      gWatch.cardPixel = backend->Pixel(kColumnX[6] + 46, kColumnY + 6 * kFan + 24);
      Shot("klondike_deal");
    }
    if (gWatch.shotDuringDrag != 0 && now >= gWatch.shotDuringDrag) {
      gWatch.shotDuringDrag = 0;
      SolCard* d6 = k->GetPile(0)->GetTopCard();
      gWatch.draggedCardFollowed = d6 != nullptr && d6->IsDragging() && d6->GetX() < kColumnX[0];
      Shot("klondike_drag");
    }
    if (gWatch.shotAfterWin != 0 && now >= gWatch.shotAfterWin) {
      gWatch.shotAfterWin = 0;
      Shot("klondike_won");
    }
    return worked;
  }
};

class KlondikeWin : public gametest::ScriptedRun {
 protected:
  void SetUp() override {
    StartWholeGame(hooks, Klondike::kNumber, false);
    soltest::StackedLayout() = soltest::WinningLayout();
    soltest::UseStackedLayout() = true;
    Solitaire_Game::SetShuffleHook(&soltest::StackedShuffle);
    gWatch = Watch();
  }
  void TearDown() override {
    Solitaire_Game::SetShuffleHook(nullptr);
    soltest::UseStackedLayout() = false;
    ScriptedRun::TearDown();
  }

  void Click(bool right, int32_t x, int32_t y) {
    headless.Backend().QueueClick(at, x, y, right);
    at += kGap;
  }
  void Mouse(plat::MsgKind kind, int32_t x, int32_t y, uint32_t mods) {
    plat::Message m;
    m.kind = kind;
    m.x = x;
    m.y = y;
    m.mods = mods;
    headless.Backend().QueueAt(at, m);
    at += kStep;
  }
  // Right-clicks the top cards of a column until `count` of them went home.
  void SendColumnHome(int32_t column, int32_t count) {
    for (int32_t k = column; k > column - count; --k)
      Click(true, kColumnX[column] + 20, kColumnY + kFan * k + 8);
  }

  static constexpr uint64_t kGap = 1500;  // time for a flight home at game speed 4
  static constexpr uint64_t kStep = 100;
  uint64_t at = 6000;  // the room is up and dealt well before this
  gametest::GameHooks<WatchingGame> hooks;
};

TEST_F(KlondikeWin, AStackedDealIsPlayedToTheWinWithTheMouse) {
  gWatch.shotAfterDeal = at - 500;
  // The four short columns of one suit each go home, lowest card first.
  for (const auto& [column, count] : soltest::WinningColumnOrder()) {
    if (column == 0) {
      // The six of diamonds goes home by hand: a drag onto the foundation.
      const int32_t x = kColumnX[0] + 10, y = kColumnY + 5;
      Mouse(plat::MsgKind::LButtonDown, x, y, plat::kModLeftButton);
      gWatch.shotDuringDrag = at + 50;
      Mouse(plat::MsgKind::MouseMove, 110, 70, plat::kModLeftButton);
      Mouse(plat::MsgKind::MouseMove, kFoundationX + 10, kDiamondsFoundationY + 5,
            plat::kModLeftButton);
      Mouse(plat::MsgKind::LButtonUp, kFoundationX + 10, kDiamondsFoundationY + 5, 0);
      at += kGap;
      continue;
    }
    SendColumnHome(column, count);
  }
  // The stock turns three at a time; each three go home top first.
  for (int32_t turn = 0; turn < 8; ++turn) {
    Click(false, kStockClickX, kStockClickY);
    for (int32_t i = 0; i < 3; ++i) Click(true, kWasteClickX, kWasteClickY);
  }
  const uint64_t lastMove = at;
  gWatch.shotAfterWin = lastMove + 1000;
  // A click ends the win animation; Enter answers the standings (the
  // window does not close while a dialog is up); then the window closes.
  headless.Backend().QueueClick(lastMove + 1500, 600, 470);
  headless.Backend().QueueKey(lastMove + 2500, plat::VK_RETURN, 13);
  headless.Backend().QueueKey(lastMove + 3500, plat::VK_RETURN, 13);
  plat::Message close;
  close.kind = plat::MsgKind::Close;
  headless.Backend().QueueAt(lastMove + 5000, close);
  gWatch.deadline = lastMove + 60000;

  EXPECT_EQ(WinMain(""), 0);
  EXPECT_FALSE(gWatch.timedOut);
  EXPECT_TRUE(gWatch.dealt);
  EXPECT_TRUE(gWatch.draggedCardFollowed);
  EXPECT_EQ(gWatch.mostHome, 52);
  EXPECT_TRUE(gWatch.won);
  EXPECT_TRUE(gWatch.reachedEnd);
  // The picture after the deal: felt at the right edge, a white card face
  // on the last column.
  const uint32_t card = gWatch.cardPixel;
  EXPECT_GT(((card >> 16) & 0xFF) + ((card >> 8) & 0xFF) + (card & 0xFF), 600u) << std::hex << card;
  EXPECT_NE(gWatch.feltPixel, card);
  EXPECT_GE(headless.Backend().Clock(), lastMove);
}

}  // namespace
