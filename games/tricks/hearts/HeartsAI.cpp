#include "games/tricks/hearts/HeartsAI.h"

#include <algorithm>

#include "engine/DebugLog.h"
#include "engine/Random.h"
#include "games/tricks/hearts/HeartsRules.h"

namespace {

using trick::kAce;
using trick::kClubs;
using trick::kDiamonds;
using trick::kHearts;
using trick::kJack;
using trick::kKing;
using trick::kQueen;
using trick::kSeatCount;
using trick::kSpades;

constexpr int32_t kNone = -1;
constexpr int32_t kNoFallback = -1;
constexpr int16_t kDemoted = 10;
constexpr int32_t kSuits[4] = {kDiamonds, kClubs, kHearts, kSpades};

// The pass marks of a heart by its place among my hearts (from the lowest)
// and its rank: 2-4, 5-6, 7-9, 10-12, 13-14.
constexpr int16_t kHeartMarks[5][5] = {
    {0, 2, 3, 4, 4}, {0, 0, 2, 3, 4}, {0, 0, 0, 2, 3}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 0},
};

int32_t HeartRankBand(int32_t rank) {
  if (rank <= 4) return 0;
  if (rank <= 6) return 1;
  if (rank <= 9) return 2;
  if (rank <= 12) return 3;
  return 4;
}

// The lowest card passing `accept`, on equal ranks the first suit of
// `order` (suits not in the order never qualify).
template <class Accept>
Card LowestBySuitOrder(const CardList& hand, const int32_t* order, int32_t orderSize,
                       Accept accept) {
  Card best;
  int32_t bestPlace = orderSize;
  for (Card c : hand) {
    if (!accept(c)) continue;
    const int32_t place =
        static_cast<int32_t>(std::find(order, order + orderSize, c.Suit()) - order);
    if (place >= orderSize) continue;
    if (best.IsNull() || c.Rank() < best.Rank() || (c.Rank() == best.Rank() && place < bestPlace)) {
      best = c;
      bestPlace = place;
    }
  }
  return best;
}

}  // namespace

// --- Focus and knowledge -----------------------------------------------------------

void HeartsAI::Focus(const HeartsTable& t, int32_t seat, int32_t seatSkill, Random& random) {
  table = &t;
  rng = &random;
  me = TrickTableState<HeartsSeat>::Clamp(seat);
  hand = &t.seats[me].hand;
  skill = static_cast<int16_t>(seatSkill);
}

bool HeartsAI::KnownVoid(int32_t seat, int32_t suit) const {
  if (skill == 0) return rng->Next(2) != 0;
  return table->seats[TrickTableState<HeartsSeat>::Clamp(seat)].IsVoid(suit) != 0;
}

bool HeartsAI::SuitAllSeen(int32_t suit) const {
  return CountSuit(table->pile, suit) + CountSuit(*hand, suit) == trick::kRanksPerSuit;
}

bool HeartsAI::CannotFollow(int32_t seat, int32_t suit) const {
  return KnownVoid(seat, suit) || SuitAllSeen(suit);
}

bool HeartsAI::HasPlayed(int32_t seat) const { return !table->seats[seat].played.IsNull(); }

int32_t HeartsAI::YetToPlay() const { return kSeatCount - table->CardsOnTable(); }
int32_t HeartsAI::CardsOnTable() const { return table->CardsOnTable(); }

int32_t HeartsAI::CountOnTable(int32_t suit) const {
  int32_t n = 0;
  for (const HeartsSeat& s : table->seats)
    if (!s.played.IsNull() && s.played.Suit() == suit) ++n;
  return n;
}

bool HeartsAI::IsOnTable(int32_t rank, int32_t suit) const {
  for (const HeartsSeat& s : table->seats)
    if (s.played.Is(rank, suit)) return true;
  return false;
}

bool HeartsAI::InPile(Card c) const { return table->pile.Contains(c); }

bool HeartsAI::Seen(int32_t rank, int32_t suit) const {
  return IsOnTable(rank, suit) || InPile(Card::Of(rank, suit));
}

bool HeartsAI::HoldsQueen() const { return hand->Contains(kQueenOfSpades); }
bool HeartsAI::QueenInPile() const { return InPile(kQueenOfSpades); }

int32_t HeartsAI::Mine(int32_t suit) const { return CountSuit(*hand, suit); }

int32_t HeartsAI::PointsPlayed() const { return hearts::PointsOf(table->pile); }

int32_t HeartsAI::PointsOnTable() const { return hearts::PointsOf(table->TableCards()); }

int32_t HeartsAI::OthersHold(int32_t suit, int32_t lo, int32_t hi) const {
  lo = std::max(lo, static_cast<int32_t>(trick::kTwo));
  hi = std::min(hi, static_cast<int32_t>(kAce));
  int32_t unseen = 0;
  for (int32_t r = lo; r <= hi; ++r)
    if (!Seen(r, suit)) ++unseen;
  return unseen - (lo <= hi ? CountSuitInRange(*hand, suit, lo, hi) : 0);
}

int32_t HeartsAI::HigherOut(int32_t suit, int32_t rank) const {
  return OthersHold(suit, rank + 1, kAce);
}

int32_t HeartsAI::LowerOut(int32_t suit, int32_t rank) const {
  return OthersHold(suit, trick::kTwo, rank - 1);
}

int32_t HeartsAI::CountCannotFollow(int32_t suit) const {
  int32_t n = 0;
  for (int32_t i = 0; i < kSeatCount; ++i)
    if (!HasPlayed(i) && CannotFollow(i, suit)) ++n;
  return n;
}

int32_t HeartsAI::LedSuit() const { return table->LedCard().Suit(); }

int32_t HeartsAI::TableHigh() const {
  const int32_t led = LedSuit();
  int32_t high = 0;
  for (const HeartsSeat& s : table->seats)
    if (!s.played.IsNull() && s.played.Suit() == led)
      high = std::max<int32_t>(high, s.played.Rank());
  return led == 0 ? 0 : high;
}

int32_t HeartsAI::TableWinner() const {
  const int32_t led = LedSuit(), high = TableHigh();
  if (led == 0) return kNone;
  for (int32_t i = 0; i < kSeatCount; ++i)
    if (table->seats[i].played.Is(high, led)) return i;
  return kNone;
}

