#include "bridge/ai/BidDispatch.h"

#include <algorithm>
#include <array>
#include <string>

#include "bridge/ai/BidNotation.h"
#include "bridge/ai/BidRule.h"

namespace bid {

namespace {

using Seq = std::vector<uint8_t>;
using Seqs = std::vector<Seq>;

// Their code of an entry that takes any of their calls (no real code holds
// a nibble 0xF, and it differs from the too-long code).
constexpr AuctionCode kAnyCode = 0xFFFFFFF0u;
// Keys of every dispatch table together; entries of every table together.
constexpr int kMaxKeys = 65536;
constexpr int kMaxEntries = 16384;

struct Key {
  AuctionCode ours;
  AuctionCode theirs;
  int32_t entry;
  bool operator<(const Key& o) const { return ours != o.ours ? ours < o.ours : theirs < o.theirs; }
};

struct TablePool {
  std::array<Key, kMaxKeys> keys{};
  int32_t keyCount = 0;
  std::array<const BidRule*, kMaxEntries> rules{};
  int32_t ruleCount = 0;
};

TablePool& Pool() {
  static TablePool pool;
  return pool;
}

uint8_t SequenceCall(const Token& t) {
  if (t.kind == Tok::Call || t.kind == Tok::Ident) return ParseCall(t.text);
  return kNoCall;
}

Seqs Product(const Seqs& a, const Seqs& b) {
  Seqs out;
  for (const Seq& x : a)
    for (const Seq& y : b) {
      Seq s = x;
      s.insert(s.end(), y.begin(), y.end());
      out.push_back(std::move(s));
    }
  return out;
}

class SequenceParser {
 public:
  explicit SequenceParser(std::string_view text) : tok_(text) {}

  Seqs All(std::string& error) {
    Seqs out = List(true);
    if (error_.empty() && !tok_.AtEnd()) error_ = "unexpected '" + std::string(tok_.Peek().text) + "'";
    error = error_;
    return error_.empty() ? out : Seqs{};
  }

 private:
  // Sequences separated by ';' (and at the top by ','), each with its "+"
  // continuations.
  Seqs List(bool top) {
    Seqs out;
    for (;;) {
      Seqs one = Entry(top);
      out.insert(out.end(), one.begin(), one.end());
      if (!error_.empty()) return {};
      if (tok_.TakeIf(";") || tok_.TakeIf(",")) continue;
      return out;
    }
  }

  Seqs Entry(bool top) {
    bool plusPass = false;
    Seqs base = Elements(plusPass);
    if (top && tok_.TakeIf("+")) {
      Seqs ends;
      do {
        Seqs one = Elements(plusPass);
        ends.insert(ends.end(), one.begin(), one.end());
      } while (error_.empty() && tok_.TakeIf(","));
      base = Product(base, ends);
    }
    if (plusPass) {
      Seqs withPass = Product(Seqs{Seq{kPass}}, base);
      base.insert(base.end(), withPass.begin(), withPass.end());
    }
    return base;
  }

  Seqs Elements(bool& plusPass) {
    Seqs cur{Seq{}};
    bool any = false;
    for (;;) {
      const Token& t = tok_.Peek();
      if (t.text == "then") {
        tok_.Take();
        continue;
      }
      if (t.text == "(") {
        if (tok_.PeekNext().text == "+") {
          tok_.Take();
          tok_.Take();
          if (!tok_.TakeIf("P") || !tok_.TakeIf(")")) return Fail("(+P) expected");
          plusPass = true;
          continue;
        }
        tok_.Take();
        Seqs members = List(false);
        if (!error_.empty()) return {};
        if (!tok_.TakeIf(")")) return Fail("a bracket is not closed");
        cur = Product(cur, members);
        any = true;
        continue;
      }
      uint8_t call = SequenceCall(t);
      if (call == kNoCall) break;
      tok_.Take();
      Seqs alts{Seq{call}};
      if (tok_.Peek().text == "-") {
        tok_.Take();
        uint8_t last = SequenceCall(tok_.Take());
        if (!IsBid(call) || !IsBid(last) || IndexOf(last) < IndexOf(call))
          return Fail("a range runs from a bid up to a bid");
        alts.clear();
        for (int i = IndexOf(call); i <= IndexOf(last); ++i) alts.push_back(Seq{CallAt(i)});
      }
      cur = Product(cur, alts);
      any = true;
    }
    if (!any) return Fail("a call expected at '" + std::string(tok_.Peek().text) + "'");
    return cur;
  }

