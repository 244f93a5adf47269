// A layout made with the mouse through the real program: WinMain on the
// headless backend, the lobby's Mahjong table, the selection room's
// Davivud Aveze button and its "Layout Maker" choice; tiles added on the
// grid by clicks, one stacked half over another, one dragged to a new place
// and one taken away with the right button; "Done...", the name typed into
// "Layout Name" and OK; the Settings dialog that comes back with the new
// layout chosen, and its OK deals it; the game played to its end by mouse;
// "New Layout" in "Play Again?" lists it in "Select Layout" with its
// picture, and Cancel goes back to the lobby. The file is then in the
// user's folder, whole, and block 15 names the layout and counts the game.
//
// Set VARDEK_SHOTS to a folder to keep pictures of the maker and dialogs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "dialogs/RulesDialog.h"
#include "engine/controls/kivListBox.h"
#include "mahjong/LayoutFormat.h"
#include "mahjong/LayoutNameDialog.h"
#include "mahjong/MahjongDialogs.h"
#include "mahjong/RoomMahJongSelection.h"
#include "mahjong/Tile.h"
#include "mahjong/TileLayout.h"
#include "mahjong/TilematchTable.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "tests/game/GameRun.h"
#include "tests/game/MahjongSteps.h"
#include "tests/game/ScriptedGame.h"
#include "tests/mahjong/mahjong_world.h"

