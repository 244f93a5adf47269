// Bidding rules as data. A rule is an ordered list of rows; each row has a
// condition over the facts of the BidContext and an action in the auction
// notation. The rule files write rows as text; the compiler turns every row
// into a small condition program and a list of rating items once, at
// start-up, into fixed pools, so a decision reads compiled rows and
// allocates nothing. BidRuleTable.h tells how to write a rule file.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "bridge/ai/BidContext.h"

namespace bid {

// ---- What the rule files write -------------------------------------------

// One row: its label (the row's number in its rule, "1", "4a", "J1"), its
// condition ("hcp >= 17 and len(S) >= 5", "otherwise") and its action
// ("-> 2S", "4H:1, go on", "ourPartScore >= 40 -> 2H; otherwise -> 3H;
// each (decided)").
struct BidRowSource {
  const char* label;
  const char* condition;
  const char* action;
};

struct BidFamilySource;

// A rule written out row by row. A row whose condition is "expand" stands
// for the rows of every member of the family `expand`, member by member, in
// the member table's order (a step of a rule repeated for each suit); their
// labels are the template's with the placeholders filled in.
struct BidRuleSource {
  const char* name;
  std::span<const BidRowSource> rows;
  const BidFamilySource* expand = nullptr;
};

// A family: one template of rows and a member table. Each member is a rule
// of its own: the template with every placeholder {column} replaced by the
// member's value in that column (a value naming one of the family's
// variants stands for the variant's text). A row that uses a column whose
// value is "-", or whose label is not among the member's rows ("1, 2, 5-9";
// null keeps every row), is left out; the kept rows keep the template's order
// and labels.
inline constexpr int kMaxColumns = 12;
struct BidMemberSource {
  const char* name;
  const char* rowsUsed;
  std::array<const char*, kMaxColumns> values;
};
struct BidVariantSource {
  const char* name;
  const char* text;
};
struct BidFamilySource {
  const char* columns;  // the placeholder names, in member-value order: "M o1 o2"
  std::span<const BidRowSource> rows;
  std::span<const BidMemberSource> members;
  std::span<const BidVariantSource> variants = {};
};

// One file of rules.
struct BidRuleFile {
  const char* title;
  std::span<const BidRuleSource> rules;
  std::span<const BidFamilySource> families = {};
};

// ---- What the engine reads -------------------------------------------------

class BidRule {
 public:
  const char* Name() const { return name_; }
  // The rule file it comes from.
  const BidRuleFile* File() const { return file_; }
  int RowCount() const { return rowCount_; }
  const char* RowLabel(int row) const;
  // Runs the rule on the context: the first row whose condition holds acts;
  // a row without an arrow goes on with the next row (or the row it
  // continues with). Records the last row that acted in ctx.lastRule/lastRow.
  void Run(BidContext& ctx) const;
  // The rule in the notation, one row a line: "label | condition | action".
  std::string Print() const;
  std::string PrintRow(int row) const;

 private:
  friend class BidRuleCompiler;
  friend uint32_t RowHits(const BidRule& rule, int row);
  const char* name_ = "";
  const BidRuleFile* file_ = nullptr;
  int32_t firstRow_ = 0;
  int32_t rowCount_ = 0;
};

// The rule of that name; null when there is none.
const BidRule* FindRule(std::string_view name);
// Every compiled rule, in the order of the rule files.
std::span<const BidRule> AllRules();
// The faults found while compiling the rule files (empty when all is well),
// one line each: "rule row: message".
std::span<const std::string_view> RuleCompileErrors();

// How often each row acted (a case of it was taken), counted only while
// switched on: the corpus driver's coverage and the bench's figures. The
// count is a plain add into a fixed array; no decision reads it.
void CountRowHits(bool on);
void ClearRowHits();
uint32_t RowHits(const BidRule& rule, int row);

// Compiles one condition or action for the tests and the printer's round
// trip; returns the printed form or "error: ...".
std::string ReprintCondition(std::string_view text);
std::string ReprintAction(std::string_view text);

}  // namespace bid
