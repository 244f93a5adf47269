// Mount Olympus in the solitaire room: the sixteen base cards wherever the
// shuffle put them, the building by twos as a table of cases, runs, the
// refill of an emptied pile with its undo, the stock deal round the piles,
// the fan steps, the no-move test and the save record.
#include "solitaire/games/MtOlympus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/BoardSave.h"
#include "solitaire/SolSaveRecord.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

std::vector<SolCard*>& Shuffled() {
  static std::vector<SolCard*> cards;
  return cards;
}
void SeedOneAndRecord(Solitaire_Deck& deck) {
  tabletest::SeedOneShuffle(deck);
  Shuffled().clear();
  for (int32_t i = 0; i < deck.Size(); ++i) Shuffled().push_back(deck.SolCardAt(i));
}

class MtOlympusGame : public tabletest::TableGameWorld {
 protected:
  MtOlympusGame() : TableGameWorld(MtOlympus::kNumber) {}
  void SetUp() override {
    TableGameWorld::SetUp();
    Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
    MtOlympus::SetStockDealIndex(0);
  }
  // A card of that rank and suit that lies in no pile (still in the
  // stock), else one on a tableau pile.
  SolCard* Loose(CardId id) const {
    SolCard* spare = nullptr;
    for (int32_t i = 0; i < G()->deck->Size(); ++i) {
      SolCard* c = G()->deck->SolCardAt(i);
      if (c->GetRank() != id.rank || c->GetSuit() != id.suit) continue;
      if (c->GetPile() == nullptr) return c;
      if (c->GetPile()->GetNumber() < MtOlympus::kTableau) spare = c;
    }
    return spare;
  }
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
  // Empties the tableau piles (their cards leave the table, not into the
  // stock).
  void ClearTableau() {
    G()->undoing = 1;
    for (int32_t i = 0; i < MtOlympus::kTableau; ++i) {
      while (P(i)->Size() > 0) {
        SolCard* card = P(i)->GetTopCard();
        P(i)->RemoveCard(card);
        card->SetPile(nullptr);
        card->Hide();
      }
      P(i)->ResetForDeal();
    }
    G()->undoing = 0;
  }
  void Lay(int32_t pile, const std::vector<CardId>& cards) {
    for (const CardId& id : cards) PutCard(Loose(id), pile);
  }
};

TEST_F(MtOlympusGame, TheBaseCardsStartTheFoundationsWhateverTheShuffle) {
  Solitaire_Game::SetShuffleHook(&SeedOneAndRecord);
  EnterAndDeal();
  ASSERT_NE(dynamic_cast<MtOlympus*>(G()), nullptr);
  auto nth = [](int32_t rank, int32_t suit, int32_t n) -> SolCard* {
    for (SolCard* card : Shuffled()) {
      if (card->GetRank() == rank && card->GetSuit() == suit && n-- == 0) return card;
    }
    return nullptr;
  };
  const int32_t suits[] = {1, 3, 0, 2};
  for (int32_t column = 0; column < 8; ++column) {
    SCOPED_TRACE(column);
    const int32_t suit = suits[column / 2];
    ASSERT_EQ(P(9 + column)->Size(), 1);
    ASSERT_EQ(P(17 + column)->Size(), 1);
    EXPECT_EQ(P(9 + column)->GetTopCard(), nth(1, suit, column % 2));
    EXPECT_EQ(P(17 + column)->GetTopCard(), nth(2, suit, column % 2));
    EXPECT_EQ(P(9 + column)->GetTopCard()->GetX(), 90 + 57 * column);
    EXPECT_EQ(P(9 + column)->GetTopCard()->GetY(), 10);
    EXPECT_EQ(P(17 + column)->GetTopCard()->GetY(), 90);
  }
  std::string tableau;
  for (int32_t i = 0; i < 9; ++i) {
    ASSERT_EQ(P(i)->Size(), 1) << i;
    EXPECT_TRUE(P(i)->GetTopCard()->IsFaceUp());
    EXPECT_EQ(P(i)->GetTopCard()->GetX(), 90 + 57 * i);
    EXPECT_EQ(P(i)->GetTopCard()->GetY(), 175);
    tableau += tabletest::PileCodes(P(i));
  }
  EXPECT_EQ(tableau, "2b15083d2615160c14");
  EXPECT_EQ(G()->stock->GetCount(), 79);
  EXPECT_EQ(G()->GetScore(), 16);
  EXPECT_FALSE(G()->IsWon());
}

