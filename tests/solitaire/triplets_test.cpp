// Triplets in the solitaire room: the deal into eighteen small piles, which
// three cards make a triplet, the clicks that choose and unchoose cards,
// one Undo bringing a triplet back, a scripted win with the lone King's
// score and a saved game restored.
#include "solitaire/games/Triplets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/kiv/kivView.h"
#include "solitaire/SolSaveRecord.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

constexpr int32_t kF = Triplets::kFoundation;

class TripletsGame : public tabletest::TableGameWorld {
 protected:
  TripletsGame() : TableGameWorld(Triplets::kNumber) {}
  Triplets* T() const { return dynamic_cast<Triplets*>(G()); }
  // A left click 10, 5 px into the card.
  void Click(CardId id) {
    SolCard* card = Find(id);
    ASSERT_NE(card, nullptr);
    Send(plat::MsgKind::LButtonDown, card->GetX() + 10, card->GetY() + 5, plat::kModLeftButton);
    Send(plat::MsgKind::LButtonUp, card->GetX() + 10, card->GetY() + 5, 0);
    RunUntilIdle(600);
  }
};

// The piles in the order the deal visits them: two full rounds, then a
// third that leaves out piles 11 and 17.
std::vector<int32_t> DealOrder() {
  std::vector<int32_t> order;
  for (int32_t round = 0; round < 3; ++round) {
    for (int32_t p = 0; p < 18; ++p) {
      if (round == 2 && (p == 11 || p == 17)) continue;
      order.push_back(p);
    }
  }
  return order;
}

TEST_F(TripletsGame, TheDealFillsEighteenPilesFaceUp) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  ASSERT_NE(T(), nullptr);
  EXPECT_EQ(G()->GetPileCount(), 19);
  EXPECT_EQ(G()->stock, nullptr);
  std::vector<std::string> expected(18);
  int32_t index = 51;
  for (int32_t p : DealOrder()) {
    char text[4];
    std::snprintf(text, sizeof text, "%02x",
                  static_cast<unsigned>(G()->deck->SolCardAt(index--)->GetCode()));
    expected[static_cast<size_t>(p)] += text;
  }
  EXPECT_EQ(index, -1);
  for (int32_t p = 0; p < 18; ++p) {
    EXPECT_EQ(P(p)->Size(), p == 11 || p == 17 ? 2 : 3) << p;
    EXPECT_EQ(tabletest::PileCodes(P(p)), expected[static_cast<size_t>(p)]) << p;
    for (int32_t j = 0; j < P(p)->Size(); ++j) {
      EXPECT_TRUE(P(p)->CardAt(j)->IsFaceUp());
      EXPECT_EQ(P(p)->CardAt(j)->GetX(), P(p)->homeX + 12 * j);
      EXPECT_EQ(P(p)->CardAt(j)->GetY(), P(p)->homeY);
    }
  }
  EXPECT_EQ(P(0)->homeX, 20);
  EXPECT_EQ(P(17)->homeX, 445);
  EXPECT_EQ(P(17)->homeY, 265);
  EXPECT_EQ(P(kF)->homeX, 540);
  EXPECT_EQ(P(kF)->homeY, 154);
  EXPECT_EQ(P(kF)->Size(), 0);
  // The pinned seed-1 deal: the first pile and the two short ones.
  EXPECT_EQ(tabletest::PileCodes(P(0)) + " " + tabletest::PileCodes(P(11)) + " " +
                tabletest::PileCodes(P(17)),
            "233303 3b0a 3932");
  EXPECT_TRUE(G()->IsUnplayed());
  EXPECT_EQ(T()->GetSelectedCard(), nullptr);
  ASSERT_NE(T()->GetSelectionMarker(), nullptr);
  EXPECT_FALSE(T()->GetSelectionMarker()->IsShown());
  EXPECT_FALSE(T()->GetSecondSelectionMarker()->IsShown());
  // Two cards chosen; the table as the player sees it, when VARDEK_SHOTS
  // names a folder.
  Click({P(0)->GetTopCard()->GetRank(), P(0)->GetTopCard()->GetSuit()});
  Click({P(7)->GetTopCard()->GetRank(), P(7)->GetTopCard()->GetSuit()});
  EXPECT_TRUE(T()->GetSecondSelectionMarker()->IsShown());
  DrawnShot("triplets_deal");
}

