// Memory Match in its room with the quiet Ann (no animations): a game
// saved part way, reverted and saved again writes the same file and plays
// on; a damaged saved game is refused with the one message and changes
// nothing; head to head the rounds peek for their time, every third round
// is a blackout and the target ends the game with cards left; a new deck
// colour shows at once during a game, while a new grid waits for the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dialogs/MemoryPage.h"
#include "dialogs/RulesDialog.h"
#include "dialogs/SavedGameFile.h"
#include "engine/MenuBar.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/kiv/kivView.h"
#include "engine/kiv/kivScript.h"
#include "games/family/memory/MemoryArt.h"
#include "games/family/memory/MemoryCards.h"
#include "games/family/memory/MemoryGame.h"
#include "games/family/memory/MemoryPlayers.h"
#include "games/family/memory/MemoryRecord.h"
#include "games/family/memory/MemoryRules.h"
#include "games/family/memory/MemoryStandings.h"
#include "games/family/memory/RoomMemory.h"
#include "shell/BoardRoom.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "tests/game/TrickRoomSupport.h"

namespace {

std::vector<std::string>& gBoxes = tricktest::Boxes();

void SetOption(UserProfile& p, size_t offset, int32_t value) {
  uint8_t* b = p.GameBlock(kRoomMemoryMatch);
  for (size_t i = 0; i < 4; ++i) b[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

class MemoryRoomTest : public tricktest::TrickRoomWorld {
 protected:
  // Each test starts its own world (Start).
  void SetUp() override {}
  // Ann alone (and Bob beside her for a head-to-head game), the profile
  // changed by `adjust`; the room entered and dealt.
  void Start(bool withBob, const std::function<void(UserProfile&)>& adjust = {}) {
    SetUpRoomWorld(adjust);
    if (HasFatalFailure()) return;
    game->players[0].SetName("Ann");
    game->players[0].picture = 3;
    game->players[0].kind = SignedInPlayer::kPerson;
    if (withBob) {
      SignedInPlayer& bob = game->players[1];
      bob.SetName("Bob");
      bob.picture = 5;
      bob.kind = SignedInPlayer::kPerson;
      bob.index = 1;
    }
    Enter(kRoomMemoryMatch);
    if (!withBob) {
      ASSERT_TRUE(RunUntil([this] { return G() != nullptr && Resting(); }, 3000));
    }
  }
  bool AllFacesUp() const {
    int32_t up = 0, on = 0;
    for (int32_t i = 0; i < S().cards; ++i) {
      if (!S().OnTable(i)) continue;
      ++on;
      if (G()->CardAt(i)->IsFaceUp() && G()->CardAt(i)->IsShown()) ++up;
    }
    return on > 0 && up == on;
  }
  // Frames until the round's turns begin: how many ticks every face was
  // up (0: never).
  int32_t WatchRoundStart() {
    int32_t upAt = -1, ticks = 0;
    for (int32_t i = 0; i < 3000 && !Resting(); ++i) {
      Frame();
      const bool up = G() != nullptr && AllFacesUp();
      if (up && upAt < 0) upAt = game->GetTick();
      if (!up && upAt >= 0 && ticks == 0) ticks = game->GetTick() - upAt;
    }
    EXPECT_TRUE(Resting());
    return ticks;
  }
  MemoryGame* G() const { return TheMemoryGame(); }
  const memory::MemoryState& S() const { return G()->State(); }
  int32_t ScriptState() const {
    MemoryRoom* room = TheMemoryRoom();
    return room && room->GetScript() ? room->GetScript()->GetState() : -1;
  }
  // Between two turns: clicks are taken.
  bool Resting() const {
    const int32_t state = ScriptState();
    return G() && !G()->IsBusy() &&
           (state == MemoryRoomScript::kTurns || state == MemoryRoomScript::kResting);
  }
  // Two cards on the table that match (`match`) or not, neither wild.
  std::pair<int32_t, int32_t> Pick(bool match) const {
    for (int32_t a = 0; a < S().cards; ++a) {
      if (!S().OnTable(a)) continue;
      for (int32_t b = a + 1; b < S().cards; ++b) {
        if (!S().OnTable(b)) continue;
        const int32_t pa = S().pair[static_cast<size_t>(a)], pb = S().pair[static_cast<size_t>(b)];
        if (match ? pa == pb : pa != pb && pa != memory::kWildPair && pb != memory::kWildPair)
          return {a, b};
      }
    }
    return {-1, -1};
  }
  // One turn by the cards' own handler, then frames until the next.
  bool Turn(bool match) {
    const auto [a, b] = Pick(match);
    if (a < 0) return false;
    const int32_t round = S().round;
    G()->CardClicked(G()->CardAt(a));
    G()->CardClicked(G()->CardAt(b));
    return RunUntil(
        [this, round] { return Resting() || G()->GetStandings() != nullptr || S().round != round; },
        3000);
  }
  std::vector<uint8_t> SavedFile(int32_t n = 0) const {
    std::ifstream in(folders.User() + "/user0/memory" + std::to_string(n) + ".sav",
                     std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
  }
  static std::vector<uint8_t> Block(const std::vector<uint8_t>& file) {
    if (file.size() < savedgame::kHeaderSize) return {};
    return std::vector<uint8_t>(file.begin() + savedgame::kHeaderSize, file.end());
  }
};

TEST_F(MemoryRoomTest, ASavedGameRevertedAndSavedAgainIsTheSameAndPlaysOn) {
  Start(false);
  ASSERT_TRUE(Turn(false));
  ASSERT_TRUE(Turn(true));
  ASSERT_TRUE(Turn(true));
  SaveAs("Part way");
  const std::vector<uint8_t> first = SavedFile();
  ASSERT_EQ(first.size(), savedgame::kHeaderSize + memory::kSavedBlockSize);
  const memory::MemoryState before = S();
  ASSERT_TRUE(Turn(true));
  gBoxes.clear();
  Command(kCmdRevertGame, 1);
  EXPECT_TRUE(gBoxes.empty());
  ASSERT_TRUE(RunUntil([this] { return Resting(); }, 600));
  EXPECT_EQ(S().taken, before.taken);
  EXPECT_EQ(S().pairs[0], 2);
  EXPECT_EQ(S().misses, 1);
  EXPECT_EQ(S().streak, 2);
  EXPECT_EQ(G()->GetPlayer(0)->GetCountText(), "2 for 3");
  for (int32_t cell = 0; cell < S().cards; ++cell) {
    const int32_t position = S().cards - 1 - cell;
    MemoryCard* card = G()->CardAtCell(cell);
    EXPECT_EQ(card != nullptr && card->IsShown(), S().OnTable(position)) << cell;
  }
  SaveAs("Part way again");
  // The same block but for the clock, which ran on the few frames since.
  std::vector<uint8_t> again = Block(SavedFile(1)), once = Block(first);
  ASSERT_EQ(again.size(), once.size());
  const auto ticks = [](const std::vector<uint8_t>& b) {
    return b[312] | b[313] << 8 | b[314] << 16 | b[315] << 24;
  };
  EXPECT_GE(ticks(again), ticks(once));
  EXPECT_LT(ticks(again), ticks(once) + 120);
  for (size_t i = 312; i < 316; ++i) again[i] = once[i];
  EXPECT_EQ(again, once);
  // The game plays on to its end: the third match in a row lights a lamp.
  ASSERT_TRUE(Turn(true));
  EXPECT_EQ(G()->GetIndicator()->GetLit(), 1);
  while (G()->GetStandings() == nullptr) ASSERT_TRUE(Turn(true));
  EXPECT_EQ(G()->GetSoloScore(), memory::SoloScore(0, 1, 8, 1, 2));
}

TEST_F(MemoryRoomTest, ADamagedSavedGameIsRefusedWithOneMessageAndChangesNothing) {
  Start(false);
  ASSERT_TRUE(Turn(true));
  SaveAs("To damage");
  std::vector<uint8_t> file = SavedFile();
  ASSERT_EQ(file.size(), savedgame::kHeaderSize + memory::kSavedBlockSize);
  file[savedgame::kHeaderSize + 4 * 3] = 40;  // a pair number the grid does not deal
  {
    std::ofstream out(folders.User() + "/user0/memory0.sav", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  }
  const memory::MemoryState before = S();
  gBoxes.clear();
  Command(kCmdRevertGame, 1);
  ASSERT_EQ(gBoxes.size(), 1u);
  EXPECT_EQ(gBoxes[0],
            "This saved game is damaged or belongs to another game and cannot be opened.");
  EXPECT_EQ(S().pair, before.pair);
  EXPECT_EQ(S().taken, before.taken);
  EXPECT_EQ(S().pairs[0], before.pairs[0]);
  EXPECT_TRUE(Turn(true));
}

TEST_F(MemoryRoomTest, HeadToHeadRoundsPeekForTheirTimeBlackOutEveryThirdAndEndAtTheTarget) {
  Start(true, [](UserProfile& p) { SetOption(p, 0, 1); });
  ASSERT_TRUE(RunUntil([this] { return G() != nullptr; }, 100)) << game->GetRoomNumber();
  ASSERT_TRUE(G()->HeadToHead());
  std::vector<int32_t> peeks = {WatchRoundStart()};
  std::vector<int32_t> starters = {S().roundStarter};
  // A miss first passes the turn; then the player to move takes every pair
  // of each round.
  ASSERT_TRUE(Turn(false));
  EXPECT_EQ(S().current, 1 - S().roundStarter);
  while (G()->GetStandings() == nullptr) {
    const int32_t round = S().round;
    ASSERT_TRUE(Turn(true));
    if (S().round != round && G()->GetStandings() == nullptr) {
      peeks.push_back(WatchRoundStart());
      starters.push_back(S().roundStarter);
    }
  }
  ASSERT_GE(peeks.size(), 3u);
  EXPECT_EQ(peeks[0], 300);
  EXPECT_EQ(peeks[1], 300);
  EXPECT_EQ(peeks[2], 0) << "round 3 is a blackout round";
  if (peeks.size() > 3) {
    EXPECT_EQ(peeks[3], 240);
  }
  for (size_t i = 1; i < starters.size(); ++i) EXPECT_NE(starters[i], starters[i - 1]);
  EXPECT_EQ(std::max(S().pairs[0], S().pairs[1]), 20);
  EXPECT_GT(memory::CardsOnTable(S()), 0) << "the 20th pair ends the game with cards left";
  const std::string winner = S().pairs[0] > S().pairs[1] ? "Ann" : "Bob";
  EXPECT_EQ(G()->GetStandings()->Title(), "Game Over - " + winner + " Wins");
  const std::vector<std::string> texts = G()->GetStandings()->Texts();
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[2], "Ann");
  EXPECT_EQ(texts[4], "Bob");
}

TEST_F(MemoryRoomTest, ANewColourShowsAtOnceWhileANewGridWaitsForTheNextGame) {
  Start(false);
  ASSERT_TRUE(Turn(true));
  uint8_t* block = game->profile.GameBlock(kRoomMemoryMatch);
  block[8] = 2;  // blue backs
  block[4] = 2;  // 6 x 6
  CurrentBoardRoom()->SettingsChanged();
  Frames(2);
  MemoryCard* card = G()->CardAtCell(0) ? G()->CardAtCell(0) : G()->CardAtCell(1);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->GetCel(), 4);
  EXPECT_EQ(S().cards, 16);
  EXPECT_EQ(CurrentBoardRoom()->IsPreGame(), 0);
  // Before the first card of a game, a new grid deals a new game at once.
  Command(kCmdNewGame, 1);
  ASSERT_TRUE(RunUntil([this] { return Resting(); }, 600));
  EXPECT_EQ(S().cards, 36);
  block[4] = 1;
  CurrentBoardRoom()->SettingsChanged();
  ASSERT_TRUE(RunUntil([this] { return Resting() && S().cards == 24; }, 600));
  EXPECT_EQ(G()->CardAtCell(0)->GetCel(), 4);
}

// The Settings page alone: the head-to-head options locked with one
// player, a colour shown at once when clicked, every field stored at its
// offset of the game's block (in memory and in the file) and read back,
// and once a card is turned only the colour left free.
TEST_F(MemoryRoomTest, TheSettingsPageLocksByPlayersAndGameAndStoresEveryField) {
  Start(false);
  RulesDialog* dialog = OpenRulesDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->memoryPage, nullptr);
  MemoryMatchPage* page = dialog->memoryPage;
  EXPECT_FALSE(page->peek->IsEnabled());
  for (kivRadioButton* r : page->pairs) EXPECT_FALSE(r->IsEnabled());
  for (kivRadioButton* r : page->grids) EXPECT_TRUE(r->IsEnabled());
  for (kivRadioButton* r : page->difficulties) EXPECT_TRUE(r->IsEnabled());
  EXPECT_EQ(page->groups[1]->GetSelectedId(), 0);  // 4 x 4
  EXPECT_EQ(page->groups[2]->GetSelectedId(), 1);  // medium
  EXPECT_EQ(page->groups[3]->GetSelectedId(), 0);  // red
  ASSERT_TRUE(page->preview->IsShown());
  EXPECT_EQ(page->preview->GetCel(), 0);
  // Blue shows its back at once, before OK.
  page->groups[3]->SelectId(2);
  page->colours[2]->DoClick(0);
  EXPECT_EQ(page->preview->GetCel(), 4);
  page->groups[1]->SelectId(1);  // 6 x 4
  page->groups[2]->SelectId(3);  // brain strain
  dialog->Accept();
  Frames(2);
  const std::unique_ptr<UserProfile> stored = StoredProfile();
  ASSERT_NE(stored, nullptr);
  struct Field {
    size_t offset;
    int32_t value;
  };
  for (const UserProfile* p : {&game->profile, stored.get()})
    for (const Field& f : {Field{0, 0}, Field{4, 1}, Field{8, 2}, Field{12, 3}, Field{16, 0}})
      EXPECT_EQ(GameBlockI32(*p, kRoomMemoryMatch, f.offset), f.value) << f.offset;
  // The new grid deals a new game at once, before its first card.
  ASSERT_TRUE(RunUntil([this] { return Resting() && S().cards == 24; }, 600));

  // Read back; once a card is turned, grid and difficulty are locked.
  ASSERT_TRUE(Turn(false));
  dialog = OpenRulesDialog();
  ASSERT_NE(dialog, nullptr);
  page = dialog->memoryPage;
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->groups[1]->GetSelectedId(), 1);
  EXPECT_EQ(page->groups[2]->GetSelectedId(), 3);
  EXPECT_EQ(page->groups[3]->GetSelectedId(), 2);
  for (kivRadioButton* r : page->grids) EXPECT_FALSE(r->IsEnabled());
  for (kivRadioButton* r : page->difficulties) EXPECT_FALSE(r->IsEnabled());
  for (MemoryBackButton* r : page->colours) EXPECT_TRUE(r->IsEnabled());
  page->groups[3]->SelectId(3);  // yellow, at any time
  dialog->Accept();
  Frames(2);
  EXPECT_EQ(GameBlockI32(*StoredProfile(), kRoomMemoryMatch, 8), 3);
  EXPECT_EQ(GameBlockI32(*StoredProfile(), kRoomMemoryMatch, 4), 1);
}

// With two people signed in, the head-to-head options are free before the
// game and stored.
TEST_F(MemoryRoomTest, TwoPlayersChangeAndStoreTheHeadToHeadOptions) {
  Start(true);
  RulesDialog* dialog = OpenRulesDialog();
  ASSERT_NE(dialog, nullptr);
  MemoryMatchPage* page = dialog->memoryPage;
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->peek->IsEnabled());
  for (kivRadioButton* r : page->pairs) EXPECT_TRUE(r->IsEnabled());
  EXPECT_FALSE(page->peek->IsChecked());
  EXPECT_EQ(page->groups[0]->GetSelectedId(), 0);
  page->peek->Check();
  page->groups[0]->SelectId(2);  // 60 pairs to win
  dialog->Accept();
  Frames(2);
  EXPECT_EQ(GameBlockI32(*StoredProfile(), kRoomMemoryMatch, 0), 1);
  EXPECT_EQ(GameBlockI32(*StoredProfile(), kRoomMemoryMatch, 16), 2);
}

}  // namespace
