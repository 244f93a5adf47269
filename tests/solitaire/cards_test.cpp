// Shared card types: codes, face views, the seeded shuffle, the base drag
// and the rectangle test; the solitaire deck's cards per game.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Random.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"
#include "shell/cards/CardLook.h"
#include "shell/cards/Deck.h"
#include "shell/cards/RectanglesOverlap.h"
#include "tests/solitaire/sol_test_world.h"

namespace {

// The shuffle as its rule states it, over card indices: five passes, each
// swapping every position i with a draw of Next(n - 1).
std::vector<int> ReferenceShuffle(int n, uint32_t seed) {
  // The result maps positions to starting indices: after the passes, order[i] is the index, in the
  // starting order, of the card that ends at position i.
  std::vector<int> order(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) order[static_cast<size_t>(i)] = i;
  Random r;
  r.Seed(seed);
  for (int pass = 0; pass < 5; ++pass) {
    for (int i = 0; i < n; ++i) {
      // Each position costs one draw, swap or no swap, so 52 cards use 5 * 52 = 260 draws. Adding
      // or leaving out a single draw shifts every later swap.
      const int j = static_cast<int>(r.Next(static_cast<uint32_t>(n - 1)));
      std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]);
    }
  }
  return order;
}

using CardsWorld = soltest::SolWorld;

// Copies the object pointers in list order, so a test can compare identities after the list itself
// has been reordered. The objects are not copied.
std::vector<Object*> Entries(const kivList& list) {
  std::vector<Object*> out;
  for (int32_t i = 0; i < list.Size(); ++i) out.push_back(list.At(i));
  return out;
}

TEST_F(CardsWorld, SeededShuffleGivesTheReferenceOrder) {
  for (uint32_t seed : {1u, 12345u, 987654321u}) {
    // The snapshot is taken anew for each seed because the deck is not reset between rounds: the
    // second seed shuffles whatever order the first one left.
    const std::vector<Object*> before = Entries(*deck);
    deck->GetDeckRandom().Seed(seed);
    deck->Shuffle();
    const std::vector<int> order = ReferenceShuffle(52, seed);
    for (int i = 0; i < 52; ++i) {
      // Compares pointers, not codes. The assertion stops at the first wrong position, since one
      // misplaced swap would usually spoil many others.
      ASSERT_EQ(deck->At(i), before[static_cast<size_t>(order[static_cast<size_t>(i)])])
          << "seed " << seed << " position " << i;
    }
  }
}

TEST_F(CardsWorld, GoldenShuffleOfSeedOne) {
  // The first cards of a fresh deck (king of hearts first ... ace of spades
  // last) after one shuffle with seed 1, from the reference above.
  deck->GetDeckRandom().Seed(1);
  deck->Shuffle();
  const std::vector<int> order = ReferenceShuffle(52, 1);
  // Fresh deck: index k holds suit 3 - k / 13, rank 13 - k % 13.
  for (int i = 0; i < 52; ++i) {
    // Worked through: k = 0 gives suit 3, rank 13; k = 14 gives suit 3 - 1 = 2, rank 13 - 1 = 12;
    // k = 51 gives suit 0, rank 1. This holds only if the fixture's deck is still in its fresh
    // order when Shuffle runs.
    const int k = order[static_cast<size_t>(i)];
    EXPECT_EQ(deck->SolCardAt(i)->GetSuit(), 3 - k / 13);
    EXPECT_EQ(deck->SolCardAt(i)->GetRank(), 13 - k % 13);
  }
}

// The tests above compute their expectation with Random, so a changed generator would move the
// expected order too; these literals stay put. A code keeps the suit in the high four bits and the
// rank in the low four: 0x2B is suit 2, rank 11, which is fresh index 15.
TEST_F(CardsWorld, PinnedOrderOfSeedOne) {
  // Written down once from the reference shuffle, so a change to the
  // generator or the shuffle shows here.
  const int32_t golden[12] = {0x2B, 0x2C, 0x1A, 0x0C, 0x25, 0x09,
                              0x1D, 0x18, 0x31, 0x08, 0x35, 0x2D};
  deck->GetDeckRandom().Seed(1);
  deck->Shuffle();
  for (int32_t i = 0; i < 12; ++i) EXPECT_EQ(deck->SolCardAt(i)->GetCode(), golden[i]) << i;
}