TEST_F(TripletsGame, WhichThreeCardsMakeATriplet) {
  EnterAndDeal();
  struct Case {
    const char* what;
    CardId a, b, c;
    bool differentSuits;
    bool triplet;
  };
  const Case cases[] = {
      {"5, 6, 7 of any suits", {5, kSpades}, {6, kSpades}, {7, kClubs}, false, true},
      {"in any order", {7, kHearts}, {5, kSpades}, {6, kClubs}, false, true},
      {"5, 6, 7, two of one suit, suits asked",
       {5, kSpades},
       {6, kSpades},
       {7, kClubs},
       true,
       false},
      {"5, 6, 7 of three suits, suits asked", {5, kSpades}, {6, kHearts}, {7, kClubs}, true, true},
      {"Q, K, A", {12, kSpades}, {13, kHearts}, {1, kClubs}, false, true},
      {"K, A, 2", {13, kSpades}, {1, kHearts}, {2, kClubs}, false, true},
      {"A, 2, 3", {1, kSpades}, {2, kHearts}, {3, kClubs}, false, true},
      {"J, Q, A", {11, kSpades}, {12, kHearts}, {1, kClubs}, false, false},
      {"a gap", {4, kSpades}, {5, kHearts}, {7, kClubs}, false, false},
      {"a pair", {5, kSpades}, {5, kHearts}, {6, kClubs}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Triplets::IsTriplet(Find(c.a), Find(c.b), Find(c.c), c.differentSuits), c.triplet);
  }
}

