/*
 * Reads bidding cases written one JSON object a line, sets up each position and compares the
 * computer player's call with the one the case asks for. RunCorpus walks the text: ParseCase fills
 * a Case through the small JSON reader, RunCase replays the auction and questions the player, and
 * the Outcome feeds both the report and the row counts. A line that cannot be read or a position
 * that cannot be reached becomes a FAIL line, and the run goes on. The row hit counters are state
 * shared with the bidding engine, so they are cleared and switched on before the first case and
 * read after the last.
 */
#include "tools/bridge_corpus/BridgeCorpus.h"

#include <cctype>
#include <memory>

#include "bridge/ai/BidCall.h"
#include "bridge/ai/BidEngine.h"
#include "bridge/ai/BidRule.h"
#include "bridge/ai/BridgePlayerAI.h"

namespace corpus {

namespace {

// ---- A small JSON reader: objects, arrays, strings, integers, literals ----

struct Json {
  // One parsed value of whatever kind. Only the fields of its kind carry meaning, and the reader
  // fills them by appending, so it must be handed a freshly made Json.
  enum Kind { kNull, kBool, kNumber, kString, kArray, kObject } kind = kNull;
  long long number = 0;
  std::string text;
  std::vector<Json> items;
  // An object's members: keys[i] names items[i].
  std::vector<std::string> keys;

  // Scans in file order, so when a key appears twice the first one is found. The result points
  // into items and lasts only as long as this object is left unchanged. A value that is not an
  // object has no keys and gives null.
  const Json* Get(std::string_view key) const {
    for (size_t i = 0; i < keys.size(); ++i)
      if (keys[i] == key) return &items[i];
    return nullptr;
  }
};

// A recursive descent reader with one cursor, pos_. Each method starts with the cursor on the
// first character of its piece and on success leaves it just behind the last one. The text is only
// viewed, so it must outlive the reader, while the strings in the result are copies.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : s_(text) {}

  bool Read(Json& out, std::string& error) {
    if (!Value(out, 0)) {
      error = error_;
      return false;
    }
    // The line has to end after the first value. Trailing blanks are skipped first, which also
    // covers the '\r' of a line ending in "\r\n".
    Space();
    if (pos_ != s_.size()) {
      error = "text after the object at column " + std::to_string(pos_ + 1);
      return false;
    }
    return true;
  }

 private:
  // Each nested value costs a few stack frames, so the limit keeps a line of endless '[' from
  // exhausting the stack. The outermost value has depth 0, so depth 16 is still read and 17 is
  // refused.
  static constexpr int kMaxDepth = 16;

