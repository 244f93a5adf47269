// Pyramid in the solitaire room: the seeded deal, the click rules of
// pairing and selecting as a table of cases, undo of a pair and of a turn
// with its push onto the waste, the options, the save record with its
// cover links, and a pyramid cleared to a win.
#include "solitaire/games/Pyramid.h"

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

// Pile numbers used by the tests: 0 is the pyramid, 1-7 the reserves, 8 the pile the stock feeds,
// 9 the waste, 10 the foundation. In the pyramid's list row r starts at index r(r+1)/2, so row 5
// is 15-20 and row 6 is 21-27. Card i of row r is covered by cards i+r+1 and i+r+2.
class PyramidGame : public tabletest::TableGameWorld {
 protected:
  PyramidGame() : TableGameWorld(Pyramid::kNumber) {}
  // Null when the room's game is not a Pyramid, so the golden test asserts on it before the others
  // rely on it.
  Pyramid* Py() const { return dynamic_cast<Pyramid*>(G()); }
  // A left click 10, 5 px into the card.
  void Click(CardId id) {
    SolCard* card = Find(id);
    // A failed assert leaves only this helper; the calling test runs on with its next statement.
    ASSERT_NE(card, nullptr);
    // The rows lie about 31 px apart (y 26 to 211 over six rows), so a point 5 px down hits the
    // strip of a covered card that the next row leaves open. The click on a covered card therefore
    // reaches that card and not its cover.
    Send(plat::MsgKind::LButtonDown, card->GetX() + 10, card->GetY() + 5, plat::kModLeftButton);
    Send(plat::MsgKind::LButtonUp, card->GetX() + 10, card->GetY() + 5, 0);
    RunUntilIdle(600);
  }
  // The deal: the seven reserve cards, then the pyramid's cards 0-27.
  void StackDeal(const std::vector<CardId>& reserve, const std::vector<CardId>& pyramid) {
    // With the reserves switched off, pass an empty reserve list, so that the first named card
    // becomes the pyramid's card 0.
    std::vector<CardId> order = reserve;
    order.insert(order.end(), pyramid.begin(), pyramid.end());
    Stack(order);
  }
};

// Row 6 (cards 21-27) holds the cards the cases click; the reserves a
// King and the cards that pair with Queens and Jacks.
const std::vector<CardId> kReserve = {{13, kSpades}, {12, kSpades}, {1, kSpades}, {11, kSpades},
                                      {2, kSpades},  {3, kSpades},  {4, kSpades}};
// Builds the 28 cards in list order. Apart from the bottom row's hearts, no card repeats one of
// kReserve's spades, which matters because the deal order may name a card only once.
std::vector<CardId> PyramidWithBottomRow() {
  std::vector<CardId> cards;
  // Rows 0-5: clubs and diamonds with no King among them.
  for (int32_t rank = 1; rank <= 12 && cards.size() < 21; ++rank) cards.push_back({rank, kClubs});
  // Twelve clubs fill cards 0-11, so the size limit stops the diamonds at the 9, card 20. Card 15
  // is then the 4 of diamonds, the card several tests watch being freed.
  for (int32_t rank = 1; rank <= 12 && cards.size() < 21; ++rank)
    cards.push_back({rank, kDiamonds});
  // Cards 21 and 22, the Queen and Ace of hearts, make 13 and are the two covers of card 15, so
  // one pair frees it.
  const std::vector<CardId> bottom = {{12, kHearts}, {1, kHearts}, {13, kHearts}, {5, kHearts},
                                      {8, kHearts},  {6, kHearts}, {7, kHearts}};
  cards.insert(cards.end(), bottom.begin(), bottom.end());
  return cards;
}

