// Sultan in the solitaire room: the nine base cards wherever the shuffle
// put them, the foundation and reserve rules as a table of cases, the two
// redeals with the undo of one, the save record with its redeal count, and
// the end once no redeal is left.
#include "solitaire/games/Sultan.h"

#include <gtest/gtest.h>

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

// The shuffled deck as the game got it, before its base cards moved.
std::vector<SolCard*>& Shuffled() {
  static std::vector<SolCard*> cards;
  return cards;
}
void SeedOneAndRecord(Solitaire_Deck& deck) {
  tabletest::SeedOneShuffle(deck);
  Shuffled().clear();
  for (int32_t i = 0; i < deck.Size(); ++i) Shuffled().push_back(deck.SolCardAt(i));
}

class SultanGame : public tabletest::TableGameWorld {
 protected:
  SultanGame() : TableGameWorld(Sultan::kNumber) {}
  // Every deal repeats, so the cases find the cards they name off the
  // reserves.
  void SetUp() override {
    TableGameWorld::SetUp();
    Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  }
  Sultan* S() const { return dynamic_cast<Sultan*>(G()); }
  bool ButtonShown() const {
    return S()->GetResetButton() != nullptr && S()->GetResetButton()->IsShown();
  }
  void TurnWholeStock() {
    while (G()->stock->GetCount() > 0 && !G()->gameOver) ClickStock();
  }
  void ClickReset() {
    ASSERT_TRUE(ButtonShown());
    S()->GetResetButton()->DoClick(0);
    RunUntilIdle(600);
  }
  // A deck card of that rank and suit in the stock or on the waste.
  SolCard* Loose(CardId id) const {
    for (int32_t i = 0; i < G()->deck->Size(); ++i) {
      SolCard* c = G()->deck->SolCardAt(i);
      SolHand* pile = c->GetPile();
      if (tabletest::PlainRank(*c) == id.rank && c->GetSuit() == id.suit &&
          (pile == nullptr || pile == P(Sultan::kWaste)))
        return c;
    }
    return nullptr;
  }
  // Every reserve holds a 7 (two of each suit); its dealt card goes to the
  // waste.
  void ReservesOfSevens() {
    for (int32_t i = 0; i < Sultan::kReserves; ++i) {
      if (SolCard* old = P(i)->GetTopCard()) PutCard(old, Sultan::kWaste);
    }
    for (int32_t i = 0; i < Sultan::kReserves; ++i) PutCard(Loose({7, i % 4}), i);
  }
  // Piles 9-17: King of suit 3, Kings of suits 0, 2, 1, Ace of suit 3,
  // Kings of suits 3, 0, 2, 1.
  void ExpectBaseCards() {
    const int32_t suits[] = {3, 0, 2, 1, 3, 3, 0, 2, 1};
    for (int32_t i = 9; i <= 17; ++i) {
      ASSERT_EQ(P(i)->Size(), 1) << i;
      SolCard* base = P(i)->GetTopCard();
      EXPECT_EQ(base->GetRank(), i == 13 ? 1 : 13) << i;
      EXPECT_EQ(base->GetSuit(), suits[i - 9]) << i;
      EXPECT_TRUE(base->IsFaceUp());
    }
  }
  // Moves the card onto the pile as a deal would (no history), face up.
  void PutCard(SolCard* card, int32_t pile) {
    ASSERT_NE(card, nullptr);
    G()->undoing = 1;
    if (SolHand* from = card->GetPile()) from->RemoveCard(card);
    G()->undoing = 0;
    G()->dealing = 1;
    P(pile)->AddCard(card);
    G()->dealing = 0;
    card->SetPosition(P(pile)->GetNextX(), P(pile)->GetNextY());
    if (P(pile)->GetSpread()) P(pile)->StepForward();
    card->ShowFace();
  }
};

