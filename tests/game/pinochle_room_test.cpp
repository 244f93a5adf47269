// The Pinochle room with every part installed, its frame loop run pass by
// pass on the virtual clock: saving while the person is to play and going
// on from the reverted file the same way, a damaged file refused, the game
// type changed in the Settings before the first deal and during a game,
// the standings from the menu in the middle of a hand, and the turn marker.
// The person's bids, melds and cards go through the same calls the
// controls' buttons and the cards' mouse handling make.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/parts/InstallGame.h"
#include "dialogs/BoardSave.h"
#include "dialogs/SaveRestoreDialog.h"
#include "dialogs/SavedGameFile.h"
#include "engine/MenuBar.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivScript.h"
#include "games/tricks/pinochle/PinochleCard.h"
#include "games/tricks/pinochle/PinochleControls.h"
#include "games/tricks/pinochle/PinochleGame.h"
#include "games/tricks/pinochle/PinochleRecord.h"
#include "games/tricks/pinochle/PinochleRules.h"
#include "games/tricks/pinochle/PinochleStandings.h"
#include "games/tricks/pinochle/RoomPinochle.h"
#include "shell/BoardRoom.h"
#include "shell/UserProfile.h"
#include "tests/game/TrickRoomSupport.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace pinochle;

std::vector<std::string>& gBoxes = tricktest::Boxes();

void StackedDeal(CardList& order) { tricktest::SeededOrder(order, 17); }

class PinochleRoomTest : public tricktest::TrickRoomWorld {
 protected:
  void SetUp() override { Start(kTeamAuction); }
  void Start(int16_t type) {
    SetUpRoomWorld([type](UserProfile& ann) {
      uint8_t block[UserProfile::kGameBlockSize] = {};
      GetProfileGameBlock(kRoomPinochle, ann, block, sizeof block);
      block[0] = 1;
      block[PinochleGame::kTypeOffset] = static_cast<uint8_t>(type);
      SetProfileGameBlock(kRoomPinochle, ann, block, sizeof block);
    });
    if (HasFatalFailure()) return;
    game->players[0].SetName("Ann");
    game->players[0].picture = 3;
    game->players[0].kind = SignedInPlayer::kPerson;
    PinochleGame::SetDeckHook(&StackedDeal);
    app->random->Seed(5);
    Enter(kRoomPinochle);
    ASSERT_TRUE(RunUntil([this] { return ThePinochleGame() && T().trickNumber > 0; }, 3000));
  }
  void TearDown() override {
    PinochleGame::SetDeckHook(nullptr);
    TrickRoomWorld::TearDown();
  }

