// Compiles the rule files' rows into the fixed pools, once, at start-up.
#include <cstdio>
#include <cstring>
#include <string>

#include "bridge/ai/BidCompiled.h"
#include "bridge/ai/BidNotation.h"
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

constexpr int kMaxErrors = 64;
// Size of each buffer for a filled-in text, terminator included: 2047 characters fit.
constexpr size_t kMaxText = 2048;

// The pools and the compile faults, kept for the life of the program.
struct RuleStore {
  BidPools pools;
  std::array<std::array<char, 160>, kMaxErrors> errorText{};
  std::array<std::string_view, kMaxErrors> errors{};
  int errorCount = 0;
  // The labels of expanded rows ("5S1"): 64 KB.
  std::array<char, 65536> labels{};
  size_t labelSize = 0;
};

// A function-local static is built on first use, so start-up objects of other files may report
// faults here whatever order the files are initialised in.
RuleStore& Store() {
  static RuleStore store;
  return store;
}

int SuitIndexOf(std::string_view letter) {
  if (letter == "C") return 0;
  if (letter == "D") return 1;
  if (letter == "H") return 2;
  if (letter == "S") return 3;
  return -1;
}

// Ranks run from 1 for the two to 13 for the ace, "T" being 9; 0 means no rank. The test of c
// against 0 is needed because strchr also finds the terminator.
int RankOf(char c) {
  const char* ranks = "23456789TJQKA";
  const char* at = std::strchr(ranks, c);
  return c != 0 && at ? int(at - ranks) + 1 : 0;
}

// A call of an action: "1C" .. "7NT", "6T" (the trump argument), Pass, X, XX.
uint8_t ActionCall(const Token& t) {
  if (t.kind == Tok::Ident) return t.text == "Pass" || t.text == "P" ? kPass
                                   : t.text == "X"                   ? kDouble
                                   : t.text == "XX"                  ? kRedouble
                                                                     : kNoCall;
  if (t.kind != Tok::Call) return kNoCall;
  if (t.text.size() == 2 && t.text[1] == 'T' && t.text[0] >= '1' && t.text[0] <= '7')
    return MakeBid(t.text[0] - '0', kTrumpStrain);
  return ParseCall(t.text);
}

const BidRule* FindCompiled(const BidPools& p, std::string_view name) {
  for (int i = 0; i < p.ruleCount; ++i)
    if (p.rules[size_t(i)].Name() == name) return &p.rules[size_t(i)];
  return nullptr;
}

}  // namespace

// A recursive-descent compiler that appends to the store's pools: conditions become postfix
// programs, actions become cases with their items. The pools refer to one another by index and
// rely on the pieces of one owner lying side by side, so a rule's rows, a row's cases and a case's
// items must each be finished before the next owner starts. A separate instance for a single text
// appends to the same pools.
class BidRuleCompiler {
 public:
  explicit BidRuleCompiler(RuleStore& store) : s_(store), p_(store.pools) {}

  void CompileAll() {
    // In each file the plain rules come first, then the family members. This is the order AllRules
    // gives, and of two rules with one name the earlier keeps it.
    for (const BidRuleFile* file : RuleFiles()) {
      file_ = file;
      for (const BidRuleSource& rule : file->rules)
        CompileRule(rule.name, rule.rows, nullptr, rule.expand);
      for (const BidFamilySource& family : file->families)
        for (const BidMemberSource& member : family.members) {
          Member m{&family, &member};
          CompileRule(member.name, family.rows, &m);
        }
    }
    file_ = nullptr;
  }

  // Compiles one text on its own (tests, printer round trip); -1 on a fault.
  int32_t CompileConditionText(std::string_view text, std::string& error) {
    Tokenizer tok(text);
    // The program starts at the present end of the pool, and that index is the result. On a fault
    // the words already emitted stay there; ReprintCondition takes them back by its own mark.
    int32_t at = p_.programSize;
    if (!Condition(tok) || !Emit(kOpEnd)) {
      error = error_;
      return -1;
    }
    if (!tok.AtEnd()) {
      error = "unexpected '" + std::string(tok.Peek().text) + "'";
      return -1;
    }
    return at;
  }