TEST_F(TripletsGame, ClicksChooseUnchooseAndComplete) {
  EnterAndDeal();
  const CardId under = {1, kSpades}, five = {5, kSpades}, six = {6, kClubs}, seven = {7, kSpades},
               nine = {9, kHearts}, home = {8, kDiamonds};
  struct Case {
    const char* what;
    bool differentSuits;
    std::vector<CardId> clicks;
    CardId firstId, secondId;
    int32_t home;  // cards on the foundation
  };
  const CardId none = {0, 0};
  const Case cases[] = {
      {"a card under another does nothing", false, {under}, none, none, 1},
      {"a covered card keeps the choice", false, {five, under}, five, none, 1},
      {"a foundation card keeps both choices", false, {five, six, home}, five, six, 1},
      {"a chosen card clicked again is unchosen", false, {five, five}, none, none, 1},
      {"the second card clicked again", false, {five, six, six}, five, none, 1},
      {"a third card that fits no triplet", false, {five, six, nine}, nine, none, 1},
      {"two of one suit refused with suits asked", true, {five, six, seven}, seven, none, 1},
      // Last: no triplet is left after it, so the game ends.
      {"a triplet goes home", false, {five, six, seven}, none, none, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetOptions(c.differentSuits ? 1 : 0);
    G()->ReadOptions();
    EXPECT_EQ(T()->DifferentSuits(), c.differentSuits);
    T()->ClearSelection();
    ClearTable();
    Put(under, 0);
    Put(five, 0);
    Put(six, 1);
    Put(seven, 2);
    Put(nine, 3);
    Put({10, kHearts}, 4);
    Put({10, kClubs}, 5);
    Put(home, kF);
    G()->foundationCount = 1;
    for (const CardId& id : c.clicks) Click(id);
    SolCard* first = c.firstId.rank != 0 ? Find(c.firstId) : nullptr;
    SolCard* second = c.secondId.rank != 0 ? Find(c.secondId) : nullptr;
    EXPECT_EQ(T()->GetSelectedCard(), first);
    EXPECT_EQ(T()->GetSecondSelectedCard(), second);
    EXPECT_EQ(T()->GetSelectionMarker()->IsShown(), first != nullptr ? 1 : 0);
    EXPECT_EQ(T()->GetSecondSelectionMarker()->IsShown(), second != nullptr ? 1 : 0);
    if (first != nullptr) {
      EXPECT_EQ(T()->GetSelectionMarker()->GetX(), first->GetX());
      EXPECT_EQ(T()->GetSelectionMarker()->GetPriority(), first->GetPriority() + 1);
    }
    EXPECT_EQ(P(kF)->Size(), c.home);
  }
}

// 17 triplets by rank that use every card but one King: three with a King,
// then runs of three over the ranks left.
std::vector<std::vector<int32_t>> WinningRanks() {
  std::vector<std::vector<int32_t>> out = {{11, 12, 13}, {12, 13, 1}, {13, 1, 2}};
  const int32_t runs[][2] = {{1, 2}, {2, 1}, {3, 1}, {4, 2}, {5, 1},
                             {6, 1}, {7, 2}, {8, 1}, {9, 1}, {10, 2}};
  for (const auto& run : runs) {
    for (int32_t n = 0; n < run[1]; ++n) out.push_back({run[0], run[0] + 1, run[0] + 2});
  }
  return out;
}

class TripletsWin : public TripletsGame {
 protected:
  // Piles 3g..3g+2 hold triplets 3g (bottom) to 3g+2 (top); the last two
  // lie on piles 15-17 over the spare King on pile 17.
  void LayOut() {
    ClearTable();
    std::vector<int32_t> nextSuit(14, 0);
    auto take = [&](int32_t rank) { return CardId{rank, nextSuit[static_cast<size_t>(rank)]++}; };
    Put(take(13), 17);
    const auto triplets = WinningRanks();
    ASSERT_EQ(triplets.size(), 17u);
    cards.clear();
    for (size_t t = 0; t < triplets.size(); ++t) {
      std::vector<CardId> three;
      for (size_t j = 0; j < 3; ++j) {
        three.push_back(take(triplets[t][j]));
        Put(three.back(), static_cast<int32_t>(3 * (t / 3) + j));
      }
      cards.push_back(three);
    }
  }
  // Triplets `from` .. `to` - 1 of the playing order: each group of piles
  // from its top layer down.
  void Play(size_t from, size_t to) {
    std::vector<size_t> order;
    for (size_t g = 0; g < 6; ++g) {
      for (size_t layer = 3; layer-- > 0;) {
        if (3 * g + layer < cards.size()) order.push_back(3 * g + layer);
      }
    }
    for (size_t i = from; i < to && i < order.size(); ++i) {
      for (const CardId& id : cards[order[i]]) Click(id);
    }
  }
  std::vector<std::vector<CardId>> cards;
};

TEST_F(TripletsWin, SeventeenTripletsWinAndTheLoneKingScores156) {
  EnterAndDeal();
  LayOut();
  Play(0, 16);
  EXPECT_EQ(P(kF)->Size(), 48);
  EXPECT_FALSE(G()->IsWon());
  EXPECT_TRUE(G()->HasLegalMove());
  EXPECT_EQ(G()->GetScore(), 48);
  Play(16, 17);
  EXPECT_EQ(P(kF)->Size(), 51);
  EXPECT_TRUE(G()->IsWon());
  EXPECT_EQ(G()->GetScore(), 156);
  EXPECT_TRUE(G()->IsWon());
  EXPECT_EQ(G()->gameOver, 1);
}

TEST_F(TripletsWin, OneUndoPutsATripletBack) {
  EnterAndDeal();
  LayOut();
  const std::string before =
      tabletest::PileCodes(P(0)) + tabletest::PileCodes(P(1)) + tabletest::PileCodes(P(2));
  Play(0, 2);
  EXPECT_EQ(P(kF)->Size(), 6);
  Undo();
  EXPECT_EQ(P(kF)->Size(), 3);
  EXPECT_EQ(G()->foundationCount, 3);
  EXPECT_EQ(P(0)->Size(), 2);
  Undo();
  EXPECT_EQ(P(kF)->Size(), 0);
  EXPECT_EQ(G()->foundationCount, 0);
  EXPECT_EQ(tabletest::PileCodes(P(0)) + tabletest::PileCodes(P(1)) + tabletest::PileCodes(P(2)),
            before);
  // Played again after the undo, the triplet goes home as before.
  Play(0, 1);
  EXPECT_EQ(P(kF)->Size(), 3);
}

TEST_F(TripletsGame, ALostGameWhenNoTripletIsLeft) {
  EnterAndDeal();
  ClearTable();
  Put({5, kSpades}, 0);
  Put({6, kClubs}, 1);
  Put({7, kHearts}, 2);
  Put({9, kHearts}, 3);
  EXPECT_TRUE(G()->HasLegalMove());
  Click({5, kSpades});
  Click({6, kClubs});
  Click({7, kHearts});
  EXPECT_FALSE(G()->HasLegalMove());
  EXPECT_FALSE(G()->IsWon());
  EXPECT_LT(RunUntilStandings(600), 600);
  EXPECT_EQ(G()->gameOver, 1);
}

TEST_F(TripletsGame, ASavedGameComesBack) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  SolCard* a = P(0)->GetTopCard();
  Click({a->GetRank(), a->GetSuit()});
  const std::vector<uint8_t> saved = SaveRecord();
  ASSERT_EQ(saved.size(), 1524u);
  EXPECT_EQ(saved[260], 128);
  EXPECT_EQ(saved[0 + 2], G()->deck->IndexOf(a));
  EXPECT_EQ(saved[3 * 11 + 2], 0xFF);
  std::string piles;
  for (int32_t p = 0; p < 19; ++p) piles += tabletest::PileCodes(P(p)) + "|";
  Redeal();
  LoadRecord(saved);
  std::string after;
  for (int32_t p = 0; p < 19; ++p) after += tabletest::PileCodes(P(p)) + "|";
  EXPECT_EQ(after, piles);
  EXPECT_EQ(T()->GetSelectedCard(), nullptr);
  EXPECT_FALSE(T()->GetSelectionMarker()->IsShown());
  // A damaged record leaves the game as it is.
  std::vector<uint8_t> bad = saved;
  bad[0] = 60;
  LoadRecord(bad);
  std::string kept;
  for (int32_t p = 0; p < 19; ++p) kept += tabletest::PileCodes(P(p)) + "|";
  EXPECT_EQ(kept, piles);
}

// The score byte is unsigned: a game won with the lone King's 156 comes
// back with its score, while a count no game reaches is still refused.
TEST_F(TripletsGame, AScoreOf156IsRestored) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  std::vector<uint8_t> saved = SaveRecord();
  constexpr size_t kScoreByte = 260 + 1253;
  saved[kScoreByte] = 156;
  LoadRecord(saved);
  EXPECT_EQ(G()->foundationCount, 156);
  EXPECT_EQ(SaveRecord()[kScoreByte], 156);
  saved[kScoreByte] = 157;
  EXPECT_NE(SolSaveRecord::CheckFor(*G(), saved.data(), saved.size()), SolSaveRecord::Error::kNone);
}

}  // namespace