namespace {

using gametest::ClickOn;
using gametest::Shot;

constexpr const char* kName = "Pagoda";
constexpr int32_t kDoneCommand = 50008;

struct Seen {
  bool makerOpened = false;
  int32_t tilesBuilt = 0;
  int32_t highestStack = 6;
  bool dragMoved = false;
  bool rightClickRemoved = false;
  bool nameDialogShown = false;
  bool settingsBack = false;
  std::string settingsChoice;
  int32_t tilesDealt = 0;
  int32_t pairsClicked = 0;
  bool scoreShown = false;
  bool listedInSelectLayout = false;
  bool previewShown = false;
  bool backInLobby = false;
};
Seen gSeen;

// For the anchor (a, b): a point 22 and 15 pixels into a tile standing
// there on the ground, which lies on the face of a new tile at any level.
int32_t PointX(int32_t a) { return 16 * a + 81; }
int32_t PointY(int32_t b) { return 21 * b + 81; }
using mjtest::FaceX;
using mjtest::FaceY;

void Mouse(uint64_t at, plat::MsgKind kind, int32_t x, int32_t y, uint32_t mods) {
  plat::Message m;
  m.kind = kind;
  m.x = x;
  m.y = y;
  m.mods = mods;
  gametest::RunBackend()->QueueAt(at, m);
}

// Pressed and released 40 ms apart.
void Press(uint64_t at, int32_t x, int32_t y, bool right = false) {
  const uint32_t button = right ? plat::kModRightButton : plat::kModLeftButton;
  Mouse(at, right ? plat::MsgKind::RButtonDown : plat::MsgKind::LButtonDown, x, y, button);
  Mouse(at + 40, right ? plat::MsgKind::RButtonUp : plat::MsgKind::LButtonUp, x, y, 0);
}

void DragTo(uint64_t at, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  Mouse(at, plat::MsgKind::LButtonDown, fromX, fromY, plat::kModLeftButton);
  Mouse(at + 40, plat::MsgKind::MouseMove, (fromX + toX) / 2, (fromY + toY) / 2,
        plat::kModLeftButton);
  Mouse(at + 80, plat::MsgKind::MouseMove, toX, toY, plat::kModLeftButton);
  Mouse(at + 120, plat::MsgKind::LButtonUp, toX, toY, 0);
}

Tile* TileAt(TilematchTable* table, int32_t x, int32_t y, int32_t z) {
  TileLayout* grid = table->GetLayout();
  for (int32_t i = 0; i < grid->Size(); ++i) {
    Tile* t = grid->TileOfList(i);
    if (t->cellX == x && t->cellY == y && t->cellZ == z) return t;
  }
  return nullptr;
}

enum class Step {
  kToTable,
  kChooseGame,
  kLayoutMaker,
  kBuild,
  kDrag,
  kRemove,
  kDone,
  kName,
  kSettings,
  kPlay,
  kScore,
  kPlayAgain,
  kSelectLayout,
  kLobby,
  kFinished
};

class MakerGame : public gametest::ScriptedGame<Step> {
 protected:
  void Act(uint64_t now) override {
    plat::HeadlessBackend& backend = *gametest::RunBackend();
    TilematchTable* table = CurrentTilematchTable();
    switch (step) {
      case Step::kToTable:
        if (gametest::ClickMahjongTable(*this, now)) Next(Step::kChooseGame, now + 1500);
        break;
      case Step::kChooseGame:
        if (gametest::ClickMahjongGame(0, now)) Next(Step::kLayoutMaker, now + 1000);
        break;
      case Step::kLayoutMaker:
        if (gametest::ClickMahjongChoice(2, now)) Next(Step::kBuild, now + 1500);
        break;
      case Step::kBuild:
        if (table != nullptr && table->GetMode() == TileGame::kLayoutMaker) {
          gSeen.makerOpened = true;
          Shot("maker_empty");
          // Two rows of four tiles on the ground and a tile beside each,
          // one more half over the end of the first row (level 5), one to
          // be dragged half over the end of the second and one to be taken
          // away again.
          uint64_t at = now + 100;
          for (int32_t a : {8, 10, 12, 14, 18}) {
            Press(at, PointX(a), PointY(5));
            Press(at += 120, PointX(a), PointY(11));
            at += 120;
          }
          Press(at, PointX(15), PointY(5));
          Press(at += 120, PointX(24), PointY(2));
          Press(at += 120, PointX(24), PointY(14));
          Next(Step::kDrag, at + 400);
        }
        break;
      case Step::kDrag:
        if (Tile* loose = TileAt(table, 24, 2, 6)) {
          DragTo(now + 100, FaceX(loose), FaceY(loose), PointX(15), PointY(11));
          Next(Step::kRemove, now + 600);
        }
        break;
      case Step::kRemove:
        gSeen.dragMoved = TileAt(table, 24, 2, 6) == nullptr && TileAt(table, 15, 11, 5) != nullptr;
        if (Tile* extra = TileAt(table, 24, 14, 6)) {
          Press(now + 100, FaceX(extra), FaceY(extra), true);
          Next(Step::kDone, now + 500);
        }
        break;
      case Step::kDone:
        gSeen.rightClickRemoved = TileAt(table, 24, 14, 6) == nullptr;
        gSeen.tilesBuilt = table->GetLayout()->Size();
        for (int32_t i = 0; i < table->GetLayout()->Size(); ++i)
          gSeen.highestStack =
              std::min(gSeen.highestStack, table->GetLayout()->TileOfList(i)->cellZ);
        Shot("maker_built");
        gametest::QueueCommand(backend, now + 100, kDoneCommand);
        Next(Step::kName, now + 600);
        break;
      case Step::kName:
        if (LayoutNameDialog* d = table->GetNameDialog(); d && d->IsShown()) {
          gSeen.nameDialogShown = true;
          uint64_t at = now + 100;
          for (const char* c = kName; *c; ++c)
            backend.QueueKey(at += 60, static_cast<uint32_t>(std::toupper(*c)),
                             static_cast<uint8_t>(*c));
          Next(Step::kSettings, at + 400);
          shotName = true;
        }
        break;
      case Step::kSettings:
        if (shotName) {
          Shot("maker_name_dialog");
          shotName = false;
          ClickOn(now + 100, table->GetNameDialog()->GetOkButton(), table->GetNameDialog()->left,
                  table->GetNameDialog()->top);
          Next(Step::kSettings, now + 800);
          break;
        }
        if (gRulesDialog != nullptr && gRulesDialog->IsShown()) {
          gSeen.settingsBack = true;
          if (const char* chosen = gRulesDialog->GetLayoutList()->GetSelectedText())
            gSeen.settingsChoice = chosen;
          Shot("maker_settings_back");
          ClickOn(now + 200, gRulesDialog->okButton, gRulesDialog->left, gRulesDialog->top);
          Next(Step::kPlay, now + 1500);
        }
        break;
      case Step::kPlay:
        Play(table, now);
        break;
      case Step::kScore:
        if (table != nullptr && table->GetScoreDialog() != nullptr) {
          gSeen.scoreShown = true;
          gametest::ClickScoreOk(now, *table->GetScoreDialog());
          Next(Step::kPlayAgain, now + 1500);
        }
        break;
      case Step::kPlayAgain:
        if (table != nullptr && table->GetPlayAgainDialog() != nullptr &&
            table->GetPlayAgainDialog()->IsShown()) {
          PlayAgainDialog* d = table->GetPlayAgainDialog();
          // "New Layout", then OK.
          backend.QueueClick(now + 200, d->left + 268, d->top + 53);
          backend.QueueClick(now + 500, d->left + 140, d->top + 139);
          Next(Step::kSelectLayout, now + 1500);
        }
        break;
      case Step::kSelectLayout:
        if (table != nullptr && table->GetLoadDialog() != nullptr &&
            table->GetLoadDialog()->IsShown()) {
          LoadLayoutDialog* d = table->GetLoadDialog();
          kivListBox* list = d->GetList();
          gSeen.listedInSelectLayout = list->FindText(kName, 0) >= 0;
          const char* selected = list->GetSelectedText();
          gSeen.previewShown =
              selected != nullptr && std::string(selected) == kName && d->GetPreview()->IsShown();
          Shot("maker_select_layout");
          backend.QueueClick(now + 300, d->left + 440, d->top + 325);
          Next(Step::kLobby, now + 1500);
        }
        break;
      case Step::kLobby:
        if (QuitInLobby(gSeen.backInLobby)) Next(Step::kFinished, now);
        break;
      default:
        break;
    }
  }

