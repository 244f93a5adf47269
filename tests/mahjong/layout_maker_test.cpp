// The layout maker in the real Davivud Aveze room on the headless backend:
// tiles added, dragged, stacked and removed with the mouse, the checks
// before naming, the name dialog, the saved file and its listing, editing
// a layout, and leaving the maker with the waiting game unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "dialogs/RulesDialog.h"
#include "engine/DebugLog.h"
#include "engine/controls/kivListBox.h"
#include "mahjong/LayoutFormat.h"
#include "mahjong/LayoutMaker.h"
#include "mahjong/LayoutNameDialog.h"
#include "mahjong/Tile.h"
#include "platform/Files.h"
#include "platform/Types.h"
#include "tests/mahjong/table_world.h"

namespace {

using mjlayout::Anchor;
using mjtest::FaceX;
using mjtest::FaceY;

constexpr int32_t kLoad = 50007, kDone = 50008, kCancel = 50009;
// Where a click adds a tile and where a dragged tile goes: for the anchor
// (a, b), the point 22 and 15 pixels into the tile standing there on the
// ground, which lies on the face of a new tile at any level.
int32_t PointX(int32_t a) { return 16 * a + 81; }
int32_t PointY(int32_t b) { return 21 * b + 81; }
// A spot far from every layout of these tests where new tiles are parked.
constexpr int32_t kParkX = 28, kParkY = 14;

class LayoutMakerTest : public mjtest::TableWorld {
 protected:
  void SetUp() override {
    TableWorld::SetUp();
    MakePlayer(0, "Ann", [](uint8_t* b) { SetI32(b, 36, 1); });
    SignIn(0, 0);
  }
  void TearDown() override {
    StopDebugCapture();
    TableWorld::TearDown();
  }

  // Room 15 opened by the selection room's "Layout Maker" choice.
  bool EnterMaker() {
    Enter(15);
    for (int32_t i = 0; i < 300; ++i) {
      Frame();
      if (Table() && Table()->GetMode() == TileGame::kLayoutMaker) return true;
    }
    return false;
  }

  void Mouse(plat::MsgKind kind, int32_t x, int32_t y, uint32_t mods) {
    plat::Message m;
    m.kind = kind;
    m.x = x;
    m.y = y;
    m.mods = mods;
    Backend().QueueAt(Now() + 1, m);
    Frames(2);
  }
  // Pressed and released a frame apart, as a hand does.
  void Click(int32_t x, int32_t y, bool right = false) {
    const uint32_t button = right ? plat::kModRightButton : plat::kModLeftButton;
    Mouse(right ? plat::MsgKind::RButtonDown : plat::MsgKind::LButtonDown, x, y, button);
    Mouse(right ? plat::MsgKind::RButtonUp : plat::MsgKind::LButtonUp, x, y, 0);
  }
  void Drag(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    Mouse(plat::MsgKind::LButtonDown, fromX, fromY, plat::kModLeftButton);
    Mouse(plat::MsgKind::MouseMove, (fromX + toX) / 2, (fromY + toY) / 2, plat::kModLeftButton);
    Mouse(plat::MsgKind::MouseMove, toX, toY, plat::kModLeftButton);
    Mouse(plat::MsgKind::LButtonUp, toX, toY, 0);
  }
  void Command(int32_t command) {
    plat::Message m;
    m.kind = plat::MsgKind::Command;
    m.param1 = static_cast<uint32_t>(command);
    Backend().QueueAt(Now() + 1, m);
  }
  // Answers the next message box with Enter (Yes, OK) or Esc (No).
  void Answer(bool yes, uint64_t after = 300) {
    Backend().QueueKey(Now() + after, yes ? plat::VK_RETURN : plat::VK_ESCAPE, yes ? 13 : 27);
  }
  // Keys as a keyboard sends them: a letter's or digit's own key code,
  // the character alone for the rest.
  void Type(const std::string& text) {
    uint64_t at = Now() + 1;
    for (char c : text) {
      const auto u = static_cast<unsigned char>(c);
      const uint32_t key = std::isalnum(u) ? static_cast<uint32_t>(std::toupper(u)) : 0;
      Backend().QueueKey(at++, key, u);
    }
    // A frame takes one message: a key is three (down, character, up).
    Frames(3 * static_cast<int32_t>(text.size()) + 2);
  }