int32_t HeartsAI::PointsHolder() const {
  const int32_t played = PointsPlayed();
  for (int32_t i = 0; i < kSeatCount; ++i)
    if (table->seats[i].handPoints == played) return i;
  return kNone;
}

bool HeartsAI::CanDumpPoints(int32_t seat) const {
  if (!CannotFollow(seat, kHearts)) return true;
  return !HoldsQueen() && !QueenInPile() && !CannotFollow(seat, kSpades);
}

int32_t HeartsAI::CountHarmlessVoids() const {
  int32_t n = 0;
  for (int32_t i = 0; i < kSeatCount; ++i) {
    if (i == me || HasPlayed(i)) continue;
    if (CannotFollow(i, kHearts) && (HoldsQueen() || QueenInPile() || CannotFollow(i, kSpades)))
      ++n;
  }
  return n;
}

int32_t HeartsAI::CountHarmlessVoidsIn(int32_t suit) const {
  int32_t n = 0;
  for (int32_t i = 0; i < kSeatCount; ++i) {
    if (i == me || HasPlayed(i)) continue;
    if (CannotFollow(i, suit) && CannotFollow(i, kHearts) &&
        (HoldsQueen() || QueenInPile() || CannotFollow(i, kSpades)))
      ++n;
  }
  return n;
}

int32_t HeartsAI::Control(int32_t suit) const {
  const int32_t mine = Mine(suit);
  const int32_t others =
      trick::kRanksPerSuit - CountOnTable(suit) - CountSuit(table->pile, suit) - mine;
  const int32_t wait = YetToPlay();
  if (suit != kHearts && mine > 0 && others / mine >= wait) return 9;
  if (mine == 0) return 11;
  if (others == 0) return 10;
  int32_t v = 0;
  for (int32_t i = 0; i < kSeatCount; ++i)
    if (!HasPlayed(i) && CannotFollow(i, suit)) ++v;
  int32_t e = std::min(wait - v - 1, others);
  // Nobody else left to follow (e below 1) counts as no opponent at all;
  // the count of ranks to walk never goes negative.
  int32_t k = e <= 0 ? 3 : others / e;
  k = std::min(k, mine);
  int32_t sum = 0, gaps = 0, counted = 0;
  bool unbroken = true;
  for (int32_t r = kAce; r >= trick::kTwo && counted < k; --r) {
    if (IsOnTable(r, suit)) continue;
    if (hand->Contains(Card::Of(r, suit)) || InPile(Card::Of(r, suit))) {
      if (unbroken) ++sum;
      ++counted;
    } else {
      unbroken = false;
      ++gaps;
    }
  }
  return sum - gaps;
}

void HeartsAI::ComputeControl() {
  for (int32_t s : kSuits) control[s] = static_cast<int16_t>(Control(s));
}

void HeartsAI::HandStats() {
  queenHeld = hand->Contains(kQueenOfSpades) ? 1 : 0;
  kingHeld = hand->Contains(Card::Of(kKing, kSpades)) ? 1 : 0;
  aceHeld = hand->Contains(Card::Of(kAce, kSpades)) ? 1 : 0;
  const int32_t clubs = Mine(kClubs), diamonds = Mine(kDiamonds);
  clubAverage = static_cast<int16_t>(clubs ? hand->SumRanksOfSuit(kClubs) / clubs : 0);
  diamondAverage = static_cast<int16_t>(diamonds ? hand->SumRanksOfSuit(kDiamonds) / diamonds : 0);
  lowSpades = static_cast<int16_t>(Mine(kSpades) - queenHeld - kingHeld - aceHeld);
}

void HeartsAI::Trace(const char* format, const char* a, const char* b) const {
  if (tracing) DebugPrint(format, a, b);
}

// --- Moon beliefs ------------------------------------------------------------------

bool HeartsAI::WantsToShoot(int32_t p) const {
  const HeartsSeat& s = table->seats[p];
  if (s.handPoints < PointsPlayed()) return false;
  const int32_t lo = hand->LowestRankOfSuit(kHearts);
  const int32_t up = OthersHold(kHearts, lo + 1, kAce);
  bool heartsPass = true;
  if (up > 0) {
    int32_t run = 0;
    for (int32_t r = kAce; r >= trick::kTwo; --r) {
      const Card c = Card::Of(r, kHearts);
      if (!hand->Contains(c) && !InPile(c)) break;
      ++run;
    }
    heartsPass = up / 2 < run;
  }
  if (control[kHearts] >= 0 && heartsPass) {
    const int32_t c = control[kHearts] > 8 ? 0 : control[kHearts];
    const int32_t threshold = -2 * c - 2;
    return control[kClubs] >= threshold && control[kDiamonds] >= threshold &&
           control[kSpades] >= threshold;
  }
  return s.handPoints >= 20;
}

void HeartsAI::UpdateMoonBelief(HeartsTable& t, int32_t observer, int32_t actor, Random& random) {
  observer = TrickTableState<HeartsSeat>::Clamp(observer);
  actor = TrickTableState<HeartsSeat>::Clamp(actor);
  Focus(t, actor, t.seats[observer].skill, random);
  if (skill == 0) return;
  ComputeControl();
  HeartsSeat& o = t.seats[observer];
  const char* observerName = hearts::PositionName(o.position);
  const char* actorName = hearts::PositionName(t.seats[actor].position);
  if (observer == actor) {
    if (WantsToShoot(actor) && skill == 2) {
      o.moonTarget = static_cast<int16_t>(actor);
      Trace("HEARTS: %s is going to try to shoot the moon\n", actorName);
    } else if (o.moonTarget == observer) {
      o.moonTarget = -1;
      Trace("HEARTS: %s is NO LONGER going to try to shoot the moon\n", actorName);
    }
    return;
  }
  if (o.moonTarget == observer) return;
  if (t.seats[actor].handPoints != PointsPlayed()) {
    if (o.moonTarget == actor) {
      o.moonTarget = -1;
      if (tracing)
        DebugPrint("HEARTS: %s NO LONGER thinks %s will try to shoot the moon\n", observerName,
                   actorName);
    }
    return;
  }
  bool suspect = CountSuit(t.pile, kHearts) + (QueenInPile() ? 1 : 0) > 5;
  const Card led = t.LedCard();
  if (!suspect && CardsOnTable() == 1 && t.leader == actor && !led.IsNull()) {
    if (led.Suit() == kHearts) {
      suspect = LowerOut(kHearts, led.Rank()) + CountSuitInRange(*hand, kHearts, 2, led.Rank()) > 5;
    } else if (led.Suit() == kSpades && led.Rank() > kJack && !QueenInPile()) {
      suspect = true;
    }
    if (!suspect) {
      bool allVoid = true;
      for (int32_t i = 0; i < kSeatCount; ++i)
        if (i != actor && !KnownVoid(i, led.Suit())) allVoid = false;
      suspect = allVoid || SuitAllSeen(led.Suit());
    }
  }
  if (suspect) o.moonTarget = static_cast<int16_t>(actor);
  if (o.moonTarget >= 0 && tracing)
    DebugPrint("HEARTS: %s thinks %s will try to shoot the moon\n", observerName,
               hearts::PositionName(t.seats[o.moonTarget].position));
}

