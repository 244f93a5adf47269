/*
 * Turns the auction notation of dispatch tables into sorted numeric keys and looks up the current
 * auction in them. A table's constructor expands its entries and slam families into call
 * sequences, encodes them, appends the keys to one shared pool and sorts its own block. Dispatch
 * searches that block by the two codes in the context, then calls a function, rates a call, asks
 * another table or runs a rule. The codes have to be filled beforehand, and so do the hand facts
 * that trump conditions may read. Links to tables built later are filled in at first need.
 */
#include "bridge/ai/BidDispatch.h"

#include <algorithm>
#include <array>
#include <string>

#include "bridge/ai/BidCompiled.h"
#include "bridge/ai/BidNotation.h"
#include "bridge/ai/BidRule.h"

namespace bid {

namespace {

using Seq = std::vector<uint8_t>;
using Seqs = std::vector<Seq>;

// Their code of an entry that takes any of their calls (no real code holds
// a nibble 0xF, and it differs from the too-long code).
constexpr AuctionCode kAnyCode = 0xFFFFFFF0u;
// Keys and handlings of every dispatch table together (the three
// uncontested tables hold some 4,500 keys).
constexpr int kMaxKeys = 65536;
constexpr int kMaxTrumps = 256;
constexpr int kMaxTrumpCases = 6;
constexpr int kMaxPending = 256;
constexpr int kMaxTables = 128;

// Ordered by our code first and theirs second. The handling is left out of the comparison, so a
// search key with handling 0 still finds its entry and two entries for one auction compare equal.
struct Key {
  AuctionCode ours;
  AuctionCode theirs;
  int32_t handling;
  bool operator<(const Key& o) const { return ours != o.ours ? ours < o.ours : theirs < o.theirs; }
};

// A trump strain worked out from the asker's hand: the first case whose
// condition holds (a case without one always does).
struct TrumpCase {
  int8_t strain = kNoTrump;
  int32_t cond = -1;
};
struct TrumpChoice {
  std::array<TrumpCase, kMaxTrumpCases> cases{};
  int count = 0;
};

}  // namespace

// What an entry does: run a rule (told the trump and the answer in a slam
// family), rate a call, or hand the auction to a function or another table.
struct BidDispatchHandling {
  const BidDispatchSource* source = nullptr;  // null for a slam entry
  const BidRule* rule = nullptr;
  BidDispatchFn handle = nullptr;
  int8_t call = -1;  // the rating index of a call the entry rates itself
  // Another table by name; `sub` is found once every table is built.
  const char* subName = nullptr;
  const BidDispatchTable* sub = nullptr;
  bool reports = false;
  int16_t trump = -1;  // a TrumpChoice, -1 for none
  int8_t answer = 0;   // the strain of partner's answer
};

namespace {

struct TablePool {
  std::array<Key, kMaxKeys> keys{};
  int32_t keyCount = 0;
  std::array<BidDispatchHandling, kMaxKeys> handlings{};
  int32_t handlingCount = 0;
  std::array<TrumpChoice, kMaxTrumps> trumps{};
  int32_t trumpCount = 0;
  std::array<std::string_view, kMaxPending> pending{};
  int32_t pendingCount = 0;
  // Every table built, by name, for the entries that name one.
  std::array<const BidDispatchTable*, kMaxTables> tables{};
  int32_t tableCount = 0;
};

// A local static is built on first call, so tables at namespace scope can register themselves
// whatever order their source files are initialised in.
TablePool& Pool() {
  static TablePool pool;
  return pool;
}

uint8_t SequenceCall(const Token& t) {
  if (t.kind == Tok::Call || t.kind == Tok::Ident) return ParseCall(t.text);
  return kNoCall;
}

// Joins every sequence of a to every sequence of b, so sizes multiply: two times three gives six.
// An empty list on either side gives an empty result, which differs from a list holding one empty
// sequence.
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

// A recursive descent parser that returns all the sequences a text stands for. Elements reads one
// run of calls, Entry adds its continuations, and List collects entries and is called again for
// each bracket. A fault is kept in error_ and empties the result.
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
    // After a plus sign, commas separate continuations and no longer entries. 1C + P, X therefore
    // means 1C P and 1C X; a semicolon is needed to begin the next entry.
    if (top && tok_.TakeIf("+")) {
      Seqs ends;
      do {
        Seqs one = Elements(plusPass);
        ends.insert(ends.end(), one.begin(), one.end());
      } while (error_.empty() && tok_.TakeIf(","));
      base = Product(base, ends);
    }
    // The marker keeps the sequences as they are and adds a copy of each with a pass in front: 1C
    // (+P) gives 1C and P 1C. It applies to its own entry, or inside a bracket to that bracket's
    // entry.
    if (plusPass) {
      Seqs withPass = Product(Seqs{Seq{kPass}}, base);
      base.insert(base.end(), withPass.begin(), withPass.end());
    }
    return base;
  }

