// Alhambra in the solitaire room: the seeded deal with its eight base
// cards, the waste and reserve rules as a table of cases, the single-card
// pile, the right-button move to the waste, the two redeals (order kept,
// one undone) with the end after them, and the save record.
#include "solitaire/games/Alhambra.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solitaire/SolButtons.h"
#include "solitaire/SolSaveRecord.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;

// The cases name the piles by number: 0-7 are the reserves, 8 is the single-card pile (kFed), 9
// the waste (kWaste), 10-13 the foundations that start with an Ace and 14-17 those that start with
// a King.
class AlhambraGame : public tabletest::TableGameWorld {
 protected:
  AlhambraGame() : TableGameWorld(Alhambra::kNumber) {}
  void SetUp() override {
    TableGameWorld::SetUp();
    // The hook must be in place before a test deals: the suits, pile codes and foundation targets
    // expected below hold only for this shuffle.
    Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  }
  Alhambra* A() const { return dynamic_cast<Alhambra*>(G()); }
  bool ButtonShown() const {
    return A()->GetResetButton() != nullptr && A()->GetResetButton()->IsShown();
  }
  void ClickReset() {
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(ButtonShown());
    A()->GetResetButton()->DoClick(0);
    RunUntilIdle(600);
  }
  // Turns one stock card and sends it to the waste; returns it.
  SolCard* TurnToWaste() {
    ClickStock();
    // If pile 8 already held a card, the click turned nothing, and that older card is the one
    // moved on and returned.
    SolCard* card = P(Alhambra::kFed)->GetTopCard();
    if (card == nullptr) return nullptr;
    MoveQuietlyTo(card, Alhambra::kWaste);
    return card;
  }
  // The card must lie on pile 8, since that is the pile it is taken from. No mouse message is
  // sent, so cards reach the waste here whether or not their ranks are neighbours.
  void MoveQuietlyTo(SolCard* card, int32_t pile) {
    P(pile)->AddCard(card);
    P(Alhambra::kFed)->RemoveCard(card);
  }
  // Element i is the i-th card to reach the waste, the order a redeal has to keep. Each round must
  // empty pile 8 again, because a card left there stops the stock from turning and the count would
  // never reach 0.
  std::vector<SolCard*> TurnWholeStock() {
    std::vector<SolCard*> order;
    while (G()->stock->GetCount() > 0) order.push_back(TurnToWaste());
    return order;
  }
  // A card of that rank and suit off the foundations (the stock's first).
  SolCard* Loose(CardId id) const {
    // Two packs are in play, so a rank and suit match two cards. One that lies on no pile is
    // returned at once; failing that, the later match in deck order on a pile other than a
    // foundation. The result is null when both lie on foundations.
    SolCard* found = nullptr;
    for (int32_t i = 0; i < G()->deck->Size(); ++i) {
      SolCard* c = G()->deck->SolCardAt(i);
      SolHand* pile = c->GetPile();
      if (tabletest::PlainRank(*c) != id.rank || c->GetSuit() != id.suit) continue;
      if (pile == nullptr) return c;
      if (pile->GetKind() != SolHand::kFoundation) found = c;
    }
    return found;
  }
  void PutCard(SolCard* card, int32_t pile) {
    ASSERT_NE(card, nullptr);
    // The removal runs with undoing set and the adding with dealing set, so that neither counts as
    // a player's move. Both flags must be 0 again before the test plays on.
    G()->undoing = 1;
    if (SolHand* from = card->GetPile()) from->RemoveCard(card);
    G()->undoing = 0;
    G()->dealing = 1;
    P(pile)->AddCard(card);
    G()->dealing = 0;
    card->SetPosition(P(pile)->GetNextX(), P(pile)->GetNextY());
    card->ShowFace();
    card->Show();
  }
};

TEST_F(AlhambraGame, TheDealStartsEightFoundationsAndFourCardReserves) {
  EnterAndDeal();
  ASSERT_NE(A(), nullptr);
  // Each suit occurs once among the first four and once among the last four: one Ace and one King
  // of every suit start the foundations.
  const int32_t suits[] = {1, 2, 0, 3, 2, 1, 3, 0};
  for (int32_t f = 10; f < 18; ++f) {
    ASSERT_EQ(P(f)->Size(), 1) << f;
    EXPECT_EQ(P(f)->GetTopCard()->GetRank(), f < 14 ? 1 : 13) << f;
    EXPECT_EQ(P(f)->GetTopCard()->GetSuit(), suits[f - 10]) << f;
  }
  std::string reserves;
  for (int32_t r = 0; r < 8; ++r) {
    ASSERT_EQ(P(r)->Size(), 4) << r;
    for (int32_t i = 0; i < 4; ++i) EXPECT_TRUE(P(r)->CardAt(i)->IsFaceUp());
    reserves += tabletest::PileCodes(P(r)) + " ";
  }
  EXPECT_EQ(reserves, "2b0c3313 15143a23 32051a28 08030302 3d0b181a 2609211c 15383c35 16063b36 ");
  EXPECT_EQ(P(8)->Size(), 0);
  EXPECT_EQ(P(9)->Size(), 0);
  // 8 foundation cards, 8 x 4 in the reserves and 64 in the stock make the 104 cards of two packs.
  // The score starts at 8, one for each card on a foundation.
  EXPECT_EQ(G()->stock->GetCount(), 64);
  EXPECT_EQ(G()->GetScore(), 8);
  EXPECT_EQ(P(0)->GetTopCard()->GetX(), 80);
  EXPECT_EQ(P(7)->GetTopCard()->GetX(), 535);
  EXPECT_EQ(P(7)->GetTopCard()->GetY(), 180);
  EXPECT_EQ(P(17)->GetTopCard()->GetY(), 60);
  EXPECT_FALSE(ButtonShown());
  EXPECT_TRUE(G()->HasLegalMove());
}

