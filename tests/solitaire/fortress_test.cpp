// Fortress in the solitaire room: the seeded deal into ten rows, the row
// and foundation rules against Klondike's (the first foundation card fixes
// every foundation's starting rank), both options, the no-move test, and
// the base rank kept by a saved game.
#include "solitaire/games/Fortress.h"

#include <gtest/gtest.h>

#include "tests/solitaire/pile_games_world.h"

namespace {

using soltest::CardId;
using soltest::kClubs;
using soltest::kDiamonds;
using soltest::kHearts;
using soltest::kSpades;

// Drives a dealt Fortress game through the room and checks it from outside, by pile contents,
// CanAccept, HasLegalMove and the save record. SetUp picks the game before a test deals; after
// EnterAndDeal the rule tests empty the table and lay chosen cards with Put, which does not ask
// the build rules. Piles 0 to 9 are the rows and 10 to 13 the foundations. The foundations share
// one starting rank in baseRank: a real move sets it in all four, and 0 means that none is fixed
// yet. Hand-laid foundations need SetFoundationBaseRank where a test depends on that rank.
class FortressTest : public soltest::PileGameWorld {
 protected:
  void SetUp() override {
    PileGameWorld::SetUp();
    UseGame(Fortress::kNumber);
  }
  Fortress* F() const { return dynamic_cast<Fortress*>(G()); }
};

TEST_F(FortressTest, TheSeedOneDealGivesTheTopRowsSixAndTheOthersFive) {
  // The hook has to be in place before the deal, because the expected codes come from the same
  // fixed shuffle.
  Solitaire_Game::SetShuffleHook(&soltest::SeedOneShuffle);
  EnterAndDeal();
  Frames(2);
  Shot("fortress_deal");
  ASSERT_NE(F(), nullptr);
  const std::vector<int32_t> codes = soltest::SeedOneCodes();
  // Cards leave the deck from its end, so the i-th card dealt is codes[51 - i]. Row 3 gets the
  // cards numbered 3, 13, 23, 33 and 43, which are entries 48, 38, 28, 18 and 8.
  auto dealt = [&codes](int32_t i) { return codes[static_cast<size_t>(51 - i)]; };
  for (int32_t r = 0; r < 10; ++r) {
    SCOPED_TRACE(r);
    ASSERT_EQ(Pile(r)->Size(), r == 0 || r == 5 ? 6 : 5);
    for (int32_t j = 0; j < 5; ++j) EXPECT_EQ(Pile(r)->CardAt(j)->GetCode(), dealt(10 * j + r));
    // Cards lie 12 apart. Row 0 starts one step further left, so at that spacing its sixth card
    // comes to 122 + 60 = 182, level with the fifth card of rows 1 to 4 at 134 + 48.
    const int32_t x = r == 0 ? 122 : r < 5 ? 134 : 408;
    EXPECT_EQ(Pile(r)->CardAt(4)->GetX(), x + 4 * 12);
    EXPECT_TRUE(Pile(r)->GetTopCard()->IsFaceUp());
  }
  EXPECT_EQ(Pile(0)->CardAt(5)->GetCode(), dealt(50));
  EXPECT_EQ(Pile(5)->CardAt(5)->GetCode(), dealt(51));
  for (int32_t f = 10; f < 14; ++f) EXPECT_EQ(Pile(f)->Size(), 0);
  EXPECT_EQ(F()->stock, nullptr);
}

TEST_F(FortressTest, WhereACardMayGo) {
  struct Case {
    const char* what;
    uint32_t options;  // bit 0 aces start foundations, bit 1 kings fill rows
    std::vector<CardId> onPile;
    int32_t pile;
    CardId card;
    bool accepted;
  };
  const Case cases[] = {
      {"a row builds up", 0, {{7, kSpades}}, 1, {8, kHearts}, true},
      {"or down, any suit", 0, {{7, kSpades}}, 1, {6, kSpades}, true},
      {"King and Ace are neighbours", 0, {{1, kSpades}}, 1, {13, kHearts}, true},
      {"two apart never", 0, {{7, kSpades}}, 1, {9, kHearts}, false},
      {"an empty row takes any card", 0, {}, 1, {9, kHearts}, true},
      {"kings only: a nine is refused", 2, {}, 1, {9, kHearts}, false},
      {"kings only: a King fills it", 2, {}, 1, {13, kHearts}, true},
      {"an empty foundation takes any first card", 0, {}, 10, {7, kHearts}, true},
      {"aces only: a seven is refused", 1, {}, 10, {7, kHearts}, false},
      {"aces only: an Ace starts it", 1, {}, 10, {1, kHearts}, true},
      {"a foundation builds up in suit", 0, {{7, kHearts}}, 10, {8, kHearts}, true},
      {"not down", 0, {{7, kHearts}}, 10, {6, kHearts}, false},
      {"an Ace follows the King", 0, {{13, kHearts}}, 10, {1, kHearts}, true},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Options outlive a case, so they are cleared first, and the restart makes the new game pick
    // them up. It also brings baseRank back to 0, so no starting rank carries over from the case
    // before.
    ClearOptions();
    if (c.options & 1u) SetOption(0);
    if (c.options & 2u) SetOption(1);
    F()->RestartGame();
    ASSERT_TRUE(RunUntilIdle(3000));
    ClearTable();
    for (const CardId& id : c.onPile) Put(id, c.pile);
    // The card waits on row 0, which no case uses as its target, so it cannot cover the pile it is
    // tried on.
    SolCard* card = Put(c.card, 0);
    EXPECT_EQ(Pile(c.pile)->CanAccept(card), c.accepted);
  }
}

TEST_F(FortressTest, TheFirstFoundationCardFixesTheStartOfAllFour) {
  EnterAndDeal();
  ClearTable();
  SolCard* seven = Put({7, kHearts}, 0);
  SolCard* five = Put({5, kClubs}, 1);
  SolCard* sevenClubs = Put({7, kClubs}, 2);
  DragToPile(seven, Pile(10));
  ASSERT_EQ(seven->GetPile(), Pile(10));
  // The seven went to foundation 10 alone, yet the other three must now wait for a seven as well.
  for (int32_t f = 10; f < 14; ++f) EXPECT_EQ(Pile(f)->baseRank, 7);
  EXPECT_FALSE(Pile(11)->CanAccept(five));
  EXPECT_TRUE(Pile(11)->CanAccept(sevenClubs));
  // An undo leaves the starting rank as it is.
  F()->UndoMove();
  EXPECT_EQ(seven->GetPile(), Pile(0));
  EXPECT_EQ(Pile(10)->baseRank, 7);
  EXPECT_FALSE(Pile(10)->CanAccept(five));
  // A new deal clears it.
  F()->RestartGame();
  ASSERT_TRUE(RunUntilIdle(3000));
  EXPECT_EQ(Pile(10)->baseRank, 0);
}

TEST_F(FortressTest, TheNoMoveTest) {
  struct Case {
    const char* what;
    uint32_t options;
    std::vector<std::pair<CardId, int32_t>> cards;
    int32_t expected;
  };
  // Ten rows whose tops are two ranks apart at least, with the
  // foundations started on 4s.
  const std::vector<std::pair<CardId, int32_t>> base = {
      {{4, kSpades}, 10}, {{1, kSpades}, 0}, {{3, kClubs}, 1},  {{5, kDiamonds}, 2},
      {{7, kHearts}, 3},  {{9, kSpades}, 4}, {{11, kClubs}, 5}, {{1, kDiamonds}, 6},
      {{3, kHearts}, 7},  {{5, kClubs}, 8},  {{7, kClubs}, 9}};
  const Case cases[] = {
      {"nothing moves", 0, {}, 0},
      {"a row top one above a foundation top in suit", 0, {{{5, kSpades}, 3}}, 1},
      {"the starting rank on an empty foundation", 0, {{{4, kHearts}, 3}}, 1},
      {"two row tops a rank apart", 0, {{{8, kHearts}, 9}}, 1},
      {"a King next to an Ace", 0, {{{13, kHearts}, 9}}, 1},
  };
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTable();
    for (const auto& [id, pile] : base) Put(id, pile);
    // The base cards were laid without a move, so the starting rank 4 has to be set by hand. This
    // comes before the case's own card, which then covers the top of its row.
    SetFoundationBaseRank(Pile(10)->GetTopCard());
    for (const auto& [id, pile] : c.cards) Put(id, pile);
    EXPECT_EQ(F()->HasLegalMove(), c.expected);
  }
}