  PinochleGame& G() const { return *ThePinochleGame(); }
  PinochleTable& T() const { return G().table; }
  // The person passes, names his longest suit, trades no dix, melds
  // nothing, closes the review and plays his first legal card.
  bool PersonActs() {
    PinochleGame& g = G();
    if (PinBidDialog* d = g.bidDialog) {
      d->buttons[PinBidDialog::kPass]->DoClick(0);
      return true;
    }
    if (PinTrumpDialog* d = g.trumpDialog) {
      d->buttons[0]->DoClick(0);
      return true;
    }
    if (g.dixPanel && g.dixPanel->IsShown()) {
      g.dixPanel->no->DoClick(0);
      return true;
    }
    if (PinMeldPanel* d = g.meldPanel; d && d->IsShown()) {
      for (PinRoleButton* b : {d->buttons[PinMeldPanel::kOk], d->buttons[PinMeldPanel::kDone],
                               d->buttons[PinMeldPanel::kTwoHandDone]})
        if (b->IsShown()) {
          b->DoClick(0);
          return true;
        }
      return false;
    }
    if (!g.PersonMayPlay()) return false;
    const int32_t p = T().current;
    for (int32_t k = 0; k < T().Seat(p).HandSize(); ++k)
      if (IsLegalPlay(T(), p, k)) {
        g.SendMove(PlayMove(T().Seat(p), k));
        return true;
      }
    return false;
  }
  bool PlayUntil(const std::function<bool()>& done, int32_t limit = 60000) {
    const bool ok = RunUntil(
        [&] {
          if (done()) return true;
          PersonActs();
          return false;
        },
        limit);
    if (!ok)
      ADD_FAILURE() << "stuck: state " << G().ScriptState() << " stage " << static_cast<int>(NextStage(T()))
                    << " current " << T().current << " trick " << T().trickNumber << " meld phase "
                    << G().meldPhase << " dialogs " << (G().bidDialog != nullptr) << (G().trumpDialog != nullptr)
                    << (G().standings != nullptr) << " deadline " << G().Script()->GetDeadline();
    return ok;
    return RunUntil(
        [&] {
          if (done()) return true;
          PersonActs();
          return false;
        },
        limit);
  }
  Record Current() const { return FillRecord(T()); }
  std::array<int16_t, 4> Totals() const {
    std::array<int16_t, 4> n{};
    for (int32_t p = 0; p < 4; ++p) n[static_cast<size_t>(p)] = T().Seat(p).trickPoints;
    return n;
  }
  void CloseStandings() {
    kivDialogBox* open = G().standings;
    G().ForgetDialog(open);
    open->Dispose();
    Frames(2);
  }
};

