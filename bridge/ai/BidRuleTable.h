// The bidding rule files, in one ordered list.
//
// How to add a rule file (one file per group of rules, in bridge/ai/bidding/
// or its competitive/ and uncontested/ sub-folders):
//
//  1. Write the rows as data, in the notation of the tables:
//
//       constexpr bid::BidRowSource kResponseToOneHeart[] = {
//           {"1", "hcp >= 17 and len(S) >= 5", "-> 2S"},
//           {"4", "hcp <= 10 and len(H) >= 5 and shortest <= 1",
//            "ourPartScore >= 40 -> 2H; ourPartScore < 10 -> 4H; otherwise -> 3H; each (decided)"},
//           {"5", "hcp <= 10 and len(H) >= 5", "4H:1, go on"},
//           {"14", "otherwise", "-> Pass"},
//       };
//
//     Conditions: facts (hcp, dist, len(S), pts(H), longest, second, third,
//     shortest, balanced, position, weVulnerable, theyVulnerable,
//     ourPartScore, aces, kings, has(SA), trump, answer; BidFacts.cpp),
//     numbers, + - mod, = != < <= > >=, ranges "hcp 15-17", and, or, not,
//     brackets, "otherwise". Actions: "-> 2H" rates 2H 3 and ends the rule;
//     "2H:1" rates a lesser candidate and goes on; "(decided)" or
//     "-> 2H (decided)" sets decided; "continue with 6" goes on with the
//     first row labelled 6 (or 6a, 6b ...), forward only; "stop" ends the
//     rule; cases "cond -> call; otherwise -> call" take the first case whose
//     condition holds; "6T" is a bid in the trump strain the dispatcher
//     passes. A family (BidFamilySource) is one template of rows with
//     {placeholders} and a member table.
//  2. Gather them in one BidRuleFile at the end of the file:
//       constinit const bid::BidRuleFile kResponsesToMajorRules{
//           "Responses to 1H and 1S", kRules};
//  3. Add its one line to BidRuleFiles.inc, at the end of its group (that
//     also declares it here). Every rule is compiled at start-up; the test
//     RuleNotation.EveryRuleCompiles names any row that does not, and the
//     corpus files (tests/bridge/corpus/*.jsonl, one case a line, run by
//     bin/bridge_corpus) hold the rule's cases.
//
//  4. The auctions a rule answers go into its dispatcher's table, a
//     BidDispatchTable of {keys, rule name or "Pass"} entries (BidDispatch.h),
//     keys in the auction notation: "1H 1S 2C", "1H 1S 2C + 2H, 2S",
//     "(1C, 1D) X", "1C 3D-4NT", "1D (+P)", with "|" between our calls and
//     theirs. The ace and Gerber asks that grow out of a stage are one
//     BidSlamSource each: {BidSlamAsk::Blackwood, "1C 1D 2NT; 1C 1H 2NT",
//     "NT"} or with a trump worked out from the asker's hand, "H if
//     len(H) >= 4; NT" (BidDispatch.h). An entry may name a rule of another
//     group that is not written yet (PendingRules() lists them; the auction
//     is handled and nothing is rated until it exists). An entry may also
//     name a call ("3C") or another table by the name it was built with
//     ("DispatchAfterOurDouble"), which then answers (BidDispatch.h). The table's
//     KeyCount() and SlamKeyCount() are the counts to test (the tables are
//     reached by CompetitiveTable() .. NotrumpOpeningTable(), BidEngine.h).
//     Each dispatcher of the engine's order has its file:
//     bidding/competitive/CompetitiveDispatch.cpp,
//     bidding/uncontested/MajorOpeningDispatch.cpp,
//     bidding/uncontested/MinorOpeningDispatch.cpp,
//     bidding/uncontested/NotrumpOpeningDispatch.cpp; the first calls over
//     their opening are in bidding/FirstCallsOverOpening.cpp.
//
//  5. Corpus files: one case a line (tools/bridge_corpus/BridgeCorpus.h);
//     a line "#! cover RuleA RuleB" makes the file fail while a row of those
//     rules acts in none of its cases, and the driver prints how often each
//     row acted.
#pragma once
#include <span>

#include "bridge/ai/BidRule.h"

namespace bid {

// Every rule file, in the order they are compiled.
std::span<const BidRuleFile* const> RuleFiles();

#define VARDEK_BID_RULES(name) extern const BidRuleFile name;
#include "bridge/ai/BidRuleFiles.inc"
#undef VARDEK_BID_RULES

}  // namespace bid
