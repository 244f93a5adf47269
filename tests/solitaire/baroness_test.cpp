// Baroness in the solitaire room: the seeded deal, the click rules of
// pairs and Kings as a table of cases, the stock's rotation with its short
// tenth click, undo of a pair and of a click, the save record with its deal
// counter, a lost end and a short win.
#include "solitaire/games/Baroness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kiv/kivView.h"
#include "platform/headless/HeadlessBackend.h"
#include "solitaire/SolSaveRecord.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

// The cases name the piles by number: 0-4 are the columns dealt to, 5 takes the discarded cards,
// and 6 and 7 get the last two cards of the stock.
class BaronessGame : public tabletest::TableGameWorld {
 protected:
  BaronessGame() : TableGameWorld(Baroness::kNumber) {}
  void SetUp() override {
    TableGameWorld::SetUp();
    // The rotation is static and outlives a game, so without this a test would start from wherever
    // an earlier one left it.
    Baroness::SetRotation(0);
  }
  Baroness* B() const { return dynamic_cast<Baroness*>(G()); }
  // A left click 10, 5 px into the card.
  void Click(CardId id) {
    SolCard* card = Find(id);
    ASSERT_NE(card, nullptr);
    // Press and release fall on the same point, which makes this a click and not a drag.
    Send(plat::MsgKind::LButtonDown, card->GetX() + 10, card->GetY() + 5, plat::kModLeftButton);
    Send(plat::MsgKind::LButtonUp, card->GetX() + 10, card->GetY() + 5, 0);
    RunUntilIdle(600);
  }
  // A missing menu item counts as not grey.
  bool UndoGreyed() {
    const plat::MenuItem* undo = Backend().MenuItemFor(kUndoCommand);
    return undo != nullptr && undo->grayed;
  }
  // Only the named cards on the table, the stock used up.
  void LayOut(const std::vector<std::pair<CardId, int32_t>>& cards) {
    // Cards are put down in list order, so of two cards for one pile the later covers the earlier.
    // Count and next card are both reset, so that the stock and the deck agree that nothing is
    // left to deal.
    ClearTable();
    for (const auto& [id, pile] : cards) Put(id, pile);
    G()->stock->SetCount(0);
    G()->deck->SetNextCard(-1);
    G()->stock->UpdateImage();
  }
};

TEST_F(BaronessGame, SeededDealGolden) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  ASSERT_NE(B(), nullptr);
  std::string dealt;
  for (int32_t i = 0; i < 5; ++i) {
    ASSERT_EQ(P(i)->Size(), 1) << i;
    EXPECT_TRUE(P(i)->GetTopCard()->IsFaceUp());
    dealt += tabletest::PileCodes(P(i));
  }
  EXPECT_EQ(dealt, "2313263711");
  EXPECT_EQ(P(5)->Size() + P(6)->Size() + P(7)->Size(), 0);
  EXPECT_EQ(G()->stock->GetCount(), 47);
  // The counter stays one above the stock's count: 48 with 47 cards left, 43 with 42, and 1 when
  // the stock is empty.
  EXPECT_EQ(B()->GetDealCounter(), 48);
  EXPECT_EQ(P(0)->GetTopCard()->GetX(), 37);
  EXPECT_EQ(P(4)->GetTopCard()->GetX(), 329);
  EXPECT_EQ(P(4)->GetTopCard()->GetY(), 102);
  EXPECT_EQ(G()->GetScore(), 0);
  EXPECT_TRUE(G()->IsUnplayed());
}

