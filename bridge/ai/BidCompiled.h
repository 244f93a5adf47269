// The compiled form of the rule rows, shared by the compiler, the runner
// and the printer (not for the rule files). Everything lives in fixed pools
// sized for the whole rule set; the sizes are stated beside each pool.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "bridge/ai/BidRule.h"

namespace bid {

// The facts a condition can read. To add a fact: a row in kFacts
// (BidFacts.cpp) and a case in FactValue.
enum class Fact : uint8_t {
  Hcp, Dist, Len, Pts, Longest, Second, Third, Shortest, Balanced, Position,
  WeVulnerable, TheyVulnerable, PartScore, Aces, Kings, Has, Trump, Answer,
};
enum class FactArg : uint8_t { None, Suit, Card };
struct FactInfo {
  std::string_view name;
  Fact fact;
  FactArg arg;
};
std::span<const FactInfo> Facts();
int32_t FactValue(const BidContext& ctx, Fact fact, int32_t arg);
const FactInfo* FactByName(std::string_view name);
const FactInfo& FactInfoOf(Fact fact);

// Condition programs: postfix, one int16 per opcode or operand.
enum Op : int16_t {
  kOpEnd, kOpConst, kOpFact, kOpAdd, kOpSub, kOpMod, kOpEq, kOpNe, kOpLt, kOpLe, kOpGt, kOpGe,
  kOpRange, kOpAnd, kOpOr, kOpNot, kOpTrue,
};

// An item of an action.
enum class ItemKind : uint8_t { Rate, Choose, Decided, Goto, Stop };
// Strain 6 in an item's call: the trump strain the dispatcher passed.
inline constexpr uint8_t kTrumpStrain = 6;
struct CompiledItem {
  ItemKind kind = ItemKind::Stop;
  uint8_t call = 0;     // a call byte; a bid of strain kTrumpStrain for "6T"
  int8_t value = 0;     // the rating of Rate
  int16_t target = 0;   // the row of Goto (index within the rule)
};
struct CompiledCase {
  int32_t cond = -1;  // program offset; -1: no condition
  int32_t firstItem = 0;
  int16_t itemCount = 0;
  bool each = false;  // the row's "each (decided)"
};
struct CompiledRow {
  const char* label = "";
  int32_t cond = -1;
  int32_t firstCase = 0;
  int16_t caseCount = 0;
};

// Pool sizes for about nine hundred rules of up to thirty rows.
inline constexpr int kMaxRules = 2048;
inline constexpr int kMaxRows = 24576;
inline constexpr int kMaxCases = 32768;
inline constexpr int kMaxItems = 65536;
inline constexpr int kMaxProgram = 393216;

struct BidPools {
  std::array<BidRule, kMaxRules> rules;
  std::array<CompiledRow, kMaxRows> rows;
  std::array<CompiledCase, kMaxCases> cases;
  std::array<CompiledItem, kMaxItems> items;
  std::array<int16_t, kMaxProgram> program;
  int32_t ruleCount = 0, rowCount = 0, caseCount = 0, itemCount = 0, programSize = 0;
};
// The compiled rule set (compiled on first use; the library's start-up
// makes that first use).
const BidPools& Pools();

// Compiles a condition of a start-up table (a slam family's trump choice)
// into the pool for good; -1 with the fault in `error`.
int32_t CompileTableCondition(std::string_view text, std::string& error);

// Runs a condition program; true for offset -1.
bool RunCondition(const BidPools& pools, int32_t offset, const BidContext& ctx);
// The condition program at an offset in the notation.
std::string PrintCondition(const BidPools& pools, int32_t offset);
// One case of an action; a jump names its row by the label of the rule's
// rows from firstRow (-1: by its index).
std::string PrintCase(const BidPools& pools, const CompiledCase& c, int32_t firstRow);
// A row's whole action: its cases ("otherwise" before a last case without a
// condition) and "each (decided)".
std::string PrintAction(const BidPools& pools, const CompiledRow& row, int32_t firstRow);

}  // namespace bid
