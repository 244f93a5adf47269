// Betsy Ross in the solitaire room: the fixed cards and the stock of the
// seeded deal, the step-building foundation test as a table of cases, the
// fixed cards staying put, the two redeals with the undo of one, and a
// short finish to a win.
#include "solitaire/games/Betsy.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "solitaire/SolButtons.h"
#include "solitaire/SolSaveRecord.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

class BetsyGame : public tabletest::TableGameWorld {
 protected:
  BetsyGame() : TableGameWorld(Betsy::kNumber) {}
  Betsy* B() const { return dynamic_cast<Betsy*>(G()); }
  bool ButtonShown() const {
    return B()->GetResetButton() != nullptr && B()->GetResetButton()->IsShown();
  }
  void TurnWholeStock() {
    while (G()->stock->GetCount() > 0) ClickStock();
  }
  void ClickReset() {
    ASSERT_TRUE(ButtonShown());
    B()->GetResetButton()->DoClick(0);
    RunUntilIdle(600);
  }
  // Moves a card (wherever it is) onto a pile without history.
  void PutCard(SolCard* card, int32_t pile) {
    Put({tabletest::PlainRank(*card), card->GetSuit()}, pile);
  }
};

TEST_F(BetsyGame, SeededDealLaysOutTheFixedCardsAndTheStock) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  ASSERT_NE(B(), nullptr);
  const int32_t rowY[] = {20, 111, 202, 293};
  for (int32_t k = 1; k <= 4; ++k) {
    SolCard* key = B()->KeyCard(k);
    SolCard* base = B()->BaseCard(k);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->GetRank(), k);
    EXPECT_EQ(key->GetSuit(), k - 1);
    EXPECT_EQ(key->GetX(), 540);
    EXPECT_EQ(key->GetY(), rowY[k - 1]);
    EXPECT_TRUE(key->IsFaceUp());
    EXPECT_EQ(key->GetPile(), nullptr);
    ASSERT_EQ(P(k)->Size(), 1);
    EXPECT_EQ(P(k)->GetTopCard(), base);
    EXPECT_EQ(base->GetRank(), 2 * k);
    EXPECT_EQ(base->GetSuit(), 4 - k);
    EXPECT_EQ(base->GetX(), 467);
    EXPECT_EQ(base->GetY(), rowY[k - 1]);
  }
  EXPECT_EQ(G()->stock->GetCount(), 44);
  EXPECT_EQ(G()->GetScore(), 8);
  EXPECT_EQ(G()->foundationCount, 0);
  // The first cards the stock turns, none of them a fixed card.
  for (int32_t i = 0; i < 4; ++i) {
    ClickStock();
    EXPECT_FALSE(B()->IsFixedCard(P(0)->GetTopCard()));
  }
  // The deck's top card, the 3 of suit 2, is a key card and is skipped.
  EXPECT_EQ(tabletest::PileCodes(P(0)), "13263711");
  EXPECT_EQ(G()->stock->GetCount(), 40);
}

TEST_F(BetsyGame, FoundationsStepByTheirNumber) {
  struct Case {
    const char* what;
    int32_t foundation;
    std::vector<CardId> onFoundation;  // on top of its base
    CardId card;                       // on the waste
    bool taken;
  };
  const Case cases[] = {
      {"foundation 1 takes the next rank of any suit", 1, {}, {3, kClubs}, true},
      {"foundation 1 refuses a rank two up", 1, {}, {4, kSpades}, false},
      {"foundation 3 from its 6 takes a 9", 3, {}, {9, kSpades}, true},
      {"foundation 3 from its 6 refuses an 8", 3, {}, {8, kClubs}, false},
      {"foundation 2 on a Queen takes an Ace", 2, {{12, kHearts}}, {1, kHearts}, true},
      {"foundation 4 on a 10 takes an Ace", 4, {{10, kHearts}}, {1, kHearts}, true},
      {"foundation 4 on a 10 refuses a Queen", 4, {{10, kHearts}}, {12, kHearts}, false},
      {"a King on top takes nothing more", 1, {{13, kHearts}}, {1, kHearts}, false},
      {"a King on top refuses a 2 too", 1, {{13, kHearts}}, {2, kSpades}, false},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Redeal();
    for (const CardId& id : c.onFoundation) Put(id, c.foundation);
    Put(c.card, 0);
    SolCard* card = Find(c.card);
    EXPECT_EQ(P(c.foundation)->CanAccept(card), c.taken);
    DragToPile(card, P(c.foundation));
    EXPECT_EQ(card->GetPile() == P(c.foundation), c.taken);
  }
}

TEST_F(BetsyGame, NothingIsDroppedOnTheWasteOrTakenFromAFoundation) {
  EnterAndDeal();
  Put({3, kClubs}, 0);
  SolCard* three = Find({3, kClubs});
  SolCard* base = B()->BaseCard(1);
  Put({5, kDiamonds}, 0);
  EXPECT_FALSE(P(0)->CanAccept(base));
  // From foundation 1's 2, a 3 placed there may not go on to another one.
  Put({3, kClubs}, 1);
  EXPECT_FALSE(P(2)->CanAccept(three));
  EXPECT_FALSE(P(0)->CanAccept(three));
}