TEST_F(BaronessGame, ClicksPairKingsAndChoose) {
  struct Case {
    const char* what;
    std::vector<CardId> deal;  // piles 0-4
    std::vector<CardId> clicks;
    int32_t discarded;
    CardId chosen;  // rank 0: nothing chosen
  };
  // Every case names two cards, and these three fill piles 2-4 to make up the five of a deal. They
  // are not clicked.
  const std::vector<CardId> rest = {{2, kDiamonds}, {3, kDiamonds}, {4, kDiamonds}};
  // Two cards go when their ranks add up to 13, as 6 + 7, 12 + 1 or 11 + 2, in either order of
  // clicks. A King is 13 by itself and goes at once, dropping an earlier choice. Two 6s make only
  // 12, so the choice passes to the second.
  const Case cases[] = {
      {"a 6 and a 7", {{6, kSpades}, {7, kSpades}}, {{6, kSpades}, {7, kSpades}}, 2, {0, 0}},
      {"a Queen and an Ace",
       {{12, kSpades}, {1, kSpades}},
       {{1, kSpades}, {12, kSpades}},
       2,
       {0, 0}},
      {"a Jack and a 2", {{11, kSpades}, {2, kSpades}}, {{11, kSpades}, {2, kSpades}}, 2, {0, 0}},
      {"two 6s move the choice",
       {{6, kSpades}, {6, kClubs}},
       {{6, kSpades}, {6, kClubs}},
       0,
       {6, kClubs}},
      {"a Queen then a King: the King alone",
       {{12, kSpades}, {13, kSpades}},
       {{12, kSpades}, {13, kSpades}},
       1,
       {0, 0}},
      {"a King at once", {{13, kHearts}, {5, kSpades}}, {{13, kHearts}}, 1, {0, 0}},
      {"the chosen card again unchooses",
       {{6, kSpades}, {9, kSpades}},
       {{6, kSpades}, {6, kSpades}},
       0,
       {0, 0}},
      {"a discarded card does nothing",
       {{6, kSpades}, {7, kSpades}},
       {{6, kSpades}, {7, kSpades}, {7, kSpades}},
       2,
       {0, 0}},
  };
  bool entered = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<CardId> deal = c.deal;
    deal.insert(deal.end(), rest.begin(), rest.end());
    // The order has to be stacked before the deal that uses it, whether that is the first one or a
    // redeal.
    Stack(deal);
    if (entered) {
      Redeal();
    } else {
      EnterAndDeal();
      entered = true;
    }
    for (const CardId& id : c.clicks) Click(id);
    EXPECT_EQ(P(5)->Size(), c.discarded);
    // The count goes up by one for each card, so a pair adds 2.
    EXPECT_EQ(G()->foundationCount, c.discarded);
    SolCard* expected = c.chosen.rank == 0 ? nullptr : Find(c.chosen);
    EXPECT_EQ(B()->GetSelectedCard(), expected);
    ASSERT_NE(B()->GetSelectionMarker(), nullptr);
    // The marker exists even with nothing chosen; it is shown exactly while a card is chosen.
    EXPECT_EQ(B()->GetSelectionMarker()->IsShown() != 0, expected != nullptr);
  }
}

TEST_F(BaronessGame, ACoveredCardCannotBeChosenAndAStockClickDropsTheChoice) {
  Stack({{6, kSpades}, {2, kDiamonds}, {3, kDiamonds}, {4, kDiamonds}, {5, kDiamonds}});
  EnterAndDeal();
  Click({2, kDiamonds});
  EXPECT_EQ(B()->GetSelectedCard(), Find({2, kDiamonds}));
  ClickStock();
  EXPECT_EQ(B()->GetSelectedCard(), nullptr);
  EXPECT_FALSE(B()->GetSelectionMarker()->IsShown());
  EXPECT_EQ(P(0)->Size(), 2);
  // The stock click has put a card on the 6 of spades, so it is no longer a top card and a click
  // on it must choose nothing.
  Click({6, kSpades});
  EXPECT_EQ(B()->GetSelectedCard(), nullptr);
  EXPECT_EQ(G()->GetScore(), 0);
}

TEST_F(BaronessGame, TheStockRotatesAndItsTenthClickFillsTheTwoLastPiles) {
  // This replaces the 0 from SetUp and must come before the first stock click, which starts at
  // pile 2 because of it.
  Baroness::SetRotation(2);
  EnterAndDeal();
  // The deck's next card has to be read before the click, which deals it and moves on.
  SolCard* first = G()->deck->SolCardAt(G()->deck->GetNextCard());
  ClickStock();
  // The first card of a click goes to the rotating pile, the others round.
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(P(i)->Size(), 2) << i;
  EXPECT_EQ(P(2)->GetTopCard(), first);
  EXPECT_EQ(G()->stock->GetCount(), 42);
  EXPECT_EQ(B()->GetDealCounter(), 43);
  EXPECT_EQ(Baroness::GetRotation(), 2);
  // Eight more full clicks take 40 of the 42 cards and bring each column from 2 to 10, leaving two
  // cards, too few for a round of five.
  for (int32_t i = 1; i < 9; ++i) ClickStock();
  EXPECT_EQ(G()->stock->GetCount(), 2);
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(P(i)->Size(), 10) << i;
  ClickStock();
  EXPECT_EQ(P(6)->Size(), 1);
  EXPECT_EQ(P(7)->Size(), 1);
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(P(i)->Size(), 10) << i;
  EXPECT_EQ(G()->stock->GetCount(), 0);
  EXPECT_EQ(B()->GetDealCounter(), 1);
  // 45 cards kept the rotation where it was; the ask after the last card
  // moved it on once.
  EXPECT_EQ(Baroness::GetRotation() % 5, 3);
  // One undo takes back both cards of the short click, and the counter returns to 3, again one
  // above the stock. The same click must then fill piles 6 and 7 once more.
  Undo();
  EXPECT_EQ(P(6)->Size() + P(7)->Size(), 0);
  EXPECT_EQ(G()->stock->GetCount(), 2);
  EXPECT_EQ(B()->GetDealCounter(), 3);
  ClickStock();
  EXPECT_EQ(P(6)->Size(), 1);
  EXPECT_EQ(P(7)->Size(), 1);
}