TEST_F(PyramidGame, SeededDealGolden) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  EnterAndDeal();
  ASSERT_NE(Py(), nullptr);
  // Dealt from the deck's top: the seven reserve cards first.
  EXPECT_EQ(tabletest::PileCodes(P(0)), "210515073b1c223d0b343933141638282a24273a1b0d0a3606193c29");
  // One card per reserve, joined in pile order; two hex digits stand for each card, so seven cards
  // give 14 characters.
  std::string reserve;
  for (int32_t i = 1; i <= 7; ++i) reserve += tabletest::PileCodes(P(i));
  EXPECT_EQ(reserve, "23132637111201");
  // 52 cards less 28 in the pyramid and 7 in the reserves.
  EXPECT_EQ(G()->stock->GetCount(), 17);
  EXPECT_EQ(P(8)->Size() + P(9)->Size() + P(10)->Size(), 0);
  // Every card face up; card 0 at the home spot, card 27 on the last spot
  // of row 6; card 0 covered by cards 1 and 2.
  for (int32_t i = 0; i < 28; ++i) EXPECT_TRUE(P(0)->CardAt(i)->IsFaceUp());
  EXPECT_EQ(P(0)->CardAt(0)->GetX(), 251);
  EXPECT_EQ(P(0)->CardAt(0)->GetY(), 26);
  EXPECT_EQ(P(0)->CardAt(27)->GetX(), 431);
  EXPECT_EQ(P(0)->CardAt(27)->GetY(), 211);
  EXPECT_EQ(P(0)->CardAt(0)->GetCoverLink(SolCard::kLeftNow), P(0)->CardAt(1));
  EXPECT_EQ(P(0)->CardAt(0)->GetCoverLink(SolCard::kRightNow), P(0)->CardAt(2));
  // Card 20 ends row 5, so its right cover is 20 + 5 + 2 = 27, the last card of the pyramid.
  EXPECT_EQ(P(0)->CardAt(20)->GetCoverLink(SolCard::kRightDealt), P(0)->CardAt(27));
  EXPECT_EQ(P(1)->CardAt(0)->GetY(), 310);
  EXPECT_TRUE(G()->IsUnplayed());
  ClickStock();
  ClickStock();
  Shot("pyramid_deal");
}

TEST_F(PyramidGame, ClicksPairSelectAndRemove) {
  // Each case starts from a fresh deal, and its result is read from the foundation's size, the
  // selected card and the marker.
  struct Case {
    const char* what;
    std::vector<CardId> clicks;
    int32_t onFoundation;
    CardId selected;  // rank 0: nothing selected
  };
  const Case cases[] = {
      {"a free King goes at once", {{13, kSpades}}, 1, {0, 0}},
      {"a King in the pyramid goes at once", {{13, kHearts}}, 1, {0, 0}},
      {"a Queen then an Ace make 13", {{12, kSpades}, {1, kSpades}}, 2, {0, 0}},
      {"a pair inside the pyramid", {{12, kHearts}, {1, kHearts}}, 2, {0, 0}},
      {"a Queen then a Jack moves the selection", {{12, kSpades}, {11, kSpades}}, 0, {11, kSpades}},
      {"the selected card again clears it", {{12, kSpades}, {12, kSpades}}, 0, {0, 0}},
      {"a covered card is not taken", {{1, kClubs}}, 0, {0, 0}},
      {"a King while a Queen is selected", {{12, kSpades}, {13, kSpades}}, 1, {0, 0}},
      {"a pair frees the card they covered",
       {{12, kHearts}, {1, kHearts}, {4, kDiamonds}},
       2,
       {4, kDiamonds}},
  };
  StackDeal(kReserve, PyramidWithBottomRow());
  EnterAndDeal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Deals the same stacked order again, so cards removed or selected by one case cannot affect
    // the next.
    Redeal();
    for (const CardId& id : c.clicks) Click(id);
    EXPECT_EQ(P(10)->Size(), c.onFoundation);
    // Looked up after the clicks, since the expected selection is a card of the current deal; rank
    // 0 names no card and means null.
    SolCard* expected = c.selected.rank == 0 ? nullptr : Find(c.selected);
    EXPECT_EQ(Py()->GetSelectedCard(), expected);
    ASSERT_NE(Py()->GetSelectionMarker(), nullptr);
    // The marker must agree with the selection: shown exactly when a card is selected.
    EXPECT_EQ(Py()->GetSelectionMarker()->IsShown() != 0, expected != nullptr);
  }
  Shot("pyramid_selected");
}