  bool CompileActionText(std::string_view text, CompiledRow& row, std::string& error) {
    // A text on its own has no rule around it, so a "continue with" in it is noted but not
    // resolved to a row.
    pendingCount_ = 0;
    if (!Action(text, row)) {
      error = error_;
      return false;
    }
    return true;
  }

 private:
  struct Member {
    const BidFamilySource* family;
    const BidMemberSource* member;
  };
  // A jump waiting for its row. The label is copied because the token's text lies in a buffer of
  // CompileRow that is gone when ResolveGotos runs.
  struct PendingGoto {
    int32_t item;
    std::array<char, 16> label;
  };

  // ---- Rules ----------------------------------------------------------------

  void CompileRule(const char* name, std::span<const BidRowSource> rows, const Member* m,
                   const BidFamilySource* expand = nullptr) {
    if (FindCompiled(p_, name)) return Fault(name, "", "a second rule of this name");
    if (p_.ruleCount >= kMaxRules) return Fault(name, "", "too many rules");
    BidRule& rule = p_.rules[size_t(p_.ruleCount)];
    rule.name_ = name;
    rule.file_ = file_;
    // Rows are found as firstRow_ plus an offset, so no other rule may add rows until this one is
    // finished.
    rule.firstRow_ = p_.rowCount;
    rule.rowCount_ = 0;
    pendingCount_ = 0;
    for (const BidRowSource& src : rows) {
      if (std::strcmp(src.condition, "expand") != 0) {
        CompileRow(rule, src, m);
        continue;
      }
      if (!expand) {
        Fault(name, src.label, "expands no family");
        continue;
      }
      // The expanded rows go member by member: with members A and B and template rows 1 and 2 the
      // order is A1, A2, B1, B2. Each row passes through the member's own row filter and
      // placeholders.
      for (const BidMemberSource& member : expand->members) {
        Member inner{expand, &member};
        for (const BidRowSource& row : expand->rows) CompileRow(rule, row, &inner);
      }
    }
    // Jumps are resolved after the last row, since they may name rows further down.
    ResolveGotos(rule);
    // Counted last, so FindCompiled does not see a rule under construction. A rule with faulty
    // rows is still counted, with the rows that compiled.
    ++p_.ruleCount;
  }

  void CompileRow(BidRule& rule, const BidRowSource& src, const Member* m) {
    const char* name = rule.name_;
    // The filter compares the template's label, before its placeholders are filled in.
    if (m && !Keeps(*m->member, src.label)) return;
    char cond[kMaxText], action[kMaxText], label[kMaxText];
    bool left = false;
    if (!Substitute(src.condition, m, cond, left) || !Substitute(src.action, m, action, left) ||
        !Substitute(src.label, m, label, left))
      return Fault(name, src.label, "a placeholder without a value");
    // A "-" in the condition, the action or the label drops the whole row without a fault.
    if (left) return;
    if (p_.rowCount >= kMaxRows) return Fault(name, src.label, "too many rows");
    // The row is built in the next free slot and counted at the end; after a fault the next row
    // reuses the slot.
    CompiledRow& row = p_.rows[size_t(p_.rowCount)];
    row = CompiledRow{};
    // An unchanged label can point at the rule file's own text. A filled-in one lies in the local
    // buffer and must be copied to outlive this call.
    row.label = std::strcmp(label, src.label) == 0 ? src.label : KeepLabel(label);
    Tokenizer tok(cond);
    if (tok.TakeIf("otherwise") && tok.AtEnd()) {
      row.cond = -1;
    } else {
      // Starts again from the beginning, because the first tokenizer may already have taken a
      // word.
      Tokenizer again(cond);
      row.cond = p_.programSize;
      if (!Condition(again) || !Emit(kOpEnd)) return Fault(name, row.label, error_.c_str());
      if (!again.AtEnd())
        return Fault(name, row.label, ("unexpected '" + std::string(again.Peek().text) + "'").c_str());
    }
    if (!Action(action, row)) return Fault(name, row.label, error_.c_str());
    ++p_.rowCount;
    ++rule.rowCount_;
  }

  // A filled-in label, kept in the label pool.
  const char* KeepLabel(const char* label) {
    size_t len = std::strlen(label);
    // A full pool gives the label "?", and the row is still compiled.
    if (s_.labelSize + len + 1 > s_.labels.size()) return "?";
    char* at = s_.labels.data() + s_.labelSize;
    std::memcpy(at, label, len + 1);
    s_.labelSize += len + 1;
    return at;
  }