TEST_F(MtOlympusGame, BuildingByTwos) {
  struct Case {
    const char* what;
    int32_t pile;                 // the target, laid out first
    std::vector<CardId> under;    // tableau cards laid on it (tableau only)
    // Foundations: raise the top to this rank. Tableau: the base card of
    // this foundation moves onto the pile first (0: none).
    int32_t foundationTop;
    CardId card;
    bool taken;
  };
  const Case cases[] = {
      {"a 7 on a 9 of its suit", 0, {{9, kHearts}}, 0, {7, kHearts}, true},
      {"not an 8 on a 9", 0, {{9, kHearts}}, 0, {8, kHearts}, false},
      {"not a 7 on a 9 of another suit", 0, {{9, kHearts}}, 0, {7, kSpades}, false},
      {"nothing on an Ace", 0, {}, 12, {12, kHearts}, false},
      {"nothing on a Two", 0, {}, 20, {13, kHearts}, false},
      {"an empty tableau pile takes any card", 0, {}, 0, {6, kClubs}, true},
      {"an Ace foundation takes the 3 of its suit", 13, {}, 1, {3, kSpades}, true},
      {"but not the 4", 13, {}, 1, {4, kSpades}, false},
      {"nor a 3 of another suit", 13, {}, 1, {3, kClubs}, false},
      {"the Jack takes the King", 13, {}, 11, {13, kSpades}, true},
      {"a Two foundation takes the 4 of its suit", 21, {}, 2, {4, kSpades}, true},
      {"the Ten takes the Queen", 21, {}, 10, {12, kSpades}, true},
      {"a full Ace foundation takes nothing", 13, {}, 13, {5, kSpades}, false},
      {"a full Two foundation takes nothing", 21, {}, 12, {6, kSpades}, false},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Redeal();
    ClearTableau();
    if (c.pile < MtOlympus::kTableau) {
      if (c.foundationTop != 0) PutCard(P(c.foundationTop)->GetTopCard(), c.pile);
      Lay(c.pile, c.under);
    } else {
      const int32_t first = P(c.pile)->GetTopCard()->GetRank();
      for (int32_t rank = first + 2; rank <= c.foundationTop; rank += 2)
        PutCard(Loose({rank, kSpades}), c.pile);
    }
    SolCard* card = Loose(c.card);
    ASSERT_NE(card, nullptr);
    PutCard(card, 8);
    EXPECT_EQ(P(c.pile)->CanAccept(card), c.taken);
    DragToPile(card, P(c.pile));
    EXPECT_EQ(card->GetPile() == P(c.pile), c.taken);
  }
}

TEST_F(MtOlympusGame, AFullAceFoundationHoldsSevenCards) {
  EnterAndDeal();
  for (int32_t rank = 3; rank <= 13; rank += 2) PutCard(Loose({rank, kSpades}), 13);
  EXPECT_EQ(P(13)->Size(), 7);
  for (int32_t rank = 4; rank <= 12; rank += 2) PutCard(Loose({rank, kSpades}), 21);
  EXPECT_EQ(P(21)->Size(), 6);
  EXPECT_FALSE(P(13)->CanAccept(Loose({5, kSpades})));
  EXPECT_FALSE(P(21)->CanAccept(Loose({6, kSpades})));
}

TEST_F(MtOlympusGame, RunsByTwosMoveAsAUnit) {
  EnterAndDeal();
  ClearTableau();
  Lay(0, {{11, kClubs}});
  Lay(1, {{9, kClubs}, {7, kClubs}, {5, kClubs}});
  Lay(2, {{9, kDiamonds}, {7, kDiamonds}, {6, kDiamonds}});
  Lay(3, {{11, kDiamonds}});
  DragToPile(P(1)->CardAt(0), P(0));
  EXPECT_EQ(P(0)->Size(), 4);
  EXPECT_EQ(tabletest::PlainRank(*P(0)->GetTopCard()), 5);
  DragToPile(P(2)->CardAt(0), P(3));
  EXPECT_EQ(P(3)->Size(), 1);
  EXPECT_EQ(P(2)->Size(), 3);
}

TEST_F(MtOlympusGame, AnEmptiedPileIsRefilledAndOneUndoTakesBothBack) {
  EnterAndDeal();
  ClearTableau();
  Lay(0, {{3, kSpades}});
  Lay(1, {{10, kHearts}});
  for (int32_t i = 2; i < 9; ++i) Lay(i, {{13, kHearts}});
  const int32_t stockBefore = G()->stock->GetCount();
  SolCard* three = P(0)->GetTopCard();
  DragToPile(three, P(13));
  ASSERT_EQ(three->GetPile(), P(13));
  EXPECT_EQ(P(0)->Size(), 1);
  EXPECT_EQ(G()->stock->GetCount(), stockBefore - 1);
  EXPECT_EQ(G()->GetScore(), 17);
  Undo();
  EXPECT_EQ(three->GetPile(), P(0));
  EXPECT_EQ(P(0)->Size(), 1);
  EXPECT_EQ(G()->stock->GetCount(), stockBefore);
  EXPECT_EQ(G()->GetScore(), 16);
}

