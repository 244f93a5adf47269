// Four computer players bid seeded random deals with the rules after our
// 1C, 1D or 1H and their call in place: every call legal, every auction
// ends, and the share of auctions that reach those rules is printed (all
// four files, and each of them).
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "bridge/ai/BidEngine.h"
#include "bridge/ai/BidRuleTable.h"
#include "bridge/ai/BridgePlayerAI.h"
#include "bridge/game/BridgeDeal.h"

namespace {

const bid::BidRuleFile* const kFiles[] = {
    &bid::kMinorOpeningInCompetitionRules, &bid::kOneDiamondOvercallAdvanceRules,
    &bid::kOneHeartOpeningInCompetitionRules, &bid::kOneHeartOvercallAdvanceRules};

TEST(OpeningInCompetitionAuctions, ComputerPlayersReachTheRulesAfterOurOneLevelSuitAndTheirCall) {
  std::map<std::string, const bid::BidRuleFile*> fileOf;
  for (const bid::BidRuleFile* file : kFiles) {
    for (const bid::BidRuleSource& r : file->rules) fileOf[r.name] = file;
    for (const bid::BidFamilySource& f : file->families)
      for (const bid::BidMemberSource& m : f.members) fileOf[m.name] = file;
  }
  bridge::SeedRandom(53);
  BridgeSAYCPlayerAI player{BridgeAISkill(3)};
  BridgeRubber scoring;
  scoring.Start(BridgeSeat::North);
  const int kDeals = 10000;
  int reached = 0;
  std::map<const bid::BidRuleFile*, int> byFile;
  std::set<std::string> used;
  for (int round = 0; round < kDeals; ++round) {
    BridgeDeal deal;
    deal.Shuffle();
    BridgeAuction auction;
    auction.Start(BridgeSeat::FromSeatCode(uint32_t(round)));
    std::set<const bid::BidRuleFile*> files;
    while (!auction.IsOver()) {
      ASSERT_LT(auction.GetCallCount(), 320) << "the auction does not end, round " << round;
      const BridgeHand hand = deal.GetHand(auction.GetNextCaller());
      BridgeCall call = player.ChooseCall(hand, auction, scoring, player);
      ASSERT_TRUE(auction.IsLegalCall(call)) << "round " << round;
      if (const bid::BidRule* rule = bid::LastTrace().rule; rule && fileOf.count(rule->Name())) {
        files.insert(fileOf[rule->Name()]);
        used.insert(rule->Name());
      }
      auction.AddCall(call);
    }
    reached += !files.empty();
    for (const bid::BidRuleFile* f : files) ++byFile[f];
  }
  std::printf("%d of %d auctions (%.1f%%) reach a rule after our 1C, 1D or 1H and their call; "
              "%zu of its %zu rules ran\n",
              reached, kDeals, 100.0 * reached / kDeals, used.size(), fileOf.size());
  for (const bid::BidRuleFile* f : kFiles)
    std::printf("  %5.1f%%  %s\n", 100.0 * byFile[f] / kDeals, f->title);
  // About one deal in three opens 1C, 1D or 1H, and the next hand calls
  // over it often enough.
  EXPECT_GT(reached, kDeals / 20);
}

}  // namespace