TEST_F(PinochleRoomTest, SavedWhileThePersonPlaysTheRevertedFileGoesOnTheSameWay) {
  ASSERT_TRUE(PlayUntil([this] { return G().PersonMayPlay() && CardsInTrick(T()) > 0 && T().trickNumber > 2; }));
  SaveAs("Mid trick");
  std::ifstream in(folders.User() + "/user0/pin0.sav", std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(file.size(), savedgame::kHeaderSize + kRecordSize);
  const Record saved = Current();
  std::array<std::array<int16_t, 4>, 2> ends{};
  for (auto& end : ends) {
    Command(kCmdRevertGame, 1);
    EXPECT_TRUE(gBoxes.empty());
    EXPECT_EQ(Current(), saved);
    EXPECT_TRUE(RunUntil([this] { return G().PersonMayPlay(); }, 300));
    ASSERT_TRUE(PlayUntil([this] { return G().standings != nullptr; }));
    end = Totals();
    CloseStandings();
  }
  EXPECT_EQ(ends[0], ends[1]);
}

TEST_F(PinochleRoomTest, ADamagedSavedGameIsRefusedAndChangesNothing) {
  ASSERT_TRUE(PlayUntil([this] { return G().PersonMayPlay(); }));
  SaveAs("To damage");
  const std::string path = folders.User() + "/user0/pin0.sav";
  std::vector<uint8_t> file;
  {
    std::ifstream in(path, std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_EQ(file.size(), savedgame::kHeaderSize + kRecordSize);
  file[savedgame::kHeaderSize + kGameTypeOffset] = 9;  // no such game type
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  }
  const Record before = Current();
  Command(kCmdRevertGame, 1);
  ASSERT_EQ(gBoxes.size(), 1u);
  EXPECT_EQ(gBoxes[0], "This saved game is damaged or belongs to another game and cannot be opened.");
  EXPECT_EQ(Current(), before);
}

TEST_F(PinochleRoomTest, TheTypeChangedBeforeTheFirstDealStartsThatGameAndLaterWaits) {
  ASSERT_TRUE(G().IsPreGame());
  uint8_t* block = game->profile.GameBlock(kRoomPinochle);
  block[PinochleGame::kTypeOffset] = kTwoHand;
  CurrentBoardRoom()->SettingsChanged();
  ASSERT_TRUE(RunUntil([this] { return T().gameType == kTwoHand && T().trickNumber > 0; }, 3000));
  EXPECT_EQ(T().Players(), 2);
  EXPECT_EQ(T().Seat(1).position, 2);
  // Once the person has played, a changed type waits for the next game.
  ASSERT_TRUE(PlayUntil([this] { return !G().IsPreGame(); }));
  block[PinochleGame::kTypeOffset] = kFourHand;
  CurrentBoardRoom()->SettingsChanged();
  Frames(5);
  EXPECT_EQ(T().gameType, kTwoHand);
}

TEST_F(PinochleRoomTest, TheStandingsFromTheMenuDuringAHandLeaveTheHandWhereItWas) {
  ASSERT_TRUE(PlayUntil([this] { return G().PersonMayPlay() && T().trickNumber > 1; }));
  const Record before = Current();
  CurrentBoardRoom()->ShowStandings();
  ASSERT_NE(G().standings, nullptr);
  auto* d = dynamic_cast<PinochleStandingsDialog*>(G().standings);
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d->GetTitle()->GetText(), "Scores");
  d->okButton->DoClick(0);
  Frames(3);
  EXPECT_EQ(G().standings, nullptr);
  EXPECT_EQ(Current(), before);
  EXPECT_TRUE(G().PersonMayPlay());
}

TEST_F(PinochleRoomTest, DuringTheReviewThePointerOverAPlayersCardsShowsHisMeld) {
  ASSERT_TRUE(PlayUntil([this] { return G().meldPhase == PinochleGame::kReview; }));
  PinMeldPanel* panel = G().meldPanel;
  ASSERT_NE(panel, nullptr);
  for (int32_t player : {1, 2, 3, 0}) {
    PinochleCard* card = nullptr;
    for (int32_t k = 0; k < 80 && !card; ++k) {
      auto* c = static_cast<PinochleCard*>(G().GetDeck()->CardAt(k));
      int32_t at = -1;
      if (c->IsShown() && G().HolderOf(*c, &at) == player && at == T().Seat(player).HandSize() - 1) card = c;
    }
    ASSERT_NE(card, nullptr);
    kivEvent move;
    move.type = kivEvent::kMouseMove;
    move.x = card->GetX() + card->GetWidth() - 4;
    move.y = card->GetY() + card->GetHeight() - 4;
    card->HandleEvent(move);
    EXPECT_EQ(G().reviewed, player);
    EXPECT_EQ(std::string(panel->titleText->GetText()), G().MeldCaption(player));
  }
}

TEST_F(PinochleRoomTest, APointedTileLightsTheCardsOfItsMeld) {
  int32_t entries = 0;
  for (int32_t hand = 0; hand < 6 && entries < 3; ++hand) {
    ASSERT_TRUE(PlayUntil([this] { return G().meldPhase == PinochleGame::kReview; }));
    PinMeldPanel* panel = G().meldPanel;
    for (int32_t p = 0; p < 4; ++p) {
      G().ReviewPlayerAt(p);
      panel->ShowPlayerMeld(p);
      const PinochleSeat& s = T().Seat(p);
      for (int32_t e = 0; e < s.meld.count; ++e) {
        const MeldEntry& m = s.meld.entries[static_cast<size_t>(e)];
        static constexpr int32_t kCards[12] = {0, 1, 0, 2, 4, 4, 4, 4, 2, 2, 5, 0};
        panel->Describe(e);
        int32_t lit = 0;
        for (int32_t k = 0; k < 80; ++k) {
          auto* c = static_cast<PinochleCard*>(G().GetDeck()->CardAt(k));
          int32_t at = -1;
          if (G().HolderOf(*c, &at) == p && c->IsHighlighted()) ++lit;
        }
        EXPECT_EQ(lit, kCards[m.kind] * m.count) << DescribeMeld(m);
        ++entries;
      }
    }
    G().ReviewClosed();
    ASSERT_TRUE(PlayUntil([this] { return G().standings != nullptr; }));
    auto* d = dynamic_cast<PinochleStandingsDialog*>(G().standings);
    d->okButton->DoClick(0);
  }
  EXPECT_GT(entries, 2);
}

}  // namespace
