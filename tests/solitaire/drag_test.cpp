// Drags through the table's drag code: the pile of largest overlap takes a
// card it accepts, a refused drop sends the card and its run back, runs
// move together, and undo takes back whole moves.
#include <gtest/gtest.h>

#include "engine/kiv/kivEvent.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/TableHand.h"
#include "tests/solitaire/sol_test_world.h"

namespace {

class PileDragWorld : public soltest::SolWorld {
 protected:
  void SetUp() override {
    SolWorld::SetUp();
    // Card-sized pictures, so cards have their real rectangles.
    for (int32_t view = 2800; view < 2852; ++view) AddSprite(view, kivtest::MakeStrip(54, 76, {1}));
    AddSprite(27001, kivtest::MakeStrip(54, 76, {2}));
    UseGame(116);
    for (int32_t i = 0; i < SolPileCount(116); ++i) {
      std::unique_ptr<SolHand> pile = MakeTablePile(116);
      pile->Layout(i);
      table->AddPile(std::move(pile));
    }
  }
  SolHand* P(int32_t i) { return table->GetPile(i); }
  // Presses on the card, moves the pointer to (x, y) and releases there.
  void Drag(SolCard* card, int32_t x, int32_t y) {
    kivEvent down;
    down.type = kivEvent::kMouseDown;
    down.modifiers = kivEvent::kLeftButton;
    down.x = card->GetX() + 10;
    down.y = card->GetY() + 5;
    card->HandleEvent(down);
    kivEvent move;
    move.type = kivEvent::kMouseMove;
    move.x = x;
    move.y = y;
    card->HandleEvent(move);
    kivEvent up;
    up.type = kivEvent::kMouseUp;
    up.modifiers = kivEvent::kLeftButton;
    up.x = x;
    up.y = y;
    card->HandleEvent(up);
  }
};

TEST_F(PileDragWorld, KingGoesToAnEmptyColumn) {
  SolCard* king = Deal(P(1), 13, 0);
  Drag(king, 140 + 10, 18 + 5);  // onto column 0's home spot
  EXPECT_EQ(king->GetPile(), P(0));
  EXPECT_EQ(king->GetX(), 140);
  EXPECT_EQ(king->GetY(), 18);
  EXPECT_EQ(P(1)->Size(), 0);
  EXPECT_EQ(table->cardInMotion, 0);
  EXPECT_EQ(king->IsDragging(), 0);
  EXPECT_EQ(table->scriptState, static_cast<int32_t>(SolScriptState::kIdle));
  EXPECT_EQ(table->scriptTicks, 5);
}

TEST_F(PileDragWorld, RefusedDropReturnsTheCardAndItsRun) {
  Deal(P(0), 4, 3);
  Deal(P(1), 10, 1);
  SolCard* nine = Deal(P(1), 9, 2);
  SolCard* eight = Deal(P(1), 8, 0);
  const int32_t ninePriority = nine->GetPriority(), eightPriority = eight->GetPriority();
  Drag(nine, 140 + 10, 18 + 5);  // a nine on a four
  EXPECT_EQ(nine->GetPile(), P(1));
  EXPECT_EQ(nine->GetX(), 202);
  EXPECT_EQ(nine->GetY(), 18 + 17);
  EXPECT_EQ(eight->GetY(), 18 + 34);
  EXPECT_EQ(nine->GetPriority(), ninePriority);
  EXPECT_EQ(eight->GetPriority(), eightPriority);
  EXPECT_EQ(nine->GetCarried(), nullptr);
  EXPECT_EQ(P(1)->Size(), 3);
}

TEST_F(PileDragWorld, RunMovesToThePileOfLargestOverlapAndUndoesTogether) {
  Deal(P(2), 10, 3);  // column 2 takes a black nine
  Deal(P(3), 10, 2);  // so would column 3
  Deal(P(1), 13, 0);
  SolCard* nine = Deal(P(1), 9, 0);
  SolCard* eight = Deal(P(1), 8, 3);
  // Mostly over column 3, a little over column 2.
  Drag(nine, 325 - 20 + 10, 18 + 17 + 5);
  EXPECT_EQ(nine->GetPile(), P(3));
  EXPECT_EQ(eight->GetPile(), P(3));
  EXPECT_EQ(eight->GetY(), 18 + 34);
  EXPECT_EQ(P(1)->Size(), 1);
  EXPECT_EQ(deck->moveCounter, 1);
  table->UndoMove();
  EXPECT_EQ(P(1)->Size(), 3);
  EXPECT_EQ(P(3)->Size(), 1);
  EXPECT_EQ(eight->GetY(), 18 + 34);
  EXPECT_EQ(deck->moveCounter, 0);
  EXPECT_EQ(table->menuEnabled, 0);  // Undo greyed at 0
}

TEST_F(PileDragWorld, DropOutsideEveryPileLeavesTheCardHome) {
  SolCard* five = Deal(P(4), 5, 1);
  Drag(five, 600, 450);
  EXPECT_EQ(five->GetPile(), P(4));
  EXPECT_EQ(five->GetX(), 386);
  EXPECT_EQ(five->GetY(), 18);
}

TEST_F(PileDragWorld, FoundationAndTableauSearches) {
  SolCard* ace = Deal(P(11), 1, 2);
  EXPECT_EQ(table->FindFoundationFor(ace), 7);
  SolCard* king = Deal(P(11), 13, 1);
  EXPECT_EQ(table->FindFoundationFor(king), -1);
  EXPECT_EQ(table->FindTableauFor(king), 0);
  UseGame(150);  // not a game: no undo is harmless
  table->UndoMove();
}

}  // namespace