// A foundation takes one card at a time: a run whose bottom card fits is
// refused (its other cards would lie on the foundation out of order).
TEST_F(MtOlympusGame, AFoundationRefusesARunWhoseBottomCardFits) {
  EnterAndDeal();
  ClearTableau();
  PutCard(Loose({3, kSpades}), 13);
  Lay(0, {{5, kSpades}, {3, kSpades}});
  Lay(1, {{5, kSpades}});
  for (int32_t i = 2; i < 9; ++i) Lay(i, {{13, kHearts}});
  const int32_t score = G()->GetScore();
  SolCard* five = P(0)->CardAt(0);
  DragToPile(five, P(13));
  EXPECT_EQ(five->GetPile(), P(0));
  EXPECT_EQ(P(0)->Size(), 2);
  EXPECT_EQ(G()->GetScore(), score);
  // Alone, the five goes up.
  DragToPile(P(0)->GetTopCard(), P(1));
  ASSERT_EQ(P(0)->Size(), 1);
  DragToPile(five, P(13));
  EXPECT_EQ(five->GetPile(), P(13));
}

// With the stock out an emptied pile stays empty; a move onto it is one
// move, and one Undo takes back only that move.
TEST_F(MtOlympusGame, OneUndoOfAMoveOntoAnEmptyPileUndoesOnlyIt) {
  EnterAndDeal();
  while (G()->stock->GetCount() > 0) ClickStock();
  ClearTableau();
  Lay(0, {{11, kClubs}, {5, kHearts}});
  Lay(1, {{9, kClubs}, {7, kClubs}});
  Lay(2, {{7, kHearts}});
  for (int32_t i = 3; i < 9; ++i) Lay(i, {{13, kDiamonds}});
  SolCard* seven = P(1)->GetTopCard();
  SolCard* nine = P(1)->CardAt(0);
  DragToPile(P(0)->GetTopCard(), P(2));  // a first move: the 5 onto the 7
  ASSERT_EQ(P(0)->Size(), 1);
  DragToPile(nine, P(0));  // the run 9, 7 onto the Jack
  ASSERT_EQ(P(0)->Size(), 3);
  ASSERT_EQ(P(1)->Size(), 0);
  DragToPile(P(0)->GetTopCard(), P(1));  // the 7 onto the empty pile 1
  ASSERT_EQ(seven->GetPile(), P(1));
  Undo();
  EXPECT_EQ(seven->GetPile(), P(0));
  EXPECT_EQ(nine->GetPile(), P(0));
  EXPECT_EQ(P(1)->Size(), 0);
}

// A pile's fan tightens after nine cards; taking a run of two off a pile
// of ten steps back by what the two cards stepped forward, so the next
// card lies 16 px below the eighth card again.
TEST_F(MtOlympusGame, TakingARunOffALongPileStepsBackByItsOwnSteps) {
  EnterAndDeal();
  ClearTableau();
  for (int32_t n = 0; n < 8; ++n) PutCard(Loose({13 - n % 6, n % 4}), 4);
  Lay(4, {{9, kSpades}, {7, kSpades}});
  Lay(5, {{11, kSpades}});
  ASSERT_EQ(P(4)->Size(), 10);
  SolCard* eighth = P(4)->CardAt(7);
  DragToPile(P(4)->CardAt(8), P(5));
  ASSERT_EQ(P(4)->Size(), 8);
  ASSERT_EQ(P(5)->Size(), 3);
  EXPECT_EQ(P(4)->GetNextY(), eighth->GetY() + 16);
}

// A pile longer than the 20 slots the record keeps for it is not saved:
// the player is told and no card is lost.
TEST_F(MtOlympusGame, APileLongerThanItsRecordIsNotSaved) {
  InstallBoardSave();
  EnterAndDeal();
  EXPECT_EQ(G()->SaveRefusal(), nullptr);
  ClearTableau();
  for (int32_t n = 0; n < 21; ++n) PutCard(Loose({13 - n % 10, n % 4}), 4);
  ASSERT_EQ(P(4)->Size(), 21);
  EXPECT_NE(G()->SaveRefusal(), nullptr);
  static std::vector<std::string> told;
  told.clear();
  BoardSave::SetMessageFunction([](const char* text, const char*, uint32_t) -> int32_t {
    told.push_back(text);
    return plat::IDOK;
  });
  Room()->RunFileCommand(BoardSave::kSaveAs);
  BoardSave::SetMessageFunction(nullptr);
  BoardRoom::SetBoardSaveFactory(nullptr);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], solfw::kPileTooLongToSave);
  auto* save = dynamic_cast<BoardSave*>(Room()->boardSave.get());
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->GetDialog(), nullptr);
}

