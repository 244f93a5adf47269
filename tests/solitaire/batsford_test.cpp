// Batsford in the solitaire room: the staircase deal, the tableau, reserve
// and foundation rules as a table of cases, the fan steps, the no-move
// test and the save record.
#include "solitaire/games/Batsford.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solitaire/SolSaveRecord.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

// Lay sets up a position directly, without asking CanAccept; the tests then put their questions to
// the rules through DragToPile, CanAccept or HasLegalMove.
class BatsfordGame : public tabletest::TableGameWorld {
 protected:
  BatsfordGame() : TableGameWorld(Batsford::kNumber) {}
  void SetUp() override {
    TableGameWorld::SetUp();
    Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  }
  // A card of that rank and suit in no pile, else one on a tableau pile.
  SolCard* Loose(CardId id) const {
    SolCard* spare = nullptr;
    for (int32_t i = 0; i < G()->deck->Size(); ++i) {
      SolCard* c = G()->deck->SolCardAt(i);
      if (tabletest::PlainRank(*c) != id.rank || c->GetSuit() != id.suit) continue;
      if (c->GetPile() == nullptr) return c;
      // A tableau copy is only remembered while the search goes on, so a copy in no pile wins even
      // if it comes later in the deck. Copies on piles numbered kTableau or higher are passed
      // over, so Lay never takes back a card laid there.
      if (c->GetPile()->GetNumber() < Batsford::kTableau) spare = c;
    }
    return spare;
  }
  // Takes the cards bottom first and finishes each before finding the next. A missing card ends
  // only this helper, since an ASSERT in a called function does not stop the test that called it.
  void Lay(int32_t pile, const std::vector<CardId>& cards) {
    for (const CardId& id : cards) {
      SolCard* card = Loose(id);
      ASSERT_NE(card, nullptr);
      // Each flag is up for one change to a pile and lowered at once, so what a test does
      // afterwards runs with both at 0.
      G()->undoing = 1;
      if (SolHand* from = card->GetPile()) from->RemoveCard(card);
      G()->undoing = 0;
      G()->dealing = 1;
      P(pile)->AddCard(card);
      G()->dealing = 0;
      // The free place is read before StepForward moves it on; the other way round the card would
      // lie one step too far along the fan.
      card->SetPosition(P(pile)->GetNextX(), P(pile)->GetNextY());
      if (P(pile)->GetSpread()) P(pile)->StepForward();
      card->ShowFace();
    }
  }
};

TEST_F(BatsfordGame, TheStaircaseDeal) {
  EnterAndDeal();
  ASSERT_NE(dynamic_cast<Batsford*>(G()), nullptr);
  std::string faces;
  for (int32_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(P(i)->Size(), i + 1);
    for (int32_t j = 0; j <= i; ++j) EXPECT_EQ(P(i)->CardAt(j)->IsFaceUp(), j == i);
    EXPECT_EQ(P(i)->CardAt(0)->GetX(), 15 + 60 * i);
    EXPECT_EQ(P(i)->CardAt(0)->GetY(), 10);
    // A card is two characters in the codes, so skipping 2 * i of them drops the face-down cards
    // and keeps the top one: pile 3 gives eight characters and the last two remain.
    faces += tabletest::PileCodes(P(i)).substr(static_cast<size_t>(2 * i));
  }
  EXPECT_EQ(faces, "2b050302080b3a042939");
  // The staircase takes 1 + 2 + ... + 10 = 55 cards, which with these 49 makes 104, two full
  // packs.
  EXPECT_EQ(G()->stock->GetCount(), 49);
  for (int32_t i = 10; i < 20; ++i) EXPECT_EQ(P(i)->Size(), 0) << i;
  EXPECT_EQ(G()->GetScore(), 0);
  // A new game deals the same staircase again.
  Redeal();
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(P(i)->Size(), i + 1) << i;
}

TEST_F(BatsfordGame, Rules) {
  struct Case {
    const char* what;
    std::vector<CardId> target;  // laid on pile 1 (emptied first)
    std::vector<CardId> moved;   // laid on pile 2 (emptied first); its bottom card moves
    int32_t to;                  // 1 or another pile
    bool taken;
  };
  const Case cases[] = {
      {"a red 8 on a black 9", {{9, kSpades}}, {{8, kHearts}}, 1, true},
      {"not a black 8 on a black 9", {{9, kSpades}}, {{8, kClubs}}, 1, false},
      {"a run 8, 7, 6 in turn on a 9", {{9, kSpades}}, {{8, kHearts}, {7, kClubs}, {6, kDiamonds}}, 1,
       true},
      {"not a broken run", {{9, kSpades}}, {{8, kHearts}, {7, kHearts}}, 1, false},
      {"a King with its run into an empty pile", {}, {{13, kHearts}, {12, kSpades}}, 1, true},
      {"no other card into an empty pile", {}, {{12, kHearts}}, 1, false},
      {"a lone King into the reserve", {}, {{13, kHearts}}, 11, true},
      {"not a King that carries a run", {}, {{13, kHearts}, {12, kSpades}}, 11, false},
      {"no Queen into the reserve", {}, {{12, kHearts}}, 11, false},
      {"an Ace home", {}, {{1, kHearts}}, 12, true},
      {"no 2 on an empty foundation", {}, {{2, kHearts}}, 12, false},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Redeal();
    // Piles 1 and 2 emptied (their cards leave the table).
    G()->undoing = 1;
    for (int32_t p : {1, 2}) {
      while (P(p)->Size() > 0) {
        SolCard* card = P(p)->GetTopCard();
        P(p)->RemoveCard(card);
        // Loose looks for cards whose pile is null, so the cards cleared here can be laid again.
        card->SetPile(nullptr);
        card->Hide();
      }
      P(p)->ResetForDeal();
    }
    G()->undoing = 0;
    Lay(1, c.target);
    Lay(2, c.moved);
    SolCard* card = P(2)->CardAt(0);
    ASSERT_NE(card, nullptr);
    DragToPile(card, P(c.to));
    EXPECT_EQ(card->GetPile() == P(c.to), c.taken);
    // The sum shows that the whole run came along, not just the dragged card: 8, 7, 6 on the 9
    // gives 1 + 3 = 4.
    if (c.taken) {
      EXPECT_EQ(P(c.to)->Size(), static_cast<int32_t>(c.target.size() + c.moved.size()));
    }
  }
}