  void Space() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  bool Fail(const std::string& what) {
    // Keeps the first message, the one nearest the cause. The column counts from 1 while pos_
    // counts from 0.
    if (error_.empty()) error_ = what + " at column " + std::to_string(pos_ + 1);
    return false;
  }
  bool Value(Json& out, int depth) {
    if (depth > kMaxDepth) return Fail("nested too deeply");
    Space();
    if (pos_ >= s_.size()) return Fail("a value expected");
    char c = s_[pos_];
    if (c == '{') return Object(out, depth);
    if (c == '[') return Array(out, depth);
    if (c == '"') return out.kind = Json::kString, String(out.text);
    if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) return Number(out);
    // A literal is matched by its opening characters alone. In "truex" the word true is taken and
    // the x is left for the caller, which finds no comma or closing bracket there and fails.
    for (std::string_view word : {"true", "false", "null"})
      if (s_.substr(pos_, word.size()) == word) {
        pos_ += word.size();
        out.kind = word == "null" ? Json::kNull : Json::kBool;
        // true is stored as 1, false and null as 0.
        out.number = word == "true";
        return true;
      }
    return Fail("a value expected");
  }
  bool Number(Json& out) {
    out.kind = Json::kNumber;
    bool negative = s_[pos_] == '-';
    if (negative) ++pos_;
    size_t start = pos_;
    // Stops after nine digits, so the sum cannot overflow: 999999999 is read, while a tenth digit
    // is still under the cursor at the check below and is refused. So is a decimal point.
    while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_])) && pos_ - start < 9)
      out.number = out.number * 10 + (s_[pos_++] - '0');
    if (pos_ == start) return Fail("a number expected");
    if (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.'))
      return Fail("only small whole numbers are read");
    if (negative) out.number = -out.number;
    return true;
  }
  bool String(std::string& out) {
    // Steps over the opening quote, which the caller has already seen.
    ++pos_;
    while (pos_ < s_.size() && s_[pos_] != '"') {
      char c = s_[pos_++];
      if (static_cast<unsigned char>(c) < 0x20) return Fail("a control character in a string");
      if (c == '\\') {
        // A backslash as the last character leaves the loop, and the check after it reports the
        // string as not closed.
        if (pos_ >= s_.size()) break;
        char e = s_[pos_++];
        if (e == 'n') c = '\n';
        else if (e == 't') c = '\t';
        else if (e == '"' || e == '\\' || e == '/') c = e;
        else return Fail("an escape this reader does not take");
      }
      out += c;
    }
    if (pos_ >= s_.size()) return Fail("a string is not closed");
    ++pos_;
    return true;
  }
  bool Array(Json& out, int depth) {
    out.kind = Json::kArray;
    ++pos_;
    Space();
    // The empty array is settled here because the loop expects a value each time round. That is
    // also why "[1,]" fails: after the comma a value must follow.
    if (pos_ < s_.size() && s_[pos_] == ']') return ++pos_, true;
    for (;;) {
      out.items.emplace_back();
      // Deeper values grow the vectors of this element, not out.items, so the reference to its
      // last entry stays valid during the call.
      if (!Value(out.items.back(), depth + 1)) return false;
      Space();
      if (pos_ < s_.size() && s_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (pos_ < s_.size() && s_[pos_] == ']') return ++pos_, true;
      return Fail("',' or ']' expected");
    }
  }
  bool Object(Json& out, int depth) {
    out.kind = Json::kObject;
    ++pos_;
    Space();
    if (pos_ < s_.size() && s_[pos_] == '}') return ++pos_, true;
    for (;;) {
      Space();
      if (pos_ >= s_.size() || s_[pos_] != '"') return Fail("a key expected");
      std::string key;
      if (!String(key)) return false;
      Space();
      if (pos_ >= s_.size() || s_[pos_] != ':') return Fail("':' expected");
      ++pos_;
      // Key and value are appended as a pair, which keeps keys[i] and items[i] in step for Get.
      out.keys.push_back(std::move(key));
      out.items.emplace_back();
      if (!Value(out.items.back(), depth + 1)) return false;
      Space();
      if (pos_ < s_.size() && s_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (pos_ < s_.size() && s_[pos_] == '}') return ++pos_, true;
      return Fail("',' or '}' expected");
    }
  }

  std::string_view s_;
  size_t pos_ = 0;
  std::string error_;
};

// Gives -1 for anything but the four capital letters; callers test for a negative result before
// they narrow it to a byte.
int SeatOf(std::string_view letter) {
  if (letter == "N") return bid::kNorth;
  if (letter == "E") return bid::kEast;
  if (letter == "S") return bid::kSouth;
  if (letter == "W") return bid::kWest;
  return -1;
}

// Takes a null pointer, so a missing field and a wrong one end in the same message. The call is
// written inside the condition, after the kind has been checked, and holds kNoCall when the text
// was a string but no call.
bool ReadCall(const Json* v, uint8_t& call, std::string& error, const char* field) {
  if (!v || v->kind != Json::kString || (call = bid::ParseCall(v->text)) == bid::kNoCall) {
    error = std::string(field) + " is not a call";
    return false;
  }
  return true;
}

// Builds the hand: S, H, D, C each followed by its ranks, 13 different cards.
bool ReadHand(std::string_view text, BridgeHand& hand, std::string& error) {
  // The position in each string makes the card's byte values, so the order of the letters matters.
  // '2' is found at 0 and becomes rank 1, 'A' at 12 becomes rank 13; C is suit 0x10 and S, at
  // index 3, is 0x40.
  const std::string_view ranks = "23456789TJQKA";
  const std::string_view suits = "CDHS";
  int suit = -1, count = 0;
  BridgeCardSet seen;
  for (char c : text) {
    // Dots and blanks are mere spacing and do not end a suit; the next suit letter does. "SAK.HQ"
    // and "SAKHQ" read the same.
    if (c == '.' || c == ' ') continue;
    if (suits.find(c) != std::string_view::npos) {
      suit = int(suits.find(c));
      continue;
    }
    size_t rank = ranks.find(c);
    if (rank == std::string_view::npos || suit < 0) {
      error = std::string("the hand has '") + c + "' where a suit or rank belongs";
      return false;
    }
    BridgeCard card(BridgeRank(uint8_t(rank + 1)), BridgeSuit(uint8_t(0x10 * (suit + 1))));
    // The duplicate test comes first, so a repeated card is not counted. The limit is checked
    // before the card is added, which means the hand never receives a fourteenth.
    if (seen.HasCard(card) || ++count > 13) {
      error = "the hand holds a card twice or more than 13 cards";
      return false;
    }
    seen.AddCard(card);
    hand.AddHeldCard(card);
  }
  if (count != 13) {
    error = "the hand holds " + std::to_string(count) + " cards, not 13";
    return false;
  }
  return true;
}

// A scoring with the case's vulnerability and part scores.
class CaseScoring : public BridgeRubber {
 public:
  // The array is indexed by BridgeSide, so the order {ns, ew} has to agree with GetIndex. Start
  // opens the rubber, and RunCase adds the part scores afterwards.
  CaseScoring(bool ns, bool ew) : vulnerable{ns, ew} { Start(BridgeSeat::North); }
  int32_t IsVulnerable(BridgeSide side) const override { return vulnerable[side.GetIndex()]; }

 private:
  bool vulnerable[2];
};

std::string CallList(const std::vector<uint8_t>& calls) {
  std::string out;
  for (uint8_t c : calls) out += (out.empty() ? "" : " ") + bid::CallText(c);
  return out;
}

}  // namespace