TEST_F(PyramidGame, OneUndoTakesBackAPairAndItsCovers) {
  StackDeal(kReserve, PyramidWithBottomRow());
  EnterAndDeal();
  SolCard* queen = Find({12, kHearts});
  SolCard* covered = P(0)->CardAt(15);
  // Taken before the clicks, because pairing moves the Queen to the foundation. The undo has to
  // restore the drawing priority as well as the position.
  const int32_t x = queen->GetX(), y = queen->GetY(), priority = queen->GetPriority();
  Click({12, kHearts});
  Click({1, kHearts});
  ASSERT_EQ(P(10)->Size(), 2);
  // The Queen was the left cover of card 15; once she leaves, the current link is null.
  EXPECT_EQ(covered->GetCoverLink(SolCard::kLeftNow), nullptr);
  Undo();
  EXPECT_EQ(P(10)->Size(), 0);
  EXPECT_EQ(G()->foundationCount, 0);
  EXPECT_EQ(queen->GetPile(), P(0));
  EXPECT_EQ(queen->GetX(), x);
  EXPECT_EQ(queen->GetY(), y);
  EXPECT_EQ(queen->GetPriority(), priority);
  EXPECT_EQ(covered->GetCoverLink(SolCard::kLeftNow), queen);
  // Back at zero after a single undo: selecting the Queen was no move of its own, and the pair
  // counted as one.
  EXPECT_EQ(G()->GetMoveCounter(), 0);
}

// The pair's cards go back to their places in the pyramid's list (a saved
// game writes the pyramid in that order).
TEST_F(PyramidGame, AnUndonePairTakesItsPlacesInThePyramidAgain) {
  StackDeal(kReserve, PyramidWithBottomRow());
  EnterAndDeal();
  // The Queen and Ace sit at indices 21 and 22. An undo that only appended them would put them
  // behind card 27 and change this string, though every card would lie in the right pile.
  const std::string before = tabletest::PileCodes(P(0));
  Click({12, kHearts});
  Click({1, kHearts});
  ASSERT_EQ(P(10)->Size(), 2);
  Undo();
  EXPECT_EQ(tabletest::PileCodes(P(0)), before);
}

TEST_F(PyramidGame, EachTurnPushesTheLastCardOnAndUndoesWithIt) {
  EnterAndDeal();
  ClickStock();
  SolCard* first = P(8)->GetTopCard();
  ASSERT_NE(first, nullptr);
  // The second turn does two things in one move: the card lying on pile 8 goes to the waste, then
  // a new one takes its place. Pile 8 thus keeps one card while the stock goes from 16 to 15.
  ClickStock();
  EXPECT_EQ(P(8)->Size(), 1);
  EXPECT_EQ(P(9)->GetTopCard(), first);
  EXPECT_EQ(G()->stock->GetCount(), 15);
  // Takes back both halves of the turn: the new card returns to the stock and the pushed one comes
  // back from the waste.
  Undo();
  EXPECT_EQ(P(8)->GetTopCard(), first);
  EXPECT_EQ(P(9)->Size(), 0);
  EXPECT_EQ(G()->stock->GetCount(), 16);
  Undo();
  EXPECT_EQ(P(8)->Size(), 0);
  EXPECT_EQ(G()->stock->GetCount(), 17);
  EXPECT_EQ(G()->GetMoveCounter(), 0);
}

TEST_F(PyramidGame, UndoingATurnAfterAPairFromTheStockFedPileKeepsThePair) {
  // The first card turned, the 9 of spades, pairs with the reserve's 4; the
  // next turn pushes nothing, and its undo leaves the pair on the
  // foundation.
  std::vector<CardId> order = kReserve;
  const std::vector<CardId> pyramid = PyramidWithBottomRow();
  order.insert(order.end(), pyramid.begin(), pyramid.end());
  // The deal uses 35 cards, so the 36th named card is the first one the stock turns.
  order.push_back({9, kSpades});
  Stack(order);
  EnterAndDeal();
  ClickStock();
  ASSERT_EQ(P(8)->GetTopCard(), Find({9, kSpades}));
  Click({4, kSpades});
  Click({9, kSpades});
  ASSERT_EQ(P(10)->Size(), 2);
  // The pair emptied pile 8, so this turn has no card to push onto the waste, unlike a turn onto
  // an occupied pile.
  ClickStock();
  Undo();
  EXPECT_EQ(P(10)->Size(), 2);
  EXPECT_EQ(P(8)->Size(), 0);
  // The second undo reaches the pair and sends each card back to the pile it came from: the 9 to
  // pile 8, the 4 to pile 7.
  Undo();
  EXPECT_EQ(P(10)->Size(), 0);
  EXPECT_EQ(P(8)->GetTopCard(), Find({9, kSpades}));
  EXPECT_EQ(P(7)->GetTopCard(), Find({4, kSpades}));
}