  Seqs Elements(bool& plusPass) {
    // Starts from one empty sequence, the neutral value for Product; an empty list would wipe out
    // every call read after it.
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
        // Both ends have to be bids, since IndexOf also gives numbers to other calls. The range
        // runs through every strain in between: 1H-2C covers indices 3 to 6, that is 1H, 1S, 1NT
        // and 2C.
        if (!IsBid(call) || !IsBid(last) || IndexOf(last) < IndexOf(call))
          return Fail("a range runs from a bid up to a bid");
        alts.clear();
        for (int i = IndexOf(call); i <= IndexOf(last); ++i) alts.push_back(Seq{CallAt(i)});
      }
      cur = Product(cur, alts);
      any = true;
    }
    // A pass marker or the word "then" does not count as a call, so an entry made of those alone
    // fails here.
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

namespace {

void NotePending(std::string_view name) {
  TablePool& pool = Pool();
  for (int i = 0; i < pool.pendingCount; ++i)
    if (pool.pending[size_t(i)] == name) return;
  if (pool.pendingCount < kMaxPending) pool.pending[size_t(pool.pendingCount++)] = name;
}

// The rule an entry names; a name no rule file has yet is noted as pending.
const BidRule* NamedRule(const char* name) {
  const BidRule* rule = FindRule(name);
  if (!rule) NotePending(name);
  return rule;
}

// "H if len(H) >= 4; NT" into a trump choice; -1 with the fault in `error`.
int CompileTrump(std::string_view text, std::string& error) {
  TablePool& pool = Pool();
  if (pool.trumpCount >= kMaxTrumps) return error = "too many trump choices", -1;
  TrumpChoice& choice = pool.trumps[size_t(pool.trumpCount)];
  // The slot is taken only by the final increment, so a failed text leaves its remains here for
  // the next call to clear.
  choice = TrumpChoice{};
  size_t begin = 0;
  // The limit is inclusive so that an empty last part, as after a closing semicolon, is read and
  // refused as no strain.
  while (begin <= text.size()) {
    size_t end = std::min(text.find(';', begin), text.size());
    std::string_view part = text.substr(begin, end - begin);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    size_t space = part.find(' ');
    std::string_view strain = part.substr(0, space);
    if (choice.count >= kMaxTrumpCases) return error = "too many trump cases", -1;
    TrumpCase& c = choice.cases[size_t(choice.count++)];
    c.strain = int8_t(ParseStrain(strain));
    if (c.strain == 0) return error = "no strain '" + std::string(strain) + "'", -1;
    if (space != std::string_view::npos) {
      std::string_view rest = part.substr(space + 1);
      if (rest.substr(0, 3) != "if ") return error = "'if' expected after the strain", -1;
      c.cond = CompileTableCondition(rest.substr(3), error);
      if (c.cond < 0) return -1;
    }
    begin = end + 1;
  }
  return pool.trumpCount++;
}

bool IsTableName(std::string_view name) { return name.substr(0, 8) == "Dispatch"; }

const BidDispatchTable* TableNamed(std::string_view name) {
  const TablePool& pool = Pool();
  for (int i = 0; i < pool.tableCount; ++i)
    if (const BidDispatchTable* t = pool.tables[size_t(i)]; t && name == t->Name()) return t;
  return nullptr;
}

// Finds the tables that entries name, once every namespace-scope table is
// built (at the first dispatch or the first look at the pending list); a
// name still missing then is pending. Tables built later (a test's own)
// find theirs when they are built.
bool FindNamedTables() {
  TablePool& pool = Pool();
  for (int i = 0; i < pool.handlingCount; ++i) {
    BidDispatchHandling& h = pool.handlings[size_t(i)];
    if (!h.subName || h.sub) continue;
    h.sub = TableNamed(h.subName);
    if (!h.sub) NotePending(h.subName);
  }
  return true;
}

void EnsureNamedTables() {
  static const bool found = FindNamedTables();
  (void)found;
}

int TrumpOf(int index, const BidContext& ctx) {
  const TrumpChoice& choice = Pool().trumps[size_t(index)];
  for (int i = 0; i < choice.count; ++i)
    if (RunCondition(Pools(), choice.cases[size_t(i)].cond, ctx)) return choice.cases[size_t(i)].strain;
  return kNoTrump;
}

}  // namespace

