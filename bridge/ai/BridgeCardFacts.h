// The facts the card rules test for one candidate card, computed once from
// the card decision's record, and the adder through which every rule row
// adds to the candidate's score (and names itself in the decision's trace).
//
// Orders run 1 for the ace .. 13 for the two (smaller is higher); a card's
// live count is 1 + the number of higher cards of its suit not yet played,
// so 1 means it is the highest card of its suit still out. A missing card
// reads 14 in both.
#pragma once
#include <array>
#include <cstdint>

#include "bridge/ai/BridgeCardPlayContext.h"

namespace bridgeplay {

// Weights written as fractions in the rules.
constexpr double kTenthBy13 = 0.1 / 13;
constexpr double kTwentiethBy13 = 0.05 / 13;
constexpr double kFifthBy13 = 0.2 / 13;
constexpr double kOneBy39 = 1.0 / 39;
constexpr double kOneBy300 = 1.0 / 300;
constexpr double kOneBy150 = 1.0 / 150;

constexpr int32_t kMissing = 14;

struct CardFacts {
  uint8_t card = kNoCard;
  int32_t s = 0;                // the card's suit
  int32_t Co = 0;               // its order
  int32_t R = 0;                // its live count
  int32_t OC = 0;               // own cards in s
  int32_t OR = 0;               // live of the highest of them
  bool lowest = false;          // c is the lowest own card of s
  std::array<int32_t, 3> OL{};  // live of own highest .. third highest in s
  int32_t PC = 0;               // the other visible hand's cards in s
  int32_t PR = kMissing;        // live of its highest in s
  int32_t UC = 0;               // unseen cards of s
  std::array<int32_t, 3> UL{};  // live of the highest .. third highest unseen of s
  std::array<int32_t, 5> Uo{};  // order of the highest .. fifth highest unseen of s
  int32_t PLC = 0;              // played cards of s
  int32_t Wo = kMissing;        // order of the card winning the trick
  bool partnerWinning = false;
  bool offSuit = false;
  // The other visible hand in the led suit: orders of its five highest
  // cards (dummy's D1o .. D5o for a defender; Po or PLo is [0]) and whether
  // it holds exactly one.
  std::array<int32_t, 5> Po{};
  bool PS = false;
  int32_t UWo = kMissing;  // order of the highest unseen card of the led suit
  // Trump facts (a suit contract).
  bool CT = false, WT = false, TL = false;
  int32_t OT = 0, PT = 0, UT = 0;
  int32_t TTL = kMissing;
};

// Live of the nth highest (from 1) rank of holding h, kMissing when none.
int32_t NthHighestLive(uint16_t h, int32_t n, uint16_t played);
// Order of the nth highest rank of h, kMissing when none.
int32_t NthHighestOrder(uint16_t h, int32_t n);
int32_t LiveOf(uint8_t card, uint16_t playedInSuit);

CardFacts ComputeCardFacts(const CardPlayContext& c, uint8_t card);

// Adds one rule row's amount to an entry's score; with a trace, writes the
// row's name and the amount.
class RuleAdder {
 public:
  RuleAdder(CardPlayContext& c, int32_t entry, const char* set) : c(c), entry(entry), set(set) {}
  void operator()(const char* row, double amount);

 private:
  CardPlayContext& c;
  int32_t entry;
  const char* set;
};

// The set for each role and contract kind (one file each).
void RateNoTrumpDeclarerCard(CardPlayContext& c, int32_t entry, uint8_t card);
void RateNoTrumpLeftDefenderCard(CardPlayContext& c, int32_t entry, uint8_t card);
void RateNoTrumpRightDefenderCard(CardPlayContext& c, int32_t entry, uint8_t card);
void RateSuitDeclarerCard(CardPlayContext& c, int32_t entry, uint8_t card);
void RateSuitLeftDefenderCard(CardPlayContext& c, int32_t entry, uint8_t card);
void RateSuitRightDefenderCard(CardPlayContext& c, int32_t entry, uint8_t card);

// Third hand for declarer or dummy (no trump and suit contracts differ
// only in these weights): with partner winning, a card that cannot beat
// partner's (coverLoses) and one that beats every unseen card
// (beatsUnseen, also used when the second hand wins); with the second hand
// winning and at most one higher card out, one that beats the second
// highest unseen (lowBeatsSecond).
struct ThirdHandWeights {
  double coverLoses;
  double beatsUnseen;
  double lowBeatsSecond;
};
void DeclarerThirdPartnerWinning(RuleAdder& add, const CardFacts& f, const ThirdHandWeights& w);
void DeclarerThirdOpponentWinning(RuleAdder& add, const CardFacts& f, const ThirdHandWeights& w);

// Declarer or dummy leading: the rows about the suit's length and top
// cards in the two visible hands (both contract kinds).
void DeclarerTopCardLeadRows(RuleAdder& add, const CardFacts& f);
// Fourth hand in a suit contract, every seat: a ruff or following suit
// (overTrumpWeight: the weight of R when a trump already wins the trick).
void SuitFourthHand(RuleAdder& add, const CardFacts& f, double overTrumpWeight);

// A first-match ladder of rows that compare the card's order, or the order
// of the card winning the trick, with a threshold order (dummy's or the
// unseen cards' highest, second highest ..): the first row that holds adds
// weight x R + base, and lowestBonus when the card is the lowest of its
// suit. Shared by the defenders' sets.
enum class LadderTest : uint8_t { CardBelow, WinnerBelow, Always };
struct LadderRow {
  const char* name;
  LadderTest test;
  int8_t index;  // into the thresholds (0 = highest)
  double weight;
  double base;
  double lowestBonus = 0;
};
template <size_t N>
using Ladder = std::array<LadderRow, N>;
void RunLadder(RuleAdder& add, const LadderRow* rows, size_t count, const CardFacts& f,
               const std::array<int32_t, 5>& thresholds);
template <size_t N>
void RunLadder(RuleAdder& add, const Ladder<N>& rows, const CardFacts& f,
               const std::array<int32_t, 5>& thresholds) {
  RunLadder(add, rows.data(), N, f, thresholds);
}

}  // namespace bridgeplay