TEST_F(PyramidGame, OptionsShapeTheDeal) {
  // Set before the room is entered, since both options take effect when the cards are dealt.
  SetOptions(Pyramid::kCoveredFaceDown | Pyramid::kNoReserve);
  StackDeal({}, PyramidWithBottomRow());
  EnterAndDeal();
  for (int32_t i = 1; i <= 7; ++i) EXPECT_EQ(P(i)->Size(), 0);
  EXPECT_EQ(G()->stock->GetCount(), 24);
  // Only row 6 has no covers, so only indices 21-27 start face up.
  for (int32_t i = 0; i < 28; ++i) EXPECT_EQ(P(0)->CardAt(i)->IsFaceUp() != 0, i >= 21) << i;
  Click({12, kHearts});
  Click({1, kHearts});
  // Card 15 has lost both covers and turns up. Card 16 was covered by 22 and 23; the King of
  // hearts at 23 still lies on it, so it stays down.
  EXPECT_TRUE(P(0)->CardAt(15)->IsFaceUp());
  EXPECT_FALSE(P(0)->CardAt(16)->IsFaceUp());
  Undo();
  EXPECT_FALSE(P(0)->CardAt(15)->IsFaceUp());
}

TEST_F(PyramidGame, ChangingDealOptionsBeforePlayDealsAgain) {
  EnterAndDeal();
  SetOptions(Pyramid::kNoReserve);
  Room()->SettingsChanged();
  // The changed reserve option starts a new deal, which has to finish before the piles are
  // counted.
  ASSERT_TRUE(RunUntilIdle(3000));
  EXPECT_EQ(P(1)->Size(), 0);
  EXPECT_EQ(G()->stock->GetCount(), 24);
  // The waste option only switches the pictures.
  SetOptions(Pyramid::kNoReserve | Pyramid::kNoWastePile);
  // Compared after the settings change to show that the cards on the table stay as they are.
  const std::string before = tabletest::PileCodes(P(0));
  Room()->SettingsChanged();
  RunUntilIdle(60);
  EXPECT_EQ(tabletest::PileCodes(P(0)), before);
  EXPECT_NE(P(8)->GetStackView(), nullptr);
  EXPECT_FALSE(P(9)->GetOutlineView()->IsShown());
}

TEST_F(PyramidGame, WithoutAWastePileTheTurnedCardsStackAndSurviveASave) {
  SetOptions(Pyramid::kNoWastePile);
  EnterAndDeal();
  // With no waste pile, turned cards pile up on pile 8 instead of being pushed on: five turns
  // leave five cards there and 17 - 5 = 12 in the stock.
  for (int32_t i = 0; i < 5; ++i) ClickStock();
  EXPECT_EQ(P(8)->Size(), 5);
  EXPECT_EQ(P(9)->Size(), 0);
  const std::string fed = tabletest::PileCodes(P(8));
  const std::vector<uint8_t> saved = SaveRecord();
  EXPECT_EQ(SolSaveRecord::CheckFor(*G(), saved.data(), saved.size()), SolSaveRecord::Error::kNone);
  // Puts a different table in place first, so that the checks below can pass only through the
  // loaded record.
  Redeal();
  LoadRecord(saved);
  EXPECT_EQ(tabletest::PileCodes(P(8)), fed);
  EXPECT_EQ(P(9)->Size(), 0);
  EXPECT_EQ(G()->stock->GetCount(), 12);
}

