/*
 * Decides who speaks and about what, without changing the table. ChooseTalk takes the cue's basic
 * situation from CueSituation and then lets special cases replace it in a fixed order: a broke
 * seat first, then a remark from far behind, then variants of the win. ChooseGameOverTalk works
 * from the bankrolls alone. Chance comes only from the generator passed in, and several draws
 * happen only under a condition, so reordering the tests changes the random sequence.
 */
#include "games/poker/PokerTalk.h"

#include "engine/Random.h"
#include "games/poker/PokerRules.h"

namespace poker {
namespace {

// Zero or a negative count gives 0 without using up a random number; a negative one would
// otherwise become huge in the unsigned cast.
int32_t Draw(Random& r, int32_t n) { return n > 0 ? static_cast<int32_t>(r.Next(static_cast<uint32_t>(n))) : 0; }

TalkChoice Say(int32_t situation, double importance) {
  TalkChoice c;
  c.situation = situation;
  c.importance = importance;
  return c;
}

bool IsWinSituation(int32_t s) {
  return s == kSayWin || s == kSayPersonWins || s == kSayWinByFold || s == kSayPersonWinsByFold ||
         s == kSayPersonWinHoldingStrong;
}

}  // namespace

TalkChoice CueSituation(const PokerTable& t, Cue cue) {
  switch (cue) {
    case kCueFold:
      return Say(kSayFold, 0.25);
    case kCueFoldBigPot:
      return Say(kSayFold, 0.75);
    case kCueCheck:
      return Say(kSayCheck, 0.25);
    case kCueBet:
      return Say(kSayBet, 1.0);
    case kCueRaise:
      return Say(kSayRaise, 1.0);
    case kCueCall:
      return Say(kSayCall, 0.75);
    case kCueWin:
      return Say(kSayWin, 1.0);
    case kCueWinByFold:
      return Say(kSayWinByFold, 1.0);
    case kCueStrongWin: {
      // The hand judged is the one at the person's seat, whichever seat was cued.
      const bool strong = t.seats[kPersonSeat].HandCards().Evaluate().GetCategory() >= kStraight;
      return Say(strong ? kSayStrongWin : kSayWin, 1.0);
    }
    case kCuePersonWin:
      return Say(kSayPersonWins, 1.0);
    case kCuePersonWinByFold:
      return Say(kSayPersonWinsByFold, 1.0);
    case kCuePersonWinHoldingStrong:
      return Say(kSayPersonWinHoldingStrong, 1.0);
    default:
      return TalkChoice();
  }
}

TalkChoice ChooseTalk(const PokerTable& t, int32_t seat, Cue cue, Random& r) {
  TalkChoice c = CueSituation(t, cue);
  // A cue without a situation, or a seat outside 0 to 7, leaves nobody speaking, and no random
  // number is drawn.
  if (c.situation == kSayNone || seat < 0 || seat >= kSeatCount) return TalkChoice();
  // A seat of the hand with no money left complains in place of any win.
  if (IsWinSituation(c.situation)) {
    // The lowest broke seat gets the line. Its choice has no fallback and uses no random draw.
    for (int32_t s = 0; s < kSeatCount; ++s) {
      const PokerSeat& o = t.seats[s];
      if (o.IsSeated() && o.status != kOut && o.kind != kPerson && o.bankroll == 0) {
        TalkChoice broke = Say(kSayBroke, 1.0);
        broke.speaker = s;
        return broke;
      }
    }
  }
  if (c.situation == kSayWin) {
    if (IsFarAhead(t, seat) && Draw(r, 2) != 0) c.situation = kSayWinFarAhead;
    // Tested again because the line above may have changed the situation. The answering seat must
    // be a computer that is still playing or has folded; if none is far behind, the winner's own
    // line goes on.
    if (c.situation == kSayWin && Draw(r, 4) == 0) {
      for (int32_t s = 0; s < kSeatCount; ++s) {
        const PokerSeat& o = t.seats[s];
        if (s == seat || o.kind != kComputer || (o.status != kPlaying && o.status != kFolded)) continue;
        if (!IsFarBehind(t, s)) continue;
        TalkChoice answer = Say(kSayAnswerFromBehind, c.importance);
        answer.speaker = s;
        return answer;
      }
    }
  }
  if (c.situation == kSayPersonWins) {
    if (IsFarAhead(t, kPersonSeat) && Draw(r, 2) != 0) c.situation = kSayPersonWinsFarAhead;
    if (IsFarBehind(t, kPersonSeat) && Draw(r, 2) != 0) c.situation = kSayPersonWinsFarBehind;
  }
  c.fallback = c.situation == kSayWinByFold          ? kSayWin
               : c.situation == kSayPersonWinsByFold ? kSayPersonWins
               : c.situation == kSayPersonWinHoldingStrong ? kSayBroke
                                                           : kSayNone;
  // Comes last so that only a plain win can become the alternative; a far-ahead win keeps its own
  // situation.
  if (c.situation == kSayWin && Draw(r, 2) == 0) c.situation = kSayWinAlternative;
  c.chance = 0.1;
  c.speaker = seat;
  return c;
}

TalkChoice ChooseGameOverTalk(const PokerTable& t, Random& r) {
  int32_t leader = -1, players = 0;
  for (int32_t s = 0; s < kSeatCount; ++s) {
    if (!t.seats[s].IsSeated()) continue;
    ++players;
    // The strict comparison leaves a tie with the lowest seat.
    if (leader < 0 || t.seats[s].bankroll > t.seats[leader].bankroll) leader = s;
  }
  if (leader < 0) return TalkChoice();
  // The margin grows with the table: with 4 players it is 1200, so against a leader at 9000 a
  // rival at 7801 makes it close and one at 7800 doesn't. A rival level with the leader isn't
  // counted.
  const int32_t margin = 300 * players;
  bool close = false;
  for (int32_t s = 0; s < kSeatCount; ++s) {
    const PokerSeat& o = t.seats[s];
    if (s != leader && o.IsSeated() && o.bankroll != t.seats[leader].bankroll &&
        o.bankroll > t.seats[leader].bankroll - margin)
      close = true;
  }
  if (t.seats[leader].kind != kPerson) {
    TalkChoice c = Say(close ? kSayLeaderClose : kSayLeaderClear, 1.0);
    c.speaker = leader;
    return c;
  }
  // A random start varies the speaker; the walk then takes the first seated computer. A draw of 5
  // lands on the person and moves on to seat 6. After eight steps without a match nobody speaks.
  int32_t s = Draw(r, kSeatCount);
  for (int32_t step = 0; step < kSeatCount; ++step, s = (s + 1) % kSeatCount) {
    if (s == kPersonSeat || !t.seats[s].IsSeated()) continue;
    TalkChoice c = Say(close ? kSayPersonLeadsClose : kSayPersonLeadsClear, 1.0);
    c.speaker = s;
    return c;
  }
  return TalkChoice();
}

}  // namespace poker