  bool Keeps(const BidMemberSource& member, const char* label) {
    if (!member.rowsUsed) return true;
    Tokenizer tok(member.rowsUsed);
    while (!tok.AtEnd()) {
      // For "1, 2, 5-9" the label "7" falls in the range from 5 to 9 and is kept. "7a" is not:
      // atoi reads 7 from it, but "7" differs from the label, so such labels must be listed by
      // themselves. The commas may be left out.
      Token first = tok.Take();
      if (tok.TakeIf("-")) {
        Token last = tok.Take();
        int n = std::atoi(label);
        if (first.kind == Tok::Number && last.kind == Tok::Number && n >= first.number &&
            n <= last.number && std::to_string(n) == label)
          return true;
      } else if (first.text == label) {
        return true;
      }
      tok.TakeIf(",");
    }
    return false;
  }

  // Replaces every {placeholder} of the text by the member's value in that
  // column, or by the family's variant of that name (a value that names a
  // variant stands for its text too); placeholders inside are filled in
  // again. Sets `left` when a value is "-". False for an unknown placeholder.
  bool Substitute(const char* text, const Member* m, char* out, bool& left) {
    size_t n = 0;
    // The terminator is written on success alone; after a failure `out` is not a valid string.
    return Fill(text, m, out, n, left, 0) && (out[n] = 0, true);
  }

  // Appends to `out` at the shared position n and calls itself for each value. With columns "M o1
  // o2" and a member whose first value is "H", "len({M}) >= 5" becomes "len(H) >= 5". Without a
  // member, braces are copied as they are.
  bool Fill(const char* text, const Member* m, char* out, size_t& n, bool& left, int depth) {
    for (const char* c = text; *c; ++c) {
      if (*c != '{' || !m) {
        if (n + 1 >= kMaxText) return false;
        out[n++] = *c;
        continue;
      }
      const char* close = std::strchr(c, '}');
      // The depth limit ends variants that name each other in a circle: a placeholder met at depth
      // 4 makes the whole text fail.
      if (!close || depth > 3) return false;
      std::string_view name(c + 1, size_t(close - c - 1));
      // A column hides a variant of the same name.
      const char* value = ColumnValue(*m, name);
      if (!value) value = VariantText(*m, name);
      if (!value) return false;
      // A dash marks the row as left out, but filling goes on, so an unknown placeholder later in
      // the text is still noticed.
      if (std::strcmp(value, "-") == 0) left = true;
      if (const char* variant = VariantText(*m, value)) value = variant;
      if (!Fill(value, m, out, n, left, depth + 1)) return false;
      c = close;
    }
    return true;
  }

  const char* VariantText(const Member& m, std::string_view name) {
    for (const BidVariantSource& v : m.family->variants)
      if (name == v.name) return v.text;
    return nullptr;
  }

  const char* ColumnValue(const Member& m, std::string_view column) {
    Tokenizer tok(m.family->columns);
    // The position of a name in the column list is the index of its value: in "M o1 o2", o2 reads
    // values[2]. A value the member does not give is null, and Fill then tries the variants.
    for (size_t i = 0; i < kMaxColumns && !tok.AtEnd(); ++i) {
      Token t = tok.Take();
      if (t.text == column) return m.member->values[i];
    }
    return nullptr;
  }

