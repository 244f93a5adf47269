/*
 * Finds the melds in a hand, marks the cards that form them and keeps the seat's meld list, from
 * which the score is worked out. FindMeld tries the kinds in a fixed order, and for the first that
 * fits it records the entry and marks the cards, so that repeated calls move on to what is left.
 * CountMeld repeats it until it answers 0. When a person melds, the tests also demand that the
 * selected cards make up the meld and nothing else. MeldHeldInHand works the other way, checking a
 * given list and its marks against the cards held.
 */
#include "games/tricks/pinochle/PinochleMeld.h"

#include <array>
#include <initializer_list>

#include "games/tricks/pinochle/PinochleHand.h"

namespace pinochle {

namespace {

using trick::kAce;
using trick::kClubs;
using trick::kDiamonds;
using trick::kHearts;
using trick::kJack;
using trick::kKing;
using trick::kQueen;
using trick::kSpades;

// Rows follow the meld kind, in the same order as the names in MeldName, and columns the number of
// copies less one: kind 3 with two copies is worth 300. The last row has a value for a single copy
// only.
constexpr std::array<std::array<int32_t, 4>, 12> kMeldValues{{
    {0, 0, 0, 0},
    {10, 20, 30, 40},
    {10, 20, 30, 40},
    {40, 300, 900, 2700},
    {100, 1000, 2000, 4000},
    {80, 800, 1600, 3200},
    {60, 600, 1200, 2400},
    {40, 400, 800, 1600},
    {20, 40, 60, 80},
    {40, 80, 120, 160},
    {150, 1500, 3000, 6000},
    {150, 0, 0, 0},
}};

constexpr std::array<int32_t, 5> kRunRanks{kAce, kTen, kKing, kQueen, kJack};
constexpr std::array<int32_t, 4> kSuits{kDiamonds, kClubs, kHearts, kSpades};

// --- The selection rules (a person at this machine) ---

bool Selected(const MeldSearch& m, int32_t rank, int32_t suit) { return FindSelected(m.seat, rank, suit) >= 0; }

// True when nothing is selected, so callers must also check that the cards they need are selected.
template <class Pick>
bool EverySelected(const MeldSearch& m, const Pick& pick) {
  for (int32_t i = 0; i < m.seat.HandSize(); ++i)
    if (m.seat.Mark(i).selected && !pick(m.seat.hand.At(i))) return false;
  return true;
}

int32_t CountSelectedSuit(const PinochleSeat& s, int32_t suit) {
  int32_t n = 0;
  for (int32_t i = 0; i < s.HandSize(); ++i) n += s.Mark(i).selected && s.hand.At(i).Suit() == suit ? 1 : 0;
  return n;
}

bool Free(const MeldSearch& m, int32_t rank, int32_t suit, uint8_t cls) {
  return FindFreeForMeld(m.seat, rank, suit, cls) >= 0;
}

bool SomeUnmelded(const MeldSearch& m, std::initializer_list<Card> cards) {
  for (Card c : cards)
    if (HasUnmeldedCard(m.seat, c.Rank(), c.Suit())) return true;
  return false;
}

// --- Marking ---

// One card of the meld: a person's selection of it is used up, then the
// first copy free in the class joins the hand's current group.
void MarkCard(const MeldSearch& m, int32_t rank, int32_t suit, uint8_t cls) {
  PinochleSeat& s = m.seat;
  if (m.person) {
    const int32_t sel = FindSelected(s, rank, suit);
    if (sel >= 0) s.Mark(sel).selected = false;
  }
  // This lookup is separate from the one for the selection, so with two equal cards one copy may
  // lose its selection while the other takes the mark.
  const int32_t i = FindFreeForMeld(s, rank, suit, cls);
  if (i < 0) return;
  s.Mark(i).group = s.meldGroupCounter;
  // Classes add up while the group is overwritten: a queen of spades married first and then used
  // in a pinochle carries both flags but belongs to the pinochle's group.
  s.Mark(i).classes = static_cast<uint8_t>(s.Mark(i).classes | cls);
}

void StartGroup(PinochleSeat& s) { ++s.meldGroupCounter; }

void MarkRun(const MeldSearch& m) {
  StartGroup(m.seat);
  for (int32_t rank : kRunRanks) MarkCard(m, rank, m.Trump(), kSequence);
}

void MarkRunFromMarriage(const MeldSearch& m) {
  PinochleSeat& s = m.seat;
  StartGroup(s);
  MarkCard(m, kAce, m.Trump(), kSequence);
  MarkCard(m, kTen, m.Trump(), kSequence);
  // The king and queen already carry the kSequence flag from their marriage, so MarkCard would
  // pass over them. They are looked up regardless of flags and moved into the run's new group.
  for (int32_t rank : {kKing, kQueen}) {
    if (m.person) {
      const int32_t sel = FindSelected(s, rank, m.Trump());
      if (sel >= 0) s.Mark(sel).selected = false;
    }
    const int32_t i = FindCard(s, rank, m.Trump());
    if (i < 0) continue;
    s.Mark(i).group = s.meldGroupCounter;
    s.Mark(i).classes = static_cast<uint8_t>(s.Mark(i).classes | kSequence);
  }
  MarkCard(m, kJack, m.Trump(), kSequence);
}

// Opens no group itself, unlike MarkRun and MarkAround; the caller decides, which lets two pairs
// share one.
void MarkPair(const MeldSearch& m, int32_t suit) {
  MarkCard(m, kKing, suit, kSequence);
  MarkCard(m, kQueen, suit, kSequence);
}

void MarkAround(const MeldSearch& m, int32_t rank) {
  StartGroup(m.seat);
  for (int32_t suit : kSuits) MarkCard(m, rank, suit, kGroup);
}

void MarkPinochle(const MeldSearch& m) {
  MarkCard(m, kQueen, kSpades, kSpecial);
  MarkCard(m, kJack, kDiamonds, kSpecial);
}

void Add(const MeldSearch& m, int32_t kind, int32_t suit, bool merge) {
  BuildMeldList(m.table, m.seat, kind, suit, merge);
}

int32_t AroundKind(int32_t rank) {
  switch (rank) {
    case kAce: return kAcesAround;
    case kKing: return kKingsAround;
    case kQueen: return kQueensAround;
    default: return kJacksAround;
  }
}

// A meld that one call lays down up to four times, each copy merged into
// the first one's entry; `lay` adds and marks one copy (k from 0).
template <class Can, class Lay>
int32_t LayCopies(const MeldSearch& m, int32_t kind, const Can& can, const Lay& lay) {
  // `lay` must mark the cards it uses, because the next `can` sees the meld as used up only
  // through those marks. In the two-hand game the call stops after one copy.
  if (!can()) return 0;
  lay(0);
  int32_t copies = 1;
  if (!m.TwoHand())
    for (; copies < 4 && can(); ++copies) lay(copies);
  // The value covers all copies laid in this call: two runs give 1500, not twice 150.
  return MeldValue(kind, copies);
}

int32_t MeldPinochles(const MeldSearch& m) {
  PinochleSeat& s = m.seat;
  if (m.TwoHand() && FindUsedInMeld(s, kJack, kDiamonds, kSpecial) >= 0 &&
      FindUsedInMeld(s, kQueen, kSpades, kSpecial) >= 0) {
    // The second pinochle joins the group of the first, so that group is read before any new card
    // is marked.
    const uint8_t group = s.Mark(FindUsedInMeld(s, kJack, kDiamonds, kSpecial)).group;
    for (const Card c : {Card::Of(kJack, kDiamonds), Card::Of(kQueen, kSpades)}) {
      const int32_t i = FindFreeForMeld(s, c.Rank(), c.Suit(), kSpecial);
      if (i < 0) continue;
      s.Mark(i).group = group;
      s.Mark(i).classes = static_cast<uint8_t>(s.Mark(i).classes | kSpecial);
      if (m.person) {
        const int32_t sel = FindSelected(s, c.Rank(), c.Suit());
        if (sel >= 0) s.Mark(sel).selected = false;
      }
    }
    Add(m, kPinochleMeld, 0, true);
    // The first pinochle already brought 40, and 40 + 260 makes the 300 that two are worth in the
    // table.
    return 260;
  }
  Add(m, kPinochleMeld, 0, !m.TwoHand());
  StartGroup(s);
  MarkPinochle(m);
  int32_t copies = 1;
  // Each further copy is tested only after the previous one was marked. The second shares the
  // first one's group, which then holds four cards.
  if (CanMeldPinochle(m)) {
    Add(m, kPinochleMeld, 0, true);
    MarkPinochle(m);
    ++copies;
    // The third pinochle opens a new group and the fourth joins it.
    if (m.table.gameType == kDoublePack && CanMeldPinochle(m)) {
      StartGroup(s);
      Add(m, kPinochleMeld, 0, true);
      MarkPinochle(m);
      ++copies;
      if (CanMeldPinochle(m)) {
        Add(m, kPinochleMeld, 0, true);
        MarkPinochle(m);
        ++copies;
      }
    }
  }
  return MeldValue(kPinochleMeld, copies);
}

int32_t MeldRunsFromMarriage(const MeldSearch& m) {
  const int32_t trump = m.Trump();
  MarkRunFromMarriage(m);
  // Outside the two-hand game this turns one royal marriage entry into a run, which uses up the
  // marriage that CanCompleteRunFromMarriage asks for. In the two-hand game it adds an entry of
  // its own and the marriage stays listed.
  Add(m, kReducedRun, trump, true);
  if (m.TwoHand()) return 150;
  // A run is worth 150 and its royal marriage has already counted 40, which leaves 110 to add.
  int32_t result = 110;
  // Totals for two, three and four runs less the same number of royal marriages: 1500 - 80, 3000 -
  // 120 and 6000 - 160. Each replaces the previous result and is not added to it.
  constexpr std::array<int32_t, 3> kMore{1420, 2880, 5840};
  for (int32_t k = 0; k < 3 && CanCompleteRunFromMarriage(m); ++k) {
    MarkRunFromMarriage(m);
    Add(m, kReducedRun, trump, true);
    result = kMore[static_cast<size_t>(k)];
  }
  return result;
}

}  // namespace

// Out-of-range kinds and counts score 0, so a count of 0 or 5 is harmless to a total.
int32_t MeldValue(int32_t kind, int32_t count) {
  if (kind < 0 || kind > kLastMeldKind || count < 1 || count > 4) return 0;
  return kMeldValues[static_cast<size_t>(kind)][static_cast<size_t>(count - 1)];
}

// Each entry is valued by its own count, so merging matters: one entry of two pinochles gives 300,
// two entries of one give 80.
int32_t GetMeldTotal(const MeldList& list) {
  int32_t total = 0;
  const int32_t n = list.count < 0 ? 0 : list.count > kMeldEntries ? kMeldEntries : list.count;
  for (int32_t i = 0; i < n; ++i) total += MeldValue(list.entries[static_cast<size_t>(i)].kind, list.entries[static_cast<size_t>(i)].count);
  return total;
}

const char* MeldName(int32_t kind) {
  static constexpr const char* kNames[] = {"No meld",       "Dix",        "Traded Dix",    "Pinochle",
                                           "Aces around",   "Kings around", "Queens around", "Jacks around",
                                           "Marriage",      "Royal Marriage", "Run",       "Reduced run"};
  return kind >= 0 && kind <= kLastMeldKind ? kNames[kind] : kNames[0];
}

void ClearMeldList(PinochleSeat& seat) { seat.meld = MeldList{}; }

// Returns the count and hands back the place through `index`. A count of 0 alone does not prove
// that the entry is absent; an index of -1 does.
int32_t FindMeldEntry(const PinochleSeat& seat, int32_t kind, int32_t suit, int32_t* index) {
  for (int32_t i = 0; i < seat.meld.count && i < kMeldEntries; ++i) {
    const MeldEntry& e = seat.meld.entries[static_cast<size_t>(i)];
    if (e.kind == kind && e.suit == suit) {
      if (index) *index = i;
      return e.count;
    }
  }
  if (index) *index = -1;
  return 0;
}

void BuildMeldList(const PinochleTable& t, PinochleSeat& seat, int32_t kind, int32_t suit, bool merge) {
  if (kind == kReducedRun && t.gameType != kTwoHand) {
    PromoteMarriageToRun(seat, t.trumpSuit, suit);
    return;
  }
  int32_t at = -1;
  FindMeldEntry(seat, kind, suit, &at);
  MeldList& list = seat.meld;
  // A full list merges into a matching entry even when the caller asked for a separate one.
  if (at >= 0 && (merge || list.count >= kMeldEntries)) {
    ++list.entries[static_cast<size_t>(at)].count;
    return;
  }
  if (list.count >= kMeldEntries) return;  // a full list keeps what it holds
  list.entries[static_cast<size_t>(list.count)] =
      MeldEntry{0, 1, static_cast<int8_t>(suit), static_cast<int8_t>(kind)};
  ++list.count;
}

void PromoteMarriageToRun(PinochleSeat& seat, int32_t trump, int32_t suit) {
  int32_t royal = -1;
  // Without a royal marriage to use up, nothing changes.
  if (FindMeldEntry(seat, kRoyalMarriage, trump, &royal) == 0 || royal < 0) return;
  MeldList& list = seat.meld;
  MeldEntry& marriage = list.entries[static_cast<size_t>(royal)];
  --marriage.count;
  int32_t run = -1;
  FindMeldEntry(seat, kRun, trump, &run);
  MeldEntry* runEntry = nullptr;
  if (run >= 0) {
    runEntry = &list.entries[static_cast<size_t>(run)];
    // The emptied marriage is blanked where it stands and list.count stays as it is, so the places
    // of the other entries, the run's included, do not shift.
    if (marriage.count == 0) marriage = MeldEntry{};
  } else if (marriage.count == 0) {
    // The marriage's own place becomes the run. Its count goes to 0 here so that the shared
    // increment below makes it 1.
    runEntry = &marriage;
    runEntry->count = 0;
  } else if (list.count < kMeldEntries) {
    // Marriages remain, so the run needs a new place: two royal marriages become one marriage and
    // one run, 40 + 150.
    runEntry = &list.entries[static_cast<size_t>(list.count)];
    *runEntry = MeldEntry{};
    ++list.count;
  } else {
    return;
  }
  runEntry->kind = kRun;
  ++runEntry->count;
  runEntry->suit = static_cast<int8_t>(suit);
}

void SetAllSelected(PinochleSeat& seat, bool value) {
  for (MeldMark& m : seat.marks) m.selected = value;
}

int32_t CountSelected(const PinochleSeat& seat) {
  int32_t n = 0;
  for (const MeldMark& m : seat.marks) n += m.selected ? 1 : 0;
  return n;
}

int32_t CountSelectedRank(const PinochleSeat& seat, int32_t rank) {
  int32_t n = 0;
  for (int32_t i = 0; i < seat.HandSize(); ++i) n += seat.Mark(i).selected && seat.hand.At(i).Rank() == rank ? 1 : 0;
  return n;
}

bool CanMeldRun(const MeldSearch& m) {
  const int32_t trump = m.Trump();
  if (m.person) {
    const int32_t count = CountSelected(m.seat);
    // Several runs may be selected at once: ten cards pass if they are two of each rank, all
    // trump. Laying one run uses up five selections, and the remaining five pass the same test
    // again.
    if (count == 0 || count % 5 != 0) return false;
    for (int32_t rank : kRunRanks)
      if (!Selected(m, rank, trump) || CountSelectedRank(m.seat, rank) != count / 5) return false;
    if (!EverySelected(m, [trump](Card c) { return c.Suit() == trump; })) return false;
  }
  // Asked of a person and of the computer alike; one free copy of each rank is enough, as one call
  // to `lay` uses one run.
  for (int32_t rank : kRunRanks)
    if (!Free(m, rank, trump, kSequence)) return false;
  return true;
}

bool CanMeldRoyalMarriage(const MeldSearch& m) {
  const int32_t trump = m.Trump();
  if (m.person) {
    const int32_t count = CountSelected(m.seat);
    if (!Selected(m, kKing, trump) || !Selected(m, kQueen, trump) || count % 2 != 0) return false;
    if (!EverySelected(m, [trump](Card c) { return c.Suit() == trump; })) return false;
    if (CountSelectedRank(m.seat, kKing) != count / 2 || CountSelectedRank(m.seat, kQueen) != count / 2) return false;
  }
  return Free(m, kKing, trump, kSequence) && Free(m, kQueen, trump, kSequence);
}

bool CanMeldAround(const MeldSearch& m, int32_t rank) {
  // In the two-hand game kings or queens around must bring at least one card not yet in any group;
  // aces and jacks need no new card.
  const bool needsNew = m.TwoHand() && (rank == kKing || rank == kQueen);
  const auto someNew = [&] {
    for (int32_t suit : kSuits)
      if (HasUnmeldedCard(m.seat, rank, suit)) return true;
    return false;
  };
  if (m.person) {
    const int32_t count = CountSelected(m.seat);
    for (int32_t suit : kSuits)
      if (!Selected(m, rank, suit)) return false;
    if (count % 4 != 0 || !EverySelected(m, [rank](Card c) { return c.Rank() == rank; })) return false;
  }
  for (int32_t suit : kSuits)
    if (!Free(m, rank, suit, kGroup)) return false;
  return !needsNew || someNew();
}

bool CanMeldPinochle(const MeldSearch& m) {
  const Card jack = Card::Of(kJack, kDiamonds), queen = Card::Of(kQueen, kSpades);
  if (m.person) {
    const int32_t count = CountSelected(m.seat);
    if (!Selected(m, kQueen, kSpades) || !Selected(m, kJack, kDiamonds) || count % 2 != 0) return false;
    // Half the selection must be diamonds, half spades, half jacks and half queens; for two
    // pinochles that means two of each.
    const int32_t half = count / 2;
    if (CountSelectedSuit(m.seat, kDiamonds) != half || CountSelectedSuit(m.seat, kSpades) != half ||
        CountSelectedRank(m.seat, kJack) != half || CountSelectedRank(m.seat, kQueen) != half)
      return false;
  }
  if (!Free(m, kQueen, kSpades, kSpecial) || !Free(m, kJack, kDiamonds, kSpecial)) return false;
  // A two-hand pinochle may reuse one card that is already laid down, but not both.
  return !m.TwoHand() || SomeUnmelded(m, {jack, queen});
}

bool CanMeldMarriage(const MeldSearch& m, int32_t suit) {
  if (m.person) {
    const int32_t count = CountSelected(m.seat);
    if (!Selected(m, kKing, suit) || !Selected(m, kQueen, suit) || count % 2 != 0) return false;
    if (!EverySelected(m, [suit](Card c) { return c.Suit() == suit; })) return false;
    if (CountSelectedRank(m.seat, kKing) != count / 2 || CountSelectedRank(m.seat, kQueen) != count / 2) return false;
  }
  // The kSequence flag is shared with runs, so a king or queen that went into a run cannot be
  // married again.
  if (!Free(m, kKing, suit, kSequence) || !Free(m, kQueen, suit, kSequence)) return false;
  return !m.TwoHand() || SomeUnmelded(m, {Card::Of(kKing, suit), Card::Of(kQueen, suit)});
}

bool CanMeldDix(const MeldSearch& m) {
  const int32_t trump = m.Trump();
  if (m.person) {
    if (!Selected(m, kNine, trump)) return false;
    if (!EverySelected(m, [trump](Card c) { return c.Suit() == trump && c.Rank() == kNine; })) return false;
  }
  return Free(m, kNine, trump, kSpecial);
}

// Reads the selection whether or not a person melds, so a search for the computer needs its cards
// selected beforehand.
bool HasRunSelected(const MeldSearch& m) {
  for (int32_t rank : kRunRanks)
    if (!Selected(m, rank, m.Trump())) return false;
  return true;
}

bool CanCompleteRunFromMarriage(const MeldSearch& m) {
  const int32_t trump = m.Trump();
  return Free(m, kAce, trump, kSequence) && Free(m, kTen, trump, kSequence) &&
         FindUsedInMeld(m.seat, kKing, trump, kSequence) >= 0 &&
         FindUsedInMeld(m.seat, kQueen, trump, kSequence) >= 0 &&
         FindMeldEntry(m.seat, kRoyalMarriage, trump) > 0 && Free(m, kJack, trump, kSequence) &&
         HasRunSelected(m);
}

int32_t FindMeld(const MeldSearch& m) {
  const int32_t trump = m.Trump();
  PinochleSeat& s = m.seat;
  const bool two = m.TwoHand();
  // The run comes before the royal marriage because both use the kSequence flag: marrying first
  // would take the king and queen that a full run needs free.
  if (CanMeldRun(m))
    return LayCopies(m, kRun, [&] { return CanMeldRun(m); }, [&](int32_t k) {
      Add(m, kRun, trump, k > 0 || !two);
      MarkRun(m);
    });
  if (CanCompleteRunFromMarriage(m)) return MeldRunsFromMarriage(m);
  if (CanMeldRoyalMarriage(m))
    return LayCopies(m, kRoyalMarriage, [&] { return CanMeldRoyalMarriage(m); }, [&](int32_t k) {
      Add(m, kRoyalMarriage, trump, true);
      // Copies 0 and 2 open a group, so marriages lie two to a group.
      if (k % 2 == 0) StartGroup(s);
      MarkPair(m, trump);
    });
  // Returns after the first rank that fits; further ranks are found by later calls.
  for (int32_t rank : {kAce, kKing, kQueen, kJack}) {
    if (!CanMeldAround(m, rank)) continue;
    return LayCopies(m, AroundKind(rank), [&] { return CanMeldAround(m, rank); }, [&](int32_t k) {
      Add(m, AroundKind(rank), 0, k > 0 || !two);
      MarkAround(m, rank);
    });
  }
  if (CanMeldPinochle(m)) return MeldPinochles(m);
  if (CanMeldDix(m)) {
    Add(m, kDix, trump, true);
    StartGroup(s);
    MarkCard(m, kNine, trump, kSpecial);
    // A two-hand call lays one dix and leaves a second for the next call.
    if (two || !CanMeldDix(m)) return 10;
    Add(m, kDix, trump, true);
    MarkCard(m, kNine, trump, kSpecial);
    return 20;
  }
  for (int32_t suit : kSuits) {
    // Trump is left out because its king and queen make a royal marriage, tested earlier.
    if (suit == trump || !CanMeldMarriage(m, suit)) continue;
    return LayCopies(m, kMarriage, [&] { return CanMeldMarriage(m, suit); }, [&](int32_t k) {
      Add(m, kMarriage, suit, true);
      if (k % 2 == 0) StartGroup(s);
      MarkPair(m, suit);
    });
  }
  return 0;
}

int16_t CountMeld(const PinochleTable& t, PinochleSeat& seat) {
  seat.meldGroupCounter = 0;
  // Auction types start from an empty list and blank marks; otherwise flags from an earlier count
  // would make the cards look used. Other types keep their entries, which then count in the total
  // below.
  if (IsAuctionType(t.gameType)) {
    ClearMeldList(seat);
    for (MeldMark& mark : seat.marks) mark = MeldMark{};
  }
  // Completing a run from a marriage checks the selection even for the computer. With `person`
  // false, MarkCard leaves selections alone, so they last through the whole search.
  SetAllSelected(seat, true);
  const MeldSearch search{t, seat, false};
  // Each call lays down one kind (or one suit's marriages); the hand's
  // cards bound the number of calls.
  for (int32_t guard = 0; guard < 64 && FindMeld(search) != 0; ++guard) {
  }
  // Taken from the list and not from the sum of FindMeld's results, so the score always agrees
  // with the entries.
  seat.meldPoints = static_cast<int16_t>(GetMeldTotal(seat.meld));
  SetAllSelected(seat, false);
  return seat.meldPoints;
}

// --- Checking a meld against the hand ---

namespace {

// How many copies of each card (by code) a meld list needs, per class.
struct CardsNeeded {
  // One table for each class, indexed by card code. A card used in two classes is counted once in
  // each.
  std::array<std::array<int32_t, 256>, 3> count{};

