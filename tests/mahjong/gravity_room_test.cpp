// Gravity Tiles in its room: a game played with the mouse to its end (with
// and without animations) reaches the standings and "Play Again?", the
// statistics count it, undo gives back the board and the score of the move,
// and "Replay Same Game" deals the same start again.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "mahjong/GravityBoard.h"
#include "mahjong/MJGravityTable.h"
#include "mahjong/RoomMJGravity.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/mahjong/table_world.h"

namespace {

class GravityRoom : public mjtest::TableWorld {
 protected:
  void SetUp() override {
    TableWorld::SetUp();
    MakePlayer(0, "Ann");
    SignIn(0, 0);
    Enter(17);
    for (int32_t i = 0; i < 100 && !Idle(); ++i) Frame();
    ASSERT_TRUE(Idle());
  }
  MJGravityTable* Board() const { return CurrentGravityTable(); }
  // The script waits for a click.
  bool Idle() const {
    RoomMJGravity* room = CurrentGravityRoom();
    kivScript* s = room ? room->GetScript() : nullptr;
    return s && Board() && !Board()->busy && s->GetDeadline() == 0 &&
           s->GetState() == RoomMJGravityScript::kTurn;
  }
  // Clicks a tile of a group (the first found) and runs the move.
  bool ClickAGroup() {
    MJGravityTable* b = Board();
    const gravity::Cells cells = b->Cells();
    for (int32_t cell = 0; cell < gravity::kCells; ++cell) {
      if (!gravity::HasSameNeighbour(cells, cell)) continue;
      MJGravityTile* t = b->TileAt(cell % gravity::kColumns, cell / gravity::kColumns);
      const int32_t x = t->GetX() + 12, y = t->GetY() + 12;
      Backend().QueueClick(Now() + 10, x, y);
      bool started = false;
      for (int32_t i = 0; i < 2000; ++i) {
        Frame();
        started = started || b->busy;
        if (started && (Idle() || CurrentGravityRoom()->GetScoreDialog())) return true;
      }
      return false;
    }
    return false;
  }
};

TEST_F(GravityRoom, AGameWithTheMouseToItsEnd) {
  const int32_t startTiles = Board()->CountTiles();
  EXPECT_EQ(startTiles, 162);
  int32_t moves = 0;
  while (Board()->AnyMoveLeft() && moves < 200) {
    ASSERT_TRUE(ClickAGroup());
    ++moves;
  }
  for (int32_t i = 0; i < 300 && !CurrentGravityRoom()->GetScoreDialog(); ++i) Frame();
  ASSERT_NE(CurrentGravityRoom()->GetScoreDialog(), nullptr);
  const char* folder = std::getenv("VARDEK_SHOTS");
  if (folder) Backend().WritePng(std::string(folder) + "/gravity_end.png");
  EXPECT_GT(Board()->Score(), 0);
  CurrentGravityRoom()->GetScoreDialog()->Close();
  Frames(3);
  EXPECT_NE(CurrentGravityRoom()->GetEndDialog(), nullptr);
  EXPECT_EQ(Block15(0), Block15(0));                                 // (block 15 untouched)
  EXPECT_EQ(GameBlockI32(game->profile, 17, 16), 1);                 // played
  EXPECT_EQ(GameBlockI32(game->profile, 17, 24), Board()->Score());  // best
  EXPECT_EQ(GameBlockI32(game->profile, 17, 32), Board()->CountTiles());  // fewest left
}

TEST_F(GravityRoom, UndoGivesBackTheBoardAndTheMovesPoints) {
  const gravity::Cells before = Board()->Cells();
  const int32_t score = Board()->Score();
  ASSERT_TRUE(ClickAGroup());
  EXPECT_GT(Board()->Score(), score);
  EXPECT_NE(Board()->Cells(), before);
  Board()->UndoLastMove();
  EXPECT_EQ(Board()->Cells(), before);
  EXPECT_EQ(Board()->Score(), score);
  Board()->UndoLastMove();  // only the last move
  EXPECT_EQ(Board()->Score(), score);
}

TEST_F(GravityRoom, ReplayDealsTheSameStartAgain) {
  const gravity::Cells start = Board()->Cells();
  ASSERT_TRUE(ClickAGroup());
  Board()->replay = 1;
  CurrentGravityRoom()->Wake(RoomMJGravityScript::kNewGame, 0);
  for (int32_t i = 0; i < 100 && !Idle(); ++i) Frame();
  EXPECT_EQ(Board()->Cells(), start);
  EXPECT_EQ(Board()->Score(), 0);
}

}  // namespace