// --- Passing -----------------------------------------------------------------------

std::array<Card, hearts::kTraySlots> HeartsAI::ChoosePass(HeartsTable& t, int32_t seat,
                                                          Random& random) {
  seat = TrickTableState<HeartsSeat>::Clamp(seat);
  UpdateMoonBelief(t, seat, seat, random);
  Focus(t, seat, t.seats[seat].skill, random);
  passSlot.fill(-1);
  passCount = 0;
  HandStats();
  SelectPassCards();
  std::array<Card, hearts::kTraySlots> cards{};
  for (int32_t i = 0; i < hearts::kTraySlots; ++i)
    cards[static_cast<size_t>(i)] = hand->At(passSlot[static_cast<size_t>(i)]);
  return cards;
}

void HeartsAI::MarkPassCandidates() {
  passMark.fill(0);
  lowSpades = static_cast<int16_t>(Mine(kSpades) - queenHeld - kingHeld - aceHeld);
  if (!queenHeld)
    honourClass = static_cast<int16_t>(kingHeld || aceHeld ? 1 : 0);
  else
    honourClass =
        static_cast<int16_t>(1 + (kingHeld || aceHeld ? 1 : 0) + (kingHeld && aceHeld ? 1 : 0));
  const int16_t diamondMark = Mine(kDiamonds) >= 5 && diamondAverage >= 9 ? 1 : 0;
  const int16_t clubMark = Mine(kClubs) >= 5 && clubAverage >= 9 ? 1 : 0;
  const int32_t t = 8 - honourClass - YetToPlay();
  int32_t heartPlace = 0;
  for (int32_t i = 0; i < hand->Size() && i < 13; ++i) {
    const Card c = hand->At(i);
    int16_t& mark = passMark[static_cast<size_t>(i)];
    switch (c.Suit()) {
      case kDiamonds:
        mark = diamondMark;
        break;
      case kClubs:
        mark = clubMark;
        break;
      case kHearts:
        mark = kHeartMarks[std::min(heartPlace++, 4)][HeartRankBand(c.Rank())];
        break;
      default:
        if (c.Rank() < kQueen)
          mark = 0;
        else if (lowSpades < t)
          mark = 4;
        else if (lowSpades == t)
          mark = static_cast<int16_t>(3 - (Mine(kClubs) == 0 ? 1 : 0) -
                                      (Mine(kDiamonds) == 0 ? 1 : 0));
        else
          mark = 0;
        break;
    }
  }
}

int32_t HeartsAI::CountMarked(int32_t mark) const {
  int32_t n = 0;
  for (int32_t i = 0; i < hand->Size() && i < 13; ++i)
    if (passMark[static_cast<size_t>(i)] == mark) ++n;
  return n;
}

void HeartsAI::Choose(int32_t index) {
  if (passCount >= hearts::kTraySlots) return;
  passSlot[static_cast<size_t>(passCount++)] = static_cast<int16_t>(index);
}

void HeartsAI::DemoteSuitMarked(int32_t suit, int32_t mark, int32_t& n, int32_t limit) {
  for (int32_t i = 0; i < hand->Size() && i < 13 && n > limit; ++i) {
    if (hand->At(i).Suit() != suit || passMark[static_cast<size_t>(i)] != mark) continue;
    Demote(i);
    --n;
  }
}

void HeartsAI::ChooseEveryMarked(int32_t mark) {
  for (int32_t i = 0; i < hand->Size() && i < 13 && passCount < hearts::kTraySlots; ++i)
    if (passMark[static_cast<size_t>(i)] == mark) Choose(i);
}

bool HeartsAI::PassWholeSuit(int32_t suit) {
  const int32_t n = Mine(suit);
  if (n < 1 || n > hearts::kTraySlots - passCount) return false;
  for (int32_t i = 0; i < hand->Size() && i < 13; ++i) {
    if (hand->At(i).Suit() != suit) continue;
    Choose(i);
    Demote(i);
  }
  return true;
}

