// The partnership and four-hand card play of the Pinochle computer player
// above the beginner: the intermediate follows of the partnership games
// and the experts' leads and follows, which read the inferences.
#include <array>

#include "games/tricks/pinochle/PinochlePlayContext.h"

namespace pinochle {

namespace {

// Where several suits meet the same rule in the scans below, the one listed first here is led, so
// reordering the list changes the play.
constexpr std::array<int16_t, 4> kSuits{trick::kDiamonds, trick::kClubs, trick::kHearts, trick::kSpades};

// A lookup's -1 counts as no ace, so callers can pass a result in untested.
bool IsAce(const PlayContext& c, int32_t i) { return i >= 0 && c.At(i).Rank() == trick::kAce; }

// The partner has laid down a card as high as the top card of the suit.
bool PartnerShowsTop(const PlayContext& c, int32_t suit) {
  const PinochleSeat& p = c.t.Seat(Partner(c.t, c.me));
  // The order is 0 when no hand holds the suit. No card passes the suit test in the loop then, and
  // the answer is false.
  const int16_t top = c.inf.TopOrder(suit);
  for (int32_t i = 0; i < p.HandSize(); ++i)
    if (p.hand.At(i).Suit() == suit && p.Mark(i).group > 0 && TrickOrder(p.hand.At(i)) == top) return true;
  return false;
}

// A counter to throw, unless it is an ace of a suit worth leading later.
int32_t AceTest(const PlayContext& c, int32_t counter, int32_t fallback) {
  // A missing counter gives the fallback, so the callers need no test of their own.
  if (counter < 0) return fallback;
  if (!IsAce(c, counter)) return counter;
  // The ace is held back only if its suit is a safe lead and at least 7 cards of it are
  // outstanding: with 7 the fallback is played, with 6 the ace is thrown.
  const int32_t suit = c.At(counter).Suit();
  return c.inf.IsSafeLead(suit) && c.inf.CountOutstanding(suit) >= 7 ? fallback : counter;
}

int16_t OrderOf(Card card) { return TrickOrder(card); }

}  // namespace

// Decides from the trick and the player's own hand alone and reads none of the inferences, unlike
// the expert's third-seat play. The branches go from the led suit to trump to any discard.
int32_t FollowThirdIntermediate(const PlayContext& c) {
  const Card w = c.WinningCard();
  const bool partnerWins = c.PartnerWinning();
  if (c.HoldsLead()) {
    if (!partnerWins) {
      // Beating the suit is pointless once a trump lies on the trick, so the low card goes then,
      // even if a higher one is held.
      const int32_t beat = c.CheapestAbove(c.lead, HighestLeadSuitOrder(c.t));
      return beat >= 0 && !IsTrickTrumped(c.t) ? beat : c.Low(c.lead);
    }
    if (w.Rank() == trick::kAce) {
      // The partner's ace leads the trick, so a counter is added to it. If the lowest counter is
      // itself an ace, the hand has no cheaper one in this suit, and the low card is played.
      const int32_t counter = c.LowestCounter(c.lead);
      return counter >= 0 && !IsAce(c, counter) ? counter : c.Low(c.lead);
    }
    // The partner leads the trick with less than an ace: an ace takes over at once, otherwise the
    // cheapest card above his, otherwise the low one.
    const int32_t high = c.High(c.lead);
    if (IsAce(c, high)) return high;
    return PlayContext::First({c.CheapestAbove(c.lead, OrderOf(w)), c.Low(c.lead)});
  }
  if (c.HoldsTrump()) {
    // Over a plain winning card the lowest trump is enough, and a higher one would gain nothing.
    if (partnerWins || w.Suit() != c.trump) return c.Low(c.trump);
    const Card led = c.t.Seat(c.t.leader).played;
    // An overtrump is tried only if the winning or the led card is a counter; for a trick without
    // one in those two places the lowest trump goes.
    if (IsCounter(w) || IsCounter(led)) return PlayContext::First({c.CheapestAbove(c.trump, OrderOf(w)), c.Low(c.trump)});
    return c.Low(c.trump);
  }
  // Neither the led suit nor trump is held, so the card cannot win. A counter is given only to the
  // partner's ace, and an ace is not given even then.
  if (partnerWins && w.Rank() == trick::kAce) {
    const int32_t counter = c.LowestCounter(0);
    if (counter >= 0 && !IsAce(c, counter)) return counter;
  }
  return c.Low(0);
}

// Nobody plays after this seat, so the winner is known once the card is chosen and no inference
// about later players is needed. AceTest still looks ahead, because a thrown ace may be worth
// leading later.
int32_t FollowLast(const PlayContext& c) {
  const Card w = c.WinningCard();
  const bool wTrump = w.Suit() == c.trump;
  if (c.HoldsLead()) {
    if (c.PartnerWinning()) {
      if (!wTrump)
        return PlayContext::First({c.CheapestCounterAbove(c.lead, OrderOf(w)), c.CheapestAbove(c.lead, OrderOf(w)),
                                   AceTest(c, c.LowestCounter(c.lead), c.Low(c.lead))});
      // With trump led, an ace that turns up as the lowest counter stays in hand outright,
      // whatever AceTest would say, so only the other counters and the -1 reach that call.
      if (c.lead == c.trump) {
        const int16_t h = HighestLeadSuitOrder(c.t);
        const int32_t pick = PlayContext::First({c.CheapestCounterAbove(c.lead, h), c.CheapestAbove(c.lead, h)});
        if (pick >= 0) return pick;
        const int32_t counter = c.LowestCounter(c.lead);
        return IsAce(c, counter) ? c.Low(c.lead) : AceTest(c, counter, c.Low(c.lead));
      }
      // The partner has trumped the led suit and no card of that suit can change the winner, so
      // only the choice between a counter and a low card is left.
      return AceTest(c, c.LowestCounter(c.lead), c.Low(c.lead));
    }
    // A winning counter is preferred to a cheaper winning card: over a jack, a hand with queen and
    // king plays the king, since the trick is sure and the counter comes home with it.
    if (c.lead != c.trump && !wTrump)
      return PlayContext::First({c.CheapestCounterAbove(c.lead, OrderOf(w)), c.CheapestAbove(c.lead, OrderOf(w)),
                                 c.Low(c.lead)});
    // Reached when trump was led or an opponent has trumped. In the second case the led suit
    // cannot win, and the low card is played.
    const int32_t beat = c.CheapestAbove(c.lead, HighestLeadSuitOrder(c.t));
    return beat >= 0 && !IsTrickTrumped(c.t) ? beat : c.Low(c.lead);
  }
  if (c.HoldsTrump()) {
    if (wTrump) return PlayContext::First({c.CheapestAbove(c.trump, OrderOf(w)), c.Low(c.trump)});
    return c.Low(c.trump);
  }
  if (c.PartnerWinning()) return AceTest(c, c.LowestCounter(0), c.Low(0));
  return c.Low(0);
}

// The rules run in order of preference and the first that fits returns, so moving one changes
// which lead wins out. Each later rule may rely on the earlier ones having failed.
int32_t LeadPartnershipExpert(const PlayContext& c) {
  const Inference& inf = c.inf;
  const int16_t T = c.trump;
  const int32_t partner = Partner(c.t, c.me), lho = inf.Lho(), rho = inf.Rho();
  const int32_t myT = inf.Mine(T), outT = inf.CountOutstanding(T);
  const bool lhoVoidT = inf.IsVoidIn(lho, T), rhoVoidT = inf.IsVoidIn(rho, T);
  const bool bothVoidT = lhoVoidT && rhoVoidT, acc = inf.TrumpsAccountedFor();
  const bool partnerVoidT = inf.IsVoidIn(partner, T);
  const bool holdsTopT = myT > 0 && inf.HoldsTop(T);
  // 0) a high trump and most of the trumps.
  if (2 * myT > outT && holdsTopT && !bothVoidT && !acc) return c.High(T);
  // 1) a lone high trump with another copy hidden.
  if (holdsTopT && myT == 1) {
    // The lone top trump is led only if a copy exists beyond mine and those the partner shows.
    // With 2 copies held and none shown by him, 1 < 2 leads it; if he shows the other, 2 < 2
    // fails.
    const int16_t order = c.OrderAt(c.High(T));
    int32_t shown = 0;
    const PinochleSeat& p = c.t.Seat(partner);
    for (int32_t i = 0; i < p.HandSize(); ++i)
      shown += p.hand.At(i).Suit() == T && p.Mark(i).group > 0 && TrickOrder(p.hand.At(i)) == order ? 1 : 0;
    if (1 + shown < inf.CopiesHeld(order, T)) return c.High(T);
  }
  // 2) win with a high non-trump.
  for (int16_t suit : kSuits)
    if (suit != T && CountSuit(c.s, suit) == 1 && IsAce(c, c.High(suit)) && inf.IsSafeLead(suit)) return c.High(suit);
  // Runs after the scan for lone aces, so a single ace in a later suit goes before a top card from
  // a longer, earlier suit.
  for (int16_t suit : kSuits)
    if (suit != T && c.Holds(suit) && inf.HoldsTop(suit) && inf.IsSafeLead(suit)) return c.High(suit);
  // 3) pass the lead to the partner: a suit the opponents do not have.
  for (int16_t suit : kSuits) {
    if (suit == T || !c.Holds(suit)) continue;
    // The opponents lack the suit if both are void in it, or if my cards and those the partner
    // shows make up the outstanding ones: 5 outstanding, 3 mine and 2 shown by him.
    const bool gone = (inf.IsVoidIn(lho, suit) && inf.IsVoidIn(rho, suit)) ||
                      inf.CountOutstanding(suit) == inf.Mine(suit) + inf.CountShownInSuit(partner, suit);
    if (gone && inf.IsSafeLead(suit)) return c.High(suit);
  }
  // A suit the partner should win.
  for (int16_t suit : kSuits) {
    if (suit == T || !c.Holds(suit) || !PartnerShowsTop(c, suit) || inf.HoldsTop(suit)) continue;
    // The left opponent plays before the partner, so he must be unable to reach the top card the
    // partner shows.
    if (inf.HighestPossible(lho, suit) < inf.TopOrder(suit) && inf.IsSafeLead(suit))
      return PlayContext::First({c.HighestNonCounter(suit), c.LowestCounter(suit)});
  }
  // A trump the partner should win, avoiding two for one.
  if (myT > 0 && PartnerShowsTop(c, T) && !holdsTopT && inf.HighestPossible(lho, T) < inf.TopOrder(T) && !lhoVoidT &&
      !rhoVoidT && !acc) {
    const int32_t pick = PlayContext::First({c.HighestNonCounter(T), c.LowestCounter(T)});
    if (pick >= 0) return pick;
  }
  // A suit the partner is void in, for him to trump.
  for (int16_t suit : kSuits) {
    // The partner must be void in the suit but not in trump, or he could not take the trick with a
    // trump.
    if (suit == T || !c.Holds(suit) || !inf.IsSafeLead(suit) || partnerVoidT || !inf.IsVoidIn(partner, suit)) continue;
    const int32_t counter = c.LowestCounter(suit);
    // A king is the preferred card here, as its counter falls to the partner's trump; without one
    // a non-counter goes before a higher counter.
    if (counter >= 0 && c.At(counter).Rank() == trick::kKing) return counter;
    const int32_t pick = PlayContext::First({c.HighestNonCounter(suit), counter});
    if (pick >= 0) return pick;
  }
  // Holds while trumps are unaccounted for and either the partner is out of them and an opponent
  // may not be, or both opponents may hold some. Rule 7 makes the same test without the size limit
  // of rule 4: with 3 of 8 trumps, 6 >= 8 fails there, and the trump is led only if rules 5 and 6
  // pass.
  const bool forceTrumps = (partnerVoidT && !bothVoidT && !acc) || (!lhoVoidT && !rhoVoidT && !acc);
  // 4) a high non-counter trump to draw the opponents' trumps.
  if (forceTrumps && 2 * myT >= outT && c.HighestNonCounter(T) >= 0) return c.HighestNonCounter(T);
  // 5) a queen the partner can cover.
  for (int16_t suit : kSuits) {
    if (suit == T) continue;
    const int32_t q = c.HighestNonCounter(suit);
    if (q >= 0 && c.At(q).Rank() == trick::kQueen &&
        inf.HighestPossible(partner, suit) >= inf.HighestPossible(rho, suit) && inf.IsSafeLead(suit))
      return q;
  }
  // 6) become void in a suit.
  for (int16_t suit : kSuits)
    if (suit != T && CountSuit(c.s, suit) == 1 && !IsCounter(c.At(c.Low(suit))) && outT < 4 * myT) return c.Low(suit);
  // 7) force the opponents' trumps.
  if (((!bothVoidT && !acc && partnerVoidT) || (!lhoVoidT && !rhoVoidT && !acc)) && c.HighestNonCounter(T) >= 0)
    return c.HighestNonCounter(T);
  // 8) a winning trump while the opponents have trumps.
  if (holdsTopT && ((!lhoVoidT && !rhoVoidT && !acc) || (!inf.OpponentsOutOfSuit(T) && partnerVoidT))) return c.High(T);
  // 9) a low non-trump to draw trumps.
  for (int16_t suit : kSuits) {
    // Here an unsafe suit is wanted: the card costs no counter and invites an opponent to spend a
    // trump.
    const int32_t low = c.Low(suit);
    if (low >= 0 && suit != T && !IsCounter(c.At(low)) && !inf.IsSafeLead(suit)) return low;
  }
  // 10) the lowest non-trump, 11) the lowest card.
  return PlayContext::First({c.LowestNonTrump(), c.Low(0)});
}

// The left opponent plays next and the partner last, so the choice rests on whether the partner
// can still take the trick.
int32_t SecondPartnershipExpert(const PlayContext& c) {
  const Inference& inf = c.inf;
  const int16_t T = c.trump, L = c.lead;
  const int32_t partner = Partner(c.t, c.me), lho = inf.Lho();
  const int16_t h = HighestLeadSuitOrder(c.t);
  const bool follows = inf.LeftOpponentFollows(L);
  // Only trumps the partner has laid down count here; hidden ones are not assumed.
  const bool partnerRuffs = inf.IsVoidIn(partner, L) && inf.Shows(partner, T);
  const int16_t top = inf.TopOrder(L);
  // The partner's shown card must top both the trick so far and whatever the left opponent could
  // play, and that opponent must be expected to follow rather than trump.
  const bool partnerCovers = top > h && follows && PartnerShowsTop(c, L) && inf.HighestPossible(lho, L) < top;
  if (c.HoldsLead()) {
    const int32_t beat = c.CheapestAbove(L, h);
    if (beat >= 0) {
      if (follows && inf.HoldsTop(L)) return c.High(L);
      // The partner is expected to trump, so the card played over the trick may as well be a
      // counter.
      if (partnerRuffs && c.CheapestCounterAbove(L, h) >= 0) return c.CheapestCounterAbove(L, h);
      return beat;
    }
    if (partnerCovers || (partnerRuffs && L != T && follows))
      return PlayContext::First({c.LowestCounter(L), c.Low(L)});
    return c.Low(L);
  }
  // If the left opponent may trump too, the top trump shuts him out; otherwise the lowest is
  // enough.
  if (c.HoldsTrump()) return !follows && inf.HoldsTop(T) ? c.High(T) : c.Low(T);
  if (partnerCovers || (follows && partnerRuffs)) return PlayContext::First({c.LowestCounter(0), c.Low(0)});
  return c.Low(0);
}

// One opponent is left to play. Top cards and counters are spent mainly according to whether he is
// expected to follow suit.
int32_t ThirdPartnershipExpert(const PlayContext& c) {
  const Inference& inf = c.inf;
  const int16_t T = c.trump, L = c.lead;
  const int32_t lho = inf.Lho();
  const Card w = c.WinningCard();
  const bool follows = inf.LeftOpponentFollows(L);
  if (c.HoldsLead()) {
    if (!c.PartnerWinning()) {
      const int32_t beat = c.CheapestAbove(L, HighestLeadSuitOrder(c.t));
      if (beat >= 0 && !IsTrickTrumped(c.t)) return inf.HoldsTop(L) && follows ? c.High(L) : beat;
      return c.Low(L);
    }
    // The partner's card equals the highest of the suit in any hand, so no card of the suit can
    // overtake it. Only a trump could, which is why the counter also needs the left opponent to
    // follow.
    if (w.Suit() == L && OrderOf(w) >= inf.TopOrder(L)) {
      const int32_t counter = c.LowestCounter(L);
      if (counter >= 0 && follows) {
        if (!IsAce(c, counter)) return counter;
        // Stricter than AceTest: the ace is given only if its suit is plain, safe to lead and has
        // fewer than 7 cards outstanding. The ace of an unsafe suit stays in hand here.
        if (L != T && inf.CountOutstanding(L) < 7 && inf.IsSafeLead(L)) return counter;
      }
      return c.Low(L);
    }
    const int32_t high = c.High(L);
    if (high >= 0 && c.OrderAt(high) > OrderOf(w) && inf.HoldsTop(L) && follows) return high;
    return PlayContext::First({c.CheapestAbove(L, OrderOf(w)), c.Low(L)});
  }
  if (c.HoldsTrump()) {
    const bool topTrump = !follows && inf.HoldsTop(T);
    if (!c.PartnerWinning() && w.Suit() == T) {
      const int32_t over = c.CheapestAbove(T, OrderOf(w));
      if (over >= 0) return topTrump ? c.High(T) : over;
      return c.Low(T);
    }
    return topTrump ? c.High(T) : c.Low(T);
  }
  // An equal card played later does not win, so the left opponent's best may match the partner's
  // card and the counter is still given.
  if (c.PartnerWinning() && (OrderOf(w) >= inf.TopOrder(w.Suit()) || inf.HighestPossible(lho, w.Suit()) <= OrderOf(w)) &&
      follows)
    return PlayContext::First({c.LowestCounter(0), c.Low(0)});
  return c.Low(0);
}

namespace {

// The three other seats of Four-Hand Pinochle: next, across, previous.
int32_t SeatAt(const PlayContext& c, int32_t steps) {
  // Positions wrap around the table: from position 3, two steps give 5 % 4 = 1.
  return FindSeatIndex(c.t, (c.t.Seat(c.me).position + steps) % 4);
}

// Both parts are needed: a seat that still has the led suit has to follow it, and one without
// trumps cannot overtrump.
bool MayOvertrump(const PlayContext& c, int32_t seat) {
  return !c.inf.IsVoidIn(seat, c.trump) && c.inf.IsVoidIn(seat, c.lead);
}

}  // namespace

// Any of the three other seats may take the trick, so a plain suit has to pass the test against
// all of them.
int32_t LeadFourHandExpert(const PlayContext& c) {
  const int16_t T = c.trump;
  bool trumpsOut = false;
  // True as soon as one other seat may hold a trump. Without this the top trump would be led with
  // nothing left to draw.
  for (int32_t k = 1; k <= 3; ++k) trumpsOut = trumpsOut || !c.inf.IsVoidIn(SeatAt(c, k), T);
  if (c.HoldsTrump() && c.inf.HoldsTop(T) && trumpsOut) return c.High(T);
  for (int16_t suit : kSuits) {
    if (suit == T || !c.Holds(suit) || !c.inf.HoldsTop(suit)) continue;
    bool safe = true;
    for (int32_t k = 1; k <= 3; ++k) {
      const int32_t seat = SeatAt(c, k);
      // A seat spoils the suit only if it lacks the suit and may still hold a trump.
      safe = safe && (c.inf.IsVoidIn(seat, T) || !c.inf.IsVoidIn(seat, suit));
    }
    if (safe) return c.High(suit);
  }
  return PlayContext::First({c.LowestNonTrump(), c.Low(0)});
}

int32_t SecondFourHandExpert(const PlayContext& c) {
  const int16_t T = c.trump, L = c.lead;
  const int32_t next = SeatAt(c, 1), across = SeatAt(c, 2);
  if (c.HoldsLead()) {
    const int16_t h = HighestLeadSuitOrder(c.t);
    const int32_t beat = c.CheapestAbove(L, h);
    if (beat < 0) return c.Low(L);
    const auto safe = [&](int32_t seat) { return c.inf.IsVoidIn(seat, T) || !c.inf.IsVoidIn(seat, L); };
    // The top card is risked only if neither seat still to play can trump it; otherwise the
    // cheapest winning card limits the loss.
    if (safe(next) && safe(across) && c.inf.HoldsTop(L)) return c.High(L);
    return beat;
  }
  if (c.HoldsTrump()) {
    // One seat able to overtrump is enough to call for the top trump.
    if ((MayOvertrump(c, next) || MayOvertrump(c, across)) && c.inf.HoldsTop(T)) return c.High(T);
    return c.Low(T);
  }
  return c.Low(0);
}

int32_t ThirdFourHandExpert(const PlayContext& c) {
  const int16_t T = c.trump, L = c.lead;
  const int32_t next = SeatAt(c, 1);
  const bool over = MayOvertrump(c, next);
  if (c.HoldsLead()) {
    const int32_t beat = c.CheapestAbove(L, HighestLeadSuitOrder(c.t));
    if (!IsTrickTrumped(c.t) && beat >= 0) {
      // The last seat may trump, and a higher card of the suit would not stop that, so the
      // cheapest one is played.
      if (over) return beat;
      return c.inf.HoldsTop(L) ? c.High(L) : beat;
    }
    return c.Low(L);
  }
  if (c.HoldsTrump()) {
    const bool topTrump = over && c.inf.HoldsTop(T);
    // Measured against the trumps in the trick, not the led suit, because only a higher trump can
    // take a trick already trumped.
    const int32_t higher = c.CheapestAbove(T, HighestOrderInTrick(c.t, T));
    if (IsTrickTrumped(c.t) && higher >= 0) return topTrump ? c.High(T) : higher;
    return topTrump ? c.High(T) : c.Low(T);
  }
  return c.Low(0);
}

}  // namespace pinochle
