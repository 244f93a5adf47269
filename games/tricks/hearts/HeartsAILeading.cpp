/*
 * Chooses the card with which the computer player opens a trick. Lead first runs AnalyseLead,
 * which stores findings about the hand and the cards still out in member fields, then picks one of
 * three strategies by the seat's moonTarget. The strategies and the safety tests read those
 * fields, so they hold only after AnalyseLead has run for the same hand and table. A strategy
 * mostly settles on a suit and leaves the card to CardByRule, PickByRule or BestLead.
 */
#include <algorithm>

#include "engine/DebugLog.h"
#include "engine/Random.h"
#include "games/tricks/hearts/HeartsAI.h"
#include "games/tricks/hearts/HeartsAIParts.h"
#include "games/tricks/hearts/HeartsRules.h"

using namespace hearts_ai;

// --- Leading -----------------------------------------------------------------------

int32_t HeartsAI::SpadesExposedAtLead() const {
  if (QueenInPile() || (!queenHeld && !kingHeld && !aceHeld)) return 0;
  int32_t b = 0;
  for (int32_t i = 0; i < kSeatCount; ++i)
    if (!KnownVoid(i, kSpades)) ++b;
  const int32_t opp = OthersHold(kSpades, 2, kAce);
  if (opp < b - 1) b = opp + 1;
  const int32_t e = queenHeld ? kingHeld + aceHeld : 0;
  // With every seat known void b stays 0, and the division below would fail.
  if (b == 0) return 0;
  // The whole-number quotient estimates how many spade rounds the others can supply, and it is
  // weighed against my small spades. With opp 8 and b 4 it is 2, so two low spades and e of 0 give
  // 1, while three low spades give 0.
  return opp / b >= e + lowSpades ? 1 : 0;
}