TEST_F(MtOlympusGame, TheStockDealsRoundThePiles) {
  EnterAndDeal();
  ClickStock();
  for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(P(i)->Size(), 2) << i;
  EXPECT_EQ(G()->stock->GetCount(), 70);
  // The stock asks for a pile once per card: every full click starts at
  // the pile where the one before started (the index past pile 8 starts
  // again at 0 on the next ask).
  EXPECT_EQ(MtOlympus::GetStockDealIndex(), 9);
  ClickStock();
  for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(P(i)->Size(), 3) << i;
  EXPECT_EQ(MtOlympus::GetStockDealIndex(), 9);
  while (G()->stock->GetCount() > 0) ClickStock();
  // Eight clicks of nine, then seven cards to piles 0-6; the deck runs out
  // after the ask for the eighth card's pile.
  for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(P(i)->Size(), i < 7 ? 10 : 9) << i;
  EXPECT_EQ(MtOlympus::GetStockDealIndex(), 8);
}

TEST_F(MtOlympusGame, TheFanTightensAsAPileGrows) {
  EnterAndDeal();
  ClearTableau();
  for (int32_t n = 0; n < 12; ++n) PutCard(Loose({13 - n % 10, n % 4}), 4);
  EXPECT_EQ(P(4)->CardAt(8)->GetY() - P(4)->CardAt(0)->GetY(), 8 * 16);
  EXPECT_EQ(P(4)->CardAt(9)->GetY() - P(4)->CardAt(8)->GetY(), 16);
  EXPECT_EQ(P(4)->CardAt(11)->GetY() - P(4)->CardAt(10)->GetY(), 4);
  // Taking a card steps the spot back by the same amount.
  const int32_t next = P(4)->GetNextY();
  SolCard* top = P(4)->GetTopCard();
  G()->undoing = 1;
  P(4)->RemoveCard(top);
  G()->undoing = 0;
  EXPECT_EQ(P(4)->GetNextY(), next - 4);
}

TEST_F(MtOlympusGame, TheNoMoveTest) {
  EnterAndDeal();
  while (G()->stock->GetCount() > 0) ClickStock();
  ClearTableau();
  Lay(0, {{8, kHearts}});
  Lay(1, {{8, kClubs}});
  EXPECT_FALSE(G()->HasLegalMove());
  Lay(1, {{10, kClubs}});
  // Pile 2 is empty and pile 1 holds two cards.
  EXPECT_TRUE(G()->HasLegalMove());
  ClearTableau();
  for (int32_t i = 0; i < 9; ++i) Lay(i, {{8, i % 2 == 0 ? kHearts : kClubs}});
  EXPECT_FALSE(G()->HasLegalMove());
  G()->gameOver = 0;
  G()->CheckGameOver();
  EXPECT_LT(RunUntilStandings(600), 600);
  EXPECT_TRUE(G()->gameOver);
}

TEST_F(MtOlympusGame, TheLastKingHomeWins) {
  EnterAndDeal();
  ClearTableau();
  // Every card but one King on its foundation, the stock used up.
  SolCard* last = nullptr;
  for (int32_t f = 9; f < 25; ++f) {
    const int32_t suit = P(f)->GetTopCard()->GetSuit();
    for (int32_t rank = P(f)->GetTopCard()->GetRank() + 2; rank <= 13; rank += 2) {
      SolCard* card = Loose({rank, suit});
      if (f == 9 && rank == 13) {
        last = card;
        PutCard(card, 0);
      } else {
        PutCard(card, f);
      }
    }
  }
  G()->stock->SetCount(0);
  G()->foundationCount = 103;
  EXPECT_TRUE(G()->HasLegalMove());
  RightClick(last);
  EXPECT_EQ(last->GetPile(), P(9));
  EXPECT_EQ(G()->GetScore(), 104);
  EXPECT_TRUE(G()->IsWon());
  EXPECT_TRUE(G()->gameOver);
}

TEST_F(MtOlympusGame, SaveAndRestore) {
  EnterAndDeal();
  ClickStock();
  ClickStock();
  std::vector<std::string> piles;
  for (int32_t i = 0; i < 25; ++i) piles.push_back(tabletest::PileCodes(P(i)));
  const int32_t nextY = P(3)->GetNextY();
  const std::vector<uint8_t> saved = SaveRecord();
  ASSERT_EQ(saved.size(), 1852u);
  EXPECT_EQ(SolSaveRecord::CheckFor(*G(), saved.data(), saved.size()), SolSaveRecord::Error::kNone);
  EXPECT_EQ(saved[588], 137);
  Redeal();
  LoadRecord(saved);
  for (int32_t i = 0; i < 25; ++i) EXPECT_EQ(tabletest::PileCodes(P(i)), piles[i]) << i;
  EXPECT_EQ(P(3)->GetNextY(), nextY);
  EXPECT_EQ(G()->stock->GetCount(), 61);
  EXPECT_EQ(G()->GetScore(), 16);
}

}  // namespace