TEST_F(CardsWorld, TwoDecksSeededAlikeShuffleAlike) {
  Solitaire_Deck other(116, 0);
  other.GetDeckRandom().Seed(77);
  // Both decks are seeded before either shuffles, so equal results also show that each draws from
  // its own generator. With a shared one, the second shuffle would start from the state the first
  // had left.
  deck->GetDeckRandom().Seed(77);
  other.Shuffle();
  deck->Shuffle();
  for (int32_t i = 0; i < 52; ++i) {
    EXPECT_EQ(other.SolCardAt(i)->GetCode(), deck->SolCardAt(i)->GetCode());
  }
}

// With one card the shuffle rule would ask for Next(0), so a short deck is a case of its own and
// has to come through unchanged.
TEST(CardShuffle, FewerThanTwoCardsStayAsTheyAre) {
  Deck deck;
  Object one;
  deck.AddToEnd(&one);
  deck.Shuffle();
  EXPECT_EQ(deck.At(0), &one);
  EXPECT_EQ(deck.Size(), 1);
  // The object is declared after the deck and is destroyed before it, so the list is emptied while
  // its pointer is still valid.
  deck.RemoveAll();
}

TEST(CardShuffle, DeckDealsFromItsNextIndexDown) {
  Deck deck;
  Object a, b;
  deck.AddToEnd(&a);
  deck.AddToEnd(&b);
  // The next index is set by hand to the last entry. It then runs 1, 0, -1, and at -1 a deal
  // returns null instead of reading before the list.
  deck.SetNextCard(1);
  EXPECT_EQ(deck.DealTopCard(), &b);
  EXPECT_EQ(deck.DealTopCard(), &a);
  EXPECT_EQ(deck.GetNextCard(), -1);
  EXPECT_EQ(deck.DealTopCard(), nullptr);
  deck.RemoveAll();
}

// The face is 2800 + 13 * suit + rank - 1, with rank 14 drawn as the Ace. So 0x1A, suit 1 and rank
// 10, gives 2800 + 13 + 9 = 2822, and 0x2E gives 2800 + 26.
TEST_F(CardsWorld, CodesAndFaceViews) {
  struct Case {
    int32_t code, rank, suit, face;
  } cases[] = {
      {0x3D, 13, 3, 2800 + 51},
      {0x2E, 14, 2, 2800 + 26},
      {0x01, 1, 0, 2800},
      {0x1A, 10, 1, 2800 + 22},
  };
  SolCard* card = deck->SolCardAt(0);
  for (const Case& c : cases) {
    card->SetFromCode(c.code);
    EXPECT_EQ(card->GetRank(), c.rank) << c.code;
    EXPECT_EQ(card->GetSuit(), c.suit) << c.code;
    EXPECT_EQ(card->GetFaceView(), c.face) << c.code;
    EXPECT_EQ(card->GetCode(), c.code);
  }
}

TEST_F(CardsWorld, DamagedCodeStillNamesARealPicture) {
  SolCard* card = deck->SolCardAt(0);
  // Both halves of 0xFF are 15, outside the real suits and ranks; the plain formula would give
  // 2800 + 195 + 14 = 3009. Only the range is checked, not which picture is chosen.
  card->SetFromCode(0xFF);
  EXPECT_GE(card->GetFaceView(), 2800);
  EXPECT_LE(card->GetFaceView(), 2800 + 51);
}

TEST(CardLook, FaceViewsOfEverySet) {
  for (int32_t set : kCardFaceSets) {
    EXPECT_EQ(CardFaceView(set, 1, 0), set);
    EXPECT_EQ(CardFaceView(set, 13, 3), set + 51);
    EXPECT_EQ(CardFaceView(set, 14, 1), set + 13);
  }
  EXPECT_EQ(CurrentCardFaceSet(), 2800);
  EXPECT_EQ(CurrentCardBack(), 27001);
}

// The arguments are left, top, right, bottom for each rectangle, and the edges belong to it: 10
// meets 10, but 11 misses. In the crossing case neither rectangle has a corner inside the other,
// so testing corners alone would not find it.
TEST(RectanglesOverlapTest, EdgesAndCornersCount) {
  EXPECT_TRUE(RectanglesOverlap(0, 0, 10, 10, 10, 10, 20, 20));  // one corner
  EXPECT_TRUE(RectanglesOverlap(0, 0, 10, 10, 5, -5, 6, 50));    // crossing
  EXPECT_FALSE(RectanglesOverlap(0, 0, 10, 10, 11, 0, 20, 10));  // beside
  EXPECT_FALSE(RectanglesOverlap(0, 0, 10, 10, 0, 11, 10, 20));  // below
}

