// The rules around a Klondike deal: the golden shuffle order of a seeded
// deck, the option that turns one card and never redeals, the end of a
// game with no move left, and the framework's deal and set-up defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/solitaire/klondike_world.h"
#include "tests/solitaire/sol_test_world.h"

namespace {

using soltest::KlondikeLayout;
using soltest::kClubs;
using soltest::kDiamonds;
using soltest::kHearts;
using soltest::kSpades;

std::string Codes(const Solitaire_Deck& deck) {
  std::string out;
  for (int32_t i = 0; i < deck.Size(); ++i) {
    char text[8];
    std::snprintf(text, sizeof text, "%02x", static_cast<unsigned>(deck.SolCardAt(i)->GetCode()));
    out += text;
  }
  return out;
}

class SeededDeck : public soltest::SolWorld {};

TEST_F(SeededDeck, TheShuffleIsPinned) {
  struct Golden {
    uint32_t seed;
    const char* codes;  // the card codes (suit << 4 | rank) in deck order
  };
  const Golden golden[] = {
      {1, "2b2c1a0c25091d183108352d0417020332293c1906360a0d1b3a27242a283816143339340b3d221c3b0715"
          "052101121137261323"},
      {20261219, "033909342a2b1325262d17151a333229360b140628211811160c1d04010a1b083b35373a070d380205"
                 "1c223d3c31122c19272423"},
  };
  for (const Golden& g : golden) {
    SCOPED_TRACE(g.seed);
    deck->Gather();
    deck->GetDeckRandom().Seed(g.seed);
    deck->Shuffle();
    EXPECT_EQ(Codes(*deck), g.codes);
  }
}

TEST_F(SeededDeck, TheShuffleKeepsEveryCardOnce) {
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    deck->Gather();
    deck->GetDeckRandom().Seed(seed);
    deck->Shuffle();
    std::vector<int32_t> seen(64, 0);
    for (int32_t i = 0; i < deck->Size(); ++i) ++seen[static_cast<size_t>(deck->SolCardAt(i)->GetCode() & 63)];
    int32_t once = 0;
    for (int32_t n : seen) once += n == 1 ? 1 : 0;
    ASSERT_EQ(once, 52) << seed;
  }
}

// The framework's shuffle again, from a new deck's order and seed 1.
void ShuffleFromSeedOne(Solitaire_Deck& deck) {
  // A new deck lists its cards from the King of the last suit down to the
  // Ace of the first: descending codes.
  std::vector<SolCard*> cards;
  for (int32_t i = 0; i < deck.Size(); ++i) cards.push_back(deck.SolCardAt(i));
  std::sort(cards.begin(), cards.end(),
            [](SolCard* a, SolCard* b) { return a->GetCode() > b->GetCode(); });
  deck.RemoveAll();
  for (SolCard* card : cards) deck.AddToEnd(card);
  deck.Gather();
  deck.GetDeckRandom().Seed(1);
  deck.Shuffle();
}

// Tops of even ranks, no ace in sight and a waste whose last card fits
// nowhere: once the stock is out, nothing moves.
KlondikeLayout DeadLayout() {
  KlondikeLayout l;
  const soltest::CardId tops[7] = {{10, kSpades}, {10, kClubs}, {10, kDiamonds}, {10, kHearts},
                                   {8, kSpades},  {8, kClubs},  {8, kDiamonds}};
  const soltest::CardId under[21] = {
      {1, kSpades},  {1, kClubs},  {1, kDiamonds}, {1, kHearts},  {2, kSpades},   {2, kClubs},
      {2, kDiamonds}, {2, kHearts}, {3, kSpades},  {3, kClubs},   {3, kDiamonds}, {3, kHearts},
      {5, kSpades},  {5, kClubs},  {5, kDiamonds}, {5, kHearts},  {6, kSpades},   {6, kClubs},
      {6, kDiamonds}, {6, kHearts}, {7, kSpades}};
  int32_t next = 0;
  for (int32_t c = 0; c < 7; ++c) {
    for (int32_t k = 0; k < c; ++k) l.columns[static_cast<size_t>(c)].push_back(under[next++]);
    l.columns[static_cast<size_t>(c)].push_back(tops[c]);
  }
  // The rest, turned in this order; the last, the four of hearts, fits
  // nowhere.
  l.stock = {{9, kSpades},   {9, kClubs},   {9, kDiamonds},  {9, kHearts},   {7, kClubs},
             {7, kDiamonds}, {7, kHearts},  {8, kHearts},    {11, kSpades},  {11, kClubs},
             {11, kDiamonds}, {11, kHearts}, {12, kSpades},  {12, kClubs},   {12, kDiamonds},
             {12, kHearts},  {13, kSpades}, {13, kClubs},    {13, kDiamonds}, {13, kHearts},
             {4, kSpades},   {4, kClubs},   {4, kDiamonds},  {4, kHearts}};
  return l;
}