  // The tile anchored at (x, y, z), or null.
  Tile* At(int32_t x, int32_t y, int32_t z) const {
    TileLayout* grid = Table()->GetLayout();
    for (int32_t i = 0; i < grid->Size(); ++i) {
      Tile* t = grid->TileOfList(i);
      if (t->cellX == x && t->cellY == y && t->cellZ == z) return t;
    }
    return nullptr;
  }
  // A new tile parked away from the layout and dragged to (a, b): it
  // lands one level above what it overlaps there.
  void AddTile(int32_t a, int32_t b) {
    Click(PointX(kParkX), PointY(kParkY));
    Tile* parked = At(kParkX, kParkY, 6);
    ASSERT_NE(parked, nullptr);
    Drag(FaceX(parked), FaceY(parked), PointX(a), PointY(b));
  }
  std::vector<Anchor> Anchors() const {
    std::vector<Anchor> out;
    TileLayout* grid = Table()->GetLayout();
    for (int32_t i = 0; i < grid->Size(); ++i) {
      const Tile* t = grid->TileOfList(i);
      out.push_back({t->cellX, t->cellY, t->cellZ});
    }
    return out;
  }
  std::string CountText() const { return Table()->GetMakerViews()->CountText(); }
  // The message boxes of the maker, as its trace tells them.
  static std::vector<std::string> Told() {
    std::vector<std::string> out;
    const std::string lead = "Layout maker: ";
    for (const std::string& line : CapturedDebugLines())
      if (line.rfind(lead, 0) == 0) out.push_back(line.substr(lead.size(), line.size() - lead.size() - 1));
    return out;
  }
  // "Done..." with the message it gives (none: the name dialog opens);
  // `refused` when a message is to be answered.
  std::vector<std::string> Done(bool refused = false) {
    StartDebugCapture();
    if (refused) Answer(true);
    Command(kDone);
    Frames(3);
    std::vector<std::string> told = Told();
    StopDebugCapture();
    return told;
  }
  // A four-tile row the checks take.
  void BuildRow() {
    for (int32_t a : {4, 6, 8, 10}) Click(PointX(a), PointY(4));
  }
  // Names the layout in the open name dialog and presses OK; `refused`
  // when a message is to be answered.
  std::vector<std::string> Name(const std::string& name, bool refused = false) {
    LayoutNameDialog* d = Table()->GetNameDialog();
    if (d == nullptr) return {"no name dialog"};
    d->GetEditBox()->SetText("");
    Type(name);
    StartDebugCapture();
    if (refused) Answer(true);
    kivButton* ok = d->GetOkButton();
    Click(d->left + ok->GetRect().left + 10, d->top + ok->GetRect().top + 10);
    Frames(2);
    std::vector<std::string> told = Told();
    StopDebugCapture();
    return told;
  }
  std::string UserLayout(int32_t n) const {
    return folders.ReadUserFile("Mahjong Layouts/mjlu" + std::to_string(n) + ".grd");
  }
};

TEST_F(LayoutMakerTest, TheSelectionRoomsChoiceOpensTheMakerOnAnEmptyGrid) {
  ASSERT_TRUE(EnterMaker());
  EXPECT_EQ(Block15(36), 0) << "the flag is used once";
  EXPECT_EQ(Table()->GetLayout()->Size(), 0);
  EXPECT_EQ(Table()->GetPool()->Size(), 144);
  EXPECT_EQ(CountText(), "0 tiles in layout");
  EXPECT_TRUE(Table()->GetMakerViews()->IsShown());
  EXPECT_EQ(Room()->GetPicture(), 4004);
  ASSERT_NE(gRulesDialog, nullptr);
  EXPECT_FALSE(gRulesDialog->IsShown());
}

TEST_F(LayoutMakerTest, ClicksAddTilesOneLevelAboveWhatTheyOverlap) {
  ASSERT_TRUE(EnterMaker());
  Click(PointX(10), PointY(8));
  Tile* ground = At(10, 8, 6);
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->GetX(), 16 * 10 + 59);
  EXPECT_EQ(ground->GetY(), 21 * 8 + 66);
  EXPECT_EQ(CountText(), "1 tile in layout");
  // Half over it: one level up, 6 pixels right of and above where it would
  // stand on the ground.
  Click(PointX(11), PointY(8));
  Tile* above = At(11, 8, 5);
  ASSERT_NE(above, nullptr);
  EXPECT_EQ(above->GetX(), 16 * 11 + 59 + 6);
  EXPECT_EQ(above->GetY(), 21 * 8 + 66 - 6);
  EXPECT_GT(above->GetPriority(), ground->GetPriority());
  EXPECT_EQ(CountText(), "2 tiles in layout");
  // Over the tile on level 5 only: level 4.
  Click(PointX(12), PointY(9));
  EXPECT_NE(At(12, 9, 4), nullptr);
  EXPECT_EQ(Table()->GetLayout()->Size(), 3);
  EXPECT_EQ(Table()->GetPool()->Size(), 141);
}

