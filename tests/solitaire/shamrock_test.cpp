// Shamrocks in the solitaire room: the deal into eighteen fans, what fans
// and foundations take, the starting rank the first foundation card fixes
// and its undo, the end test, a short win and a saved game restored.
#include "solitaire/games/Shamrock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

// Tests Shamrock on fans 0-17 and the four foundations that begin at kF0. The foundations share
// one starting rank, kept in each pile's baseRank, where 0 means that none is fixed yet. The rule
// and end tests set the aces-start option, refresh the piles, clear the table, then write baseRank
// and Put cards by hand. Other tests let a right click or a drag do the work, so that the starting
// rank, the score and the undo steps come from the game itself.
constexpr int32_t kF0 = Shamrock::kFirstFoundation;

class ShamrockGame : public tabletest::TableGameWorld {
 protected:
  ShamrockGame() : TableGameWorld(Shamrock::kNumber) {}
  // The cast gives null when the running game is not a Shamrock; the deal test asserts this before
  // it goes on.
  Shamrock* S() const { return dynamic_cast<Shamrock*>(G()); }
  // A move by drag from the top of one pile to another.
  void Play(int32_t from, int32_t to) { DragTop(from, to); }
};

TEST_F(ShamrockGame, TheDealFillsEighteenFansFaceUp) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  ASSERT_NE(S(), nullptr);
  EXPECT_EQ(G()->GetPileCount(), 22);
  EXPECT_EQ(G()->stock, nullptr);
  // The deal takes the deck from index 51 down, one card per fan and pass;
  // the single-card fan 13 is left out of the second and third passes.
  std::vector<std::string> expected(18);
  // The expected fans are rebuilt from the deck itself, so this part of the check holds for any
  // shuffle.
  int32_t index = 51;
  for (int32_t pass = 0; pass < 3; ++pass) {
    for (int32_t f = 0; f < 18; ++f) {
      if (pass > 0 && f == Shamrock::kShortFan) continue;
      // Room for a card code of two hex digits and the closing null.
      char text[4];
      std::snprintf(text, sizeof text, "%02x",
                    static_cast<unsigned>(G()->deck->SolCardAt(index--)->GetCode()));
      expected[static_cast<size_t>(f)] += text;
    }
  }
  // The passes deal 18 + 17 + 17 = 52 cards, so the index runs from 51 to one below the last card.
  EXPECT_EQ(index, -1);
  for (int32_t f = 0; f < 18; ++f) {
    EXPECT_EQ(tabletest::PileCodes(P(f)), expected[static_cast<size_t>(f)]) << f;
    for (int32_t j = 0; j < P(f)->Size(); ++j) {
      EXPECT_TRUE(P(f)->CardAt(j)->IsFaceUp());
      // Fans spread to the right, 12 per card: the third card lies at homeX + 24.
      EXPECT_EQ(P(f)->CardAt(j)->GetX(), P(f)->homeX + 12 * j);
    }
  }
  // The pinned seed-1 deal: the first three fans and the single card.
  EXPECT_EQ(tabletest::PileCodes(P(0)) + tabletest::PileCodes(P(1)) + tabletest::PileCodes(P(2)) +
                " " + tabletest::PileCodes(P(13)),
            "233332131403261602 22");
  EXPECT_EQ(G()->GetScore(), 0);
  // Dealing alone neither scores nor counts as play.
  EXPECT_TRUE(G()->IsUnplayed());
  // The table as the player sees it, when VARDEK_SHOTS names a folder.
  DrawnShot("shamrocks_deal");
}