TEST_F(AlhambraGame, WasteAndReserveRules) {
  struct Case {
    const char* what;
    int32_t wasteRank, wasteSuit;  // 0: an empty waste
    CardId reserveCard;
    int32_t target;
    bool taken;
  };
  // The foundation cases rest on the seeded suits: pile 10 starts with the Ace of suit 1 and so
  // takes {2, 1}; pile 14 starts with the King of suit 2, so it takes {12, 2} and refuses {12, 1}.
  const Case cases[] = {
      {"a 7 on the 6 of its suit", 6, 2, {7, 2}, 9, true},
      {"a 7 on the 8 of its suit", 8, 2, {7, 2}, 9, true},
      {"not on another suit's 6", 6, 3, {7, 2}, 9, false},
      {"not two ranks apart", 9, 2, {7, 2}, 9, false},
      {"an Ace on the King of its suit", 13, 0, {1, 0}, 9, true},
      {"a King on the Ace of its suit", 1, 3, {13, 3}, 9, true},
      {"any card on an empty waste", 0, 0, {5, 1}, 9, true},
      {"a reserve takes nothing", 0, 0, {5, 1}, 1, false},
      {"the single-card pile takes nothing", 0, 0, {5, 1}, 8, false},
      {"a foundation takes the next card in suit", 0, 0, {2, 1}, 10, true},
      {"a King foundation the card below", 0, 0, {12, 2}, 14, true},
      {"not another suit's", 0, 0, {12, 1}, 14, false},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a fresh deal, as the one before has moved cards by hand and perhaps onto a
    // foundation.
    Redeal();
    if (c.wasteRank != 0) PutCard(Loose({c.wasteRank, c.wasteSuit}), 9);
    SolCard* card = Loose(c.reserveCard);
    PutCard(card, 0);
    EXPECT_EQ(P(c.target)->CanAccept(card), c.taken);
    DragToPile(card, P(c.target));
    EXPECT_EQ(card->GetPile() == P(c.target), c.taken);
  }
}

TEST_F(AlhambraGame, ACardBelowAReserveTopStays) {
  EnterAndDeal();
  // Index 2 of four is the card just under the top. The waste is empty and would take any top
  // card, so only the card's place can cause the refusal.
  SolCard* below = P(0)->CardAt(2);
  EXPECT_FALSE(P(9)->CanAccept(below));
}

TEST_F(AlhambraGame, TheSingleCardPileHoldsOneCardAndTheRightButtonSendsItOn) {
  EnterAndDeal();
  ClickStock();
  ASSERT_EQ(P(8)->Size(), 1);
  EXPECT_EQ(G()->stock->GetCount(), 63);
  ClickStock();
  EXPECT_EQ(P(8)->Size(), 1);
  EXPECT_EQ(G()->stock->GetCount(), 63);
  SolCard* card = P(8)->GetTopCard();
  const int32_t score = G()->GetScore();
  RightClick(card);
  EXPECT_NE(card->GetPile(), P(8));
  if (card->GetPile() != P(9)) {
    EXPECT_EQ(card->GetPile()->GetKind(), SolHand::kFoundation);
    EXPECT_EQ(G()->GetScore(), score + 1);
  }
  // A card that fits no foundation goes to the waste.
  P(9)->Empty();
  // After one right click a foundation holds its Ace or King and at most one card more, so neither
  // the 9 nor the 10 fits there. The emptied waste takes the 9, and the 10 then follows as its
  // neighbour in suit.
  SolCard* nine = Loose({9, 0});
  PutCard(nine, 8);
  RightClick(nine);
  EXPECT_EQ(nine->GetPile(), P(9));
  // A reserve's top card the waste takes goes there too.
  SolCard* ten = Loose({10, 0});
  PutCard(ten, 3);
  RightClick(ten);
  EXPECT_EQ(ten->GetPile(), P(9));
}