TEST_F(FortressTest, AnEmptyRowAndTheKingsOption) {
  SetOption(1);
  EnterAndDeal();
  EXPECT_TRUE(F()->KingsOnlyInEmptyRows());
  EXPECT_EQ(Pile(0)->emptyRule, SolHand::kEmptyKing);
  ClearTable();
  SetFoundationBaseRank(Put({4, kSpades}, 10));
  // The nine does not follow the four on the foundation and is no King, so the nine empty rows
  // give it nowhere to go.
  Put({9, kSpades}, 4);
  // Row 5 is empty; the nearest row before it with cards is row 4.
  EXPECT_EQ(F()->HasLegalMove(), 0);
  Put({13, kHearts}, 4);
  EXPECT_EQ(F()->HasLegalMove(), 1);
  // Without the option any empty row is a move.
  ClearOptions();
  F()->RestartGame();
  ASSERT_TRUE(RunUntilIdle(3000));
  ClearTable();
  SetFoundationBaseRank(Put({4, kSpades}, 10));
  Put({9, kSpades}, 4);
  EXPECT_EQ(F()->HasLegalMove(), 1);
}

TEST_F(FortressTest, OptionsApplyBeforeTheFirstMoveWithoutANewDeal) {
  EnterAndDeal();
  auto* room = dynamic_cast<RoomSol*>(game->GetRoom());
  ASSERT_NE(room, nullptr);
  const auto before = TableCodes();
  SetOption(0);
  SetOption(1);
  room->SettingsChanged();
  EXPECT_EQ(Pile(10)->emptyRule, SolHand::kEmptyAce);
  EXPECT_EQ(Pile(3)->emptyRule, SolHand::kEmptyKing);
  EXPECT_EQ(TableCodes(), before);
}

