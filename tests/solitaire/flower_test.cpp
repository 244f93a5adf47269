// Flower Garden in the solitaire room: the seeded deal into six beds and
// the bouquet, the sixteen-card variant, the bed, bouquet and foundation
// rules against Klondike's, a card played from the middle of the bouquet
// and undone into its gap, the no-move test, and a saved game restored.
#include "solitaire/games/Flower.h"

#include <gtest/gtest.h>

#include "tests/solitaire/pile_games_world.h"

namespace {

using soltest::CardId;
using soltest::kClubs;
using soltest::kDiamonds;
using soltest::kHearts;
using soltest::kSpades;

class FlowerTest : public soltest::PileGameWorld {
 protected:
  void SetUp() override {
    PileGameWorld::SetUp();
    UseGame(Flower::kNumber);
  }
  Flower* F() const { return dynamic_cast<Flower*>(G()); }
  void Redeal() {
    F()->RestartGame();
    ASSERT_TRUE(RunUntilIdle(3000));
  }
};

TEST_F(FlowerTest, TheSeedOneDealGivesEachBedFiveAndTheBouquetTheRest) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  Frames(2);
  Shot("flower_deal");
  ASSERT_NE(F(), nullptr);
  const std::vector<int32_t> codes = soltest::SeedOneCodes();
  for (int32_t b = 0; b < 6; ++b) {
    ASSERT_EQ(Pile(b)->Size(), 5);
    for (int32_t j = 0; j < 5; ++j) {
      EXPECT_EQ(Pile(b)->CardAt(j)->GetCode(), codes[static_cast<size_t>(51 - (6 * j + b))]);
      EXPECT_TRUE(Pile(b)->CardAt(j)->IsFaceUp());
    }
  }
  SolHand* bouquet = Pile(Flower::kBouquet);
  ASSERT_EQ(bouquet->Size(), 22);
  for (int32_t m = 0; m < 22; ++m) {
    SolCard* card = bouquet->CardAt(m);
    EXPECT_EQ(card->GetCode(), codes[static_cast<size_t>(51 - (30 + m))]);
    EXPECT_EQ(card->GetX(), 5 + 20 * m);
    EXPECT_EQ(card->GetY(), 300);
    EXPECT_TRUE(card->IsFaceUp());
  }
  EXPECT_EQ(F()->stock, nullptr);
  EXPECT_TRUE(F()->IsUnplayed());
}

TEST_F(FlowerTest, SixteenCardBouquetDealsSixToEachBed) {
  SetOption(0);
  EnterAndDeal();
  EXPECT_TRUE(F()->SixteenCardBouquet());
  for (int32_t b = 0; b < 6; ++b) EXPECT_EQ(Pile(b)->Size(), 6);
  EXPECT_EQ(Pile(Flower::kBouquet)->Size(), 16);
}

TEST_F(FlowerTest, ChangingTheBouquetSizeBeforeTheFirstMoveDealsAgain) {
  EnterAndDeal();
  auto* room = dynamic_cast<RoomSol*>(game->GetRoom());
  ASSERT_NE(room, nullptr);
  SetOption(0);
  room->SettingsChanged();
  ASSERT_TRUE(RunUntilIdle(3000));
  EXPECT_EQ(Pile(Flower::kBouquet)->Size(), 16);
  EXPECT_EQ(Pile(0)->Size(), 6);
}