  void ResolveGotos(const BidRule& rule) {
    for (int i = 0; i < pendingCount_; ++i) {
      PendingGoto& g = pending_[size_t(i)];
      std::string_view label(g.label.data());
      CompiledItem& item = p_.items[size_t(g.item)];
      item.target = -1;
      // The first matching row wins. The label "4" matches a row "4" or the first of "4a" and
      // "4b", but not "41", since a digit after the label means another number.
      for (int r = 0; r < rule.rowCount_ && item.target < 0; ++r) {
        std::string_view have = p_.rows[size_t(rule.firstRow_ + r)].label;
        bool step = have.size() > label.size() && have.substr(0, label.size()) == label &&
                    !std::isdigit(static_cast<unsigned char>(have[label.size()]));
        if (have == label || step) item.target = int16_t(r);
      }
      if (item.target < 0) Fault(rule.name_, "", "continues with a row it does not have");
      // Only forward jumps: a rule always ends.
      int from = 0;
      // Finds the row that owns the jump by looking for the case whose run of items contains it.
      for (int r = 0; r < rule.rowCount_; ++r) {
        const CompiledRow& row = p_.rows[size_t(rule.firstRow_ + r)];
        for (int c = 0; c < row.caseCount; ++c) {
          const CompiledCase& cs = p_.cases[size_t(row.firstCase + c)];
          if (g.item >= cs.firstItem && g.item < cs.firstItem + cs.itemCount) from = r;
        }
      }
      // A jump to its own row counts as backwards too.
      if (item.target >= 0 && item.target <= from)
        Fault(rule.name_, p_.rows[size_t(rule.firstRow_ + from)].label, "continues backwards");
    }
    pendingCount_ = 0;
  }

  // ---- Conditions -----------------------------------------------------------

  bool Emit(int v) {
    // Opcodes and their operands share one pool of 16-bit words, and the opcode tells how many
    // operand words follow.
    if (p_.programSize >= kMaxProgram) return Error("the condition pool is full");
    p_.program[size_t(p_.programSize++)] = int16_t(v);
    return true;
  }

  // Keeps the first fault of a text: the one nearest its cause.
  bool Error(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return false;
  }

  // Precedence follows the nesting of the parse methods: "or" binds loosest, then "and", "not",
  // comparisons and sums. Operators are emitted after their operands: "hcp >= 17 and len(S) >= 5"
  // becomes Fact Hcp 0, Const 17, Ge, Fact Len 3, Const 5, Ge, And. The caller adds the closing
  // kOpEnd.
  bool Condition(Tokenizer& tok) {
    error_.clear();
    return Or(tok);
  }

  bool Or(Tokenizer& tok) {
    if (!And(tok)) return false;
    while (tok.TakeIf("or"))
      if (!And(tok) || !Emit(kOpOr)) return false;
    return true;
  }

  bool And(Tokenizer& tok) {
    if (!Not(tok)) return false;
    while (tok.TakeIf("and"))
      if (!Not(tok) || !Emit(kOpAnd)) return false;
    return true;
  }

  bool Not(Tokenizer& tok) {
    // Applies to the one comparison that follows: "not balanced and hcp >= 12" negates balanced
    // alone.
    if (tok.TakeIf("not")) return Not(tok) && Emit(kOpNot);
    return Comparison(tok);
  }

  bool Comparison(Tokenizer& tok) {
    // A bracketed condition, or an expression compared with another.
    if (tok.Peek().text == "(" && !ExpressionAhead(tok)) {
      tok.Take();
      if (!Or(tok)) return false;
      return tok.TakeIf(")") || Error("a bracket is not closed");
    }
    if (!Sum(tok)) return false;
    // A reference to the tokenizer's current token: its content changes with the next Take, so it
    // must be read before that.
    const Token& t = tok.Peek();
    if (t.kind == Tok::Number) {  // a range: hcp 15-17
      int lo = tok.Take().number;
      if (!tok.TakeIf("-") || tok.Peek().kind != Tok::Number) return Error("a range needs lo-hi");
      int hi = tok.Take().number;
      // Here the bounds follow the opcode as plain words, unlike the right side of the other
      // comparisons: "hcp 15-17" becomes Fact Hcp 0, Range 15 17.
      return Emit(kOpRange) && Emit(lo) && Emit(hi);
    }
    static constexpr std::pair<std::string_view, Op> kOps[] = {
        {"=", kOpEq}, {"!=", kOpNe}, {"<", kOpLt}, {"<=", kOpLe}, {">", kOpGt}, {">=", kOpGe}};
    for (auto [text, op] : kOps)
      if (t.kind == Tok::Op && t.text == text) {
        tok.Take();
        return Sum(tok) && Emit(op);
      }
    return true;  // a fact on its own: true when not zero
  }