class KlondikeRules : public soltest::KlondikeWorld {
 protected:
  void SetUp() override {
    KlondikeWorld::SetUp();
    Solitaire_Game::SetStandingsOpener(&RecordStandings);
    Standings().clear();
  }
  void TearDown() override {
    Solitaire_Game::SetStandingsOpener(nullptr);
    KlondikeWorld::TearDown();
  }
  static std::vector<int32_t>& Standings() {
    static std::vector<int32_t> calls;
    return calls;
  }
  static void RecordStandings(Solitaire_Game&, int32_t record) { Standings().push_back(record); }
  // Option n of Klondike in the profile.
  void SetOption(int32_t n) {
    uint8_t block[404] = {};
    GetProfileGameBlock(0, game->profile, block, sizeof block);
    block[4 * 16 + 3] |= static_cast<uint8_t>(1u << n);
    SetProfileGameBlock(0, game->profile, block, sizeof block);
  }
  // Moves a card onto a pile as a deal would (no history), face up or down.
  void Put(soltest::CardId id, int32_t pile, bool faceUp) {
    SolCard* card = nullptr;
    for (int32_t i = 0; i < K()->deck->Size() && card == nullptr; ++i) {
      SolCard* c = K()->deck->SolCardAt(i);
      if (soltest::PlainRank(*c) == id.rank && c->GetSuit() == id.suit) card = c;
    }
    ASSERT_NE(card, nullptr);
    SolHand* from = card->GetPile();
    K()->dealing = 1;
    if (from != nullptr) from->RemoveCard(card);
    P(pile)->AddCard(card);
    K()->dealing = 0;
    if (faceUp) {
      card->ShowFace();
    } else {
      card->ShowBack();
    }
  }
  void PlayOutTheStock() {
    while (K()->stock->GetCount() > 0) ClickStock();
  }
};

TEST_F(KlondikeRules, TheDealOfSeedOne) {
  Solitaire_Game::SetShuffleHook(&ShuffleFromSeedOne);
  EnterAndDeal();
  // Tops of the columns: deck indices 51, 44, 38, 33, 29, 26 and 24 of the
  // pinned order of seed 1.
  const int32_t tops[7] = {0x23, 0x21, 0x22, 0x33, 0x28, 0x27, 0x1b};
  for (int32_t c = 0; c < 7; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(P(c)->GetTopCard()->GetCode(), tops[c]);
    EXPECT_TRUE(P(c)->GetTopCard()->IsFaceUp());
  }
  // The first three the stock turns are indices 23, 22 and 21.
  ClickStock();
  EXPECT_EQ(P(11)->CardAt(0)->GetCode(), 0x0d);
  EXPECT_EQ(P(11)->GetTopCard()->GetCode(), 0x36);
  // The ace, two and three of diamonds go home with the right button.
  RightClick(P(1)->GetTopCard());
  EXPECT_EQ(P(7)->Size(), 1);
  RightClick(P(2)->GetTopCard());
  EXPECT_EQ(P(7)->Size(), 2);
  RightClick(P(0)->GetTopCard());
  EXPECT_EQ(P(7)->Size(), 3);
  EXPECT_EQ(K()->GetScore(), 3);
}