TEST_F(FortressTest, ASavedGameKeepsTheStartingRank) {
  EnterAndDeal();
  ClearTable();
  Put({9, kSpades}, 0);
  SolCard* seven = Put({7, kHearts}, 1);
  DragToPile(seven, Pile(12));
  ASSERT_EQ(Pile(12)->baseRank, 7);
  G()->WriteSaveRecord();
  EXPECT_EQ(G()->GetSaveRecord()[Fortress::kBaseRankByte], 7);
  std::vector<uint8_t> saved(G()->GetSaveRecord(), G()->GetSaveRecord() + Fortress::kRecordSize);
  // Wiping the rank first proves that the 7 seen afterwards was read from the record.
  for (int32_t f = 10; f < 14; ++f) Pile(f)->baseRank = 0;
  std::copy(saved.begin(), saved.end(), G()->GetSaveRecord());
  G()->ReadSaveRecord();
  for (int32_t f = 10; f < 14; ++f) EXPECT_EQ(Pile(f)->baseRank, 7);
  EXPECT_EQ(Pile(12)->GetTopCard(), seven);
  // A damaged record (a pile byte naming no card, a wrong base rank)
  // changes nothing at all.
  const auto before = TableCodes();
  saved[0] = 200;
  // A rank of 3 contradicts the seven lying at the bottom of foundation 12.
  saved[Fortress::kBaseRankByte] = 3;
  std::copy(saved.begin(), saved.end(), G()->GetSaveRecord());
  G()->ReadSaveRecord();
  EXPECT_EQ(TableCodes(), before);
  for (int32_t f = 10; f < 14; ++f) EXPECT_EQ(Pile(f)->baseRank, 7);
}

}  // namespace
