// The Getting Started dialog: its text pieces, topics and pages, the check
// box that decides whether it comes up, the dialogs it leads to and back
// from, the slideshow and the blinking frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "dialogs/ControlsDialog.h"
#include "dialogs/GSDialog.h"
#include "dialogs/GSText.h"
#include "dialogs/RulesDialog.h"
#include "engine/controls/EmbossedRect.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRect.h"
#include "engine/controls/kivTab.h"
#include "engine/kiv/kivView.h"
#include "tests/dialogs/controls_world.h"
#include "tests/support/TextFit.h"

namespace {

using dialogtest::DialogWorld;

int32_t gSolitaireGame = 116;

class GSDialogTest : public DialogWorld {
 protected:
  void SetUp() override {
    DialogWorld::SetUp();
    SolitaireLink link;
    link.gameNumber = [] { return gSolitaireGame; };
    link.gameName = [] { return gSolitaireGame == 148 ? "Pick 2" : "Klondike"; };
    SetSolitaireLink(link);
    gSolitaireGame = 116;
    InstallGSDialog();
  }
  GSDialog* Open(int32_t number) {
    GSDialog* d = OpenGSDialog(number);
    EXPECT_NE(d, nullptr);
    return d;
  }
  static size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
  // A game of three topics with two page pieces each (from `firstPiece`, the
  // boxes' two before them): the tab labels, every piece whole, and each tab
  // showing its own two pieces only. Returns the dialog.
  GSDialog* ExpectThreeTopicPages(int32_t game, const char* const (&labels)[3],
                                    int32_t firstPiece, const std::string& shot) {
    Enter(game);
    GSDialog* d = Open(game);
    EXPECT_NE(d, nullptr);
    if (d == nullptr || d->tabCount != 3 || d->texts.size() != 8u) {
      ADD_FAILURE() << "game " << game << ": not three topics of two texts";
      return d;
    }
    for (int32_t i = 0; i < 3; ++i) EXPECT_STREQ(d->tabs[i]->GetLabel()->GetText(), labels[i]);
    for (int32_t n = firstPiece - 2; n <= firstPiece + 5; ++n) {
      EXPECT_EQ(Count(GettingStartedText(), "#" + std::to_string(n) + "#"), 2u) << n;
      EXPECT_LE(GetPiece(n).size(), 408u) << n;
    }
    // Each tab shows its own two pieces (texts 2-7 after the boxes' two).
    for (int32_t tab = 0; tab < 3; ++tab) {
      if (tab > 0) {
        d->tabs[tab - 1]->Uncheck();
        d->tabs[tab]->Check();
      }
      Frames(2);
      for (int32_t k = 2; k < 8; ++k)
        EXPECT_EQ(d->texts[static_cast<size_t>(k)]->IsShown(), (k - 2) / 2 == tab) << tab << k;
      EXPECT_STREQ(d->texts[static_cast<size_t>(2 + 2 * tab)]->GetText(),
                   GetPiece(firstPiece + 2 * tab).c_str());
      if (std::getenv("VARDEK_SHOTS") != nullptr)
        Backend().WritePng(std::string(std::getenv("VARDEK_SHOTS")) + "/gs_" + shot + "_" +
                                std::to_string(tab) + ".png");
    }
    return d;
  }
};

// Whatever the pointer rests on, the help line shows the whole help.
TEST_F(GSDialogTest, EveryHoverHelpFitsItsLine) {
  Enter(2);
  for (int32_t number : {0, 2, 17}) {
    SCOPED_TRACE(number);
    GSDialog* d = Open(number);
    std::set<std::string> shown, overflowing;
    SweepPointer(d, [&] {
      std::string text = d->helpText->GetText();
      if (text.empty() || text == "This is the help text") return;
      shown.insert(text);
      if (d->helpText->GetWrappedHeight() > d->helpText->GetBoxHeight()) overflowing.insert(text);
    });
    EXPECT_GE(shown.size(), 3u);
    EXPECT_TRUE(overflowing.empty()) << *overflowing.begin();
    d->playButton->DoClick(0);
    Frame();
  }
}

TEST_F(GSDialogTest, EveryPieceHasTwoMarkers) {
  const std::string& text = GettingStartedText();
  const char* labels[] = {"Getting Started", "Rules",       "Scoring",    "Head To Head",
                          "Very Crazy",      "Hand Values", "Peg Scores", "Hand Scores",
                          "Trick Play",      "Bet & Draw",  "Bid & Meld", "Tricks"};
  for (int32_t n = 1; n <= 12; ++n) {
    EXPECT_EQ(GetPiece(n), labels[n - 1]);
    EXPECT_EQ(Count(text, "#" + std::to_string(n) + "#"), 2u) << n;
  }
  for (int32_t n = 600; n <= 605; ++n) {
    EXPECT_EQ(Count(text, "#" + std::to_string(n) + "#"), 2u) << n;
    EXPECT_FALSE(GetPiece(n).empty()) << n;
    EXPECT_LE(GetPiece(n).size(), 408u) << n;
  }
  EXPECT_EQ(GetPiece(13), "");
  EXPECT_EQ(GetPiece(-5), "");
}

TEST_F(GSDialogTest, SolitaireHasOneTopicAndItsPages) {
  Enter(0);
  GSDialog* d = Open(0);
  ASSERT_EQ(d->tabCount, 1);
  EXPECT_STREQ(d->tabs[0]->GetLabel()->GetText(), "Getting Started");
  EXPECT_TRUE(d->tabs[0]->IsChecked());
  EXPECT_STREQ(d->title->GetText(), "Solitaire");
  EXPECT_STREQ(d->checkBoxLine->GetText(), "starting Solitaire");
  EXPECT_EQ(d->checkBox->IsChecked(), 1);
  EXPECT_EQ(d->texts.size(), 6u);
  EXPECT_EQ(d->pictures.size(), 2u);
  ASSERT_TRUE(d->HasPlayersBox());
  EXPECT_TRUE(d->playersFrame->IsShown());
  EXPECT_TRUE(d->texts[2]->IsShown());  // the first page's text
  EXPECT_STREQ(d->texts[2]->GetText(), GetPiece(602).c_str());
  // The pages fit every game and its controls: the right button sends a
  // card home (there is no double-click), and each game's rules are on
  // its help page.
  std::string pages;
  for (int32_t n = 602; n <= 605; ++n) pages += GetPiece(n);
  EXPECT_EQ(pages.find("ouble-click"), std::string::npos);
  EXPECT_NE(pages.find("Right-click"), std::string::npos);
  EXPECT_EQ(pages.find("How to play Klondike"), std::string::npos);
  EXPECT_NE(pages.find("Help menu"), std::string::npos);
  if (std::getenv("VARDEK_SHOTS") != nullptr) {
    Frames(2);
    Backend().WritePng(std::string(std::getenv("VARDEK_SHOTS")) + "/gs_solitaire.png");
  }
}

TEST_F(GSDialogTest, EuchreExplainsTheGameTheTricksAndTheScore) {
  const char* const labels[] = {"Getting Started", "Trick Play", "Scoring"};
  GSDialog* d = ExpectThreeTopicPages(6, labels, 802, "euchre");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->pictures.size(), 2u);
}