BidDispatchTable::BidDispatchTable(const char* name, std::span<const BidDispatchSource> entries,
                                   std::span<const BidSlamSource> slams)
    : name_(name), entries_(entries) {
  TablePool& pool = Pool();
  if (pool.tableCount < kMaxTables) pool.tables[size_t(pool.tableCount++)] = this;
  else ReportTableFault(name, "the table", "too many tables");
  // A table's keys have to lie together in the pool, because lookups search count_ keys from
  // first_. Its entries and slam families are therefore all added before anything else may add
  // keys.
  first_ = pool.keyCount;
  for (const BidDispatchSource& src : entries) AddEntry(src);
  int stageKeys = pool.keyCount - first_;
  for (const BidSlamSource& src : slams) AddSlamFamily(src);
  count_ = pool.keyCount - first_;
  slamCount_ = count_ - stageKeys;
  Key* begin = pool.keys.data() + first_;
  std::sort(begin, begin + count_);
  // Equal keys are neighbours after the sort, so comparing adjacent pairs finds each repeated
  // auction, within this table only.
  for (int i = 1; i < count_; ++i)
    if (!(begin[i - 1] < begin[i])) {
      const BidDispatchHandling& h = pool.handlings[size_t(begin[i].handling)];
      ReportTableFault(name, h.source ? h.source->keys : "a slam family", "an auction listed twice");
    }
}

BidDispatchTable::~BidDispatchTable() {
  TablePool& pool = Pool();
  // The slot is emptied, not closed up, which is why TableNamed tests for null. The table's keys
  // and handlings stay in the pool.
  for (int i = 0; i < pool.tableCount; ++i)
    if (pool.tables[size_t(i)] == this) pool.tables[size_t(i)] = nullptr;
}

namespace {

// Adds the keys of our calls (and theirs, when given) for one handling.
void AddKeys(const char* table, const char* where, const Seqs& ours, const Seqs* theirs,
             const BidDispatchHandling& handling) {
  TablePool& pool = Pool();
  if (pool.handlingCount >= kMaxKeys) return ReportTableFault(table, where, "the handling pool is full");
  int32_t index = pool.handlingCount++;
  pool.handlings[size_t(index)] = handling;
  auto add = [&](AuctionCode oc, AuctionCode tc) {
    if (oc == kAuctionCodeTooLong || tc == kAuctionCodeTooLong)
      return ReportTableFault(table, where, "a key of more than eight nibbles");
    if (pool.keyCount >= kMaxKeys) return ReportTableFault(table, where, "the key pool is full");
    pool.keys[size_t(pool.keyCount++)] = Key{oc, tc, index};
  };
  for (const Seq& o : ours) {
    AuctionCode oc = EncodeSideCalls(o.data(), int(o.size()));
    // Without a list of their calls a single key with kAnyCode is stored. With one, each of our
    // sequences pairs with each of theirs, so three and two make six keys.
    if (!theirs) add(oc, kAnyCode);
    else
      for (const Seq& t : *theirs) add(oc, EncodeSideCalls(t.data(), int(t.size())));
  }
}

}  // namespace

