// The dispatcher of the auctions after 1NT, two-level, 2NT, three-level and
// 3NT openings: its keys (each sequence listed once, none longer than eight
// calls), the two slam families entry by entry, the rules its families
// build printed back as the tables write them out, and four computer
// players bidding random deals through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidEngine.h"
#include "bridge/ai/BidRule.h"
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/bidding/uncontested/NotrumpOpeningDispatch.h"
#include "tests/bridge/ai/BidFixtures.h"

namespace {

using Seq = std::vector<uint8_t>;

Seq Calls(const std::string& text) {
  std::string error;
  auto seqs = bid::ExpandSequences(text, error);
  EXPECT_TRUE(error.empty()) << text << ": " << error;
  EXPECT_EQ(seqs.size(), 1u) << text;
  return seqs.empty() ? Seq{} : seqs[0];
}

const bid::BidDispatchSource* Entry(const std::string& text) {
  Seq s = Calls(text);
  return bid::NotrumpOpeningTable().Find(bid::EncodeSideCalls(s.data(), int(s.size())), 0xE);
}

TEST(NotrumpDispatch, EverySequenceIsListedOnceAndHasAtMostEightCalls) {
  const bid::BidDispatchTable& table = bid::NotrumpOpeningTable();
  std::set<Seq> seen;
  int sequences = 0;
  for (const bid::BidDispatchSource& e : table.Entries()) {
    std::string error;
    for (const Seq& s : bid::ExpandSequences(e.keys, error)) {
      ++sequences;
      EXPECT_LE(s.size(), 8u) << bid::SequenceText(s);
      EXPECT_TRUE(seen.insert(s).second) << "listed twice: " << bid::SequenceText(s);
    }
    EXPECT_TRUE(error.empty()) << e.keys;
  }
  EXPECT_EQ(table.KeyCount(), sequences);
  for (std::string_view fault : bid::RuleCompileErrors()) ADD_FAILURE() << fault;
}

// The contexts of the 4NT ask and of the 4C Gerber ask, as the tables give
// them; each context has 25 entries.
struct AskFamily {
  const char* ask;       // "4NT" or "4C"
  const char* answers;   // the four answers
  const char* kingAsk;   // "5NT" or "5C"
  const char* kingAnswers;
  const char* answerRule;
  const char* kingRule;
  std::vector<const char*> contexts;
};

TEST(NotrumpDispatch, EachAskContextHasItsTwentyFiveEntries) {
  const std::vector<AskFamily> families = {
      {"4NT", "5C 5D 5H 5S", "5NT", "6C 6D 6H 6S", "RuleAceAnswer", "RuleKingAnswer",
       {"2C", "2C 2D", "2C 2NT", "2C 2D 3NT", "2C 2H 2NT", "2C 2S 2NT", "2C 3C 3NT", "2C 3D 3NT",
        "2C 2D 2H 3NT", "2C 2D 2S 3NT", "1NT 2C 2D 3C", "2C 2D 3C", "2C 3C 4C", "2C 2D 3C 4C",
        "1NT 2C 2D 3D", "2C 2D 3D", "2C 3D 4D", "2C 2D 3D 4D", "2C 2D 2H", "2C 2H 3H",
        "2C 2D 2H 4H", "2C 2D 2S", "2C 2S 3S", "2C 2D 2S 4S", "2C 3C", "2C 2H 3C", "2C 2S 3C",
        "2C 2NT 3C", "2C 3D", "2C 2H 3D", "2C 2S 3D", "2C 2NT 3D", "2C 3C 3D", "2C 2H",
        "2C 2NT 3H", "2C 3C 3H", "2C 3D 3H", "2C 2S", "2C 2H 2S", "2C 2NT 3S", "2C 3C 3S",
        "2C 3D 3S"}},
      {"4C", "4D 4H 4S 4NT", "5C", "5D 5H 5S 5NT", "RuleGerberAnswer", "RuleGerberKingAnswer",
       {"1NT", "2NT", "2C 2D 2NT"}},
  };
  auto split = [](const char* text) {
    std::vector<std::string> out;
    std::string word;
    for (const char* c = text;; ++c) {
      if (*c == ' ' || *c == 0) {
        if (!word.empty()) out.push_back(word);
        word.clear();
        if (*c == 0) return out;
      } else {
        word += *c;
      }
    }
  };
  int entries = 0;
  for (const AskFamily& f : families)
    for (const char* context : f.contexts) {
      std::string c = std::string(context) + " " + f.ask;
      SCOPED_TRACE(c);
      const bid::BidDispatchSource* ask = Entry(c);
      ASSERT_NE(ask, nullptr);
      EXPECT_STREQ(ask->rule, f.answerRule);
      ++entries;
      for (const std::string& x : split(f.answers)) {
        const bid::BidDispatchSource* after = Entry(c + " " + x);
        ASSERT_NE(after, nullptr) << x;
        EXPECT_NE(after->handle, nullptr) << x;
        const bid::BidDispatchSource* kings = Entry(c + " " + x + " " + f.kingAsk);
        ASSERT_NE(kings, nullptr) << x;
        EXPECT_STREQ(kings->rule, f.kingRule);
        entries += 2;
        for (const std::string& y : split(f.kingAnswers)) {
          const bid::BidDispatchSource* last = Entry(c + " " + x + " " + f.kingAsk + " " + y);
          ASSERT_NE(last, nullptr) << x << " " << y;
          EXPECT_NE(last->handle, nullptr);
          ++entries;
        }
      }
    }
  EXPECT_EQ(entries, (42 + 3) * 25);
}

// Rules built from a family template print as the tables write the member
// out in full.
TEST(NotrumpDispatch, TemplateBuiltRulesPrintAsTheTablesWriteThem) {
  struct Case {
    const char* rule;
    const char* printed;
  };
  const Case cases[] = {
      // The weak 2H response, told in full on 2H.
      {"RuleResponseToWeakTwoHearts",
       "RuleResponseToWeakTwoHearts\n"
       "  1 | ourPartScore >= 40 | -> Pass\n"
       "  2 | hcp >= 18 and len(H) >= 3 | -> 4H\n"
       "  3 | hcp >= 15 | pts(S) >= 3 and pts(D) >= 3 and pts(C) >= 3 and ourPartScore >= 30 -> "
       "2NT; pts(S) >= 3 and pts(D) >= 3 and pts(C) >= 3 -> 3NT; otherwise -> 2NT\n"
       "  4 | hcp 12-14 | len(S) >= 5 and pts(S) >= 9 -> 2S; len(C) >= 6 and pts(C) >= 9 -> 3C; "
       "len(D) >= 6 and pts(D) >= 9 -> 3D; otherwise -> Pass\n"
       "  5 | hcp <= 11 and len(H) >= 3 and hcp >= 7 | weVulnerable and theyVulnerable and "
       "pts(H) < 1 -> Pass, 3H:1; weVulnerable and not theyVulnerable and pts(H) < 2 -> Pass, "
       "3H:1; weVulnerable and pts(H) <= 4 -> Pass, 3H:2; not weVulnerable and not "
       "theyVulnerable and pts(H) = 0 -> Pass, 3H:2; otherwise -> 3H, Pass:2\n"
       "  6 | otherwise | -> Pass\n"},
      // The responder over 2C 2D 2S: the heart rule without its 2S row.
      {"RuleResponderAfterTwoClubsSpades",
       "RuleResponderAfterTwoClubsSpades\n"
       "  1 | hcp >= 12 and len(S) >= 4 | -> 4NT\n"
       "  2 | hcp >= 8 and len(S) >= 4 | -> 4S\n"
       "  3 | len(S) >= 3 | -> 3S\n"
       "  5 | hcp <= 7 or ourPartScore >= 30 | -> 2NT\n"
       "  6 | otherwise | -> 3NT\n"},
      // The spade twin of the responder after a completed transfer.
      {"RuleResponderAfterSpadeTransfer",
       "RuleResponderAfterSpadeTransfer\n"
       "  1 | hcp <= 9 | balanced and hcp >= 8 -> 2NT; otherwise -> Pass\n"
       "  2 | len(S) >= 6 | -> 4S\n"
       "  3 | len(S) = 5 | -> 3S\n"
       "  4 | hcp >= 12 and len(D) >= 5 | -> 3D\n"
       "  5 | hcp >= 12 and len(C) >= 5 | -> 3C\n"
       "  6 | len(H) = 3 and pts(H) >= 6 | -> 3H\n"
       "  7 | otherwise | ourPartScore < 30 -> 3NT; otherwise -> 2NT\n"},
      // The 3S preempt keeps its own rows.
      {"RuleResponseToThreeSpades",
       "RuleResponseToThreeSpades\n"
       "  1 | hcp >= 16 and len(S) >= 2 and shortest = 0 | -> 4S\n"
       "  1b | hcp >= 16 and len(S) >= 3 | -> 4S\n"
       "  2 | len(S) >= 2 and ourPartScore >= 10 | -> Pass\n"
       "  3 | hcp >= 18 and pts(C) >= 3 and pts(D) >= 3 and pts(H) >= 3 | -> 3NT\n"
       "  6 | otherwise | -> Pass\n"},
  };
  for (const Case& c : cases) {
    const bid::BidRule* rule = bid::FindRule(c.rule);
    ASSERT_NE(rule, nullptr) << c.rule;
    EXPECT_EQ(rule->Print(), c.printed);
  }
}

// Every rule of the files of these auctions, by name.
std::set<std::string> RulesOfTheseAuctions() {
  const std::set<std::string_view> titles = {
      "Responses to 1NT and the opener's second call",
      "Bidding after Stayman over 1NT",
      "Bidding after transfers and the minor puppet over 1NT",
      "Strong 2C: responses, the opener's rebid and the responder's second call",
      "Strong 2C: later calls",
      "Bidding after a 2NT opening or a 2C-2D-2NT rebid",
      "Bidding after a weak two-bid",
      "Bidding after three-level preempts and a 3NT opening",
  };
  std::set<std::string> names;
  for (const bid::BidRuleFile* file : bid::RuleFiles()) {
    if (!titles.count(file->title)) continue;
    for (const bid::BidRuleSource& r : file->rules) names.insert(r.name);
    for (const bid::BidFamilySource& f : file->families)
      for (const bid::BidMemberSource& m : f.members) names.insert(m.name);
  }
  EXPECT_EQ(names.size() >= 100, true) << names.size();
  return names;
}

// Four computer players on 10,000 seeded random deals: every call legal,
// every auction ends; the share of auctions that reach an entry of this
// dispatcher is printed.
TEST(NotrumpDispatch, RandomDealsReachTheseAuctionsAndEnd) {
  const std::set<std::string> ours = RulesOfTheseAuctions();
  std::mt19937 random(20261229);
  std::array<int, 52> deck{};
  for (int i = 0; i < 52; ++i) deck[size_t(i)] = i;
  int reached = 0, ruled = 0;
  constexpr int kDeals = 10000;
  for (int round = 0; round < kDeals; ++round) {
    std::shuffle(deck.begin(), deck.end(), random);
    std::array<std::string, 5> hands;  // by seat byte
    for (int seat = 1; seat <= 4; ++seat) {
      std::array<std::string, 4> suits = {"C", "D", "H", "S"};
      for (int k = 0; k < 13; ++k) {
        int card = deck[size_t((seat - 1) * 13 + k)];
        suits[size_t(card / 13)] += "23456789TJQKA"[card % 13];
      }
      hands[size_t(seat)] = "S" + suits[3].substr(1) + "H" + suits[2].substr(1) + "D" +
                            suits[1].substr(1) + "C" + suits[0].substr(1);
    }
    bid::BidAuction auction;
    auction.dealer = uint8_t(round % 4 + 1);
    bool here = false, byRule = false;
    int passes = 0;
    // Three passes after a bid end the auction, four passes without one.
    while (passes < (auction.ContractBid() != 0 ? 3 : 4)) {
      ASSERT_LT(auction.count, bid::kMaxCalls - 1) << "round " << round;
      bid::BidContext ctx = bidtest::Context(auction, hands[auction.NextCaller()], round & 1,
                                             (round >> 1) & 1, (round % 5) * 20);
      bid::RateCalls(ctx);
      uint8_t call = bid::ChosenCall(ctx);
      ASSERT_TRUE(bidtest::Legal(auction, call)) << "round " << round << " " << bid::CallText(call);
      if (bid::NotrumpOpeningTable().Find(ctx.ourCode, ctx.theirCode)) {
        bid::BidTrace trace = bid::LastTrace();
        if (!trace.rule || ours.count(trace.rule->Name())) here = true;
        if (trace.rule && ours.count(trace.rule->Name())) byRule = true;
      }
      auction.Add(call);
      passes = call == bid::kPass ? passes + 1 : 0;
    }
    reached += here;
    ruled += byRule;
  }
  std::printf("%d of %d auctions (%.1f%%) reach an entry after 1NT, two-level, 2NT or higher "
              "openings; %d (%.1f%%) a rule of these auctions\n",
              reached, kDeals, 100.0 * reached / kDeals, ruled, 100.0 * ruled / kDeals);
  EXPECT_GT(reached, kDeals / 10);
  EXPECT_GT(ruled, kDeals / 20);
}

}  // namespace
