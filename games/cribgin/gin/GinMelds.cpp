/*
 * Splits a gin hand into melds and deadwood, then lays out and traces the result. MeldAnalysis::Of
 * sorts the hand, marks candidate sets and runs, and tries arrangements in turn, and Evaluate
 * keeps one whose deadwood is no higher than the best so far. Trials work on the free, trialMeldId
 * and layOffMeld marks, which must be rebuilt before each trial. The kept arrangement sits in
 * finalMeldId and laidOn, which the queries and ShowDownLayout read.
 */
#include "games/cribgin/gin/GinMelds.h"

#include <algorithm>
#include <cstdio>

namespace gin {

namespace {

constexpr int32_t kSetIdBase = 100;
// Keeps a suit's separate runs apart: suit 2 gives group ids 3, 13 and 23.
constexpr int32_t kRunGroupStep = 10;
constexpr int32_t kStepsAfterMeld = 3;

// FindSets needs equal ranks side by side, and MarkRuns needs each suit's ranks rising.
bool RankOrder(Card a, Card b) {
  return a.Rank() != b.Rank() ? a.Rank() < b.Rank() : a.Suit() < b.Suit();
}

}  // namespace

CardList SortByRank(const CardList& hand) {
  std::vector<Card> v(hand.begin(), hand.end());
  std::stable_sort(v.begin(), v.end(), RankOrder);
  CardList out;
  for (Card c : v) out.Append(c);
  return out;
}

// --- The analysis ------------------------------------------------------------------

MeldAnalysis MeldAnalysis::Of(const CardList& hand, const std::vector<Meld>* layOffTo) {
  MeldAnalysis a;
  a.cards = SortByRank(hand);
  a.marks.assign(static_cast<size_t>(a.cards.Size()), MeldMarks());
  a.layOffTo = layOffTo;
  for (int32_t i = 0; i < a.cards.Size(); ++i) {
    const Card c = a.cards.At(i);
    if (c.Suit() >= 0 && c.Suit() < kSuits) a.suitLists[static_cast<size_t>(c.Suit())].push_back(i);
  }
  a.FindSets();
  for (MeldMarks& m : a.marks) m.runGroupId = 0;
  for (const std::vector<int32_t>& list : a.suitLists)
    for (int32_t s = 0; s < static_cast<int32_t>(list.size()); ++s) a.MarkRuns(list, s);
  a.deadwood = a.FindBestMelds();
  // The melds are the caller's and serve only the trials, so the returned analysis keeps no
  // pointer to them.
  a.layOffTo = nullptr;
  return a;
}

// One pass over the sorted cards finds ranks held three or four times. Below three cards, the
// signed n - 2 ends the loop at once.
void MeldAnalysis::FindSets() {
  setCount = 0;
  const int32_t n = cards.Size();
  int32_t i = 0;
  while (i < n - 2 && setCount < 3) {
    const int32_t r = cards.At(i).Rank();
    if (cards.At(i + 1).Rank() != r || cards.At(i + 2).Rank() != r) {
      ++i;
      continue;
    }
    int32_t size = 3;
    for (int32_t k = 0; k < 3; ++k) marks[static_cast<size_t>(i + k)].setId = kSetIdBase + r;
    if (i < n - 3 && cards.At(i + 3).Rank() == r) {
      marks[static_cast<size_t>(i + 3)].setId = kSetIdBase + r;
      marks[static_cast<size_t>(i + 3)].optional = 1;
      size = 4;
    }
    setRanks[static_cast<size_t>(setCount)] = r;
    setSizes[static_cast<size_t>(setCount)] = size;
    ++setCount;
    i += size;
  }
}

// Marks the runs that start at position s, from length three up. In 3-4-5-6, length three marks
// 3-4-5 and length four adds the 6 under the same id. Of passes the starts in rising order, so a
// later start finds its run already numbered.
void MeldAnalysis::MarkRuns(const std::vector<int32_t>& list, int32_t s) {
  const int32_t size = static_cast<int32_t>(list.size());
  auto at = [&](int32_t k) -> MeldMarks& { return marks[static_cast<size_t>(list[static_cast<size_t>(k)])]; };
  for (int32_t n = 3; s + n <= size; ++n) {
    bool consecutive = true;
    for (int32_t k = s + 1; k < s + n; ++k)
      if (cards.At(list[static_cast<size_t>(k)]).Rank() != cards.At(list[static_cast<size_t>(k - 1)]).Rank() + 1)
        consecutive = false;
    if (!consecutive) continue;
    int32_t marked = 0, inside = 0;
    bool anyAboveTen = false;
    for (int32_t k = 0; k < size; ++k) {
      if (at(k).runGroupId == 0) continue;
      ++marked;
      if (k >= s && k < s + n) ++inside;
      if (at(k).runGroupId > kRunGroupStep) anyAboveTen = true;
    }
    int32_t d = 0;
    // A window over marked cards keeps its first card's group, and an unmarked one opens the next:
    // A-2-3 gets offset 0, then 7-8-9 of the same suit gets 10.
    if (inside != 0) {
      const int32_t first = at(s).runGroupId;
      d = first < kRunGroupStep ? 0 : first <= 2 * kRunGroupStep ? kRunGroupStep : 2 * kRunGroupStep;
    } else if (marked != 0) {
      d = anyAboveTen ? 2 * kRunGroupStep : kRunGroupStep;
    }
    const int32_t suit = cards.At(list[static_cast<size_t>(s)]).Suit();
    for (int32_t k = s; k < s + n; ++k) at(k).runGroupId = suit + 1 + d;
    // In 3-4-5-6-7 both the 6 and the 7 end up optional, since 3-4-5 stands without them.
    if (n >= 4) at(s + n - 1).optional = 1;
  }
}

void MeldAnalysis::ClearTrialMarks() {
  for (MeldMarks& m : marks) {
    m.trialMeldId = 0;
    m.layOffMeld = -1;
  }
}

// Starts a trial with every card free except those of the chosen set, or of all sets when rank is
// 0. It also clears what a rejected trial left behind.
void MeldAnalysis::MeldSets(int32_t rank) {
  for (MeldMarks& m : marks) {
    m.trialMeldId = 0;
    m.layOffMeld = -1;
    m.free = 1;
    if (m.setId != 0 && (rank == 0 || m.setId == kSetIdBase + rank)) {
      m.free = 0;
      m.trialMeldId = m.setId;
    }
  }
}

// Gives AddRuns the nth card of a set to use. It must follow MeldSets, which would undo it; an n
// past the set's size changes nothing.
void MeldAnalysis::FreeNthOfSet(int32_t n, int32_t rank) {
  int32_t seen = 0;
  for (MeldMarks& m : marks)
    if (m.setId == kSetIdBase + rank && ++seen == n) {
      m.free = 1;
      m.trialMeldId = 0;
      return;
    }
}

void MeldAnalysis::AddRuns() {
  // Each run gets the next id, so a hand's runs never pass the grouping's
  // range however they lie in the suits.
  int32_t nextId = kFirstRunId;
  for (const std::vector<int32_t>& list : suitLists) {
    bool inRun = false;
    int32_t id = 0;
    for (size_t i = 2; i < list.size(); ++i) {
      MeldMarks& a = marks[static_cast<size_t>(list[i - 2])];
      MeldMarks& b = marks[static_cast<size_t>(list[i - 1])];
      MeldMarks& c = marks[static_cast<size_t>(list[i])];
      const int32_t r = cards.At(list[i - 2]).Rank();
      const bool run = a.free != 0 && b.free != 0 && c.free != 0 &&
                       cards.At(list[i - 1]).Rank() == r + 1 && cards.At(list[i]).Rank() == r + 2;
      if (!run) {
        inRun = false;
        continue;
      }
      if (!inRun) id = nextId++;
      inRun = true;
      // The value -1 means taken but still nonzero, so overlapping windows can extend a run: in
      // 5-6-7-8, window 6-7-8 still passes and the 8 gets the same id. Writing 0 here would stop
      // runs at three cards.
      for (MeldMarks* m : {&a, &b, &c}) {
        m->free = -1;
        m->trialMeldId = id;
      }
    }
  }
  for (MeldMarks& m : marks)
    if (m.free == -1) m.free = 0;
}

bool MeldAnalysis::IsFreeCard(int32_t rank, int32_t suit) const {
  for (int32_t i = 0; i < cards.Size(); ++i)
    if (cards.At(i).Is(rank, suit)) return marks[static_cast<size_t>(i)].free != 0;
  return false;
}

// Tests a free card against one meld and, if it fits, records the meld's index and id. A meld with
// id 0 is refused because Deadwood would list the card as unmelded.
bool MeldAnalysis::CheckLayOff(int32_t index, int32_t meld) {
  const Meld& m = (*layOffTo)[static_cast<size_t>(meld)];
  if (m.cards.Empty() || m.id == 0) return false;
  const Card c = cards.At(index);
  bool fits = false;
  if (m.IsRun()) {
    const Card first = m.cards.At(0), last = m.cards.At(m.cards.Size() - 1);
    if (c.Suit() != first.Suit()) return false;
    const int32_t r = c.Rank();
    // A card two steps away needs the bridging card free in this hand: onto 5-6-7, the 3 goes only
    // with the 4. The run must be in rank order for first and last to be its ends.
    fits = r == first.Rank() - 1 || r == last.Rank() + 1 ||
           (r == first.Rank() - 2 && IsFreeCard(r + 1, c.Suit())) ||
           (r == last.Rank() + 2 && IsFreeCard(r - 1, c.Suit()));
  } else {
    fits = c.Rank() == m.cards.At(0).Rank();
  }
  if (!fits) return false;
  MeldMarks& mk = marks[static_cast<size_t>(index)];
  mk.layOffMeld = meld;
  mk.trialMeldId = m.id;
  return true;
}

// Scores the trial, laying each free card on the first meld that takes it. With cards worth 3, 4
// and 9 free and the first two laid off, all is 16 and counted is 9.
void MeldAnalysis::Evaluate() {
  for (MeldMarks& m : marks) m.layOffMeld = -1;
  int32_t counted = 0, all = 0;
  const int32_t meldCount =
      layOffTo ? std::min<int32_t>(kLayOffMelds, static_cast<int32_t>(layOffTo->size())) : 0;
  for (int32_t i = 0; i < cards.Size(); ++i) {
    if (marks[static_cast<size_t>(i)].free == 0) continue;
    const int32_t value = CardValue(cards.At(i));
    all += value;
    bool laidOff = false;
    for (int32_t k = 0; k < meldCount && !laidOff; ++k) laidOff = CheckLayOff(i, k);
    if (!laidOff) counted += value;
  }
  // Ties pass, so a later arrangement replaces an equal earlier one.
  if (counted > bestDeadwood) return;
  bestDeadwood = counted;
  deadwoodBeforeLayoffs = all;
  highestDeadwoodValue = 0;
  highestDeadwoodCard = Card();
  for (int32_t i = 0; i < cards.Size(); ++i) {
    MeldMarks& m = marks[static_cast<size_t>(i)];
    m.free = m.trialMeldId == 0 ? 1 : 0;
    m.finalMeldId = m.trialMeldId;
    m.laidOn = m.layOffMeld;
    // Among equal values the first card in rank order stays.
    if (m.trialMeldId == 0 && CardValue(cards.At(i)) > highestDeadwoodValue) {
      highestDeadwoodValue = CardValue(cards.At(i));
      highestDeadwoodCard = cards.At(i);
    }
  }
}

// True means no deadwood is left, so callers can stop searching.
bool MeldAnalysis::TryArrangement() {
  AddRuns();
  Evaluate();
  return bestDeadwood == 0;
}

// Frees each card of a four-card set in turn; meldRank picks the sets to meld, 0 for all. With
// four 7s and the 5-6 of hearts, freeing the heart 7 leaves three 7s and 5-6-7, deadwood 0.
bool MeldAnalysis::TryFreeingEach(int32_t meldRank, int32_t rank) {
  for (int32_t n = 1; n <= 4; ++n) {
    MeldSets(meldRank);
    FreeNthOfSet(n, rank);
    if (TryArrangement()) return true;
  }
  return false;
}

int32_t MeldAnalysis::FindBestMelds() {
  for (MeldMarks& m : marks) m.finalMeldId = 0;
  bestDeadwood = kNoDeadwoodYet;
  ClearTrialMarks();
  // Runs alone.
  for (MeldMarks& m : marks) {
    // MarkRuns' group ids serve directly as meld ids here, without AddRuns.
    m.trialMeldId = m.runGroupId;
    m.free = m.runGroupId == 0 ? 1 : 0;
  }
  Evaluate();
  if (bestDeadwood == 0) return 0;
  switch (setCount) {
    case 0:
      return bestDeadwood;
    case 1:
      if (setSizes[0] == 4 && TryFreeingEach(0, setRanks[0])) return 0;
      break;
    case 2: {
      // Each set is tried alone first, leaving the other's cards free for runs.
      for (int32_t k = 0; k < 2; ++k) {
        const int32_t r = setRanks[static_cast<size_t>(k)];
        if (setSizes[static_cast<size_t>(k)] == 4 && TryFreeingEach(r, r)) return 0;
        MeldSets(r);
        if (TryArrangement()) return 0;
      }
      const int32_t a = setSizes[0], b = setSizes[1];
      if (a + b == 7) {
        if (TryFreeingEach(0, a == 4 ? setRanks[0] : setRanks[1])) return 0;
      } else if (a == 4 && b == 4) {
        // Frees one card from each set, sixteen pairs, before trying one card from either set with
        // the other whole.
        for (int32_t n = 1; n <= 4; ++n)
          for (int32_t m = 1; m <= 4; ++m) {
            MeldSets(0);
            FreeNthOfSet(n, setRanks[0]);
            FreeNthOfSet(m, setRanks[1]);
            if (TryArrangement()) return 0;
          }
        for (int32_t k = 0; k < 2; ++k)
          if (TryFreeingEach(0, setRanks[static_cast<size_t>(k)])) return 0;
      }
      break;
    }
    default:
      // Three sets are tried whole, without a call to AddRuns.
      ClearTrialMarks();
      for (MeldMarks& m : marks) {
        m.trialMeldId = m.setId;
        m.free = m.setId == 0 ? 1 : 0;
      }
      Evaluate();
      return bestDeadwood;
  }
  // Reached with one or two sets when no trial got to 0: all sets whole, plus runs from the rest.
  MeldSets(0);
  TryArrangement();
  return bestDeadwood;
}

// --- Queries -----------------------------------------------------------------------

const MeldMarks* MeldAnalysis::MarksOf(Card card) const {
  for (int32_t i = 0; i < cards.Size(); ++i)
    if (cards.At(i) == card) return &marks[static_cast<size_t>(i)];
  return nullptr;
}

// A laid-off card carries the id of the meld it went on, which may match one of this hand's own;
// returning 0 keeps GroupMelds from mixing them.
int32_t MeldAnalysis::MeldIdOf(Card card) const {
  const MeldMarks* m = MarksOf(card);
  return m && m->laidOn < 0 ? m->finalMeldId : 0;
}

bool MeldAnalysis::IsOptional(Card card) const {
  const MeldMarks* m = MarksOf(card);
  return m && m->optional != 0;
}

bool MeldAnalysis::IsLaidOff(Card card) const {
  const MeldMarks* m = MarksOf(card);
  return m && m->laidOn >= 0;
}

// Sets come before runs, and each meld's cards stay in rank order, as CheckLayOff needs for runs.
std::vector<Meld> MeldAnalysis::GroupMelds() const {
  std::vector<Meld> melds;
  auto group = [&](int32_t id) {
    Meld m;
    m.id = id;
    for (int32_t i = 0; i < cards.Size(); ++i)
      if (MeldIdOf(cards.At(i)) == id) m.cards.Append(cards.At(i));
    if (!m.cards.Empty()) melds.push_back(m);
  };
  for (int32_t id = kFirstSetId; id <= kLastSetId; ++id) group(id);
  for (int32_t id = kFirstRunId; id <= kLastRunId; ++id) group(id);
  return melds;
}

CardList MeldAnalysis::Deadwood() const {
  CardList out;
  for (int32_t i = 0; i < cards.Size(); ++i)
    if (marks[static_cast<size_t>(i)].finalMeldId == 0) out.Append(cards.At(i));
  return out;
}

CardList MeldAnalysis::LaidOff() const {
  CardList out;
  for (int32_t i = 0; i < cards.Size(); ++i)
    if (marks[static_cast<size_t>(i)].laidOn >= 0) out.Append(cards.At(i));
  return out;
}

// Places cards in steps with gaps between groups. Melds of three and four fill steps 0-2 and 6-9,
// one laid-off card takes 13 and deadwood starts at 18, or at 14 with no lay-off.
std::vector<ShowDownSlot> ShowDownLayout(const MeldAnalysis& a) {
  std::vector<ShowDownSlot> slots;
  int32_t step = 0;
  for (const Meld& m : a.GroupMelds()) {
    for (Card c : m.cards) slots.push_back({c, step++});
    step += kStepsAfterMeld;
  }
  const CardList laidOff = a.LaidOff();
  for (Card c : laidOff) slots.push_back({c, step++});
  if (!laidOff.Empty()) step += kStepsAfterMeld;
  ++step;
  for (Card c : a.Deadwood()) slots.push_back({c, step++});
  return slots;
}

// --- Trace -------------------------------------------------------------------------

const char* RankName(int32_t rank) {
  static const char* const kNames[] = {"??", "01", "02", "03", "04", "05", "06", "07",
                                       "08", "09", "10", "Ja", "Qu", "Ki"};
  return rank >= 1 && rank <= kRanks ? kNames[rank] : kNames[0];
}

const char* SuitName(int32_t suit) {
  static const char* const kNames[] = {"Sp", "Cl", "Di", "He"};
  return suit >= 0 && suit < kSuits ? kNames[suit] : "??";
}

std::string AnalysisLine(const MeldAnalysis& a, Card card) {
  const MeldMarks* m = a.MarksOf(card);
  const MeldMarks none;
  // A card outside the hand prints default marks instead of dereferencing null.
  if (!m) m = &none;
  char line[96];
  std::snprintf(line, sizeof line, "    %s %s     %i     %03i       %03i       %03i    %03i       %i\n",
                RankName(card.Rank()), SuitName(card.Suit()), m->free, m->finalMeldId,
                m->trialMeldId, m->setId, m->runGroupId, m->optional);
  return line;
}

}  // namespace gin