void BidDispatchTable::AddEntry(const BidDispatchSource& src) {
  BidDispatchHandling h;
  // A pointer into the caller's entries is kept, so that array has to outlive the table.
  h.source = &src;
  h.handle = src.handle;
  if (!src.handle && !src.rule) {
    ReportTableFault(name_, src.keys, "names no rule");
  } else if (!src.handle) {
    std::string_view named(src.rule);
    uint8_t call = ParseCall(named);
    // The name is tried as a call first, then as a table, then as a rule, so a rule called X could
    // not be reached.
    if (call != kNoCall) {
      h.call = int8_t(IndexOf(call));
    } else if (IsTableName(named)) {
      h.subName = src.rule;
      h.sub = TableNamed(named);
      h.reports = src.reports;
    } else {
      h.rule = NamedRule(src.rule);
    }
  }
  std::string_view text(src.keys);
  size_t bar = text.find('|');
  std::string error;
  // Nothing before the bar: our side has not called yet (code 0).
  std::string_view oursText = text.substr(0, bar);
  const bool noneOfOurs =
      bar != std::string_view::npos && oursText.find_first_not_of(' ') == std::string_view::npos;
  // One empty sequence, not an empty list: AddKeys then makes keys with our code 0, where an empty
  // list would add none.
  Seqs ours = noneOfOurs ? Seqs{Seq{}} : ExpandSequences(oursText, error);
  Seqs theirs;
  if (error.empty() && bar != std::string_view::npos) theirs = ExpandSequences(text.substr(bar + 1), error);
  if (!error.empty()) return ReportTableFault(name_, src.keys, error.c_str());
  AddKeys(name_, src.keys, ours, bar == std::string_view::npos ? nullptr : &theirs, h);
}

void BidDispatchTable::AddSlamFamily(const BidSlamSource& src) {
  std::string error;
  Seqs contexts = ExpandSequences(src.contexts, error);
  int trump = error.empty() ? CompileTrump(src.trump, error) : -1;
  if (!error.empty()) return ReportTableFault(name_, src.contexts, error.c_str());
  bool blackwood = src.ask == BidSlamAsk::Blackwood;
  // The ask, the answers' steps and the king ask.
  const uint8_t ask = blackwood ? MakeBid(4, kNoTrump) : MakeBid(4, kClubs);
  const uint8_t kingAsk = blackwood ? MakeBid(5, kNoTrump) : MakeBid(5, kClubs);
  // Four steps above the ask: Blackwood answers run 5C, 5D, 5H, 5S and king answers the same at
  // six; Gerber answers run 4D, 4H, 4S, 4NT and king answers the same at five.
  auto steps = [&](int level) {
    std::array<uint8_t, 4> out{};
    for (int i = 0; i < 4; ++i) out[size_t(i)] = MakeBid(level, blackwood ? kClubs + i : kDiamonds + i);
    return out;
  };
  std::array<uint8_t, 4> answers = steps(blackwood ? 5 : 4);
  std::array<uint8_t, 4> kingAnswers = steps(blackwood ? 6 : 5);
  const char* names[4] = {blackwood ? "RuleAceAnswer" : "RuleGerberAnswer",
                          blackwood ? "RuleAfterAceAnswer" : "RuleAfterGerberAnswer",
                          blackwood ? "RuleKingAnswer" : "RuleGerberKingAnswer",
                          blackwood ? "RuleAfterKingAnswer" : "RuleAfterGerberKingAnswer"};
  auto with = [&](const Seqs& base, std::initializer_list<uint8_t> calls) {
    Seqs out = base;
    for (Seq& s : out) s.insert(s.end(), calls.begin(), calls.end());
    return out;
  };
  auto handling = [&](int stage, int answer) {
    BidDispatchHandling h;
    h.rule = NamedRule(names[stage]);
    // Stages 1 and 3 are those where the asker calls next and needs the trump and the answer; the
    // others leave trump at -1, so Dispatch does not touch either field.
    if (stage == 1 || stage == 3) {
      h.trump = int16_t(trump);
      h.answer = int8_t(answer);
    }
    return h;
  };
  // Every context gets 25 keys: one for the ask, and for each of four answers one for the answer,
  // one for the king ask and four for the king answers. Their calls are left open.
  AddKeys(name_, src.contexts, with(contexts, {ask}), nullptr, handling(0, 0));
  for (uint8_t x : answers) {
    AddKeys(name_, src.contexts, with(contexts, {ask, x}), nullptr, handling(1, StrainOf(x)));
    AddKeys(name_, src.contexts, with(contexts, {ask, x, kingAsk}), nullptr, handling(2, 0));
    for (uint8_t y : kingAnswers)
      AddKeys(name_, src.contexts, with(contexts, {ask, x, kingAsk, y}), nullptr, handling(3, StrainOf(y)));
  }
}

