// Checks over every rule of a rule file at once: each rule, run on many
// seeded random hands, rates exactly one call 3, no other call, and leaves
// decided alone; and no rule of the file goes untested.
#pragma once
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "tests/bridge/ai/RuleCases.h"

namespace bidtest {

// A random hand in the corpus notation, dealt from a seeded generator.
inline std::string RandomHand(std::mt19937& rng) {
  std::set<int> cards;
  while (cards.size() < 13) cards.insert(int(rng() % 52));
  std::string out;
  const char* ranks = "23456789TJQKA";
  for (int suit = 3; suit >= 0; --suit) {
    out += "CDHS"[suit];
    for (int card : cards)
      if (card / 13 == suit) out += ranks[card % 13];
  }
  return out;
}

// Every rule of the file rates one call 3 and nothing else on `deals`
// random hands, and none sets decided.
inline void ExpectEveryRuleRatesOneCall(std::string_view title, size_t ruleCount, int deals,
                                        unsigned seed) {
  const std::set<std::string> names = RulesOfFile(title);
  EXPECT_EQ(names.size(), ruleCount) << title;
  static const bid::BidAuction auction = Auction(bid::kNorth, "1H 2C X P");
  std::mt19937 rng(seed);
  for (int deal = 0; deal < deals; ++deal) {
    const std::string hand = RandomHand(rng);
    for (const std::string& name : names) {
      bid::BidContext ctx = Context(auction, hand);
      bid::FindRule(name)->Run(ctx);
      int chosen = 0, lesser = 0;
      for (int32_t r : ctx.ratings) {
        chosen += r == 3;
        lesser += r == 1 || r == 2;
      }
      ASSERT_EQ(chosen, 1) << name << " " << hand;
      ASSERT_EQ(lesser, 0) << name << " " << hand;
      ASSERT_EQ(ctx.decided, 0) << name << " " << hand;
    }
  }
}

// Every rule of the file is among `tested` (probed or given cases).
inline void ExpectEveryRuleTested(std::string_view title, const std::set<std::string>& tested) {
  for (const std::string& name : RulesOfFile(title))
    EXPECT_TRUE(tested.count(name)) << name << " has no probe or case";
}

}  // namespace bidtest