TEST_F(PyramidGame, SaveAndRestoreKeepTheTableAndItsCovers) {
  StackDeal(kReserve, PyramidWithBottomRow());
  EnterAndDeal();
  Click({12, kHearts});
  Click({1, kHearts});
  // Two turns put a card on pile 8 and one on the waste, so the record covers a pair, a turn and a
  // push.
  ClickStock();
  ClickStock();
  std::vector<std::string> piles;
  for (int32_t i = 0; i < 11; ++i) piles.push_back(tabletest::PileCodes(P(i)));
  const std::vector<uint8_t> saved = SaveRecord();
  Redeal();
  LoadRecord(saved);
  for (int32_t i = 0; i < 11; ++i) EXPECT_EQ(tabletest::PileCodes(P(i)), piles[i]) << i;
  EXPECT_EQ(G()->foundationCount, 2);
  SolCard* freed = Find({4, kDiamonds});
  EXPECT_EQ(freed->GetCoverLink(SolCard::kLeftNow), nullptr);
  // The dealt link still names the Queen although the current link is null: a record has to bring
  // back both sets, not just the covers that remain.
  EXPECT_EQ(freed->GetCoverLink(SolCard::kLeftDealt), Find({12, kHearts}));
  EXPECT_EQ(P(0)->CardAt(0)->GetCoverLink(SolCard::kLeftNow), P(0)->CardAt(1));
  // A damaged cover link leaves the game as it is.
  std::vector<uint8_t> bad = saved;
  bad[3] = 60;
  Redeal();
  // The fresh deal has 28 pyramid cards and the saved table 26, so a record loaded even in part
  // would show in this string.
  const std::string dealt = tabletest::PileCodes(P(0));
  LoadRecord(bad);
  EXPECT_EQ(tabletest::PileCodes(P(0)), dealt);
}

TEST_F(PyramidGame, ClearingThePyramidWins) {
  // Every row is Kings and pairs of its own: cleared from the bottom up.
  auto pair = [](int32_t low, int32_t suit) {
    return std::vector<CardId>{{low, suit}, {13 - low, suit}};
  };
  // Row r must get exactly r + 1 cards, because the rows are joined into one list and a wrong
  // count would shift every later card to another row. Odd-sized rows start with a King, which
  // goes alone.
  std::vector<std::vector<CardId>> rows(7);
  rows[0] = {{13, kHearts}};
  rows[1] = pair(6, kClubs);
  rows[2] = {{13, kDiamonds}};
  for (const CardId& c : pair(5, kClubs)) rows[2].push_back(c);
  rows[3] = pair(3, kClubs);
  for (const CardId& c : pair(4, kClubs)) rows[3].push_back(c);
  rows[4] = {{13, kClubs}};
  for (int32_t low : {1, 2})
    for (const CardId& c : pair(low, kClubs)) rows[4].push_back(c);
  for (int32_t low : {4, 5, 6})
    for (const CardId& c : pair(low, kSpades)) rows[5].push_back(c);
  rows[6] = {{13, kSpades}};
  for (int32_t low : {1, 2, 3})
    for (const CardId& c : pair(low, kSpades)) rows[6].push_back(c);
  std::vector<CardId> pyramid;
  for (const auto& row : rows) pyramid.insert(pyramid.end(), row.begin(), row.end());
  ASSERT_EQ(pyramid.size(), 28u);
  // The reserves take low diamonds, which no row uses, so no card is named twice.
  StackDeal({{1, kDiamonds},
             {2, kDiamonds},
             {3, kDiamonds},
             {4, kDiamonds},
             {5, kDiamonds},
             {6, kDiamonds},
             {7, kDiamonds}},
            pyramid);
  EnterAndDeal();
  // Bottom row first: a row's cards are free only after the whole row below has gone. Within a row
  // the two cards of a pair are clicked one after the other.
  for (int32_t r = 6; r >= 0; --r) {
    for (const CardId& id : rows[static_cast<size_t>(r)]) Click(id);
  }
  EXPECT_EQ(P(0)->Size(), 0);
  // Clearing the pyramid is enough to win: the seven reserve cards and the 17 in the stock are
  // never played.
  EXPECT_EQ(G()->foundationCount, 28);
  EXPECT_TRUE(G()->IsWon());
  EXPECT_EQ(RunUntilStandings(600) < 600, true);
  EXPECT_TRUE(G()->gameOver);
}

}  // namespace