void HeartsAI::OrderSuitsByControl() {
  int32_t value[4];
  int32_t suit[4];
  for (int32_t i = 0; i < 4; ++i) {
    suit[i] = kSuits[i];
    // Unusable suits get -99 so that the ascending sort gathers them at the front.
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
  // The unusable places at the front are overwritten with the weakest usable suit, so controlOrder
  // can be walked from 0 without a check. With hearts barred and control diamonds 3, clubs 1,
  // spades 5, the order becomes clubs, clubs, diamonds, spades.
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

// Finds a suit in which nobody can beat my highest card. Spades are tried first, then clubs and
// diamonds; hearts are never returned, and -1 means none.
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
    // Each of my cards is expected to draw one card from every player who can follow, and the
    // surplus is what the others keep after that. Two cards of mine against 10 out and three
    // players give 10 - 2 * 3 = 4; four cards against 9 give -3, which is refused.
    const int32_t surplus = mine == 0 ? -1 : opp - mine * std::min(opp, YetToPlay() - d);
    if (surplus <= 0 || (best >= 0 && surplus <= bestSurplus)) continue;
    // These vetoes come before best is updated, so a refused suit does not raise the bar for the
    // later ones.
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
  // With three players to come, an empty table and no harmless voids, four cards must be out,
  // enough for each to follow with one to spare. harmlessVoids is the stored field, so AnalyseLead
  // has to run first.
  const int32_t threshold = YetToPlay() - harmlessVoids - CardsOnTable() + 1 + extra;
  return OthersHold(suit, 2, kAce) >= threshold && NoVoidCanDump(suit);
}

bool HeartsAI::StrictSafeToLead(int32_t suit) const {
  // While the queen is still out two more cards are demanded, which lifts the threshold in that
  // example from four to six.
  return SafeToLead(suit, QueenInPile() ? 0 : 2);
}

bool HeartsAI::CanRunHearts() const {
  if (Mine(kHearts) == 0 || !heartsLeadable) return false;
  // My spades must not get in the way: while the queen is out, every spade the others hold has to
  // rank below my lowest one.
  if (!QueenInPile() && Mine(kSpades) > 0 &&
      LowerOut(kSpades, hand->LowestRankOfSuit(kSpades)) != OthersHold(kSpades, 2, kAce))
    return false;
  const int32_t others = OthersHold(kHearts, 2, kAce);
  const int32_t y = YetToPlay(), n = CountCannotFollow(kHearts);
  // Besides settling the case of a single follower, this return keeps the divisor below from being
  // 0.
  if (y - n == 1) return true;
  int32_t b = others / (y - n - 1) + 1;
  b = std::min(b, Mine(kHearts));
  const int32_t c = b < 1 ? 0 : hand->NthHighestRankOfSuit(kHearts, b);
  return HigherOut(kHearts, c) == 0;
}

// Looks for a card that somebody can still beat, beginning with the lowest leadable one, and falls
// back on that one when no card qualifies. Just the suit of the card found counts, because the
// lowest card of that suit is returned.
Card HeartsAI::BestLead() const {
  // Hearts count only once they may be led.
  const auto leadable = [this](Card c) { return heartsLeadable || c.Suit() != kHearts; };
  const Card start = heartsLeadable ? hand->LowestCard() : hand->LowestCardNotOfSuit(kHearts);
  Card taken;
  if (!start.IsNull() && HigherOut(start.Suit(), start.Rank()) > 0) taken = start;
  for (int32_t i = 1; taken.IsNull() && i < hand->Size(); ++i) {
    const Card c = hand->At(i);
    if (leadable(c) && HigherOut(c.Suit(), c.Rank()) > 0) taken = c;
  }
  if (taken.IsNull()) taken = start;
  // With king and ace both gone the queen would win her own trick, so the lowest card of another
  // suit takes her place if one may be led.
  if (taken == kQueenOfSpades && OthersHold(kSpades, kKing, kAce) == 0) {
    Card other;
    for (Card c : *hand)
      if (leadable(c) && c.Suit() != kSpades && (other.IsNull() || c.Rank() < other.Rank()))
        other = c;
    if (!other.IsNull()) taken = other;
  }
  return hand->NthLowestOfSuit(taken.Suit(), 1);
}

// The order matters: heartsLeadable feeds nearly everything below, and longestLeadable and
// highestSpade must be set before the suit choices at the end read them.
void HeartsAI::AnalyseLead() {
  heartsLeadable = hearts::HeartsBroken(*table) || Mine(kHearts) == hand->Size() ? 1 : 0;
  spadesExposed = static_cast<int16_t>(SpadesExposedAtLead());
  longestLeadable = previousLongestLeadable = -1;
  int32_t longest = -1;
  for (int32_t s : kSuits) {
    if (s == kHearts && !heartsLeadable) continue;
    // The strict comparison leaves ties with the earlier suit in kSuits.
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
    // Either a single higher card or a suit still eight strong among the others is taken as enough
    // for my lowest card to be beaten.
    const bool overtaken =
        HigherOut(surplusSuit, lowest) > 0 || OthersHold(surplusSuit, 2, kAce) >= 8;
    if (queenSafe && lowHearts && overtaken) return CardByRule(surplusSuit, 7);
  }
  if (preferredSuit == kHearts)
    return Mine(kHearts) == hand->Size() ? CardByRule(kHearts, 7) : BestLead();
  if (preferredSuit == kSpades && highestSpade >= kQueen) {
    const int32_t lowest = hand->LowestRankOfSuit(kSpades);
    // A spade below the queen is led from under my honours only if someone can still top it.
    if (lowest < kQueen && HigherOut(kSpades, lowest) > 0) return CardByRule(kSpades, 7);
  }
  if (StrictSafeToLead(preferredSuit)) return CardByRule(preferredSuit, 5);
  return BestLead();
}

Card HeartsAI::LeadWhileShooting() {
  if (CanRunHearts() && (table->options.heartsFirst || table->trickNumber > 1))
    return CardByRule(kHearts, 5);
  // Once another seat suspects me, the suits are tried from the weakest control upwards and the
  // first safe one is led; hearts give way to the next suit if that is safe too.
  if (othersSuspectMe) {
    for (int32_t i = 0; i < 4; ++i) {
      const int32_t o = controlOrder[i];
      if (!SafeToLead(o)) continue;
      if (o != kHearts) return CardByRule(o, 7);
      if (i + 1 < 4 && SafeToLead(controlOrder[i + 1])) return CardByRule(controlOrder[i + 1], 7);
      return CardByRule(kHearts, 5);
    }
    // Nothing is safe, so the last place, which holds the strongest control, is used.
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
