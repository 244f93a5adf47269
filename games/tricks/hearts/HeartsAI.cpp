#include "games/tricks/hearts/HeartsAI.h"

#include <algorithm>

#include "engine/DebugLog.h"
#include "engine/Random.h"
#include "games/tricks/hearts/HeartsAIParts.h"
#include "games/tricks/hearts/HeartsRules.h"

using namespace hearts_ai;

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
