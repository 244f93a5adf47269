// The Euchre solitaire (135) in the solitaire room, from stacked deals: the
// deal and the bid dialog, ordering up and passing (the trump dialog with
// the turned suit disabled, the passed card the computer's last), the left
// bower's suit, the rules of following, the computer turning cards until it
// follows or trumps, tricks and the hand's points, the stock running out,
// the computer's last lead answered before the hand ends, the win at 10, a
// saved hand opened again, and a whole game to 10 played through the
// dialogs with the mouse.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivView.h"
#include "solitaire/SolButtons.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/SolStandings.h"
#include "solitaire/games/EuchreSol.h"
#include "solitaire/games/EuchreSolDialogs.h"
#include "tests/solitaire/table_games_world.h"

namespace {

using tabletest::CardId;
using tabletest::kClubs;
using tabletest::kDiamonds;
using tabletest::kHearts;
using tabletest::kSpades;

constexpr int32_t kTurned = EuchreSol::kTurned;
constexpr int32_t kComputer = EuchreSol::kComputer;
constexpr int32_t kTrick = EuchreSol::kTrick;

TEST(EuchreRules, TricksHandsAndBowers) {
  SolCard right, left, ace, nine, king;
  right.SetFromCode((kHearts << 4) | 11);
  left.SetFromCode((kDiamonds << 4) | 11);
  ace.SetFromCode((kSpades << 4) | 1);
  nine.SetFromCode((kHearts << 4) | 9);
  king.SetFromCode((kSpades << 4) | 13);
  const int32_t trump = kHearts;
  EXPECT_TRUE(EuchreSol::IsRightBower(&right, trump));
  EXPECT_TRUE(EuchreSol::IsLeftBower(&left, trump));
  EXPECT_EQ(EuchreSol::PlayedSuit(&left, trump), trump);
  struct Case {
    const char* what;
    SolCard* player;
    SolCard* computer;
    bool playerLed, playerWins;
  };
  const Case cases[] = {
      {"a trump beats an ace", &nine, &ace, false, true},
      {"the right bower beats the left", &left, &right, true, false},
      {"the left bower beats a trump nine", &left, &nine, false, true},
      {"an ace ranks above a king", &ace, &king, true, true},
      {"the king under the ace", &king, &ace, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(EuchreSol::PlayerWins(c.player, c.computer, trump, c.playerLed), c.playerWins);
  }
  // Neither trump, different suits: the leader wins.
  SolCard clubs;
  clubs.SetFromCode((kClubs << 4) | 10);
  EXPECT_TRUE(EuchreSol::PlayerWins(&clubs, &ace, trump, true));
  EXPECT_FALSE(EuchreSol::PlayerWins(&clubs, &ace, trump, false));
  struct Points {
    int32_t tricks;
    bool doubled;
    int32_t points;
  };
  const Points points[] = {{5, false, 2},  {4, false, 1}, {3, false, 1}, {2, false, -2},
                           {0, false, -2}, {5, true, 4},  {4, true, -2}};
  for (const Points& p : points)
    EXPECT_EQ(EuchreSol::HandPoints(p.tricks, p.doubled), p.points) << p.tricks << p.doubled;
}

class EuchreTest : public tabletest::TableGameWorld {
 protected:
  EuchreTest() : TableGameWorld(EuchreSol::kNumber) {}
  EuchreSol* E() const { return dynamic_cast<EuchreSol*>(G()); }
  // A click on a feature of a dialog (or the table).
  void ClickOn(kivFeature* f) {
    ASSERT_NE(f, nullptr);
    kivPlane* plane = f->GetPlane();
    const plat::Rect r = f->GetRect();
    const int32_t x = plane->left + (r.left + r.right) / 2;
    const int32_t y = plane->top + (r.top + r.bottom) / 2;
    Send(plat::MsgKind::LButtonDown, x, y, plat::kModLeftButton);
    Send(plat::MsgKind::LButtonUp, x, y, 0);
    RunUntilIdle(600);
  }
  void OrderUp() { ClickOn(E()->GetBidDialog()->GetOrderItUp()); }
  void Pass() { ClickOn(E()->GetBidDialog()->GetPass()); }
  // Plays the card of a hand pile onto the trick and waits for the turn.
  void Play(int32_t pile) {
    DragToPile(P(pile)->GetTopCard(), P(kTrick));
    RunUntilIdle(1200);
  }
  void PlayCard(CardId id) {
    for (int32_t p = 0; p < 5; ++p) {
      SolCard* card = P(p)->GetTopCard();
      if (card != nullptr && tabletest::PlainRank(*card) == id.rank && card->GetSuit() == id.suit)
        return Play(p);
    }
    ADD_FAILURE() << "not in the hand: " << id.rank << "/" << id.suit;
  }
  // The first hand pile whose card the trick takes, or -1.
  int32_t LegalPile() const {
    for (int32_t p = 0; p < 5; ++p) {
      SolCard* card = P(p)->GetTopCard();
      if (card != nullptr && P(kTrick)->CanAccept(card)) return p;
    }
    return -1;
  }
};

std::vector<CardId> Deal(const std::vector<CardId>& hand, CardId turned,
                         const std::vector<CardId>& stock) {
  std::vector<CardId> order = hand;
  order.push_back(turned);
  for (const CardId& id : stock) order.push_back(id);
  return order;
}

TEST_F(EuchreTest, TheDealOpensTheBidDialogAndNoCardPlaysBeforeTrump) {
  Stack(Deal({{1, kSpades}, {13, kSpades}, {12, kSpades}, {11, kHearts}, {10, kClubs}},
             {9, kDiamonds}, {}));
  EnterAndDeal();
  ASSERT_NE(E(), nullptr);
  EXPECT_EQ(G()->deck->Size(), 24);
  for (int32_t p = 0; p < 5; ++p) {
    ASSERT_EQ(P(p)->Size(), 1);
    EXPECT_TRUE(P(p)->GetTopCard()->IsFaceUp());
  }
  ASSERT_EQ(P(kTurned)->Size(), 1);
  EXPECT_EQ(P(kTurned)->GetTopCard()->GetSuit(), kDiamonds);
  EXPECT_EQ(G()->stock->GetCount(), 18);
  ASSERT_NE(E()->GetBidDialog(), nullptr);
  EXPECT_TRUE(E()->GetBidDialog()->IsShown());
  EXPECT_EQ(E()->GetBidDialog()->left, 401);
  EXPECT_FALSE(G()->GetUndoButton()->IsShown());
  DrawnShot("euchre_bid");
  // No card is taken before a trump is chosen.
  Play(0);
  EXPECT_EQ(P(kTrick)->Size(), 0);
  EXPECT_EQ(P(0)->Size(), 1);
}

TEST_F(EuchreTest, AnOrderedUpNineIsTheComputersFirstCardAndWinsTheTrick) {
  Stack(Deal({{1, kSpades}, {13, kSpades}, {12, kSpades}, {11, kHearts}, {10, kClubs}},
             {9, kDiamonds}, {{10, kSpades}, {9, kSpades}}));
  EnterAndDeal();
  OrderUp();
  EXPECT_EQ(E()->trumpSuit, kDiamonds);
  EXPECT_FALSE(E()->GetBidDialog()->IsShown());
  EXPECT_TRUE(E()->GetTrumpMarker()->IsShown());
  EXPECT_EQ(E()->GetTrumpMarker()->GetView(), 27687);
  PlayCard({1, kSpades});
  // The turned nine came to the computer's pile, trumped and won; the
  // computer then led the ten of spades from the stock.
  EXPECT_EQ(E()->GetTricksWon(), 0);
  EXPECT_EQ(E()->playerLeads, 0);
  ASSERT_EQ(P(kComputer)->Size(), 1);
  EXPECT_EQ(tabletest::PlainRank(*P(kComputer)->GetTopCard()), 10);
  DrawnShot("euchre_play");
  EXPECT_EQ(P(kTurned)->Size(), 0);
  EXPECT_EQ(G()->stock->GetCount(), 17);
  // The player must follow spades: the King wins.
  EXPECT_FALSE(P(kTrick)->CanAccept(P(4)->GetTopCard()));
  PlayCard({13, kSpades});
  EXPECT_EQ(E()->GetTricksWon(), 1);
  EXPECT_EQ(E()->playerLeads, 1);
}

TEST_F(EuchreTest, APassedCardComesBackAsTheComputersLastCard) {
  Stack(Deal({{1, kSpades}, {13, kSpades}, {12, kSpades}, {11, kHearts}, {10, kClubs}},
             {9, kDiamonds}, {}));
  EnterAndDeal();
  SolCard* turned = P(kTurned)->GetTopCard();
  E()->GetBidDialog()->GetDoubleStakes()->Check();
  Pass();
  EXPECT_EQ(E()->doubleStakes, 1);
  ASSERT_NE(E()->GetTrumpDialog(), nullptr);
  EXPECT_TRUE(E()->GetTrumpDialog()->IsShown());
  EXPECT_EQ(E()->GetTrumpDialog()->left, 360);
  EXPECT_FALSE(E()->GetTrumpDialog()->GetSuitButton(kDiamonds)->IsEnabled());
  EXPECT_TRUE(E()->GetTrumpDialog()->GetSuitButton(kHearts)->IsEnabled());
  DrawnShot("euchre_trump");
  EXPECT_FALSE(turned->IsShown());
  EXPECT_EQ(G()->deck->SolCardAt(0), turned);
  EXPECT_EQ(P(kTurned)->Size(), 0);
  ClickOn(E()->GetTrumpDialog()->GetSuitButton(kHearts));
  EXPECT_EQ(E()->trumpSuit, kHearts);
  EXPECT_FALSE(E()->GetTrumpDialog()->IsShown());
  EXPECT_EQ(G()->stock->GetCount(), 18);
  // The box shows unchecked the next time the bid dialog opens.
  E()->ShowEuchreDialog(1);
  EXPECT_FALSE(E()->GetBidDialog()->GetDoubleStakes()->IsChecked());
}

TEST_F(EuchreTest, TheLeftBowerLedIsTrumpAndTheComputerTurnsUntilATrump) {
  // Trump hearts: the Jack of diamonds is the left bower.
  Stack(Deal(
      {{11, kDiamonds}, {13, kSpades}, {12, kSpades}, {9, kClubs}, {10, kClubs}}, {9, kDiamonds},
      // The first stock card is passed over when the turned card goes
      // under the stock (the deck's index stays where it was).
      {{12, kClubs}, {10, kDiamonds}, {9, kSpades}, {1, kClubs}, {12, kDiamonds}, {13, kHearts}}));
  EnterAndDeal();
  Pass();
  ClickOn(E()->GetTrumpDialog()->GetSuitButton(kHearts));
  ASSERT_EQ(E()->trumpSuit, kHearts);
  PlayCard({11, kDiamonds});
  // A diamond (the bower's printed suit) does not end the turn; four cards
  // that neither follow nor trump, then the King of hearts.
  ASSERT_EQ(P(kComputer)->Size(), 0);  // the trick was resolved
  EXPECT_EQ(E()->GetTricksWon(), 1);   // the left bower beats the King
  EXPECT_EQ(G()->stock->GetCount(), 13);
}

TEST_F(EuchreTest, FollowingSuitWithTheLeftBower) {
  // Trump spades: the Jack of clubs is the left bower.
  Stack(Deal({{11, kClubs}, {9, kClubs}, {1, kHearts}, {10, kHearts}, {12, kHearts}}, {9, kSpades},
             {}));
  EnterAndDeal();
  OrderUp();
  ASSERT_EQ(E()->trumpSuit, kSpades);
  E()->playerLeads = 0;
  // Trump led: the left bower is the only trump and must be played.
  Put({10, kSpades}, kComputer);
  EXPECT_TRUE(P(kTrick)->CanAccept(P(0)->GetTopCard()));
  for (int32_t p = 1; p < 5; ++p) EXPECT_FALSE(P(kTrick)->CanAccept(P(p)->GetTopCard())) << p;
  // Clubs (the left bower's printed suit) led: the nine of clubs follows,
  // and the left bower is taken too, as the rules have it; a heart is not.
  Put({13, kClubs}, kComputer);
  EXPECT_TRUE(P(kTrick)->CanAccept(P(1)->GetTopCard()));
  EXPECT_TRUE(P(kTrick)->CanAccept(P(0)->GetTopCard()));
  EXPECT_FALSE(P(kTrick)->CanAccept(P(2)->GetTopCard()));
  // A suit the player cannot follow: any card.
  Put({1, kDiamonds}, kComputer);
  for (int32_t p = 0; p < 5; ++p) EXPECT_TRUE(P(kTrick)->CanAccept(P(p)->GetTopCard())) << p;
}

TEST_F(EuchreTest, TheStockRunningOutCreditsTheCardsStillHeld) {
  Stack(Deal({{1, kSpades}, {13, kSpades}, {12, kSpades}, {11, kHearts}, {10, kClubs}},
             // (The first stock card is passed over when the turned card
             // goes under the stock.)
             {9, kDiamonds}, {{12, kClubs}, {9, kSpades}}));
  EnterAndDeal();
  Pass();
  ClickOn(E()->GetTrumpDialog()->GetSuitButton(kSpades));
  G()->stock->SetCount(1);
  PlayCard({1, kSpades});
  // The computer's last card (the nine of spades) loses; the player still
  // holds four cards, all counted: five tricks, two points.
  EXPECT_EQ(E()->GetTricksWon(), 5);
  EXPECT_EQ(E()->GetPlayerPoints(), 2);
  ASSERT_NE(E()->GetHandDialog(), nullptr);
  EXPECT_TRUE(E()->GetHandDialog()->IsShown());
  EXPECT_STREQ(E()->GetHandDialog()->GetNumber(0)->GetText(), "5");
  EXPECT_STREQ(E()->GetHandDialog()->GetNumber(1)->GetText(), "0");
  EXPECT_STREQ(E()->GetHandDialog()->GetNumber(2)->GetText(), "2");
  EXPECT_STREQ(E()->GetHandDialog()->GetNumber(4)->GetText(), "2");
  DrawnShot("euchre_hand");
  // OK deals the next hand, the points kept.
  ClickOn(E()->GetHandDialog()->GetOkButton());
  EXPECT_EQ(E()->GetPlayerPoints(), 2);
  EXPECT_EQ(P(0)->Size(), 1);
  EXPECT_TRUE(E()->GetBidDialog()->IsShown());
}

TEST_F(EuchreTest, TheComputersLastLeadIsAnsweredBeforeTheHandEnds) {
  Stack(Deal({{1, kSpades}, {13, kSpades}, {12, kSpades}, {11, kHearts}, {10, kClubs}},
             {9, kDiamonds}, {{10, kDiamonds}, {1, kHearts}}));
  EnterAndDeal();
  OrderUp();
  G()->stock->SetCount(1);
  PlayCard({10, kClubs});  // the nine of diamonds trumps it; the computer leads
  ASSERT_EQ(E()->playerLeads, 0);
  ASSERT_EQ(G()->stock->GetCount(), 0);
  ASSERT_EQ(P(kComputer)->Size(), 1);
  // The hand waits for the player's answer to that last lead.
  EXPECT_EQ(P(0)->Size(), 1);
  EXPECT_TRUE(E()->GetHandDialog() == nullptr || !E()->GetHandDialog()->IsShown());
  // The Jack of hearts (the left bower, the only card that follows the
  // trump led) beats the ten; the three cards left count for the player:
  // four tricks, one point.
  EXPECT_FALSE(P(kTrick)->CanAccept(P(0)->GetTopCard()));
  PlayCard({11, kHearts});
  EXPECT_EQ(E()->GetTricksWon(), 4);
  EXPECT_EQ(E()->GetPlayerPoints(), 1);
  EXPECT_TRUE(E()->GetHandDialog()->IsShown());
}

TEST_F(EuchreTest, DoubleStakesAndTheWinAtTen) {
  Stack(Deal({{1, kSpades}, {13, kSpades}, {12, kSpades}, {11, kHearts}, {10, kClubs}},
             {9, kDiamonds}, {{12, kClubs}, {9, kSpades}}));
  EnterAndDeal();
  E()->GetBidDialog()->GetDoubleStakes()->Check();
  Pass();
  ClickOn(E()->GetTrumpDialog()->GetSuitButton(kSpades));
  ASSERT_EQ(E()->doubleStakes, 1);
  // Nine points and a hand of five doubled: the win.
  const std::vector<uint8_t> nine = [&] {
    G()->WriteSaveRecord();
    std::vector<uint8_t> r(G()->GetSaveRecord(), G()->GetSaveRecord() + G()->GetSaveRecordSize());
    r[EuchreSol::kPlayerPointsAt] = 9;
    return r;
  }();
  LoadRecord(nine);
  ASSERT_EQ(E()->GetPlayerPoints(), 9);
  G()->stock->SetCount(1);
  PlayCard({1, kSpades});
  EXPECT_EQ(E()->GetPlayerPoints(), 13);
  EXPECT_TRUE(G()->IsWon());
  EXPECT_TRUE(G()->gameOver);
  EXPECT_LT(RunUntilStandings(600), 600);
  // The next deal starts at 0 to 0.
  Redeal();
  EXPECT_EQ(E()->GetPlayerPoints(), 0);
  EXPECT_EQ(E()->GetComputerPoints(), 0);
}

TEST_F(EuchreTest, ASavedHandOpensAsItWasAndATrickInPlayIsNotSaved) {
  Stack(Deal({{11, kDiamonds}, {13, kSpades}, {12, kSpades}, {9, kClubs}, {10, kClubs}},
             {9, kHearts}, {{10, kDiamonds}, {9, kSpades}, {1, kClubs}}));
  EnterAndDeal();
  OrderUp();
  PlayCard({13, kSpades});
  EXPECT_EQ(G()->SaveRefusal(), nullptr);
  G()->WriteSaveRecord();
  const std::vector<uint8_t> saved(G()->GetSaveRecord(),
                                   G()->GetSaveRecord() + G()->GetSaveRecordSize());
  ASSERT_EQ(saved.size(), 1352u);
  EXPECT_EQ(saved[88], EuchreSol::kNumber);
  EXPECT_EQ(SolSaveRecord::CheckFor(*G(), saved.data(), saved.size()), SolSaveRecord::Error::kNone);
  std::string piles;
  for (int32_t p = 0; p < 8; ++p) piles += tabletest::PileCodes(P(p)) + "|";
  const int32_t leads = E()->playerLeads, tricks = E()->GetTricksWon();
  Redeal();
  std::copy(saved.begin(), saved.end(), G()->GetSaveRecord());
  G()->ReadSaveRecord();
  G()->WriteSaveRecord();
  EXPECT_EQ(std::vector<uint8_t>(G()->GetSaveRecord(), G()->GetSaveRecord() + 1352), saved);
  RunUntilIdle(1200);
  std::string after;
  for (int32_t p = 0; p < 8; ++p) after += tabletest::PileCodes(P(p)) + "|";
  EXPECT_EQ(after, piles);
  EXPECT_EQ(E()->trumpSuit, kHearts);
  EXPECT_EQ(E()->playerLeads, leads);
  EXPECT_EQ(E()->GetTricksWon(), tricks);
  EXPECT_FALSE(E()->GetBidDialog()->IsShown());
  EXPECT_TRUE(E()->GetTrumpMarker()->IsShown());
  // A trick with several of the computer's cards is not saved.
  P(kComputer)->AddCard(G()->deck->SolCardAt(0));
  P(kComputer)->AddCard(G()->deck->SolCardAt(1));
  EXPECT_NE(G()->SaveRefusal(), nullptr);
  // A damaged trump suit is refused with the record.
  std::vector<uint8_t> bad = saved;
  bad[EuchreSol::kTrumpAt] = 7;
  EXPECT_EQ(SolSaveRecord::CheckFor(*G(), bad.data(), bad.size()), SolSaveRecord::Error::kOwnValue);
}

// A whole game to 10 with the mouse: each hand ordered up, every trick
// answered with the first legal card, each hand dialog's OK, until a side
// has 10; then the standings count the game once.
TEST_F(EuchreTest, AGameToTenThroughTheDialogs) {
  Solitaire_Game::SetShuffleHook(&tabletest::SeedOneShuffle);
  Solitaire_Game::SetStandingsOpener(&OpenSolStandings);
  EnterAndDeal();
  const uint32_t before = solstats::ReadWord(EuchreSol::kNumber);
  int32_t hands = 0;
  for (int32_t step = 0; step < 400 && !G()->gameOver; ++step) {
    if (E()->GetBidDialog() != nullptr && E()->GetBidDialog()->IsShown()) {
      OrderUp();
      ++hands;
      continue;
    }
    if (E()->GetHandDialog() != nullptr && E()->GetHandDialog()->IsShown()) {
      ClickOn(E()->GetHandDialog()->GetOkButton());
      continue;
    }
    const int32_t pile = LegalPile();
    if (pile >= 0) {
      Play(pile);
    } else {
      Frames(20);
    }
  }
  ASSERT_TRUE(G()->gameOver);
  EXPECT_GE(hands, 2);
  EXPECT_TRUE(E()->GetPlayerPoints() >= 10 || E()->GetComputerPoints() >= 10);
  for (int32_t i = 0; i < 3000 && G()->standingsDialog == nullptr; ++i) Frame();
  ASSERT_NE(G()->standingsDialog, nullptr);
  EXPECT_EQ(solstats::ReadWord(EuchreSol::kNumber) >> 16, (before >> 16) + 1);
}

}  // namespace

namespace {

// A player who picks at random among the legal choices, against the
// computer: the computer only turns stock cards, so the games measure how
// the deal and the rules share the points. The test command plays a small
// seeded sample; VARDEK_EUCHRE_GAMES sets the count for a long run by hand,
// whose figures go to the log.
uint32_t gHarnessSeed = 1;
void HarnessShuffle(Solitaire_Deck& deck) { deck.ShuffleWithSeed(gHarnessSeed++); }

class EuchreHarness : public EuchreTest {
 protected:
  template <typename T>
  T Pick(const std::vector<T>& choices) {
    return choices[static_cast<size_t>(rng() % choices.size())];
  }
  // Plays one game to its end; true when the player won it.
  bool PlayOneGame() {
    for (int32_t step = 0; step < 2000 && !G()->gameOver; ++step) {
      if (E()->GetBidDialog() != nullptr && E()->GetBidDialog()->IsShown()) {
        if (rng() % 8 == 0) ClickOn(E()->GetBidDialog()->GetDoubleStakes());
        if (rng() % 2 == 0) {
          OrderUp();
        } else {
          Pass();
        }
        continue;
      }
      if (E()->GetTrumpDialog() != nullptr && E()->GetTrumpDialog()->IsShown()) {
        std::vector<kivButton*> suits;
        for (int32_t s = 0; s < 4; ++s) {
          kivButton* b = E()->GetTrumpDialog()->GetSuitButton(s);
          if (b != nullptr && b->IsShown() && b->IsEnabled()) suits.push_back(b);
        }
        if (suits.empty()) break;
        ClickOn(Pick(suits));
        continue;
      }
      if (E()->GetHandDialog() != nullptr && E()->GetHandDialog()->IsShown()) {
        ClickOn(E()->GetHandDialog()->GetOkButton());
        continue;
      }
      std::vector<int32_t> legal;
      for (int32_t p = 0; p < 5; ++p) {
        SolCard* card = P(p)->GetTopCard();
        if (card != nullptr && P(kTrick)->CanAccept(card)) legal.push_back(p);
      }
      if (legal.empty()) {
        Frames(20);
      } else {
        Play(Pick(legal));
      }
    }
    return E()->GetPlayerPoints() >= 10;
  }
  std::mt19937 rng;
};

TEST_F(EuchreHarness, RandomLegalPlayAgainstTheComputerEndsEveryGame) {
  gHarnessSeed = 1;
  Solitaire_Game::SetShuffleHook(&HarnessShuffle);
  const char* text = std::getenv("VARDEK_EUCHRE_GAMES");
  const int32_t games = text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : 2;
  int32_t won = 0, playerPoints = 0, computerPoints = 0;
  for (int32_t g = 0; g < games; ++g) {
    rng.seed(static_cast<uint32_t>(g + 1));
    if (g == 0) {
      EnterAndDeal();
    } else {
      Redeal();
    }
    const bool playerWon = PlayOneGame();
    ASSERT_TRUE(G()->gameOver) << "game " << g << " did not end";
    EXPECT_TRUE(E()->GetPlayerPoints() >= 10 || E()->GetComputerPoints() >= 10);
    if (playerWon) ++won;
    playerPoints += E()->GetPlayerPoints();
    computerPoints += E()->GetComputerPoints();
    RunUntilStandings(600);
  }
  std::printf("Euchre solitaire: a random-legal player won %d of %d games, %d points to %d\n", won,
              games, playerPoints, computerPoints);
}

}  // namespace