void HeartsAI::SelectPassCards() {
  MarkPassCandidates();
  const int32_t size = std::min(hand->Size(), 13);
  if (size < hearts::kTraySlots) {
    for (int32_t i = 0; i < size; ++i) Choose(i);
    return;
  }
  // Mark 4.
  int32_t n = CountMarked(4);
  DemoteSuitMarked(kHearts, 4, n, 3);
  ChooseEveryMarked(4);
  if (passCount >= 3) return;
  // Mark 3.
  n = CountMarked(3);
  DemoteSuitMarked(kSpades, 3, n, 3 - passCount);
  DemoteSuitMarked(kHearts, 3, n, 3 - passCount);
  ChooseEveryMarked(3);
  if (passCount >= 3) return;
  // Mark 2, after trying to empty a minor suit.
  const bool clubsFirst = rng->Next(2) != 0;
  if (!PassWholeSuit(clubsFirst ? kClubs : kDiamonds))
    PassWholeSuit(clubsFirst ? kDiamonds : kClubs);
  n = CountMarked(2);
  DemoteSuitMarked(kHearts, 2, n, 3 - passCount);
  DemoteSuitMarked(kSpades, 2, n, 3 - passCount);
  ChooseEveryMarked(2);
  if (passCount >= 3) return;
  // Mark 1: random demotions, never of the last card.
  n = CountMarked(1);
  while (passCount + n > 3) {
    const auto i = static_cast<int32_t>(rng->Next(static_cast<uint32_t>(size - 1)));
    if (passMark[static_cast<size_t>(i)] == 1) {
      Demote(i);
      --n;
    }
  }
  ChooseEveryMarked(1);
  if (passCount >= 3) return;
  // Mark 0: empty a minor suit where possible, else anything.
  auto markedZero = [this, size](int32_t suit) {
    for (int32_t i = 0; i < size; ++i)
      if (passMark[static_cast<size_t>(i)] == 0 && (suit == 0 || hand->At(i).Suit() == suit))
        return true;
    return false;
  };
  voidTarget = static_cast<int16_t>(markedZero(kClubs)      ? kClubs
                                    : markedZero(kDiamonds) ? kDiamonds
                                                            : -1);
  while (passCount < 3) {
    const auto i = static_cast<int32_t>(rng->Next(static_cast<uint32_t>(size)));
    int16_t& mark = passMark[static_cast<size_t>(i)];
    const int32_t suit = hand->At(i).Suit();
    const bool minor = suit == kClubs || suit == kDiamonds;
    if (minor && mark == 0) {
      if (voidTarget == -1 || voidTarget == suit) {
        Choose(i);
        mark = kDemoted;
      }
      continue;
    }
    if (voidTarget != -1 && !markedZero(voidTarget)) voidTarget = -1;
    if (mark < kDemoted) mark = static_cast<int16_t>(mark + kDemoted);
    if (markedZero(0)) continue;
    while (passCount < 3) {
      const auto pick = static_cast<int16_t>(rng->Next(static_cast<uint32_t>(size)));
      if (std::find(passSlot.begin(), passSlot.begin() + passCount, pick) ==
          passSlot.begin() + passCount)
        Choose(pick);
    }
  }
}

// --- The card-picking rules --------------------------------------------------------

Card HeartsAI::CardByRule(int32_t suit, int32_t rule) const {
  const CardList& h = *hand;
  switch (rule) {
    case 0:
      return h.NthHighestOfSuit(kHearts, 1);
    case 1:
      if (suit != kSpades) return h.NthHighestOfSuit(suit, 1);
      for (int32_t n = 1; !h.NthHighestOfSuit(kSpades, n).IsNull(); ++n)
        if (h.NthHighestOfSuit(kSpades, n).Rank() < kQueen) return h.NthHighestOfSuit(kSpades, n);
      return Card();
    case 2: {
      static constexpr int32_t kOrder[] = {kDiamonds, kClubs, kSpades};
      return LowestBySuitOrder(h, kOrder, 3, [](Card c) { return c != kQueenOfSpades; });
    }
    case 3:
      return h.Contains(kQueenOfSpades) ? kQueenOfSpades : h.NthHighestOfSuit(kHearts, 1);
    case 4:
      return h.Contains(kQueenOfSpades) ? kQueenOfSpades : Card();
    case 5:
      return h.NthHighestOfSuit(suit, 1);
    case 6:
      return CountSuit(h, suit) >= 2 ? h.NthHighestOfSuit(suit, 2) : h.NthHighestOfSuit(suit, 1);
    case 7:
      return h.NthLowestOfSuit(suit, 1);
    case 8:
      return CountSuit(h, suit) >= 2 ? h.NthLowestOfSuit(suit, 2) : h.NthLowestOfSuit(suit, 1);
    case 9:
      return h.Contains(kQueenOfSpades) ? kQueenOfSpades : h.NthHighestOfSuit(kSpades, 1);
    case 10: {
      const int32_t high = TableHigh();
      for (Card c : h)
        if (c.Suit() == suit && c.Rank() > high) return c;
      return Card();
    }
    case 11: {
      const int32_t high = TableHigh();
      Card best;
      for (Card c : h)
        if (c.Suit() == suit && c.Rank() < high) best = c;
      return best.Rank() < 3 ? Card() : best;
    }
    case 12: {
      if (suit != LedSuit()) return Card();
      const int32_t high = TableHigh();
      for (Card c : h)
        if (c.Suit() == suit && c.Rank() >= high && HigherOut(suit, c.Rank()) == 0) return c;
      return Card();
    }
    case 13: {
      static constexpr int32_t kOrder[] = {kDiamonds, kClubs, kHearts, kSpades};
      return LowestBySuitOrder(h, kOrder, 4, [](Card) { return true; });
    }
    default:
      return Card();
  }
}

Card HeartsAI::PickByRule(int32_t suit, int32_t rule, int32_t fallback) const {
  const Card c = CardByRule(suit, rule);
  if (fallback == kNoFallback) return c;
  if (c.IsNull() || c == kQueenOfSpades) return CardByRule(suit, fallback);
  return c;
}

// --- The card choice ---------------------------------------------------------------

Card HeartsAI::ChooseCard(HeartsTable& t, int32_t seat, Random& random) {
  seat = TrickTableState<HeartsSeat>::Clamp(seat);
  for (int32_t i = 0; i < kSeatCount; ++i) UpdateMoonBelief(t, seat, i, random);
  Focus(t, seat, t.seats[seat].skill, random);
  ComputeControl();
  if (hand->Size() == 1) return hand->At(0);
  HandStats();
  if (t.CardsOnTable() == 0) {
    if (hand->Size() == trick::kRanksPerSuit && t.options.twoLeads && t.trickNumber == 1)
      return hand->FindCard(2, kClubs);
    return Lead();
  }
  AnalyseFollow();
  return CountSuit(*hand, ledSuit) > 0 ? FollowSuit() : Discard();
}

// --- Leading -----------------------------------------------------------------------

int32_t HeartsAI::SpadesExposedAtLead() const {
  if (QueenInPile() || (!queenHeld && !kingHeld && !aceHeld)) return 0;
  int32_t b = 0;
  for (int32_t i = 0; i < kSeatCount; ++i)
    if (!KnownVoid(i, kSpades)) ++b;
  const int32_t opp = OthersHold(kSpades, 2, kAce);
  if (opp < b - 1) b = opp + 1;
  const int32_t e = queenHeld ? kingHeld + aceHeld : 0;
  if (b == 0) return 0;
  return opp / b >= e + lowSpades ? 1 : 0;
}

