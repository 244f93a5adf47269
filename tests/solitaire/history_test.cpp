// The solitaire card's move history, undo steps, drag pick-up and the
// stock's deal, reset and undo.
#include <gtest/gtest.h>

#include "engine/kiv/kivEvent.h"
#include "tests/solitaire/sol_test_world.h"

namespace {

using soltest::SolWorld;

// The history is a stack with room for 500 entries: Push drops the oldest one once it is full, and
// Newest on an empty history gives an entry whose move and pile are both -1.
TEST(SolHistoryTest, KeepsTheNewest500) {
  SolHistory history;
  EXPECT_FALSE(history.HasEntry());
  for (int32_t i = 0; i < 501; ++i) {
    SolHistoryEntry e;
    e.move = i;
    e.pile = i % 7;
    history.Push(e);
  }
  EXPECT_EQ(history.Newest().move, 500);
  // At counts back from the newest entry, so index 0 is move 500 and index 499 is 500 - 499 = 1.
  EXPECT_EQ(history.At(499).move, 1);  // move 0 was dropped
  // These 499 pops take off moves 500 down to 2 and leave move 1 as the only entry.
  for (int32_t i = 0; i < 499; ++i) history.Pop();
  EXPECT_EQ(history.Newest().move, 1);
  history.Pop();
  // The oldest slot keeps its contents: undoing never reaches move 0.
  EXPECT_EQ(history.Newest().move, 1);
  history.Clear();
  // Clear, unlike Pop, does wipe the last slot, so the -1 markers come back.
  EXPECT_EQ(history.Newest().move, -1);
  EXPECT_EQ(history.Newest().pile, -1);
}

// One move touches three things that undo must restore together: the moved card's pile, the face
// of the card it uncovered, and the next free position of both piles.
TEST_F(SolWorld, MoveRecordsHistoryAndUndoTurnsTheCardBelowBack) {
  SolHand* column = AddPile(SolHand::kTableau, SolHand::kBuildDownOtherColour, SolHand::kEmptyKing);
  SolHand* other =
      AddPile(SolHand::kTableau, SolHand::kBuildDownOtherColour, SolHand::kEmptyKing, 20, 100, 0);
  SolCard* hidden = Deal(column, 5, 0, false);
  SolCard* six = Deal(column, 6, 3);
  SolCard* seven = Deal(other, 7, 0);
  ASSERT_TRUE(other->CanAccept(six));
  Move(six, other);
  EXPECT_EQ(deck->moveCounter, 1);
  EXPECT_EQ(six->GetOwner(), other->GetNumber());
  EXPECT_TRUE(hidden->IsFaceUp());  // the new top turns up
  // This reference points into the card's own history, so it is read only before UndoMove takes
  // the entry off again.
  const SolHistoryEntry& e = six->History().Newest();
  // The entry holds the counter as it stood before the move: 0 here, while moveCounter already
  // reads 1.
  EXPECT_EQ(e.move, 0);
  EXPECT_EQ(e.pile, column->GetNumber());
  // The hidden five lay face down before the move. The entry has to remember that, because by now
  // the card is face up and its old state can't be read from it.
  EXPECT_EQ(e.belowFaceDown, 1);
  EXPECT_EQ(e.faceDown, 0);
  EXPECT_EQ(table->menuCommand, kUndoCommand);
  EXPECT_EQ(table->menuEnabled, 1);
  EXPECT_EQ(six->GetY(), 17);  // on the seven, one fan step down

  table->UndoMove();
  EXPECT_EQ(deck->moveCounter, 0);
  EXPECT_EQ(six->GetPile(), column);
  EXPECT_EQ(column->GetTopCard(), six);
  EXPECT_FALSE(hidden->IsFaceUp());
  EXPECT_EQ(other->GetTopCard(), seven);
  EXPECT_EQ(other->GetNextY(), 17);
  // Two cards at 17 per fan step put the next free place at 34. The face-down card takes a full
  // step too.
  EXPECT_EQ(column->GetNextY(), 34);
  EXPECT_FALSE(six->History().HasEntry());
}

// Only the eight is passed to Move. The seven above it follows because PickUp attached it as the
// carried run, so PickUp has to come first.
TEST_F(SolWorld, RunMovesTogetherAndUndoesTogether) {
  SolHand* a = AddPile(SolHand::kTableau, SolHand::kBuildDownOtherColour, SolHand::kEmptyKing);
  SolHand* b =
      AddPile(SolHand::kTableau, SolHand::kBuildDownOtherColour, SolHand::kEmptyKing, 20, 100, 0);
  a->runRule = SolHand::kRunAnyFitting;
  SolCard* nine = Deal(a, 9, 0);
  SolCard* eight = Deal(a, 8, 3);
  SolCard* seven = Deal(a, 7, 1);
  Deal(b, 9, 2);
  ASSERT_TRUE(eight->PickUp(eight->GetX() + 5, eight->GetY() + 5));
  EXPECT_EQ(table->cardInMotion, 1);
  ASSERT_NE(eight->GetCarried(), nullptr);
  EXPECT_EQ(eight->GetCarried()->Size(), 1);
  EXPECT_EQ(seven->GetPriority(), SolCard::kLiftPriority + 2);
  EXPECT_FALSE(b->CanAccept(eight));  // a nine on a nine
  // Nothing but the build rule changes between the two CanAccept calls, so the refusal just before
  // came from that rule and not from the carried run.
  b->buildRule = SolHand::kBuildAny;
  ASSERT_TRUE(b->CanAccept(eight));
  Move(eight, b);
  // PickUp set this to 1 and no mouse release follows in this test, so it is lowered by hand
  // before the undo.
  table->cardInMotion = 0;
  EXPECT_EQ(b->Size(), 3);
  EXPECT_EQ(a->Size(), 1);
  EXPECT_EQ(a->GetNextY(), 17);
  EXPECT_EQ(seven->GetOwner(), b->GetNumber());
  // The move lets go of the run. From here on, the history entry is what records that cards
  // travelled along.
  EXPECT_EQ(eight->GetCarried(), nullptr);
  EXPECT_EQ(eight->History().Newest().carriedRun, 1);

  table->UndoMove();
  EXPECT_EQ(a->Size(), 3);
  EXPECT_EQ(a->CardAt(1), eight);
  EXPECT_EQ(a->CardAt(2), seven);
  // Back at index 2 of the pile, two fan steps down: 2 * 17 = 34.
  EXPECT_EQ(seven->GetY(), 34);
  EXPECT_EQ(b->Size(), 1);
  EXPECT_EQ(nine->GetPile(), a);
}

TEST_F(SolWorld, PickUpFollowsTheRunRules) {
  // Rule 0 gives up only the top card. Rule 2 lets go from the middle or the bottom of a fitting
  // run. Rule 1 refuses the middle card but moves the whole sequence from index 0. The rule 3 rows
  // turn the middle card down: it can't be picked up itself, yet the card on top of it still can.
  struct Case {
    int32_t runRule;
    int32_t index;  // card picked in the pile 9h 8s 7h (all face up)
    bool middleFaceDown;
    bool expected;
  } cases[] = {
      {0, 2, false, true}, {0, 1, false, false}, {2, 1, false, true},
      {2, 0, false, true}, {1, 1, false, false},  // splits the sequence below it
      {1, 0, false, true}, {3, 1, true, false},  {3, 2, true, true},
  };
  for (const Case& c : cases) {
    // Each case gets its own game and pile, because a successful PickUp leaves its cards lifted
    // and attached to each other.
    UseGame(116);
    SolHand* pile = AddPile(SolHand::kTableau, SolHand::kBuildDownOtherColour, SolHand::kEmptyKing);
    pile->runRule = c.runRule;
    Deal(pile, 9, 3);
    Deal(pile, 8, 0, !c.middleFaceDown);
    Deal(pile, 7, 2);
    SolCard* card = pile->CardAt(c.index);
    EXPECT_EQ(card->PickUp(card->GetX(), card->GetY()), c.expected)
        << "rule " << c.runRule << " index " << c.index;
    table->cardInMotion = 0;
  }
  UseGame(116);
  SolHand* locked = AddPile(SolHand::kTableau, SolHand::kBuildAny, SolHand::kEmptyAny);
  // The leave rule wins over everything else: even a single face-up top card stays put.
  locked->leaveRule = SolHand::kLeaveNever;
  SolCard* top = Deal(locked, 3, 1);
  EXPECT_FALSE(top->PickUp(0, 0));
}

TEST_F(SolWorld, ResetClearsTheGatheredState) {
  SolHand* pile = AddPile(SolHand::kTableau, SolHand::kBuildAny, SolHand::kEmptyAny);
  SolHand* other = AddPile(SolHand::kTableau, SolHand::kBuildAny, SolHand::kEmptyAny);
  SolCard* card = Deal(pile, 4, 2);
  Move(card, other);
  card->Reset();
  EXPECT_EQ(card->GetOwner(), -1);
  EXPECT_EQ(card->GetPile(), nullptr);
  EXPECT_EQ(card->GetPlaced(), 0);
  EXPECT_FALSE(card->IsShown());
  EXPECT_FALSE(card->IsFaceUp());
  EXPECT_FALSE(card->History().HasEntry());
  // Reset was called on the card alone, so the pile that took it is emptied with a call of its
  // own.
  other->Empty();
}

TEST_F(SolWorld, CtrlZUndoesUnlessACardMoves) {
  SolHand* a = AddPile(SolHand::kTableau, SolHand::kBuildAny, SolHand::kEmptyAny);
  SolHand* b = AddPile(SolHand::kTableau, SolHand::kBuildAny, SolHand::kEmptyAny, 20, 100, 0);
  SolCard* card = Deal(a, 2, 0);
  Move(card, b);
  kivEvent key;
  key.type = kivEvent::kKeyChar;
  // Ctrl+Z arrives as character code 26, Z being the 26th letter.
  key.key = 26;
  table->cardInMotion = 1;
  EXPECT_EQ(card->HandleEvent(key), 1);  // swallowed
  EXPECT_EQ(card->GetPile(), b);
  table->cardInMotion = 0;
  // A new event is used because the first has already been handled, and an event carries a claimed
  // mark.
  kivEvent again;
  again.type = kivEvent::kKeyChar;
  again.key = 26;
  EXPECT_EQ(card->HandleEvent(again), 1);
  EXPECT_EQ(card->GetPile(), a);
}

TEST_F(SolWorld, MouseReachesTheGameOnlyForFaceUpCards) {
  // The pictures run 13 to a suit, so suit 2 with rank 5 is 13 * 2 + 4, the rank counting from
  // zero.
  AddSprite(2800 + 13 * 2 + 4, kivtest::MakeStrip(54, 76, {1}));
  AddSprite(27001, kivtest::MakeStrip(54, 76, {2}));
  SolHand* pile = AddPile(SolHand::kTableau, SolHand::kBuildAny, SolHand::kEmptyAny);
  SolCard* down = Deal(pile, 9, 1, false);
  SolCard* five = Deal(pile, 5, 2);
  auto press = [](uint32_t button, int32_t x, int32_t y) {
    kivEvent e;
    e.type = kivEvent::kMouseDown;
    e.modifiers = button;
    e.x = x;
    e.y = y;
    return e;
  };
  // At y 5 the press hits the strip of the lower card that the five, starting at y 17, leaves
  // uncovered.
  kivEvent right = press(kivEvent::kRightButton, 5, 5);
  EXPECT_EQ(down->HandleEvent(right), 1);  // claimed, but a face-down card does nothing
  EXPECT_EQ(table->autoMoves, 0);
  kivEvent rightOnFive = press(kivEvent::kRightButton, 5, 17 + 40);
  EXPECT_EQ(five->HandleEvent(rightOnFive), 1);
  EXPECT_EQ(table->autoMoves, 1);
  // The press lands 10 right of and 40 below the five's corner. The drag keeps that offset, so a
  // pointer at 200, 200 puts the card at 190, 160.
  kivEvent left = press(kivEvent::kLeftButton, 10, 17 + 40);
  EXPECT_EQ(five->HandleEvent(left), 1);
  EXPECT_EQ(table->drags, 1);
  EXPECT_EQ(five->IsDragging(), 1);
  kivEvent move;
  move.type = kivEvent::kMouseMove;
  move.x = 200;
  move.y = 200;
  five->HandleEvent(move);
  EXPECT_EQ(five->GetX(), 190);
  EXPECT_EQ(five->GetY(), 200 - 40);
  // Leaving the game area ends the drag.
  kivEvent away;
  away.type = kivEvent::kMouseMove;
  away.x = 700;
  away.y = 200;
  five->HandleEvent(away);
  EXPECT_EQ(table->dragEnds, 1);
  EXPECT_EQ(five->IsDragging(), 0);
  // While the game is busy the cards ignore the mouse.
  table->busy = 1;
  kivEvent busyPress = press(kivEvent::kLeftButton, 10, 17 + 40);
  // A result of 0 leaves the event unclaimed, whereas the same press gave 1 while the game was
  // idle.
  EXPECT_EQ(five->HandleEvent(busyPress), 0);
}

// Adds a waste pile and a stock of 24 cards, dealt three at a click, to the plain world. The table
// is told of both, since dealing and undo go through it.
class StockWorld : public SolWorld {
 protected:
  void SetUp() override {
    SolWorld::SetUp();
    waste = AddPile(SolHand::kWaste, SolHand::kBuildAny, SolHand::kEmptyAny, 24, 245, 302);
    // Without spread the waste cards lie on one spot instead of fanning out.
    waste->SetSpread(0);
    table->wastePile = waste->GetNumber();
    stock = std::make_unique<Stock>();
    stock->SetHome(155, 298);
    stock->SetCount(24);
    stock->SetDrawCount(3);
    stock->Init();
    table->stock = stock.get();
    // One less than the 24 cards: it matches the deal index of 23 expected after a stock reset, as
    // the cards are then taken from index 23 down to 0.
    table->stockSize = 23;
  }
  SolHand* waste = nullptr;
};

TEST_F(StockWorld, ThreeCardDealAndOneUndo) {
  ASSERT_TRUE(stock->CanDeal());
  stock->Deal();
  EXPECT_EQ(waste->Size(), 3);
  EXPECT_EQ(stock->GetCount(), 21);
  // The deck is dealt from the top index down: 51, 50 and 49 are gone, so 48 is next and 49, dealt
  // last, lies on top.
  EXPECT_EQ(deck->GetNextCard(), 48);
  // Three cards count as one move, which is why a single UndoMove takes all of them back.
  EXPECT_EQ(deck->moveCounter, 1);
  EXPECT_EQ(table->sounds.back(), kSoundStockDeal);
  EXPECT_EQ(waste->GetTopCard(), deck->SolCardAt(49));
  EXPECT_TRUE(waste->GetTopCard()->IsFaceUp());
  // A pile of -1 in the entry means that the card came from no pile, so undo hands it to the
  // stock.
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(waste->CardAt(i)->History().Newest().pile, -1);

  table->UndoMove();
  EXPECT_EQ(waste->Size(), 0);
  EXPECT_EQ(stock->GetCount(), 24);
  EXPECT_EQ(table->returnedToStock, 3);
  for (int32_t i = 49; i <= 51; ++i) {
    SolCard* card = deck->SolCardAt(i);
    EXPECT_EQ(card->GetOwner(), -1);
    EXPECT_FALSE(card->IsShown());
    EXPECT_FALSE(card->IsFaceUp());
    EXPECT_EQ(card->GetPlaced(), 0);
  }
  // The index went back to the last card; the deal skips nothing it must not.
  EXPECT_EQ(deck->GetNextCard(), 51);
  stock->Deal();
  EXPECT_EQ(waste->GetTopCard(), deck->SolCardAt(49));
}

TEST_F(StockWorld, DealSkipsCardsOnPilesAndStopsAtZero) {
  SolHand* column = AddPile(SolHand::kTableau, SolHand::kBuildAny, SolHand::kEmptyAny);
  // Puts the deck's own card 50 on a column, so the deal has to step over that index: it takes 51,
  // 49 and 48.
  Deal(column, deck->SolCardAt(50)->GetRank(), deck->SolCardAt(50)->GetSuit());
  // Fewer than the draw count on purpose: three cards still come, and the count stops at 0 instead
  // of going to -1.
  stock->SetCount(2);
  stock->Deal();
  EXPECT_EQ(stock->GetCount(), 0);
  // A click deals its draw count of cards that are off the piles.
  ASSERT_EQ(waste->Size(), 3);
  EXPECT_EQ(waste->CardAt(0), deck->SolCardAt(51));
  EXPECT_EQ(waste->CardAt(1), deck->SolCardAt(49));
  EXPECT_EQ(waste->CardAt(2), deck->SolCardAt(48));
  EXPECT_EQ(table->stockEmptied, 1);
  EXPECT_EQ(table->scriptState, static_cast<int32_t>(SolScriptState::kIdle));
  EXPECT_FALSE(stock->IsShown());
  EXPECT_FALSE(stock->CanDeal());
}

// Games that turn their waste pile per card count on one ask per card the
// click deals, plus one when the deck runs out before the click is done;
// never an ask after the click's last card.
TEST_F(StockWorld, TheGameIsAskedForTheWastePileOncePerCard) {
  struct Case {
    const char* what;
    int32_t drawCount;
    int32_t nextCard;  // the deck's deal index before the click
    int32_t dealt;
    // With index 1 and a click of three, cards 1 and 0 are dealt on two asks and the third ask
    // finds the deck run out: 2 dealt, 3 asks. From index 0 it is 1 dealt and 2 asks.
    int32_t asks;
  };
  const Case cases[] = {
      {"a click of three", 3, 51, 3, 3},
      {"a click of one", 1, 51, 1, 1},
      {"two cards left for a click of three", 3, 1, 2, 3},
      {"the last card for a click of three", 3, 0, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    deck->Gather();
    waste->Empty();
    deck->SetNextCard(c.nextCard);
    stock->SetDrawCount(c.drawCount);
    // The count is kept well above the draw count, so a short deal can come only from the deck's
    // index.
    stock->SetCount(24);
    table->wasteAsks = 0;
    stock->Deal();
    EXPECT_EQ(waste->Size(), c.dealt);
    EXPECT_EQ(table->wasteAsks, c.asks);
  }
}

TEST_F(StockWorld, ResetBringsTheWasteBackAndOneUndoReturnsIt) {
  stock->Deal();
  stock->Deal();
  SolHand* column = AddPile(SolHand::kTableau, SolHand::kBuildAny, SolHand::kEmptyAny);
  Move(waste->GetTopCard(), column);  // one waste card goes elsewhere
  const int32_t counter = deck->moveCounter;
  stock->Reset();
  // The two deals left 18 in the stock, but the reset doesn't add to that: the new count is the 5
  // cards the waste gave back.
  EXPECT_EQ(stock->GetCount(), 5);
  EXPECT_EQ(waste->Size(), 0);
  EXPECT_EQ(deck->GetNextCard(), 23);
  // The whole reset is one step of the counter, however many cards it moves.
  EXPECT_EQ(deck->moveCounter, counter + 1);
  EXPECT_EQ(table->batchMove, 0);

  table->UndoMove();
  EXPECT_EQ(waste->Size(), 5);
  EXPECT_EQ(stock->GetCount(), 0);
}

TEST_F(StockWorld, PressAndReleaseElsewhereDealsNothing) {
  AddSprite(27001, kivtest::MakeStrip(50, 70, {1}));
  stock->SetView(27001);
  stock->Init();
  stock->UpdateImage();
  // Read after UpdateImage, because the stock's position shifts with the picture chosen for its
  // count.
  const int32_t x = stock->GetX() + 5, y = stock->GetY() + 5;
  kivEvent down;
  down.type = kivEvent::kMouseDown;
  down.modifiers = kivEvent::kLeftButton;
  down.x = x;
  down.y = y;
  EXPECT_EQ(stock->HandleEvent(down), 1);
  EXPECT_EQ(stock->IsPressed(), 1);
  kivEvent up;
  up.type = kivEvent::kMouseUp;
  up.modifiers = kivEvent::kLeftButton;
  up.x = 600;
  up.y = 20;
  // The release is claimed although it falls elsewhere, because the stock still held the press. It
  // ends the press without a deal.
  EXPECT_EQ(stock->HandleEvent(up), 1);
  EXPECT_EQ(stock->IsPressed(), 0);
  EXPECT_EQ(waste->Size(), 0);

  kivEvent right = down;
  // The copied event has been through HandleEvent already, so its claimed mark is cleared before
  // it is sent again.
  right.claimed = 0;
  right.modifiers = kivEvent::kRightButton;
  EXPECT_EQ(stock->HandleEvent(right), 1);
  EXPECT_EQ(stock->IsPressed(), 0);

  kivEvent press = down;
  press.claimed = 0;
  stock->HandleEvent(press);
  kivEvent release = up;
  release.claimed = 0;
  // Only the place differs from the release that dealt nothing: both press and release must fall
  // on the stock.
  release.x = x;
  release.y = y;
  stock->HandleEvent(release);
  EXPECT_EQ(waste->Size(), 3);
}

TEST_F(StockWorld, StockPicturesFollowTheCount) {
  struct Case {
    // dx and dy shift the stock so that it sits right on each thickness picture: 11 cards give x
    // 155 - 10 + 11 = 156, and 10 cards give 154. These two rows pin the border between large and
    // medium. The count at which small begins is not pinned.
    int32_t count, view, dx, dy;
  } cases[] = {{11, SolHand::kStackLarge, 11, 0},
               {10, SolHand::kStackMedium, 9, 2},
               {5, SolHand::kStackSmall, 7, 4}};
  for (const Case& c : cases) {
    stock->SetCount(c.count);
    stock->UpdateImage();
    ASSERT_NE(stock->GetThicknessView(), nullptr);
    EXPECT_EQ(stock->GetThicknessView()->GetView(), c.view);
    EXPECT_TRUE(stock->GetThicknessView()->IsShown());
    EXPECT_EQ(stock->GetX(), 155 - 10 + c.dx);
    EXPECT_EQ(stock->GetY(), 298 + c.dy);
  }
  // A single card has no thickness to show, so only the stock's own picture remains.
  stock->SetCount(1);
  stock->UpdateImage();
  EXPECT_FALSE(stock->GetThicknessView()->IsShown());
  EXPECT_TRUE(stock->IsShown());
}

TEST(StockSpots, GamesWithAndWithoutAStock) {
  int32_t x = 0, y = 0;
  EXPECT_TRUE(GetStockSpot(116, x, y));
  EXPECT_EQ(x, 155);
  EXPECT_EQ(y, 298);
  EXPECT_TRUE(GetStockSpot(149, x, y));
  EXPECT_EQ(x, 60);
  // The result tells whether the game has a stock at all. Check it before using x and y, which
  // this test leaves unchecked for a game without one.
  EXPECT_FALSE(GetStockSpot(101, x, y));
}

}  // namespace