TEST_F(ShamrockGame, WhatFansAndFoundationsTake) {
  EnterAndDeal();
  struct Case {
    const char* what;
    bool acesStart;
    int32_t baseRank;
    std::vector<CardId> below;  // on the target
    CardId card;                // alone on fan 0
    int32_t target;
    bool taken;
  };
  // A fan takes a card one rank above or below its top, whatever the suit, with King and Ace as
  // neighbours, and holds three cards at most. Foundations go up in suit and also pass from King
  // to Ace, so with a start of 13 the Ace follows the King.
  const Case cases[] = {
      {"a Queen on a King", false, 0, {{13, kClubs}}, {12, kHearts}, 1, true},
      {"a Queen on a Jack", false, 0, {{11, kSpades}}, {12, kHearts}, 1, true},
      {"a King on an Ace", false, 0, {{1, kSpades}}, {13, kHearts}, 1, true},
      {"an Ace on a King", false, 0, {{13, kSpades}}, {1, kHearts}, 1, true},
      {"two ranks apart", false, 0, {{10, kSpades}}, {12, kHearts}, 1, false},
      {"a fan of three is full",
       false,
       0,
       {{9, kSpades}, {10, kClubs}, {11, kSpades}},
       {12, kHearts},
       1,
       false},
      {"an empty fan takes nothing", false, 0, {}, {12, kHearts}, 1, false},
      {"any rank starts a free foundation", false, 0, {}, {7, kHearts}, kF0, true},
      {"the starting rank once fixed", false, 7, {}, {7, kClubs}, kF0, true},
      {"another rank than the starting one", false, 7, {}, {8, kClubs}, kF0, false},
      {"only an Ace with aces start", true, 0, {}, {7, kHearts}, kF0, false},
      {"an Ace with aces start", true, 0, {}, {1, kHearts}, kF0, true},
      {"up in suit", false, 7, {{7, kHearts}}, {8, kHearts}, kF0, true},
      {"up in another suit", false, 7, {{7, kHearts}}, {8, kDiamonds}, kF0, false},
      {"an Ace after the King", false, 13, {{13, kHearts}}, {1, kHearts}, kF0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetOptions(c.acesStart ? 1 : 0);
    G()->ReadOptions();
    G()->RefreshPiles();
    ClearTable();
    for (const CardId& id : c.below) Put(id, c.target);
    // All four foundations get the same rank, just as a first card played home would set it.
    for (int32_t f = kF0; f < kF0 + 4; ++f) P(f)->baseRank = c.baseRank;
    Put(c.card, 0);
    // CanAccept is asked without moving anything. The card is alone on fan 0, so it is that fan's
    // top.
    EXPECT_EQ(P(c.target)->CanAccept(P(0)->GetTopCard()), c.taken);
  }
}

TEST_F(ShamrockGame, OnlyTheTopCardOfAFanMoves) {
  EnterAndDeal();
  ClearTable();
  Put({5, kClubs}, 0);
  Put({6, kHearts}, 0);
  Put({7, kClubs}, 1);
  // This grabs the Five, which lies under the Six. Both fans must keep their sizes.
  Drag(P(0)->CardAt(0), P(1)->GetTopCard()->GetX() + 10, P(1)->GetTopCard()->GetY() + 5);
  EXPECT_EQ(P(0)->Size(), 2);
  EXPECT_EQ(P(1)->Size(), 1);
  // The Six is the top card and one below the Seven, so it moves and becomes the second card of
  // fan 1.
  Play(0, 1);
  EXPECT_EQ(P(0)->Size(), 1);
  EXPECT_EQ(P(1)->Size(), 2);
  EXPECT_EQ(P(1)->GetTopCard()->GetX(), P(1)->homeX + 12);
}

TEST_F(ShamrockGame, TheFirstFoundationCardFixesTheStartAndItsUndoFreesItAgain) {
  EnterAndDeal();
  ClearTable();
  Put({7, kHearts}, 0);
  Put({8, kHearts}, 1);
  Put({9, kSpades}, 2);
  // A right click sends the Seven to the first foundation, and its rank becomes the start for all
  // four, the empty ones included.
  RightClick(P(0)->GetTopCard());
  EXPECT_EQ(P(kF0)->Size(), 1);
  for (int32_t f = kF0; f < kF0 + 4; ++f) EXPECT_EQ(P(f)->baseRank, 7);
  EXPECT_EQ(G()->GetScore(), 1);
  Play(1, kF0);
  EXPECT_EQ(P(kF0)->Size(), 2);
  // A nine of another suit cannot start a foundation now.
  EXPECT_FALSE(P(kF0 + 1)->CanAccept(P(2)->GetTopCard()));
  // The first Undo takes back the Eight, the second the Seven. Only with the Seven gone does the
  // starting rank return to 0, and the Nine of Spades may start a foundation again.
  Undo();
  Undo();
  EXPECT_EQ(P(kF0)->Size(), 0);
  EXPECT_EQ(P(0)->Size(), 1);
  for (int32_t f = kF0; f < kF0 + 4; ++f) EXPECT_EQ(P(f)->baseRank, 0);
  EXPECT_EQ(G()->GetScore(), 0);
  EXPECT_TRUE(P(kF0 + 1)->CanAccept(P(2)->GetTopCard()));
}

TEST_F(ShamrockGame, TheEndTestSeesFoundationAndFanMoves) {
  EnterAndDeal();
  struct Case {
    const char* what;
    bool acesStart;
    int32_t baseRank;
    std::vector<std::pair<CardId, int32_t>> table;
    int32_t expected;
  };
  // The tops are the Nine of Clubs and the Five of Spades, four ranks apart, and the Three is
  // buried. With a starting rank of 2 none of them can move.
  const std::vector<std::pair<CardId, int32_t>> dead = {
      {{3, kHearts}, 0}, {{9, kClubs}, 0}, {{5, kSpades}, 1}};
  // In the last case the Six and Seven of Hearts fill fan 1 over the Five, and fan 4 holds three
  // cards under a Six of Diamonds. Seven and Six are neighbours, but both fans are full; the Nine
  // on fan 0 fits neither, so the answer is 0.
  const Case cases[] = {
      {"nothing fits", false, 2, {}, 0},
      {"a fan top continues a foundation", false, 2, {{{2, kHearts}, kF0}, {{3, kHearts}, 2}}, 1},
      {"a fan top starts a foundation", false, 9, {}, 1},
      {"no starting rank set yet", false, 0, {}, 1},
      {"an Ace with aces start", true, 0, {{{1, kClubs}, 3}}, 1},
      {"no Ace with aces start", true, 0, {}, 0},
      {"a top onto a short fan", false, 2, {{{10, kDiamonds}, 4}}, 1},
      {"not onto a full fan",
       false,
       2,
       {{{6, kHearts}, 1},
        {{7, kHearts}, 1},
        {{13, kClubs}, 4},
        {{13, kDiamonds}, 4},
        {{6, kDiamonds}, 4}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetOptions(c.acesStart ? 1 : 0);
    G()->RefreshPiles();
    ClearTable();
    for (int32_t f = kF0; f < kF0 + 4; ++f) P(f)->baseRank = c.baseRank;
    // The dead cards go down first because a case may build on them: the full-fan case needs the
    // Five of Spades at the bottom of fan 1.
    for (const auto& [id, pile] : dead) Put(id, pile);
    for (const auto& [id, pile] : c.table) Put(id, pile);
    EXPECT_EQ(G()->HasLegalMove(), c.expected);
  }
  SetOptions(0);
  G()->RefreshPiles();
  ClearTable();
  for (int32_t f = kF0; f < kF0 + 4; ++f) P(f)->baseRank = 2;
  for (const auto& [id, pile] : dead) Put(id, pile);
  // On the dead table the end test closes the game, and the standings show 0 since no card went
  // home.
  G()->CheckGameOver();
  EXPECT_EQ(G()->gameOver, 1);
  RunUntilStandings(400);
  EXPECT_EQ(Standings(), std::vector<int32_t>{0});
}

TEST_F(ShamrockGame, TheLastCardsHomeWinTheGame) {
  EnterAndDeal();
  ClearTable();
  // Each foundation holds Ace to Queen of its suit; the four Kings lie on
  // the fans.
  for (int32_t s = 0; s < 4; ++s) {
    for (int32_t r = 1; r <= 12; ++r) Put({r, s}, kF0 + s);
    Put({13, s}, s);
  }
  // Put lays 4 x 12 = 48 cards straight onto the foundations, so the count is set by hand to
  // match. The score goes on from it: 51 after three Kings, 52 with the last.
  G()->foundationCount = 48;
  for (int32_t s = 0; s < 3; ++s) RightClick(P(s)->GetTopCard());
  EXPECT_EQ(G()->GetScore(), 51);
  // With 51 cards home the game is not yet won; only the last King decides it.
  EXPECT_FALSE(G()->IsWon());
  RightClick(P(3)->GetTopCard());
  EXPECT_EQ(G()->GetScore(), 52);
  EXPECT_TRUE(G()->IsWon());
  EXPECT_EQ(G()->gameOver, 1);
  // The win animation, then the standings.
  EXPECT_GE(ScriptState(), 5);
}

TEST_F(ShamrockGame, ASavedGameComesBackWithItsStartingRank) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  ClearTable();
  Put({6, kClubs}, 0);
  Put({5, kHearts}, 1);
  Put({4, kSpades}, 1);
  // The Six of Clubs starts the first foundation, which fixes the starting rank at 6 for the
  // record to carry.
  RightClick(P(0)->GetTopCard());
  ASSERT_EQ(P(kF0)->Size(), 1);
  std::vector<std::string> before;
  for (int32_t i = 0; i < 22; ++i) before.push_back(tabletest::PileCodes(P(i)));
  const std::vector<uint8_t> saved = SaveRecord();
  EXPECT_EQ(saved.size(), 1552u);
  EXPECT_EQ(G()->GetSavedGameNumber(), 124);
  EXPECT_EQ(saved[Shamrock::kBaseRankByte], 6);
  // The pinned shuffle is switched off and the table dealt anew, so that a matching table can only
  // come from the record.
  Solitaire_Game::SetShuffleHook(nullptr);
  Redeal();
  LoadRecord(saved);
  for (int32_t i = 0; i < 22; ++i)
    EXPECT_EQ(tabletest::PileCodes(P(i)), before[static_cast<size_t>(i)]) << i;
  // Three of these foundations are empty, so their starting rank cannot be read off a card and has
  // to come from the saved byte.
  for (int32_t f = kF0; f < kF0 + 4; ++f) EXPECT_EQ(P(f)->baseRank, 6);
  // Fan 1 holds two cards, so the place for a next one is 2 x 12 = 24 from its home; loading
  // restores the spacing too.
  EXPECT_EQ(P(1)->GetNextX(), P(1)->homeX + 24);
  // A damaged starting rank leaves the foundations open to any rank.
  std::vector<uint8_t> damaged = saved;
  // 99 lies outside the ranks 1 to 13, and loading turns it into 0.
  damaged[Shamrock::kBaseRankByte] = 99;
  LoadRecord(damaged);
  EXPECT_EQ(P(kF0 + 1)->baseRank, 0);
}

}  // namespace