void HeartsAI::OrderSuitsByControl() {
  int32_t value[4];
  int32_t suit[4];
  for (int32_t i = 0; i < 4; ++i) {
    suit[i] = kSuits[i];
    const bool invalid = control[suit[i]] == 11 || (suit[i] == kHearts && !heartsLeadable);
    value[i] = invalid ? -99 : control[suit[i]];
  }
  for (int32_t i = 0; i < 3; ++i)
    for (int32_t k = i + 1; k < 4; ++k)
      if (value[k] < value[i]) {
        std::swap(value[i], value[k]);
        std::swap(suit[i], suit[k]);
      }
  int32_t firstValid = 0;
  while (firstValid < 4 && value[firstValid] == -99) ++firstValid;
  for (int32_t i = 0; i < 4; ++i) controlOrder[i] = static_cast<int16_t>(suit[i]);
  if (firstValid >= 4) {
    weakestSuit = nextWeakestSuit = -1;
    return;
  }
  for (int32_t i = 0; i < firstValid; ++i) controlOrder[i] = static_cast<int16_t>(suit[firstValid]);
  weakestSuit = static_cast<int16_t>(suit[firstValid]);
  nextWeakestSuit = static_cast<int16_t>(firstValid + 1 < 4 ? suit[firstValid + 1] : -1);
}

int32_t HeartsAI::PreferredLeadSuit() const {
  const bool spadesCount = QueenInPile() || highestSpade < kQueen;
  if (heartsLeadable && Mine(kHearts) > 0 && Mine(kClubs) == 0 && Mine(kDiamonds) == 0 &&
      !(Mine(kSpades) > 0 && spadesCount))
    return kHearts;
  return longestLeadable;
}

int32_t HeartsAI::MasterSuit() const {
  if (Mine(kSpades) > 0 && (highestSpade < kQueen || QueenInPile()) &&
      HigherOut(kSpades, highestSpade) == 0)
    return kSpades;
  for (int32_t s : {kClubs, kDiamonds})
    if (Mine(s) > 0 && HigherOut(s, hand->HighestRankOfSuit(s)) == 0) return s;
  return -1;
}

int32_t HeartsAI::SurplusSuit() const {
  int32_t best = -1, bestSurplus = 0;
  for (int32_t s : kSuits) {
    const int32_t mine = Mine(s);
    const int32_t opp = OthersHold(s, 2, kAce);
    const int32_t d = CountHarmlessVoidsIn(s);
    const int32_t surplus = mine == 0 ? -1 : opp - mine * std::min(opp, YetToPlay() - d);
    if (surplus <= 0 || (best >= 0 && surplus <= bestSurplus)) continue;
    if (s == kHearts && (hand->HighestRankOfSuit(kHearts) > 6 || !heartsLeadable)) continue;
    if (s == kSpades && !QueenInPile() && highestSpade > 11) continue;
    best = s;
    bestSurplus = surplus;
  }
  return best;
}

bool HeartsAI::NoVoidCanDump(int32_t suit) const {
  for (int32_t i = 0; i < kSeatCount; ++i) {
    if (i == me || HasPlayed(i)) continue;
    if (CannotFollow(i, suit) && CanDumpPoints(i)) return false;
  }
  return true;
}

bool HeartsAI::SafeToLead(int32_t suit, int32_t extra) const {
  if (suit < kDiamonds || suit > kSpades || Mine(suit) == 0) return false;
  if (suit == kHearts && !heartsLeadable) return false;
  const int32_t threshold = YetToPlay() - harmlessVoids - CardsOnTable() + 1 + extra;
  return OthersHold(suit, 2, kAce) >= threshold && NoVoidCanDump(suit);
}

bool HeartsAI::StrictSafeToLead(int32_t suit) const {
  return SafeToLead(suit, QueenInPile() ? 0 : 2);
}

bool HeartsAI::CanRunHearts() const {
  if (Mine(kHearts) == 0 || !heartsLeadable) return false;
  if (!QueenInPile() && Mine(kSpades) > 0 &&
      LowerOut(kSpades, hand->LowestRankOfSuit(kSpades)) != OthersHold(kSpades, 2, kAce))
    return false;
  const int32_t others = OthersHold(kHearts, 2, kAce);
  const int32_t y = YetToPlay(), n = CountCannotFollow(kHearts);
  if (y - n == 1) return true;
  int32_t b = others / (y - n - 1) + 1;
  b = std::min(b, Mine(kHearts));
  const int32_t c = b < 1 ? 0 : hand->NthHighestRankOfSuit(kHearts, b);
  return HigherOut(kHearts, c) == 0;
}

Card HeartsAI::BestLead() const {
  const Card start = heartsLeadable ? hand->LowestCard() : hand->LowestCardNotOfSuit(kHearts);
  Card taken;
  if (!start.IsNull() && HigherOut(start.Suit(), start.Rank()) > 0) taken = start;
  for (int32_t i = 1; taken.IsNull() && i < hand->Size(); ++i) {
    const Card c = hand->At(i);
    if (HigherOut(c.Suit(), c.Rank()) > 0) taken = c;
  }
  if (taken.IsNull()) taken = hand->LowestCard();
  if (taken == kQueenOfSpades && OthersHold(kSpades, kKing, kAce) == 0) {
    taken = hand->LowestCardNotOfSuit(kSpades);
    if (taken.IsNull()) taken = hand->LowestCard();
  }
  return hand->NthLowestOfSuit(taken.Suit(), 1);
}

void HeartsAI::AnalyseLead() {
  heartsLeadable = hearts::HeartsBroken(*table) || Mine(kHearts) == hand->Size() ? 1 : 0;
  spadesExposed = static_cast<int16_t>(SpadesExposedAtLead());
  longestLeadable = previousLongestLeadable = -1;
  int32_t longest = -1;
  for (int32_t s : kSuits) {
    if (s == kHearts && !heartsLeadable) continue;
    if (Mine(s) > longest) {
      longest = Mine(s);
      previousLongestLeadable = longestLeadable;
      longestLeadable = static_cast<int16_t>(s);
    }
  }
  harmlessVoids = static_cast<int16_t>(CountHarmlessVoids());
  OrderSuitsByControl();
  othersSuspectMe = 0;
  for (int32_t i = 0; i < kSeatCount; ++i)
    if (i != me && table->seats[i].moonTarget == me) othersSuspectMe = 1;
  highestSpade = hand->HighestRankOfSuit(kSpades);
  preferredSuit = static_cast<int16_t>(PreferredLeadSuit());
  masterSuit = static_cast<int16_t>(MasterSuit());
  surplusSuit = static_cast<int16_t>(SurplusSuit());
}