TEST_F(FlowerTest, WhereACardMayGo) {
  struct Case {
    const char* what;
    std::vector<CardId> onPile;
    int32_t pile;
    CardId card;
    int32_t from;
    bool accepted;
  };
  const Case cases[] = {
      {"a bed builds down in any suit", {{8, kSpades}}, 0, {7, kSpades}, 1, true},
      {"in the other colour too", {{8, kSpades}}, 0, {7, kHearts}, 1, true},
      {"never up", {{8, kSpades}}, 0, {9, kHearts}, 1, false},
      {"a King goes on an Ace", {{1, kSpades}}, 0, {13, kHearts}, 1, true},
      {"an empty bed takes any card", {}, 0, {9, kHearts}, 1, true},
      {"a bouquet card onto a bed", {{10, kClubs}}, 0, {9, kHearts}, 6, true},
      {"the bouquet takes nothing", {}, 6, {9, kHearts}, 1, false},
      {"a foundation starts with an Ace", {}, 7, {2, kHearts}, 1, false},
      {"an Ace starts it", {}, 7, {1, kHearts}, 6, true},
      {"up in suit", {{1, kHearts}}, 7, {2, kHearts}, 1, true},
      {"not in another suit", {{1, kHearts}}, 7, {2, kDiamonds}, 1, false},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    for (const CardId& id : c.onPile) Put(id, c.pile);
    SolCard* card = Put(c.card, c.from);
    EXPECT_EQ(Pile(c.pile)->CanAccept(card), c.accepted);
  }
  // A bed holds at most 14 cards.
  ClearTable();
  for (int32_t r = 13; r >= 1; --r) Put({r, kSpades}, 0);
  Put({13, kHearts}, 0);
  EXPECT_FALSE(Pile(0)->CanAccept(Put({12, kHearts}, 1)));
}

// Beds: the twos to elevens of spades, clubs and diamonds; the bouquet
// starts with the twos to elevens of hearts, then the Ace of hearts.
std::vector<CardId> AceInTheBouquet() {
  std::vector<CardId> order;
  for (int32_t rank = 2; rank <= 11 && order.size() < 30; ++rank) {
    for (int32_t suit : {kSpades, kClubs, kDiamonds}) order.push_back({rank, suit});
  }
  for (int32_t m = 0; m < 10; ++m) order.push_back({2 + m, kHearts});
  order.push_back({1, kHearts});
  return order;
}

TEST_F(FlowerTest, ABouquetCardLeavesAGapThatUndoFillsAgain) {
  soltest::DealOrder() = AceInTheBouquet();
  EnterAndDeal();
  SolHand* bouquet = Pile(Flower::kBouquet);
  SolCard* ace = bouquet->CardAt(10);
  ASSERT_EQ(ace->GetRank(), 1);
  const int32_t x = ace->GetX(), priority = ace->GetPriority();
  SolCard* left = bouquet->CardAt(9);
  SolCard* right = bouquet->CardAt(11);
  RightClick(ace);
  EXPECT_EQ(ace->GetPile(), Pile(7));
  EXPECT_EQ(left->GetX(), x - 20);
  EXPECT_EQ(right->GetX(), x + 20);
  // The two of hearts, dragged from further left, follows it home.
  SolCard* two = bouquet->CardAt(0);
  DragToPile(two, Pile(7));
  EXPECT_EQ(two->GetPile(), Pile(7));
  F()->UndoMove();
  F()->UndoMove();
  EXPECT_EQ(ace->GetPile(), bouquet);
  EXPECT_EQ(ace->GetX(), x);
  EXPECT_EQ(ace->GetPriority(), priority);
  EXPECT_EQ(two->GetX(), 5);
  EXPECT_EQ(Pile(7)->Size(), 0);
}