  // Whether a '(' opens an arithmetic group, "(answer + aces) mod 4 = 0",
  // rather than a condition: the group is followed by an operator.
  bool ExpressionAhead(const Tokenizer& tok) {
    // Reads ahead on a copy, so the caller's tokenizer does not move. In "(answer + aces) mod 4 =
    // 0" the word after the group is "mod", so it is arithmetic; in "(hcp >= 12 or aces = 2) and
    // balanced" it is "and", so it is a condition. An arrow is an Op token too but belongs to the
    // action, hence its exclusion.
    Tokenizer probe = tok;
    int depth = 0;
    do {
      Token t = probe.Take();
      if (t.text == "(") ++depth;
      if (t.text == ")") --depth;
      if (t.kind == Tok::End) return false;
    } while (depth > 0);
    const Token& after = probe.Peek();
    return after.text == "mod" || after.text == "+" || (after.kind == Tok::Op && after.text != "->") ||
           after.kind == Tok::Number;
  }

  // Terms joined by +, - and mod, left to right. A number straight after a
  // sum ends it: that is the range form "hcp 15-17" of the comparison.
  bool Sum(Tokenizer& tok) {
    if (!Term(tok)) return false;
    for (;;) {
      // kOpEnd stands for "no operator here". The three operators rank equally, so "answer + aces
      // mod 4" means (answer + aces) mod 4. An arrow is a token of its own and is not mistaken for
      // a minus.
      Op op = tok.TakeIf("+") ? kOpAdd : tok.TakeIf("-") ? kOpSub : tok.TakeIf("mod") ? kOpMod : kOpEnd;
      if (op == kOpEnd) return true;
      if (!Term(tok) || !Emit(op)) return false;
    }
  }

  bool Term(Tokenizer& tok) {
    Token t = tok.Take();
    if (t.kind == Tok::Number) return Emit(kOpConst) && Emit(t.number);
    if (t.text == "(") {
      if (!Sum(tok)) return false;
      return tok.TakeIf(")") || Error("a bracket is not closed");
    }
    if (t.kind != Tok::Ident) return Error("a fact expected at '" + std::string(t.text) + "'");
    const FactInfo* f = FactByName(t.text);
    if (!f) return Error("no fact '" + std::string(t.text) + "'");
    // Facts without an argument still emit a 0, so a fact takes three words whatever its kind.
    int arg = 0;
    if (f->arg != FactArg::None) {
      if (!tok.TakeIf("(")) return Error(std::string(t.text) + " needs (suit)");
      Token a = tok.Take();
      if (f->arg == FactArg::Suit) {
        arg = SuitIndexOf(a.text);
        if (arg < 0) return Error("no suit '" + std::string(a.text) + "'");
      } else {
        int suit = a.text.size() == 2 ? SuitIndexOf(a.text.substr(0, 1)) : -1;
        int rank = a.text.size() == 2 ? RankOf(a.text[1]) : 0;
        if (suit < 0 || rank == 0) return Error("no card '" + std::string(a.text) + "'");
        // The packing that FactValue takes apart; the rank stays below 16, so it cannot run into
        // the suit.
        arg = suit * 16 + rank;
      }
      if (!tok.TakeIf(")")) return Error("a bracket is not closed");
    }
    return Emit(kOpFact) && Emit(int(f->fact)) && Emit(arg);
  }

  // ---- Actions --------------------------------------------------------------

  // Cases separated by ';', each an optional condition and its items; a last
  // part "each (decided)" sets decided in every case.
  bool Action(std::string_view text, CompiledRow& row) {
    row.firstCase = p_.caseCount;
    row.caseCount = 0;
    bool each = false;
    size_t begin = 0;
    // The bound includes the end of the text, so an empty part, as after a trailing ';', also
    // reaches Case and fails there.
    while (begin <= text.size()) {
      size_t end = text.find(';', begin);
      if (end == std::string_view::npos) end = text.size();
      std::string_view part = text.substr(begin, end - begin);
      Tokenizer probe(part);
      if (probe.TakeIf("each") && probe.TakeIf("(") && probe.TakeIf("decided") && probe.TakeIf(")") &&
          probe.AtEnd()) {
        each = true;
      } else if (!Case(part, row)) {
        return false;
      }
      begin = end + 1;
    }
    // "each (decided)" adds no case, so it cannot stand alone.
    if (row.caseCount == 0) return Error("an action without a call");
    // "each (decided)": whichever case acts also sets decided.
    if (each)
      for (int c = 0; c < row.caseCount; ++c) p_.cases[size_t(row.firstCase + c)].each = true;
    return true;
  }

