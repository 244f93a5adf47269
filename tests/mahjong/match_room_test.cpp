// Zivode Razir in its room, played with the mouse: a fixed deal alone
// scores as the rules say (the 16-tile example: 8 matches, 4 misses and a
// triplet make 30) and counts in the statistics; runs of three show their
// markers; turning the same tile twice or a third tile while a pair is
// judged does nothing; head to head the turn passes on a miss, the rounds
// alternate their starter, peek for their time on the virtual clock and
// every third round is a blackout; reaching the target ends the game with
// tiles left; seating or removing a second person switches the mode; the
// 72-byte block survives Save As and Revert, and a damaged one is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/RoomNumbers.h"
#include "shell/players/BoardCharacter.h"
#include "tests/mahjong/match_world.h"

namespace {

using mjtest::MatchWorld;

int32_t Block16(const UserProfile& p, size_t offset) { return GameBlockI32(p, 16, offset); }

// --- Alone -----------------------------------------------------------------------------

struct AloneCase {
  int32_t width, height;
  const char* moves;
  int32_t matches, misses, triplets, longest, total;
};

class AloneGame : public MatchWorld, public ::testing::WithParamInterface<AloneCase> {};

TEST_P(AloneGame, AFixedDealScoresAsTheRulesSay) {
  const AloneCase& c = GetParam();
  MakeMatchPlayer(0, "Ann", c.width, c.height);
  SignIn(0, 0);
  EnterWithSeed(7);
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_FALSE(Match()->HeadToHead());
  EXPECT_EQ(Match()->GetTiles().Size(), c.width * c.height);
  ASSERT_TRUE(PlayAll(c.moves));
  ASSERT_TRUE(RunUntilEnd());
  Shot("zivode_alone_end");
  MJMatchEndDialog* d = Match()->GetEndDialog();
  ASSERT_NE(d, nullptr);
  MJMatchPlayer* p = Match()->GetPlayer(1);
  EXPECT_EQ(p->matches, c.matches);
  EXPECT_EQ(p->misses, c.misses);
  EXPECT_EQ(p->triplets, c.triplets);
  EXPECT_EQ(Match()->GetIndicator()->GetShown(), std::min(c.triplets, 6));
  EXPECT_EQ(Match()->GetFinalScore(), c.total);
  EXPECT_EQ(d->TextAt(d->CountTexts() - 1), std::to_string(c.total));
  EXPECT_EQ(std::string(p->scoreText->GetText()),
            std::to_string(c.matches) + " for " + std::to_string(c.matches + c.misses));
  EXPECT_EQ(Block16(game->profile, 16), 1);
  EXPECT_EQ(Block16(game->profile, 20), c.total);
  EXPECT_EQ(Block16(game->profile, 24), c.longest);
  EXPECT_EQ(Block16(game->profile, 28), c.total);
  // The statistics reached the player's file.
  UserProfile stored;
  ASSERT_TRUE(players::ReadPlayerFile(0, stored));
  EXPECT_EQ(Block16(stored, 16), 1);
  // OK starts a new game.
  Backend().QueueKey(Now() + 1, plat::VK_RETURN, 13);
  Frames(20);
  EXPECT_EQ(Match()->GetEndDialog(), nullptr);
  EXPECT_EQ(Match()->GetTiles().Size(), c.width * c.height);
  EXPECT_EQ(Match()->GetPlayer(1)->matches, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, AloneGame,
    ::testing::Values(
        // The rules' example: 8 x 4 - 4 x 2 + 1 x 6.
        AloneCase{4, 4, "MMMXMXMXMXMM", 8, 4, 1, 3, 30},
        // Six in a row are two triplets; a miss ends the run.
        AloneCase{6, 4, "MMMMMMXMMMXMMM", 12, 2, 4, 6, 12 * 8 - 2 * 4 + 4 * 12},
        // Many misses: the score goes below zero (the first game is the best).
        AloneCase{4, 4, "XXXXXXXXXXXXXXXXXXXXXXXXXMMMMMMMM", 8, 25, 2, 8, 8 * 4 - 25 * 2 + 2 * 6},
        AloneCase{6, 6, "XXMMMMMMMMMMMMMMMMMM", 18, 2, 6, 18, 18 * 14 - 2 * 7 + 6 * 21}));

// --- The clicks ------------------------------------------------------------------------

class MatchClicks : public MatchWorld {
 protected:
  void SetUp() override {
    MatchWorld::SetUp();
    MakeMatchPlayer(0, "Ann", 4, 4);
    SignIn(0, 0);
    EnterWithSeed(11);
    ASSERT_TRUE(RunUntilIdle());
  }
};

TEST_F(MatchClicks, TheSameTileTwiceAndAThirdTileWhileJudgingDoNothing) {
  MJMatchTile* a = Match()->GetTiles().TileAt(0);
  MJMatchTile* stranger = Stranger(a);
  ClickTile(a);
  EXPECT_EQ(Match()->GetFirst(), a);
  EXPECT_EQ(a->GetView(), 2061);  // face up
  ClickTile(a);
  EXPECT_EQ(Match()->GetFirst(), a);
  EXPECT_EQ(Match()->GetSecond(), nullptr);
  EXPECT_FALSE(Match()->IsChecking());
  ClickTile(stranger);
  Shot("zivode_turned");
  ASSERT_TRUE(Match()->IsChecking());
  MJMatchTile* third = Partner(a);
  ClickTile(third);
  EXPECT_EQ(Match()->GetSecond(), stranger);
  EXPECT_NE(third->GetView(), 2061);
  // The miss is judged after 60 ticks at game speed 0: both turn back.
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(a->GetView(), 2044);
  EXPECT_EQ(stranger->GetView(), 2044);
  EXPECT_EQ(Match()->GetPlayer(1)->misses, 1);
  EXPECT_EQ(Match()->GetTiles().Size(), 16);
}

TEST_F(MatchClicks, TwoDifferentFlowersMatch) {
  MJMatchTileList& tiles = Match()->GetTiles();
  MJMatchTile* flowers[2] = {};
  for (int32_t i = 0; i < tiles.Size(); ++i) {
    if (tiles.TileAt(i)->GetFace() == 136) flowers[0] = tiles.TileAt(i);
    if (tiles.TileAt(i)->GetFace() == 137) flowers[1] = tiles.TileAt(i);
  }
  ASSERT_TRUE(Turn(flowers[0], flowers[1]));
  EXPECT_EQ(Match()->GetPlayer(1)->matches, 1);
  EXPECT_EQ(tiles.Size(), 14);
  EXPECT_FALSE(flowers[0]->IsShown());
  EXPECT_FALSE(flowers[1]->IsShown());
}

TEST_F(MatchClicks, TheSameSeedDealsTheSameGrid) {
  auto faces = [this] {
    std::vector<int32_t> f;
    for (int32_t i = 0; i < Match()->GetTiles().Size(); ++i)
      f.push_back(Match()->GetTiles().TileAt(i)->GetFace());
    return f;
  };
  const std::vector<int32_t> first = faces();
  std::vector<int32_t> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int32_t> dealt = zivode::DealtFaces(16);
  std::sort(dealt.begin(), dealt.end());
  EXPECT_EQ(sorted, dealt);
  EnterWithSeed(11);
  EXPECT_EQ(faces(), first);
  EnterWithSeed(12);
  EXPECT_NE(faces(), first);
}

// --- Head to head ----------------------------------------------------------------------

class HeadToHead : public MatchWorld {
 protected:
  void Start(int32_t width, int32_t height, int32_t toWin, int32_t peek) {
    MakeMatchPlayer(0, "Ann", width, height, toWin, peek);
    MakeMatchPlayer(1, "Bob", width, height, toWin, peek);
    SignIn(0, 0);
    SignIn(1, 1);
    EnterWithSeed(5);
    ASSERT_TRUE(Match()->HeadToHead());
  }
  // Runs frames until the round's messages show (false when they did not).
  bool RunToRoundStart(int32_t limit = 2000) {
    for (int32_t i = 0; i < limit; ++i) {
      if (Match()->GetMessages() && Match()->GetMessages()->IsShown()) return true;
      Frame();
    }
    return false;
  }
  bool AllFacesUp() const {
    MJMatchTileList& tiles = Match()->GetTiles();
    for (int32_t i = 0; i < tiles.Size(); ++i)
      if (tiles.TileAt(i)->GetView() != 2061) return false;
    return tiles.Size() > 0;
  }
  // The round's start: its messages, then (with peek on) the peek.
  struct RoundStart {
    std::string text, note;
    int32_t peekTicks = 0;  // how long every face was up (0: never)
  };
  RoundStart WatchRoundStart() {
    RoundStart r;
    EXPECT_TRUE(RunToRoundStart());
    r.text = Match()->GetMessages()->GetText();
    r.note = Match()->GetMessages()->GetNote();
    if (Match()->GetRound() == 1) Shot("zivode_round_start");
    int32_t upAt = -1;
    for (int32_t i = 0; i < 1000 && !Idle(); ++i) {
      Frame();
      if (AllFacesUp() && upAt < 0) {
        upAt = game->GetTick();
        if (Match()->GetRound() == 1) Shot("zivode_peek");
      }
      if (!AllFacesUp() && upAt >= 0 && r.peekTicks == 0) r.peekTicks = game->GetTick() - upAt;
    }
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(Match()->GetMessages()->IsShown());
    return r;
  }
  // The player to move clears the grid (or plays until the game ends).
  void ClearGrid() {
    while (Match()->GetTiles().Size() > 0 && !Match()->GetEndDialog()) ASSERT_TRUE(Play('M'));
  }
};

TEST_F(HeadToHead, RoundsWithPeekAndBlackoutToTheEnd) {
  Start(6, 6, 20, 1);
  const int32_t starter = Match()->GetStarter();
  MJMatchPlayer* first = Match()->GetPlayer(starter + 1);
  MJMatchPlayer* other = Match()->GetPlayer(2 - starter);
  EXPECT_EQ(Match()->GetPlayerToMove(), first);
  EXPECT_TRUE(Match()->IsChecking());  // clicks wait for the round start
  RoundStart r1 = WatchRoundStart();
  EXPECT_EQ(r1.text, first->GetName() + "\nbegins this round");
  EXPECT_EQ(r1.note, "Get ready to peek");
  EXPECT_EQ(r1.peekTicks, 300);
  // A miss passes the turn; a match keeps it.
  ASSERT_TRUE(Play('X'));
  EXPECT_EQ(Match()->GetPlayerToMove(), other);
  EXPECT_EQ(std::string(other->scoreText->GetText()), "Matches: 0");
  ASSERT_TRUE(Play('M'));
  EXPECT_EQ(Match()->GetPlayerToMove(), other);
  EXPECT_EQ(std::string(other->scoreText->GetText()), "Matches: 1");
  ClearGrid();
  EXPECT_EQ(other->matches, 18);
  // Round 2: the other player begins.
  RoundStart r2 = WatchRoundStart();
  EXPECT_EQ(Match()->GetRound(), 2);
  EXPECT_EQ(r2.text, other->GetName() + "\nbegins this round");
  EXPECT_EQ(r2.peekTicks, 300);
  EXPECT_EQ(Match()->GetPlayerToMove(), other);
  ASSERT_TRUE(Play('X'));
  ClearGrid();
  EXPECT_EQ(first->matches, 18);
  // Round 3 is a blackout round: no faces even with peek on.
  RoundStart r3 = WatchRoundStart();
  EXPECT_EQ(Match()->GetRound(), 3);
  EXPECT_EQ(r3.note, "Blackout round");
  EXPECT_EQ(r3.peekTicks, 0);
  EXPECT_EQ(r3.text, first->GetName() + "\nbegins this round");
  // The target reached mid-round ends the game with tiles left.
  ASSERT_TRUE(Play('M'));
  ASSERT_TRUE(Play('M'));
  EXPECT_EQ(first->matches, 20);
  ASSERT_TRUE(RunUntilEnd());
  MJMatchEndDialog* d = Match()->GetEndDialog();
  ASSERT_NE(d, nullptr);
  Frames(2);
  Shot("zivode_head_to_head_end");
  EXPECT_EQ(Match()->GetTiles().Size(), 32);
  EXPECT_EQ(std::string(d->GetTitle()->GetText()), "Game Over - " + first->GetName() + " Wins");
  EXPECT_EQ(d->TextAt(3), first->GetName() == d->TextAt(2) ? "20" : "18");
  // Both players count the game; the winner a win.
  for (int32_t n : {0, 1}) {
    UserProfile stored;
    ASSERT_TRUE(players::ReadPlayerFile(n, stored));
    EXPECT_EQ(Block16(stored, 32), 1);
    const bool winner = stored.UserName() == first->GetName();
    EXPECT_EQ(Block16(stored, 36), winner ? 1 : 0);
  }
}

TEST_F(HeadToHead, WithoutPeekARoundStartsAfterItsMessage) {
  Start(4, 4, 20, 0);
  const int32_t shownAt = [this] {
    EXPECT_TRUE(RunToRoundStart());
    return game->GetTick();
  }();
  EXPECT_EQ(Match()->GetMessages()->GetNote(), "");
  bool faces = false;
  while (!Idle()) {
    Frame();
    faces = faces || AllFacesUp();
  }
  EXPECT_FALSE(faces);
  EXPECT_EQ(game->GetTick() - shownAt, 180);
}

TEST_F(HeadToHead, SeatingAndRemovingTheSecondPersonSwitchesTheMode) {
  Start(4, 4, 20, 0);
  // Bob leaves: the next game is played alone.
  MatchRoom()->LoadSeats();
  MatchRoom()->seats[1].Empty(1);
  MatchRoom()->ApplySeats();
  Frames(5);
  EXPECT_EQ(GameBlockI16(game->profile, 16, 0), 1);
  EXPECT_FALSE(Match()->HeadToHead());
  // He comes back: head to head again.
  SignedInPlayer& s = MatchRoom()->seats[1];
  s.SetName("Bob");
  s.kind = SignedInPlayer::kPerson;
  s.picture = 2;
  MatchRoom()->ApplySeats();
  Frames(5);
  EXPECT_EQ(GameBlockI16(game->profile, 16, 0), 2);
  EXPECT_TRUE(Match()->HeadToHead());
}

// --- Saved games -----------------------------------------------------------------------

mjtest::MemorySave* gSave = nullptr;

TEST_F(MatchClicks, SaveAsAndRevertGiveTheGameBackAndADamagedBlockIsRefused) {
  BoardRoom::SetBoardSaveFactory([](BoardRoom&) -> BoardSaveController* {
    gSave = new mjtest::MemorySave();
    return gSave;
  });
  EnterWithSeed(3);
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_NE(gSave, nullptr);
  ASSERT_TRUE(PlayAll("MMXMMMX"));
  auto block = [this] {
    Match()->SaveState();
    const uint8_t* b = Match()->StateBlock();
    return std::vector<uint8_t>(b, b + zivode::kStateSize);
  };
  MatchRoom()->RunFileCommand(BoardRoom::kSaveAs);
  EXPECT_EQ(gSave->size, 72u);
  const std::vector<uint8_t> saved = gSave->saved;
  EXPECT_EQ(zivode::Check(saved.data(), saved.size()), zivode::Problem::kNone);
  ASSERT_TRUE(PlayAll("MXM"));
  Backend().QueueKey(Now() + 200, plat::VK_RETURN, 13);  // "Are you sure you want to revert?"
  MatchRoom()->RunFileCommand(BoardRoom::kRevert);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_FALSE(gSave->refused);
  EXPECT_EQ(block(), saved);
  EXPECT_EQ(Match()->GetTiles().Size(), 16 - 2 * 5);
  EXPECT_EQ(Match()->GetPlayer(1)->misses, 2);
  EXPECT_EQ(Match()->GetPlayer(1)->triplets, 1);
  EXPECT_EQ(Match()->GetIndicator()->GetShown(), 1);
  // The game goes on from there to its end.
  ASSERT_TRUE(PlayAll("MMM"));
  EXPECT_TRUE(RunUntilEnd());
  // A damaged block is refused and the game stays as it is.
  gSave->saved[10] = 200;  // a face no grid deals
  Backend().QueueKey(Now() + 200, plat::VK_RETURN, 13);
  MatchRoom()->RunFileCommand(BoardRoom::kRevert);
  EXPECT_TRUE(gSave->refused);
  EXPECT_NE(Match()->GetEndDialog(), nullptr);
  BoardRoom::SetBoardSaveFactory(nullptr);
  gSave = nullptr;
}

}  // namespace