TEST_F(LayoutMakerTest, DraggedTilesStackUpToTheTopLevelAndNoFurther) {
  ASSERT_TRUE(EnterMaker());
  for (int32_t z = 6; z >= 0; --z) {
    AddTile(16, 8);
    EXPECT_NE(At(16, 8, z), nullptr) << "level " << z;
  }
  // The spot is built up to the top: a tile dragged there stays on the
  // last cell it snapped to on its way, the ground half-way.
  Click(PointX(kParkX), PointY(kParkY));
  Tile* last = At(kParkX, kParkY, 6);
  ASSERT_NE(last, nullptr);
  const int32_t halfX = (FaceX(last) + PointX(16)) / 2, halfY = (FaceY(last) + PointY(8)) / 2;
  Drag(FaceX(last), FaceY(last), PointX(16), PointY(8));
  EXPECT_EQ(At((halfX - 18 - 59) / 16, (halfY - 10 - 66) / 21, 6), last);
  for (int32_t z = 6; z >= 0; --z) EXPECT_NE(At(16, 8, z), nullptr);
  EXPECT_EQ(Table()->GetLayout()->Size(), 8);
  EXPECT_EQ(CountText(), "8 tiles in layout");
}

TEST_F(LayoutMakerTest, ADropOffTheGridAndARightClickSendTilesBackToThePool) {
  ASSERT_TRUE(EnterMaker());
  Click(PointX(10), PointY(8));
  Click(PointX(11), PointY(8));
  Tile* ground = At(10, 8, 6);
  Tile* above = At(11, 8, 5);
  ASSERT_TRUE(ground && above);
  // The tile under another one stays (its left half shows).
  Click(ground->GetX() + 8, ground->GetY() + 20, true);
  EXPECT_EQ(At(10, 8, 6), ground);
  Click(FaceX(above), FaceY(above), true);
  EXPECT_EQ(At(11, 8, 5), nullptr);
  EXPECT_FALSE(above->IsShown());
  EXPECT_EQ(Table()->GetPool()->TileAt(0), above);
  EXPECT_EQ(CountText(), "1 tile in layout");
  // Dropped on the panel above the grid: back to the pool, hidden.
  Drag(FaceX(ground), FaceY(ground), 300, 30);
  EXPECT_EQ(Table()->GetLayout()->Size(), 0);
  EXPECT_FALSE(ground->IsShown());
  EXPECT_EQ(Table()->GetPool()->Size(), 144);
  EXPECT_EQ(CountText(), "0 tiles in layout");
}

