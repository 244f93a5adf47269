// Dispatch tables: which rule answers which auction. Keys are written in the
// auction notation and encoded once, at start-up, by the same SideCoder that
// codes the live auction, into a fixed pool of keys sorted for lookup.
//
// Notation of a key (our side's calls, then optionally "|" and theirs):
//   "1H 1S 2C"              the calls in the side's order, passes as P
//   "1H 1S 2C + 2H, 2S"     a sequence and the last calls completing it
//   "1C 2D then (3C, 3D)"   a bracketed list stands for any one member
//   "1C 3D-4NT"             a range: every bid from the first to the last
//   "1D (+P)"               also the same calls after one pass of ours
//   "1H; 1S"                several sequences for one entry
//   "1C | 1S P"             ours 1C and theirs 1S P (no "|": any of theirs)
//   "| 1S"                  theirs 1S before any call of ours
//
// A key holds at most eight nibbles (a jump's 0xD counts); a longer key, a
// key listed twice and a faulty key are start-up faults (RuleCompileErrors).
// An entry may name a rule that no rule file has yet: the auction is
// handled and nothing is rated (the fallbacks may still act), and the name
// is listed by PendingRules().
//
// An entry may also name a call ("Pass", "3C": the dispatcher rates it 3
// itself) or another table: a name beginning with "Dispatch" is the
// BidDispatchTable built under that name (in any file), which then looks
// the auction up in its own keys. Such an entry handles the auction
// whatever the table finds, unless it is marked `reports`: then it returns
// the table's own result. A table that no file builds yet is listed by
// PendingRules(); its entries handle the auction with Pass (what a table
// does with an auction it does not list), or, marked `reports`, leave it
// unhandled.
#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "bridge/ai/BidContext.h"

namespace bid {

class BidRule;

// A sub-dispatcher or a handling written in code: returns non-zero when it
// handled the auction.
using BidDispatchFn = int (*)(BidContext& ctx);

struct BidDispatchSource {
  const char* keys;
  // A rule's name, a call ("Pass", "3C": the dispatcher rates it 3 itself)
  // or a table's name ("DispatchAfter..."); null when `handle` is set.
  const char* rule;
  BidDispatchFn handle = nullptr;
  // For a table's name: the entry returns that table's own result.
  bool reports = false;
};

// The slam conventions a family of entries answers.
enum class BidSlamAsk : uint8_t {
  // C 4NT: RuleAceAnswer; C 4NT 5x: RuleAfterAceAnswer (T, x);
  // C 4NT 5x 5NT: RuleKingAnswer; C 4NT 5x 5NT 6y: RuleAfterKingAnswer
  // (T, y); x and y clubs, diamonds, hearts, spades.
  Blackwood,
  // C 4C: RuleGerberAnswer; C 4C 4y: RuleAfterGerberAnswer (T, y);
  // C 4C 4y 5C: RuleGerberKingAnswer; C 4C 4y 5C 5z:
  // RuleAfterGerberKingAnswer (T, z); y and z diamonds, hearts, spades, no
  // trump.
  Gerber,
};

// A slam family: for every context C (our calls before the ask, in the key
// notation: "1C 1D 2NT; 1C 1H 2NT") the 25 entries of the ask. The trump
// strain T is a strain ("NT", "H") or cases tried in order, each a strain
// and a condition in the rule notation over the asker's hand: "H if
// len(H) >= 4; NT". It is worked out afresh whenever an entry runs its
// continuation rule (which reads it as `trump`, the answer as `answer`).
struct BidSlamSource {
  BidSlamAsk ask;
  const char* contexts;
  const char* trump;
};

struct BidDispatchHandling;

class BidDispatchTable {
 public:
  // Compiles the entries and the slam families into the key pool (at
  // start-up: the dispatchers build their tables as namespace-scope
  // objects).
  BidDispatchTable(const char* name, std::span<const BidDispatchSource> entries,
                   std::span<const BidSlamSource> slams = {});
  ~BidDispatchTable();
  BidDispatchTable(const BidDispatchTable&) = delete;
  BidDispatchTable& operator=(const BidDispatchTable&) = delete;

  // The entry for the two codes: an entry listing their calls first, then
  // one for any of theirs; null when the table does not list the auction
  // (or lists it in a slam family).
  const BidDispatchSource* Find(AuctionCode ours, AuctionCode theirs) const;
  // Whether the table lists the auction at all.
  bool Lists(AuctionCode ours, AuctionCode theirs) const;
  // Performs the entry's handling; 0 when the auction is not listed.
  int Dispatch(BidContext& ctx) const;
  int KeyCount() const { return count_; }
  // The entries as written, for the tests that walk a table's keys.
  std::span<const BidDispatchSource> Entries() const { return entries_; }
  // The keys of the slam families among them.
  int SlamKeyCount() const { return slamCount_; }
  const char* Name() const { return name_; }

 private:
  const BidDispatchHandling* FindHandling(AuctionCode ours, AuctionCode theirs) const;
  void AddEntry(const BidDispatchSource& src);
  void AddSlamFamily(const BidSlamSource& src);

  const char* name_;
  std::span<const BidDispatchSource> entries_;
  int32_t first_ = 0;
  int32_t count_ = 0;
  int32_t slamCount_ = 0;
};

// The rules that dispatch entries name and no rule file defines yet.
std::span<const std::string_view> PendingRules();

// Every call sequence a key text stands for ("1C 2D then (3C, 3D)" gives two),
// for the tests; on a fault, an empty list and the message in `error`.
std::vector<std::vector<uint8_t>> ExpandSequences(std::string_view text, std::string& error);

// The notation of a call sequence: "1C P 1H".
std::string SequenceText(std::span<const uint8_t> calls);

// Records a fault of a start-up table (shown by RuleCompileErrors).
void ReportTableFault(const char* table, const char* where, const char* message);

}  // namespace bid
