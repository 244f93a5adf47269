#include <algorithm>

#include "engine/DebugLog.h"
#include "engine/Random.h"
#include "games/tricks/hearts/HeartsAI.h"
#include "games/tricks/hearts/HeartsAIParts.h"
#include "games/tricks/hearts/HeartsRules.h"

using namespace hearts_ai;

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
  // Every plan keeps to the first trick's rule: no points while the hand
  // holds another card.
  const Card planned = PlannedDiscard();
  if (FirstTrickForbids(planned)) return FirstTrickDiscard();
  return planned;
}

bool HeartsAI::FirstTrickForbids(Card card) const {
  const hearts::Options& o = table->options;
  if (table->trickNumber != 1 || o.heartsFirst) return false;
  const bool queenCounts = o.queenBreaks != 0;
  const int32_t points = Mine(kHearts) + (queenCounts && HoldsQueen() ? 1 : 0);
  if (points >= hand->Size()) return false;
  return card.Suit() == kHearts || (queenCounts && card == kQueenOfSpades);
}

Card HeartsAI::FirstTrickDiscard() const {
  int32_t c = -1;
  for (int32_t s : {kDiamonds, kClubs, kSpades})
    if (Mine(s) > 0 && (c < 0 || Mine(s) > Mine(c))) c = s;
  if (c < 0) return CardByRule(kHearts, 5);
  return PickByRule(c, 5, 6);
}

Card HeartsAI::PlannedDiscard() {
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
  if (!table->options.heartsFirst && table->trickNumber == 1) return FirstTrickDiscard();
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