Card HeartsAI::Lead() {
  AnalyseLead();
  const int32_t m = table->seats[me].moonTarget;
  if (m == me) return LeadWhileShooting();
  if (m >= 0) return LeadAgainstShooter();
  return LeadFreely();
}

Card HeartsAI::LeadAgainstShooter() {
  if (masterSuit >= 0) return CardByRule(masterSuit, QueenInPile() ? 5 : 6);
  if (surplusSuit >= 0) return CardByRule(surplusSuit, SafeToLead(surplusSuit) ? 5 : 7);
  if (preferredSuit == kHearts)
    return Mine(kHearts) == hand->Size() ? CardByRule(kHearts, 7) : BestLead();
  if (preferredSuit == kSpades && highestSpade == kQueen) return CardByRule(kSpades, 7);
  return SafeToLead(preferredSuit) ? CardByRule(preferredSuit, 5) : BestLead();
}

Card HeartsAI::LeadFreely() {
  if (surplusSuit >= 1) {
    if (SafeToLead(surplusSuit)) return CardByRule(surplusSuit, surplusSuit == kHearts ? 7 : 5);
    const int32_t lowest = hand->LowestRankOfSuit(surplusSuit);
    const bool queenSafe = QueenInPile() || HoldsQueen() || LowerOut(surplusSuit, lowest) == 0;
    const bool lowHearts = surplusSuit != kHearts || hand->LowestRankOfSuit(kHearts) < 6;
    const bool overtaken =
        HigherOut(surplusSuit, lowest) > 0 || OthersHold(surplusSuit, 2, kAce) >= 8;
    if (queenSafe && lowHearts && overtaken) return CardByRule(surplusSuit, 7);
  }
  if (preferredSuit == kHearts)
    return Mine(kHearts) == hand->Size() ? CardByRule(kHearts, 7) : BestLead();
  if (preferredSuit == kSpades && highestSpade >= kQueen) {
    const int32_t lowest = hand->LowestRankOfSuit(kSpades);
    if (lowest < kQueen && HigherOut(kSpades, lowest) > 0) return CardByRule(kSpades, 7);
  }
  if (StrictSafeToLead(preferredSuit)) return CardByRule(preferredSuit, 5);
  return BestLead();
}

Card HeartsAI::LeadWhileShooting() {
  if (CanRunHearts() && (table->options.heartsFirst || table->trickNumber > 1))
    return CardByRule(kHearts, 5);
  if (othersSuspectMe) {
    for (int32_t i = 0; i < 4; ++i) {
      const int32_t o = controlOrder[i];
      if (!SafeToLead(o)) continue;
      if (o != kHearts) return CardByRule(o, 7);
      if (i + 1 < 4 && SafeToLead(controlOrder[i + 1])) return CardByRule(controlOrder[i + 1], 7);
      return CardByRule(kHearts, 5);
    }
    return CardByRule(controlOrder[3], 5);
  }
  const int32_t w = weakestSuit, v = nextWeakestSuit;
  if (w == kHearts) {
    if (v != -1 && SafeToLead(v)) return PickByRule(v, 7, 8);
    return CardByRule(kHearts, 6);
  }
  if (SafeToLead(w)) return PickByRule(w, 7, 8);
  return PickByRule(w, 5, 6);
}

// --- Following and discarding -----------------------------------------------------

int32_t HeartsAI::DuckingScore(int32_t suit) const {
  if (Mine(suit) == 0) return 0;
  const int32_t d = YetToPlay() - CountHarmlessVoids() - 1;
  int32_t total = 0;
  for (int32_t k = 1; k <= 4; ++k) {
    const Card c = hand->NthLowestOfSuit(suit, k);
    if (c.IsNull()) break;
    const int32_t l = LowerOut(suit, c.Rank());
    if (k == 1) {
      if (l >= d) total += l - d + 1;
    } else if (l - k * d >= 1) {
      total += l - k * d;
    }
  }
  return total == 1 ? 0 : total;
}

int32_t HeartsAI::BestDuckingSuit() const {
  int32_t best = kSpades;
  int32_t bestScore = DuckingScore(kSpades);
  for (int32_t s : kSuits) {
    if (Mine(s) == 0) continue;
    const int32_t score = DuckingScore(s);
    if (score >= bestScore) {
      best = s;
      bestScore = score;
    }
  }
  return best;
}

int32_t HeartsAI::SpadesExposed() const {
  if (QueenInPile() || (!queenHeld && !kingHeld && !aceHeld)) return 0;
  int32_t i = 1;
  for (int32_t x = 0; x < kSeatCount; ++x)
    if (x != me && !HasPlayed(x) && !KnownVoid(x, kSpades) && !SuitAllSeen(kSpades)) ++i;
  const int32_t opp = OthersHold(kSpades, 2, kAce);
  if (opp < i - 1) i = opp + 1;
  const int32_t e = queenHeld ? kingHeld + aceHeld : 0;
  return opp / i >= lowSpades + e ? 1 : 0;
}

int32_t HeartsAI::SuitSurplus(int32_t suit) const {
  const int32_t y = YetToPlay();
  const int32_t g = y - CountHarmlessVoids();
  const int32_t n = suit == ledSuit ? CountOnTable(suit) : 0;
  if (g < 2) return 0;
  const int32_t opp = OthersHold(suit, 2, kAce), mine = suitCount[suit];
  if ((opp + n) / g < mine) return 0;
  return opp + n - g * mine;
}

