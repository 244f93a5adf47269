// The labels under the name plates of the trick tables (Hearts' scores,
// Spades' bids and tricks, Euchre's tricks won), with every part
// installed: each seat's label lies under its name plate on the felt inside
// the game area (the side seats' from the felt's edge), and every label is
// drawn in the light, shadowed table label font, so it reads over every
// table picture.
//
// Set VARDEK_SHOTS to a folder to keep pictures of each table at 640x480
// and with the window at 1280x960.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/MenuBar.h"
#include "engine/controls/kivText.h"
#include "games/tricks/TrickTable.h"
#include "games/tricks/TrickTableLayout.h"
#include "games/tricks/euchre/EuchreGame.h"
#include "games/tricks/hearts/HeartsGame.h"
#include "games/tricks/spades/SpadesBidPanel.h"
#include "games/tricks/spades/SpadesGame.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/RoomNumbers.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/Plaque.h"
#include "tests/game/TrickRoomSupport.h"

namespace {

struct Table {
  const char* name;
  int32_t room;
  TrickTable* (*game)();
  // What the user does while the labels wait for him (none: nothing).
  void (*act)();
};

// The user looks at his hand and bids 3 when it is his turn.
void BidThree() {
  SpadesGame* g = TheSpadesGame();
  if (!g || !g->CanUserAct()) return;
  g->BidButtonClicked(SpadesBidButton::kShowHand);
  g->BidButtonClicked(3);
}

const Table kTables[] = {
    {"hearts", kRoomHearts, [] { return static_cast<TrickTable*>(TheHeartsGame()); }, nullptr},
    {"spades", kRoomSpades, [] { return static_cast<TrickTable*>(TheSpadesGame()); }, &BidThree},
    {"euchre", kRoomEuchre, [] { return static_cast<TrickTable*>(TheEuchreGame()); }, nullptr},
};

class TrickTableLabels : public tricktest::TrickRoomWorld,
                         public ::testing::WithParamInterface<Table> {
 protected:
  void SetUp() override {
    SetUpRoomWorld();
    if (HasFatalFailure()) return;
    Enter(GetParam().room);
    // The cards are dealt and every label carries its text.
    ASSERT_TRUE(RunUntil(
        [this] {
          if (GetParam().act) GetParam().act();
          TrickTable* t = GetParam().game();
          return t && t->GetDeck() && LabelsWritten(*t);
        },
        4000));
    // The picture catches up with the labels.
    Frames(2);
  }
  static bool LabelsWritten(const TrickTable& t) {
    for (int32_t seat = 0; seat < trick::kSeatCount; ++seat) {
      const kivText* label = t.View(seat).label;
      if (!label || std::string(label->GetText()).empty()) return false;
    }
    return true;
  }
  void Shot(const std::string& size) {
    if (const char* folder = std::getenv("VARDEK_SHOTS"))
      Backend().WritePng(std::string(folder) + "/labels_" + GetParam().name + "_" + size + ".png");
  }
};

TEST_P(TrickTableLabels, EveryLabelLiesOnTheFeltInTheTableLabelFont) {
  TrickTable& t = *GetParam().game();
  for (int32_t seat = 0; seat < trick::kSeatCount; ++seat) {
    const TrickTable::SeatView& v = t.View(seat);
    ASSERT_NE(v.label, nullptr);
    SCOPED_TRACE(std::string(GetParam().name) + " side " + std::to_string(v.side));
    EXPECT_EQ(v.label->GetFont(), TrickTable::kLabelFont);
    const int32_t left = v.label->GetX(), right = left + v.label->GetBoxWidth();
    EXPECT_GE(left, TrickTable::kFeltMargin);
    EXPECT_LE(right, 640 - TrickTable::kFeltMargin);
    EXPECT_GE(v.label->GetY(), 0);
    EXPECT_LE(v.label->GetY() + v.label->GetBoxHeight(), 480);
    // Under the name plate.
    Plaque* plaque = v.character ? v.character->GetPlaque() : nullptr;
    ASSERT_NE(plaque, nullptr);
    EXPECT_GE(v.label->GetY(), plaque->GetY() + plaque->GetHeight() / 2);
  }
  Shot("640x480");
  Backend().MoveWindow(0, 0, 1280 + 8, 960 + 60);
  Frames(10);
  Shot("1280x960");
}

INSTANTIATE_TEST_SUITE_P(Tables, TrickTableLabels, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<Table>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
