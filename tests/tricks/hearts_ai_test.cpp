// The Hearts computer player on small positions: its beliefs about moon
// shots, the pass choice, the card-picking rules, some leads, follows and
// discards; and a small seeded sample of whole games at every skill level
// (the full harness is bench/bench_hearts_ai).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/DebugLog.h"
#include "engine/Random.h"
#include "games/tricks/hearts/HeartsAI.h"
#include "games/tricks/hearts/HeartsSimulation.h"
#include "tests/tricks/HeartsFixtures.h"

namespace {

using namespace hearts;
using heartstest::C;
using heartstest::Cards;
using heartstest::PlayToTable;
using heartstest::Table;
using heartstest::Text;

std::string PassText(const std::array<Card, 3>& cards) {
  CardList list;
  for (Card c : cards) list.InsertSorted(c);
  return Text(list);
}

// A seed whose first coin flip (Next(2)) comes up `side`.
uint32_t SeedWithFirstFlip(uint32_t side) {
  for (uint32_t seed = 1;; ++seed) {
    Random r;
    r.Seed(seed);
    if (r.Next(2) == side) return seed;
  }
}

TEST(HeartsAIBeliefs, ABeginnerFormsNoBeliefsAndGuessesVoids) {
  HeartsTable t = Table({"5C 9D", "KC 3D", "QS 4D", "2H 5D"}, 0);
  t.pile = Cards("2H 3H 4H 5H 6H 7H 2C 3C");
  t.seats[1].handPoints = 6;
  HeartsAI ai;
  ai.tracing = false;
  Random r;
  r.Seed(3);
  for (int32_t observer = 0; observer < 4; ++observer) ai.UpdateMoonBelief(t, observer, 1, r);
  for (const HeartsSeat& s : t.seats) EXPECT_EQ(s.moonTarget, -1);
  ai.Focus(t, 0, 0, r);
  int32_t yes = 0;
  for (int32_t i = 0; i < 40; ++i) yes += ai.KnownVoid(2, trick::kClubs) ? 1 : 0;
  EXPECT_GT(yes, 0);
  EXPECT_LT(yes, 40);
  // An intermediate player goes by the recorded voids, and believes West,
  // who holds every point taken and more than five hearts of the pile.
  for (HeartsSeat& s : t.seats) s.skill = 1;
  ai.Focus(t, 0, 1, r);
  EXPECT_FALSE(ai.KnownVoid(2, trick::kClubs));
  ai.UpdateMoonBelief(t, 0, 1, r);
  EXPECT_EQ(t.seats[0].moonTarget, 1);
}

TEST(HeartsAIBeliefs, OnlyAnExpertMeansToShootAndSaysSo) {
  const char* hand = "AH KH QH JH 10H 9H 8H AS KS AC KC AD KD";
  for (int16_t skill : {1, 2}) {
    HeartsTable t = Table({hand}, skill);
    t.trickNumber = 0;
    HeartsAI ai;
    Random r;
    StartDebugCapture();
    ai.UpdateMoonBelief(t, 0, 0, r);
    const auto lines = StopDebugCapture();
    const bool said = std::find(lines.begin(), lines.end(),
                                "HEARTS: SOUTH is going to try to shoot the moon\n") != lines.end();
    EXPECT_EQ(t.seats[0].moonTarget, skill == 2 ? 0 : -1) << "skill " << skill;
    EXPECT_EQ(said, skill == 2) << "skill " << skill;
  }
}

struct PassCase {
  const char* what;
  const char* hand;
  const char* passed;  // in sort order; "" for a check on one card
  const char* kept;    // a card that must stay
};

TEST(HeartsAIPassing, TableOfPassChoices) {
  const PassCase cases[] = {
      {"the queen without a guard goes", "QS 2D 3D 4D 5D 6D 2C 3C 4C 5C 6C 7C 8C", "", nullptr},
      {"the queen with four low spades stays; the short minor suit goes",
       "QS 2S 3S 4S 5S 2D 3D 4D 2C 3C 4C 5C 6C", "2D 3D 4D", "QS"},
      {"queen, king and ace go, over high hearts", "QS KS AS 10H KH AH 2D 3D 4D 5D 2C 3C 4C",
       "QS KS AS", nullptr},
  };
  for (const PassCase& c : cases) {
    HeartsTable t = Table({c.hand});
    for (HeartsSeat& s : t.seats) s.passed = 0;
    HeartsAI ai;
    ai.tracing = false;
    Random r;
    r.Seed(11);
    const auto cards = ai.ChoosePass(t, 0, r);
    const std::string passed = PassText(cards);
    if (std::string(c.passed).empty()) {
      EXPECT_NE(passed.find("QS"), std::string::npos) << c.what << ": " << passed;
    } else {
      EXPECT_EQ(passed, c.passed) << c.what;
    }
    if (c.kept) {
      EXPECT_EQ(passed.find(c.kept), std::string::npos) << c.what;
    }
    EXPECT_NE(cards[0], cards[1]);
    EXPECT_NE(cards[1], cards[2]);
    EXPECT_NE(cards[0], cards[2]);
  }
}

TEST(HeartsAIPassing, BothClubsAndTheHigherOfTwoMiddleHearts) {
  HeartsTable t = Table({"2C 3C 2D 3D 4D 5D 6D 5H 8H 2S 3S 4S 5S"});
  t.seats[0].passed = 0;
  HeartsAI ai;
  ai.tracing = false;
  Random r;
  r.Seed(SeedWithFirstFlip(1));  // clubs are tried first
  EXPECT_EQ(PassText(ai.ChoosePass(t, 0, r)), "2C 3C 8H");
  // The marks: the two hearts 2 (the lower demoted by 10), the rest 0.
  EXPECT_EQ(ai.PassMarks()[7], 12);
  EXPECT_EQ(ai.PassMarks()[8], 2);
}

TEST(HeartsAIRules, CardPickingRules) {
  HeartsTable t = Table({"4D 9D KD 3C 5H 9H 2S 8S KS"});
  t.leader = 1;
  t.seats[1].hand = Cards("7D");
  PlayToTable(t, {"7D"});
  HeartsAI ai;
  Random r;
  ai.Focus(t, 0, 2, r);
  struct Rule {
    int32_t suit, rule;
    const char* card;
  } rules[] = {
      {trick::kDiamonds, 0, "9H"},
      {trick::kSpades, 1, "8S"},
      {trick::kDiamonds, 1, "KD"},
      {0, 2, "2S"},
      {0, 3, "9H"},
      {0, 4, ""},
      {trick::kDiamonds, 5, "KD"},
      {trick::kDiamonds, 6, "9D"},
      {trick::kDiamonds, 7, "4D"},
      {trick::kDiamonds, 8, "9D"},
      {0, 9, "KS"},
      {trick::kDiamonds, 10, "9D"},
      {trick::kDiamonds, 11, "4D"},
      {trick::kClubs, 12, ""},
      {0, 13, "2S"},
      {trick::kDiamonds, 14, ""},
  };
  for (const Rule& x : rules) {
    const Card got = ai.CardByRule(x.suit, x.rule);
    EXPECT_EQ(got.IsNull() ? std::string() : CardText(got), x.card) << "rule " << x.rule;
  }
  // The queen rule without the queen falls back to the highest of the suit.
  EXPECT_EQ(ai.PickByRule(trick::kDiamonds, 4, 5), C("KD"));
  EXPECT_TRUE(ai.PickByRule(trick::kDiamonds, 4, -1).IsNull());
}

TEST(HeartsAILead, TheQueenAloneLeadsAgainstAShooterElsewhere) {
  HeartsTable t = Table({"QS 5H 7H", "4D 6D 8D", "5D 7D 9D", "3D 10D JD"});
  t.trickNumber = 2;
  t.pile = Cards("2C 3C 4C 5C", false);
  t.seats[0].moonTarget = 1;
  HeartsAI ai;
  ai.tracing = false;
  Random r;
  EXPECT_EQ(ai.ChooseCard(t, 0, r), kQueenOfSpades);
}

// A card seat 0 chooses: its hand, the card led by seat 3 before it (none:
// seat 0 leads), the pile of finished tricks, the trick number and its moon
// belief.
struct PlayCase {
  const char* what;
  const char* hand;
  std::vector<std::string> table;  // from seat 3, the leader, before seat 0
  const char* pile;
  int16_t trick;
  int16_t moonTarget;  // seat 0's belief
  const char* expected;
};

HeartsTable TableOf(const PlayCase& c) {
  HeartsTable t = Table({c.hand});
  t.trickNumber = c.trick;
  t.pile = Cards(c.pile, false);
  if (!c.table.empty()) {
    t.leader = 3;
    PlayToTable(t, {c.table[0]});
  }
  t.seats[0].moonTarget = c.moonTarget;
  return t;
}

Card ChoiceOf(HeartsTable& t) {
  HeartsAI ai;
  ai.tracing = false;
  Random r;
  return ai.ChooseCard(t, 0, r);
}

TEST(HeartsAIFollow, TableOfFollowsAndDiscards) {
  using Case = PlayCase;
  const Case cases[] = {
      {"a lone queen follows spades", "QS 5H 9D", {"2S"}, "", 5, -1, "QS"},
      {"the queen drops under the ace up to trick 10",
       "QS 3S 5D",
       {"AS"},
       "2S 4S 5S 6S 7S 8S 9S 10S JS KS",
       10,
       3,
       "QS"},
      {"from trick 11 the ordinary lists",
       "QS 3S 5D",
       {"AS"},
       "2S 4S 5S 6S 7S 8S 9S 10S JS KS",
       11,
       3,
       "3S"},
      {"the highest diamond on trick 1 when void in clubs",
       "2D 5D 9D 3S 8S 2H 5H",
       {"2C"},
       "",
       1,
       -1,
       "9D"},
      {"the second highest spade when the highest is the queen",
       "2D 3S 8S QS 2H",
       {"2C"},
       "",
       1,
       -1,
       "8S"},
  };
  for (const Case& c : cases) {
    HeartsTable t = TableOf(c);
    EXPECT_EQ(CardText(ChoiceOf(t)), c.expected) << c.what;
  }
}

TEST(HeartsAIFollow, ABelievedShooterStillToPlayGetsTheHighestSpadeBelowTheQueen) {
  HeartsTable t = Table({"5S 9S 3D"});
  t.trickNumber = 4;
  t.leader = 3;
  PlayToTable(t, {"4S"});
  t.seats[0].moonTarget = 1;
  HeartsAI ai;
  ai.tracing = false;
  Random r;
  EXPECT_EQ(ai.ChooseCard(t, 0, r), C("9S"));
}

TEST(HeartsAIDiscard, TheQueenGoesBeforeHeartsWhenTheShooterIsBeaten) {
  HeartsTable t = Table({"QS 2S 5H 9H"});
  t.trickNumber = 5;
  t.leader = 1;
  PlayToTable(t, {"3C", "KC", "4C"});  // West, North, East
  t.seats[0].moonTarget = 1;
  t.seats[1].handPoints = 0;
  HeartsAI ai;
  ai.tracing = false;
  Random r;
  EXPECT_EQ(ai.ChooseCard(t, 0, r), kQueenOfSpades);
}

// The first trick's rule and an unbroken heart bind every plan: the
// computer player never names a card the game would refuse.
TEST(HeartsAILegality, EveryPlanKeepsToTheRulesOfTheLead) {
  const PlayCase cases[] = {
      {"no queen on the first trick against a shooter elsewhere",
       "2D 5D 8D 9D 3H 6H 9H 10H JH QH KH AH QS",
       {"2C"},
       "",
       1,
       1,
       "9D"},
      {"no heart on the first trick while shooting",
       "2D 3H 6H 9H 10H JH QH KH AH",
       {"2C"},
       "",
       1,
       0,
       "2D"},
      {"no heart lead before hearts are broken",
       "AC 2H 3H",
       {},
       "2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC 2D 3D 4D 5D",
       5,
       -1,
       "AC"},
  };
  for (const PlayCase& c : cases) {
    HeartsTable t = TableOf(c);
    const Card chosen = ChoiceOf(t);
    EXPECT_TRUE(IsLegalPlay(t, 0, chosen, nullptr)) << c.what << ": " << CardText(chosen);
    EXPECT_EQ(CardText(chosen), c.expected) << c.what;
  }
}

TEST(HeartsAIHarness, SeededGamesAtEverySkillStayLegal) {
  for (int16_t skill = 0; skill <= 2; ++skill) {
    for (uint32_t g = 0; g < 6; ++g) {
      HeartsSimulation sim(100 + g);
      std::array<SimulatedSeat, 4> seats{};
      for (SimulatedSeat& s : seats) s.skill = skill;
      const SimulationResult r = sim.PlayGame(seats);
      EXPECT_TRUE(r.finished) << "skill " << skill << " game " << g;
      EXPECT_EQ(r.badPasses, 0) << "skill " << skill << " game " << g;
      EXPECT_GE(*std::max_element(r.totals.begin(), r.totals.end()), kGameOverTotal);
      EXPECT_EQ(r.plays, r.hands * 52);
      // Null answers occur only in the corner cases the rules leave to the
      // first-legal-card fallback; no answer is refused.
      EXPECT_LT((r.cards.illegal + r.cards.nulls) * 20, r.plays);
      EXPECT_EQ(r.cards.illegal, 0) << "skill " << skill << " game " << g;
    }
  }
}

TEST(HeartsAIHarness, AnExpertTakesFarFewerPointsThanRandomPlayers) {
  int64_t top = 0, random = 0, hands = 0;
  for (uint32_t g = 0; g < 16; ++g) {
    HeartsSimulation sim(900 + g);
    std::array<SimulatedSeat, 4> seats{};
    for (int32_t i = 0; i < 4; ++i)
      seats[static_cast<size_t>(i)].random = i != static_cast<int32_t>(g % 4);
    const SimulationResult r = sim.PlayGame(seats);
    hands += r.hands;
    for (int32_t i = 0; i < 4; ++i)
      (i == static_cast<int32_t>(g % 4) ? top : random) += r.points[static_cast<size_t>(i)];
  }
  ASSERT_GT(hands, 0);
  // Per hand, the expert's points at most half of a random player's.
  EXPECT_LE(top * 3 * 2, random) << "expert " << top << ", random players " << random;
}

}  // namespace
