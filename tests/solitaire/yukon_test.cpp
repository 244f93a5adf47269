// Yukon in the solitaire room: the seeded deal into seven columns, what the
// columns and foundations take (any face-up card moves with the heap on it,
// different suit or, with the option, other colour), the no-move test, the
// option applied before the first move, a saved game and a short win.
#include "solitaire/games/Yukon.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/solitaire/pile_games_world.h"

namespace {

using soltest::CardId;
using soltest::kClubs;
using soltest::kDiamonds;
using soltest::kHearts;
using soltest::kSpades;

class YukonTest : public soltest::PileGameWorld {
 protected:
  void SetUp() override {
    PileGameWorld::SetUp();
    UseGame(Yukon::kNumber);
  }
  Yukon* Y() const { return dynamic_cast<Yukon*>(G()); }
  // Puts the cards on the pile, bottom first; the first `down` face down.
  void Lay(int32_t pile, const std::vector<CardId>& cards, int32_t down = 0) {
    for (size_t i = 0; i < cards.size(); ++i) {
      SolCard* card = Put(cards[i], pile);
      if (static_cast<int32_t>(i) < down) card->ShowBack();
    }
  }
};

TEST_F(YukonTest, TheSeedOneDealFillsTheColumnsRoundAfterRound) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  ASSERT_NE(Y(), nullptr);
  EXPECT_EQ(G()->stock, nullptr);
  const std::vector<int32_t> codes = soltest::SeedOneCodes();
  // Column c takes a card in every round up to its size (1, then c + 5).
  const int32_t sizes[7] = {1, 6, 7, 8, 9, 10, 11};
  std::vector<std::vector<int32_t>> expected(7);
  int32_t index = 51;
  for (int32_t round = 0; round < 11; ++round) {
    for (int32_t c = 0; c < 7; ++c) {
      if (round < sizes[c])
        expected[static_cast<size_t>(c)].push_back(codes[static_cast<size_t>(index--)]);
    }
  }
  EXPECT_EQ(index, -1);
  for (int32_t c = 0; c < 7; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(Codes(c), expected[static_cast<size_t>(c)]);
    for (int32_t j = 0; j < Pile(c)->Size(); ++j) {
      EXPECT_EQ(Pile(c)->CardAt(j)->IsFaceUp(), j >= c);
      EXPECT_EQ(Pile(c)->CardAt(j)->GetX(), 71 + 62 * c);
      EXPECT_EQ(Pile(c)->CardAt(j)->GetY(), 21 + 17 * j);
    }
  }
  // The pinned start of the seed-1 deal: column 0 and the top of column 6.
  EXPECT_EQ(Codes(0), std::vector<int32_t>{0x23});
  EXPECT_EQ(Pile(6)->GetTopCard()->GetCode(), codes[0]);
  for (int32_t f = 7; f < 11; ++f) EXPECT_EQ(Pile(f)->Size(), 0);
  EXPECT_TRUE(G()->IsUnplayed());
  Shot("yukon_deal");
}

TEST_F(YukonTest, WhereAHeapMayGo) {
  struct Case {
    const char* what;
    bool alternate;
    std::vector<CardId> target;  // on pile 1
    int32_t targetPile;
    std::vector<CardId> heap;  // on pile 0, the first card is moved with the rest
    bool accepted;
  };
  const std::vector<CardId> mixed = {{7, kSpades}, {2, kHearts}, {11, kSpades}};
  const Case cases[] = {
      {"a 7 with a mixed heap on an 8 of another colour", false, {{8, kDiamonds}}, 1, mixed, true},
      {"on an 8 of another suit of its colour", false, {{8, kClubs}}, 1, mixed, true},
      {"alternating colours: not on the same colour", true, {{8, kClubs}}, 1, mixed, false},
      {"alternating colours: on the other colour", true, {{8, kDiamonds}}, 1, mixed, true},
      {"never on its own suit", false, {{8, kSpades}}, 1, mixed, false},
      {"never two ranks apart", false, {{9, kDiamonds}}, 1, mixed, false},
      {"an empty column refuses a non-King heap", false, {}, 1, mixed, false},
      {"an empty column takes a King with its heap",
       false,
       {},
       1,
       {{13, kSpades}, {2, kHearts}},
       true},
      {"a foundation takes an Ace alone", false, {}, 7, {{1, kSpades}}, true},
      {"a foundation refuses a heap", false, {}, 7, {{1, kSpades}, {5, kHearts}}, false},
      {"a foundation builds up in suit", false, {{1, kHearts}}, 7, {{2, kHearts}}, true},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearOptions();
    if (c.alternate) SetOption(0);
    G()->RestartGame();
    ASSERT_TRUE(RunUntilIdle(3000));
    ClearTable();
    Lay(c.targetPile, c.target);
    Lay(0, c.heap);
    SolCard* card = Find(c.heap.front());
    ASSERT_TRUE(card->PickUp(card->GetX() + 5, card->GetY() + 5));
    EXPECT_EQ(Pile(c.targetPile)->CanAccept(card), c.accepted);
    G()->EndDrag(card);
    EXPECT_EQ(card->GetPile(), Pile(0));
  }
}