// Expects a fresh Case: the lists are appended to, fields the line leaves out keep their defaults,
// and after a failure out may be half filled. Keys that are not looked up here are ignored. The
// checks run in a fixed order, and the first one that fails gives the message.
bool ParseCase(std::string_view line, Case& out, std::string& error) {
  Json j;
  if (!JsonReader(line).Read(j, error)) return false;
  if (j.kind != Json::kObject) return error = "a case is one JSON object", false;
  const Json* dealer = j.Get("dealer");
  if (!dealer || dealer->kind != Json::kString || SeatOf(dealer->text) < 0)
    return error = "dealer is not N, E, S or W", false;
  out.dealer = uint8_t(SeatOf(dealer->text));
  if (const Json* vul = j.Get("vul")) {
    if (vul->kind != Json::kString) return error = "vul is not a text", false;
    std::string_view v = vul->text;
    if (v != "none" && v != "ns" && v != "ew" && v != "both")
      return error = "vul is not none, ns, ew or both", false;
    out.nsVulnerable = v == "ns" || v == "both";
    out.ewVulnerable = v == "ew" || v == "both";
  }
  if (const Json* ps = j.Get("partscore")) {
    // Pairs each side's key with the field it fills. A side that is not named keeps its 0.
    for (auto [key, field] : {std::pair{"ns", &out.nsPartScore}, std::pair{"ew", &out.ewPartScore}}) {
      const Json* v = ps->Get(key);
      if (!v) continue;
      if (v->kind != Json::kNumber || v->number < 0 || v->number > 90)
        return error = "a part score is 0-90", false;
      *field = int(v->number);
    }
  }
  const Json* auction = j.Get("auction");
  if (!auction || auction->kind != Json::kArray) return error = "auction is not a list of calls", false;
  // Bounds the work before any entry is converted; legality is left to RunCase, which replays the
  // calls.
  if (auction->items.size() > 400) return error = "the auction is too long", false;
  for (const Json& call : auction->items) {
    uint8_t c;
    if (!ReadCall(&call, c, error, "an auction entry")) return false;
    out.auction.push_back(c);
  }
  if (const Json* seat = j.Get("seat")) {
    if (seat->kind != Json::kString || SeatOf(seat->text) < 0) return error = "seat is not N, E, S or W", false;
    out.seat = SeatOf(seat->text);
  }
  const Json* hand = j.Get("hand");
  if (!hand || hand->kind != Json::kString) return error = "hand is missing", false;
  out.hand = hand->text;
  if (!ReadCall(j.Get("expect"), out.expect, error, "expect")) return false;
  if (const Json* no = j.Get("not")) {
    if (no->kind != Json::kArray) return error = "not is not a list of calls", false;
    for (const Json& call : no->items) {
      uint8_t c;
      if (!ReadCall(&call, c, error, "a not entry")) return false;
      out.forbidden.push_back(c);
    }
  }
  if (const Json* rated = j.Get("rated")) {
    if (rated->kind != Json::kObject) return error = "rated is not an object", false;
    for (size_t i = 0; i < rated->keys.size(); ++i) {
      const std::string& key = rated->keys[i];
      const Json& value = rated->items[i];
      uint8_t c = bid::ParseCall(key);
      if (c == bid::kNoCall) return error = "rated names no call '" + key + "'", false;
      if (value.kind != Json::kNumber || value.number < -1 || value.number > 3)
        return error = "a rating is -1 to 3", false;
      // Assignment lets the last of two equal keys win here, unlike Get, which finds the first.
      out.rated[c] = int(value.number);
    }
  }
  return true;
}