TEST_F(GSDialogTest, BridgeExplainsTheAuctionThePlayAndTheScore) {
  const char* const labels[] = {"Getting Started", "Rules", "Scoring"};
  ExpectThreeTopicPages(10, labels, 402, "bridge");
}

// On every page of every game whose pages are written, each text shows
// whole: inside its box and clear of the Click Here buttons.
TEST_F(GSDialogTest, EveryPageShowsItsTextsWhole) {
  for (int32_t number : {0, 2, 3, 6, 10, 15, 16, 17}) {
    SCOPED_TRACE(number);
    Enter(number);
    GSDialog* d = Open(number);
    ASSERT_NE(d, nullptr);
    for (int32_t tab = 0; tab < d->tabCount; ++tab) {
      SCOPED_TRACE(tab);
      if (tab > 0) {
        d->tabs[tab - 1]->Uncheck();
        d->tabs[tab]->Check();
      }
      Frames(2);
      for (const std::string& fault : testsupport::TextsNotShownWhole(*d)) ADD_FAILURE() << fault;
    }
    d->playButton->DoClick(0);
    Frame();
  }
}

TEST_F(GSDialogTest, CribbageTabsFollowEachOther) {
  Enter(1);
  GSDialog* d = Open(1);
  ASSERT_EQ(d->tabCount, 4);
  const char* labels[] = {"Getting Started", "Peg Scores", "Hand Scores", "Head To Head"};
  int32_t x = 4;
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_STREQ(d->tabs[i]->GetLabel()->GetText(), labels[i]);
    EXPECT_EQ(d->tabs[i]->GetX(), x);
    x += d->tabs[i]->GetWidth();
  }
}

