// Four computer players bid seeded random deals with the rules after 1H and
// 1S in place: every call legal, every auction ends, and a good share of
// the auctions reach one of those rules (the share is printed).
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "bridge/ai/BidEngine.h"
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/BridgePlayerAI.h"
#include "bridge/game/BridgeDeal.h"

namespace {

std::set<std::string> MajorRuleNames() {
  std::set<std::string> names;
  for (const bid::BidRuleFile* file :
       {&bid::kMajorResponseRules, &bid::kAfterOneHeartOneSpadeRules, &bid::kAfterOneHeartOneNTRules,
        &bid::kAfterOneHeartTwoMinorRules, &bid::kAfterOneHeartRaiseOrJumpRules,
        &bid::kAfterOneSpadeOneNTRules, &bid::kAfterOneSpadeTwoClubsRules,
        &bid::kAfterOneSpadeTwoRedRules, &bid::kAfterOneSpadeRaiseOrJumpRules}) {
    for (const bid::BidRuleSource& r : file->rules) names.insert(r.name);
    for (const bid::BidFamilySource& f : file->families)
      for (const bid::BidMemberSource& m : f.members) names.insert(m.name);
  }
  return names;
}

TEST(MajorAuctions, ComputerPlayersReachTheRulesAfterOneHeartAndOneSpade) {
  const std::set<std::string> names = MajorRuleNames();
  bridge::SeedRandom(51);
  BridgeSAYCPlayerAI player{BridgeAISkill(3)};
  BridgeRubber scoring;
  scoring.Start(BridgeSeat::North);
  const int kDeals = 10000;
  int reached = 0;
  std::set<std::string> used;
  for (int round = 0; round < kDeals; ++round) {
    BridgeDeal deal;
    deal.Shuffle();
    BridgeAuction auction;
    auction.Start(BridgeSeat::FromSeatCode(uint32_t(round)));
    bool reaches = false;
    while (!auction.IsOver()) {
      ASSERT_LT(auction.GetCallCount(), 320) << "the auction does not end, round " << round;
      const BridgeHand hand = deal.GetHand(auction.GetNextCaller());
      BridgeCall call = player.ChooseCall(hand, auction, scoring, player);
      ASSERT_TRUE(auction.IsLegalCall(call)) << "round " << round;
      if (const bid::BidRule* rule = bid::LastTrace().rule; rule && names.count(rule->Name())) {
        reaches = true;
        used.insert(rule->Name());
      }
      auction.AddCall(call);
    }
    reached += reaches;
  }
  std::printf("%d of %d auctions (%.1f%%) reach a rule after 1H or 1S; %zu of its %zu rules ran\n",
              reached, kDeals, 100.0 * reached / kDeals, used.size(), names.size());
  // About one deal in four opens 1H or 1S, and most of those get an answer.
  EXPECT_GT(reached, kDeals / 8);
}

}  // namespace
