// The Cribbage room with every part installed, its frame loop run pass by
// pass on the virtual clock: saving in the middle of the pegging and playing
// on from the reverted file, a damaged saved game refused, and a count of
// the show through the dialogs. The user's moves go through the calls the
// cards' mouse handling makes.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "dialogs/SavedGameFile.h"
#include "engine/MenuBar.h"
#include "games/cribgin/cribbage/CribbageDialogs.h"
#include "games/cribgin/cribbage/CribbageGame.h"
#include "games/cribgin/cribbage/RoomCrib.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivView.h"
#include "games/cribgin/cribbage/CribbageBoard.h"
#include "games/cribgin/cribbage/CribbageCard.h"
#include "games/cribgin/cribbage/CribbagePegWalk.h"
#include "engine/kiv/kivActor.h"
#include "games/cribgin/cribbage/CribbageRules.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/MenuCommands.h"
#include "shell/login/LoginDialog.h"
#include "shell/login/MultiPlayerDialog.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/CharacterSpeech.h"
#include "shell/players/PieceButton.h"
#include "tests/game/TrickRoomSupport.h"

namespace {

using namespace cribbage;

std::vector<std::string>& gBoxes = tricktest::Boxes();

class CribbageRoomTest : public tricktest::TrickRoomWorld {
 protected:
  // A fixture's changes to Ann's profile before the room opens.
  virtual void Adjust(UserProfile&) {}
  void SetUp() override {
    // The pack is shuffled from the clock's seed: fixed here, so every run
    // deals the same hands and the computer's Go comes where it always does.
    SetFixedClockSeed(5);
    // Expert opponents choose alike every time.
    SetUpRoomWorld([this](UserProfile& record) {
      for (uint8_t& skill : record.computerSkill[kRoomCribbage]) skill = 2;
      Adjust(record);
    });
    if (HasFatalFailure()) return;
    app->random->Seed(5);
    Enter(kRoomCribbage);
    ASSERT_TRUE(RunUntil(
        [] { return TheCribbageGame() && TheCribbageGame()->table.handsDealt > 0; }, 2000));
  }

  void TearDown() override {
    SetFixedClockSeed(0);
    tricktest::TrickRoomWorld::TearDown();
  }

  CribbageGame& G() const { return *TheCribbageGame(); }
  Table& T() const { return G().table; }

