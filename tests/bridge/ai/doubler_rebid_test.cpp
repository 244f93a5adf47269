// The doubler's second call after our takeout double and every advance:
// each template's members probed row by row on hands built for the
// member's own suits (every row a member keeps is reached, no other), the
// rules written out in full checked at their thresholds, the Part's edge
// hands, one call from every rule on random hands, and the template-built
// rules printed as the tables write them.
#include <gtest/gtest.h>

#include "tests/bridge/ai/RuleFileChecks.h"

namespace {

using bidtest::HandOf;
using bidtest::Probe;
using bidtest::ProbeRule;
using bidtest::RuleCase;

constexpr const char* kOneLevelTitle = "The doubler's rebid after a one-level advance or a redouble";
constexpr const char* kNotrumpClubTitle = "The doubler's rebid after a 1NT or 2C advance";
constexpr const char* kTwoRedTitle = "The doubler's rebid after a 2D or 2H advance";
constexpr const char* kSpadeJumpTitle = "The doubler's rebid after a 2S, 2NT or 3D advance";

// The suit of "SHDC" that is none of the three given.
char Fourth(char a, char b, char c) {
  for (char s : std::string("SHDC"))
    if (s != a && s != b && s != c) return s;
  return '-';
}

std::string Bid(const char* level, char suit) { return std::string(level) + suit; }

// A probe whose call is built at run time.
struct Expect {
  const char* row;
  std::string hand;
  std::string call;
};
void ProbeExpected(const char* rule, const std::vector<Expect>& expects) {
  std::vector<Probe> probes;
  for (const Expect& e : expects) probes.push_back({e.row, e.hand, e.call.c_str()});
  ProbeRule(rule, probes);
}

// ---- A suit among three: after the redouble, 1NT passed back, the cue bids ----

enum class Zero { None, Balanced, ThreeNT };
struct SuitChoice {
  const char* rule;
  char a, b, c;
  const char* level;   // the level of the three bids ("1" where the suit allows)
  const char* levels;  // the level of a, b and c when they differ, else null
  Zero zero;
};
const SuitChoice kSuitChoices[] = {
    {"RuleDoublerAfterRedoubleOverOneClub", 'H', 'S', 'D', nullptr, "111", Zero::None},
    {"RuleDoublerAfterRedoubleOverOneDiamond", 'H', 'S', 'C', nullptr, "112", Zero::None},
    {"RuleDoublerAfterRedoubleOverOneHeart", 'S', 'D', 'C', nullptr, "122", Zero::None},
    {"RuleDoublerAfterRedoubleOverOneSpade", 'H', 'D', 'C', "2", nullptr, Zero::None},
    {"RuleDoublerAfterOneNTAdvanceOverOneClub", 'H', 'S', 'D', "2", nullptr, Zero::Balanced},
    {"RuleDoublerAfterOneNTAdvanceOverOneDiamond", 'H', 'S', 'C', "2", nullptr, Zero::Balanced},
    {"RuleDoublerAfterOneNTAdvanceOverOneHeart", 'S', 'D', 'C', "2", nullptr, Zero::Balanced},
    {"RuleDoublerAfterOneNTAdvanceOverOneSpade", 'H', 'D', 'C', "2", nullptr, Zero::Balanced},
    {"RuleDoublerAfterTwoClubCueBid", 'H', 'S', 'D', "3", nullptr, Zero::ThreeNT},
    {"RuleDoublerAfterTwoDiamondCueBid", 'H', 'S', 'C', "3", nullptr, Zero::ThreeNT},
    {"RuleDoublerAfterTwoHeartCueBid", 'S', 'C', 'D', "3", nullptr, Zero::ThreeNT},
    {"RuleDoublerAfterTwoSpadeCueBid", 'H', 'C', 'D', "3", nullptr, Zero::ThreeNT},
};

TEST(DoublerRebid, SuitChoiceMembersKeepTheirRows) {
  for (const SuitChoice& m : kSuitChoices) {
    const char d = Fourth(m.a, m.b, m.c);
    auto bid = [&](int which) {
      const char suit = which == 0 ? m.a : which == 1 ? m.b : m.c;
      return m.levels ? std::string(1, m.levels[which]) + suit : Bid(m.level, suit);
    };
    auto hand = [&](const char* a, const char* b, const char* c, const char* rest) {
      return HandOf({{m.a, a}, {m.b, b}, {m.c, c}, {d, rest}});
    };
    const std::string a = bid(0), b = bid(1), c = bid(2);
    std::vector<Probe> probes = {
        {"1", hand("AK5432", "32", "432", "32"), a.c_str()},
        {"2", hand("32", "AK5432", "432", "32"), b.c_str()},
        {"3", hand("32", "32", "AK5432", "432"), c.c_str()},
        {"4", hand("AK432", "2", "5432", "432"), a.c_str()},
        {"5", hand("2", "AK432", "5432", "432"), b.c_str()},
        {"6", hand("2", "432", "AK432", "5432"), c.c_str()},
        {"7", hand("AK32", "2", "432", "65432"), a.c_str()},
        {"8", hand("2", "AK32", "432", "65432"), b.c_str()},
        {"9", hand("32", "32", "5432", "AK432"), c.c_str()},
    };
    if (m.zero == Zero::Balanced) probes.push_back({"0", "SK32.HQ32.DK32.CQ432", "P"});
    if (m.zero == Zero::ThreeNT) probes.push_back({"0", "SAK2.HAK2.DAK2.CAK32", "3NT"});
    ProbeRule(m.rule, probes);
  }
}

// ---- An advance passed back: raise, pass, or a suit of one's own ------------------

struct PassedBack {
  const char* rule;
  char adv, a, b;
  const char* raise;
  const char* aLevel;
  const char* bLevel;
  const char* last;  // the last resort (the one-level advances), null for Pass
};
const PassedBack kOneLevelAdvances[] = {
    {"RuleDoublerAfterOneHeartAdvanceOverOneClub", 'H', 'S', 'D', "2H", "1", "2", "2C"},
    {"RuleDoublerAfterOneHeartAdvanceOverOneDiamond", 'H', 'S', 'C', "2H", "1", "2", "2D"},
    {"RuleDoublerAfterOneSpadeAdvanceOverOneClub", 'S', 'H', 'D', "2S", "2", "2", "2C"},
    {"RuleDoublerAfterOneSpadeAdvanceOverOneDiamond", 'S', 'H', 'C', "2S", "2", "2", "2D"},
    {"RuleDoublerAfterOneSpadeAdvanceOverOneHeart", 'S', 'D', 'C', "2S", "2", "2", "2H"},
};
const PassedBack kTwoLevelAdvances[] = {
    {"RuleDoublerAfterTwoClubAdvanceOverOneDiamond", 'C', 'H', 'S', "3C", "2", "2", nullptr},
    {"RuleDoublerAfterTwoClubAdvanceOverOneHeart", 'C', 'S', 'D', "3C", "2", "2", nullptr},
    {"RuleDoublerAfterTwoClubAdvanceOverOneSpade", 'C', 'H', 'D', "3C", "2", "2", nullptr},
    {"RuleDoublerAfterTwoDiamondAdvanceOverOneHeart", 'D', 'S', 'C', "3D", "2", "3", nullptr},
    {"RuleDoublerAfterTwoDiamondAdvanceOverOneSpade", 'D', 'H', 'C', "3D", "2", "3", nullptr},
    {"RuleDoublerAfterTwoHeartAdvanceOverOneSpade", 'H', 'D', 'C', "3H", "3", "3", nullptr},
};

// The rows from the raise down to the suits: the one-level advances raise
// with five and show suits down to three cards, the two-level ones raise
// with six and stop at four.
std::vector<Expect> PassedBackProbes(const PassedBack& m) {
  const char d = Fourth(m.adv, m.a, m.b);
  auto hand = [&](const char* adv, const char* a, const char* b, const char* rest) {
    return HandOf({{m.adv, adv}, {m.a, a}, {m.b, b}, {d, rest}});
  };
  const std::string aBid = Bid(m.aLevel, m.a), bBid = Bid(m.bLevel, m.b);
  const bool oneLevel = m.last != nullptr;
  std::vector<Expect> out = {
      {"1", oneLevel ? hand("AK432", "32", "432", "432") : hand("AK5432", "32", "432", "32"), m.raise},
      // Three of the advance pass, even with six of a suit.
      {"2", hand("432", "AK5432", "32", "32"), "P"},
      {"3", hand("32", "AK5432", "32", "432"), aBid},
      {"4", hand("32", "32", "AK5432", "432"), bBid},
      {"5", hand("32", "AK432", "432", "432"), aBid},
      {"6", hand("32", "432", "AK432", "432"), bBid},
      {"7", hand("32", "AK32", "432", "5432"), aBid},
      {"8", hand("32", "432", "AK32", "5432"), bBid},
  };
  if (oneLevel) {
    out.push_back({"9", hand("32", "AK2", "32", "765432"), aBid});
    out.push_back({"10", hand("32", "32", "AK2", "765432"), bBid});
    out.push_back({"11", hand("32", "32", "32", "AK65432"), m.last});
  } else {
    out.push_back({"9", hand("32", "432", "432", "AK432"), "P"});
  }
  return out;
}

void ProbePassedBack(const PassedBack& m) { ProbeExpected(m.rule, PassedBackProbes(m)); }

TEST(DoublerRebid, PassedBackMembersKeepTheirRows) {
  for (const PassedBack& m : kOneLevelAdvances) ProbePassedBack(m);
  for (const PassedBack& m : kTwoLevelAdvances) ProbePassedBack(m);
  EXPECT_EQ(bid::FindRule("RuleDoublerAfterTwoHeartAdvanceOverOneSpade")->RowCount(), 5);
}

// ---- 1NT passed back over their opening and response ------------------------------------

TEST(DoublerRebid, UnbidSuitMembersKeepTheirRows) {
  const struct {
    const char* rule;
    char a, b, o1, o2;
  } members[] = {
      {"RuleDoublerAfterOneNTAdvanceOverClubsAndDiamonds", 'H', 'S', 'C', 'D'},
      {"RuleDoublerAfterOneNTAdvanceOverClubsAndHearts", 'S', 'D', 'C', 'H'},
      {"RuleDoublerAfterOneNTAdvanceOverClubsAndSpades", 'H', 'D', 'C', 'S'},
      {"RuleDoublerAfterOneNTAdvanceOverDiamondsAndHearts", 'S', 'C', 'D', 'H'},
      {"RuleDoublerAfterOneNTAdvanceOverDiamondsAndSpades", 'H', 'C', 'D', 'S'},
      {"RuleDoublerAfterOneNTAdvanceOverHeartsAndSpades", 'D', 'C', 'H', 'S'},
  };
  for (const auto& m : members) {
    auto hand = [&](const char* a, const char* b, const char* o1, const char* o2) {
      return HandOf({{m.a, a}, {m.b, b}, {m.o1, o1}, {m.o2, o2}});
    };
    const std::string aBid = Bid("2", m.a), bBid = Bid("2", m.b);
    ProbeRule(m.rule, {{"0", "SK32.HQ32.DK32.CQ432", "P"},
                       {"1", hand("AK5432", "32", "432", "32"), aBid.c_str()},
                       {"2", hand("32", "AK5432", "432", "32"), bBid.c_str()},
                       {"3", hand("AK432", "2", "5432", "432"), aBid.c_str()},
                       {"4", hand("2", "AK432", "5432", "432"), bBid.c_str()},
                       {"5", hand("AK32", "2", "5432", "5432"), "P"}});
  }
}

// ---- The free minor advance and the natural major advance ------------------------------

TEST(DoublerRebid, FreeMinorAdvanceMembersKeepTheirRows) {
  const struct {
    const char* rule;
    char m, u;  // the minor advanced, the unbid major ('-' for none)
  } members[] = {
      {"RuleDoublerAfterTwoClubAdvanceOverDiamondsAndMajor", 'C', 'S'},
      {"RuleDoublerAfterTwoClubAdvanceOverHeartsAndSpades", 'C', 'D'},
      {"RuleDoublerAfterTwoDiamondAdvanceOverClubsAndHearts", 'D', 'S'},
      {"RuleDoublerAfterTwoDiamondAdvanceOverClubsAndSpades", 'D', 'H'},
      {"RuleDoublerAfterTwoDiamondAdvanceOverHeartsAndSpades", 'D', '-'},
  };
  for (const auto& m : members) {
    const char o = m.u == '-' ? 'C' : m.u;
    std::string others;
    for (char s : std::string("SHDC"))
      if (s != m.m && s != o) others += s;
    auto hand = [&](const char* minor, const char* u, const char* x, const char* y) {
      return HandOf({{m.m, minor}, {o, u}, {others[0], x}, {others[1], y}});
    };
    const std::string game = Bid("5", m.m), two = Bid("2", o);
    ProbeRule(m.rule, {{"1", hand("AKQ32", "A2", "A32", "K32"), game.c_str()},   // 20
                       {"2", hand("AKQ432", "32", "A32", "K2"), game.c_str()},   // 16
                       {"3", hand("AJ32", "KJ2", "K32", "K32"), "3NT"},          // 15
                       {"4", hand("QJ32", "K32", "J32", "432"), "P"},
                       {"5", hand("32", "AK5432", "432", "32"), two.c_str()},
                       {"6", hand("32", "AK432", "5432", "32"), two.c_str()},
                       {"7", hand("432", "AK432", "432", "32"), "P"}});
  }
}

struct MajorAdvance {
  const char* rule;
  char m;
  char s1, s2;     // the six-card suits of the extra rows ('-' for none)
  const char* l1;  // the level of s1's bid, and of s2's
  const char* l2;
  bool four, d;    // the pass with four of the major; the five-card row
};
const MajorAdvance kMajorAdvances[] = {
    {"RuleDoublerAfterTwoHeartAdvanceOverOneClub", 'H', 'S', 'D', "2", "3", true, true},
    {"RuleDoublerAfterTwoHeartAdvanceOverOneDiamond", 'H', 'S', 'C', "2", "3", true, true},
    {"RuleDoublerAfterTwoHeartAdvanceOverClubsAndDiamonds", 'H', 'S', '-', "2", "", true, true},
    {"RuleDoublerAfterTwoHeartAdvanceOverClubsAndSpades", 'H', '-', '-', "", "", false, false},
    {"RuleDoublerAfterTwoHeartAdvanceOverDiamondsAndSpades", 'H', '-', '-', "", "", false, false},
    {"RuleDoublerAfterTwoHeartAdvanceOverDiamondsAndClubs", 'H', '-', '-', "", "", false, false},
    {"RuleDoublerAfterTwoHeartAdvanceOverSpadesAndClubs", 'H', '-', '-', "", "", false, false},
    {"RuleDoublerAfterTwoHeartAdvanceOverSpadesAndDiamonds", 'H', '-', '-', "", "", false, false},
    {"RuleDoublerAfterTwoSpadeAdvanceOverOneClub", 'S', 'H', 'D', "3", "3", true, false},
    {"RuleDoublerAfterTwoSpadeAdvanceOverOneDiamond", 'S', 'H', 'C', "3", "3", true, false},
    {"RuleDoublerAfterTwoSpadeAdvanceOverOneHeart", 'S', 'D', 'C', "3", "3", true, false},
    {"RuleDoublerAfterTwoSpadeAdvanceOverClubsAndDiamonds", 'S', 'H', '-', "3", "", true, false},
    {"RuleDoublerAfterTwoSpadeAdvanceOverClubsAndHearts", 'S', 'D', '-', "3", "", true, false},
    {"RuleDoublerAfterTwoSpadeAdvanceOverDiamondsAndHearts", 'S', 'C', '-', "3", "", true, false},
    {"RuleDoublerAfterTwoSpadeAdvanceOverDiamondsAndTwoHearts", 'S', '-', '-', "", "", false, false},
};

TEST(DoublerRebid, MajorAdvanceMembersKeepTheirRows) {
  for (const MajorAdvance& m : kMajorAdvances) {
    const char o = m.m == 'H' ? 'S' : 'H';
    // 16 with four of the major; five of it at 4; 15 with three of it and
    // every other suit holding 3 or more; four of it at 3.
    auto hand = [&](const char* major, const char* other, const char* d, const char* c) {
      return HandOf({{m.m, major}, {o, other}, {'D', d}, {'C', c}});
    };
    const std::string game = Bid("4", m.m);
    std::vector<Probe> probes = {
        {"1", hand("KQ32", "A32", "A32", "K32"), game.c_str()},
        {"2", hand("Q5432", "432", "432", "32"), game.c_str()},
        {"3", hand("K32", "K32", "KJ2", "AJ32"), "3NT"},
        {"4a", hand("J432", "Q32", "432", "432"), "P"},
        {"5", hand("32", "5432", "5432", "432"), "P"},
    };
    // The extra rows' hands: six of s1 (or s2) with two of the major; five
    // of s1 with two of the major.
    std::string six1, six2, five1, bid1 = Bid(m.l1, m.s1), bid2 = Bid(m.l2, m.s2);
    auto sixOf = [&](char suit) {
      std::map<char, std::string> suits = {{'S', "32"}, {'H', "32"}, {'D', "32"}, {'C', "32"}};
      suits[suit] = "AK5432";
      for (char s : std::string("SHDC"))
        if (s != suit && s != m.m) {
          suits[s] += "4";
          break;
        }
      return HandOf(suits);
    };
    if (m.s1 != '-') {
      six1 = sixOf(m.s1);
      probes.push_back({"4b", six1, bid1.c_str()});
    }
    if (m.s2 != '-') {
      six2 = sixOf(m.s2);
      probes.push_back({"4c", six2, bid2.c_str()});
    }
    if (m.d) {
      std::map<char, std::string> suits = {{'S', "432"}, {'H', "432"}, {'D', "432"}, {'C', "432"}};
      suits[m.m] = "32";
      suits[m.s1] = "AK432";
      five1 = HandOf(suits);
      probes.push_back({"4d", five1, bid1.c_str()});
    }
    SCOPED_TRACE(m.rule);
    // Without the pass with four, four weak cards of the major fall through.
    if (!m.four) {
      EXPECT_EQ(bidtest::RunRuleOn(m.rule, probes[3].hand).row, "5");
    }
    ProbeRule(m.rule, probes);
  }
}

// ---- Cue bids of two suits; the 2NT advance; the jump advances ----------------------

TEST(DoublerRebid, TwoSuitCueMembersKeepTheirRows) {
  const struct {
    const char* rule;
    char a, b;
    const char* threeNT;  // balanced and just enough in each suit
  } members[] = {
      {"RuleDoublerAfterDiamondCueBidOverOneClub", 'H', 'S', "SQ32.HQ32.DK32.CKJ32"},
      {"RuleDoublerAfterHeartCueBidOverClubsAndHearts", 'S', 'D', "SQ32.HK32.DQ32.CKJ32"},
      {"RuleDoublerAfterHeartCueBidOverDiamondsAndHearts", 'S', 'C', "SQ32.HK32.DKJ2.CQ432"},
      {"RuleDoublerAfterSpadeCueBidOverClubsAndSpades", 'H', 'D', "SK32.HQ32.DQ32.CKJ32"},
      {"RuleDoublerAfterSpadeCueBidOverDiamondsAndSpades", 'H', 'C', "SK32.HQ32.DKJ2.CQ432"},
      {"RuleDoublerAfterSpadeCueBidOverHeartsAndSpades", 'D', 'C', "SK32.HKJ2.DQ32.CQ432"},
      {"RuleDoublerAfterDiamondCueBidOverOneDiamond", 'H', 'S', "SQ32.HQ32.DKJ2.CQ432"},
  };
  for (const auto& m : members) {
    std::string rest;
    for (char s : std::string("SHDC"))
      if (s != m.a && s != m.b) rest += s;
    auto hand = [&](const char* a, const char* b, const char* x, const char* y) {
      return HandOf({{m.a, a}, {m.b, b}, {rest[0], x}, {rest[1], y}});
    };
    const std::string aBid = Bid("3", m.a), bBid = Bid("3", m.b);
    ProbeRule(m.rule, {{"1", m.threeNT, "3NT"},
                       {"2", hand("AK5432", "32", "432", "32"), aBid.c_str()},
                       {"3", hand("32", "AK5432", "432", "32"), bBid.c_str()},
                       {"4", hand("AK432", "32", "432", "432"), aBid.c_str()},
                       {"5", hand("32", "AK432", "432", "432"), bBid.c_str()},
                       {"6", hand("AK32", "32", "5432", "432"), aBid.c_str()},
                       {"7", hand("32", "32", "AK5432", "432"), bBid.c_str()}});
  }
}

TEST(DoublerRebid, TwoNTAdvanceMembersKeepTheirRows) {
  const struct {
    const char* rule;
    const char* held;   // the suits they have not bid
    const char* sixes;  // the six-card suits bid, in order
  } members[] = {
      {"RuleDoublerAfterTwoNTAdvanceOverOneClub", "SHD", "HSD"},
      {"RuleDoublerAfterTwoNTAdvanceOverOneDiamond", "SHC", "HSC"},
      {"RuleDoublerAfterTwoNTAdvanceOverOneHeart", "SDC", "SDC"},
      {"RuleDoublerAfterTwoNTAdvanceOverOneSpade", "HDC", "HDC"},
      {"RuleDoublerAfterTwoNTAdvanceOverClubsAndDiamonds", "SH", "HS"},
      {"RuleDoublerAfterTwoNTAdvanceOverClubsAndHearts", "SD", "SD"},
      {"RuleDoublerAfterTwoNTAdvanceOverClubsAndSpades", "HD", "HD"},
      {"RuleDoublerAfterTwoNTAdvanceOverDiamondsAndHearts", "SC", "SC"},
      {"RuleDoublerAfterTwoNTAdvanceOverDiamondsAndSpades", "HC", "HC"},
      {"RuleDoublerAfterTwoNTAdvanceOverHeartsAndSpades", "DC", "DC"},
  };
  for (const auto& m : members) {
    // 15 or more with 2 points and two cards in every suit held; a weak
    // balanced hand; six of each suit in turn; an unbalanced hand of no
    // six-card suit.
    const std::string held = m.held;
    std::map<char, std::string> strong;
    std::string rest;
    for (char s : std::string("SHDC"))
      if (held.find(s) == std::string::npos) rest += s;
    if (held.size() == 2) {
      strong = {{held[0], "AKQ2"}, {held[1], "AK32"}, {rest[0], "432"}, {rest[1], "32"}};
    } else {
      strong = {{held[0], "AK2"}, {held[1], "AK2"}, {held[2], "K432"}, {rest[0], "5432"}};
    }
    const std::string strongHand = HandOf(strong);
    std::vector<Probe> probes = {{"1", strongHand, "3NT"},
                                 {"2", "SQ32.HQ32.DQ432.CQ32", "P"},
                                 {"6", "S65432.H5432.D432.C2", "P"}};
    std::vector<std::string> hands, calls;
    for (char six : std::string(m.sixes)) {
      std::map<char, std::string> h = {{'S', "32"}, {'H', "32"}, {'D', "32"}, {'C', "32"}};
      h[six] = "Q65432";
      h[six == 'S' ? 'H' : 'S'] = "432";
      hands.push_back(HandOf(h));
      calls.push_back(Bid("3", six));
    }
    const char* labels[] = {"3", "4", "5"};
    for (size_t i = 0; i < hands.size(); ++i) probes.push_back({labels[i], hands[i], calls[i].c_str()});
    ProbeRule(m.rule, probes);
  }
}

// ---- Written-out rules, thresholds and the Part's edge hands --------------------------

const RuleCase kCases[] = {
    // After 1C XX P: five hearts and five spades by their points; five
    // diamonds before four-card majors.
    {"RuleDoublerAfterRedoubleOverOneClub", "SAK432.HQJ432.D32.C2", "1S", "5"},
    {"RuleDoublerAfterRedoubleOverOneClub", "SQJ432.HAK432.D32.C2", "1H", "4"},
    {"RuleDoublerAfterRedoubleOverOneClub", "SAK43.HQJ432.D432.C2", "1H", "4"},
    {"RuleDoublerAfterRedoubleOverOneClub", "SAK32.HQJ32.D65432", "1D", "6"},
    // After 1H XX P: six diamonds and six clubs by their points.
    {"RuleDoublerAfterRedoubleOverOneHeart", "S.H2.DAK5432.CQJ5432", "2D", "2"},
    {"RuleDoublerAfterRedoubleOverOneHeart", "S.H2.DQJ5432.CAK5432", "2C", "3"},
    // X 1D passed back after 1C.
    {"RuleDoublerAfterOneDiamondAdvanceOverOneClub", "SA2.HK32.DAK432.C432", "2D", "1"},
    {"RuleDoublerAfterOneDiamondAdvanceOverOneClub", "SAKQ2.HAK32.DJ432.C2", "P", "2"},
    {"RuleDoublerAfterOneDiamondAdvanceOverOneClub", "SQ32.H32.D432.CAK432", "P", "2"},
    {"RuleDoublerAfterOneDiamondAdvanceOverOneClub", "SAK5432.H432.D32.C32", "1S", "3"},
    {"RuleDoublerAfterOneDiamondAdvanceOverOneClub", "SAK5432.HQJ5432.D.C2", "1S", "3"},
    {"RuleDoublerAfterOneDiamondAdvanceOverOneClub", "S432.HAK5432.D32.C32", "1H", "4"},
    {"RuleDoublerAfterOneDiamondAdvanceOverOneClub", "SAK432.HQJ432.D32.C2", "1S", "5"},
    {"RuleDoublerAfterOneDiamondAdvanceOverOneClub", "S32.HAK432.D32.C5432", "1H", "6"},
    {"RuleDoublerAfterOneDiamondAdvanceOverOneClub", "SQJ32.HAK32.D32.C432", "1H", "7"},
    {"RuleDoublerAfterOneDiamondAdvanceOverOneClub", "SAK32.HQJ32.D32.C432", "1S", "8"},
    {"RuleDoublerAfterOneDiamondAdvanceOverOneClub", "SQJ2.HAK2.D32.C65432", "1H", "9"},
    {"RuleDoublerAfterOneDiamondAdvanceOverOneClub", "SAK2.HQJ2.D32.C65432", "1S", "10"},
    {"RuleDoublerAfterOneDiamondAdvanceOverOneClub", "S32.H32.D32.CAK65432", "2C", "11"},
    // X 1S passed back after 1H, short everywhere but hearts: 2H.
    {"RuleDoublerAfterOneSpadeAdvanceOverOneHeart", "S32.HAKQ5432.D32.C32", "2H", "11"},
    // Six diamonds and six clubs over their 1H: diamonds only with more points.
    {"RuleDoublerAfterOneSpadeAdvanceOverOneHeart", "S.H2.DQJ5432.CAK5432", "2C", "4"},
    {"RuleTwoSpadesWithFour", "SK432.HAK2.D432.C432", "2S", "1"},
    {"RuleTwoSpadesWithFour", "SK32.HAK32.D432.C432", "P", "2"},
    {"RuleTwoHeartsWithFour", "SAK2.HK432.D432.C432", "2H", "1"},
    {"RuleTwoHeartsWithFour", "SAK32.HK32.D432.C432", "P", "2"},
    // X 1NT after 1C: balanced passes; five-five majors by points; over
    // 1H four spades and six clubs bid clubs.
    {"RuleDoublerAfterOneNTAdvanceOverOneClub", "SAK432.HQJ432.D32.C2", "2S", "5"},
    {"RuleDoublerAfterOneNTAdvanceOverOneClub", "SQJ432.HAK432.D32.C2", "2H", "4"},
    {"RuleDoublerAfterOneNTAdvanceOverOneHeart", "SAK32.H2.D32.CQJ5432", "2C", "3"},
    // X 1NT after 1C 1D 2D: five-five majors of equal points: 2S.
    {"RuleDoublerAfterOneNTAdvanceOverClubsAndDiamonds", "SAK432.HAK432.D32.C2", "2S", "4"},
    // X 2C passed back after 1D: three clubs pass; two clubs and four-four
    // majors of equal points: 2S.
    {"RuleDoublerAfterTwoClubAdvanceOverOneDiamond", "SAK32.HAK2.D432.C432", "P", "2"},
    {"RuleDoublerAfterTwoClubAdvanceOverOneDiamond", "SAK32.HAK32.D5432.C2", "2S", "8"},
    // X 2C after 1D 1H P: 17 and five clubs bid game, 16 does not.
    {"RuleDoublerAfterTwoClubAdvanceOverDiamondsAndMajor", "SA32.HK2.DA32.CAKJ32", "5C", "1"},
    {"RuleDoublerAfterTwoClubAdvanceOverDiamondsAndMajor", "SA32.HK2.DQ32.CAQJ32", "P", "4"},
    // The club cue bid with 2 points in clubs: the suits decide.
    {"RuleDoublerAfterTwoClubCueBid", "SAK2.HAK32.DAK2.CQ32", "3H", "7"},
    // X 2D passed back after 1C.
    {"RuleDoublerAfterTwoDiamondAdvanceOverOneClub", "SA2.HK32.DAKJ32.CA32", "5D", "1"},
    {"RuleDoublerAfterTwoDiamondAdvanceOverOneClub", "SA2.H32.DAKQ432.CK32", "5D", "2"},
    {"RuleDoublerAfterTwoDiamondAdvanceOverOneClub", "SK2.HK32.DAQJ32.CK32", "3NT", "3"},
    {"RuleDoublerAfterTwoDiamondAdvanceOverOneClub", "SK2.HJ32.DAQJ32.CK32", "P", "4"},
    {"RuleDoublerAfterTwoDiamondAdvanceOverOneClub", "S32.HAK5432.D432.C32", "2H", "5"},
    {"RuleDoublerAfterTwoDiamondAdvanceOverOneClub", "SAK5432.H32.D432.C32", "2S", "6"},
    {"RuleDoublerAfterTwoDiamondAdvanceOverOneClub", "SAK432.H32.D432.C432", "P", "7"},
    {"RuleDoublerAfterTwoDiamondAdvanceOverOneClub", "S32.HAK432.D32.C5432", "2H", "8"},
    {"RuleDoublerAfterTwoDiamondAdvanceOverOneClub", "SAK432.HQJ432.D32.C2", "2S", "9"},
    {"RuleDoublerAfterTwoDiamondAdvanceOverOneClub", "SAK32.H32.D32.C65432", "P", "10"},
    // X 2D over 1H 2C and 1S 2C.
    {"RuleDoublerAfterTwoDiamondAdvanceOverHeartsAndClubs", "S32.H32.DAK5432.C432", "3D", "1"},
    {"RuleDoublerAfterTwoDiamondAdvanceOverHeartsAndClubs", "S32.HAK5432.D2.C5432", "2S", "2"},
    {"RuleDoublerAfterTwoDiamondAdvanceOverHeartsAndClubs", "SAK32.H432.D432.C432", "P", "3"},
    {"RuleDoublerAfterTwoDiamondAdvanceOverSpadesAndClubs", "S32.H32.DAK5432.C432", "3D", "1"},
    {"RuleDoublerAfterTwoDiamondAdvanceOverSpadesAndClubs", "SA32.HK432.D432.C432", "P", "2"},
    {"RuleDoublerAfterTwoDiamondAdvanceOverSpadesAndClubs", "SA5432.HK32.D32.C432", "P", "3"},
    {"RuleDoublerAfterTwoDiamondAdvanceOverSpadesAndClubs", "SA532.HK432.D32.C432", "2H", "4"},
    // X 2H over 1C passed back: four hearts bid game at 15, pass at 14.
    {"RuleDoublerAfterTwoHeartAdvanceOverOneClub", "SA32.HKQ32.DA32.CQ32", "4H", "1"},
    {"RuleDoublerAfterTwoHeartAdvanceOverOneClub", "SA32.HKQ32.DA32.CJ32", "P", "4a"},
    // X 2H over 1C 1S 2S: 15, three hearts, the other suits covered.
    {"RuleDoublerAfterTwoHeartAdvanceOverClubsAndSpades", "SK2.HKQ2.DQJ32.CAJ32", "3NT", "3"},
    {"RuleDoublerAfterTwoHeartAdvanceOverClubsAndSpades", "SQ2.HKQ2.DQJ32.CAK32", "P", "5"},
    // The heart cue bid: five diamonds before four spades and four clubs.
    {"RuleDoublerAfterTwoHeartCueBid", "SAK32.H.DAK432.CK432", "3D", "6"},
    // The 2D cue of 1C 1D with 2 points in clubs: a major at three.
    {"RuleDoublerAfterDiamondCueBidOverOneClub", "SAK2.HAK32.DAK2.CQ32", "3H", "6"},
    // X 2S passed back after 1C: 14 and four spades pass; five bid game; 15 and four game.
    {"RuleDoublerAfterTwoSpadeAdvanceOverOneClub", "SKQ32.HAJ2.DA32.C432", "P", "4a"},
    {"RuleDoublerAfterTwoSpadeAdvanceOverOneClub", "SKQ432.HAJ2.DA32.C32", "4S", "2"},
    {"RuleDoublerAfterTwoSpadeAdvanceOverOneClub", "SKQ32.HAQ2.DA32.C432", "4S", "1"},
    // Their weak 2D doubled and their 2H.
    {"RuleDoublerAfterTwoSpadeAdvanceOverWeakTwoDiamonds", "SKQ32.HA32.DA32.C432", "3S", "3"},
    {"RuleDoublerAfterTwoSpadeAdvanceOverWeakTwoDiamonds", "SKQ32.HA32.DA32.CQ32", "4S", "2"},
    {"RuleDoublerAfterTwoSpadeAdvanceOverWeakTwoDiamonds", "SAKQ.HAK32.DA32.C432", "P", "1"},
    // The spade cue with six hearts and six clubs: 3H.
    {"RuleDoublerAfterTwoSpadeCueBid", "S.HAK5432.D2.CAK5432", "3H", "1"},
    // 2NT: after 1C six-six majors with more points in spades bid 3S.
    {"RuleDoublerAfterTwoNTAdvanceOverOneClub", "SAK5432.HQ65432.D2.C", "3S", "4"},
    // 3NT over their weak 2H with 3 points in spades, diamonds and clubs; 2 in clubs passes.
    {"RuleThreeNTWith15AndSpadeDiamondClubHonours", "SK32.HAK2.DK432.CK32", "3NT", "1"},
    {"RuleThreeNTWith15AndSpadeDiamondClubHonours", "SK32.HAK2.DAK32.CQ32", "P", "2"},
    {"RuleThreeNTWith15AndSpadeHeartClubHonours", "SK32.HK32.DAK2.CK432", "3NT", "1"},
    {"RuleThreeNTWith15AndSpadeHeartClubHonours", "SK32.HK32.DAK2.CJ432", "P", "2"},
    {"RuleThreeNTWith15AndHeartDiamondClubHonours", "SAK2.HK32.DK32.CK432", "3NT", "1"},
    {"RuleThreeNTWith15AndHeartDiamondClubHonours", "SAK2.HK32.DK32.CQ432", "P", "2"},
    // The 3D cue of their weak 2D.
    {"RuleDoublerAfterDiamondCueBidOfWeakTwoDiamonds", "SQ32.HQ32.DK32.CQ432", "3NT", "1"},
    {"RuleDoublerAfterDiamondCueBidOfWeakTwoDiamonds", "SQJ2.HAK432.D32.C432", "4H", "2"},
    {"RuleDoublerAfterDiamondCueBidOfWeakTwoDiamonds", "SAK432.HAK432.D2.C32", "4S", "3"},
    {"RuleDoublerAfterDiamondCueBidOfWeakTwoDiamonds", "S32.HAK32.D432.C5432", "3H", "4"},
    {"RuleDoublerAfterDiamondCueBidOfWeakTwoDiamonds", "SAK32.HQJ32.D32.C432", "3S", "5"},
    {"RuleDoublerAfterDiamondCueBidOfWeakTwoDiamonds", "S32.HAK2.D5432.C5432", "3H", "6"},
    {"RuleDoublerAfterDiamondCueBidOfWeakTwoDiamonds", "SAK2.HQJ2.D5432.C432", "3S", "7"},
    // The 3D jump passed back after 1H: 17 and four diamonds; 16 and four
    // with the suits covered: 3NT.
    {"RuleDoublerAfterThreeDiamondAdvanceOverOneHeart", "SA32.HK32.DAK32.CK32", "5D", "1"},
    {"RuleDoublerAfterThreeDiamondAdvanceOverOneHeart", "SA32.HK32.DAQ32.CK32", "3NT", "3"},
};

TEST(DoublerRebid, WrittenOutRulesAndTheEdgeHands) {
  auto reached = bidtest::CheckRuleCases(kCases);
  bidtest::ExpectEveryRowReached({"RuleDoublerAfterOneDiamondAdvanceOverOneClub",
                                  "RuleDoublerAfterTwoDiamondAdvanceOverOneClub",
                                  "RuleDoublerAfterTwoDiamondAdvanceOverHeartsAndClubs",
                                  "RuleDoublerAfterTwoDiamondAdvanceOverSpadesAndClubs",
                                  "RuleDoublerAfterTwoSpadeAdvanceOverWeakTwoDiamonds",
                                  "RuleDoublerAfterDiamondCueBidOfWeakTwoDiamonds",
                                  "RuleTwoSpadesWithFour", "RuleTwoHeartsWithFour",
                                  "RuleThreeNTWith15AndSpadeHeartClubHonours",
                                  "RuleThreeNTWith15AndSpadeDiamondClubHonours",
                                  "RuleThreeNTWith15AndHeartDiamondClubHonours"},
                                 reached);
}

TEST(DoublerRebid, EveryRuleRatesOneCall) {
  bidtest::ExpectEveryRuleRatesOneCall(kOneLevelTitle, 12, 120, 145);
  bidtest::ExpectEveryRuleRatesOneCall(kNotrumpClubTitle, 16, 120, 146);
  bidtest::ExpectEveryRuleRatesOneCall(kTwoRedTitle, 22, 120, 147);
  bidtest::ExpectEveryRuleRatesOneCall(kSpadeJumpTitle, 29, 120, 148);
}

TEST(DoublerRebid, TemplateBuiltRulesPrintAsTheTablesWriteThem) {
  // The one-level advance over 1C, as the shared shape builds it.
  EXPECT_EQ(bid::FindRule("RuleDoublerAfterOneSpadeAdvanceOverOneHeart")->Print(),
            "RuleDoublerAfterOneSpadeAdvanceOverOneHeart\n"
            "  1 | len(S) >= 5 | -> 2S\n"
            "  2 | len(S) >= 3 | -> Pass\n"
            "  3 | len(D) >= 6 and (len(D) > len(C) or pts(D) > pts(C)) | -> 2D\n"
            "  4 | len(C) >= 6 | -> 2C\n"
            "  5 | len(D) >= 5 and (len(D) > len(C) or pts(D) > pts(C)) | -> 2D\n"
            "  6 | len(C) >= 5 | -> 2C\n"
            "  7 | len(D) >= 4 and (len(D) > len(C) or pts(D) > pts(C)) | -> 2D\n"
            "  8 | len(C) >= 4 | -> 2C\n"
            "  9 | len(D) >= 3 and (len(D) > len(C) or pts(D) > pts(C)) | -> 2D\n"
            "  10 | len(C) >= 3 | -> 2C\n"
            "  11 | otherwise | -> 2H\n");
  // Written out in full: the first redouble rule, and the 2C cue bid (3NT,
  // then the two-majors pattern at the three level).
  EXPECT_EQ(bid::FindRule("RuleDoublerAfterRedoubleOverOneClub")->Print(),
            "RuleDoublerAfterRedoubleOverOneClub\n"
            "  1 | len(H) >= 6 and (len(H) > len(S) or pts(H) > pts(S)) | -> 1H\n"
            "  2 | len(S) >= 6 | -> 1S\n"
            "  3 | len(D) >= 6 | -> 1D\n"
            "  4 | len(H) >= 5 and (len(H) > len(S) or pts(H) > pts(S)) | -> 1H\n"
            "  5 | len(S) >= 5 | -> 1S\n"
            "  6 | len(D) >= 5 | -> 1D\n"
            "  7 | len(H) >= 4 and (len(H) > len(S) or pts(H) > pts(S)) | -> 1H\n"
            "  8 | len(S) >= 4 | -> 1S\n"
            "  9 | otherwise | -> 1D\n");
  EXPECT_EQ(bid::FindRule("RuleDoublerAfterTwoClubCueBid")->Print(),
            "RuleDoublerAfterTwoClubCueBid\n"
            "  0 | balanced and pts(S) >= 2 and pts(H) >= 2 and pts(D) >= 2 and pts(C) >= 3 | -> 3NT\n"
            "  1 | len(H) >= 6 and (len(H) > len(S) or pts(H) > pts(S)) | -> 3H\n"
            "  2 | len(S) >= 6 | -> 3S\n"
            "  3 | len(D) >= 6 | -> 3D\n"
            "  4 | len(H) >= 5 and (len(H) > len(S) or pts(H) > pts(S)) | -> 3H\n"
            "  5 | len(S) >= 5 | -> 3S\n"
            "  6 | len(D) >= 5 | -> 3D\n"
            "  7 | len(H) >= 4 and (len(H) > len(S) or pts(H) > pts(S)) | -> 3H\n"
            "  8 | len(S) >= 4 | -> 3S\n"
            "  9 | otherwise | -> 3D\n");
  EXPECT_EQ(bid::FindRule("RuleDoublerAfterRedoubleOverOneSpade")->Print(),
            "RuleDoublerAfterRedoubleOverOneSpade\n"
            "  1 | len(H) >= 6 | -> 2H\n"
            "  2 | len(D) >= 6 and (len(D) > len(C) or pts(D) > pts(C)) | -> 2D\n"
            "  3 | len(C) >= 6 | -> 2C\n"
            "  4 | len(H) >= 5 | -> 2H\n"
            "  5 | len(D) >= 5 and (len(D) > len(C) or pts(D) > pts(C)) | -> 2D\n"
            "  6 | len(C) >= 5 | -> 2C\n"
            "  7 | len(H) >= 4 | -> 2H\n"
            "  8 | len(D) >= 4 and (len(D) > len(C) or pts(D) > pts(C)) | -> 2D\n"
            "  9 | otherwise | -> 2C\n");
  EXPECT_EQ(bid::FindRule("RuleDoublerAfterTwoDiamondAdvanceOverHeartsAndSpades")->Print(),
            "RuleDoublerAfterTwoDiamondAdvanceOverHeartsAndSpades\n"
            "  1 | hcp >= 17 and len(D) >= 5 | -> 5D\n"
            "  2 | hcp >= 16 and len(D) >= 6 | -> 5D\n"
            "  3 | hcp >= 15 and pts(S) >= 3 and pts(H) >= 3 and pts(C) >= 2 and len(S) >= 2 and "
            "len(H) >= 2 and len(C) >= 2 | -> 3NT\n"
            "  7 | otherwise | -> Pass\n");
  EXPECT_EQ(bid::FindRule("RuleDoublerAfterTwoNTAdvanceOverClubsAndHearts")->Print(),
            "RuleDoublerAfterTwoNTAdvanceOverClubsAndHearts\n"
            "  1 | hcp >= 15 and pts(S) >= 2 and len(S) >= 2 and pts(D) >= 2 and len(D) >= 2 | -> 3NT\n"
            "  2 | balanced | -> Pass\n"
            "  3 | len(S) >= 6 | -> 3S\n"
            "  4 | len(D) >= 6 | -> 3D\n"
            "  6 | otherwise | -> Pass\n");
}

}  // namespace
