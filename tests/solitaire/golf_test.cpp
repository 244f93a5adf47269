// Golf in the solitaire room: the seeded deal and the stock, the
// foundation rule against Klondike's (up or down, no wrap, kings that
// stop), the score of cards left, the six-column variant and its saved
// game, the undo of a stock card, and the end with nothing to play.
#include "solitaire/games/Golf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "solitaire/SolSaveRecord.h"
#include "tests/solitaire/pile_games_world.h"

namespace {

using soltest::CardId;
using soltest::kClubs;
using soltest::kDiamonds;
using soltest::kHearts;
using soltest::kSpades;

class GolfTest : public soltest::PileGameWorld {
 protected:
  void SetUp() override {
    PileGameWorld::SetUp();
    UseGame(Golf::kNumber);
  }
  Golf* Gf() const { return dynamic_cast<Golf*>(G()); }
  void TurnStock() {
    Stock* s = G()->stock;
    ASSERT_NE(s, nullptr);
    Send(plat::MsgKind::LButtonDown, s->GetX() + 20, s->GetY() + 30, plat::kModLeftButton);
    Send(plat::MsgKind::LButtonUp, s->GetX() + 20, s->GetY() + 30, 0);
    RunUntilIdle(600);
  }
};

TEST_F(GolfTest, TheSeedOneDealAndTheStock) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  Frames(2);
  Shot("golf_deal");
  ASSERT_NE(Gf(), nullptr);
  const std::vector<int32_t> codes = soltest::SeedOneCodes();
  for (int32_t c = 0; c < 7; ++c) {
    ASSERT_EQ(Pile(c)->Size(), 5);
    for (int32_t j = 0; j < 5; ++j)
      EXPECT_EQ(Pile(c)->CardAt(j)->GetCode(), codes[static_cast<size_t>(51 - (7 * j + c))]);
    EXPECT_TRUE(Pile(c)->GetTopCard()->IsFaceUp());
  }
  EXPECT_EQ(Gf()->stock->GetCount(), 17);
  EXPECT_EQ(Gf()->stock->GetDrawCount(), 1);
  EXPECT_EQ(Gf()->GetScore(), 0);
  TurnStock();
  ASSERT_EQ(Pile(7)->Size(), 1);
  EXPECT_EQ(Pile(7)->GetTopCard()->GetCode(), codes[16]);
  EXPECT_EQ(Gf()->stock->GetCount(), 16);
  EXPECT_EQ(Gf()->GetScore(), 35);
  // Undo puts the card back and it no longer counts as home.
  EXPECT_EQ(Gf()->foundationCount, 1);
  Gf()->UndoMove();
  EXPECT_EQ(Pile(7)->Size(), 0);
  EXPECT_EQ(Gf()->foundationCount, 0);
  EXPECT_EQ(Gf()->stock->GetCount(), 17);
}

TEST_F(GolfTest, WhereACardMayGo) {
  struct Case {
    const char* what;
    bool kingsStop;
    std::vector<CardId> onPile;
    int32_t pile;
    CardId card;
    bool accepted;
  };
  const Case cases[] = {
      {"any first card", false, {}, 7, {9, kHearts}, true},
      {"one up, any suit", false, {{8, kSpades}}, 7, {9, kHearts}, true},
      {"one down", false, {{8, kSpades}}, 7, {7, kHearts}, true},
      {"a 2 on an Ace", false, {{1, kSpades}}, 7, {2, kHearts}, true},
      {"an Ace on a 2", false, {{2, kSpades}}, 7, {1, kHearts}, true},
      {"no Ace on a King", false, {{13, kSpades}}, 7, {1, kHearts}, false},
      {"no King on an Ace", false, {{1, kSpades}}, 7, {13, kHearts}, false},
      {"a Queen on a King", false, {{13, kSpades}}, 7, {12, kHearts}, true},
      {"kings stop: not even a Queen", true, {{13, kSpades}}, 7, {12, kHearts}, false},
      {"a column takes nothing", false, {{8, kSpades}}, 1, {7, kHearts}, false},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearOptions();
    if (c.kingsStop) SetOption(1);
    auto* room = dynamic_cast<RoomSol*>(game->GetRoom());
    room->SettingsChanged();  // kings stop at once
    EXPECT_EQ(Gf()->KingsStop(), c.kingsStop);
    ClearTable();
    for (const CardId& id : c.onPile) Put(id, c.pile);
    SolCard* card = Put(c.card, 0);
    EXPECT_EQ(Pile(c.pile)->CanAccept(card), c.accepted);
  }
}

TEST_F(GolfTest, AKingThatStopsEndsAGameWithoutStock) {
  SetOption(1);
  EnterAndDeal();
  Gf()->stock->SetCount(0);
  ClearTable();
  Put({12, kHearts}, 0);
  Put({13, kSpades}, 7);
  EXPECT_EQ(Gf()->HasLegalMove(), 0);
  ClearOptions();
  Gf()->RefreshPiles();
  EXPECT_EQ(Gf()->HasLegalMove(), 1);
  Put({5, kHearts}, 0);
  EXPECT_EQ(Gf()->HasLegalMove(), 0);
  Gf()->CheckGameOver();
  EXPECT_EQ(Gf()->gameOver, 1);
}