TEST_F(LayoutMakerTest, TheChecksBeforeNamingSayWhatIsWrong) {
  struct Case {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> tiles;  // added in order, stacking by overlap
    const char* message;                              // null: the name dialog opens
  };
  const Case cases[] = {
      {"empty", {}, "You cannot create an empty layout.  Please place some tiles."},
      {"three",
       {{4, 4}, {6, 4}, {8, 4}},
       "Layout must contain a multiple of 4 tiles.  Currently there are 3 tiles in the layout."},
      {"one free tile",
       {{10, 8}, {12, 8}, {11, 8}, {11, 8}},
       "You cannot create a layout with only one free tile."},
      {"a row of four", {{4, 4}, {6, 4}, {8, 4}, {10, 4}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakePlayer(0, "Ann", [](uint8_t* b) { SetI32(b, 36, 1); });
    SignIn(0, 0);
    ASSERT_TRUE(EnterMaker());
    for (auto [a, b] : c.tiles) AddTile(a, b);
    ASSERT_EQ(Table()->GetLayout()->Size(), static_cast<int32_t>(c.tiles.size()));
    const std::vector<std::string> told = Done(c.message != nullptr);
    if (c.message) {
      ASSERT_EQ(told.size(), 1u);
      EXPECT_EQ(told[0], c.message);
      EXPECT_EQ(Table()->GetNameDialog(), nullptr);
    } else {
      EXPECT_TRUE(told.empty());
      ASSERT_NE(Table()->GetNameDialog(), nullptr);
      EXPECT_TRUE(Table()->GetNameDialog()->IsShown());
    }
    Enter(kRoomMainLobby);
  }
}

TEST_F(LayoutMakerTest, AProvidedLayoutLessOneTileIsRefusedByItsCount) {
  MakePlayer(0, "Ann");
  SignIn(0, 0);
  ASSERT_TRUE(EnterAndDeal());
  ASSERT_NE(OpenRulesDialog(), nullptr);
  ASSERT_GE(gRulesDialog->GetLayoutList()->SelectText("Classic", 1), 0);
  gRulesDialog->GetCreateLayoutButton()->DoRightClick();
  ASSERT_EQ(Table()->GetLayout()->Size(), 144);
  EXPECT_EQ(CountText(), "144 tiles in layout");
  // The tile drawn over all others goes with the right button.
  TileLayout* grid = Table()->GetLayout();
  Tile* top = grid->TileOfList(0);
  for (int32_t i = 1; i < grid->Size(); ++i)
    if (grid->TileOfList(i)->GetPriority() > top->GetPriority()) top = grid->TileOfList(i);
  Click(FaceX(top), FaceY(top), true);
  ASSERT_EQ(grid->Size(), 143);
  EXPECT_EQ(Done(true), std::vector<std::string>{"Layout must contain a multiple of 4 tiles.  "
                                                 "Currently there are 143 tiles in the layout."});
  EXPECT_EQ(Table()->GetNameDialog(), nullptr);
}

TEST_F(LayoutMakerTest, ASavedLayoutIsAWholeFileListedFirstAmongTheUsersAndPlayable) {
  ASSERT_TRUE(EnterMaker());
  BuildRow();
  for (int32_t a : {5, 9}) AddTile(a, 4);  // a second level over the row
  for (int32_t a : {4, 6}) Click(PointX(a), PointY(10));
  const std::vector<Anchor> built = Anchors();
  ASSERT_EQ(built.size(), 8u);
  ASSERT_TRUE(Done().empty());
  EXPECT_TRUE(Name("Tower").empty());

  const std::string file = UserLayout(0);
  ASSERT_EQ(file.size(), mjlayout::kFileSize);
  const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
  EXPECT_TRUE(mjlayout::HasMagic(bytes, file.size()));
  EXPECT_EQ(mjlayout::ReadName(bytes, file.size()), "Tower");
  EXPECT_EQ(bytes[mjlayout::kFlagOffset], 1);
  std::vector<Anchor> runs;
  ASSERT_EQ(mjlayout::ReadRuns(bytes, file.size(), runs), mjlayout::RunsError::kNone);
  std::vector<Anchor> sortedBuilt = built, sortedRuns = runs;
  auto order = [](const Anchor& p, const Anchor& q) {
    return std::tie(p.z, p.y, p.x) < std::tie(q.z, q.y, q.x);
  };
  std::sort(sortedBuilt.begin(), sortedBuilt.end(), order);
  std::sort(sortedRuns.begin(), sortedRuns.end(), order);
  EXPECT_EQ(sortedRuns, sortedBuilt);
  EXPECT_TRUE(mjlayout::IsSupported(runs));
  // The thumbnail pictures the table: not blank, and nothing past the
  // third of the area.
  const size_t thumb = mjlayout::kThumbnailOffset;
  EXPECT_TRUE(std::any_of(file.begin() + thumb, file.end(), [](char c) { return c != 0; }));
  for (size_t r = 0; r < mjlayout::kThumbnailRows; r += 31)
    EXPECT_EQ(bytes[thumb + r * mjlayout::kThumbnailRowBytes + 2 * 250], 0);

  // Back in the Settings dialog with the new layout chosen.
  EXPECT_EQ(Table()->GetMode(), TileGame::kSetUp);
  ASSERT_NE(gRulesDialog, nullptr);
  EXPECT_TRUE(gRulesDialog->IsShown());
  kivListBox* list = gRulesDialog->GetLayoutList();
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->GetSelectedText(), nullptr);
  EXPECT_EQ(std::string(list->GetSelectedText()), "Tower");
  EXPECT_EQ(list->GetSelectedIndex(), list->GetCount() - 1) << "user layouts come last";
  EXPECT_EQ(list->GetSelectedItem()->GetFont(), 2);

  // OK deals it.
  gRulesDialog->Accept();
  for (int32_t i = 0; i < 100 && !Waiting(); ++i) Frame();
  ASSERT_TRUE(Waiting());
  EXPECT_EQ(Table()->GetLayout()->Size(), 8);
  EXPECT_EQ(std::string(Table()->GetLayoutName()), "Tower");
  EXPECT_TRUE(RemoveAPair());
}

TEST_F(LayoutMakerTest, NamesAreCheckedAndNeverBecomePaths) {
  ASSERT_TRUE(EnterMaker());
  BuildRow();
  ASSERT_TRUE(Done().empty());
  EXPECT_EQ(Name("", true), std::vector<std::string>{"Please enter a layout name."});
  EXPECT_EQ(Name("CLASSIC", true),
            std::vector<std::string>{"Layout already exists.  Please choose a different name."});
  EXPECT_TRUE(Table()->GetNameDialog()->IsShown());
  EXPECT_EQ(UserLayout(0), "");
  // Path characters are only letters of the name: the file is numbered.
  const std::string name = "..\\x/../y:z*";
  EXPECT_TRUE(Name(name + "abcdefgh").empty());
  const std::string file = UserLayout(0);
  ASSERT_EQ(file.size(), mjlayout::kFileSize);
  EXPECT_EQ(mjlayout::ReadName(reinterpret_cast<const uint8_t*>(file.data()), file.size()),
            (name + "abcdefgh").substr(0, 15));
  EXPECT_EQ(file[mjlayout::kNameOffset + 15], '\0');
  EXPECT_EQ(plat::ListFolder("Mahjong Layouts", "mjlu*"), std::vector<std::string>{"mjlu0.grd"});
  for (const char* stray : {"x", "y", "..\\x", "Mahjong Layouts\\x", "y:z*"})
    EXPECT_FALSE(plat::NameTaken(stray)) << stray;
}

TEST_F(LayoutMakerTest, CancelAsksFirstAndGivesBackTheWaitingGameUnchanged) {
  MakePlayer(0, "Ann");
  SignIn(0, 0);
  ASSERT_TRUE(EnterAndDeal());
  const std::vector<uint8_t> before = SavedBlock();
  const std::vector<uint8_t> block15(game->profile.GameBlock(15), game->profile.GameBlock(15) + 512);
  ASSERT_NE(OpenRulesDialog(), nullptr);
  gRulesDialog->GetCreateLayoutButton()->DoClick(0);
  ASSERT_EQ(Table()->GetMode(), TileGame::kLayoutMaker);
  EXPECT_FALSE(gRulesDialog->IsShown());
  EXPECT_EQ(Table()->GetLayout()->Size(), 0);
  Click(PointX(10), PointY(8));
  // No: the maker stays with its tile.
  Answer(false);
  Command(kCancel);
  Frames(3);
  EXPECT_EQ(Table()->GetMode(), TileGame::kLayoutMaker);
  EXPECT_EQ(Table()->GetLayout()->Size(), 1);
  // Yes: the game is back as it was, and the Settings dialog with it.
  Answer(true);
  Command(kCancel);
  Frames(3);
  EXPECT_EQ(Table()->GetMode(), TileGame::kPlay);
  EXPECT_FALSE(Table()->GetMakerViews()->IsShown());
  EXPECT_EQ(SavedBlock(), before);
  EXPECT_EQ(std::vector<uint8_t>(game->profile.GameBlock(15), game->profile.GameBlock(15) + 512),
            block15);
  ASSERT_NE(gRulesDialog, nullptr);
  EXPECT_TRUE(gRulesDialog->IsShown());
  EXPECT_EQ(UserLayout(0), "");
}

TEST_F(LayoutMakerTest, ALayoutIsEditedFromTheSettingsListOrLoadedInTheMaker) {
  MakePlayer(0, "Ann");
  SignIn(0, 0);
  ASSERT_TRUE(EnterAndDeal());
  ASSERT_NE(OpenRulesDialog(), nullptr);
  kivListBox* list = gRulesDialog->GetLayoutList();
  ASSERT_GE(list->SelectText("Easy", 1), 0);
  gRulesDialog->GetCreateLayoutButton()->DoRightClick();
  ASSERT_EQ(Table()->GetMode(), TileGame::kLayoutMaker);
  EXPECT_EQ(Table()->GetLayout()->Size(), 48);
  EXPECT_EQ(CountText(), "48 tiles in layout");
  // "Load..." lists the layouts; OK loads the first one, Cancel only closes.
  Command(kLoad);
  Frames(2);
  LoadLayoutDialog* load = Table()->GetLoadDialog();
  ASSERT_NE(load, nullptr);
  ASSERT_NE(load->GetTitle(), nullptr);
  EXPECT_EQ(std::string(load->GetTitle()->GetText()), "Load Layout");
  const std::string first = load->GetList()->GetSelectedText();
  load->Accept();
  Frames(2);
  EXPECT_EQ(Table()->GetMode(), TileGame::kLayoutMaker);
  const int32_t tiles = Table()->GetLayout()->Size();
  EXPECT_GT(tiles, 0);
  EXPECT_EQ(CountText(), LayoutCountText(tiles));
  Command(kLoad);
  Frames(2);
  ASSERT_NE(Table()->GetLoadDialog(), nullptr);
  Table()->GetLoadDialog()->Cancel();
  Frames(2);
  EXPECT_EQ(game->GetRoomNumber(), 15);
  EXPECT_EQ(Table()->GetLayout()->Size(), tiles);
  EXPECT_FALSE(first.empty());
}

}  // namespace

