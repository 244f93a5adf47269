// The facts the rule rows read, by their names in the notation.
#include <array>

#include "bridge/ai/BidCompiled.h"

namespace bid {

namespace {

// The one link between a fact's spelling and its enumerator. The argument kind tells the compiler
// whether a bracket must follow the name and whether a suit or a card is parsed in it. Both
// lookups search the table, so the order of the rows is free except for the first, which
// FactInfoOf falls back on.
constexpr std::array kFacts = {
    FactInfo{"hcp", Fact::Hcp, FactArg::None},
    FactInfo{"dist", Fact::Dist, FactArg::None},
    FactInfo{"len", Fact::Len, FactArg::Suit},
    FactInfo{"pts", Fact::Pts, FactArg::Suit},
    FactInfo{"longest", Fact::Longest, FactArg::None},
    FactInfo{"second", Fact::Second, FactArg::None},
    FactInfo{"third", Fact::Third, FactArg::None},
    FactInfo{"shortest", Fact::Shortest, FactArg::None},
    FactInfo{"balanced", Fact::Balanced, FactArg::None},
    FactInfo{"position", Fact::Position, FactArg::None},
    FactInfo{"weVulnerable", Fact::WeVulnerable, FactArg::None},
    FactInfo{"theyVulnerable", Fact::TheyVulnerable, FactArg::None},
    FactInfo{"ourPartScore", Fact::PartScore, FactArg::None},
    FactInfo{"aces", Fact::Aces, FactArg::None},
    FactInfo{"kings", Fact::Kings, FactArg::None},
    // has(SA): the hand holds that card (suit letter, then rank letter).
    FactInfo{"has", Fact::Has, FactArg::Card},
    // The slam answers' arguments: strain numbers, clubs 1 .. no trump 5.
    FactInfo{"trump", Fact::Trump, FactArg::None},
    FactInfo{"answer", Fact::Answer, FactArg::None},
};

}  // namespace

std::span<const FactInfo> Facts() { return kFacts; }

const FactInfo* FactByName(std::string_view name) {
  for (const FactInfo& f : kFacts)
    if (f.name == name) return &f;
  return nullptr;
}

const FactInfo& FactInfoOf(Fact fact) {
  for (const FactInfo& f : kFacts)
    if (f.fact == fact) return f;
  return kFacts[0];
}

// Facts without an argument ignore `arg`; the compiler emits 0 for them. For has(SA) it emits 3 *
// 16 + 13 = 61, taken apart here as suit 61 >> 4 = 3 and rank 61 & 15 = 13.
int32_t FactValue(const BidContext& ctx, Fact fact, int32_t arg) {
  switch (fact) {
    case Fact::Hcp: return ctx.hcp;
    case Fact::Dist: return ctx.distributionPoints;
    // The mask keeps the index within the four suits whatever the argument holds.
    case Fact::Len: return ctx.length[size_t(arg & 3)];
    case Fact::Pts: return ctx.suitPoints[size_t(arg & 3)];
    case Fact::Longest: return ctx.sorted[0];
    case Fact::Second: return ctx.sorted[1];
    case Fact::Third: return ctx.sorted[2];
    case Fact::Shortest: return ctx.sorted[3];
    // Yes-or-no facts give 1 or 0, so a row can name them alone as a condition.
    case Fact::Balanced: return ctx.Balanced() ? 1 : 0;
    case Fact::Position: return ctx.position;
    case Fact::WeVulnerable: return ctx.weVulnerable;
    case Fact::TheyVulnerable: return ctx.theyVulnerable;
    case Fact::PartScore: return ctx.ourPartScore;
    case Fact::Aces: return ctx.aces;
    case Fact::Kings: return ctx.kings;
    // A card argument: suit index * 16 + rank.
    case Fact::Has: return ctx.hand.Has((arg >> 4) & 3, arg & 15) ? 1 : 0;
    case Fact::Trump: return ctx.trump;
    case Fact::Answer: return ctx.answer;
  }
  return 0;
}

}  // namespace bid
