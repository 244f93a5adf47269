// The rules of a Gin hand: the scoring table (knock, gin, undercut, gin
// against gin, lay-offs, Oklahoma's spade doubling, the game bonus with
// its boxes, the shutout), the knock test and limits, the moves and their
// refusals, the turn of the first upcard and the end of a match.
#include <gtest/gtest.h>

#include "games/cribgin/gin/GinRules.h"
#include "tests/gin/GinFixtures.h"

using gin_test::C;
using gin_test::Hand;

namespace {

// Melds that take no lay-offs from the other hands below: A-2-3 of
// spades, 4-5-6 of clubs, 7-8-9 of hearts, and one loose card.
std::string Knocker(const char* loose) { return std::string("AS 2S 3S 4C 5C 6C 7H 8H 9H ") + loose; }
// Two sets and loose cards, or three sets and one.
std::string Other(const char* rest) { return std::string("TS TC TD JS JC JD ") + rest; }

GinTableState Table(const std::string& knocker, const std::string& other, int32_t knockerSeat = 1) {
  GinTableState t;
  t.seats[0].isComputer = 0;
  t.seats[1].isComputer = 1;
  t.seats[knockerSeat].hand = Hand(knocker);
  t.seats[1 - knockerSeat].hand = Hand(other);
  t.knocker = knockerSeat;
  t.knockPending = 1;
  t.current = knockerSeat;
  return t;
}

}  // namespace

TEST(GinScoring, HandsAndGames) {
  struct Case {
    const char* name;
    std::string knocker, other;
    int32_t gameType = gin::kGinRummy;
    const char* upcard = "";
    // Game scores and hands won before the hand: knocker, other.
    int32_t priorScore[2] = {0, 0};
    int32_t priorHands[2] = {0, 0};
    // Expected.
    bool knockerWins;
    int32_t deadwood[2];  // knocker, other (after lay-offs)
    int32_t layoff;       // the other's lay-off points
    int32_t gin, undercut, spades, handScore;
    int32_t gameTotal;    // the winner's, 0 while the game goes on
  };
  const Case cases[] = {
      {"knock", Knocker("5D"), Other("AD 2D 8C 9D"), 1, "", {}, {}, true, {5, 20}, 0, 0, 0, 0, 15, 0},
      {"gin", Knocker("TH"), Other("AD 2D 4H 5S"), 1, "", {}, {}, true, {0, 12}, 0, 25, 0, 0, 37, 0},
      {"undercut", Knocker("8D"), Other("KS KC KD 5S"), 1, "", {}, {}, false, {8, 5}, 0, 0, 25, 0, 28, 0},
      {"equal deadwood is an undercut", Knocker("7D"), Other("KS KC KD 7S"), 1, "", {}, {}, false,
       {7, 7}, 0, 0, 25, 0, 25, 0},
      {"gin against gin", Knocker("TH"), Other("QS QC QD QH"), 1, "", {}, {}, true, {0, 0}, 0, 25, 0, 0,
       25, 0},
      {"a lay-off undercuts", Knocker("5D"), Other("KS KC KD 4S"), 1, "", {}, {}, false, {5, 0}, 4, 0, 25,
       0, 30, 0},
      {"nothing lays off on gin", Knocker("TH"), Other("KS KC KD 4S"), 1, "", {}, {}, true, {0, 4}, 0, 25,
       0, 0, 29, 0},
      {"Oklahoma, spade upcard: doubled", Knocker("TH"), Other("AD 2D 4H 5S"), gin::kOklahomaGin, "7S", {},
       {}, true, {0, 12}, 0, 25, 0, 37, 74, 0},
      {"Oklahoma, heart upcard", Knocker("TH"), Other("AD 2D 4H 5S"), gin::kOklahomaGin, "KH", {}, {},
       true, {0, 12}, 0, 25, 0, 0, 37, 0},
      // 105 in 4 hands against 30 in 2: boxes 100 and 50.
      {"game bonus and boxes", Knocker("5D"), Other("AD 2D 8C 9D"), 1, "", {90, 30}, {3, 2}, true,
       {5, 20}, 0, 0, 0, 0, 15, 105 + 100 + 100 - 30 - 50},
      // The loser won no hand: the winner's score and bonus count twice.
      {"shutout", Knocker("5D"), Other("AD 2D 8C 9D"), 1, "", {95, 0}, {3, 0}, true, {5, 20}, 0, 0, 0, 0,
       15, 110 + 100 + 100 + 210},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GinTableState t = Table(c.knocker, c.other);
    t.options.gameType = c.gameType;
    if (*c.upcard) {
      t.upcardRank = C(c.upcard).Rank();
      t.upcardSuit = C(c.upcard).Suit();
    }
    GinScores& k = t.seats[1].scores;
    GinScores& o = t.seats[0].scores;
    k.gameScore = c.priorScore[0];
    o.gameScore = c.priorScore[1];
    k.handsWon = c.priorHands[0];
    o.handsWon = c.priorHands[1];
    const gin::HandResult r = gin::ScoreHand(t);
    EXPECT_EQ(r.deadwood[1], c.deadwood[0]);
    EXPECT_EQ(r.deadwood[0], c.deadwood[1]);
    EXPECT_EQ(o.layoffPoints, c.layoff);
    const GinScores& w = c.knockerWins ? k : o;
    const GinScores& l = c.knockerWins ? o : k;
    EXPECT_EQ(r.winner, c.knockerWins ? 1 : 0);
    EXPECT_EQ(t.dealer, r.winner);
    EXPECT_EQ(w.wonHand, 1);
    EXPECT_EQ(w.ginBonus, c.gin);
    EXPECT_EQ(w.undercutBonus, c.undercut);
    EXPECT_EQ(w.spadesBonus, c.spades);
    EXPECT_EQ(w.handScore, c.handScore);
    EXPECT_EQ(l.handScore, 0);
    EXPECT_EQ(w.gameScore, (c.knockerWins ? c.priorScore[0] : c.priorScore[1]) + c.handScore);
    EXPECT_EQ(r.gameOver, c.gameTotal != 0);
    EXPECT_EQ(w.gameTotal, c.gameTotal);
    EXPECT_EQ(w.matchTotal, c.gameTotal);
    EXPECT_EQ(w.gamesWon, c.gameTotal != 0 ? 1 : 0);
    if (c.gameTotal != 0) {
      EXPECT_EQ(w.gameBonus, 100);
      EXPECT_EQ(w.boxBonus, w.handsWon * 25);
      EXPECT_EQ(l.boxBonus, l.handsWon * 25);
      EXPECT_EQ(r.shutout, l.handsWon == 0);
    }
  }
}