namespace {

// The Create and Remove buttons of the Davivud Aveze settings page.
class LayoutButtonsTest : public LayoutMakerTest {
 protected:
  void SetUp() override {
    LayoutMakerTest::SetUp();
    MakePlayer(0, "Ann");
    SignIn(0, 0);
    const std::vector<Anchor> row = {{4, 4, 6}, {6, 4, 6}, {8, 4, 6}, {10, 4, 6}};
    const std::vector<uint8_t> mine = mjlayout::EncodeFile("Mine", true, mjlayout::GridOf(row), {});
    folders.WriteUserFile("Mahjong Layouts/mjlu3.grd", std::string(mine.begin(), mine.end()));
  }
  void ClickButton(kivButton* b) {
    Click(gRulesDialog->left + b->GetRect().left + 10, gRulesDialog->top + b->GetRect().top + 10);
  }
};

TEST_F(LayoutButtonsTest, RemoveTakesOnlyTheUsersLayoutsAndOnlyBeforeAGame) {
  ASSERT_TRUE(EnterAndDeal());
  ASSERT_NE(OpenRulesDialog(), nullptr);
  kivListBox* list = gRulesDialog->GetLayoutList();
  kivButton* remove = gRulesDialog->GetRemoveLayoutButton();
  ASSERT_TRUE(list && remove && remove->IsEnabled());
  // A provided layout stays: the message is only acknowledged.
  ASSERT_GE(list->SelectText("Classic", 1), 0);
  Answer(true);
  ClickButton(remove);
  EXPECT_GE(list->FindText("Classic", 1), 0);
  // The user's own goes after Yes, file and line.
  ASSERT_GE(list->SelectText("mine", 1), 0);
  Answer(false);
  ClickButton(remove);
  EXPECT_NE(UserLayout(3), "");
  Answer(true);
  ClickButton(remove);
  EXPECT_EQ(UserLayout(3), "");
  EXPECT_LT(list->FindText("Mine", 1), 0);
  EXPECT_GE(list->GetSelectedIndex(), 0);
  gRulesDialog->Cancel();
  Frames(2);

  // Once a pair is gone, neither button works.
  ASSERT_TRUE(RemoveAPair());
  ASSERT_NE(OpenRulesDialog(), nullptr);
  for (kivButton* b : {gRulesDialog->GetCreateLayoutButton(), gRulesDialog->GetRemoveLayoutButton()}) {
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->IsEnabled());
  }
  ClickButton(gRulesDialog->GetCreateLayoutButton());
  EXPECT_EQ(Table()->GetMode(), TileGame::kPlay);
  EXPECT_TRUE(gRulesDialog->IsShown());
}

}  // namespace