TEST_F(BaronessGame, OneUndoTakesBackAPairOrAWholeClick) {
  Stack({{6, kSpades}, {7, kSpades}, {13, kHearts}, {4, kDiamonds}, {5, kDiamonds}});
  EnterAndDeal();
  ClickStock();
  EXPECT_FALSE(UndoGreyed());
  Undo();
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(P(i)->Size(), 1) << i;
  EXPECT_EQ(G()->stock->GetCount(), 47);
  EXPECT_EQ(B()->GetDealCounter(), 48);
  EXPECT_TRUE(UndoGreyed());
  Click({13, kHearts});
  Click({6, kSpades});
  Click({7, kSpades});
  ASSERT_EQ(P(5)->Size(), 3);
  // Choosing the 6 made no undo step of its own: this undo returns the 6 and the 7 together and
  // leaves the King discarded, and the next one brings back the King.
  Undo();
  EXPECT_EQ(P(5)->Size(), 1);
  EXPECT_EQ(P(0)->GetTopCard(), Find({6, kSpades}));
  EXPECT_EQ(P(1)->GetTopCard(), Find({7, kSpades}));
  EXPECT_EQ(G()->foundationCount, 1);
  EXPECT_FALSE(UndoGreyed());
  Undo();
  EXPECT_EQ(P(5)->Size(), 0);
  EXPECT_EQ(P(2)->GetTopCard(), Find({13, kHearts}));
  EXPECT_EQ(G()->GetMoveCounter(), 0);
  EXPECT_TRUE(UndoGreyed());
}

TEST_F(BaronessGame, SaveAndRestoreKeepTheTableAndTheDealCounter) {
  Stack({{6, kSpades}, {7, kSpades}, {13, kHearts}, {4, kDiamonds}, {5, kDiamonds}});
  EnterAndDeal();
  Click({6, kSpades});
  Click({7, kSpades});
  ClickStock();
  ClickStock();
  std::vector<std::string> piles;
  for (int32_t i = 0; i < 8; ++i) piles.push_back(tabletest::PileCodes(P(i)));
  const std::vector<uint8_t> saved = SaveRecord();
  ASSERT_EQ(saved.size(), 1476u);
  EXPECT_EQ(SolSaveRecord::CheckFor(*G(), saved.data(), saved.size()), SolSaveRecord::Error::kNone);
  // Two clicks of five take the stock from 47 to 37, so the deal counter stands at 38, the value
  // in this byte and again after the load.
  EXPECT_EQ(saved[208], 38);
  EXPECT_EQ(saved[212], 132);
  // A new deal clears the played table, so the piles compared below can only come from the record.
  Redeal();
  LoadRecord(saved);
  for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(tabletest::PileCodes(P(i)), piles[i]) << i;
  EXPECT_EQ(B()->GetDealCounter(), 38);
  EXPECT_EQ(G()->stock->GetCount(), 37);
  EXPECT_EQ(G()->foundationCount, 2);
  // A damaged pile byte leaves the game as it is.
  std::vector<uint8_t> bad = saved;
  bad[0] = 200;
  Redeal();
  // The fresh deal is the state to keep. Had the bad record been taken over, the counter would
  // read 38 instead of 48.
  const std::string dealt = tabletest::PileCodes(P(0));
  LoadRecord(bad);
  EXPECT_EQ(tabletest::PileCodes(P(0)), dealt);
  EXPECT_EQ(B()->GetDealCounter(), 48);
}

TEST_F(BaronessGame, NoKingOrPairOnTopWithTheStockEmptyIsALoss) {
  EnterAndDeal();
  // 6 and 7 of hearts are the only pair. Once they are gone, the tops are the 3 and the 4 of
  // spades, which make 7, and with no King and no stock the game is lost.
  LayOut({{{3, kSpades}, 0}, {{6, kHearts}, 0}, {{7, kHearts}, 1}, {{4, kSpades}, 2}});
  EXPECT_TRUE(G()->HasLegalMove());
  Click({6, kHearts});
  Click({7, kHearts});
  EXPECT_FALSE(G()->HasLegalMove());
  EXPECT_LT(RunUntilStandings(600), 600);
  EXPECT_TRUE(G()->gameOver);
  EXPECT_FALSE(G()->IsWon());
}

TEST_F(BaronessGame, DiscardingTheLastCardsWins) {
  EnterAndDeal();
  // Piles 6 and 7 are played from like the columns: the King goes from 7, and the 7 of hearts on 6
  // pairs with the 6 on pile 0. These three cards are the whole table, so the win comes with the
  // last pair.
  LayOut({{{6, kHearts}, 0}, {{7, kHearts}, 6}, {{13, kSpades}, 7}});
  Click({13, kSpades});
  // The pair is still to be played, so discarding the King must not end the game.
  EXPECT_FALSE(G()->gameOver);
  Click({7, kHearts});
  Click({6, kHearts});
  EXPECT_TRUE(G()->IsWon());
  EXPECT_LT(RunUntilStandings(600), 600);
  EXPECT_TRUE(G()->gameOver);
}

}  // namespace
