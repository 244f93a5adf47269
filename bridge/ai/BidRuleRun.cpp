// Running a compiled rule on a context, and printing it back in the notation.
#include <string>
#include <utility>

#include "bridge/ai/BidCompiled.h"

namespace bid {

namespace {

// The deepest a condition program stacks values (checked by the tests'
// compile of every rule; conditions are a line of text).
constexpr int kStackDepth = 32;

// Turns an item's call into its index in ctx.ratings, or -1 when a trump-strain bid has no usable
// trump. The high four bits of a call hold the level and the low four the strain, so a level 1 to
// 7 with kTrumpStrain takes its strain from ctx.trump: with hearts as trump, the 6T of a rule
// rates 6H. Calls that are not bids go straight to IndexOf.
int ResolveIndex(uint8_t call, const BidContext& ctx) {
  if (IsBid(call) || (call >> 4 >= 1 && call >> 4 <= 7 && (call & 15) == kTrumpStrain)) {
    int strain = (call & 15) == kTrumpStrain ? ctx.trump : StrainOf(call);
    if (strain < kClubs || strain > kNoTrump) return -1;
    return IndexOf(MakeBid(LevelOf(call), strain));
  }
  return IndexOf(call);
}

bool countingHits = false;
// Indexed by position in the shared row pool, firstRow_ plus the row, so the rules share one array
// without overlapping.
std::array<uint32_t, kMaxRows> rowHits{};

}  // namespace

// Switching the count on or off leaves the totals as they are; ClearRowHits is the separate step
// that zeroes them.
void CountRowHits(bool on) { countingHits = on; }
void ClearRowHits() { rowHits.fill(0); }
uint32_t RowHits(const BidRule& rule, int row) {
  return row >= 0 && row < rule.RowCount() ? rowHits[size_t(rule.firstRow_ + row)] : 0;
}

// Evaluates a postfix program on a small value stack. Operands are pushed first and an operator
// replaces them with its result, so hcp >= 17 runs as fact, constant, kOpGe. A negative offset
// stands for no condition and holds. The program must finish with kOpEnd, since nothing else
// bounds pc; an empty stack there counts as false, as does an operator the switch does not know.
bool RunCondition(const BidPools& pools, int32_t offset, const BidContext& ctx) {
  if (offset < 0) return true;
  std::array<int32_t, kStackDepth> stack{};
  int top = 0;
  const int16_t* pc = pools.program.data() + offset;
  auto pop = [&]() { return top > 0 ? stack[size_t(--top)] : 0; };
  auto push = [&](int32_t v) {
    if (top < kStackDepth) stack[size_t(top++)] = v;
  };
  for (;;) {
    Op op = Op(*pc++);
    switch (op) {
      case kOpEnd: return top > 0 && stack[size_t(top - 1)] != 0;
      case kOpConst: push(*pc++); break;
      case kOpFact: {
        Fact f = Fact(*pc++);
        int arg = *pc++;
        push(FactValue(ctx, f, arg));
        break;
      }
      case kOpRange: {
        int32_t x = pop();
        // Both bounds are read from the program, low first, and both belong to the range: 15-17
        // accepts 15 and 17.
        int lo = *pc++, hi = *pc++;
        push(x >= lo && x <= hi);
        break;
      }
      case kOpNot: push(!pop()); break;
      case kOpTrue: push(1); break;
      default: {
        // The right operand was pushed last, so it comes off first; swapping the pops would
        // reverse subtraction, mod and the order comparisons.
        int32_t b = pop(), a = pop();
        switch (op) {
          case kOpAdd: push(a + b); break;
          case kOpSub: push(a - b); break;
          // The second % lifts a negative remainder into 0..b-1: -1 mod 4 gives -1, then 3. A
          // divisor of zero or less yields 0 rather than a division.
          case kOpMod: push(b > 0 ? ((a % b) + b) % b : 0); break;
          case kOpEq: push(a == b); break;
          case kOpNe: push(a != b); break;
          case kOpLt: push(a < b); break;
          case kOpLe: push(a <= b); break;
          case kOpGt: push(a > b); break;
          case kOpGe: push(a >= b); break;
          // Both sides have already been evaluated by now, so and/or do not short-circuit.
          case kOpAnd: push(a && b); break;
          case kOpOr: push(a || b); break;
          default: return false;
        }
      }
    }
  }
}

const char* BidRule::RowLabel(int row) const {
  return row >= 0 && row < rowCount_ ? Pools().rows[size_t(firstRow_ + row)].label : "";
}

// Walks the rows from the top. A row acts when its condition holds and one of its cases does too;
// otherwise control falls to the next row. Ratings are written into ctx as the walk goes, so a
// later row can overwrite what an earlier one gave the same call.
void BidRule::Run(BidContext& ctx) const {
  const BidPools& p = Pools();
  int r = 0;
  while (r < rowCount_) {
    const CompiledRow& row = p.rows[size_t(firstRow_ + r)];
    // The following row is the default successor, which a Goto item may replace. The loop's end
    // relies on targets lying after the current row.
    int next = r + 1;
    if (RunCondition(p, row.cond, ctx)) {
      const CompiledCase* taken = nullptr;
      // The first case whose condition holds wins, so the order of cases matters and one without a
      // condition hides those after it.
      for (int c = 0; c < row.caseCount && !taken; ++c) {
        const CompiledCase& cs = p.cases[size_t(row.firstCase + c)];
        if (RunCondition(p, cs.cond, ctx)) taken = &cs;
      }
      bool end = false;
      if (taken) {
        if (countingHits) ++rowHits[size_t(firstRow_ + r)];
        if (taken->each) ctx.decided = 1;
        for (int i = 0; i < taken->itemCount; ++i) {
          const CompiledItem& item = p.items[size_t(taken->firstItem + i)];
          int index = ResolveIndex(item.call, ctx);
          switch (item.kind) {
            case ItemKind::Rate:
            case ItemKind::Choose:
              // An unresolved trump bid leaves the ratings alone, yet the row is still recorded as
              // the last to act and a Choose still ends the rule.
              if (index >= 0) ctx.ratings[size_t(index)] = item.kind == ItemKind::Rate ? item.value : 3;
              ctx.lastRule = this;
              ctx.lastRow = r;
              end = end || item.kind == ItemKind::Choose;
              break;
            case ItemKind::Decided: ctx.decided = 1; break;
            // The target counts from the rule's first row, not from the start of the pool.
            case ItemKind::Goto: next = item.target; break;
            case ItemKind::Stop: end = true; break;
          }
        }
      }
      // Checked only after the whole item list, so items behind a Choose or Stop still take
      // effect. An ending item also beats a Goto in the same case, because next is never used.
      if (end) return;
    }
    r = next;
  }
}

// ---- The printer -------------------------------------------------------------

namespace {

std::string ItemCall(uint8_t call) {
  if (call == kPass) return "Pass";
  if ((call & 15) == kTrumpStrain) return std::string(1, char('0' + (call >> 4))) + "T";
  return CallText(call);
}

// A card argument keeps its suit above the low four bits and its rank in them: 61 is suit 3 and
// rank 13, printed as (SA). Rank 0 prints as "?", and the cap at 13 keeps the lookup inside
// kRanks.
std::string FactText(Fact f, int arg) {
  const FactInfo& info = FactInfoOf(f);
  std::string out(info.name);
  static constexpr const char* kSuits = "CDHS";
  static constexpr const char* kRanks = "?23456789TJQKA";
  if (info.arg == FactArg::Suit) out += std::string("(") + kSuits[arg & 3] + ")";
  if (info.arg == FactArg::Card)
    out += std::string("(") + kSuits[(arg >> 4) & 3] + kRanks[std::min(arg & 15, 13)] + ")";
  return out;
}

}  // namespace

// Rebuilds the text by running the same postfix program as RunCondition, with strings in place of
// values. Each string carries its binding strength, so brackets appear only where the structure
// needs them: an or (1) under an and (2) prints as hcp >= 10 and (len(S) >= 5 or len(H) >= 5). An
// opcode with operands must consume the same number of words here as there, or pc loses its place.
std::string PrintCondition(const BidPools& pools, int32_t offset) {
  if (offset < 0) return "otherwise";
  // Operands with their binding strength: or 1, and 2, not 3, comparison 4,
  // sum 5, a fact or number 6.
  std::array<std::pair<std::string, int>, kStackDepth> stack;
  int top = 0;
  auto wrap = [](const std::pair<std::string, int>& e, int need) {
    return e.second < need ? "(" + e.first + ")" : e.first;
  };
  const int16_t* pc = pools.program.data() + offset;
  for (;;) {
    Op op = Op(*pc++);
    if (op == kOpEnd) return top > 0 ? stack[size_t(top - 1)].first : "";
    if (op == kOpConst) {
      stack[size_t(top++)] = {std::to_string(*pc++), 6};
    } else if (op == kOpFact) {
      Fact f = Fact(*pc++);
      int arg = *pc++;
      stack[size_t(top++)] = {FactText(f, arg), 6};
    } else if (op == kOpTrue) {
      stack[size_t(top++)] = {"otherwise", 6};
    } else if (op == kOpRange) {
      auto& x = stack[size_t(top - 1)];
      int lo = *pc++, hi = *pc++;
      x = {wrap(x, 5) + " " + std::to_string(lo) + "-" + std::to_string(hi), 4};
    } else if (op == kOpNot) {
      auto& x = stack[size_t(top - 1)];
      // Comparisons bind tighter than not and stay bare, while and/or operands get brackets.
      x = {"not " + wrap(x, 3), 3};
    } else {
      auto b = stack[size_t(--top)];
      auto& a = stack[size_t(top - 1)];
      static constexpr std::pair<Op, const char*> kText[] = {
          {kOpAdd, " + "}, {kOpSub, " - "}, {kOpMod, " mod "}, {kOpEq, " = "}, {kOpNe, " != "},
          {kOpLt, " < "},  {kOpLe, " <= "}, {kOpGt, " > "},    {kOpGe, " >= "}, {kOpAnd, " and "},
          {kOpOr, " or "}};
      const char* text = " ? ";
      for (auto [o, t] : kText)
        if (o == op) text = t;
      // Relies on the order of the Op values: sums up to kOpMod, then comparisons up to kOpGe,
      // then and/or. Reordering them would misplace brackets.
      int strength = op <= kOpMod ? 5 : op <= kOpGe ? 4 : op == kOpAnd ? 2 : 1;
      // "(answer - 1 + aces) mod 4": the sum before mod keeps its brackets.
      int leftNeed = op == kOpMod ? 6 : strength;
      // Left to right: a right operand of the same strength needs brackets.
      int rightNeed = strength == 5 || strength == 4 ? strength + 1 : strength;
      a = {wrap(a, leftNeed) + text + wrap(b, rightNeed), strength};
    }
  }
}

// Writes the case's condition, if it has one, followed by its items separated by commas. With a
// negative firstRow a Goto shows its relative row number, since no label can be looked up.
std::string PrintCase(const BidPools& pools, const CompiledCase& c, int32_t firstRow) {
  std::string out;
  if (c.cond >= 0) out = PrintCondition(pools, c.cond) + " ";
  bool decidedPending = false;
  std::string items;
  auto add = [&](const std::string& text) { items += (items.empty() ? "" : ", ") + text; };
  for (int i = 0; i < c.itemCount; ++i) {
    const CompiledItem& item = pools.items[size_t(c.firstItem + i)];
    switch (item.kind) {
      case ItemKind::Rate: add(ItemCall(item.call) + ":" + std::to_string(item.value)); break;
      case ItemKind::Choose:
        add("-> " + ItemCall(item.call) + (decidedPending ? " (decided)" : ""));
        decidedPending = false;
        break;
      case ItemKind::Decided:
        // A Decided directly before a Choose is held back and printed behind that call, as in "->
        // 2H (decided)"; elsewhere it stands as its own item.
        if (i + 1 < c.itemCount && pools.items[size_t(c.firstItem + i + 1)].kind == ItemKind::Choose)
          decidedPending = true;
        else
          add("(decided)");
        break;
      case ItemKind::Goto:
        add(std::string("continue with ") +
            (firstRow >= 0 ? std::string(pools.rows[size_t(firstRow + item.target)].label)
                           : std::to_string(item.target)));
        break;
      case ItemKind::Stop: add("stop"); break;
    }
  }
  return out + items;
}

std::string PrintAction(const BidPools& pools, const CompiledRow& row, int32_t firstRow) {
  std::string action;
  for (int c = 0; c < row.caseCount; ++c) {
    const CompiledCase& cs = pools.cases[size_t(row.firstCase + c)];
    std::string text = PrintCase(pools, cs, firstRow);
    // PrintCase prints nothing for a missing condition, so the fallback among several cases gets
    // its "otherwise" here; a lone case needs none.
    if (cs.cond < 0 && row.caseCount > 1) text = "otherwise " + text;
    action += (c ? "; " : "") + text;
  }
  // Reads the flag from the first case alone, whereas Run looks at the case taken, so the text
  // fits only rows whose cases share it.
  if (row.caseCount > 0 && pools.cases[size_t(row.firstCase)].each) action += "; each (decided)";
  return action;
}

// The caller must pass a row from 0 to rowCount_ - 1; unlike RowLabel, the index is used
// unchecked.
std::string BidRule::PrintRow(int r) const {
  const BidPools& p = Pools();
  const CompiledRow& row = p.rows[size_t(firstRow_ + r)];
  return std::string(row.label) + " | " + PrintCondition(p, row.cond) + " | " + PrintAction(p, row, firstRow_);
}

std::string BidRule::Print() const {
  std::string out = std::string(name_) + "\n";
  for (int r = 0; r < rowCount_; ++r) out += "  " + PrintRow(r) + "\n";
  return out;
}

}  // namespace bid