TEST_F(GSDialogTest, GravityTilesHasNoPlayersBox) {
  Enter(17);
  GSDialog* d = Open(17);
  EXPECT_FALSE(d->HasPlayersBox());
  EXPECT_FALSE(d->playersFrame->IsShown());
  EXPECT_FALSE(d->slides[0]->IsShown());
  ASSERT_NE(d->settingsBox, nullptr);
  d->CrossFadePlayers(5000);  // never run by the frame without the box
  Frames(5);
  EXPECT_EQ(d->slideCels[0], GSDialog::kFirstPortrait);
}

// Zivode Razir's picture plays on its first page only, Gravity Tiles' on
// every page; each moves one cel per delay.
TEST_F(GSDialogTest, TheTileGamesAnimatedPicturesRun) {
  struct Case {
    int32_t game, view, delayMs;
    bool firstPageOnly;
  };
  for (const Case& c : {Case{16, 1070, 300, true}, Case{17, 21068, 150, false}}) {
    Enter(c.game);
    GSDialog* d = Open(c.game);
    ASSERT_EQ(d->animations.size(), 1u) << c.game;
    ASSERT_EQ(d->animationStates.size(), 1u);
    EXPECT_EQ(d->animations[0]->GetView(), c.view);
    EXPECT_EQ(d->animationStates[0].delay, c.delayMs);
    EXPECT_TRUE(d->animations[0]->IsShown());
    const int16_t start = d->animationStates[0].cel;
    Frames(c.delayMs * 60 / 1000 + 3);
    EXPECT_NE(d->animationStates[0].cel, start) << c.game;
    Screenshot(c.game == 16 ? "gs_dialog_zivode" : "gs_dialog_gravity");
    if (c.firstPageOnly) {
      Click(d, d->tabs[1]);
      Frames(2);
      EXPECT_FALSE(d->animations[0]->IsShown());
    }
    d->Close();
    Frames(2);
  }
}

TEST_F(GSDialogTest, ClearingTheBoxStopsTheDialogAtTheNextStart) {
  Enter(2);
  GSDialog* d = Open(2);
  Click(d, d->checkBox);
  EXPECT_EQ(d->checkBox->IsChecked(), 0);
  EXPECT_EQ(game->profile.showGettingStarted[2], 0);
  EXPECT_EQ(StoredProfile()->showGettingStarted[2], 0);
  d->playButton->DoClick(0);
  EXPECT_EQ(gGSDialog, nullptr);
  // The next start of the game: no dialog of its own accord.
  Enter(9000);
  Enter(2);
  game->ShowGettingStarted(2);
  EXPECT_EQ(gGSDialog, nullptr);
  // The menu's command still opens it.
  game->OpenGettingStarted(2);
  ASSERT_NE(gGSDialog, nullptr);
  EXPECT_EQ(gGSDialog->checkBox->IsChecked(), 0);
}

TEST_F(GSDialogTest, WithTheFlagSetTheGameOpensIt) {
  Enter(2);
  game->ShowGettingStarted(2);
  ASSERT_NE(gGSDialog, nullptr);
  EXPECT_EQ(gGSDialog->game, 2);
  EXPECT_TRUE(gGSDialog->IsShown());
}

TEST_F(GSDialogTest, SettingsForAGameWithoutSettingsKeepsTheDialog) {
  gSolitaireGame = 148;
  Enter(0);
  GSDialog* d = Open(0);
  Backend().QueueKey(Now() + 5, plat::VK_RETURN, 13);
  d->settingsButton->DoClick(0);
  EXPECT_EQ(gRulesDialog, nullptr);
  EXPECT_TRUE(d->IsShown());
}

TEST_F(GSDialogTest, SettingsAndControlsComeBackToIt) {
  Enter(0);
  GSDialog* d = Open(0);
  d->settingsButton->DoClick(0);
  EXPECT_FALSE(d->IsShown());
  ASSERT_NE(gRulesDialog, nullptr);
  gRulesDialog->okButton->DoClick(0);
  EXPECT_TRUE(d->IsShown());
  GSControlsButton controls;
  controls.DoClick(0);
  EXPECT_FALSE(d->IsShown());
  ASSERT_NE(gControlsDialog, nullptr);
  gControlsDialog->cancelButton->DoClick(0);
  EXPECT_TRUE(d->IsShown());
  EXPECT_TRUE(d->tabs[0]->IsChecked());
}

