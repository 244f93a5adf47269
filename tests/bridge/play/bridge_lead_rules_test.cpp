// The opening lead's suit values, grades and cards against no trump and
// against a suit contract.
#include <gtest/gtest.h>

#include "bridge/ai/BridgeLeadRules.h"
#include "tests/bridge/play/BridgePlayFixture.h"

namespace bridgeplay {
namespace {

using testing::Card;
using testing::Hand;

LeadContext Lead(const std::string& hand, int32_t trump) {
  LeadContext c;
  c.hand = Hand(hand);
  c.trumpSuit = trump;
  return c;
}

TEST(BridgeLeadRules, LeadCardOfAHolding) {
  struct Case {
    const char* holding;  // spades
    bool noTrump;
    const char* card;
  };
  const Case cases[] = {
      {"K74", true, "SK"},  {"974", true, "S4"},    {"AKQ5", true, "SA"}, {"KQJ3", true, "SK"},
      {"QJT", true, "SQ"},  {"Q8642", true, "S4"},  {"AKJ3", true, "SK"}, {"AQJ3", true, "SQ"},
      {"AJT9", true, "SJ"}, {"AT98", true, "ST"},   {"KQT9", true, "SQ"}, {"KJT9", true, "SJ"},
      {"KT98", true, "ST"}, {"QT98", true, "ST"},   {"JT92", true, "SJ"}, {"T982", true, "ST"},
      {"K962", true, "S2"}, {"95", true, "S9"},     {"A74", false, "SA"}, {"KQ7", false, "SK"},
      {"742", false, "S2"}, {"Q8642", false, "S4"}, {"AK5", false, "SK"}, {"QJ5", false, "SQ"},
      {"JT3", false, "SJ"}, {"T93", false, "ST"},   {"8", false, "S8"},   {"K8642", false, "S4"},
  };
  for (const Case& k : cases) {
    const uint16_t h = Hand(k.holding)[3];
    const uint8_t got = k.noTrump ? NoTrumpLeadCard(h, 3) : SuitLeadCard(h, 3);
    EXPECT_EQ(got, Card(k.card)) << k.holding << (k.noTrump ? " at no trump" : " in a suit");
  }
}

TEST(BridgeLeadRules, SuitValues) {
  // Spades A-x-x values 10; hearts K-Q-x a sequence; a two-card suit of
  // small cards 43 - 2; a singleton 80 even when declarer showed it.
  LeadContext c = Lead("A74.KQJ.32.8", 1);
  EXPECT_EQ(SuitLeadValue(c, 3), 10);
  EXPECT_EQ(SuitLeadValue(c, 2), 73 + 2 + 1);
  EXPECT_EQ(SuitLeadValue(c, 1), 20);  // the trump suit
  c.trumpSuit = 2;
  EXPECT_EQ(SuitLeadValue(c, 1), 41);
  c.shownSuits[0][kLeadDeclarer] = 1;
  EXPECT_EQ(SuitLeadValue(c, 0), 80);
  c.shownSuits[1][kLeadDeclarer] = 1;
  c.shownSuits[1][kLeadDummy] = 1;
  EXPECT_EQ(SuitLeadValue(c, 1), 41 - 80);
  c.partnerBidSuits[3] = 1;
  EXPECT_EQ(SuitLeadValue(c, 3), 100);
}

TEST(BridgeLeadRules, NoTrumpValues) {
  LeadContext c = Lead("AK.Q8642.J5.T93", kNoTrump);
  EXPECT_EQ(NoTrumpLeadValue(c, 3), 20 + 7);
  EXPECT_EQ(NoTrumpLeadValue(c, 2), 50 + 2);
  c.shownSuits[3][kLeadDeclarer] = 1;
  c.shownSuits[2][kLeadDummy] = 1;
  c.shownSuits[0][kLeaderPartner] = 1;
  EXPECT_EQ(NoTrumpLeadValue(c, 3), 27 - 10);  // A-K loses only 10
  EXPECT_EQ(NoTrumpLeadValue(c, 2), 52 - 10);
  EXPECT_EQ(NoTrumpLeadValue(c, 0), 30 + 25);
}

// Grades by the gap to the best suit: no trump 8 and 15, suit 12 and 24;
// equal values go to the higher suit.
TEST(BridgeLeadRules, GradesByGap) {
  // No trump: spades 40 (led from the two), hearts K-x-x 33 (gap 7),
  // diamonds Q-x-x 32 (gap 8), clubs 30 (gap 10).
  LeadContext nt = Lead("8642.K53.Q53.764", kNoTrump);
  LeadGrades g = GradeLeads(nt);
  EXPECT_EQ(g.best, 3);
  EXPECT_EQ(g.grade[2], 2);
  EXPECT_EQ(g.grade[1], 1);
  EXPECT_EQ(g.grade[0], 1);
  EXPECT_EQ(RateLeadCard(nt, Card("S2")), 3);
  EXPECT_EQ(RateLeadCard(nt, Card("S4")), 0);
  EXPECT_EQ(RateLeadCard(nt, Card("HK")), 2);
  EXPECT_EQ(RateLeadCard(nt, Card("SA")), -1);
  EXPECT_EQ(ChooseLeadCard(nt), Card("S2"));
  nt.shownSuits[3][kLeadDeclarer] = 1;  // spades 20: gap 13 to hearts
  g = GradeLeads(nt);
  EXPECT_EQ(g.best, 2);
  EXPECT_EQ(g.grade[3], 1);
  nt.shownSuits[3][kLeadDeclarer] = 0;
  nt.hand = Hand("K53.K53.642.Q5");
  EXPECT_EQ(GradeLeads(nt).best, 3);  // spades and hearts 33: the higher suit
  // Suit contracts (clubs trumps), hearts against the best spades.
  struct Case {
    const char* hand;
    bool partnerShowedHearts;
    int32_t heartsGrade;
  };
  const Case cases[] = {
      {"JT9.432..", true, 2},   // 71 against partner's suit 60: gap 11
      {"JT2.43..", false, 1},   // 53 against two small cards 41: gap 12
      {"QJ5.T32..", false, 0},  // 55 against a lone ten 31: gap 24
  };
  for (const Case& k : cases) {
    LeadContext c = Lead(k.hand, 0);
    c.shownSuits[2][kLeaderPartner] = k.partnerShowedHearts ? 1 : 0;
    g = GradeLeads(c);
    EXPECT_EQ(g.best, 3) << k.hand;
    EXPECT_EQ(g.grade[2], k.heartsGrade) << k.hand;
  }
  // The trump suit is led only when everything else values less.
  LeadContext t = Lead("432.5432.76.432", 0);
  t.shownSuits[3][kLeadDeclarer] = t.shownSuits[2][kLeadDeclarer] = 1;
  t.shownSuits[1][kLeadDummy] = t.shownSuits[3][kLeadDummy] = 1;
  EXPECT_EQ(GradeLeads(t).best, 0);
}

}  // namespace
}  // namespace bridgeplay