  static size_t Slot(uint8_t cls) { return cls == kSequence ? 0 : cls == kGroup ? 1 : 2; }
  void Add(uint8_t cls, int32_t rank, int32_t suit, int32_t copies) {
    count[Slot(cls)][Card::Of(rank, suit).code] += copies;
  }
};

// The cards of one entry; false for an entry the seat cannot hold.
bool NeedsOf(const PinochleTable& t, const PinochleSeat& seat, const MeldEntry& e, CardsNeeded& n) {
  const int32_t trump = t.trumpSuit, copies = e.count;
  switch (e.kind) {
    case kNoMeld: return true;
    case kDix:
      if (e.suit != trump) return false;
      n.Add(kSpecial, kNine, trump, copies);
      return true;
    // Checked against the seat's own recorded list, so a list handed in cannot claim more traded
    // dixes than the seat has.
    case kTradedDix:
      // No card: given before the meld for the turned-up nine.
      return e.suit == trump && FindMeldEntry(seat, kTradedDix, e.suit) >= copies;
    case kPinochleMeld:
      if (e.suit != 0) return false;
      n.Add(kSpecial, kQueen, kSpades, copies);
      n.Add(kSpecial, kJack, kDiamonds, copies);
      return true;
    case kAcesAround:
    case kKingsAround:
    case kQueensAround:
    case kJacksAround: {
      if (e.suit != 0) return false;
      static constexpr std::array<int32_t, 4> kRanks{kAce, kKing, kQueen, kJack};
      // The rank is picked by distance from kAcesAround, so these four kinds must stay consecutive
      // and in the order of kRanks.
      for (int32_t suit : kSuits) n.Add(kGroup, kRanks[static_cast<size_t>(e.kind - kAcesAround)], suit, copies);
      return true;
    }
    case kMarriage:
    case kRoyalMarriage:
      // The two tests must agree: a royal marriage is in trump and a plain one is not, so either
      // kind in the wrong suit is refused.
      if ((e.kind == kRoyalMarriage) != (e.suit == trump) || e.suit < kDiamonds || e.suit > kSpades) return false;
      n.Add(kSequence, kKing, e.suit, copies);
      n.Add(kSequence, kQueen, e.suit, copies);
      return true;
    case kRun:
      if (e.suit != trump) return false;
      for (int32_t rank : kRunRanks) n.Add(kSequence, rank, trump, copies);
      return true;
    default: return false;  // a reduced run is Two-Hand Pinochle's alone
  }
}

}  // namespace

bool MeldHeldInHand(const PinochleTable& t, const PinochleSeat& seat, const MeldList& list,
                    const std::vector<MeldMark>& marks) {
  if (t.gameType == kTwoHand) return true;
  // Marks are matched to cards by index, so there must be exactly one for each card in the hand.
  if (marks.size() != static_cast<size_t>(seat.HandSize())) return false;
  CardsNeeded needed, marked;
  for (int32_t i = 0; i < list.count && i < kMeldEntries; ++i)
    if (!NeedsOf(t, seat, list.entries[static_cast<size_t>(i)], needed)) return false;
  for (int32_t i = 0; i < seat.HandSize(); ++i)
    for (uint8_t cls : {kSequence, kGroup, kSpecial})
      if (marks[static_cast<size_t>(i)].Uses(cls)) marked.Add(cls, seat.hand.At(i).Rank(), seat.hand.At(i).Suit(), 1);
  // The match must be exact in both directions: one heart marriage needs one king and one queen
  // marked in kSequence, and a second marked queen fails just as a missing one does.
  if (needed.count == marked.count) return true;
  // The dealer took the turned-up card into his hand at the dix round; a
  // nine of trump came marked, as the dix it was counted as already (his
  // own at the deal, or the trader's), and may stay so beside his meld.
  const Card up = t.upCard;
  // The seat is compared by address, so the dealer's exception applies only when the table's own
  // seat object is passed, not a copy.
  if (!HasDixRound(t.gameType) || &seat != &t.Seat(t.dealer) || !seat.dixDone || up.IsNull() || up.Rank() != kNine ||
      up.Suit() != t.trumpSuit)
    return false;
  // Allows exactly one extra nine of trump; every other count must still match.
  needed.Add(kSpecial, kNine, t.trumpSuit, 1);
  return needed.count == marked.count;
}

}  // namespace pinochle