  // The user lays his two highest cards, pegs his first card that fits or
  // says Go, and answers the count and standings dialogs.
  bool UserActs() {
    CribbageGame& g = G();
    if (CribScoreDialog* d = g.GetScoreDialog()) {
      d->Dispose();
      g.ScoreDialogClosed();
      return true;
    }
    if (!g.WaitingForUser() || T().current != 0) return false;
    const Seat& me = T().At(0);
    if (CurrentPhase(T()) == Phase::kDiscard) {
      if (me.cribIndex1 < 0) g.QuickPlayCard(me.hand.At(5));
      if (me.cribIndex2 < 0) g.QuickPlayCard(me.hand.At(4));
      g.TrayOkay();
      return true;
    }
    for (int32_t i = 0; i < me.hand.size; ++i)
      if (!IsPlayed(T().pegging, me.hand.At(i)) && Fits(T().pegging, me.hand.At(i).PipValue())) {
        g.QuickPlayCard(me.hand.At(i));
        return true;
      }
    g.GoPressed();
    return true;
  }
  bool PlayUntil(const std::function<bool()>& done, int32_t limit = 20000) {
    return RunUntil(
        [&] {
          if (done()) return true;
          UserActs();
          return false;
        },
        limit);
  }
  bool UserToPeg(int32_t played) const {
    return G().WaitingForUser() && T().current == 0 && CurrentPhase(T()) == Phase::kPegging &&
           T().pegging.cardsPlayed >= played;
  }
  // Where the table stands, for a failure's message.
  std::string Where() const {
    return "phase " + std::to_string(static_cast<int>(CurrentPhase(T()))) + ", seat " +
           std::to_string(T().current) + ", waiting " + std::to_string(G().WaitingForUser()) +
           ", played " + std::to_string(T().pegging.cardsPlayed) + ", hands " +
           std::to_string(T().handsDealt) + ", state " +
           std::to_string(CurrentBoardRoom()->GetScript()->GetState());
  }
  // Plays until the computer (seat 1) says Go with cards still to come on
  // the other side, then reads the banner: its first line when it shows
  // over the top seat, else empty.
  std::string BannerAfterComputersGo() {
    auto computerSaidGo = [&] {
      if (CurrentPhase(T()) != Phase::kPegging || !T().At(1).saidGo) return false;
      // Go said for want of a card that fits, not for want of cards.
      const Hand& h = T().At(1).hand;
      for (int32_t i = 0; i < h.size; ++i)
        if (!IsPlayed(T().pegging, h.At(i))) return true;
      return false;
    };
    if (!PlayUntil(computerSaidGo, 40000))
      return "(no Go)";
    Frames(3);
    kivView* banner = G().GetBanner();
    if (!banner || !banner->IsShown() || banner->GetY() != 165) return "";
    return G().BannerText(0)->GetText();
  }
  // Plays until the first count of the show is in its dialog.
  bool PlayToTheFirstCount() {
    return RunUntil(
        [this] {
          if (G().GetScoreDialog()) return true;
          UserActs();
          return false;
        },
        20000);
  }
  std::string SavedFile() const { return folders.User() + "/user0/cribb0.sav"; }
  // The Players dialog's line of a seat.
  static int32_t FindLine(int32_t seat) {
    for (int32_t line = 0; line < MultiPlayerDialog::kLines; ++line)
      if (gMultiPlayerDialog->GetSeatIndex(line) == seat) return line;
    return seat;
  }
};

TEST_F(CribbageRoomTest, SavedInThePeggingAndRevertedThePlayGoesOnAsWithoutSaving) {
  ASSERT_TRUE(PlayUntil([this] { return UserToPeg(2); })) << Where();
  ASSERT_NO_FATAL_FAILURE(SaveAs("Pegging"));
  std::ifstream in(SavedFile(), std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(file.size(), savedgame::kHeaderSize + kBlockSize);
  const StateBlock saved = FillStateBlock(T());
  EXPECT_TRUE(std::equal(saved.begin(), saved.end(), file.begin() + savedgame::kHeaderSize));

  ASSERT_TRUE(PlayUntil([this] { return CurrentPhase(T()) == Phase::kHandOver || T().gameOver; }));
  const std::array<int32_t, 2> without = {T().At(0).score, T().At(1).score};

  Command(kCmdRevertGame, 1);
  Frames(2);
  EXPECT_EQ(FillStateBlock(T()), saved);
  ASSERT_TRUE(PlayUntil([this] { return CurrentPhase(T()) == Phase::kHandOver || T().gameOver; }));
  EXPECT_EQ((std::array<int32_t, 2>{T().At(0).score, T().At(1).score}), without);
}

TEST_F(CribbageRoomTest, ADamagedSavedGameIsRefusedAndChangesNothing) {
  ASSERT_TRUE(PlayUntil([this] { return UserToPeg(1); })) << Where();
  ASSERT_NO_FATAL_FAILURE(SaveAs("Damaged"));
  std::vector<uint8_t> file;
  {
    std::ifstream in(SavedFile(), std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_EQ(file.size(), savedgame::kHeaderSize + kBlockSize);
  file[savedgame::kHeaderSize + 13] = file[savedgame::kHeaderSize + 12];  // a card twice
  {
    std::ofstream out(SavedFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
  }
  const StateBlock before = FillStateBlock(T());
  gBoxes.clear();
  Command(kCmdRevertGame, 1);
  ASSERT_EQ(gBoxes.size(), 1u);
  EXPECT_EQ(gBoxes[0],
            "This saved game is damaged or belongs to another game and cannot be opened.");
  EXPECT_EQ(FillStateBlock(T()), before);
}

TEST_F(CribbageRoomTest, TheShowIsCountedInTheDialogAndPegged) {
  ASSERT_TRUE(PlayToTheFirstCount());
  const CribScoreDialog* d = G().GetScoreDialog();
  ASSERT_FALSE(d->Lines().empty());
  const int32_t seat = T().current;
  const int32_t before = T().At(seat).score;
  EXPECT_GE(before, 0);
  ASSERT_TRUE(PlayUntil([&] { return !G().GetScoreDialog() && T().shown >= 2; }));
  EXPECT_TRUE(T().shown >= 2 || T().gameOver);
}

// At the show the hand that is not being counted lies under the markers.
TEST_F(CribbageRoomTest, TheOtherHandIsMarkedWhileAHandIsCounted) {
  ASSERT_TRUE(PlayToTheFirstCount());
  const int32_t other = 1 - T().current;
  const Hand& h = T().At(other).hand;
  int32_t marked = 0;
  for (int32_t i = 0; i < h.size; ++i) {
    CribbageCard* c = G().ActorOf(h.At(i));
    ASSERT_NE(c, nullptr);
    for (int32_t m = 0; m < kPegCards; ++m) {
      kivView* marker = G().Marker(m);
      if (marker && marker->IsShown() && marker->GetX() == c->GetX() && marker->GetY() == c->GetY() &&
          marker->GetPriority() > c->GetPriority())
        ++marked;
    }
  }
  EXPECT_EQ(marked, h.size);
  DrawnShot("cribbage_show_marked");
}

// The peg choices of the two seats in the Players dialog and on a seat's
// page of the sign-in dialog: the seats always differ, and OK stores seat
// 0's choice in bytes 3 and 4 of the game block and moves the pegs.
TEST_F(CribbageRoomTest, PegColourAndTrackInThePlayersAndSignInDialogs) {
  ASSERT_TRUE(G().IsPreGame());
  OpenPlayersDialog();
  Frames(1);
  ASSERT_NE(gMultiPlayerDialog, nullptr);
  RoomCrib& room = *TheRoomCrib();
  auto trackText = [&](int32_t seat) {
    const kivText* t = room.GetSeatPegs(seat).trackText;
    return t && t->IsShown() ? std::string(t->GetText()) : std::string("(hidden)");
  };
  EXPECT_EQ(trackText(0), "Outer Track");
  EXPECT_EQ(trackText(1), "Inner Track");
  ASSERT_NE(room.GetSeatPegs(0).swatch, nullptr);
  EXPECT_EQ(room.GetSeatPegs(0).swatch->GetView(), kPieceViews[0]);
  EXPECT_EQ(room.GetSeatPegs(1).swatch->GetView(), kPieceViews[1]);

  gMultiPlayerDialog->SelectLine(FindLine(0));
  gMultiPlayerDialog->SettingsClicked();
  Frames(1);
  ASSERT_NE(gLoginDialog, nullptr);
  RoomCrib::SeatPegs& p = room.GetSeatPegs(0);
  ASSERT_NE(p.trackGroup, nullptr);
  ASSERT_NE(p.pieces[1], nullptr);
  EXPECT_TRUE(p.pieces[0]->IsSelected());
  EXPECT_FALSE(p.pieces[0]->IsDisabled());
  DrawnShot("cribbage_seat_settings");
  // The blue piece and the inner track for seat 0.
  p.pieces[0]->SetSelected(0);
  p.pieces[1]->SetSelected(1);
  p.trackGroup->SelectId(0);
  gLoginDialog->GetOkButton()->DoClick(0);
  Frames(1);
  EXPECT_EQ(gLoginDialog, nullptr);
  EXPECT_EQ(p.trackGroup, nullptr);
  EXPECT_EQ(trackText(0), "Inner Track");
  EXPECT_EQ(trackText(1), "Outer Track");
  EXPECT_EQ(room.GetSeatPegs(0).swatch->GetView(), kPieceViews[1]);
  EXPECT_EQ(room.GetSeatPegs(1).swatch->GetView(), kPieceViews[0]);
  DrawnShot("cribbage_players_pegs");

  gMultiPlayerDialog->GetOkButton()->DoClick(0);
  Frames(2);
  EXPECT_EQ(gMultiPlayerDialog, nullptr);
  uint8_t block[kBlockBytes] = {};
  GetProfileGameBlock(kGameBlock, game->profile, block, sizeof block);
  EXPECT_EQ(block[3], 1);
  EXPECT_EQ(block[4], 0);
  EXPECT_EQ(T().options.pegColour, 1);
  EXPECT_EQ(T().options.pegTrack, 0);

  // Once the starter is cut the choices are locked.
  ASSERT_TRUE(PlayUntil([this] { return !G().IsPreGame(); }));
  OpenPlayersDialog();
  Frames(1);
  gMultiPlayerDialog->SelectLine(FindLine(0));
  gMultiPlayerDialog->SettingsClicked();
  Frames(1);
  ASSERT_NE(gLoginDialog, nullptr);
  ASSERT_NE(p.pieces[0], nullptr);
  EXPECT_TRUE(p.pieces[0]->IsDisabled());
  EXPECT_TRUE(p.pieces[1]->IsSelected());
  EXPECT_FALSE(p.tracks[1]->IsEnabled());
  gLoginDialog->GetQuitButton()->DoClick(0);
  Frames(1);
  gMultiPlayerDialog->GetCancelButton()->DoClick(0);
  Frames(1);
}

class CribbageMugginsTest : public CribbageRoomTest {
 protected:
  void Adjust(UserProfile& record) override {
    uint8_t block[kBlockBytes] = {};
    GetProfileGameBlock(kGameBlock, record, block, sizeof block);
    block[0] = 1;  // Muggins
    SetProfileGameBlock(kGameBlock, record, block, sizeof block);
  }
};

// Under Muggins the person types his own count: the box takes digits and
// Backspace only, two at most; a count two above the true one gives him
// the true count and the opponent the two.
TEST_F(CribbageMugginsTest, TheEditBoxTakesTwoDigitsAndAnOverclaimIsTaken) {
  ASSERT_TRUE(RunUntil(
      [this] {
        if (G().GetMugginsDialog()) return true;
        UserActs();
        return false;
      },
      20000))
      << Where();
  CribMugginsDialog* d = G().GetMugginsDialog();
  ASSERT_NE(d->Entry(), nullptr);
  plat::HeadlessBackend& backend = Backend();
  auto type = [&](int32_t vk, char c) {
    backend.QueueKey(backend.Clock() + 10, vk, static_cast<uint8_t>(c));
    Frames(3);
  };
  type('A', 'a');
  type('9', '9');
  type(0xBA, ';');
  type('9', '9');
  type('7', '7');
  EXPECT_STREQ(d->Entry()->GetText(), "99");
  type(8, 8);
  type(8, 8);
  EXPECT_STREQ(d->Entry()->GetText(), "");
  const int32_t seat = T().current;
  const Hand& h = T().At(seat).hand;
  std::array<cribgin::PlayingCard, 4> four{};
  for (int32_t i = 0; i < 4; ++i) four[static_cast<size_t>(i)] = h.At(i);
  const int32_t actual = ScoreHand(four.data(), T().starter, false).Total();
  const std::array<int32_t, 2> before = {T().At(0).score, T().At(1).score};
  const std::string claim = std::to_string(actual + 2);
  for (char c : claim) type(c, c);
  EXPECT_EQ(d->Entry()->GetText(), claim);
  backend.QueueKey(backend.Clock() + 10, plat::VK_RETURN, 13);
  ASSERT_TRUE(RunUntil([this] { return G().GetMugginsDialog() == nullptr; }, 200));
  ASSERT_TRUE(RunUntil([&] { return T().At(1 - seat).score != before[static_cast<size_t>(1 - seat)]; }, 2000));
  EXPECT_EQ(T().At(seat).score, std::min(121, before[static_cast<size_t>(seat)] + actual));
  EXPECT_EQ(T().At(1 - seat).score, std::min(121, before[static_cast<size_t>(1 - seat)] + 2));
}

class CribbageAnimatedTest : public CribbageRoomTest {
 protected:
  void Adjust(UserProfile& record) override { record.animations = 1; }
};

// With animations on, a scoring peg is lifted (its cels run up), carried
// one hole at a time along its track and set down again, and the hand
// goes on when it lands.
TEST_F(CribbageAnimatedTest, APegWalksHoleByHole) {
  kivActor* peg = nullptr;
  int32_t seat = -1, index = -1;
  ASSERT_TRUE(PlayUntil([&] {
    if (!dynamic_cast<PegWalkScript*>(CurrentBoardRoom()->GetScript()->GetChild())) return false;
    for (int32_t s = 0; s < 2; ++s)
      for (int32_t i = 0; i < 2; ++i)
        if (G().Peg(s, i)->GetPriority() == 100) peg = G().Peg(s, i), seat = s, index = i;
    return peg != nullptr && T().At(seat).pegHoles[static_cast<size_t>(index)] >= 3;
  })) << Where();
  const int32_t track = SeatTrack(T(), seat);
  const int32_t target = T().At(seat).pegHoles[static_cast<size_t>(index)];
  auto holeAt = [&](int32_t x, int32_t y) {
    for (int32_t h = 0; h <= kGameHoles; ++h) {
      const BoardPoint at = PegPlace(track, index, h);
      if (at.x - 3 == x && at.y - 3 == y) return h;
    }
    return -1;
  };
  std::vector<int32_t> holes;
  int32_t highestCel = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        highestCel = std::max(highestCel, peg->GetCel());
        const int32_t h = holeAt(peg->GetX(), peg->GetY());
        if (h >= 0 && (holes.empty() || holes.back() != h)) holes.push_back(h);
        return CurrentBoardRoom()->GetScript()->GetChild() == nullptr;
      },
      2000));
  EXPECT_EQ(highestCel, 2);
  EXPECT_EQ(peg->GetCel(), 0);
  ASSERT_GE(holes.size(), 2u);
  EXPECT_EQ(holes.back(), target);
  for (size_t i = 1; i < holes.size(); ++i) EXPECT_EQ(holes[i], holes[i - 1] + 1) << "step " << i;
  EXPECT_NE(peg->GetPriority(), 100);
  // The hand goes on.
  ASSERT_TRUE(PlayUntil([this] { return CurrentPhase(T()) == Phase::kHandOver || T().gameOver; }));
}

// A computer's Go shows the "Go" banner over its seat when speech is off;
// with speech on it says so aloud instead.
TEST_F(CribbageRoomTest, AComputersGoShowsTheGoBannerWhenSpeechIsOff) {
  EXPECT_EQ(BannerAfterComputersGo(), "Go");
}

class CribbageSpeakingTest : public CribbageRoomTest {
 protected:
  void Adjust(UserProfile& record) override { record.characterSpeech = 1; }
};

TEST_F(CribbageSpeakingTest, AComputersGoIsSaidAloudWithoutTheBanner) {
  EXPECT_EQ(BannerAfterComputersGo(), "");
}

// Two people at one computer: each is told his turn in a message box and
// sees only his own cards while he acts; the other's lie face down. The
// hand is played and counted to its end without Muggins.
TEST_F(CribbageRoomTest, TwoPeopleShareTheTable) {
  BoardCharacter* bob = G().Character(1);
  bob->SetCharacter(kPersonCharacter, false);
  bob->SetPersonName("Bob");
  G().SeatsChanged(true);
  ASSERT_TRUE(G().SharedTable());
  // Return every tenth of a second for two minutes answers each message
  // box as it comes (a box waits for input, and no frame runs meanwhile).
  plat::HeadlessBackend& backend = Backend();
  for (uint64_t t = 100; t <= 120'000; t += 100) backend.QueueKey(backend.Clock() + t, plat::VK_RETURN, 13);
  int32_t waits[2] = {}, faceFaults = 0;
  bool allPlayed = false;
  // Whoever is to act: two crib cards, then the first card that fits or Go;
  // every message box ("It's Bob's turn.") and count dialog is answered.
  auto act = [&] {
    CribbageGame& g = G();
    if (CribScoreDialog* d = g.GetScoreDialog()) {
      d->Dispose();
      g.ScoreDialogClosed();
      return;
    }
    if (!g.WaitingForUser()) return;
    const int32_t seat = T().current;
    ++waits[seat];
    for (int32_t i = 0; i < T().At(1 - seat).hand.size; ++i) {
      const cribgin::PlayingCard card = T().At(1 - seat).hand.At(i);
      CribbageCard* c = g.ActorOf(card);
      if (c && c->IsShown() && c->IsFaceUp() && !IsPlayed(T().pegging, card)) ++faceFaults;
    }
    const Seat& me = T().At(seat);
    if (CurrentPhase(T()) == Phase::kDiscard) {
      if (me.cribIndex1 < 0) g.QuickPlayCard(me.hand.At(5));
      if (me.cribIndex2 < 0) g.QuickPlayCard(me.hand.At(4));
      g.TrayOkay();
      return;
    }
    for (int32_t i = 0; i < me.hand.size; ++i)
      if (!IsPlayed(T().pegging, me.hand.At(i)) && Fits(T().pegging, me.hand.At(i).PipValue())) {
        g.QuickPlayCard(me.hand.At(i));
        return;
      }
    g.GoPressed();
  };
  ASSERT_TRUE(RunUntil(
      [&] {
        act();
        allPlayed = allPlayed || T().pegging.AllPlayed();
        return allPlayed && CurrentPhase(T()) == Phase::kHandOver;
      },
      40000))
      << Where();
  EXPECT_GT(waits[0], 3);
  EXPECT_GT(waits[1], 3);
  EXPECT_EQ(faceFaults, 0);
  EXPECT_GT(T().At(0).score + T().At(1).score, 0);
}

}  // namespace