TEST_F(SultanGame, TheBaseCardsStartTheBlockWhateverTheShuffle) {
  Solitaire_Game::SetShuffleHook(&SeedOneAndRecord);
  EnterAndDeal();
  ASSERT_NE(S(), nullptr);
  ExpectBaseCards();
  // The first King of each suit in the shuffled order goes to piles 14-17,
  // the second to 9-12; the first Ace of suit 3 to 13.
  auto nth = [](int32_t rank, int32_t suit, int32_t n) -> SolCard* {
    for (SolCard* card : Shuffled()) {
      if (card->GetRank() == rank && card->GetSuit() == suit && n-- == 0) return card;
    }
    return nullptr;
  };
  const int32_t firstKingPile[] = {15, 17, 16, 14};
  const int32_t secondKingPile[] = {10, 12, 11, 9};
  for (int32_t suit = 0; suit < 4; ++suit) {
    EXPECT_EQ(P(firstKingPile[suit])->GetTopCard(), nth(13, suit, 0)) << suit;
    EXPECT_EQ(P(secondKingPile[suit])->GetTopCard(), nth(13, suit, 1)) << suit;
  }
  EXPECT_EQ(P(13)->GetTopCard(), nth(1, 3, 0));
  std::string reserves;
  for (int32_t i = 0; i < 8; ++i) {
    ASSERT_EQ(P(i)->Size(), 1) << i;
    reserves += tabletest::PileCodes(P(i));
  }
  EXPECT_EQ(reserves, "2b1532082615160c");
  EXPECT_EQ(P(8)->Size(), 0);
  EXPECT_EQ(G()->stock->GetCount(), 87);
  EXPECT_EQ(G()->GetScore(), 9);
  EXPECT_EQ(G()->foundationCount, 9);
  EXPECT_EQ(P(9)->GetTopCard()->GetX(), 285);
  EXPECT_EQ(P(9)->GetTopCard()->GetY(), 185);
  EXPECT_EQ(P(0)->GetTopCard()->GetX(), 125);
  EXPECT_EQ(P(7)->GetTopCard()->GetX(), 445);
  EXPECT_EQ(P(7)->GetTopCard()->GetY(), 320);
  EXPECT_FALSE(ButtonShown());
  // Other shuffles put them in the same places.
  Solitaire_Game::SetShuffleHook(&tabletest::StackedShuffle);
  for (int32_t deal = 0; deal < 3; ++deal) {
    SCOPED_TRACE(deal);
    Redeal();
    ExpectBaseCards();
    EXPECT_EQ(G()->GetScore(), 9);
  }
}

TEST_F(SultanGame, FoundationAndReserveRules) {
  struct Case {
    const char* what;
    std::vector<std::pair<CardId, int32_t>> put;  // loose cards onto piles
    int32_t from;                                 // the moved card: top of this pile
    int32_t target;
    bool taken;
  };
  const Case cases[] = {
      {"a King foundation takes the Ace of its suit", {{{1, kSpades}, 8}}, 8, 15, true},
      {"a King foundation refuses another suit's Ace", {{{1, kClubs}, 8}}, 8, 15, false},
      {"then the 2 of its suit", {{{1, kSpades}, 15}, {{2, kSpades}, 8}}, 8, 15, true},
      {"the Ace foundation takes the 2 of suit 3", {{{2, kHearts}, 8}}, 8, 13, true},
      {"the centre King takes nothing", {{{1, kHearts}, 8}}, 8, 9, false},
      {"a reserve card goes to a foundation", {{{1, kDiamonds}, 0}}, 0, 16, true},
      {"a reserve card does not go to an empty reserve", {}, 1, 0, false},
      {"nor to the waste", {}, 1, 8, false},
      {"the waste fills an empty reserve", {{{9, kHearts}, 8}}, 8, 0, true},
      {"a full reserve takes nothing", {{{9, kHearts}, 8}}, 8, 1, false},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Redeal();
    // Reserve 0 emptied for the cases that fill it.
    SolCard* reserve = P(0)->GetTopCard();
    PutCard(reserve, 8);
    for (const auto& [id, pile] : c.put) PutCard(Loose(id), pile);
    SolCard* card = P(c.from)->GetTopCard();
    if (card == nullptr) continue;
    EXPECT_EQ(P(c.target)->CanAccept(card), c.taken);
    DragToPile(card, P(c.target));
    EXPECT_EQ(card->GetPile() == P(c.target), c.taken);
  }
}