  // Tells whether a case starts straight with its items or with a condition. A bracket opens an
  // item when "decided" follows, and a call is an item when a rating follows, as in "4H:1";
  // otherwise the text is read as a condition.
  bool IsItemStart(const Tokenizer& tok) {
    const Token& t = tok.Peek();
    if (t.text == "->" || t.text == "go" || t.text == "continue" || t.text == "stop" ||
        t.text == "nothing")
      return true;
    if (t.text == "(") return tok.PeekNext().text == "decided";
    if (ActionCall(t) != kNoCall) return tok.PeekNext().text == ":";
    return false;
  }

  bool Case(std::string_view text, CompiledRow& row) {
    if (p_.caseCount >= kMaxCases) return Error("the case pool is full");
    // The cases of a row are consecutive in the pool.
    CompiledCase& cs = p_.cases[size_t(p_.caseCount++)];
    ++row.caseCount;
    cs = CompiledCase{};
    // The case's items run from here for itemCount places, so nothing else may add items until the
    // case is finished.
    cs.firstItem = p_.itemCount;
    Tokenizer tok(text);
    if (!IsItemStart(tok)) {
      if (tok.TakeIf("otherwise")) {
        cs.cond = -1;
      } else {
        cs.cond = p_.programSize;
        if (!Condition(tok) || !Emit(kOpEnd)) return false;
      }
    }
    while (!tok.AtEnd()) {
      if (!Item(tok, cs)) return false;
      tok.TakeIf(",");
    }
    return cs.itemCount > 0 || Error("a case without a call");
  }

  bool AddItem(CompiledCase& cs, const CompiledItem& item) {
    if (p_.itemCount >= kMaxItems) return Error("the item pool is full");
    p_.items[size_t(p_.itemCount++)] = item;
    ++cs.itemCount;
    return true;
  }

  bool Item(Tokenizer& tok, CompiledCase& cs) {
    Token t = tok.Take();
    if (t.text == "->") {
      uint8_t call = ActionCall(tok.Take());
      if (call == kNoCall) return Error("a call expected after ->");
      CompiledItem item{ItemKind::Choose, call};
      if (tok.Peek().text == "(" && tok.PeekNext().text == "decided") {
        tok.Take();
        tok.Take();
        if (!tok.TakeIf(")")) return Error("(decided) is not closed");
        // Written after the call but stored ahead of it: "-> 2S (decided)" gives a Decided item,
        // then the Choose item.
        if (!AddItem(cs, CompiledItem{ItemKind::Decided})) return false;
      }
      return AddItem(cs, item);
    }
    if (t.text == "(") {
      if (!tok.TakeIf("decided") || !tok.TakeIf(")")) return Error("(decided) expected");
      return AddItem(cs, CompiledItem{ItemKind::Decided});
    }
    // Adds no item, since going on is what a row without an arrow does: "4H:1, go on" compiles to
    // the single rating.
    if (t.text == "go") return tok.TakeIf("on") || Error("go on expected");
    if (t.text == "nothing") return true;
    if (t.text == "stop") return AddItem(cs, CompiledItem{ItemKind::Stop});
    if (t.text == "continue") {
      if (!tok.TakeIf("with")) return Error("continue with expected");
      tok.TakeIf("step");
      tok.TakeIf("row");
      Token label = tok.Take();
      // The stored label holds 15 characters and its terminator.
      if (label.kind == Tok::End || label.text.size() >= 16) return Error("a row to continue with");
      if (pendingCount_ >= int(pending_.size())) return Error("too many continues in one rule");
      PendingGoto& g = pending_[size_t(pendingCount_++)];
      // The index the Goto item is about to get, so it must be read before AddItem. ResolveGotos
      // fills in the target later.
      g.item = p_.itemCount;
      std::memcpy(g.label.data(), label.text.data(), label.text.size());
      g.label[label.text.size()] = 0;
      return AddItem(cs, CompiledItem{ItemKind::Goto});
    }
    uint8_t call = ActionCall(t);
    if (call == kNoCall) return Error("a call expected at '" + std::string(t.text) + "'");
    if (!tok.TakeIf(":") || tok.Peek().kind != Tok::Number) return Error("a rating expected");
    int value = tok.Take().number;
    if (value < 0 || value > 3) return Error("a rating is 0-3");
    return AddItem(cs, CompiledItem{ItemKind::Rate, call, int8_t(value)});
  }