TEST_F(BetsyGame, TheFixedCardsCanBeNeitherDraggedNorMoved) {
  EnterAndDeal();
  for (int32_t k = 1; k <= 4; ++k) {
    for (SolCard* card : {B()->KeyCard(k), B()->BaseCard(k)}) {
      const int32_t x = card->GetX(), y = card->GetY();
      Drag(card, P(0)->homeX + 10, P(0)->homeY + 5);
      RightClick(card);
      EXPECT_EQ(card->GetX(), x);
      EXPECT_EQ(card->GetY(), y);
    }
    EXPECT_EQ(P(k)->Size(), 1);
  }
  EXPECT_EQ(P(0)->Size(), 0);
  EXPECT_TRUE(G()->IsUnplayed());
}

TEST_F(BetsyGame, TwoRedealsAndAnUndoneOne) {
  EnterAndDeal();
  // Keep every card on the waste: turn the whole stock without playing.
  TurnWholeStock();
  const size_t waste = static_cast<size_t>(P(0)->Size());
  EXPECT_TRUE(ButtonShown());
  ClickReset();
  EXPECT_EQ(B()->GetRedealCount(), 1);
  EXPECT_FALSE(ButtonShown());
  EXPECT_EQ(G()->stock->GetCount(), static_cast<int32_t>(waste));
  EXPECT_EQ(P(0)->Size(), 0);
  // The undo of the redeal turns it back and offers it again.
  Undo();
  EXPECT_EQ(B()->GetRedealCount(), 0);
  EXPECT_EQ(static_cast<size_t>(P(0)->Size()), waste);
  EXPECT_EQ(G()->stock->GetCount(), 0);
  EXPECT_TRUE(ButtonShown());
  ClickReset();
  // The stock turns in the same order again, fixed cards skipped.
  ClickStock();
  EXPECT_FALSE(B()->IsFixedCard(P(0)->GetTopCard()));
  TurnWholeStock();
  ClickReset();
  EXPECT_EQ(B()->GetRedealCount(), 2);
  TurnWholeStock();
  EXPECT_FALSE(ButtonShown());
  EXPECT_EQ(static_cast<size_t>(P(0)->Size()), waste);
}

TEST_F(BetsyGame, SaveAndRestoreKeepTheRedeals) {
  EnterAndDeal();
  TurnWholeStock();
  ClickReset();
  for (int32_t i = 0; i < 3; ++i) ClickStock();
  const std::string wasteCodes = tabletest::PileCodes(P(0));
  const std::vector<uint8_t> saved = SaveRecord();
  ASSERT_EQ(saved.size(), 1456u);
  EXPECT_EQ(SolSaveRecord::CheckFor(*G(), saved.data(), saved.size()), SolSaveRecord::Error::kNone);
  EXPECT_EQ(saved[188], 1);
  Redeal();
  LoadRecord(saved);
  EXPECT_EQ(tabletest::PileCodes(P(0)), wasteCodes);
  EXPECT_EQ(B()->GetRedealCount(), 1);
  EXPECT_FALSE(ButtonShown());
  for (int32_t k = 1; k <= 4; ++k) {
    EXPECT_EQ(B()->KeyCard(k)->GetX(), 540);
    EXPECT_EQ(P(k)->GetTopCard(), B()->BaseCard(k));
  }
  TurnWholeStock();
  EXPECT_TRUE(ButtonShown());
}

TEST_F(BetsyGame, TheLastKingsWinWithFiftyTwo) {
  EnterAndDeal();
  // Each foundation holds its sequence up to the card below the King.
  const std::vector<std::vector<int32_t>> sequences = {
      {3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
      {6, 8, 10, 12, 1, 3, 5, 7, 9, 11},
      {9, 12, 2, 5, 8, 11, 1, 4, 7, 10},
      {12, 3, 7, 11, 2, 6, 10, 1, 5, 9},
  };
  std::set<SolCard*> used;
  for (int32_t k = 1; k <= 4; ++k) used.insert({B()->KeyCard(k), B()->BaseCard(k)});
  auto take = [&](int32_t rank) {
    for (int32_t suit = 0; suit < 4; ++suit) {
      SolCard* card = Find({rank, suit});
      if (used.insert(card).second) return card;
    }
    return static_cast<SolCard*>(nullptr);
  };
  for (int32_t k = 1; k <= 4; ++k) {
    for (int32_t rank : sequences[static_cast<size_t>(k - 1)]) {
      SolCard* card = take(rank);
      ASSERT_NE(card, nullptr);
      PutCard(card, k);
    }
  }
  for (int32_t suit = 0; suit < 4; ++suit) Put({13, suit}, 0);
  // Every other card is off the table; the stock is spent.
  for (int32_t i = 0; i < G()->deck->Size(); ++i) {
    SolCard* card = G()->deck->SolCardAt(i);
    if (card->GetPile() == nullptr && !B()->IsFixedCard(card)) card->Hide();
  }
  G()->stock->SetCount(0);
  G()->deck->SetNextCard(-1);
  G()->foundationCount = 40;
  EXPECT_TRUE(G()->HasLegalMove());
  for (int32_t i = 0; i < 4; ++i) RightClick(P(0)->GetTopCard());
  EXPECT_EQ(P(0)->Size(), 0);
  for (int32_t k = 1; k <= 4; ++k) EXPECT_EQ(P(k)->GetTopCard()->GetRank(), 13) << k;
  EXPECT_EQ(G()->GetScore(), 52);
  EXPECT_TRUE(G()->IsWon());
  EXPECT_LT(RunUntilStandings(600), 600);
  EXPECT_TRUE(G()->gameOver);
}

}  // namespace
