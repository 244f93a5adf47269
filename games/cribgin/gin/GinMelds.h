// The meld analysis of a Gin hand: the sets (three or four cards of a rank)
// and runs (three or more cards of a suit in consecutive ranks, the ace low
// only) of the arrangement with the least deadwood that the search finds,
// and, when the opponent has knocked, the cards laid off on his melds.
//
// The search is bounded: one arrangement of runs alone, then the sets found
// with each four-card set tried with each of its cards freed for a run; it
// stops at the first arrangement without deadwood and gives ties to the
// later arrangement. It is the analysis the knock test, the scoring, the
// computer player and the show-down layout all use.
//
// Meld ids: 0 deadwood, 1-29 a run (numbered in the order the runs are
// found), 101-113 a set (100 + its rank).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/cribgin/gin/GinState.h"

namespace gin {

constexpr int32_t kFirstSetId = 101;
constexpr int32_t kLastSetId = 114;
constexpr int32_t kFirstRunId = 1;
constexpr int32_t kLastRunId = 29;
constexpr int32_t kNoDeadwoodYet = 1000;
// The knocker's melds that the other hand may lay off on.
constexpr int32_t kLayOffMelds = 3;

struct Meld {
  int32_t id = 0;
  CardList cards;  // in rank order
  bool IsRun() const { return id >= kFirstRunId && id <= 100; }
  bool IsSet() const { return id > 100; }
};

// The marks the analysis leaves on one card.
struct MeldMarks {
  int32_t finalMeldId = 0;  // its meld in the best arrangement (0 deadwood)
  int32_t free = 0;         // deadwood in the arrangement being tried (-1 in a run being found)
  int32_t trialMeldId = 0;
  int32_t runGroupId = 0;   // suit + 1 + 10 k for the k-th sequence of its suit
  int32_t setId = 0;        // 100 + rank for a card of a set
  int32_t layOffMeld = -1;  // the knocker's meld it lays off on in the trial, -1 none
  int32_t laidOn = -1;      // the same in the best arrangement
  int32_t optional = 0;     // may leave without breaking its meld
};

class MeldAnalysis {
 public:
  // Analyses `hand`. With `layOffTo` (the knocker's melds, when he did not
  // go gin) the hand's unmelded cards that fit them are laid off and do not
  // count as deadwood.
  static MeldAnalysis Of(const CardList& hand, const std::vector<Meld>* layOffTo = nullptr);

  // The hand in the analysis's order: by rank, then suit.
  const CardList& Cards() const { return cards; }
  const MeldMarks* MarksOf(Card card) const;
  int32_t MeldIdOf(Card card) const;
  bool IsMelded(Card card) const { return MeldIdOf(card) != 0; }
  bool IsOptional(Card card) const;
  bool IsLaidOff(Card card) const;

  // The melds of the best arrangement: sets by id, then runs by id (laid
  // off cards are in none).
  std::vector<Meld> GroupMelds() const;
  // The cards of the best arrangement in no meld and not laid off.
  CardList Deadwood() const;
  // The laid-off cards.
  CardList LaidOff() const;

  int32_t deadwood = 0;               // after lay-offs when they apply
  int32_t deadwoodBeforeLayoffs = 0;
  int32_t highestDeadwoodValue = 0;
  Card highestDeadwoodCard;
  int32_t setCount = 0;
  std::array<int32_t, 3> setRanks{};
  std::array<int32_t, 3> setSizes{};

 private:
  void FindSets();
  void MarkRuns(const std::vector<int32_t>& suitList, int32_t start);
  int32_t FindBestMelds();
  void MeldSets(int32_t rank);
  void FreeNthOfSet(int32_t n, int32_t rank);
  void AddRuns();
  void Evaluate();
  bool CheckLayOff(int32_t index, int32_t meld);
  bool IsFreeCard(int32_t rank, int32_t suit) const;
  void ClearTrialMarks();
  // Frees each card of the set of `rank` in turn (with the sets `meldRank`
  // names melded, 0 all) for the runs; true at gin.
  bool TryFreeingEach(int32_t meldRank, int32_t rank);
  bool TryArrangement();

  CardList cards;
  std::vector<MeldMarks> marks;
  std::array<std::vector<int32_t>, kSuits> suitLists;  // indexes into cards, by rank
  const std::vector<Meld>* layOffTo = nullptr;
  int32_t bestDeadwood = kNoDeadwoodYet;
};

// The cards of a hand in rank order, then by suit.
CardList SortByRank(const CardList& hand);

// A card's place in the show-down layout: the step from the hand's origin.
struct ShowDownSlot {
  Card card;
  int32_t step = 0;
};
// The show-down layout of an analysed hand: each meld's cards one step
// apart with three empty steps after it (sets, then runs), then the laid
// off cards, one more step, then the deadwood.
std::vector<ShowDownSlot> ShowDownLayout(const MeldAnalysis& analysis);

// The trace line of one analysed card: rank and suit names, free, final,
// trial, set and run ids, optional.
std::string AnalysisLine(const MeldAnalysis& analysis, Card card);
// "01" .. "10", "Ja", "Qu", "Ki" and "Sp", "Cl", "Di", "He".
const char* RankName(int32_t rank);
const char* SuitName(int32_t suit);

}  // namespace gin
