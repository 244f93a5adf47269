// The Crazy Eights room through the real program: a game saved during the
// player's turn and reverted goes on from the same table; a damaged saved
// game is refused and changes nothing; the settings page reads, locks and
// stores the options; a refused card and a second draw after a play do
// nothing; a change of the number of players before the first move starts
// the game again.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "dialogs/CrazyEightsPage.h"
#include "dialogs/RulesDialog.h"
#include "dialogs/SavedGameFile.h"
#include "engine/MenuBar.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivScript.h"
#include "games/family/crazyeights/CrazyCards.h"
#include "games/family/crazyeights/CrazyDialogs.h"
#include "games/family/crazyeights/CrazyGame.h"
#include "games/family/crazyeights/CrazyRecord.h"
#include "games/family/crazyeights/CrazyRules.h"
#include "shell/BoardRoom.h"
#include "shell/MenuCommands.h"
#include "shell/UserProfile.h"
#include "tests/game/TrickRoomSupport.h"

namespace {

using namespace crazy;

// Tests the Crazy Eights room by calling the game directly and running frames until a condition
// holds, instead of scripting the mouse. The first fixture seats one person at South and plays his
// turns until the table has the shape a test needs; the test then saves, reverts, changes options
// or tries a forbidden move. The second seats two people at one screen and checks whose cards lie
// open. Both fix the deck's seed before entering the room, because entering it starts the deal,
// and release it afterwards.
std::vector<std::string>& gBoxes = tricktest::Boxes();

class CrazyRoomTest : public tricktest::TrickRoomWorld {
 protected:
  void SetUp() override {
    SetUpRoomWorld([](UserProfile& record) {
      uint8_t* block = record.GameBlock(kRoomCrazyEights);
      block[0] = 1;  // Very Crazy Eights
    });
    // A fatal assertion inside the helper only leaves the helper, so SetUp has to stop here
    // itself.
    if (HasFatalFailure()) return;
    // Ann sits in the first signed-in slot, as the sign-in puts her.
    game->players[0].kind = SignedInPlayer::kPerson;
    game->players[0].SetName("Ann");
    CrazyDeck::SetFixedSeed(41);
    app->random->Seed(5);
    Enter(kRoomCrazyEights);
    ASSERT_TRUE(RunUntil([this] { return PersonToMove(); }, 4000));
  }
  void TearDown() override {
    CrazyDeck::SetFixedSeed(0);
    TrickRoomWorld::TearDown();
  }

  CrazyGame& G() const { return *TheCrazyGame(); }
  Table& T() const { return G().table; }
  bool PersonToMove() const {
    CrazyGame* g = TheCrazyGame();
    // The game is null until the room has made it, and this is polled while the room is still
    // being entered.
    return g && g->PersonMayDraw();
  }
  crazy::Hand& SouthHand() const { return T().seats[kSouth].hand; }
  // South plays his first legal card, or draws.
  bool PersonActs() {
    if (!PersonToMove()) return false;
    // Counted for every turn taken, play or draw, so a test can ask for a number of further acts
    // whatever the cards allow.
    ++acts;
    for (Code c : SouthHand())
      if (CanPlay(T(), SouthHand(), c)) return G().PersonPlays(G().CardFor(c));
    // This draw goes straight to the game, so the state before the first move is ended by hand.
    // The settings test waits for this flag to drop.
    G().preGame = 0;
    G().DrawCard(1);
    return true;
  }
  bool PlayUntil(const std::function<bool()>& done, int32_t limit = 40000) {
    return RunUntil(
        [&] {
          // The condition is tested before anything is touched, so when the run stops the table is
          // exactly the one that met it.
          if (done()) return true;
          // An open dialog would hold up the game: hearts are always chosen after an eight, and
          // the standings are simply hidden.
          if (auto* d = G().GetSuitDialog(); d && d->IsShown()) d->Button(kHearts)->DoClick(0);
          if (auto* s = G().GetStandingsDialog(); s && s->IsShown()) s->Hide();
          PersonActs();
          return false;
        },
        limit);
  }
  std::array<uint8_t, kBlockSize> Block() const {
    // The block is only as fresh as the last save of the state, so it is refreshed before it is
    // copied.
    G().SaveState();
    std::array<uint8_t, kBlockSize> b{};
    std::copy(G().SaveBlock(), G().SaveBlock() + kBlockSize, b.begin());
    return b;
  }
  std::string SavePath() const { return folders.User() + "/user0/crazy0.sav"; }