TEST_F(KlondikeRules, FlipOneTurnsSingleCardsAndTheGameEndsWithoutAMove) {
  SetOption(0);
  Stack(DeadLayout());
  EnterAndDeal();
  EXPECT_TRUE(K()->FlipsOne());
  EXPECT_EQ(K()->stock->GetDrawCount(), 1);
  ClickStock();
  EXPECT_EQ(P(11)->Size(), 1);
  EXPECT_EQ(K()->stock->GetCount(), 23);
  while (K()->stock->GetCount() > 1) ClickStock();
  EXPECT_EQ(K()->gameOver, 0);
  // The last card: the stock is out and nothing moves.
  Send(plat::MsgKind::LButtonDown, K()->stock->GetX() + 20, K()->stock->GetY() + 30,
       plat::kModLeftButton);
  Send(plat::MsgKind::LButtonUp, K()->stock->GetX() + 20, K()->stock->GetY() + 30, 0);
  EXPECT_EQ(P(11)->Size(), 24);
  EXPECT_EQ(K()->HasLegalMove(), 0);
  EXPECT_EQ(K()->gameOver, 1);
  EXPECT_FALSE(K()->GetResetButton()->IsShown());  // no redeal with the option
  EXPECT_FALSE(K()->stock->IsShown());
  // The standings come 100 ticks later, without a win animation.
  int32_t frames = 0;
  while (Standings().empty() && frames < 400) {
    EXPECT_NE(ScriptState(), 4);
    Frame();
    ++frames;
  }
  EXPECT_GE(frames, 95);
  EXPECT_EQ(Standings(), std::vector<int32_t>{0});
  EXPECT_EQ(K()->IsWon(), 0);
  EXPECT_TRUE(K()->IsBusy());  // the table rests until a new deal
}

TEST_F(KlondikeRules, ThreeAtATimeTheWasteKeepsTheGameGoing) {
  Stack(DeadLayout());
  EnterAndDeal();
  PlayOutTheStock();
  EXPECT_EQ(K()->HasLegalMove(), 1);  // a redeal brings other cards up
  EXPECT_EQ(K()->gameOver, 0);
  EXPECT_TRUE(K()->GetResetButton()->IsShown());
}

