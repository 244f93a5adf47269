// Four Seasons in the solitaire room: the seeded deal with its foundation
// base rank, the wrapping build rules as a table of cases, the Settings
// change that deals again only before the first move, the save record with
// the base rank, and an end for want of a move.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "solitaire/SolSaveRecord.h"
#include "solitaire/games/FourSeasons.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

// Plays the game on a table whose deck can be stacked, and checks how the sixth card dealt rules
// the rest. Piles 0 to 4 are the cross, 5 the waste and 6 to 9 the foundations; the first five
// cards go to the cross and the sixth starts pile 6, fixing baseRank for all four foundations.
// Tests either stack or seed the deck before dealing, or deal first and then replace the table
// through LayOut. Pile contents are compared as strings of codes, in which the second digit of a
// code is the card's rank.
class FourSeasonsGame : public tabletest::TableGameWorld {
 protected:
  FourSeasonsGame() : TableGameWorld(FourSeasons::kNumber) {}
  FourSeasons* F() const { return dynamic_cast<FourSeasons*>(G()); }
  // Only the named cards on the table, the foundations based on `base`,
  // the stock used up.
  void LayOut(int32_t base, const std::vector<std::pair<CardId, int32_t>>& cards) {
    ClearTable();
    // The deal has already fixed a starting rank, which has to give way to the one the test wants.
    for (int32_t i = FourSeasons::kFirstFoundation; i < FourSeasons::kPiles; ++i)
      P(i)->baseRank = base;
    for (const auto& [id, pile] : cards) Put(id, pile);
    // The stock keeps a count and the deck a next-card index. Both are set to say that nothing is
    // left, and the image is refreshed last.
    G()->stock->SetCount(0);
    G()->deck->SetNextCard(-1);
    G()->stock->UpdateImage();
  }
  std::vector<std::string> AllPiles() const {
    std::vector<std::string> piles;
    for (int32_t i = 0; i < FourSeasons::kPiles; ++i) piles.push_back(tabletest::PileCodes(P(i)));
    return piles;
  }
};

// Stacked, these deal 9, 6, 3, 11 and 13 to the cross and the five of spades to the first
// foundation, which makes the starting rank 5.
const std::vector<CardId> kCross = {{9, kHearts},    {6, kHearts},  {3, kClubs},
                                    {11, kDiamonds}, {13, kSpades}, {5, kSpades}};

TEST_F(FourSeasonsGame, SeededDealGolden) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  ASSERT_NE(F(), nullptr);
  std::string cross;
  for (int32_t i = 0; i < 5; ++i) {
    ASSERT_EQ(P(i)->Size(), 1) << i;
    EXPECT_TRUE(P(i)->GetTopCard()->IsFaceUp());
    cross += tabletest::PileCodes(P(i));
  }
  EXPECT_EQ(cross, "2313263711");
  EXPECT_EQ(tabletest::PileCodes(P(6)), "12");
  EXPECT_EQ(P(5)->Size() + P(7)->Size() + P(8)->Size() + P(9)->Size(), 0);
  EXPECT_EQ(F()->GetBaseRank(), 2);
  for (int32_t i = 6; i < 10; ++i) EXPECT_EQ(P(i)->baseRank, 2) << i;
  EXPECT_EQ(G()->foundationCount, 1);
  EXPECT_EQ(G()->GetScore(), 1);
  EXPECT_EQ(G()->stock->GetCount(), 46);
  EXPECT_EQ(P(0)->GetTopCard()->GetX(), 300);
  EXPECT_EQ(P(0)->GetTopCard()->GetY(), 100);
  EXPECT_EQ(P(6)->GetTopCard()->GetX(), 200);
  EXPECT_TRUE(G()->IsUnplayed());
}

TEST_F(FourSeasonsGame, BuildRulesWrapAndKeepToTheBaseRank) {
  struct Case {
    const char* what;
    std::vector<std::pair<CardId, int32_t>> table;
    CardId card;
    int32_t target;
    bool taken;
  };
  const CardId five{5, kClubs};
  const Case cases[] = {
      {"an empty foundation takes the base rank", {{{7, kHearts}, 5}, {five, 0}}, five, 7, true},
      {"an empty foundation refuses another rank", {{{6, kClubs}, 0}}, {6, kClubs}, 7, false},
      {"a started foundation takes the next of its suit",
       {{five, 6}, {{6, kClubs}, 0}},
       {6, kClubs},
       6,
       true},
      {"a started foundation refuses another suit",
       {{five, 6}, {{6, kHearts}, 0}},
       {6, kHearts},
       6,
       false},
      {"an Ace follows a King on a foundation",
       {{five, 6}, {{13, kClubs}, 6}, {{1, kClubs}, 0}},
       {1, kClubs},
       6,
       true},
      {"a King goes on an Ace in the tableau",
       {{{1, kHearts}, 1}, {{13, kSpades}, 0}},
       {13, kSpades},
       1,
       true},
      {"the tableau builds down whatever the suit",
       {{{9, kHearts}, 1}, {{8, kHearts}, 0}},
       {8, kHearts},
       1,
       true},
      {"the tableau refuses a card two down",
       {{{9, kHearts}, 1}, {{7, kSpades}, 0}},
       {7, kSpades},
       1,
       false},
      {"an empty tableau pile takes any card", {{{9, kHearts}, 5}}, {9, kHearts}, 2, true},
      {"nothing is dropped on the waste",
       {{{9, kHearts}, 5}, {{8, kSpades}, 0}},
       {8, kSpades},
       5,
       false},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A table left without moves ends the game: each case deals anew.
    Redeal();
    LayOut(5, c.table);
    SolCard* card = Find(c.card);
    // The rule is asked first, then a real drag has to agree with it: a refused card must end on
    // some pile other than the target.
    EXPECT_EQ(P(c.target)->CanAccept(card), c.taken);
    DragToPile(card, P(c.target));
    EXPECT_EQ(card->GetPile() == P(c.target), c.taken);
  }
}