TEST_F(GolfTest, SixColumnsOfSixAndTheirSavedGame) {
  SetOption(0);
  EnterAndDeal();
  EXPECT_TRUE(Gf()->SixColumns());
  for (int32_t c = 0; c < 6; ++c) EXPECT_EQ(Pile(c)->Size(), 6);
  EXPECT_EQ(Pile(6)->Size(), 0);
  EXPECT_FALSE(Pile(6)->GetOutlineView()->IsShown());
  EXPECT_EQ(Gf()->stock->GetCount(), 16);
  TurnStock();
  ExpectSaveRestoreKeepsTable([this] { TurnStock(); });
  EXPECT_EQ(Pile(5)->Size(), 6);
  EXPECT_EQ(Pile(6)->Size(), 0);
  EXPECT_EQ(Gf()->stock->GetCount(), 15);
  // The sixth card of column 5 is kept in the byte after the foundation;
  // a stock card named there instead is not pulled onto the column.
  G()->WriteSaveRecord();
  std::vector<uint8_t> saved(G()->GetSaveRecord(), G()->GetSaveRecord() + Golf::kRecordSize);
  EXPECT_EQ(saved[Golf::kLastSixthCardAt], G()->deck->IndexOf(Pile(5)->CardAt(5)));
  saved[Golf::kLastSixthCardAt] = 0;  // deck card 0 is still in the stock
  std::copy(saved.begin(), saved.end(), G()->GetSaveRecord());
  G()->ReadSaveRecord();
  RunUntilIdle(60);
  EXPECT_EQ(Pile(5)->Size(), 5);
  EXPECT_EQ(G()->deck->SolCardAt(0)->GetPile(), nullptr);
}

TEST_F(GolfTest, ChangingTheColumnCountBeforeTheFirstMoveDealsAgain) {
  EnterAndDeal();
  SetOption(0);
  dynamic_cast<RoomSol*>(game->GetRoom())->SettingsChanged();
  ASSERT_TRUE(RunUntilIdle(3000));
  EXPECT_EQ(Pile(0)->Size(), 6);
  EXPECT_EQ(Pile(6)->Size(), 0);
}

TEST_F(GolfTest, AGamePlayedOutScoresTheCardsLeft) {
  // Columns topped by 2, 3, 4, ... so that they run home from an Ace.
  std::vector<CardId> order;
  for (int32_t i = 0; i < 35; ++i) order.push_back({0, 0});
  const int32_t suitOf[4] = {kSpades, kClubs, kDiamonds, kHearts};
  int32_t n = 0;
  for (int32_t rank = 1; rank <= 13; ++rank) {
    for (int32_t s = 0; s < 4 && n < 35; ++s, ++n)
      order[static_cast<size_t>(n)] = {rank, suitOf[s]};
  }
  // Reverse so that the last round of the deal (the column tops) holds the
  // low cards: deal index i goes to column i % 7, row i / 7.
  std::vector<CardId> deal(35);
  for (int32_t i = 0; i < 35; ++i)
    deal[static_cast<size_t>(i)] = order[static_cast<size_t>(34 - i)];
  soltest::DealOrder() = deal;
  EnterAndDeal();
  const int32_t before = 35;
  // The first card home starts any run; play the column tops that fit.
  bool moved = true;
  while (moved) {
    moved = false;
    for (int32_t c = 0; c < 7; ++c) {
      SolCard* top = Pile(c)->GetTopCard();
      if (top != nullptr && Pile(7)->CanAccept(top)) {
        RightClick(top);
        moved = top->GetPile() == Pile(7);
        if (moved) break;
      }
    }
  }
  EXPECT_GT(Pile(7)->Size(), 0);
  EXPECT_EQ(Gf()->GetScore(), before - Pile(7)->Size());
}

// After an undo the foundation's card under its top stays hidden, as the
// stack picture covers it; the saved game opened again hides it too, and
// saving once more writes the same record.
TEST_F(GolfTest, AFoundationSavedAfterAnUndoOpensAsItWasSaved) {
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  TurnStock();
  TurnStock();
  TurnStock();
  G()->UndoMove();
  RunUntilIdle(600);
  SolHand* foundation = G()->GetPile(7);
  ASSERT_EQ(foundation->GetKind(), SolHand::kFoundation);
  ASSERT_GE(foundation->Size(), 2);
  SolCard* under = foundation->CardAt(foundation->Size() - 2);
  ASSERT_FALSE(under->IsShown());
  CurrentRoomSol()->SaveGameState();
  const std::vector<uint8_t> first(G()->GetSaveRecord(),
                                   G()->GetSaveRecord() + G()->GetSaveRecordSize());
  CurrentRoomSol()->RestoreGameState();
  RunUntilIdle(600);
  foundation = G()->GetPile(7);
  EXPECT_FALSE(foundation->CardAt(foundation->Size() - 2)->IsShown());
  EXPECT_TRUE(foundation->GetTopCard()->IsShown());
  CurrentRoomSol()->SaveGameState();
  std::vector<uint8_t> second(G()->GetSaveRecord(), G()->GetSaveRecord() + first.size());
  // The time goes on between the two saves.
  const SolSaveRecord::Layout* layout = SolSaveRecord::FindLayout(Golf::kNumber);
  ASSERT_NE(layout, nullptr);
  const size_t time = layout->commonOffset + SolSaveRecord::kElapsedAt;
  std::copy(first.begin() + static_cast<std::ptrdiff_t>(time),
            first.begin() + static_cast<std::ptrdiff_t>(time + 4),
            second.begin() + static_cast<std::ptrdiff_t>(time));
  EXPECT_EQ(second, first);
}

}  // namespace