TEST_F(YukonTest, AnyFaceUpCardLiftsWithEverythingOnItButNoFaceDownCard) {
  EnterAndDeal();
  ClearTable();
  Lay(0, {{10, kClubs}, {9, kHearts}, {3, kSpades}, {12, kDiamonds}}, 1);
  Lay(1, {{10, kSpades}});
  SolCard* down = Find({10, kClubs});
  SolCard* nine = Find({9, kHearts});
  EXPECT_FALSE(down->PickUp(down->GetX() + 5, down->GetY() + 5));
  ASSERT_TRUE(nine->PickUp(nine->GetX() + 5, nine->GetY() + 5));
  ASSERT_NE(nine->GetCarried(), nullptr);
  EXPECT_EQ(nine->GetCarried()->Size(), 2);
  G()->EndDrag(nine);
  ASSERT_TRUE(RunUntilIdle(60));
  // A real drag puts the heap on a 10 of another suit.
  DragToPile(nine, Pile(1));
  EXPECT_EQ(Codes(1).size(), 4u);
  EXPECT_EQ(Pile(0)->Size(), 1);
  EXPECT_TRUE(down->IsFaceUp());
  // One undo brings the whole heap back and turns the card below down.
  G()->UndoMove();
  EXPECT_EQ(Pile(0)->Size(), 4);
  EXPECT_EQ(Pile(1)->Size(), 1);
  EXPECT_FALSE(down->IsFaceUp());
  EXPECT_EQ(Pile(0)->GetTopCard()->GetRank(), 12);
}

TEST_F(YukonTest, AFullColumnRefusesAGroupOfTwo) {
  EnterAndDeal();
  ClearTable();
  // 21 cards on column 1 ending in an 8 of hearts.
  std::vector<CardId> long21;
  for (int32_t r = 13; r >= 1 && long21.size() < 20; --r) {
    long21.push_back({r, kClubs});
    if (long21.size() < 20) long21.push_back({r, kDiamonds});
  }
  long21.push_back({8, kHearts});
  Lay(1, long21);
  ASSERT_EQ(Pile(1)->Size(), 21);
  Lay(0, {{7, kSpades}, {6, kHearts}});
  SolCard* seven = Find({7, kSpades});
  ASSERT_TRUE(seven->PickUp(seven->GetX() + 5, seven->GetY() + 5));
  EXPECT_FALSE(Pile(1)->CanAccept(seven));
  G()->EndDrag(seven);
  SolCard* six = Find({6, kHearts});
  Put({7, kSpades}, 2);
  ASSERT_TRUE(six->PickUp(six->GetX() + 5, six->GetY() + 5));
  EXPECT_TRUE(Pile(2)->CanAccept(six));
  G()->EndDrag(six);
}