  void Fault(const char* rule, const char* label, const char* message) {
    // Faults beyond the table's size are dropped, so a full list may not be complete.
    if (s_.errorCount >= kMaxErrors) return;
    auto& text = s_.errorText[size_t(s_.errorCount)];
    // The message is copied, so callers may pass temporary strings. snprintf returns the length it
    // wanted; the minimum limits the view to the 159 characters that fit.
    int n = std::snprintf(text.data(), text.size(), "%s row %s: %s", rule, label, message);
    s_.errors[size_t(s_.errorCount++)] =
        std::string_view(text.data(), size_t(std::min<int>(n, int(text.size()) - 1)));
  }

  RuleStore& s_;
  BidPools& p_;
  const BidRuleFile* file_ = nullptr;
  std::string error_;
  std::array<PendingGoto, 64> pending_{};
  int pendingCount_ = 0;
};

// The first caller compiles everything, and later calls just return the pools. Code that runs
// during compilation must not come back here, as it would re-enter the static's own
// initialisation; CompileRule therefore looks names up through FindCompiled, not FindRule.
const BidPools& Pools() {
  static const bool compiled = [] {
    BidRuleCompiler(Store()).CompileAll();
    return true;
  }();
  (void)compiled;
  return Store().pools;
}

namespace {
// Compile at program start-up, so no decision compiles.
[[maybe_unused]] const BidPools& kCompiledAtStart = Pools();
}  // namespace

std::span<const BidRule> AllRules() {
  const BidPools& p = Pools();
  return std::span<const BidRule>(p.rules.data(), size_t(p.ruleCount));
}

const BidRule* FindRule(std::string_view name) { return FindCompiled(Pools(), name); }

std::span<const std::string_view> RuleCompileErrors() {
  Pools();
  // The length is taken at the time of the call, so a span fetched earlier does not show table
  // faults reported since.
  return std::span<const std::string_view>(Store().errors.data(), size_t(Store().errorCount));
}

// The program stays in the pool for good, and the returned index remains valid. The rule files are
// compiled first, so their programs come before it.
int32_t CompileTableCondition(std::string_view text, std::string& error) {
  Pools();
  return BidRuleCompiler(Store()).CompileConditionText(text, error);
}

std::string ReprintCondition(std::string_view text) {
  Pools();
  // Test texts compile into the end of the pool and are taken back out.
  BidPools& p = Store().pools;
  int32_t mark = p.programSize;
  std::string error;
  int32_t at = BidRuleCompiler(Store()).CompileConditionText(text, error);
  // Printed before the pool is cut back, while the program is still in place.
  std::string out = at < 0 ? "error: " + error : PrintCondition(p, at);
  p.programSize = mark;
  return out;
}

std::string ReprintAction(std::string_view text) {
  Pools();
  BidPools& p = Store().pools;
  // An action can add to three pools: conditions, cases and items. The row itself is a local, so
  // the row pool needs no mark.
  int32_t marks[3] = {p.programSize, p.caseCount, p.itemCount};
  CompiledRow row;
  std::string error, out;
  if (!BidRuleCompiler(Store()).CompileActionText(text, row, error)) {
    out = "error: " + error;
  } else {
    out = PrintAction(p, row, -1);
  }
  p.programSize = marks[0];
  p.caseCount = marks[1];
  p.itemCount = marks[2];
  return out;
}

}  // namespace bid

namespace bid {

void ReportTableFault(const char* table, const char* where, const char* message) {
  // Goes to the store directly, so reporting a fault does not set off the compilation of the
  // rules. Table faults share the list and its limit with the rule faults.
  RuleStore& s = Store();
  if (s.errorCount >= kMaxErrors) return;
  auto& text = s.errorText[size_t(s.errorCount)];
  int n = std::snprintf(text.data(), text.size(), "%s \"%s\": %s", table, where, message);
  s.errors[size_t(s.errorCount++)] =
      std::string_view(text.data(), size_t(std::min<int>(n, int(text.size()) - 1)));
}

}  // namespace bid
