// The bidding corpus: cases of one JSON object a line, each a deal position
// and the call the computer player must make there, run through the
// player's ChooseCall. A line looks like
//
//   {"dealer":"N","vul":"none","partscore":{"ns":0,"ew":0},
//    "auction":["1C","P","1H"],"seat":"W","hand":"SAKJ32.HQ32.DT98.C54",
//    "expect":"1S","not":["2S"],"rated":{"1NT":2}}
//
// vul is none, ns, ew or both; the hand lists S, H, D, C each followed by
// its ranks (AKQJT98765432, a void as nothing); calls are 1C .. 7NT, P, X,
// XX; the auction starts with the dealer and seat (optional) is the seat to
// call. "not" lists calls the player must not make, "rated" ratings that
// RateCall must give. Blank lines and lines starting with # are notes; a
// line "#! cover RuleA RuleB" asks that every row of those rules act in at
// least one decision of the file (one failure per rule that misses a row).
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace corpus {

struct Case {
  int line = 0;
  uint8_t dealer = 4;  // a BridgeSeat byte
  bool nsVulnerable = false, ewVulnerable = false;
  int nsPartScore = 0, ewPartScore = 0;
  std::vector<uint8_t> auction;  // BridgeCall bytes
  int seat = -1;                 // the seat said to call, -1 when not given
  std::string hand;
  uint8_t expect = 0xFF;
  std::vector<uint8_t> forbidden;
  std::map<uint8_t, int> rated;
};

// Reads one line into a case; false with the reason in `error` for a line
// that is not a well-formed case. Never trusts the line.
bool ParseCase(std::string_view line, Case& out, std::string& error);

struct Outcome {
  bool passed = false;
  std::string text;  // the line the driver prints for the case
  // The rule and row that rated last, empty when no rule rated.
  std::string rule;
  std::string row;
};

// Asks the computer player for the case's call and checks it.
Outcome RunCase(const Case& c);

// Runs every case of a file's text; prints one line a case, then for each
// rule the cases reached the number of cases that ended on each of its rows
// ("rows RuleName: 1 x2, 2 x0, 3 x1"), how often each of its rows acted in
// any decision ("acted RuleName 1:3 2:0 3:1 (2 of 3 reached)"), and the
// closing "N passed, N failed" into `report`; returns the number of failed
// (and unreadable) cases and uncovered rules.
int RunCorpus(std::string_view text, std::string& report);

}  // namespace corpus