TEST_F(GSDialogTest, GreenFrameBlinksEveryTwentyFrames) {
  Enter(2);
  GSDialog* d = Open(2);
  Frames(2);
  int32_t before = d->greenFrame->IsShown();
  int32_t changes = 0;
  for (int32_t i = 0; i < 40; ++i) {
    Frame();
    if (d->greenFrame->IsShown() != before) {
      ++changes;
      before = d->greenFrame->IsShown();
    }
  }
  EXPECT_EQ(changes, 2);
}

// With idle waits the loop passes only when something changes; the frames
// it leaves out still count for the blink, which keeps its twenty ticks,
// and the slideshow holds without passes.
TEST_F(GSDialogTest, TheBlinkKeepsTwentyTicksAcrossIdleWaits) {
  Enter(2);
  GSDialog* d = Open(2);
  Frames(2);
  Backend().SetWaitLimit(UINT64_MAX);
  std::vector<int32_t> toggles;
  int32_t shown = d->greenFrame->IsShown(), passes = 0;
  const uint64_t end = Now() + 6000;
  while (Now() < end) {
    if (!game->DoFrame()) {
      Backend().AdvanceClock(1);
      continue;
    }
    ++passes;
    if (d->greenFrame->IsShown() == shown) continue;
    shown = d->greenFrame->IsShown();
    toggles.push_back(game->GetTick());
  }
  ASSERT_GE(toggles.size(), 15u);
  for (size_t i = 1; i < toggles.size(); ++i) EXPECT_EQ(toggles[i] - toggles[i - 1], 20) << i;
  // 360 ticks: the fades pass every tick, the holds only for the blink.
  EXPECT_LT(passes, 300);
}

TEST_F(GSDialogTest, SlideshowCrossFades) {
  Enter(2);
  GSDialog* d = Open(2);
  d->slideStart = 10000;
  d->CrossFadePlayers(10000);
  EXPECT_EQ(d->slides[0]->GetOpacity(), 255);
  EXPECT_EQ(d->slides[1]->GetOpacity(), 0);
  EXPECT_EQ(d->slides[1]->GetCel(), 11);
  d->CrossFadePlayers(11530);  // half way
  EXPECT_EQ(d->slides[0]->GetOpacity(), 127);
  EXPECT_EQ(d->slides[1]->GetOpacity(), 127);
  d->CrossFadePlayers(12500);
  EXPECT_EQ(d->slideCels[0], 12);
  EXPECT_EQ(d->slides[1]->GetOpacity(), 255);
  d->CrossFadePlayers(14100);
  EXPECT_EQ(d->slideStart, 14100u);
}

TEST_F(GSDialogTest, HoverHelp) {
  Enter(0);
  GSDialog* d = Open(0);
  EXPECT_STREQ(d->helpText->GetText(), "This is the help text");
  Hover(d, d->playButton->GetX() + 5, d->playButton->GetY() + 5);
  EXPECT_STREQ(d->helpText->GetText(), "Click this button to close this dialog box.");
  Hover(d, 20, 300);
  EXPECT_STREQ(d->helpText->GetText(),
               "You can also change the players by selecting the Players item from the Game "
               "menu.");
  Hover(d, 300, 20);
  EXPECT_STREQ(d->helpText->GetText(), "");
}

TEST_F(GSDialogTest, Screenshot) {
  Enter(0);
  GSDialog* d = Open(0);
  plat::PngPicture shot = Screenshot("gs_dialog_solitaire");
  EXPECT_GT(DarkPixels(shot, d->left + 22, d->top + 45, 150, 13), 30);        // page text
  EXPECT_GT(DarkPixels(shot, d->left + 512 + 20, d->top + 396, 30, 12), 10);  // Play!
}

}  // namespace

namespace {

TEST_F(GSDialogTest, PlayersWithoutAPlayersDialogComesBack) {
  Enter(2);
  GSDialog* d = Open(2);
  d->playersButton->DoClick(0);
  EXPECT_TRUE(d->IsShown());
}

}  // namespace