TEST_F(FourSeasonsGame, ATableauPileHoldsFifteenCards) {
  EnterAndDeal();
  std::vector<std::pair<CardId, int32_t>> cards;
  // 15 cards built down from the King of spades, wrapping past the Ace.
  for (int32_t i = 0; i < 15; ++i) {
    // i = 12 gives 13 - 12 = 1, the Ace, and i = 13 wraps to 13, a King. The pile ends in the
    // Queen of hearts, so the Jack of diamonds fits by rank and only the limit of fifteen refuses
    // it.
    const int32_t rank = 13 - (i % 13);
    cards.push_back({{rank, i < 13 ? kSpades : kHearts}, 0});
  }
  cards.push_back({{11, kDiamonds}, 1});
  LayOut(5, cards);
  ASSERT_EQ(P(0)->Size(), 15);
  EXPECT_FALSE(P(0)->CanAccept(Find({11, kDiamonds})));
}

TEST_F(FourSeasonsGame, SettingsDealAgainOnlyBeforeTheFirstMove) {
  Stack(kCross);
  EnterAndDeal();
  const std::vector<std::string> first = AllPiles();
  // The second stack differs from the first, so a new deal shows in the piles. Its sixth card, the
  // six of hearts, becomes the base.
  Stack({{1, kHearts}, {2, kHearts}, {3, kHearts}, {4, kHearts}, {5, kHearts}, {6, kHearts}});
  Room()->SettingsChanged();
  ASSERT_TRUE(RunUntilIdle(3000));
  EXPECT_NE(AllPiles(), first);
  EXPECT_EQ(tabletest::PileCodes(P(6)), "36");
  EXPECT_EQ(F()->GetBaseRank(), 6);
  // Turning one stock card counts as the first move. From here a settings change must leave the
  // table alone.
  ClickStock();
  const std::vector<std::string> played = AllPiles();
  Stack(kCross);
  Room()->SettingsChanged();
  RunUntilIdle(60);
  EXPECT_EQ(AllPiles(), played);
}

TEST_F(FourSeasonsGame, SaveAndRestoreKeepTheBaseRank) {
  Stack(kCross);
  EnterAndDeal();
  for (int32_t i = 0; i < 3; ++i) ClickStock();
  const std::vector<std::string> piles = AllPiles();
  const std::vector<uint8_t> saved = SaveRecord();
  ASSERT_EQ(saved.size(), 1588u);
  EXPECT_EQ(SolSaveRecord::CheckFor(*G(), saved.data(), saved.size()), SolSaveRecord::Error::kNone);
  EXPECT_EQ(saved[320], 5);
  EXPECT_EQ(saved[324], 134);
  // A deal with starting rank 2 goes in between, so the 5 found after loading must have come from
  // the record.
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  Redeal();
  ASSERT_EQ(F()->GetBaseRank(), 2);
  LoadRecord(saved);
  EXPECT_EQ(AllPiles(), piles);
  for (int32_t i = 6; i < 10; ++i) EXPECT_EQ(P(i)->baseRank, 5) << i;
  EXPECT_EQ(G()->stock->GetCount(), 43);
  EXPECT_EQ(G()->foundationCount, 1);
}

TEST_F(FourSeasonsGame, NoMoveLeftEndsTheGame) {
  Stack(kCross);
  EnterAndDeal();
  // The waste's 8 goes on the 9; then no top card fits anywhere.
  LayOut(5, {{{9, kHearts}, 0},
             {{6, kHearts}, 1},
             {{3, kClubs}, 2},
             {{11, kDiamonds}, 3},
             {{13, kSpades}, 4},
             {{5, kSpades}, 6},
             {{4, kDiamonds}, 5},
             {{8, kClubs}, 5}});
  G()->foundationCount = 1;
  EXPECT_TRUE(G()->HasLegalMove());
  DragTop(5, 0);
  ASSERT_EQ(P(0)->GetTopCard(), Find({8, kClubs}));
  // The tops are now 8, 6, 3, 11 and 13, with the four on the waste: none is one below a tableau
  // top, none is a five, and the started foundation waits for the six of spades. No tableau pile
  // is empty and no stock is left.
  EXPECT_FALSE(G()->HasLegalMove());
  EXPECT_LT(RunUntilStandings(600), 600);
  EXPECT_TRUE(G()->gameOver);
  EXPECT_FALSE(G()->IsWon());
}

}  // namespace