namespace {

// An outcome with no rule and no row, so RunCorpus leaves it out of the row counts.
Outcome Failed(std::string text) { return {false, "FAIL " + text, {}, {}}; }

// One line a rule the cases reached: every row of it with the number of
// cases that ended there, rows in the rule's order.
std::string RowCoverage(const std::map<std::string, std::map<std::string, int>>& reached) {
  std::string out;
  for (const auto& [name, rows] : reached) {
    const bid::BidRule* rule = bid::FindRule(name);
    if (!rule) continue;
    out += "rows " + name + ":";
    for (int r = 0; r < rule->RowCount(); ++r) {
      std::string label = rule->RowLabel(r);
      // Counts are looked up by label, not by index, and a row no case ended on prints x0.
      auto at = rows.find(label);
      out += (r ? ", " : " ") + label + " x" + std::to_string(at == rows.end() ? 0 : at->second);
    }
    out += "\n";
  }
  return out;
}

}  // namespace

// Returns early with a failure while the position is being built, and asks the player only once
// the auction, seat, hand and scoring all agree with the case. From there on the mismatches are
// collected, so one run shows them all.
Outcome RunCase(const Case& c) {
  std::string prefix = std::to_string(c.line) + ": ";
  BridgeAuction auction;
  auction.Start(BridgeSeat(c.dealer));
  for (size_t i = 0; i < c.auction.size(); ++i) {
    BridgeCall call(c.auction[i]);
    // Each call is tested against the auction as it stands before it is added, because its
    // legality depends on the calls before it. The message counts calls from 1.
    if (auction.IsOver() || !auction.IsLegalCall(call))
      return Failed(prefix + "the auction's call " + std::to_string(i + 1) + " (" +
                         bid::CallText(c.auction[i]) + ") cannot be made");
    auction.AddCall(call);
  }
  if (auction.IsOver()) return Failed(prefix + "the auction is over");
  if (c.seat >= 0 && auction.GetNextCaller().GetValue() != c.seat)
    return Failed(prefix + "the seat given is not the one to call");
  BridgeHand hand;
  std::string error;
  if (!ReadHand(c.hand, hand, error)) return Failed(prefix + error);
  CaseScoring scoring(c.nsVulnerable, c.ewVulnerable);
  if (c.nsPartScore) scoring.AddEntry(c.nsPartScore, BridgeSide::NorthSouth, BridgeScoreEntry::kTrickPoints, 1);
  if (c.ewPartScore) scoring.AddEntry(c.ewPartScore, BridgeSide::EastWest, BridgeScoreEntry::kTrickPoints, 1);
  // Reads the part scores back, so that a case whose scores did not take effect fails here and is
  // not judged on a different position.
  if (scoring.GetPartScore(BridgeSide::NorthSouth) != c.nsPartScore ||
      scoring.GetPartScore(BridgeSide::EastWest) != c.ewPartScore)
    return Failed(prefix + "the part scores cannot be set");

  BridgeSAYCPlayerAI player{BridgeAISkill(3)};
  uint8_t got = player.ChooseCall(hand, auction, scoring, player).GetValue();
  // Taken right after ChooseCall and before the RateCall loop, so that the rule and row reported
  // belong to the chosen call.
  bid::BidTrace trace = bid::LastTrace();
  std::string faults;
  // A call can earn two faults: with "expect" 1S and "not" holding 2S, an answer of 2S reports
  // both that 1S was expected and that 2S must not be bid.
  if (got != c.expect) faults += "; expected " + bid::CallText(c.expect);
  for (uint8_t no : c.forbidden)
    if (got == no) faults += "; must not bid " + bid::CallText(no);
  for (auto [call, want] : c.rated) {
    int have = player.RateCall(BridgeCall(call), hand, auction, scoring, player);
    if (have != want)
      faults += "; " + bid::CallText(call) + " rated " + std::to_string(have) + ", not " + std::to_string(want);
  }
  std::string where = trace.rule ? std::string(" (") + trace.rule->Name() + " row " +
                                       trace.rule->RowLabel(trace.row) + ")"
                                 : " (no rule rated)";
  std::string text = prefix + bid::CallText(got) + where;
  std::string rule = trace.rule ? trace.rule->Name() : "";
  std::string row = trace.rule ? trace.rule->RowLabel(trace.row) : "";
  if (faults.empty()) return {true, "ok   " + text, rule, row};
  return {false,
          "FAIL " + text + faults + " [" + c.hand + " after " +
              (c.auction.empty() ? std::string("nothing") : CallList(c.auction)) + "]",
          rule, row};
}