int32_t HeartsAI::DumpSuit() const {
  const int32_t m = table->seats[me].moonTarget;
  if (m == me) {
    int32_t value = 99, suit = kHearts;
    if (Mine(kSpades) > 0) {
      value = control[kSpades];
      suit = kSpades;
    }
    if (Mine(kClubs) > 0 && control[kClubs] < value) {
      value = control[kClubs];
      suit = kClubs;
    }
    if (Mine(kDiamonds) > 0 && control[kDiamonds] < value) suit = kDiamonds;
    return suit;
  }
  int32_t result = -1, best = 0;
  for (int32_t s : {kHearts, kSpades}) {
    int32_t g = 0;
    if (Mine(s) > 0 && !(s == kSpades && spadesExposed) &&
        !(s == kHearts && heartsDuckScore != 0) && CountCannotFollow(s) - CountHarmlessVoids() <= 0)
      g = SuitSurplus(s);
    if (g == 0 || g <= best) continue;
    if (s == kHearts && (table->options.heartsFirst || table->trickNumber > 1) && holderOnTrack &&
        PointsHolder() != me && HigherOut(kHearts, hand->HighestRankOfSuit(kHearts)) < 5)
      return preferredSuit;
    result = s;
    best = g;
  }
  return result >= 0 ? result : preferredSuit;
}

void HeartsAI::AnalyseFollow() {
  for (int32_t s : kSuits) suitCount[s] = static_cast<int16_t>(Mine(s));
  ledSuit = static_cast<int16_t>(LedSuit());
  ledCount = suitCount[ledSuit];
  const int32_t high = TableHigh();
  aboveCount = static_cast<int16_t>(CountSuitInRange(*hand, ledSuit, high + 1, kAce));
  belowCount = static_cast<int16_t>(ledCount - aboveCount);
  const int32_t lowest = hand->LowestRankOfSuit(ledSuit);
  mustWin = ledCount > 0 && lowest > high &&
                    (HigherOut(ledSuit, lowest) == 0 || CountCannotFollow(ledSuit) == YetToPlay())
                ? 1
                : 0;
  const int32_t holder = PointsHolder();
  const int32_t tp = PointsOnTable();
  if (holder < 0)
    holderOnTrack = 0;
  else if (tp > 0 && HasPlayed(holder))
    holderOnTrack = holder == TableWinner() ? 1 : 0;
  else
    holderOnTrack = 1;
  preferredSuit = static_cast<int16_t>(BestDuckingSuit());
  heartsDuckScore = static_cast<int16_t>(DuckingScore(kHearts));
  spadesExposed = static_cast<int16_t>(SpadesExposed());
  dumpSuit = static_cast<int16_t>(DumpSuit());
  const int32_t m = table->seats[me].moonTarget;
  shooterMayOvertake = 0;
  if (m >= 0 && m != me)
    shooterMayOvertake =
        (!KnownVoid(m, ledSuit) && !SuitAllSeen(ledSuit)) || HigherOut(ledSuit, high) > aboveCount
            ? 1
            : 0;
  harmlessVoids = static_cast<int16_t>(CountHarmlessVoids());
  noDumpers = 1;
  for (int32_t i = 0; i < kSeatCount; ++i)
    if (i != me && !HasPlayed(i) && CannotFollow(i, ledSuit) && CanDumpPoints(i)) noDumpers = 0;
  lastToPlay = static_cast<int16_t>(YetToPlay() == 1 ? 1 : 0);
  if (lastToPlay) {
    safeDuck = 1;
  } else {
    const int32_t k = skill == 2 ? 6 : YetToPlay() - harmlessVoids;
    safeDuck = noDumpers && OthersHold(ledSuit, 2, kAce) >= k ? 1 : 0;
  }
  longestSuit = previousLongestSuit = -1;
  int32_t longest = -1;
  for (int32_t s : kSuits) {
    if (suitCount[s] > longest) {
      longest = suitCount[s];
      previousLongestSuit = longestSuit;
      longestSuit = static_cast<int16_t>(s);
    }
  }
  noneCanFollow = 1;
  if (OthersHold(ledSuit, 2, kAce) != 0)
    for (int32_t i = 0; i < kSeatCount; ++i)
      if (i != me && !HasPlayed(i) && !CannotFollow(i, ledSuit)) noneCanFollow = 0;
  const int32_t spades = Mine(kSpades);
  hasSafeCard =
      Mine(kDiamonds) > 0 || Mine(kClubs) > 0 || spades >= 2 || (spades == 1 && !HoldsQueen());
  shooterPlayed = m >= 0 && HasPlayed(m) ? 1 : 0;
  higherThanMine =
      ledCount == 0 ? 0 : OthersHold(ledSuit, hand->HighestRankOfSuit(ledSuit) + 1, kAce);
}

Card HeartsAI::FollowSuit() {
  if (ledCount == 1) return CardByRule(ledSuit, 5);
  const bool spadesLed = ledSuit == kSpades;
  if (spadesLed && table->trickNumber <= 10 &&
      (IsOnTable(kKing, kSpades) || IsOnTable(kAce, kSpades)) && HoldsQueen())
    return kQueenOfSpades;
  const int32_t m = table->seats[me].moonTarget;
  const int32_t tp = PointsOnTable();
  const int32_t winner = TableWinner();
  if (belowCount == ledCount) return FollowBelow(m, tp, winner);
  if (aboveCount == ledCount) return FollowAbove(m, tp);
  return FollowAcross(m, tp, winner);
}

Card HeartsAI::FollowBelow(int32_t m, int32_t tp, int32_t winner) {
  const bool queenToDrop = ledSuit == kSpades && HoldsQueen();
  if (m == me) {
    if (tp > 0) return queenToDrop ? kQueenOfSpades : CardByRule(ledSuit, 5);
    return PickByRule(ledSuit, 7, 8);
  }
  if (m < 0) return queenToDrop ? kQueenOfSpades : CardByRule(ledSuit, 5);
  if (tp > 0) {
    if (winner != m) return queenToDrop ? kQueenOfSpades : CardByRule(ledSuit, 5);
    return PickByRule(ledSuit, 6, 7);
  }
  if (winner != m) {
    if (queenToDrop) return kQueenOfSpades;
    if (ledSuit == kHearts) return CardByRule(ledSuit, 5);
    return PickByRule(ledSuit, 6, 5);
  }
  if (queenToDrop && spadesExposed) return kQueenOfSpades;
  return PickByRule(ledSuit, 6, 5);
}