  Seqs Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return {};
  }

  Tokenizer tok_;
  std::string error_;
};

}  // namespace

std::vector<std::vector<uint8_t>> ExpandSequences(std::string_view text, std::string& error) {
  return SequenceParser(text).All(error);
}

std::string SequenceText(std::span<const uint8_t> calls) {
  std::string out;
  for (uint8_t c : calls) out += (out.empty() ? "" : " ") + CallText(c);
  return out;
}

BidDispatchTable::BidDispatchTable(const char* name, std::span<const BidDispatchSource> entries)
    : name_(name), entries_(entries) {
  TablePool& pool = Pool();
  first_ = pool.keyCount;
  if (pool.ruleCount + int(entries.size()) > kMaxEntries) {
    ReportTableFault(name, "", "the entry pool is full");
    return;
  }
  const BidRule** rules = pool.rules.data() + pool.ruleCount;
  rules_ = std::span<const BidRule* const>(rules, entries.size());
  pool.ruleCount += int32_t(entries.size());
  for (size_t e = 0; e < entries.size(); ++e) {
    const BidDispatchSource& src = entries[e];
    rules[e] = nullptr;
    if (!src.handle && (!src.rule || std::string_view(src.rule) != "Pass")) {
      rules[e] = src.rule ? FindRule(src.rule) : nullptr;
      if (!rules[e]) ReportTableFault(name, src.keys, "names a rule that does not exist");
    }
    std::string_view text(src.keys);
    size_t bar = text.find('|');
    std::string error;
    Seqs ours = ExpandSequences(text.substr(0, bar), error);
    Seqs theirs;
    if (error.empty() && bar != std::string_view::npos) theirs = ExpandSequences(text.substr(bar + 1), error);
    if (!error.empty()) {
      ReportTableFault(name, src.keys, error.c_str());
      continue;
    }
    for (const Seq& o : ours) {
      AuctionCode oc = EncodeSideCalls(o.data(), int(o.size()));
      auto add = [&](AuctionCode tc) {
        if (pool.keyCount >= kMaxKeys) return ReportTableFault(name, src.keys, "the key pool is full");
        pool.keys[size_t(pool.keyCount++)] = Key{oc, tc, int32_t(e)};
      };
      if (bar == std::string_view::npos) add(kAnyCode);
      for (const Seq& t : theirs) add(EncodeSideCalls(t.data(), int(t.size())));
    }
  }
  count_ = pool.keyCount - first_;
  Key* begin = pool.keys.data() + first_;
  std::sort(begin, begin + count_);
  for (int i = 1; i < count_; ++i)
    if (!(begin[i - 1] < begin[i]))
      ReportTableFault(name, entries[size_t(begin[i].entry)].keys, "an auction listed twice");
}

const BidDispatchSource* BidDispatchTable::Find(AuctionCode ours, AuctionCode theirs) const {
  const Key* begin = Pool().keys.data() + first_;
  const Key* end = begin + count_;
  for (AuctionCode t : {theirs, kAnyCode}) {
    const Key* at = std::lower_bound(begin, end, Key{ours, t, 0});
    if (at != end && at->ours == ours && at->theirs == t) return &entries_[size_t(at->entry)];
  }
  return nullptr;
}

int BidDispatchTable::Dispatch(BidContext& ctx) const {
  const BidDispatchSource* entry = Find(ctx.ourCode, ctx.theirCode);
  if (!entry) return 0;
  if (entry->handle) return entry->handle(ctx);
  const BidRule* rule = rules_[size_t(entry - entries_.data())];
  if (rule)
    rule->Run(ctx);
  else
    ctx.ratings[0] = 3;
  return 1;
}

}  // namespace bid