TEST_F(CardsWorld, DecksPerGame) {
  struct Case {
    int32_t game, size, next;
  } cases[] = {{116, 52, 51}, {138, 104, 103}, {149, 104, 103}, {135, 24, 23}, {147, 52, 51}};
  for (const Case& c : cases) {
    UseGame(c.game);
    EXPECT_EQ(deck->Size(), c.size) << c.game;
    EXPECT_EQ(deck->GetNextCard(), c.next) << c.game;
    EXPECT_EQ(deck->moveCounter, 0);
    int32_t ones = 0;
    for (int32_t i = 0; i < deck->Size(); ++i) {
      SolCard* card = deck->SolCardAt(i);
      EXPECT_EQ(card->GetOwner(), -1);
      EXPECT_FALSE(card->IsShown());
      ASSERT_NE(card->GetOverlay(), nullptr);
      EXPECT_EQ(card->GetOverlay()->GetView(), SolCard::kOverlayView);
      EXPECT_FALSE(card->GetOverlay()->IsShown());
      if (c.game == 135) {
        EXPECT_TRUE(card->GetRank() == 1 || card->GetRank() >= 9);
      }
      if (card->GetRank() == 1) ++ones;
    }
    if (c.game == 147) {
      EXPECT_EQ(ones, 4);  // the court cards keep their ranks (Sum 11 counts them 1)
    }
    if (c.game == 138) {
      EXPECT_EQ(ones, 8);
    }
  }
  // Here the Ace ranks 14 instead of 1, yet the card at index 51 must still show the first picture
  // of the set.
  UseGame(100);
  for (int32_t i = 0; i < deck->Size(); ++i) EXPECT_NE(deck->SolCardAt(i)->GetRank(), 1);
  EXPECT_EQ(deck->SolCardAt(51)->GetRank(), 14);
  EXPECT_EQ(deck->SolCardAt(51)->GetFaceView(), 2800);
}

// The base drag of a plain PavixCard.
class DragWorld : public kivtest::World {};

TEST_F(DragWorld, LeftDragLeavesTheCardWhereItIsDropped) {
  AddSprite(2800, kivtest::MakeStrip(50, 70, {1}));
  PavixCard card;
  card.SetFaceView(2800);
  card.SetPriority(7);
  card.Init();
  card.SetPosition(100, 100);
  card.ShowFace();
  kivEvent down;
  down.type = kivEvent::kMouseDown;
  down.modifiers = kivEvent::kLeftButton;
  down.x = 110;
  down.y = 120;
  // The grab keeps the pointer's offset in the card, 110 - 100 = 10 and 120 - 100 = 20. The move
  // to (300, 200) therefore puts the card at (290, 180), and the release at x = 310 leaves it at
  // 300.
  EXPECT_EQ(card.HandleEvent(down), 1);
  EXPECT_EQ(card.IsDragging(), 1);
  EXPECT_EQ(card.GetPriority(), PavixCard::kDragPriority);
  kivEvent move;
  move.type = kivEvent::kMouseMove;
  move.x = 300;
  move.y = 200;
  card.HandleEvent(move);
  EXPECT_EQ(card.GetX(), 290);
  EXPECT_EQ(card.GetY(), 180);
  kivEvent up;
  up.type = kivEvent::kMouseUp;
  up.modifiers = kivEvent::kLeftButton;
  up.x = 310;
  up.y = 210;
  EXPECT_EQ(card.HandleEvent(up), 1);
  EXPECT_EQ(card.IsDragging(), 0);
  EXPECT_EQ(card.GetPriority(), 7);
  EXPECT_EQ(card.GetX(), 300);
  // The drop changes the position but not the home, so the place where the drag began is still
  // known afterwards.
  EXPECT_EQ(card.GetHomeX(), 100);
}

TEST_F(DragWorld, RightClickIsClaimedAndMovesNothing) {
  AddSprite(2800, kivtest::MakeStrip(50, 70, {1}));
  PavixCard card;
  card.SetFaceView(2800);
  card.Init();
  card.SetPosition(100, 100);
  card.ShowFace();
  kivEvent down;
  down.type = kivEvent::kMouseDown;
  down.modifiers = kivEvent::kRightButton;
  down.x = 110;
  down.y = 120;
  EXPECT_EQ(card.HandleEvent(down), 1);
  EXPECT_EQ(card.IsDragging(), 0);
  EXPECT_EQ(card.GetX(), 100);
  kivEvent miss = down;
  // The event is a copy of one the card has already handled, so the claim is cleared; the 0 must
  // come from x = 400 lying outside the 50-wide card.
  miss.claimed = 0;
  miss.x = 400;
  EXPECT_EQ(card.HandleEvent(miss), 0);
}

}  // namespace