Card HeartsAI::FollowAbove(int32_t m, int32_t tp) {
  const bool lastOrNone = lastToPlay || noneCanFollow;
  const bool spadesLed = ledSuit == kSpades;
  if (m == me) {
    if (lastOrNone) return PickByRule(ledSuit, 7, 8);
    if (!safeDuck || tp > 0) return PickByRule(ledSuit, 12, 5);
    return PickByRule(ledSuit, 7, 8);
  }
  if (m < 0) {
    if (tp > 0)
      return lastOrNone || mustWin ? PickByRule(ledSuit, 5, 6) : PickByRule(ledSuit, 7, 8);
    if (lastOrNone) return PickByRule(ledSuit, 5, 6);
    if (!safeDuck) return PickByRule(ledSuit, 7, 8);
    return spadesLed ? PickByRule(ledSuit, 1, 5) : PickByRule(ledSuit, 5, 6);
  }
  if (shooterPlayed) {
    if (tp > 0) return lastOrNone ? PickByRule(ledSuit, 5, 6) : PickByRule(ledSuit, 7, 8);
    if (!safeDuck || spadesLed) return PickByRule(ledSuit, 7, 8);
    return CardByRule(ledSuit, 5);
  }
  if (higherThanMine == 0) return PickByRule(ledSuit, 6, 5);
  if (tp > 0) {
    if (tp >= 13) return CardByRule(ledSuit, table->seats[m].handPoints >= 10 ? 5 : 7);
    return PickByRule(ledSuit, 7, 8);
  }
  if (spadesLed) {
    if (QueenInPile()) return CardByRule(ledSuit, 5);
    if (HoldsQueen()) return PickByRule(ledSuit, 12, 5);
    return PickByRule(ledSuit, 1, 7);
  }
  if (safeDuck) return CardByRule(ledSuit, 6);
  if (!QueenInPile() && !HoldsQueen()) return CardByRule(ledSuit, 7);
  return CardByRule(ledSuit, 5);
}

Card HeartsAI::FollowAcross(int32_t m, int32_t tp, int32_t winner) {
  const bool lastOrNone = lastToPlay || noneCanFollow;
  const bool spadesLed = ledSuit == kSpades;
  const int32_t high = TableHigh();
  if (m == me) {
    if (tp > 0) return lastOrNone ? CardByRule(ledSuit, 10) : PickByRule(ledSuit, 12, 5);
    return safeDuck ? PickByRule(ledSuit, 7, 8) : PickByRule(ledSuit, 10, 5);
  }
  if (m < 0) {
    if (tp > 0) {
      const bool kingOrAce = kingHeld || aceHeld;
      if (spadesLed && lastToPlay && kingOrAce && !queenHeld &&
          CountSuitInRange(*hand, kSpades, 2, 11) < 2 && tp < 13 && !QueenInPile())
        return PickByRule(ledSuit, 5, 6);
      return CardByRule(ledSuit, 11);
    }
    if (!safeDuck) return CardByRule(ledSuit, 11);
    if (lastOrNone) {
      if (spadesLed && high > kQueen && HoldsQueen()) return kQueenOfSpades;
      return PickByRule(ledSuit, 5, 6);
    }
    if (spadesLed && high > kQueen) return HoldsQueen() ? kQueenOfSpades : CardByRule(ledSuit, 11);
    if (spadesLed) return PickByRule(ledSuit, 1, 5);
    return PickByRule(ledSuit, 5, 6);
  }
  if (shooterPlayed) {
    if (tp >= 13) return CardByRule(ledSuit, 11);
    if (tp > 0) return CardByRule(ledSuit, winner == m ? 10 : 11);
    return winner == m ? PickByRule(ledSuit, 10, 11) : PickByRule(ledSuit, 11, 10);
  }
  if (tp <= 0) return PickByRule(ledSuit, 11, 7);
  if (PointsPlayed() > 23) return CardByRule(ledSuit, 5);
  if (tp < 13) return higherThanMine > 0 ? PickByRule(ledSuit, 12, 5) : PickByRule(ledSuit, 6, 5);
  return CardByRule(ledSuit, 11);
}

Card HeartsAI::Discard() {
  const int32_t m = table->seats[me].moonTarget;
  const int32_t tp = PointsOnTable();
  const int32_t winner = TableWinner();
  const bool holdsHearts = Mine(kHearts) > 0;
  if (m == me && tp == 0 && hasSafeCard) return CardByRule(dumpSuit, 7);
  if (m >= 0 && shooterPlayed) {
    if (winner == m) return PickByRule(longestSuit, 6, 5);
    if (spadesExposed) return CardByRule(kSpades, 9);
    if (holdsHearts) return CardByRule(kHearts, 0);
    if (HoldsQueen()) return kQueenOfSpades;
    return CardByRule(preferredSuit, 5);
  }
  if (m >= 0) {
    if (shooterMayOvertake) return CardByRule(longestSuit, 6);
    if (HoldsQueen()) return kQueenOfSpades;
    if (holdsHearts) return CardByRule(kHearts, 0);
    return CardByRule(longestSuit, 6);
  }
  if (!table->options.heartsFirst && table->trickNumber == 1) {
    int32_t c = -1;
    for (int32_t s : {kDiamonds, kClubs, kSpades})
      if (Mine(s) > 0 && (c < 0 || Mine(s) > Mine(c))) c = s;
    if (c < 0) return CardByRule(kHearts, 5);
    return PickByRule(c, 5, 6);
  }
  if (HoldsQueen()) return kQueenOfSpades;
  if (spadesExposed) return CardByRule(kSpades, 9);
  const int32_t holder = PointsHolder();
  if (heartsDuckScore != 0) {
    if (holderOnTrack && holder != me && Mine(kHearts) >= 3) return CardByRule(kHearts, 6);
    return CardByRule(kHearts, 0);
  }
  if (dumpSuit == kHearts && holderOnTrack && holder != me) {
    if (HigherOut(kHearts, hand->HighestRankOfSuit(kHearts)) > 4) return CardByRule(kHearts, 5);
    return PickByRule(kHearts, 6, 5);
  }
  if (holder >= 0 && holder != winner && holdsHearts) return CardByRule(kHearts, 0);
  return CardByRule(dumpSuit, 5);
}