TEST(GinScoring, KnockTestAndLimits) {
  // Gin Rummy knocks at 10 whatever the upcard; Oklahoma at the upcard's
  // value, an ace only with gin.
  EXPECT_EQ(gin::KnockLimitFor(gin::kGinRummy, 3), 10);
  EXPECT_EQ(gin::KnockLimitFor(gin::kOklahomaGin, 1), 0);
  EXPECT_EQ(gin::KnockLimitFor(gin::kOklahomaGin, 7), 7);
  EXPECT_EQ(gin::KnockLimitFor(gin::kOklahomaGin, 13), 10);

  struct Case {
    const char* name;
    std::string knocker, other;
    int32_t knockerSeat;
    int32_t limit;
    bool network;
    bool stands;
  };
  const Case cases[] = {
      {"within the limit", Knocker("9D"), Other("AD 2D 8C 9D"), 0, 10, false, true},
      {"the person over the limit", Knocker("KD"), Other("AD 2D 8C 9S"), 0, 7, false, false},
      // Refused unless the other hand has no more deadwood: he is undercut.
      {"the person over the limit, undercut", Knocker("KD"), Other("KS KC KH 5S"), 0, 7, false, true},
      {"over the limit in a network game", Knocker("KD"), Other("KS KC KH 5S"), 0, 7, true, false},
      {"the computer over the limit", Knocker("KD"), Other("KS KC KH 5S"), 1, 7, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GinTableState t = Table(c.knocker, c.other, c.knockerSeat);
    t.knockLimit = c.limit;
    EXPECT_EQ(gin::CheckKnock(t, c.network).stands, c.stands);
  }
  // A refused knock: the computer has seen the person's cards.
  GinTableState t = Table(Knocker("KD"), Other("AD 2D 8C 9S"), 0);
  t.knockLimit = 7;
  gin::RefuseKnock(t, false);
  EXPECT_EQ(t.knockPending, 0);
  EXPECT_EQ(t.knocker, -1);
  EXPECT_EQ(t.playedCards.Size(), 10);
}

TEST(GinRules, TheUpcardAndTheMoves) {
  Random random;
  random.Seed(7);
  GinTableState t;
  gin::NewMatch(t, gin::Options());
  gin::StartHand(t);
  EXPECT_FALSE(gin::Deal(t, Hand("AS 2S")));  // not a deck
  ASSERT_TRUE(gin::Deal(t, gin::ShuffledOrder(random)));
  EXPECT_EQ(t.phase, gin::kUpcard);
  EXPECT_EQ(t.current, 1);  // the non-dealer decides first
  EXPECT_EQ(t.seats[0].hand.Size(), 10);
  EXPECT_EQ(t.seats[1].hand.Size(), 10);
  EXPECT_EQ(t.StockCount(), 31);
  EXPECT_EQ(t.discard.Size(), 1);

  // The stock may not be drawn at the first turn; nothing is discarded yet.
  EXPECT_EQ(gin::CheckMove(t, gin::GetCardMove(true)), gin::Refusal::kWrongPhase);
  EXPECT_EQ(gin::CheckMove(t, gin::DiscardMove(t.seats[1].hand.At(0), false)), gin::Refusal::kWrongPhase);
  // Both pass: the non-dealer, who passed first, draws in phase 3.
  const Card upcard = t.DiscardTop();
  ASSERT_TRUE(gin::ApplyMove(t, gin::PassMove()));
  EXPECT_EQ(t.current, 0);
  EXPECT_EQ(t.phase, gin::kUpcard);
  EXPECT_EQ(t.seats[1].passedUpcard, upcard);
  ASSERT_TRUE(gin::ApplyMove(t, gin::PassMove()));
  EXPECT_EQ(t.current, 1);
  EXPECT_EQ(t.phase, gin::kDraw);
  EXPECT_EQ(gin::CheckMove(t, gin::PassMove()), gin::Refusal::kWrongPhase);
  ASSERT_TRUE(gin::ApplyMove(t, gin::GetCardMove(true)));
  EXPECT_EQ(t.phase, gin::kDiscard);
  EXPECT_EQ(t.StockCount(), 30);

  // A discard whose code names no card, or a card not in the hand, is refused.
  struct Refused {
    GinMove move;
    gin::Refusal why;
  };
  const Card notMine = t.seats[0].hand.At(0);
  GinMove badFlag = gin::DiscardMove(t.seats[1].hand.At(0), false);
  badFlag.bytes[gin::kKnockByte] = 7;
  for (const Refused& r : {Refused{gin::DiscardMove(Card(0), false), gin::Refusal::kUnknownCard},
                           Refused{gin::DiscardMove(Card(0x3E), false), gin::Refusal::kUnknownCard},
                           Refused{gin::DiscardMove(Card(0x4A), false), gin::Refusal::kUnknownCard},
                           Refused{gin::DiscardMove(notMine, false), gin::Refusal::kNotInHand},
                           Refused{badFlag, gin::Refusal::kBadFlag},
                           Refused{GinMove::OneByte(42, 0), gin::Refusal::kUnknownKind}}) {
    EXPECT_EQ(gin::CheckMove(t, r.move), r.why);
    const GinTableState before = t;
    EXPECT_FALSE(gin::ApplyMove(t, r.move));
    EXPECT_EQ(t.seats[1].hand, before.seats[1].hand);
  }
  const Card thrown = t.seats[1].hand.At(3);
  ASSERT_TRUE(gin::ApplyMove(t, gin::DiscardMove(thrown, false)));
  EXPECT_EQ(t.DiscardTop(), thrown);
  EXPECT_EQ(gin::NextAfterDiscard(t), gin::AfterDiscard::kNextTurn);
  EXPECT_EQ(t.current, 0);
  EXPECT_EQ(t.phase, gin::kDraw);
}

TEST(GinRules, TwoCardsLeftMakeADrawHand) {
  Random random;
  random.Seed(11);
  GinTableState t;
  gin::NewMatch(t, gin::Options());
  gin::StartHand(t);
  gin::Deal(t, gin::ShuffledOrder(random));
  gin::ApplyMove(t, gin::PassMove());
  gin::ApplyMove(t, gin::PassMove());
  gin::AfterDiscard next = gin::AfterDiscard::kNextTurn;
  int32_t turns = 0;
  while (next == gin::AfterDiscard::kNextTurn) {
    ASSERT_TRUE(gin::ApplyMove(t, gin::GetCardMove(true)));
    // Throw the card just drawn: nobody's hand changes.
    ASSERT_TRUE(gin::ApplyMove(t, gin::DiscardMove(t.deck.At(t.nextCard + 1), false)));
    next = gin::NextAfterDiscard(t);
    ++turns;
  }
  EXPECT_EQ(next, gin::AfterDiscard::kDrawHand);
  EXPECT_EQ(t.StockCount(), 2);
  EXPECT_EQ(turns, 29);
}

TEST(GinRules, MatchEnds) {
  GinTableState t;
  t.options.matchKind = gin::kGamesMatch;
  t.options.matchGames = 3;
  t.seats[0].scores.gamesWon = 1;
  t.seats[1].scores.gamesWon = 1;
  EXPECT_FALSE(gin::IsMatchOver(t));
  t.seats[1].scores.gamesWon = 2;  // three games whoever won them
  EXPECT_TRUE(gin::IsMatchOver(t));
  t.seats[0].scores.matchTotal = t.seats[1].scores.matchTotal = 300;
  EXPECT_EQ(gin::MatchWinner(t), -1);  // a tied games match
  t.seats[0].scores.matchTotal = 400;
  EXPECT_EQ(gin::MatchWinner(t), 0);   // the higher total, not the most games
  t.options.matchKind = gin::kPointsMatch;
  t.options.matchPoints = 500;
  EXPECT_FALSE(gin::IsMatchOver(t));
  t.seats[1].scores.matchTotal = 512;
  EXPECT_TRUE(gin::IsMatchOver(t));
  EXPECT_EQ(gin::MatchWinner(t), 1);
}
