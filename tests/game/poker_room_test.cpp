// The poker room with the real shell and dialogs: a game saved between
// hands and opened again gives back the seats, bankrolls, dealer, level
// and hand count with the Ante dialog up; a damaged file is refused with
// the saved-game message and changes nothing; the Settings page locks its
// choice once a hand has been dealt.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/MenuBar.h"
#include "dialogs/BoardSave.h"
#include "dialogs/RulesDialog.h"
#include "dialogs/SavedGameFile.h"
#include "engine/MenuBar.h"
#include "engine/Random.h"
#include "engine/controls/kivText.h"
#include "games/poker/PokerBetDialog.h"
#include "games/poker/PokerDialogs.h"
#include "platform/headless/HeadlessBackend.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerRecord.h"
#include "games/poker/RoomPoker.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/MenuCommands.h"
#include "engine/MenuBar.h"
#include "tests/game/TrickRoomSupport.h"

namespace {

std::vector<std::string>& gBoxes = tricktest::Boxes();

class PokerRoomTest : public tricktest::TrickRoomWorld {
 protected:
  void SetUp() override {
    SetUpRoomWorld();
    if (HasFatalFailure()) return;
    app->random->Seed(5);
    PokerGame::SetSeed(77);
    Enter(kRoomPoker);
    ASSERT_TRUE(RunUntil([this] { return AnteUp(); }, 2000));
  }
  void TearDown() override {
    PokerGame::SetSeed(0);
    TrickRoomWorld::TearDown();
  }
  PokerGame& G() const { return *ThePokerGame(); }
  RoomPoker& R() const { return *TheRoomPoker(); }
  bool AnteUp() const {
    RoomPoker* room = TheRoomPoker();
    return room && ThePokerGame() && room->GetAnteDialog() && room->GetAnteDialog()->IsShown();
  }
  // One hand: the ante, then the person checks or calls and keeps his
  // cards, until the next Ante dialog.
  bool PlayHand() {
    R().GetAnteDialog()->GetAnte()->DoClick(0);
    return RunUntil(
        [this] {
          if (MakePlayDialog* m = R().GetMakePlayDialog(); m && m->IsShown()) m->GetCallCheck()->DoClick(0);
          if (DiscardDialog* d = R().GetDiscardDialog(); d && d->IsShown()) d->GetOK()->DoClick(0);
          return AnteUp();
        },
        20000);
  }
  std::array<uint8_t, poker::kRecordSize> Record() const {
    std::array<uint8_t, poker::kRecordSize> r{};
    poker::WriteRecord(poker::SaveOf(G().table), r.data());
    return r;
  }
  std::string SavedPath() const { return folders.User() + "/user0/poker0.sav"; }
};

TEST_F(PokerRoomTest, SavedBetweenHandsAndOpenedTheTableComesBack) {
  ASSERT_TRUE(PlayHand());
  ASSERT_TRUE(PlayHand());
  ASSERT_NO_FATAL_FAILURE(SaveAs("Two hands"));
  std::ifstream in(SavedPath(), std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(file.size(), savedgame::kHeaderSize + poker::kRecordSize);
  const auto saved = Record();
  EXPECT_EQ(G().table.handsPlayed, 2);

  ASSERT_TRUE(PlayHand());
  EXPECT_NE(Record(), saved);
  Command(kCmdRevertGame, 1);
  EXPECT_TRUE(gBoxes.empty());
  EXPECT_EQ(Record(), saved);
  EXPECT_TRUE(AnteUp());
  // The game goes on from there.
  ASSERT_TRUE(PlayHand());
  EXPECT_EQ(G().table.handsPlayed, 3);
}

TEST_F(PokerRoomTest, ADamagedSavedGameIsRefusedAndChangesNothing) {
  ASSERT_TRUE(PlayHand());
  ASSERT_NO_FATAL_FAILURE(SaveAs("One hand"));
  std::vector<uint8_t> file;
  {
    std::ifstream in(SavedPath(), std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_EQ(file.size(), savedgame::kHeaderSize + poker::kRecordSize);
  file[savedgame::kHeaderSize + 12] ^= 0x10;  // money out of nowhere at seat 0
  {
    std::ofstream out(SavedPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  }
  ASSERT_TRUE(PlayHand());
  const auto before = Record();
  Command(kCmdRevertGame, 1);
  ASSERT_EQ(gBoxes.size(), 1u);
  EXPECT_EQ(gBoxes[0], "This saved game is damaged or belongs to another game and cannot be opened.");
  EXPECT_EQ(Record(), before);
}

// "AutoAnte" (on by default): after an ante the next Ante dialog answers
// Ante by itself two seconds on; after a Sit Out, or with the setting off,
// it waits for the person.
TEST_F(PokerRoomTest, TheAnteGoesInByItselfAfterAnAnte) {
  ASSERT_TRUE(PlayHand());
  plat::HeadlessBackend& backend = Backend();
  const uint64_t asked = backend.Clock();
  ASSERT_TRUE(RunUntil([this] { return G().table.handsPlayed == 2; }, 1000));
  EXPECT_GE(backend.Clock() - asked, 2000u);
  EXPECT_NE(G().table.seats[poker::kPersonSeat].status, poker::kOut);
  ASSERT_TRUE(RunUntil(
      [this] {
        if (MakePlayDialog* m = R().GetMakePlayDialog(); m && m->IsShown()) m->GetCallCheck()->DoClick(0);
        if (DiscardDialog* d = R().GetDiscardDialog(); d && d->IsShown()) d->GetOK()->DoClick(0);
        return AnteUp();
      },
      20000));
  struct Case {
    const char* what;
    bool sitOut;
    int32_t setting;
  };
  for (const Case& c : {Case{"after a Sit Out", true, 1}, Case{"with the setting off", false, 0}}) {
    SCOPED_TRACE(c.what);
    app->settings->WriteInt("AutoAnte", c.setting);
    R().SettingsChanged();
    if (c.sitOut) {
      R().GetAnteDialog()->GetSitOut()->DoClick(0);
      ASSERT_TRUE(RunUntil([this] { return AnteUp(); }, 20000));
    } else {
      ASSERT_TRUE(PlayHand());
    }
    const int32_t hands = G().table.handsPlayed;
    const uint64_t until = backend.Clock() + 4000;
    while (backend.Clock() < until) Frame();
    EXPECT_EQ(G().table.handsPlayed, hands);
    EXPECT_TRUE(AnteUp());
  }
}

TEST_F(PokerRoomTest, TheWinningChoiceLocksOnceAHandIsDealt) {
  EXPECT_EQ(R().IsPreGame(), 1);
  ASSERT_TRUE(PlayHand());
  EXPECT_EQ(R().IsPreGame(), 0);
}

// The default table of eight: every seat is dealt five cards, the person's
// face up, and the money at the table stays 8 x $5,000.
TEST_F(PokerRoomTest, AFullTableDealsEveryoneFiveCards) {
  R().GetAnteDialog()->GetAnte()->DoClick(0);
  ASSERT_TRUE(RunUntil([this] {
    MakePlayDialog* m = R().GetMakePlayDialog();
    return m && m->IsShown();
  }, 5000));
  Shot("poker_table_eight");
  const poker::PokerTable& t = G().table;
  int64_t money = t.bets.GetRoundPot();
  for (int32_t s = 0; s < poker::kSeatCount; ++s) {
    SCOPED_TRACE(s);
    EXPECT_TRUE(t.seats[s].IsSeated());
    EXPECT_EQ(t.seats[s].cards.size(), 5u);
    money += t.seats[s].bankroll;
  }
  EXPECT_EQ(money, 40000);
  EXPECT_TRUE(t.seats[poker::kPersonSeat].show.faceUp);
}

// The deck runs out in the draw: the discards are reshuffled and dealt,
// and with sound effects on the table holds still for 1.5 seconds first
// (a timed wait: frames keep running).
TEST_F(PokerRoomTest, AReshuffleOfTheDiscardsPausesTheDraw) {
  TheGame()->profile.soundEffects = 1;
  R().GetAnteDialog()->GetAnte()->DoClick(0);
  ASSERT_TRUE(RunUntil([this] {
    MakePlayDialog* m = R().GetMakePlayDialog();
    return m && m->IsShown();
  }, 5000));
  // One card is left in the deck: the first card drawn empties it.
  poker::PokerTable& t = G().table;
  t.nextCard = poker::kDeckSize - 1;
  plat::HeadlessBackend& backend = Backend();
  uint64_t reshuffled = 0, dealtFromPile = 0;
  int32_t framesInPause = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (MakePlayDialog* m = R().GetMakePlayDialog(); m && m->IsShown()) m->GetCallCheck()->DoClick(0);
        if (DiscardDialog* d = R().GetDiscardDialog(); d && d->IsShown()) {
          d->GetCardButton(0)->DoClick(0);
          d->GetOK()->DoClick(0);
        }
        if (!reshuffled && t.shuffledDiscards > 0) reshuffled = backend.Clock();
        if (reshuffled && !dealtFromPile) ++framesInPause;
        if (reshuffled && !dealtFromPile && t.discardDealIndex > 0) dealtFromPile = backend.Clock();
        return dealtFromPile != 0 || AnteUp();
      },
      20000));
  ASSERT_NE(reshuffled, 0u) << "the deck never ran out";
  ASSERT_NE(dealtFromPile, 0u) << "no card came from the reshuffled discards";
  EXPECT_GE(dealtFromPile - reshuffled, 1500u);
  EXPECT_GT(framesInPause, 10);
}

}  // namespace

namespace {

// Runs frames until the virtual clock has passed `ms`.
void RunClockTo(plat::HeadlessBackend& backend, uint64_t ms, const std::function<void()>& frame) {
  while (backend.Clock() < ms) frame();
}

TEST_F(PokerRoomTest, TheBetDialogsChipsKeysAndRepeat) {
  R().ShowDialog(RoomPoker::kBet);
  BetDialog* b = R().GetBetDialog();
  ASSERT_NE(b, nullptr);
  b->SetRaiseMode();
  b->Open(1000, 100, 500, 0);
  struct Step {
    const char* what;
    std::function<void()> act;
    int32_t amount;
    const char* text;
  };
  const Step steps[] = {
      {"a chip below the minimum jumps to it", [&] { b->AddChip(1); }, 100, "$100 (Min)"},
      {"taking it back drops to nothing", [&] { b->TakeBack(1); }, 0, ""},
      {"the largest chip stops at the maximum", [&] { b->AddChip(25000); }, 500, "$500 (Max)"},
      {"nothing more past the maximum", [&] { b->AddChip(5); }, 500, "$500 (Max)"},
      {"Clear", [&] { b->Clear(); }, 0, ""},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(b->GetAmount(), s.amount) << s.what;
    EXPECT_STREQ(b->GetAmountText()->GetText(), s.text) << s.what;
    EXPECT_EQ(b->GetAmount() + b->GetBankrollLeft(), 1000) << s.what;
  }
  // Keys: "3" adds the 25 chip (up to the minimum), "#" takes it back.
  plat::HeadlessBackend& backend = Backend();
  backend.QueueKey(backend.Clock() + 10, '3', '3');
  Frames(5);
  EXPECT_EQ(b->GetAmount(), 100);
  backend.QueueKey(backend.Clock() + 10, '3', '#', plat::kModShift);
  Frames(5);
  EXPECT_EQ(b->GetAmount(), 0);
  // Holding the 25 chip down: it repeats after 60 ticks, then every 6.
  kivButton* chip = b->GetChip(2);
  const plat::Rect r = chip->GetRect();
  const int32_t x = b->left + (r.left + r.right) / 2, y = b->top + (r.top + r.bottom) / 2;
  plat::Message down;
  down.kind = plat::MsgKind::LButtonDown;
  down.x = x;
  down.y = y;
  down.mods = plat::kModLeftButton;
  const uint64_t start = backend.Clock() + 10;
  backend.QueueAt(start, down);
  RunClockTo(backend, start + 900, [this] { Frame(); });
  EXPECT_EQ(b->GetAmount(), 0) << "nothing before the first repeat";
  RunClockTo(backend, start + 1500, [this] { Frame(); });
  plat::Message up = down;
  up.kind = plat::MsgKind::LButtonUp;
  up.mods = 0;
  backend.QueueAt(backend.Clock() + 1, up);
  Frames(5);
  EXPECT_GT(b->GetAmount(), 100);
  EXPECT_EQ(b->GetAmount() % 25, 0);
  EXPECT_EQ(b->GetAmount() + b->GetBankrollLeft(), 1000);
}

TEST_F(PokerRoomTest, TheMakePlayDialogForEachTurn) {
  R().ShowDialog(RoomPoker::kMakePlay);
  MakePlayDialog* m = R().GetMakePlayDialog();
  ASSERT_NE(m, nullptr);
  // Facing 50 with 30 left and no room to raise: the call is capped.
  m->SetUpForTurn(30, 50, 1, 0, 0, 0, 0, 2);
  EXPECT_STREQ(m->GetCallCheck()->GetLabel()->GetText(), "Call");
  EXPECT_STREQ(m->GetToCallText()->GetText(), "$30");
  EXPECT_FALSE(m->GetRaiseOpen()->IsEnabled());
  EXPECT_EQ(m->GetPicture(), MakePlayDialog::kPicture);
  // Nothing to call: Check and Open..., the call line hidden.
  m->SetUpForTurn(5000, 0, 0, 1, -1, 0, 0, 0);
  EXPECT_STREQ(m->GetCallCheck()->GetLabel()->GetText(), "Check");
  EXPECT_STREQ(m->GetRaiseOpen()->GetLabel()->GetText(), "Open...");
  EXPECT_TRUE(m->GetRaiseOpen()->IsEnabled());
  EXPECT_FALSE(m->GetToCallText()->IsShown());
  EXPECT_EQ(m->GetPicture(), MakePlayDialog::kCheckPicture);
  EXPECT_EQ(m->GetCallCheck()->GetY(), 74);
  // Raise room -1, 120 left, 100 to call, minimum bet 50: no raise.
  m->SetUpForTurn(120, 100, 1, 0, -1, 0, 0, 0);
  EXPECT_FALSE(m->GetRaiseOpen()->IsEnabled());
}

TEST_F(PokerRoomTest, TheDiscardDialogMarksAtMostThree) {
  poker::PokerSeat seat;
  seat.cards = {0x12, 0x25, 0x37, 0x49, 0x4C};
  R().ShowDialog(RoomPoker::kDiscard);
  DiscardDialog* d = R().GetDiscardDialog();
  ASSERT_NE(d, nullptr);
  d->Open(seat, 3);
  for (int32_t i = 0; i < 4; ++i) d->GetCardButton(i)->DoClick(0);
  EXPECT_EQ(d->Marked(), 3);
  EXPECT_EQ(R().discardFlags[3], 0);
  d->GetCardButton(1)->DoClick(0);
  EXPECT_EQ(d->Marked(), 2);
  EXPECT_EQ(R().discardFlags[1], 0);
  d->GetCardButton(3)->DoClick(0);
  EXPECT_EQ(R().discardFlags[3], 1);
}

}  // namespace
