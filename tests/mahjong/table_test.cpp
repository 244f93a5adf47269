// Davivud Aveze's table in its room: undo gives back the saved state block
// byte for byte; a saved game restores every tile, the removed pairs and
// the deal; the state block's check refuses damaged fields; a timed solo
// game runs out on the virtual clock; a two-player game ends only after
// both players ran out in turn; the statistics and streaks of block 15.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/BoardSave.h"
#include "dialogs/SaveRestoreDialog.h"
#include "mahjong/MahjongDialogs.h"
#include "mahjong/Tile.h"
#include "mahjong/TilematchState.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/BoardRoom.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/CharacterSpeech.h"
#include "tests/mahjong/table_world.h"

namespace {

using mjtest::TableWorld;

// Ann alone is signed in with default options, and each test enters the room itself, so a save
// controller can be registered before the room is built.
class DavivudTable : public TableWorld {
 protected:
  void SetUp() override {
    TableWorld::SetUp();
    MakePlayer(0, "Ann");
    SignIn(0, 0);
  }
};

// Each round removes a pair, undoes it and removes one again, so the table shrinks by two tiles a
// round and later undos start from a partly cleared layout. The undo counter reaches 12 although
// every block comparison must hold, so that counter cannot be among the compared bytes.
TEST_F(DavivudTable, UndoGivesBackTheStateBlockExactly) {
  ASSERT_TRUE(EnterAndDeal());
  TilematchTable* t = Table();
  EXPECT_EQ(t->GetLayout()->Size(), 144);
  for (int32_t pair = 0; pair < 12; ++pair) {
    const std::vector<uint8_t> before = SavedBlock();
    ASSERT_TRUE(RemoveAPair()) << pair;
    // Tiles only move between the three lists. After the first pair of a full deal that is 142 on
    // the table, 2 removed and 0 in the pool.
    EXPECT_EQ(t->GetLayout()->Size() + t->GetRemoved()->Size() + t->GetPool()->Size(), 144);
    t->UndoLastMove();
    EXPECT_TRUE(SavedBlock() == before) << "after undoing pair " << pair;
    ASSERT_TRUE(RemoveAPair()) << pair;  // and on with the game
  }
  EXPECT_EQ(t->GetPlayer(1)->undos, 12);
}

TEST_F(DavivudTable, ASavedGameComesBackWithEveryTileTheRemovedPairsAndTheDeal) {
  ASSERT_TRUE(EnterAndDeal());
  TilematchTable* t = Table();
  for (int32_t i = 0; i < 6; ++i) ASSERT_TRUE(RemoveAPair());
  const std::vector<uint8_t> saved = SavedBlock();
  ASSERT_EQ(mjstate::Check(saved.data(), saved.size()), mjstate::Problem::kNone);
  for (int32_t i = 0; i < 4; ++i) ASSERT_TRUE(RemoveAPair());
  // The bytes go straight into the table's own block, past any save controller, and must be there
  // before RestoreGameState rebuilds the tiles from them. By now ten pairs are gone, so a restore
  // that did nothing would leave 124 tiles instead of 132.
  std::memcpy(t->StateBlock(), saved.data(), saved.size());
  t->RestoreGameState(0);
  Frames(3);
  // SavedBlock writes the state out anew before copying it, so this compares the rebuilt table and
  // not merely the bytes copied in above.
  EXPECT_TRUE(SavedBlock() == saved);
  EXPECT_EQ(t->GetLayout()->Size(), 132);
  EXPECT_EQ(t->GetRemoved()->Size(), 12);
  EXPECT_EQ(t->GetPlayer(1)->matches, 6);
  // The removed pairs come back in undo order.
  t->UndoLastMove();
  EXPECT_EQ(t->GetLayout()->Size(), 134);
}

// Lets the test look into the controller that the factory hands to the room. The test does not
// delete it, and the pointer is cleared at the end of the test.
mjtest::MemorySave* gMemorySave = nullptr;

TEST_F(DavivudTable, SaveAsAndRevertGoThroughTheRoomsSavedGameController) {
  // Registered before the room is entered, because the controller is expected to exist as soon as
  // the deal is made.
  BoardRoom::SetBoardSaveFactory([](BoardRoom&) -> BoardSaveController* {
    gMemorySave = new mjtest::MemorySave();
    return gMemorySave;
  });
  ASSERT_TRUE(EnterAndDeal());
  ASSERT_NE(gMemorySave, nullptr);
  for (int32_t i = 0; i < 5; ++i) ASSERT_TRUE(RemoveAPair());
  Room()->RunFileCommand(BoardRoom::kSaveAs);
  EXPECT_EQ(gMemorySave->size, 3516u);
  const std::vector<uint8_t> saved = gMemorySave->saved;
  for (int32_t i = 0; i < 3; ++i) ASSERT_TRUE(RemoveAPair());
  // The key is queued first because RunFileCommand asks its question and waits inside the call;
  // nothing after it could supply the answer. Five pairs were saved (134 tiles) and three more
  // removed (128), so a successful revert shows 134 again.
  Backend().QueueKey(Now() + 200, plat::VK_RETURN, 13);  // "Are you sure you want to revert?"
  Room()->RunFileCommand(BoardRoom::kRevert);
  Frames(3);
  EXPECT_FALSE(gMemorySave->refused);
  EXPECT_EQ(Table()->GetLayout()->Size(), 134);
  EXPECT_TRUE(SavedBlock() == saved);
  // A damaged file is refused and the game stays as it is.
  gMemorySave->saved[44] = 7;  // the first tile's kind
  Backend().QueueKey(Now() + 200, plat::VK_RETURN, 13);
  Room()->RunFileCommand(BoardRoom::kRevert);
  // MemorySave never resets this flag, so the earlier check that it was false ties the refusal to
  // this second revert. On refusal it returns before copying anything into the room's block.
  EXPECT_TRUE(gMemorySave->refused);
  EXPECT_EQ(Table()->GetLayout()->Size(), 134);
  BoardRoom::SetBoardSaveFactory(nullptr);
  gMemorySave = nullptr;
}

std::vector<std::string> gSaveMessages;
// Stands in for the message box: it records the text and answers OK at once, so no message waits
// for a key. A null text is kept as an empty string, so it still counts as a message.
int32_t KeepSaveMessage(const char* text, const char*, uint32_t) {
  gSaveMessages.emplace_back(text != nullptr ? text : "");
  return plat::IDOK;
}

// With the program's own saved-game controller: the file on the disc, its
// seat records (the empty second seat of a game alone too) and the Open
// dialog's listing.
TEST_F(DavivudTable, AGameAloneSavedToItsFileOpensAgainWithItsSecondSeatEmpty) {
  InstallBoardSave();
  BoardSave::SetMessageFunction(&KeepSaveMessage);
  gSaveMessages.clear();
  ASSERT_TRUE(EnterAndDeal());
  ASSERT_EQ(Table()->GetPlayer(2)->seat->GetCharacterNumber(), kEmptyCharacter);
  for (int32_t i = 0; i < 5; ++i) ASSERT_TRUE(RemoveAPair());
  const std::vector<uint8_t> saved = SavedBlock();
  Room()->RunFileCommand(BoardRoom::kSaveAs);
  // The cast gives null if the room holds another kind of controller. Unlike the questions
  // answered by a queued key, the file dialog is still open when RunFileCommand returns, so the
  // test can fill it in directly.
  auto* save = dynamic_cast<BoardSave*>(Room()->boardSave.get());
  ASSERT_NE(save, nullptr);
  ASSERT_NE(save->GetDialog(), nullptr);
  save->GetDialog()->fileNameBox->SetText("Alone");
  save->GetDialog()->OkClicked();
  Frames(2);
  for (int32_t i = 0; i < 3; ++i) ASSERT_TRUE(RemoveAPair());

  Backend().QueueKey(Now() + 200, plat::VK_RETURN, 13);  // "... open another?"
  Room()->RunFileCommand(BoardRoom::kOpen);
  ASSERT_NE(save->GetDialog(), nullptr) << "the saved game is listed";
  save->GetDialog()->OkClicked();
  Frames(3);
  // The streamed text is evaluated only when the expectation fails, which means the list is not
  // empty, so front() is never called on an empty vector.
  EXPECT_TRUE(gSaveMessages.empty()) << gSaveMessages.front();
  EXPECT_EQ(Table()->GetLayout()->Size(), 134);
  EXPECT_TRUE(SavedBlock() == saved);
  EXPECT_EQ(Table()->GetPlayer(2)->seat->GetCharacterNumber(), kEmptyCharacter)
      << "no computer player takes the empty seat";
  BoardSave::SetMessageFunction(nullptr);
  BoardRoom::SetBoardSaveFactory(nullptr);
}

// Needs no room: it builds a state by hand, encodes it and asks Check for the exact problem. Faces
// may repeat in a valid state; face 5 is both on the table and in the pool here.
TEST(TilematchStateTest, TheCheckRefusesEveryDamagedField) {
  mjstate::State good;
  good.layoutName = "Classic";
  for (int32_t i = 0; i < 144; ++i) {
    good.tiles[static_cast<size_t>(i)] = {mjstate::kInPool, i, 0, 0, 0};
    good.dealtFaces[static_cast<size_t>(i)] = i;
  }
  // The fields are kind, face, x, y and z. Tile 1 at z 5 rests on tile 0 at z 6, so a smaller z is
  // higher up; moving tile 1 to column 20 takes away its support, and giving it z 6 puts both on
  // one cell.
  good.tiles[0] = {mjstate::kOnTable, 5, 2, 2, 6};
  good.tiles[1] = {mjstate::kOnTable, 6, 2, 2, 5};
  // Faces 8 and 9 both divide by four to kind 2 and make a proper removed pair. The case that
  // changes the second to 20 gives kind 5 and breaks it.
  good.tiles[2] = {mjstate::kRemoved, 8, 10, 2, 6};
  good.tiles[3] = {mjstate::kRemoved, 9, 12, 2, 6};
  std::vector<uint8_t> block(mjstate::kBlockSize);
  mjstate::Encode(good, block.data());
  ASSERT_EQ(mjstate::Check(block.data(), block.size()), mjstate::Problem::kNone);
  mjstate::State back;
  ASSERT_TRUE(mjstate::Decode(block.data(), block.size(), back));
  EXPECT_EQ(back.layoutName, "Classic");
  EXPECT_EQ(back.tiles[1].z, 5);
  // Each case changes one field and names the problem Check must report for it, so a new rule in
  // Check needs a new row here.
  struct Case {
    const char* what;
    std::function<void(mjstate::State&)> damage;
    mjstate::Problem problem;
  };
  using P = mjstate::Problem;
  const std::vector<Case> cases = {
      {"timer flag 2", [](mjstate::State& s) { s.timerOn = 2; }, P::kOptions},
      {"game type 3", [](mjstate::State& s) { s.gameType = 3; }, P::kOptions},
      {"20 seconds a turn", [](mjstate::State& s) { s.matchTime = 20; }, P::kOptions},
      {"player 3", [](mjstate::State& s) { s.currentPlayer = 3; }, P::kPlayers},
      {"more seconds left than a turn", [](mjstate::State& s) { s.secondsLeft = 31; }, P::kPlayers},
      {"negative matches", [](mjstate::State& s) { s.matches[1] = -1; }, P::kPlayers},
      {"kind 3", [](mjstate::State& s) { s.tiles[5].kind = 3; }, P::kTileKind},
      {"a table tile after the pool", [](mjstate::State& s) { s.tiles[9].kind = 0; },
       P::kTileOrder},
      {"face 144", [](mjstate::State& s) { s.tiles[0].face = 144; }, P::kFace},
      {"a cell past column 30", [](mjstate::State& s) { s.tiles[0].x = 31; }, P::kCell},
      {"a tile without support", [](mjstate::State& s) { s.tiles[1].x = 20; }, P::kPlacement},
      {"two tiles on one cell", [](mjstate::State& s) { s.tiles[1].z = 6; }, P::kPlacement},
      {"a removed pair of two kinds", [](mjstate::State& s) { s.tiles[3].face = 20; }, P::kPairs},
      {"a dealt face above 143", [](mjstate::State& s) { s.dealtFaces[7] = 150; }, P::kDealtFace},
  };
  // Every case starts from a fresh copy, so damage does not add up. Encode has to write bad values
  // unchanged for Check to see them.
  for (const Case& c : cases) {
    mjstate::State s = good;
    c.damage(s);
    mjstate::Encode(s, block.data());
    EXPECT_EQ(mjstate::Check(block.data(), block.size()), c.problem) << c.what;
  }
  // The block still holds the last damaged case, so it is encoded afresh before all 16 name bytes
  // are overwritten, leaving no terminating zero.
  mjstate::Encode(good, block.data());
  for (size_t i = 2924; i < 2940; ++i) block[i] = 'x';  // a name without its end
  EXPECT_EQ(mjstate::Check(block.data(), block.size()), P::kName);
  // The name is still damaged here, yet the size problem is expected: the length has to be tested
  // before the contents.
  EXPECT_EQ(mjstate::Check(block.data(), block.size() - 1), P::kSize);
}

// No game is played out; result and match count are set by hand and recorded. Block 15 holds the
// games played at 40, the wins at 44, the average as a double at 48 and the streak at 56.
TEST_F(DavivudTable, StatisticsCountGamesWinsTheAverageAndTheStreak) {
  ASSERT_TRUE(EnterAndDeal());
  TilematchTable* t = Table();
  struct Game {
    int32_t result, matches, streak;
  };
  // A change between winning and losing restarts the streak at 1 or -1 instead of counting on from
  // the old value: two wins give 2, the next loss gives -1.
  const Game games[] = {{TilematchTable::kCleared, 72, 1},
                        {TilematchTable::kCleared, 72, 2},
                        {TilematchTable::kNoMoreMatches, 30, -1},
                        {TilematchTable::kTimeUp, 12, -2},
                        {TilematchTable::kCleared, 72, 1}};
  double total = 0;
  int32_t n = 0;
  for (const Game& g : games) {
    t->SetResult(g.result);
    t->GetPlayer(1)->matches = g.matches;
    t->RecordStatistics();
    total += g.matches;
    ++n;
    EXPECT_EQ(Block15(40), n);
    EXPECT_EQ(Block15(56), g.streak) << n;
    double average = 0;
    std::memcpy(&average, game->profile.GameBlock(15) + 48, sizeof average);
    // The average covers lost games too: after the third game it is (72 + 72 + 30) / 3 = 58. The
    // tolerance allows for rounding in a running average.
    EXPECT_NEAR(average, total / n, 1e-9);
  }
  EXPECT_EQ(Block15(44), 3);
  // The file holds the same.
  UserProfile stored;
  // Reads the profile back from disc, so statistics that were changed only in memory would fail
  // here.
  ASSERT_TRUE(players::ReadPlayerFile(0, stored));
  EXPECT_EQ(GameBlockI32(stored, 15, 40), 5);
  EXPECT_EQ(GameBlockI32(stored, 15, 56), 1);
}

class TimedTable : public TableWorld {
 protected:
  void SetUp() override {
    TableWorld::SetUp();
    // Edits the profile before it is written; SignIn reads the file later, so the options must be
    // in it by then.
    auto timed = [](uint8_t* b) {
      SetI32(b, 4, 1);   // timer on
      SetI16(b, 8, 15);  // 15 seconds a turn
    };
    MakePlayer(0, "Ann", timed);
    MakePlayer(1, "Bob", timed);
    SignIn(0, 0);
  }
  // Answers the "Get ready" message with Return.
  void AnswerMessages(int32_t count) {
    // Keys are spaced along the virtual clock: a count of 3 queues them 400, 1000 and 1600 ahead.
    // Call this before entering the room, since the message comes up during the deal.
    for (int32_t i = 0; i < count; ++i)
      Backend().QueueKey(Now() + 400 + 600 * static_cast<uint64_t>(i), plat::VK_RETURN, 13);
  }
  // Runs frames until the score dialog shows; the frames run.
  int32_t RunToScore(int32_t limit) {
    // The result is a zero-based index, so a dialog on the very first frame gives 0; callers
    // therefore test for at least 0, and -1 means the limit ran out.
    for (int32_t i = 0; i < limit; ++i) {
      Frame();
      if (Table() && Table()->GetScoreDialog()) return i;
    }
    return -1;
  }
};

TEST_F(TimedTable, ASoloTurnRunsOutOnTheVirtualClock) {
  AnswerMessages(1);
  ASSERT_TRUE(EnterAndDeal(2000));
  const uint64_t start = Now();
  ASSERT_GE(RunToScore(60 * 30), 0);
  const uint64_t took = Now() - start;
  // The clock counts milliseconds, so a 15-second turn may not end before 15000; the upper bound
  // leaves three seconds for the script to reach the score dialog.
  EXPECT_GE(took, 15000u);
  EXPECT_LE(took, 18000u);
  EXPECT_EQ(Table()->GetResult(), TilematchTable::kTimeUp);
  EXPECT_EQ(Table()->GetPlayer(1)->secondsUsed, 15);
  EXPECT_EQ(Table()->GetPlayer(1)->status, TilePlayer::kRanOut);
}

TEST_F(TimedTable, TwoPlayersEndOnlyAfterBothRanOutInTurn) {
  // Bob must be in his slot before the room is entered, as the two-player game is settled by the
  // time the deal is done.
  SignIn(1, 1);
  AnswerMessages(1);
  ASSERT_TRUE(EnterAndDeal(2000));
  TilematchTable* t = Table();
  ASSERT_TRUE(t->IsChallenge());
  EXPECT_EQ(Block15(0), 2);
  // Ann runs out; Bob removes a pair; Ann runs out again, then Bob: the end.
  for (int32_t i = 0; i < 60 * 17 && t->GetCurrentPlayer() == t->GetPlayer(1); ++i) Frame();
  // The loop also stops at its frame limit, so this tells a real change of turn from a timeout.
  ASSERT_EQ(t->GetCurrentPlayer(), t->GetPlayer(2));
  EXPECT_EQ(t->GetPlayer(1)->status, TilePlayer::kRanOut);
  EXPECT_EQ(t->GetScoreDialog(), nullptr);
  ASSERT_TRUE(RemoveAPair());
  EXPECT_EQ(t->GetPlayer(2)->status, TilePlayer::kFound);
  ASSERT_EQ(t->GetCurrentPlayer(), t->GetPlayer(1));
  for (int32_t i = 0; i < 60 * 17 && t->GetCurrentPlayer() == t->GetPlayer(1); ++i) Frame();
  EXPECT_EQ(t->GetScoreDialog(), nullptr);  // Bob's last turn found a pair
  // Bob's second turn passes without a pair, so now both players have run out one after the other
  // and the game may end.
  ASSERT_GE(RunToScore(60 * 17), 0);
  EXPECT_EQ(t->GetResult(), TilematchTable::kTimeUp);
  EXPECT_EQ(t->GetPlayer(2)->matches, 1);
}

}  // namespace