namespace {

// "#! cover RuleA RuleB": the rules whose every row a case must reach.
void ReadCoverDirective(std::string_view row, std::vector<std::string>& cover) {
  constexpr std::string_view kCover = "#! cover ";
  // substr shortens itself at the end of the text, so a short note such as "#" is compared and
  // passed over.
  if (row.substr(0, kCover.size()) != kCover) return;
  row.remove_prefix(kCover.size());
  while (!row.empty()) {
    size_t space = row.find(' ');
    std::string_view name = row.substr(0, space);
    // Two blanks in a row give an empty name, which is dropped.
    if (!name.empty()) cover.emplace_back(name);
    if (space == std::string_view::npos) break;
    row.remove_prefix(space + 1);
  }
}

// How often each row of a rule acted (rated a call or moved on), over all
// the decisions of the file's cases; `unreached` counts the rows that never
// did.
std::string ActedLine(const bid::BidRule& rule, int& unreached) {
  std::string rows;
  // Reset here, so the caller's variable holds this rule's count alone.
  unreached = 0;
  for (int r = 0; r < rule.RowCount(); ++r) {
    uint32_t hits = bid::RowHits(rule, r);
    unreached += hits == 0;
    rows += std::string(" ") + rule.RowLabel(r) + ":" + std::to_string(hits);
  }
  return "acted " + std::string(rule.Name()) + rows + " (" + std::to_string(rule.RowCount() - unreached) +
         " of " + std::to_string(rule.RowCount()) + " reached)";
}

// The "acted" lines of every rule the cases reached, and one failure per
// rule of the cover directives that missed a row.
int CoverageReport(const std::vector<std::string>& cover, std::string& report) {
  for (const bid::BidRule& rule : bid::AllRules()) {
    int unreached = 0;
    std::string line = ActedLine(rule, unreached);
    // Prints only rules with at least one row hit; a rule of three rows with unreached at 3 is
    // left out.
    if (unreached < rule.RowCount()) report += line + "\n";
  }
  int failed = 0;
  for (const std::string& name : cover) {
    const bid::BidRule* rule = bid::FindRule(name);
    int unreached = 0;
    if (!rule) {
      report += "FAIL cover: no rule " + name + "\n";
      // The line is made inside the condition because it also sets unreached, which the second
      // half then tests.
      ++failed;
    } else if (std::string line = ActedLine(*rule, unreached); unreached > 0) {
      report += "FAIL cover: " + line + "\n";
      ++failed;
    }
  }
  return failed;
}

}  // namespace

int RunCorpus(std::string_view text, std::string& report) {
  std::map<std::string, std::map<std::string, int>> reached;
  std::vector<std::string> cover;
  int passed = 0, failed = 0, line = 0;
  // The counters outlive a run, so without clearing them the hits of an earlier corpus would count
  // as coverage in this one.
  bid::ClearRowHits();
  bid::CountRowHits(true);
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view row = text.substr(pos, end - pos);
    // Steps past the newline. When the last line has none, pos becomes size + 1 and the loop ends.
    pos = end + 1;
    // Counted before blank lines and notes are skipped, so the number in the report is the line's
    // number in the file.
    ++line;
    size_t first = row.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) continue;
    if (row[first] == '#') {
      ReadCoverDirective(row.substr(first), cover);
      continue;
    }
    Case c;
    c.line = line;
    std::string error;
    Outcome outcome = ParseCase(row, c, error) ? RunCase(c)
                                               : Failed(std::to_string(line) + ": " + error);
    report += outcome.text + "\n";
    (outcome.passed ? passed : failed) += 1;
    // Failed cases count too, provided the player was asked and a rule rated.
    if (!outcome.rule.empty()) reached[outcome.rule][outcome.row] += 1;
  }
  bid::CountRowHits(false);
  report += RowCoverage(reached);
  // The cover directives are judged after all the cases, so a directive may stand anywhere in the
  // file.
  failed += CoverageReport(cover, report);
  report += std::to_string(passed) + " passed, " + std::to_string(failed) + " failed\n";
  return failed;
}

}  // namespace corpus