TEST_F(AlhambraGame, TwoRedealsKeepTheOrderOneUndoneThenTheEnd) {
  EnterAndDeal();
  const std::vector<SolCard*> order = TurnWholeStock();
  ASSERT_EQ(order.size(), 64u);
  EXPECT_EQ(P(9)->Size(), 64);
  EXPECT_TRUE(ButtonShown());
  ClickReset();
  EXPECT_EQ(A()->GetRedealCount(), 1);
  EXPECT_FALSE(ButtonShown());
  EXPECT_EQ(G()->stock->GetCount(), 64);
  EXPECT_EQ(P(8)->Size(), 0);
  EXPECT_EQ(P(9)->Size(), 0);
  Undo();
  EXPECT_EQ(A()->GetRedealCount(), 0);
  EXPECT_EQ(G()->stock->GetCount(), 0);
  ASSERT_EQ(P(9)->Size(), 64);
  for (int32_t i = 0; i < 64; ++i) EXPECT_EQ(P(9)->CardAt(i), order[static_cast<size_t>(i)]) << i;
  EXPECT_TRUE(ButtonShown());
  ClickReset();
  // The cards come out again in the order they reached the waste.
  ClickStock();
  EXPECT_EQ(P(8)->GetTopCard(), order[0]);
  MoveQuietlyTo(P(8)->GetTopCard(), 9);
  ClickStock();
  EXPECT_EQ(P(8)->GetTopCard(), order[1]);
  // The single card joins the waste in a redeal; undone, it is back.
  while (G()->stock->GetCount() > 1) TurnToWaste();
  // The loop's first round turned nothing, as order[1] still lay on pile 8, and only sent that
  // card on. It stopped with one card in the stock; this click puts it on pile 8 beside a waste of
  // 63.
  ClickStock();
  SolCard* single = P(8)->GetTopCard();
  ASSERT_NE(single, nullptr);
  ClickReset();
  EXPECT_EQ(G()->stock->GetCount(), 64);
  // This redeal left two undo steps. The first brings back the waste of 64 with the single card on
  // top, the second returns that card to pile 8 and leaves 63.
  Undo();
  EXPECT_EQ(A()->GetRedealCount(), 1);
  EXPECT_EQ(P(9)->GetTopCard(), single);
  EXPECT_TRUE(ButtonShown());
  Undo();
  EXPECT_EQ(P(8)->GetTopCard(), single);
  EXPECT_EQ(P(9)->Size(), 63);
  ClickReset();
  EXPECT_EQ(A()->GetRedealCount(), 2);
  EXPECT_EQ(G()->stock->GetCount(), 64);
  TurnWholeStock();
  EXPECT_FALSE(ButtonShown());
  // Reserves and waste that fit nowhere: the game ends, lost.
  ClearTable();
  for (int32_t f = 10; f < 18; ++f) PutCard(Loose({f < 14 ? 1 : 13, (f - 10) % 4}), f);
  // Loose prefers a card on no pile, so the second round of four suits gets the other pack's 7s.
  // No 7 goes on the 10 in the waste, and the foundations wait for 2s and Queens; with the stock
  // and both redeals used up, nothing can move.
  for (int32_t r = 0; r < 8; ++r) PutCard(Loose({7, r % 4}), r);
  PutCard(Loose({10, 0}), 9);
  EXPECT_FALSE(G()->HasLegalMove());
  G()->gameOver = 0;
  G()->CheckGameOver();
  EXPECT_LT(RunUntilStandings(600), 600);
  EXPECT_TRUE(G()->gameOver);
  EXPECT_FALSE(G()->IsWon());
}

TEST_F(AlhambraGame, SaveAndRestoreKeepTheRedealAndTheStockSize) {
  EnterAndDeal();
  TurnWholeStock();
  ClickReset();
  for (int32_t i = 0; i < 3; ++i) TurnToWaste();
  ClickStock();
  std::vector<std::string> piles;
  for (int32_t i = 0; i < 18; ++i) piles.push_back(tabletest::PileCodes(P(i)));
  const std::vector<uint8_t> saved = SaveRecord();
  ASSERT_EQ(saved.size(), 1660u);
  EXPECT_EQ(SolSaveRecord::CheckFor(*G(), saved.data(), saved.size()), SolSaveRecord::Error::kNone);
  EXPECT_EQ(saved[388], 1);
  EXPECT_EQ(saved[392], 64);
  EXPECT_EQ(saved[396], 149);
  Redeal();
  LoadRecord(saved);
  for (int32_t i = 0; i < 18; ++i) EXPECT_EQ(tabletest::PileCodes(P(i)), piles[i]) << i;
  EXPECT_EQ(A()->GetRedealCount(), 1);
  // 64 cards after the redeal, less three sent to the waste and one on pile 8, leave 60, while
  // stockSize keeps the 64 the stock began with.
  EXPECT_EQ(G()->stock->GetCount(), 60);
  EXPECT_EQ(G()->stockSize, 64);
  EXPECT_FALSE(ButtonShown());
}

}  // namespace
