// The dispatcher after our 1H or 1S: its keys (counted by handling, each
// unique and at most eight calls), what each kind of entry does, the trump
// strain of the Blackwood family, and the opponents' calls playing no part.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bridge/ai/BidDispatch.h"
#include "bridge/ai/BidEngine.h"
#include "bridge/ai/BidRule.h"
#include "tests/bridge/ai/BidFixtures.h"

namespace {

using bidtest::Auction;
using bidtest::Context;

bid::AuctionCode Code(std::string_view calls) {
  std::string error;
  auto seqs = bid::ExpandSequences(calls, error);
  return bid::EncodeSideCalls(seqs[0].data(), int(seqs[0].size()));
}

TEST(MajorOpeningDispatch, TheTableHoldsEveryStageAndSlamKeyOnce) {
  for (std::string_view fault : bid::RuleCompileErrors()) ADD_FAILURE() << fault;
  const bid::BidDispatchTable& table = bid::MajorOpeningTable();
  int rules = 0, rulePass = 0, pass = 0;
  std::set<std::string> seen;
  for (const bid::BidDispatchSource& e : table.Entries()) {
    std::string error;
    auto seqs = bid::ExpandSequences(e.keys, error);
    ASSERT_EQ(error, "") << e.keys;
    for (const auto& s : seqs) {
      EXPECT_LE(s.size(), 8u) << bid::SequenceText(s);
      EXPECT_TRUE(seen.insert(bid::SequenceText(s)).second) << bid::SequenceText(s);
    }
    int n = int(seqs.size());
    if (std::string_view(e.rule) == "Pass") pass += n;
    else if (std::string_view(e.rule) == "RulePass") rulePass += n;
    else rules += n;
  }
  // 578 stage keys: 216 to a rule, 4 to RulePass, 358 direct passes; and
  // 54 ace asks of 25 sequences each (duplicates are start-up faults).
  EXPECT_EQ(rules, 216);
  EXPECT_EQ(rulePass, 4);
  EXPECT_EQ(pass, 358);
  EXPECT_EQ(table.SlamKeyCount(), 54 * 25);
  EXPECT_EQ(table.KeyCount(), 1928);
}

// Our side's calls with the opponents passing throughout (North opens).
std::string Uncontested(std::string_view ours) {
  std::string out;
  size_t pos = 0;
  while (pos < ours.size()) {
    size_t end = ours.find(' ', pos);
    if (end == std::string_view::npos) end = ours.size();
    out += std::string(ours.substr(pos, end - pos)) + " P ";
    pos = end + 1;
  }
  return out;
}

struct Outcome {
  int handled;
  std::string rule;  // the rule that rated, "" when none did
  int passRating;
  int trump, answer;
};

Outcome Dispatch(std::string_view ours, std::string_view hand, std::string_view theirs = "") {
  std::string calls = Uncontested(ours);
  if (!theirs.empty()) {
    // The opponents' calls in their turns, ours kept.
    std::string mixed;
    size_t a = 0, b = 0;
    std::string_view o = ours, t = theirs;
    auto next = [](std::string_view s, size_t& at) {
      size_t end = s.find(' ', at);
      if (end == std::string_view::npos) end = s.size();
      std::string w(s.substr(at, end - at));
      at = end + 1;
      return w;
    };
    while (a < o.size()) {
      mixed += next(o, a) + " ";
      mixed += (b < t.size() ? next(t, b) : std::string("P")) + " ";
    }
    calls = mixed;
  }
  bid::BidAuction auction = Auction(bid::kNorth, calls);
  bid::BidContext ctx = Context(auction, hand);
  int handled = bid::BidAfterMajorOpening(ctx);
  return {handled, ctx.lastRule ? ctx.lastRule->Name() : "", ctx.ratings[0], ctx.trump, ctx.answer};
}

constexpr const char* kAnyHand = "SK32.HK32.DK432.CK32";

TEST(MajorOpeningDispatch, EachKindOfEntry) {
  // Partner's game raise: the dispatcher passes itself, no rule runs.
  Outcome o = Dispatch("1H 4H", kAnyHand);
  EXPECT_EQ(o.handled, 1);
  EXPECT_EQ(o.rule, "");
  EXPECT_EQ(o.passRating, 3);
  // Responder's preference passes; the club raise goes to its rule; an
  // unlisted rebid is not handled.
  EXPECT_EQ(Dispatch("1H 1S 2C 2H", kAnyHand).passRating, 3);
  EXPECT_EQ(Dispatch("1H 1S 2C 3C", kAnyHand).rule, "RuleClubGameWith17");
  o = Dispatch("1H 1S 2C 3D", kAnyHand);
  EXPECT_EQ(o.handled, 0);
  EXPECT_EQ(o.passRating, 0);
  EXPECT_EQ(Dispatch("1H 1NT 2C 3C", kAnyHand).rule, "RulePass");
  EXPECT_EQ(Dispatch("1S", kAnyHand).rule, "After1S");
  // The rules shared with the minor openings take their sequences here too.
  const std::pair<const char*, const char*> shared[] = {
      {"1H 1S 1NT 2NT", "RuleThreeNTWith15"},
      {"1H 1S 2D 2NT", "RuleThreeNTWith17"},
      {"1H 2H 3H", "RuleFourHeartsWith8"},
      {"1H 3D 3H", "RuleFourHeartsWithTwoElseThreeNT"},
      {"1S 3H 3S", "RuleFourSpadesWithTwoElseThreeNT"},
  };
  for (const auto& [ours, rule] : shared) {
    const bid::BidDispatchSource* e = bid::MajorOpeningTable().Find(Code(ours), 0);
    ASSERT_NE(e, nullptr) << ours;
    EXPECT_STREQ(e->rule, rule) << ours;
  }
  // Unlisted: an answer to 4NT by a bid at another level, and 5NT straight
  // after the answer-less ask.
  EXPECT_EQ(Dispatch("1H 2NT 3C 4NT 5NT", kAnyHand).handled, 0);
  EXPECT_EQ(Dispatch("1H 2NT 3S 4NT", kAnyHand).rule, "RuleAceAnswer");
  EXPECT_EQ(Dispatch("1S 2NT 3NT 4S", kAnyHand).passRating, 3);
}

TEST(MajorOpeningDispatch, TheBlackwoodFamilyPassesTheTrumpAndTheAnswer) {
  struct Case {
    const char* ours;
    const char* hand;
    const char* rule;
    int trump, answer;
  };
  const Case cases[] = {
      // The asker's four clubs make clubs trumps; three leave no trump.
      {"1H 3C 4NT 5D", "SK32.HK32.DK32.CK432", "RuleAfterAceAnswer", bid::kClubs, bid::kDiamonds},
      {"1H 3C 4NT 5D", "SK32.HK32.DK432.CK32", "RuleAfterAceAnswer", bid::kNoTrump, bid::kDiamonds},
      // Exactly six hearts qualify at the king stage; five do not.
      {"1H 3NT 4NT 5S 5NT 6H", "SK32.HK65432.DK2.CK2", "RuleAfterKingAnswer", bid::kHearts,
       bid::kHearts},
      {"1H 3NT 4NT 5S 5NT 6H", "SK32.HK5432.DK32.CK2", "RuleAfterKingAnswer", bid::kNoTrump,
       bid::kHearts},
      {"1S 2H 4H 4NT 5S", kAnyHand, "RuleAfterAceAnswer", bid::kHearts, bid::kSpades},
      {"1S 2D 3H 4NT 5C", kAnyHand, "RuleAfterAceAnswer", bid::kHearts, bid::kClubs},
      {"1S 2C 3H 4NT 5D 5NT", kAnyHand, "RuleKingAnswer", 0, 0},
      {"1S 2C 3NT 4NT 5H", kAnyHand, "RuleAfterAceAnswer", bid::kNoTrump, bid::kHearts},
  };
  for (const Case& c : cases) {
    Outcome o = Dispatch(c.ours, c.hand);
    EXPECT_EQ(o.handled, 1) << c.ours;
    EXPECT_EQ(o.rule, c.rule) << c.ours;
    EXPECT_EQ(o.trump, c.trump) << c.ours << " " << c.hand;
    EXPECT_EQ(o.answer, c.answer) << c.ours;
  }
}

// The opponents' calls never change the handling: the same calls of ours
// with the opponents bidding give the same rule and ratings.
TEST(MajorOpeningDispatch, TheOpponentsCallsPlayNoPart) {
  for (const char* ours : {"1H", "1H 1S 2C 3C", "1S 2NT 3NT", "1H 3C 4NT 5D"}) {
    Outcome quiet = Dispatch(ours, kAnyHand);
    Outcome loud = Dispatch(ours, kAnyHand, "2C X 3D 5C");
    EXPECT_EQ(quiet.handled, loud.handled) << ours;
    EXPECT_EQ(quiet.rule, loud.rule) << ours;
  }
}

}  // namespace