const BidDispatchHandling* BidDispatchTable::FindHandling(AuctionCode ours, AuctionCode theirs) const {
  const TablePool& pool = Pool();
  const Key* begin = pool.keys.data() + first_;
  const Key* end = begin + count_;
  // Their exact code is tried before kAnyCode, so an entry that spells out their calls wins over
  // one open to all.
  for (AuctionCode t : {theirs, kAnyCode}) {
    const Key* at = std::lower_bound(begin, end, Key{ours, t, 0});
    if (at != end && at->ours == ours && at->theirs == t) return &pool.handlings[size_t(at->handling)];
  }
  return nullptr;
}

const BidDispatchSource* BidDispatchTable::Find(AuctionCode ours, AuctionCode theirs) const {
  const BidDispatchHandling* h = FindHandling(ours, theirs);
  return h ? h->source : nullptr;
}

bool BidDispatchTable::Lists(AuctionCode ours, AuctionCode theirs) const {
  return FindHandling(ours, theirs) != nullptr;
}

int BidDispatchTable::Dispatch(BidContext& ctx) const {
  const BidDispatchHandling* h = FindHandling(ctx.ourCode, ctx.theirCode);
  if (!h) return 0;
  if (h->handle) return h->handle(ctx);
  if (h->call >= 0) {
    ctx.ratings[size_t(h->call)] = 3;
    return 1;
  }
  if (h->subName) {
    EnsureNamedTables();
    if (h->sub) {
      int flag = h->sub->Dispatch(ctx);
      // The inner table sees the same codes. Without reports its flag is dropped, so an auction it
      // does not list still counts as handled.
      return h->reports ? flag : 1;
    }
    // A table still to come: Pass, as a table rates an auction it does
    // not list; a reporting one reports nothing matched.
    if (h->reports) return 0;
    ctx.ratings[0] = 3;
    return 1;
  }
  if (h->trump >= 0) {
    ctx.trump = TrumpOf(h->trump, ctx);
    ctx.answer = h->answer;
  }
  // A rule still pending is null: nothing is rated, yet the auction counts as listed and the
  // result is 1.
  if (h->rule) h->rule->Run(ctx);
  return 1;
}

std::span<const std::string_view> PendingRules() {
  EnsureNamedTables();
  const TablePool& pool = Pool();
  return std::span<const std::string_view>(pool.pending.data(), size_t(pool.pendingCount));
}

}  // namespace bid