TEST_F(BatsfordGame, TheReserveHoldsThreeKings) {
  EnterAndDeal();
  Lay(11, {{13, kHearts}, {13, kSpades}, {13, kClubs}});
  EXPECT_FALSE(P(11)->CanAccept(Loose({13, kDiamonds})));
  // The waste takes no tableau card.
  EXPECT_FALSE(P(10)->CanAccept(P(0)->GetTopCard()));
}

TEST_F(BatsfordGame, TheFanClosesUpOnLongPiles) {
  EnterAndDeal();
  // Ten dealt cards and these twelve make 22. Lay puts each at the pile's own next position, so
  // the gaps measured below are the pile's steps: 16 into card 14, 4 into cards 15 and 21, 2 into
  // the free place after the last.
  Lay(9, {{5, kHearts}, {5, kSpades}, {5, kClubs}, {5, kDiamonds}, {6, kHearts}, {6, kSpades},
          {6, kClubs}, {6, kDiamonds}, {4, kHearts}, {4, kSpades}, {4, kClubs}, {4, kDiamonds}});
  ASSERT_EQ(P(9)->Size(), 22);
  EXPECT_EQ(P(9)->CardAt(14)->GetY() - P(9)->CardAt(13)->GetY(), 16);
  EXPECT_EQ(P(9)->CardAt(15)->GetY() - P(9)->CardAt(14)->GetY(), 4);
  EXPECT_EQ(P(9)->CardAt(21)->GetY() - P(9)->CardAt(20)->GetY(), 4);
  EXPECT_EQ(P(9)->GetNextY() - P(9)->CardAt(21)->GetY(), 2);
}

TEST_F(BatsfordGame, TheNoMoveTest) {
  EnterAndDeal();
  EXPECT_TRUE(G()->HasLegalMove());
  G()->stock->SetCount(0);
  G()->undoing = 1;
  for (int32_t p = 0; p < 10; ++p) {
    while (P(p)->Size() > 0) {
      SolCard* card = P(p)->GetTopCard();
      P(p)->RemoveCard(card);
      card->SetPile(nullptr);
      card->Hide();
    }
    P(p)->ResetForDeal();
  }
  G()->undoing = 0;
  // Piles 0 to 4 get the spades 5 to 9 and piles 5 to 9 the clubs, so pile 7 holds the 7 of clubs.
  // All are black, so none goes on another; no pile is empty and no Ace can go home.
  for (int32_t p = 0; p < 10; ++p) Lay(p, {{5 + p % 5, p < 5 ? kSpades : kClubs}});
  EXPECT_FALSE(G()->HasLegalMove());
  Lay(10, {{4, kHearts}});  // goes on a black 5
  EXPECT_TRUE(G()->HasLegalMove());
  G()->undoing = 1;
  P(10)->RemoveCard(P(10)->GetTopCard());
  G()->undoing = 0;
  EXPECT_FALSE(G()->HasLegalMove());
  G()->gameOver = 0;
  G()->CheckGameOver();
  EXPECT_LT(RunUntilStandings(600), 600);
  EXPECT_TRUE(G()->gameOver);
}

TEST_F(BatsfordGame, SaveAndRestore) {
  EnterAndDeal();
  for (int32_t i = 0; i < 4; ++i) ClickStock();
  std::vector<std::string> piles;
  for (int32_t i = 0; i < 20; ++i) piles.push_back(tabletest::PileCodes(P(i)));
  const std::vector<uint8_t> saved = SaveRecord();
  ASSERT_EQ(saved.size(), 1800u);
  EXPECT_EQ(SolSaveRecord::CheckFor(*G(), saved.data(), saved.size()), SolSaveRecord::Error::kNone);
  EXPECT_EQ(saved[536], 144);
  // The new deal has 49 cards in the stock and none on the waste, so the 45 and the waste's codes
  // must come from the record.
  Redeal();
  LoadRecord(saved);
  for (int32_t i = 0; i < 20; ++i) EXPECT_EQ(tabletest::PileCodes(P(i)), piles[i]) << i;
  EXPECT_EQ(G()->stock->GetCount(), 45);
}

}  // namespace