TEST_F(FlowerTest, TheNoMoveTest) {
  struct Case {
    const char* what;
    std::vector<std::pair<CardId, int32_t>> cards;
    int32_t expected;
  };
  // Beds 0-5 hold a card each that fits nothing, foundations hold nothing.
  const std::vector<std::pair<CardId, int32_t>> dead = {
      {{5, kSpades}, 0}, {{5, kClubs}, 1},    {{5, kDiamonds}, 2}, {{9, kSpades}, 3},
      {{9, kClubs}, 4},  {{9, kDiamonds}, 5}, {{12, kHearts}, 6}};
  const Case cases[] = {
      {"nothing fits", {}, 0},
      {"a bed's Ace goes home", {{{1, kSpades}, 0}}, 1},
      {"two bed tops a rank apart", {{{8, kSpades}, 3}}, 1},
      {"a King over an Ace", {{{1, kHearts}, 7}, {{1, kClubs}, 3}, {{13, kClubs}, 4}}, 1},
      {"a bouquet card onto a bed", {{{8, kHearts}, 6}}, 1},
      {"a bouquet card home", {{{1, kHearts}, 6}}, 1},
      {"a bouquet card in the middle", {{{8, kHearts}, 6}, {{3, kHearts}, 6}}, 1},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    for (const auto& [id, pile] : dead) Put(id, pile);
    for (const auto& [id, pile] : c.cards) Put(id, pile);
    EXPECT_EQ(F()->HasLegalMove(), c.expected);
  }
  // An empty bed while another holds cards is a move.
  ClearTable();
  Put({5, kSpades}, 0);
  EXPECT_EQ(F()->HasLegalMove(), 1);
}

TEST_F(FlowerTest, ASavedGameComesBackWithItsBouquetGaps) {
  soltest::DealOrder() = AceInTheBouquet();
  EnterAndDeal();
  SolHand* bouquet = Pile(Flower::kBouquet);
  SolCard* ace = bouquet->CardAt(10);
  ASSERT_EQ(ace->GetRank(), 1);
  RightClick(ace);
  ExpectSaveRestoreKeepsTable([this] { RightClick(Pile(Flower::kBouquet)->CardAt(0)); });
  // The gap stays, the cards keep their places, and the ten of hearts
  // goes back to its own after an undo.
  EXPECT_EQ(bouquet->CardAt(10)->GetX(), 5 + 20 * 11);
  SolCard* after = bouquet->CardAt(8);
  EXPECT_EQ(after->GetX(), 5 + 20 * 8);
  RightClick(after);
  EXPECT_NE(after->GetPile(), bouquet);
  F()->UndoMove();
  EXPECT_EQ(after->GetPile(), bouquet);
  EXPECT_EQ(after->GetX(), 5 + 20 * 8);
}

}  // namespace

namespace {

// A bouquet card that came back by an undo keeps its place in the drawing
// order through a save and an open: its right neighbour still draws over
// it and takes the clicks on the part it covers.
TEST_F(FlowerTest, AReturnedBouquetCardStaysUnderItsNeighbourAfterOpen) {
  soltest::DealOrder() = AceInTheBouquet();
  EnterAndDeal();
  SolHand* bouquet = Pile(Flower::kBouquet);
  const int32_t aceCode = bouquet->CardAt(10)->GetCode();
  const int32_t rightCode = bouquet->CardAt(11)->GetCode();
  RightClick(bouquet->CardAt(10));
  F()->UndoMove();
  // The bouquet card of a code (the open gives the deck's cards their
  // saved codes, so cards are found by code).
  auto at = [bouquet](int32_t code) {
    for (int32_t i = 0; i < bouquet->Size(); ++i) {
      if (bouquet->CardAt(i)->GetCode() == code) return i;
    }
    return -1;
  };
  ASSERT_EQ(at(aceCode), 10);
  EXPECT_LT(bouquet->CardAt(10)->GetPriority(), bouquet->CardAt(11)->GetPriority());
  G()->WriteSaveRecord();
  const std::vector<uint8_t> saved(G()->GetSaveRecord(),
                                   G()->GetSaveRecord() + G()->GetSaveRecordSize());
  G()->RestartGame();
  ASSERT_TRUE(RunUntilIdle(3000));
  std::copy(saved.begin(), saved.end(), G()->GetSaveRecord());
  G()->ReadSaveRecord();
  ASSERT_TRUE(RunUntilIdle(600));
  ASSERT_EQ(at(aceCode), 10);
  ASSERT_EQ(at(rightCode), 11);
  EXPECT_LT(bouquet->CardAt(10)->GetPriority(), bouquet->CardAt(11)->GetPriority());
}

}  // namespace