 private:
  void Play(TilematchTable* table, uint64_t now) {
    if (table != nullptr && table->GetScoreDialog() != nullptr) {
      Next(Step::kScore, now + 500);
      return;
    }
    if (table == nullptr || table->GetMode() != TileGame::kPlay) return;
    TileLayout* grid = table->GetLayout();
    if (gSeen.tilesDealt == 0) {
      gSeen.tilesDealt = grid->Size();
      Shot("maker_layout_played");
    }
    if (grid->IsBusy() || !gametest::ClickFreePair(*grid, now)) return;
    ++gSeen.pairsClicked;
    Next(Step::kPlay, now + 400);
  }
  bool shotName = false;
};

class LayoutMakerGame : public gametest::ScriptedRun {
 protected:
  void SetUp() override {
    StartInLobby(hooks);
    mjtest::CopyProvidedLayouts(folders);
    gSeen = Seen();
  }
  gametest::GameHooks<MakerGame> hooks;
};

TEST_F(LayoutMakerGame, ALayoutMadeWithTheMouseIsSavedListedAndPlayed) {
  EXPECT_EQ(WinMain("-relogin"), 0);
  EXPECT_TRUE(gSeen.makerOpened);
  EXPECT_TRUE(gSeen.dragMoved);
  EXPECT_TRUE(gSeen.rightClickRemoved);
  EXPECT_EQ(gSeen.tilesBuilt, 12);
  EXPECT_EQ(gSeen.highestStack, 5);
  EXPECT_TRUE(gSeen.nameDialogShown);
  EXPECT_TRUE(gSeen.settingsBack);
  EXPECT_EQ(gSeen.settingsChoice, kName);
  EXPECT_EQ(gSeen.tilesDealt, 12);
  EXPECT_GT(gSeen.pairsClicked, 0);
  EXPECT_TRUE(gSeen.scoreShown);
  EXPECT_TRUE(gSeen.listedInSelectLayout);
  EXPECT_TRUE(gSeen.previewShown);
  EXPECT_TRUE(gSeen.backInLobby);

  const std::string file = folders.ReadUserFile("Mahjong Layouts/mjlu0.grd");
  ASSERT_EQ(file.size(), mjlayout::kFileSize);
  const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
  EXPECT_EQ(mjlayout::ReadName(bytes, file.size()), kName);
  std::vector<mjlayout::Anchor> runs;
  EXPECT_EQ(mjlayout::ReadRuns(bytes, file.size(), runs), mjlayout::RunsError::kNone);
  EXPECT_EQ(runs.size(), 12u);
  const UserProfile stored = StoredProfile();
  std::string layoutName;
  for (size_t i = 16; i < 31 && stored.GameBlock(kRoomDavivudAveze)[i] != 0; ++i)
    layoutName.push_back(static_cast<char>(stored.GameBlock(kRoomDavivudAveze)[i]));
  EXPECT_EQ(layoutName, kName);
  EXPECT_EQ(GameBlockI32(stored, kRoomDavivudAveze, 40), 1);  // solo games played
  EXPECT_EQ(GameBlockI32(stored, kRoomDavivudAveze, 36), 0);  // the maker flag, used once
}

}  // namespace