  int32_t acts = 0;  // South's plays and draws so far
};

TEST_F(CrazyRoomTest, SavedInThePlayersTurnAndRevertedTheGameGoesOnFromThere) {
  ASSERT_TRUE(PlayUntil([this] { return PersonToMove() && T().talonCount >= 4; }));
  ASSERT_NO_FATAL_FAILURE(SaveAs("Midway"));
  std::ifstream in(SavePath(), std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(file.size(), savedgame::kHeaderSize + kBlockSize);
  const auto saved = Block();
  // A copy, not a reference: the live table changes as play goes on.
  const Table before = T();
  // Play on a while, then back to the saved table.
  const int32_t savedAt = acts;
  // At least three more acts make the live table differ from the saved one, so a revert that did
  // nothing would be noticed.
  ASSERT_TRUE(PlayUntil([&] { return PersonToMove() && acts >= savedAt + 3; }));
  Command(kCmdRevertGame, 1);
  // No message box means the file was accepted.
  EXPECT_TRUE(gBoxes.empty());
  ASSERT_TRUE(RunUntil([this] { return PersonToMove(); }, 2000));
  // The block is taken anew from the restored table, so this compares everything the game saves;
  // the hands and the top card are then compared on the table itself.
  EXPECT_EQ(Block(), saved);
  for (size_t s = 0; s < kSeats; ++s) EXPECT_EQ(T().seats[s].hand, before.seats[s].hand) << s;
  EXPECT_EQ(T().topCard, before.topCard);
  EXPECT_EQ(CardsOnTable(T()), kCards);
  // The hand goes on from the restored table.
  const int32_t revertedAt = acts;
  // Further acts show that the restored game can be played and not merely looked at.
  ASSERT_TRUE(PlayUntil([&] { return PersonToMove() && acts >= revertedAt + 2; }));
}

TEST_F(CrazyRoomTest, ADamagedSavedGameIsRefusedAndChangesNothing) {
  ASSERT_TRUE(PlayUntil([this] { return PersonToMove() && T().talonCount >= 3; }));
  ASSERT_NO_FATAL_FAILURE(SaveAs("Damaged"));
  std::vector<uint8_t> file;
  {
    std::ifstream in(SavePath(), std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_EQ(file.size(), savedgame::kHeaderSize + kBlockSize);
  // The first damage puts 60 at offset 126. The second copies the byte at offset 74 over the one
  // at 75, so two neighbouring places name the same card while each value is valid by itself.
  struct Damage {
    size_t offset;
    uint8_t value;
  } damages[] = {{126, 60}, {75, file[savedgame::kHeaderSize + 74]}};  // next-card index, a card twice
  for (const Damage& d : damages) {
    // Each damage starts from the intact bytes, so a refusal has one cause only.
    std::vector<uint8_t> bad = file;
    bad[savedgame::kHeaderSize + d.offset] = d.value;
    {
      // The inner scope closes the stream, so the bytes are on disk before the revert reads them.
      std::ofstream out(SavePath(), std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bad.data()), static_cast<std::streamsize>(bad.size()));
    }
    gBoxes.clear();
    // Taken from the live table after the bad file is written; the refused revert must leave these
    // bytes as they are.
    const auto before = Block();
    Command(kCmdRevertGame, 1);
    ASSERT_EQ(gBoxes.size(), 1u) << d.offset;
    EXPECT_EQ(gBoxes[0], "This saved game is damaged or belongs to another game and cannot be opened.");
    EXPECT_EQ(Block(), before) << d.offset;
  }
}

TEST_F(CrazyRoomTest, TheSettingsPageReadsLocksAndStoresTheOptions) {
  RulesDialog* dialog = OpenRulesDialog();
  ASSERT_NE(dialog, nullptr);
  Frames(2);
  Shot("crazy_settings");
  ASSERT_NE(dialog->crazyEightsPage, nullptr);
  CrazyEightsPage& p = *dialog->crazyEightsPage;
  // Kind 1 is what SetUp wrote into the profile. The score of 400 and the draw option 0 were not
  // set by this test.
  EXPECT_EQ(p.kindGroup->GetSelectedId(), 1);
  EXPECT_EQ(p.scoreGroup->GetSelectedId(), 400);
  EXPECT_EQ(p.drawGroup->GetSelectedId(), 0);
  EXPECT_TRUE(p.kinds[0]->IsEnabled());
  p.scoreGroup->SelectId(200);
  p.drawGroup->SelectId(1);
  dialog->Accept();
  Frames(2);
  // No move has been made yet, so the new score reaches the running game at once.
  EXPECT_EQ(T().winningScore, 200);
  EXPECT_EQ(T().autoDraw, 1);
  // Once the player has moved the kind and the score are locked; drawing
  // stays free.
  ASSERT_TRUE(PlayUntil([this] { return PersonToMove() && !G().preGame && T().talonCount >= 3; }));
  // The dialog is opened afresh, and the page is taken from the new dialog, not from the earlier
  // pointer.
  dialog = OpenRulesDialog();
  ASSERT_NE(dialog, nullptr);
  CrazyEightsPage& locked = *dialog->crazyEightsPage;
  EXPECT_FALSE(locked.kinds[0]->IsEnabled());
  EXPECT_FALSE(locked.scores[0]->IsEnabled());
  EXPECT_TRUE(locked.draws[0]->IsEnabled());
  kivEvent hover;
  hover.type = kivEvent::kMouseMove;
  // A point 5 pixels inside the fourth score button. Although the button is locked, its help must
  // still answer, and give the reason for the lock.
  hover.x = locked.scores[3]->GetX() + 5;
  hover.y = locked.scores[3]->GetY() + 5;
  const char* help = dialog->HelpFor(hover);
  ASSERT_NE(help, nullptr);
  EXPECT_STREQ(help, "The winning score can only be selected at the start of a new game.");
  locked.drawGroup->SelectId(0);
  dialog->Accept();
  Frames(2);
  EXPECT_EQ(T().autoDraw, 0);
  // Accepting the page with its score locked must keep the 200 chosen earlier while the draw
  // option changes.
  EXPECT_EQ(T().winningScore, 200);
}

TEST_F(CrazyRoomTest, ARefusedCardAndASecondDrawAfterAPlayDoNothing) {
  // A card that does not follow is refused and stays in the hand.
  Code illegal = kNoCard, legal = kNoCard;
  // Waits for a turn on which the hand holds both kinds of card. Both are cleared at each look, so
  // no card from an earlier turn is left over.
  ASSERT_TRUE(PlayUntil([&] {
    if (!PersonToMove()) return false;
    illegal = legal = kNoCard;
    // The conditional picks which variable is assigned, so each ends up with the last card of its
    // kind.
    for (Code c : SouthHand()) (CanPlay(T(), SouthHand(), c) ? legal : illegal) = c;
    return illegal != kNoCard && legal != kNoCard;
  }));
  const size_t size = SouthHand().size();
  EXPECT_FALSE(G().PersonPlays(G().CardFor(illegal)));
  EXPECT_EQ(SouthHand().size(), size);
  EXPECT_TRUE(G().PersonPlays(G().CardFor(legal)));
  // While the card flies, neither a draw nor another play is taken.
  EXPECT_FALSE(G().PersonMayDraw());
  // Whether this card would follow does not matter: the turn is already spent, so the hand stays
  // just one card shorter.
  EXPECT_FALSE(G().PersonPlays(G().CardFor(SouthHand().front())));
  EXPECT_EQ(SouthHand().size(), size - 1);
  EXPECT_EQ(CardsOnTable(T()), kCards);
}

TEST_F(CrazyRoomTest, FewerPlayersBeforeTheFirstMoveStartAgain) {
  // The restart is tied to this state, so the test first makes sure that no move has been made.
  EXPECT_EQ(G().preGame, 1);
  uint8_t* block = game->profile.GameBlock(kRoomCrazyEights);
  // The number of players takes two bytes, the low one first.
  block[8] = 2;
  block[9] = 0;
  CurrentBoardRoom()->SettingsChanged();
  ASSERT_TRUE(RunUntil([this] { return PersonToMove() && T().playerCount == 2; }, 4000));
  EXPECT_GE(T().seats[kSouth].hand.size(), 7u);
  EXPECT_EQ(CardsOnTable(T()), kCards);
  // Two players sit opposite each other at South and North, so the side seats must be empty.
  EXPECT_FALSE(T().seats[kEast].active);
  EXPECT_FALSE(T().seats[kWest].active);
}

}  // namespace

namespace {

struct Box {
  std::string text, caption;
};
std::vector<Box> gTurnBoxes;
// Stands in for the message box: it notes the words and answers OK at once, so the game goes on
// without waiting for anyone.
int32_t RecordTurnBox(const char* text, const char* caption, uint32_t) {
  gTurnBoxes.push_back({text ? text : "", caption ? caption : ""});
  return plat::IDOK;
}

// Ann at South and Bob at North share the screen: each hand is face down
// but for the one whose turn it is, after a box that names him.
class CrazySharedScreenTest : public tricktest::TrickRoomWorld {
 protected:
  void SetUp() override {
    SetUpRoomWorld([](UserProfile& record) {
      uint8_t* block = record.GameBlock(kRoomCrazyEights);
      block[8] = 2;  // two players
      block[9] = 0;
    });
    if (HasFatalFailure()) return;
    game->players[0].kind = SignedInPlayer::kPerson;
    game->players[0].SetName("Ann");
    game->players[1].kind = SignedInPlayer::kPerson;
    game->players[1].SetName("Bob");
    gTurnBoxes.clear();
    // Set before the room is entered, since the first turn may bring up its box as soon as the
    // cards are dealt.
    CrazyGame::SetMessageFunction(&RecordTurnBox);
    CrazyDeck::SetFixedSeed(12);
    Enter(kRoomCrazyEights);
  }
  void TearDown() override {
    CrazyGame::SetMessageFunction(nullptr);
    CrazyDeck::SetFixedSeed(0);
    TrickRoomWorld::TearDown();
  }
  CrazyGame& G() const { return *TheCrazyGame(); }
  // An empty hand counts as face up, and likewise as face down below.
  bool FaceUp(int32_t seat) const {
    for (Code c : G().table.seats[static_cast<size_t>(seat)].hand)
      if (!G().CardFor(c)->IsFaceUp()) return false;
    return true;
  }
  bool FaceDown(int32_t seat) const {
    for (Code c : G().table.seats[static_cast<size_t>(seat)].hand)
      if (G().CardFor(c)->IsFaceUp()) return false;
    return true;
  }
};

TEST_F(CrazySharedScreenTest, OnlyTheHandOfThePersonToMoveIsShownAfterHisBox) {
  int32_t turnsSeen = 0;
  // No seat matches this value, so the first turn seen counts as a change too.
  int32_t last = kNoSeat;
  ASSERT_TRUE(RunUntil(
      [&] {
        CrazyGame* g = TheCrazyGame();
        if (!g) return false;
        if (auto* d = g->GetSuitDialog(); d && d->IsShown()) d->Button(kHearts)->DoClick(0);
        if (auto* st = g->GetStandingsDialog(); st && st->IsShown()) st->Hide();
        if (!g->PersonMayDraw()) return false;
        const int32_t seat = g->table.current;
        // The hands and the box are checked only when the turn passes to the other person; several
        // draws in one turn count once.
        if (seat != last) {
          last = seat;
          ++turnsSeen;
          const int32_t other = seat == kSouth ? kNorth : kSouth;
          EXPECT_TRUE(FaceUp(seat)) << seat;
          EXPECT_TRUE(FaceDown(other)) << other;
          const std::string name = seat == kSouth ? "Ann" : "Bob";
          EXPECT_FALSE(gTurnBoxes.empty());
          if (!gTurnBoxes.empty()) {
            // The sentences are two spaces apart, as in "Ann's turn.  Click OK to see Ann's
            // cards."
            EXPECT_EQ(gTurnBoxes.back().text, name + "'s turn.  Click OK to see " + name + "'s cards.");
            EXPECT_EQ(gTurnBoxes.back().caption, name + "'s Turn");
          }
        }
        // The person plays his first legal card or draws.
        const crazy::Hand& hand = g->table.seats[static_cast<size_t>(seat)].hand;
        bool played = false;
        for (Code c : hand)
          if (!played && CanPlay(g->table, hand, c)) played = g->PersonPlays(g->CardFor(c));
        if (!played) g->DrawCard(1);
        // The two seats alternate among the counted changes, so four of them give each person two
        // turns.
        return turnsSeen >= 4;
      },
      20000));
  EXPECT_TRUE(G().SharedScreen());
}

}  // namespace