// The end test on hand-made tables: the dead deal with the stock out and
// the waste empty, then one change that opens a move (or not).
TEST_F(KlondikeRules, ALegalMoveIsFoundWhereverOneIs) {
  struct Placement {
    soltest::CardId card;
    int32_t pile;
    bool faceUp;
  };
  struct Case {
    const char* what;
    bool flipOne;
    std::vector<Placement> changes;
    int32_t expected;
  };
  const Case cases[] = {
      {"nothing moves", true, {}, 0},
      {"a column top onto another", true, {{{9, kHearts}, 4, true}}, 1},
      {"an ace on a column", true, {{{1, kHearts}, 2, true}}, 1},
      {"the waste top home", true, {{{1, kClubs}, 11, true}}, 1},
      {"the waste top onto a column", true, {{{9, kDiamonds}, 11, true}}, 1},
      {"the waste top fits nowhere", true, {{{4, kDiamonds}, 11, true}}, 0},
      {"a run from under a column top",
       true,
       {{{9, kHearts}, 5, true}, {{8, kHearts}, 5, true}},
       0},
      {"a fitting run from under a column top",
       true,
       {{{9, kHearts}, 6, true}, {{8, kSpades}, 6, true}},
       1},
      {"a face-down nine does not count", true, {{{9, kHearts}, 6, false}, {{4, kSpades}, 6, true}}, 0},
      {"two cards in the waste can be turned again",
       false,
       {{{4, kDiamonds}, 11, true}, {{4, kSpades}, 11, true}},
       1},
      {"one card in the waste is not a redeal", false, {{{4, kDiamonds}, 11, true}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    uint8_t block[404] = {};
    SetProfileGameBlock(0, game->profile, block, sizeof block);
    if (c.flipOne) SetOption(0);
    Stack(DeadLayout());
    if (K() == nullptr) {
      EnterAndDeal();
    } else {
      K()->RestartGame();
      ASSERT_TRUE(RunUntilIdle(3000));
    }
    ASSERT_EQ(K()->FlipsOne(), c.flipOne);
    K()->stock->SetCount(0);
    for (const Placement& p : c.changes) Put(p.card, p.pile, p.faceUp);
    EXPECT_EQ(K()->HasLegalMove(), c.expected);
  }
}

TEST_F(KlondikeRules, AnEmptyColumnCountsOnlyForAKing) {
  SetOption(0);
  Stack(DeadLayout());
  EnterAndDeal();
  K()->stock->SetCount(0);
  // Column 0 emptied: its ten goes under column 1's ten.
  Put({10, kSpades}, 11, true);
  Put({4, kHearts}, 11, true);  // the waste top fits nowhere
  ASSERT_EQ(P(0)->Size(), 0);
  EXPECT_EQ(K()->HasLegalMove(), 0);
  Put({13, kClubs}, 3, true);
  EXPECT_EQ(K()->HasLegalMove(), 1);
}

TEST_F(KlondikeRules, ChangedSettingsApplyOnlyBeforeTheFirstMove) {
  EnterAndDeal();
  auto* room = dynamic_cast<RoomSol*>(game->GetRoom());
  ASSERT_NE(room, nullptr);
  SetOption(0);
  room->SettingsChanged();
  EXPECT_TRUE(K()->FlipsOne());
  EXPECT_EQ(K()->stock->GetDrawCount(), 1);
  ClickStock();  // the first move
  uint8_t block[404] = {};
  SetProfileGameBlock(0, game->profile, block, sizeof block);
  room->SettingsChanged();
  EXPECT_TRUE(K()->FlipsOne());
  EXPECT_EQ(K()->stock->GetDrawCount(), 1);
}

TEST_F(KlondikeRules, NewGameAsksAndOnlyYesDealsAgain) {
  Stack(soltest::WinningLayout());
  EnterAndDeal();
  RightClick(P(3)->GetTopCard());
  ASSERT_EQ(K()->GetScore(), 1);
  auto* room = dynamic_cast<RoomSol*>(game->GetRoom());
  ASSERT_NE(room, nullptr);
  Backend().QueueKey(Now() + 50, 'N', 'n');
  room->NewGame();
  ASSERT_TRUE(RunUntilIdle(600));
  EXPECT_EQ(K()->GetScore(), 1);
  EXPECT_FALSE(room->IsPreGame());
  Backend().QueueKey(Now() + 50, 'Y', 'y');
  room->NewGame();
  ASSERT_TRUE(RunUntilIdle(3000));
  EXPECT_EQ(K()->GetScore(), 0);
  EXPECT_EQ(P(7)->Size(), 0);
  EXPECT_EQ(P(6)->Size(), 7);
  EXPECT_TRUE(room->IsPreGame());
}

TEST_F(KlondikeRules, ResignRecordsTheGameOnYes) {
  EnterAndDeal();
  Backend().QueueKey(Now() + 50, 'N', 'n');
  K()->GetResignButton()->DoClick(0);
  EXPECT_TRUE(Standings().empty());
  Backend().QueueKey(Now() + 50, 'Y', 'y');
  K()->GetResignButton()->DoClick(0);
  EXPECT_EQ(Standings(), std::vector<int32_t>{1});
}

TEST_F(KlondikeRules, ANewCardBackReachesTheStockAndTheFaceDownCards) {
  EnterAndDeal();
  auto* room = dynamic_cast<RoomSol*>(game->GetRoom());
  ASSERT_NE(room, nullptr);
  room->SetCardBack(27005);
  EXPECT_EQ(K()->stock->GetView(), 27005);
  EXPECT_EQ(P(6)->CardAt(0)->GetView(), 27005);
  EXPECT_EQ(P(6)->CardAt(0)->GetBackView(), 27005);
  EXPECT_NE(P(6)->GetTopCard()->GetView(), 27005);  // face up
  room->SetCardFaceSet(27023);
  SolCard* top = P(6)->GetTopCard();
  EXPECT_EQ(top->GetView(), 27023 + 13 * top->GetSuit() + soltest::PlainRank(*top) - 1);
}

}  // namespace