TEST_F(YukonTest, TheNoMoveTest) {
  struct Case {
    const char* what;
    bool alternate;
    std::vector<std::pair<CardId, int32_t>> cards;  // (card, pile), face up
    int32_t faceDownOn0;                            // the first n cards of pile 0 face down
    int32_t expected;
  };
  const Case cases[] = {
      {"an empty table", false, {}, 0, 0},
      {"tops that fit nowhere", false, {{{5, kSpades}, 0}, {{9, kHearts}, 1}}, 0, 0},
      {"an Ace to an empty foundation", false, {{{1, kSpades}, 0}}, 0, 1},
      {"a two on its Ace", false, {{{1, kHearts}, 7}, {{2, kHearts}, 0}}, 0, 1},
      {"a 4 deep in a column onto a 5 of another suit",
       false,
       {{{5, kSpades}, 1}, {{4, kHearts}, 0}, {{12, kClubs}, 0}},
       0,
       1},
      {"not of the same colour with the option",
       true,
       {{{5, kSpades}, 1}, {{4, kClubs}, 0}, {{12, kClubs}, 0}},
       0,
       0},
      {"a face-down 4 does not count",
       false,
       {{{5, kSpades}, 1}, {{4, kHearts}, 0}, {{12, kClubs}, 0}},
       1,
       0},
      {"a face-up King anywhere with an empty column",
       false,
       {{{6, kSpades}, 0}, {{13, kHearts}, 0}, {{9, kClubs}, 0}},
       0,
       1},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearOptions();
    if (c.alternate) SetOption(0);
    G()->RestartGame();
    ASSERT_TRUE(RunUntilIdle(3000));
    ClearTable();
    // Every other column holds a lone card that fits nowhere, so that no
    // column is empty unless the case leaves column 6 empty for its King.
    int32_t used = 0;
    for (const auto& [id, pile] : c.cards) {
      Put(id, pile);
      used |= 1 << pile;
    }
    const bool leaveEmpty = c.cards.size() == 3 && c.cards[1].first.rank == 13;
    const CardId fillers[] = {{12, kSpades}, {12, kHearts}, {12, kDiamonds},
                              {2, kSpades},  {2, kClubs},   {2, kDiamonds}};
    size_t next = 0;
    for (int32_t col = 0; col < 7 && !c.cards.empty(); ++col) {
      if ((used & (1 << col)) != 0 || (leaveEmpty && col == 6)) continue;
      Put(fillers[next++], col);
    }
    for (int32_t j = 0; j < c.faceDownOn0; ++j) Pile(0)->CardAt(j)->ShowBack();
    EXPECT_EQ(Y()->HasLegalMove(), c.expected);
  }
}

TEST_F(YukonTest, TheOptionChangesTheColumnsOnlyBeforeTheFirstMove) {
  EnterAndDeal();
  auto* room = dynamic_cast<RoomSol*>(game->GetRoom());
  ASSERT_NE(room, nullptr);
  const auto before = TableCodes();
  SetOption(0);
  room->SettingsChanged();
  EXPECT_TRUE(Y()->AlternateColours());
  for (int32_t c = 0; c < 7; ++c) EXPECT_EQ(Pile(c)->buildRule, SolHand::kBuildDownOtherColour);
  EXPECT_EQ(TableCodes(), before);
  // After a move the change waits for the next deal.
  ClearTable();
  SolCard* ace = Put({1, kSpades}, 0);
  Put({2, kSpades}, 1);
  DragToPile(ace, Pile(7));
  ASSERT_EQ(ace->GetPile(), Pile(7));
  ClearOptions();
  room->SettingsChanged();
  EXPECT_EQ(Pile(0)->buildRule, SolHand::kBuildDownOtherColour);
  G()->RestartGame();
  ASSERT_TRUE(RunUntilIdle(3000));
  EXPECT_EQ(Pile(0)->buildRule, SolHand::kBuildDownOtherSuit);
}

TEST_F(YukonTest, ASavedGameComesBack) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  EXPECT_EQ(G()->GetSaveRecordSize(), Yukon::kRecordSize);
  ExpectSaveRestoreKeepsTable([this] { ClearTable(); });
  EXPECT_EQ(G()->GetSaveRecord()[Yukon::kGameNumberByte], Yukon::kNumber);
}

TEST_F(YukonTest, FourSuitsSentHomeWinTheGame) {
  EnterAndDeal();
  ClearTable();
  // Each column holds one suit, King at the bottom, Ace on top.
  const int32_t suits[4] = {kSpades, kClubs, kDiamonds, kHearts};
  for (int32_t s = 0; s < 4; ++s) {
    for (int32_t r = 13; r >= 1; --r) Put({r, suits[s]}, s);
  }
  for (int32_t r = 1; r <= 13; ++r) {
    for (int32_t s = 0; s < 4; ++s) RightClick(Pile(s)->GetTopCard());
  }
  EXPECT_EQ(G()->foundationCount, 52);
  EXPECT_TRUE(G()->IsWon());
  Frames(5);
  EXPECT_TRUE(G()->gameOver);
}

}  // namespace