TEST_F(SultanGame, AReserveCardGoesOnlyToAFoundation) {
  EnterAndDeal();
  PutCard(P(1)->GetTopCard(), 8);
  PutCard(Loose({1, kDiamonds}), 0);
  SolCard* ace = P(0)->GetTopCard();
  EXPECT_FALSE(P(1)->CanAccept(ace));
  EXPECT_FALSE(P(8)->CanAccept(ace));
  // Foundation 11 holds the second King of suit 2.
  EXPECT_TRUE(P(11)->CanAccept(ace));
  RightClick(ace);
  EXPECT_EQ(ace->GetPile(), P(11));
  EXPECT_EQ(G()->GetScore(), 10);
}

TEST_F(SultanGame, TwoRedealsTheUndoOfOneAndTheEnd) {
  EnterAndDeal();
  TurnWholeStock();
  EXPECT_EQ(P(8)->Size(), 87);
  EXPECT_TRUE(ButtonShown());
  ClickReset();
  EXPECT_EQ(S()->GetRedealCount(), 1);
  EXPECT_FALSE(ButtonShown());
  EXPECT_EQ(G()->stock->GetCount(), 87);
  Undo();
  EXPECT_EQ(S()->GetRedealCount(), 0);
  EXPECT_EQ(P(8)->Size(), 87);
  EXPECT_TRUE(ButtonShown());
  ClickReset();
  TurnWholeStock();
  ClickReset();
  EXPECT_EQ(S()->GetRedealCount(), 2);
  EXPECT_EQ(G()->stock->GetCount(), 87);
  TurnWholeStock();
  EXPECT_FALSE(ButtonShown());
}

TEST_F(SultanGame, NoRedealLeftAndNoFitEndsTheGame) {
  EnterAndDeal();
  TurnWholeStock();
  ClickReset();
  TurnWholeStock();
  ClickReset();
  TurnWholeStock();
  ASSERT_EQ(S()->GetRedealCount(), 2);
  // Reserves of 7s, a waste topped by an 8: nothing fits anywhere.
  ReservesOfSevens();
  PutCard(Loose({8, kSpades}), Sultan::kWaste);
  EXPECT_FALSE(G()->HasLegalMove());
  G()->gameOver = 0;
  G()->CheckGameOver();
  EXPECT_LT(RunUntilStandings(600), 600);
  EXPECT_TRUE(G()->gameOver);
  EXPECT_FALSE(G()->IsWon());
}

TEST_F(SultanGame, AnEmptiedWasteWithRedealsLeftEndsWhenNothingFits) {
  // Without cards to turn again a redeal is no move.
  EnterAndDeal();
  TurnWholeStock();
  ReservesOfSevens();
  while (P(8)->Size() > 0) {
    SolCard* card = P(8)->GetTopCard();
    P(8)->RemoveCard(card);
    card->SetPile(nullptr);
    card->Hide();
  }
  EXPECT_EQ(S()->GetRedealCount(), 0);
  EXPECT_FALSE(G()->HasLegalMove());
}

TEST_F(SultanGame, SaveAndRestoreKeepTheRedealCount) {
  EnterAndDeal();
  TurnWholeStock();
  ClickReset();
  for (int32_t i = 0; i < 5; ++i) ClickStock();
  std::vector<std::string> piles;
  for (int32_t i = 0; i < 18; ++i) piles.push_back(tabletest::PileCodes(P(i)));
  const std::vector<uint8_t> saved = SaveRecord();
  ASSERT_EQ(saved.size(), 1632u);
  EXPECT_EQ(SolSaveRecord::CheckFor(*G(), saved.data(), saved.size()), SolSaveRecord::Error::kNone);
  EXPECT_EQ(saved[364], 1);
  EXPECT_EQ(saved[368], 136);
  Redeal();
  LoadRecord(saved);
  for (int32_t i = 0; i < 18; ++i) EXPECT_EQ(tabletest::PileCodes(P(i)), piles[i]) << i;
  EXPECT_EQ(S()->GetRedealCount(), 1);
  EXPECT_EQ(G()->stock->GetCount(), 82);
  EXPECT_EQ(G()->GetScore(), 9);
  EXPECT_FALSE(ButtonShown());
}

}  // namespace
