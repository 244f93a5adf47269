// The Statistics dialog: the lines of every game for a fixture profile, the
// player list, and pending clears carried out by OK and dropped by Cancel.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialogs/StatsDialog.h"
#include "engine/controls/kivTabGroup.h"
#include "engine/controls/kivText.h"
#include "platform/Backend.h"
#include "shell/RoomNumbers.h"
#include "tests/dialogs/controls_world.h"

namespace {

using dialogtest::DialogWorld;

void PutI32(UserProfile& p, int32_t game, size_t at, int32_t v) {
  uint8_t* b = p.GameBlock(game);
  for (int i = 0; i < 4; ++i)
    b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

void PutReal(UserProfile& p, int32_t game, size_t at, double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  for (int i = 0; i < 8; ++i)
    p.GameBlock(game)[at + static_cast<size_t>(i)] = static_cast<uint8_t>(bits >> (8 * i));
}

// The fixture: a player with statistics in several games.
void FillFixture(UserProfile& p) {
  PutI32(p, 0, 200 + 4 * 16, (12 << 16) | 5);  // Klondike: 12 played, 5 won
  PutI32(p, 0, 200 + 4 * 3, (3 << 16) | 140);  // Bowling: 3 played, average 140
  PutI32(p, 0, 400, 116);
  PutI32(p, 1, 8, 10);
  PutI32(p, 1, 12, 4);
  p.GameBlock(1)[16] = 24;
  p.GameBlock(1)[17] = 12;
  PutI32(p, 1, 20, 3);
  PutI32(p, 1, 24, 1);
  PutI32(p, 1, 28, 2);
  PutI32(p, 1, 32, -1);
  PutI32(p, 2, 24, 7);
  PutI32(p, 2, 36, 1);
  PutI32(p, 9, 4, 20);
  PutI32(p, 9, 8, 3);
  PutI32(p, 9, 12, -1234567);
  PutI32(p, 10, 8, 1234);
  PutI32(p, 10, 12, -5);
  PutI32(p, 10, 16, -1234567);
  PutI32(p, 15, 40, 4);
  PutI32(p, 15, 44, 2);
  PutReal(p, 15, 48, 3.5);
  PutI32(p, 15, 56, -1);
}

using Lines = std::vector<std::string>;

struct GoldenCase {
  int32_t game;
  Lines lines;  // the first lines; the rest are empty
};

const GoldenCase kGolden[] = {
    {0,
     {"Current Game: Klondike", "Games played: 12", "Games won: 5 (41.67%)", "",
      "Total solitaire games played: 15"}},
    {1,
     {"Games played: 10", "Games won: 4 (40.00%)", "Highest hand: 24", "Highest crib: 12",
      "Matches played: 3", "Matches won: 1", "% Matches won: 33.33%", "Net skunks: 2",
      "Net double skunks: -1"}},
    {2, {"Games played: 7", "Games won: 0 (0.00%)", "", "Times shot the moon: 1"}},
    {4, {"Games played: 0"}},
    {9, {"Games played: 20", "Games won: 3 (15.00%)", "", "Total net money: - $1,234,567"}},
    {10, {"Rubbers Won: 1,234", "Rubbers Lost: 0", "Net points: -1,234,567"}},
    {12,
     {"Solo games played: 0", "Solo high score: 0", "Solo average score: 0",
      "2-Player games played: 0", "2-Player games won: 0"}},
    {14, {"No Current Game"}},
};

class StatsDialogTest : public DialogWorld {
 protected:
  void SetUp() override {
    DialogWorld::SetUp();
    FillFixture(game->profile);
    ASSERT_EQ(game->SaveUserProfile(), 1);
    // A second player, in file 1.
    UserProfile other;
    game->InitUserProfile(other);
    other.SetUserName("Bert");
    other.picture = 5;
    PutI32(other, 1, 8, 2);
    ASSERT_TRUE(plat::WriteWholeFileSafely("user1.log", other.ToBytes()));
    // A short file is no player.
    ASSERT_TRUE(plat::WriteWholeFileSafely("user2.log", std::vector<uint8_t>(100, 0)));
  }

  StatsDialog* Open() {
    StatsDialog* d = OpenStatsDialog();
    EXPECT_NE(d, nullptr);
    return d;
  }
  static Lines Shown(StatsDialog* d) {
    Lines out;
    for (kivText* t : d->lines) out.push_back(t->GetText());
    return out;
  }
  // The lines a tab of that game id shows.
  static Lines LinesOfGame(StatsDialog* d, int32_t id) {
    StatsTab tab(id);
    tab.DoClick(0);
    return Shown(d);
  }
  static Lines Padded(Lines l) {
    l.resize(StatsDialog::kLines);
    return l;
  }
  // Answers the next in-game message box with Yes (Enter) or No (Escape).
  void AnswerNext(bool yes) {
    Backend().QueueKey(Now() + 5, yes ? plat::VK_RETURN : plat::VK_ESCAPE, yes ? 13 : 27);
  }
};

TEST_F(StatsDialogTest, GoldenLinesOfTheFixture) {
  Enter(9000);
  StatsDialog* d = Open();
  ASSERT_EQ(d->playerList->GetCount(), 2);
  EXPECT_STREQ(d->playerList->GetItemText(0), "Ada");
  EXPECT_STREQ(d->playerList->GetItemText(1), "Bert");
  EXPECT_EQ(d->playerList->GetSelectedIndex(), 0);
  for (const GoldenCase& c : kGolden) EXPECT_EQ(LinesOfGame(d, c.game), Padded(c.lines)) << c.game;
}

TEST_F(StatsDialogTest, OpensOnTheSolitaireTabForTheSignedInPlayer) {
  Enter(7);  // a card game without a tab of its own (Crazy Eights)
  StatsDialog* d = Open();
  EXPECT_EQ(d->SelectedTabId(), 0);
  EXPECT_EQ(Shown(d), Padded(kGolden[0].lines));
  // Selecting the other player shows that player's lines.
  d->playerList->Select(1);
  EXPECT_EQ(LinesOfGame(d, 1),
            Padded({"Games played: 2", "Games won: 0 (0.00%)", "Highest hand: 0", "Highest crib: 0",
                    "Matches played: 0", "Matches won: 0", "% Matches won: 0.00%", "Net skunks: 0",
                    "Net double skunks: 0"}));
}

TEST_F(StatsDialogTest, AGameWithItsOwnTabOpensOnIt) {
  Enter(3);
  StatsDialog* d = Open();
  EXPECT_EQ(d->SelectedTabId(), 3);
  EXPECT_EQ(Shown(d), LinesOfGame(d, 3));
  EXPECT_EQ(Shown(d)[0].rfind("Games played: ", 0), 0u);
  EXPECT_STREQ(d->tabs[2]->GetLabel()->GetText(), "Spades");
}

TEST_F(StatsDialogTest, TheCardGameTabsFollowInTheirOrder) {
  struct TabCase {
    int32_t game;
    size_t tab;
    const char* label;
    const char* firstLine;  // how the first line begins
  };
  for (const TabCase& c : {TabCase{2, 3, "Hearts", "Games played: "},
                           TabCase{6, 4, "Euchre", "Games played: "},
                           TabCase{8, 8, "War", "Games played: "},
                           TabCase{5, 9, "Gin", "Matches played: "},
                           TabCase{12, 10, "Memory", "Solo games played: "},
                           TabCase{11, 11, "Pinochle", "Games played: "}}) {
    Enter(c.game);
    StatsDialog* d = Open();
    EXPECT_EQ(d->SelectedTabId(), c.game);
    EXPECT_EQ(Shown(d), LinesOfGame(d, c.game));
    EXPECT_EQ(Shown(d)[0].rfind(c.firstLine, 0), 0u) << c.label;
    ASSERT_NE(d->tabs[c.tab], nullptr);
    EXPECT_STREQ(d->tabs[c.tab]->GetLabel()->GetText(), c.label);
    d->cancelButton->DoClick(0);
    Frame();
  }
}

// Whether two plane-local rectangles share a pixel.
bool Overlap(const plat::Rect& a, const plat::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Every tab stands inside the dialog, in one of the two rows over the page,
// apart from the others, with its label (in the selected tab's bold font)
// fitting it; whichever tab is selected, its row is the front one.
void ExpectTabsInTheirRows(StatsDialog* d, const char* selected) {
  const int32_t front = StatsDialog::kTabRowTop + StatsDialog::kTabRowHeight;
  std::vector<plat::Rect> rects;
  for (StatsTab* t : d->tabs) {
    if (!t) continue;
    const plat::Rect r = t->GetRect();  // plane-local
    const char* label = t->GetLabel()->GetText();
    EXPECT_GE(r.left, StatsDialog::kTabRowLeft) << label;
    EXPECT_LT(r.right, StatsDialog::kTabRowRight) << label;
    EXPECT_LT(r.right, d->GetWidth()) << label;
    EXPECT_TRUE(t->GetY() == StatsDialog::kTabRowTop || t->GetY() == front)
        << label << " at " << t->GetY();
    kivText bold;
    bold.SetFont(2);
    bold.SetText(label);
    EXPECT_LE(bold.GetTextWidth(), t->GetWidth()) << label;
    for (const plat::Rect& other : rects) EXPECT_FALSE(Overlap(r, other)) << label;
    rects.push_back(r);
  }
  StatsTab* chosen = d->tabs[0];
  for (StatsTab* t : d->tabs)
    if (t && t->GetId() == d->SelectedTabId()) chosen = t;
  EXPECT_EQ(chosen->GetY(), front) << selected;
}

TEST_F(StatsDialogTest, TheTabsStandInTwoRowsInsideTheDialog) {
  Enter(9000);
  StatsDialog* d = Open();
  // Solitaire and Mahjong begin the first row.
  EXPECT_EQ(d->tabs[0]->GetX(), 4);
  EXPECT_EQ(d->tabs[1]->GetX(), 92);
  EXPECT_EQ(d->tabs[0]->GetY(), d->tabs[1]->GetY());
  size_t built = 0;
  for (StatsTab* t : d->tabs) built += t != nullptr;
  EXPECT_EQ(built, 12u);
  // Selecting tabs of either row brings it to the front.
  for (size_t i = 0; i < built; ++i) {
    Click(d, d->tabs[i]);
    ASSERT_EQ(d->SelectedTabId(), d->tabs[i]->GetId());
    ExpectTabsInTheirRows(d, d->tabs[i]->GetLabel()->GetText());
  }
  plat::PngPicture shot = Screenshot("stats_dialog_tabs");
  // The back row's labels are drawn, above the front row's.
  EXPECT_GT(DarkPixels(shot, d->left + 200, d->top + 14, 280, 18), 40);
  EXPECT_GT(DarkPixels(shot, d->left + 10, d->top + 38, 470, 18), 40);
}

TEST_F(StatsDialogTest, TwoRowsHoldEveryCardGame) {
  std::vector<int32_t> all;
  for (int32_t id = kRoomCribbage; id <= kRoomGoFish; ++id) all.push_back(id);
  ASSERT_EQ(all.size(), 13u);
  std::vector<StatsTabPlace> places = PlaceStatsTabs(game, all);
  ASSERT_EQ(places.size(), 15u);
  EXPECT_EQ(places[0].x, 4);
  EXPECT_EQ(places[1].x, 92);
  kivText bold;
  bold.SetFont(2);
  for (size_t i = 0; i < places.size(); ++i) {
    const StatsTabPlace& p = places[i];
    EXPECT_GE(p.x, StatsDialog::kTabRowLeft) << p.label;
    EXPECT_LE(p.x + p.width, StatsDialog::kTabRowRight) << p.label;
    EXPECT_LT(p.y, StatsDialog::kTabRowTop + StatsDialog::kTabRows * StatsDialog::kTabRowHeight)
        << p.label;
    bold.SetText(p.label.c_str());
    if (i > 0) {
      EXPECT_LE(bold.GetTextWidth(), p.width) << p.label;
    }
    for (size_t j = 0; j < i; ++j)
      EXPECT_TRUE(places[j].y != p.y || places[j].x + places[j].width <= p.x) << p.label;
  }
}

TEST_F(StatsDialogTest, MahjongRoomShowsItsGame) {
  Enter(15);
  StatsDialog* d = Open();
  EXPECT_EQ(d->SelectedTabId(), 14);
  EXPECT_EQ(Shown(d), Padded({"Current Game: Davivud Aveze", "Solo games played: 4",
                              "Solo games won: 2", "Solo average matches: 3.50",
                              "Solo current streak: 1 loss", "", "Challenge games played: 0"}));
}

TEST_F(StatsDialogTest, ClearThenOkZeroesTheStatisticsInTheFile) {
  Enter(15);
  StatsDialog* d = Open();
  AnswerNext(true);
  d->clearButton->DoClick(0);
  // The lines show the cleared values before anything is written.
  EXPECT_EQ(d->lines[1]->GetText(), std::string("Solo games played: 0"));
  EXPECT_EQ(GameBlockI32(*StoredProfile(), 15, 40), 4);
  d->okButton->DoClick(0);
  EXPECT_EQ(gStatsDialog, nullptr);
  auto stored = StoredProfile();
  EXPECT_EQ(GameBlockI32(*stored, 15, 40), 0);
  EXPECT_EQ(GameBlockI32(*stored, 15, 56), 0);
  EXPECT_EQ(GameBlockI32(*stored, 1, 8), 10);  // other games keep theirs
  EXPECT_EQ(GameBlockI32(game->profile, 15, 40), 0);
}

TEST_F(StatsDialogTest, ClearThenCancelLeavesTheFiles) {
  Enter(2);
  StatsDialog* d = Open();
  std::vector<uint8_t> before;
  ASSERT_TRUE(plat::ReadWholeFile("user0.log", before));
  AnswerNext(true);
  d->clearButton->DoClick(0);
  EXPECT_EQ(d->lines[1]->GetText(), std::string(""));
  d->cancelButton->DoClick(0);
  std::vector<uint8_t> after;
  ASSERT_TRUE(plat::ReadWholeFile("user0.log", after));
  EXPECT_EQ(before, after);
  EXPECT_EQ(GameBlockI32(game->profile, 0, 200 + 64), (12 << 16) | 5);
}

TEST_F(StatsDialogTest, AnsweringNoMarksNothing) {
  Enter(2);
  StatsDialog* d = Open();
  AnswerNext(false);
  d->clearButton->DoClick(0);
  auto* entry = static_cast<PlayerListText*>(d->playerList->GetItem(0));
  for (int32_t flag : entry->pendingClear) EXPECT_EQ(flag, 0);
}

TEST_F(StatsDialogTest, ClearOnTheMahjongTabOutsideAMahjongRoomDoesNothing) {
  Enter(2);
  StatsDialog* d = Open();
  d->tabGroup->SelectId(14);
  EXPECT_EQ(d->lines[0]->GetText(), std::string("No Current Game"));
  d->clearButton->DoClick(0);  // no question is asked
  auto* entry = static_cast<PlayerListText*>(d->playerList->GetItem(0));
  for (int32_t flag : entry->pendingClear) EXPECT_EQ(flag, 0);
  d->okButton->DoClick(0);
  EXPECT_EQ(gStatsDialog, nullptr);
}

TEST_F(StatsDialogTest, GroupedNumbers) {
  EXPECT_EQ(GroupedNumber(0), "0");
  EXPECT_EQ(GroupedNumber(999), "999");
  EXPECT_EQ(GroupedNumber(1000), "1,000");
  EXPECT_EQ(GroupedNumber(1234567), "1,234,567");
  EXPECT_EQ(GroupedNumber(2147483648LL), "2147,483,648");
  EXPECT_STREQ(StatsDialog::GetSolitaireName(133), "Betsy");
  EXPECT_STREQ(StatsDialog::GetSolitaireName(134), "Fourseasons");
  EXPECT_STREQ(StatsDialog::GetSolitaireName(150), "");
}

TEST_F(StatsDialogTest, Screenshot) {
  Enter(2);
  StatsDialog* d = Open();
  plat::PngPicture shot = Screenshot("stats_dialog");
  EXPECT_GT(DarkPixels(shot, d->left + 254, d->top + 100, 100, 15), 30);  // line 0
  EXPECT_GT(DarkPixels(shot, d->left + 35, d->top + 102, 25, 12), 10);    // "Ada"
  // Hearts' row of tabs comes to the front, below the shorter row of the
  // other games: the dialog's name stands in the band that row leaves free.
  EXPECT_TRUE(d->nameText->IsShown());
  EXPECT_GT(DarkPixels(shot, d->left + 400, d->top + 8, 80, 16), 20);   // "Statistics"
  EXPECT_GT(DarkPixels(shot, d->left + 400, d->top + 38, 80, 16), 20);  // "Go Fish", "Cribbage"
  // War's row comes to the front: the long row goes to the top, over the
  // band, and the name is not drawn over its tabs.
  d->tabGroup->SelectId(kRoomWar);
  EXPECT_FALSE(d->nameText->IsShown());
}

}  // namespace
