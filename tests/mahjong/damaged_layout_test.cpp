// Damaged layouts in the player's "Mahjong Layouts" folder, met in the
// Davivud Aveze room: a layout chosen in Select Layout that cannot be dealt
// (a tile with nothing under it, an odd number of tiles, more tiles than
// the pool, a header alone, a damaged copy named like the provided
// "Classic") is refused with one message before any deal, the game goes on
// at the provided default layout and the damaged file stays as it was; the
// layout maker loads a header alone as an empty grid; and the Go To menu's
// layout maker asks before it leaves a game in progress.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/RulesDialog.h"
#include "engine/controls/MBDialog.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivRoom.h"
#include "mahjong/LayoutFile.h"
#include "mahjong/LayoutFormat.h"
#include "mahjong/MahjongDialogs.h"
#include "mahjong/TilematchTable.h"
#include "shell/RoomNumbers.h"
#include "shell/ShellHooks.h"
#include "tests/mahjong/table_world.h"

namespace {

using mjlayout::Anchor;

constexpr const char* kCorrupt = "The specified .GRD file is corrupt.";
constexpr int32_t kGoToLayoutMaker = 40238;
constexpr int32_t kMakerLoad = 50007;

std::vector<uint8_t> LayoutOf(const std::string& name, const std::vector<Anchor>& tiles) {
  return mjlayout::EncodeFile(name, true, mjlayout::GridOf(tiles), {});
}

// A bottom row of `count` tiles from (4, 4).
std::vector<Anchor> Row(int32_t count) {
  std::vector<Anchor> row;
  for (int32_t i = 0; i < count; ++i) row.push_back({4 + 2 * i, 4, 6});
  return row;
}

// The shell's hooks, and every in-game message box recorded and answered
// as it comes up: with the next of `answers` (a Yes/No box's No is its
// second button), else with its first button.
class BoxAnswering : public ShellHooks {
 public:
  void SessionKeepAlive() override {
    kivRoom* room = gGame ? gGame->GetRoom() : nullptr;
    auto* box = room ? dynamic_cast<MBDialog*>(room->GetModalPlane()) : nullptr;
    if (box == nullptr || box == answered) return;
    answered = box;
    texts.push_back(box->GetText() ? box->GetText()->GetText() : "");
    const bool second = !answers.empty() && !answers.front() && box->GetSecondButton();
    if (!answers.empty()) answers.erase(answers.begin());
    box->Finish(second ? box->GetSecondButton()->GetResult() : box->GetFirstButton()->GetResult());
  }
  std::vector<std::string> texts;
  std::vector<bool> answers;  // true: the first button
  const MBDialog* answered = nullptr;
};

class DamagedLayoutTest : public mjtest::TableWorld {
 protected:
  void SetUp() override {
    TableWorld::SetUp();
    SetHooks(&boxes);
    MakePlayer(0, "Ann");
    SignIn(0, 0);
  }
  BoxAnswering boxes;
  void WriteUserLayout(int32_t n, const std::vector<uint8_t>& bytes) {
    folders.WriteUserFile("Mahjong Layouts/mjlu" + std::to_string(n) + ".grd",
                          std::string(bytes.begin(), bytes.end()));
  }
  std::string UserLayout(int32_t n) const {
    return folders.ReadUserFile("Mahjong Layouts/mjlu" + std::to_string(n) + ".grd");
  }
  int32_t CorruptBoxes() const {
    int32_t n = 0;
    for (const std::string& text : boxes.texts) n += text == kCorrupt ? 1 : 0;
    return n;
  }
  // Enters the room, chooses `name` in Select Layout and runs frames until
  // the dealt table waits for the first pair.
  bool ChooseAndDeal(const std::string& name) {
    Enter(15);
    for (int32_t i = 0; i < 900; ++i) {
      Frame();
      LoadLayoutDialog* load = Table() ? Table()->GetLoadDialog() : nullptr;
      if (load && load->IsShown() && !load->IsDone()) {
        if (load->GetList()->SelectText(name.c_str(), 1) < 0) return false;
        load->Accept();
      }
      if (Waiting()) return true;
    }
    return false;
  }
};

TEST_F(DamagedLayoutTest, ALayoutThatCannotBeDealtIsRefusedOnceAndTheDefaultIsDealt) {
  std::vector<uint8_t> tooMany = LayoutOf("Too many", Row(4));
  for (size_t r = mjlayout::kRunsOffset; r + 4 <= mjlayout::kThumbnailOffset; r += 4) {
    tooMany[r] = 0, tooMany[r + 1] = 0, tooMany[r + 2] = 6, tooMany[r + 3] = 1;
  }
  std::vector<Anchor> floating = Row(3);
  floating.push_back({20, 10, 4});  // two levels over nothing
  std::vector<uint8_t> headerOnly = LayoutOf("Header", Row(4));
  headerOnly.resize(mjlayout::kHeaderSize);
  std::vector<Anchor> classicBroken = Row(4);
  classicBroken.push_back({12, 12, 5});
  classicBroken.push_back({16, 12, 5});
  struct Case {
    const char* name;  // chosen in Select Layout
    std::vector<uint8_t> bytes;
  };
  const std::vector<Case> cases = {
      {"Floating", LayoutOf("Floating", floating)},
      {"Odd", LayoutOf("Odd", Row(5))},
      {"Too many", tooMany},
      {"Header", headerOnly},
      {"Classic", LayoutOf("Classic", classicBroken)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteUserLayout(0, c.bytes);
    boxes.texts.clear();
    ASSERT_TRUE(ChooseAndDeal(c.name));
    EXPECT_EQ(CorruptBoxes(), 1);
    EXPECT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(std::string(Table()->GetLayoutName()), mjlayout::kDefaultLayout);
    EXPECT_EQ(Table()->GetLayout()->Size(), 144);
    EXPECT_GT(Table()->GetLayout()->CountMatches(), 0);
    EXPECT_EQ(UserLayout(0), std::string(c.bytes.begin(), c.bytes.end()));
    Enter(kRoomMahjongSelection);
    Frames(3);
  }
}

TEST_F(DamagedLayoutTest, TheMakerLoadsAHeaderAloneAsAnEmptyGrid) {
  std::vector<uint8_t> headerOnly = LayoutOf("Header", Row(4));
  headerOnly.resize(mjlayout::kHeaderSize);
  WriteUserLayout(0, headerOnly);
  ASSERT_TRUE(EnterAndDeal());
  ASSERT_NE(OpenRulesDialog(), nullptr);
  gRulesDialog->GetCreateLayoutButton()->DoClick(0);
  Frames(2);
  ASSERT_EQ(Table()->GetMode(), TileGame::kLayoutMaker);
  boxes.texts.clear();
  plat::Message m;
  m.kind = plat::MsgKind::Command;
  m.param1 = kMakerLoad;
  Backend().QueueAt(Now() + 1, m);
  Frames(3);
  LoadLayoutDialog* load = Table()->GetLoadDialog();
  ASSERT_NE(load, nullptr);
  ASSERT_GE(load->GetList()->SelectText("Header", 1), 0);
  load->Accept();
  Frames(2);
  EXPECT_EQ(Table()->GetMode(), TileGame::kLayoutMaker);
  EXPECT_EQ(Table()->GetLayout()->Size(), 0);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(DamagedLayoutTest, GoToTheLayoutMakerDuringAGameAsksFirst) {
  ASSERT_TRUE(EnterAndDeal());
  ASSERT_TRUE(RemoveAPair());
  // The table's own menu bar offers it.
  ASSERT_NE(Backend().MenuItemFor(kGoToLayoutMaker), nullptr);
  EXPECT_FALSE(Backend().MenuItemFor(kGoToLayoutMaker)->grayed);
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    boxes.texts.clear();
    boxes.answers = {yes};
    plat::Message m;
    m.kind = plat::MsgKind::Command;
    m.param1 = kGoToLayoutMaker;
    Backend().QueueAt(Now() + 1, m);
    Frames(5);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("leave"), std::string::npos) << boxes.texts[0];
    if (!yes) {
      EXPECT_EQ(Table()->GetMode(), TileGame::kPlay);
      EXPECT_EQ(Table()->GetLayout()->Size(), 142);
      continue;
    }
    bool maker = false;
    for (int32_t i = 0; i < 300 && !maker; ++i) {
      Frame();
      maker = Table() && Table()->GetMode() == TileGame::kLayoutMaker;
    }
    EXPECT_TRUE(maker);
  }
}

}  // namespace
