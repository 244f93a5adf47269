/*
 * Turns a table event into at most one remark by a computer player. ChooseLine first draws a
 * random computer seat as speaker; the event's case, or the helper for melds, tricks and hand
 * ends, then fills in the situation, common line, chance and importance and may replace the
 * speaker. A final check drops the line unless a computer speaks it. Remark flags on the seats are
 * set along the way, so asking twice about the same trick can give different answers.
 */
#include "games/tricks/pinochle/PinochleTalk.h"

#include <vector>

#include "games/tricks/pinochle/PinochleRules.h"

using namespace pinochle;

namespace pinochle_talk {
namespace {

// False for -1 and for seats outside the game type's players, so an unset speaker or an empty
// Two-Hand seat fails the test too.
bool Computer(const PinochleTable& t, int32_t p) { return t.IsPlayer(p) && !t.Seat(p).IsPerson(); }

bool OnBiddingSide(const PinochleTable& t, int32_t p) {
  return t.IsPlayer(t.highBidder) && ArePartners(t, p, t.highBidder);
}

int32_t CountTakenCounters(const PinochleTable& t) {
  int32_t n = 0;
  for (Card c : t.pile)
    if (IsCounter(c)) ++n;
  return n;
}

void Meld(const PinochleTable& t, Line& l) {
  l.importance = 0.5;
  l.chance = 0;
  const int32_t melder = t.current;
  if (!t.IsPlayer(melder)) return;
  const PinochleSeat& m = t.Seat(melder);
  if (t.gameType == kTwoHand) {
    if (l.speaker != melder || m.meldRemarkMade) return;
    const int32_t last = m.meld.count > 0 ? m.meld.entries[static_cast<size_t>(m.meld.count - 1)].kind : 0;
    bool doublePinochle = false;
    for (int32_t i = 0; i < m.meld.count; ++i)
      if (m.meld.entries[static_cast<size_t>(i)].kind == kPinochleMeld && m.meld.entries[static_cast<size_t>(i)].count > 1)
        doublePinochle = true;
    if (last == kAcesAround || last == kKingsAround || last == kRun || doublePinochle || m.meldPoints > 120) {
      l.situation = 262;
      l.common = 225;
      l.importance = 0.75;
      l.chance = 0.5;
    }
    return;
  }
  const int32_t high = t.gameType == kDoublePack ? 500 : 120, low = t.gameType == kDoublePack ? 100 : 20;
  if (l.speaker == melder) {
    // Between the two limits nothing is set and Line::Says is false. In Team Auction a meld of 130
    // gives 262, one of 10 gives 264, and 60 stays silent.
    if (m.meldPoints > high) l.situation = 262;
    else if (m.meldPoints < low) l.situation = 264;
  } else if (m.IsPerson()) {
    if (m.meldPoints > 120) l.situation = 263;
    else if (m.meldPoints < 20) l.situation = 265;
  }
}

bool CardPlayedRemark(const PinochleTable& t, const Line& l) {
  const int32_t p = t.current;
  if (!t.IsPlayer(p) || !t.IsPlayer(l.speaker)) return false;
  const Card card = t.Seat(p).played;
  const int16_t trump = t.trumpSuit;
  if (!card || card.Suit() != trump || t.Seat(l.speaker).trumpRemarkMade) return false;
  if (t.gameType == kTwoHand) {
    const Card other = t.Seat(NextPlayer(t, p)).played;
    return !StockHasCards(t) && other && other.Suit() != trump && t.trickNumber < 17;
  }
  const Card lead = t.Seat(t.leader).played;
  if (p == t.leader || !lead || lead.Suit() == trump || t.trickNumber >= 5) return false;
  const int32_t before = TrickWinnerBefore(t, p);
  const Card best = t.IsPlayer(before) ? t.Seat(before).played : Card();
  // A trump that fails to beat the best earlier card earns no remark. Equal order fails as well: a
  // second king of trump (4 against 4) does not take over from the first.
  if (best && best.Suit() == trump && TrickOrder(best) >= TrickOrder(card)) return false;
  return !IsPartnerWinningTrick(t, l.speaker);
}

void TrickOver(PinochleTable& t, Line& l) {
  const int32_t taker = t.trickTaker;
  if (!t.IsPlayer(taker)) return;
  const int32_t partner = Partner(t, taker);
  PinochleSeat& ts = t.Seat(taker);
  const PinochleSeat* bidder = t.HighBidderSeat();
  // The side's melds plus the taker's trick points must exceed the bid: melds of 120 and 40 with
  // 150 in tricks make 310, enough over a bid of 300, while exactly 300 is not.
  if (IsAuctionType(t.gameType) && bidder && OnBiddingSide(t, taker) && !ts.bidRemarkMade &&
      t.Seat(partner).meldPoints + ts.meldPoints + ts.trickPoints > bidder->bid) {
    l.common = 225;
    l.importance = 0.75;
    if (Computer(t, taker) && Computer(t, partner)) {
      l.speaker = taker;
      l.situation = 213;
    } else {
      // With two persons on the side the speaker becomes -1; ChooseLine then drops the line, but
      // the flags below are still set.
      l.speaker = Computer(t, taker) ? taker : Computer(t, partner) ? partner : -1;
      l.situation = 214;
    }
    ts.bidRemarkMade = 1;
    t.Seat(partner).bidRemarkMade = 1;
    return;
  }
  // The defenders see that the bidding side can no longer make its bid.
  const int32_t me = l.speaker;
  if (IsAuctionType(t.gameType) && bidder && !OnBiddingSide(t, me) && !ts.bidRemarkMade &&
      (t.current == me || t.current == Partner(t, me))) {
    const int32_t n = NextPlayer(t, me);
    // Points counted as still open, ten for each counter not yet in the pile. In Team Auction 15
    // counters taken leave 10 * (25 - 15) = 100; a bidding side with 80 in melds and 90 in tricks
    // can then reach 270, short of a bid of 300.
    const int32_t left = 10 * ((t.gameType == kDoublePack ? 50 : 25) - CountTakenCounters(t));
    if (t.Seat(n).meldPoints + t.Seat(Partner(t, n)).meldPoints + t.Seat(n).trickPoints + left < bidder->bid) {
      l.situation = Computer(t, Partner(t, me)) ? 216 : 215;
      t.Seat(me).bidRemarkMade = 1;
      t.Seat(Partner(t, me)).bidRemarkMade = 1;
      return;
    }
  }
  l.importance = 0.5;
  l.chance = 0.5;
  if (l.speaker == taker) {
    l.situation = t.gameType == kTwoHand ? 5 : 0;
    l.common = t.gameType == kTwoHand ? 226 : 225;
  } else if (Partner(t, l.speaker) == taker && t.gameType != kTwoHand && IsTeamType(t.gameType)) {
    l.situation = Computer(t, taker) ? 0 : 1;
    l.common = 225;
  } else {
    // Also reached by every speaker but the taker in Four-Hand Pinochle, where IsTeamType is
    // false.
    l.situation = 5;
    l.common = 226;
  }
}

void HandOver(const PinochleTable& t, Line& l, Random& random) {
  l.importance = 0.75;
  l.chance = 0.5;
  int32_t second = -1;
  const PinochleSeat* bidder = t.HighBidderSeat();
  const PinochleSeat& me = t.Seat(l.speaker);
  const bool partnerPerson = !Computer(t, Partner(t, l.speaker));
  const bool set = IsAuctionType(t.gameType) && bidder && bidder->handScore < 0;
  if (set && !OnBiddingSide(t, l.speaker)) {
    const bool big = me.bid > (t.gameType == kDoublePack ? 750 : 250);
    l.situation = partnerPerson ? (big ? 218 : 216) : (big ? 217 : 215);
    l.common = 0;
    second = 225;
  } else if (set) {
    l.situation = 226;
    l.common = 5;
    second = 226;
  } else {
    // The next player stands for the opposition. Equal totals count as not ahead.
    const int32_t next = NextPlayer(t, l.speaker);
    const bool ahead = me.totalScore > t.Seat(next).totalScore;
    if (t.gameType == kTwoHand) l.situation = ahead ? 17 : 13;
    else l.situation = ahead ? (partnerPerson ? 12 : 17) : (partnerPerson ? 16 : 13);
    l.common = ahead ? 0 : 5;
    second = ahead ? 225 : 226;
  }
  // Half the time the second common line replaces the first. All branches above set it, so each
  // hand end draws from random here.
  if (second >= 0 && random.Next(2) == 1) l.common = second;
}

}  // namespace

const char* EventName(int32_t event) {
  static const char* const kNames[] = {"PSL_GAMEOVER", "PSL_GETGOING", "PSL_BID", "PSL_CHOOSETRUMP",
                                       "PSL_MELD", "PSL_CARDPLAYED", "PSL_TRICKOVER", "PSL_HANDOVER",
                                       "PSL_DIX"};
  return event >= 0 && event <= 8 ? kNames[event] : "*** Bad Line to say ***";
}

Line ChooseLine(PinochleTable& t, int32_t event, int32_t value, Random& random) {
  Line l;
  std::vector<int32_t> computers;
  for (int32_t p = 0; p < t.Players(); ++p)
    if (Computer(t, p)) computers.push_back(p);
  if (computers.empty()) return l;
  l.speaker = computers[static_cast<size_t>(random.Next(static_cast<int32_t>(computers.size())))];
  const int32_t current = t.current;
  switch (event) {
    case 0: {
      const bool tie = value >= 100;
      // A tie arrives as 100 plus a player: 102 names player 2.
      const int32_t who = tie ? value - 100 : value;
      if (!t.IsPlayer(who)) return Line{};
      if (tie) {
        // A person cannot be given a line, so in the team games his partner speaks; if that is no
        // computer either, the check below drops it.
        l.speaker = !Computer(t, who) && IsTeamType(t.gameType) ? Partner(t, who) : who;
        l.situation = 38;
      } else if (Computer(t, who)) {
        l.speaker = who;
        l.situation = 10;
      } else {
        l.situation = IsTeamType(t.gameType) && Partner(t, who) == l.speaker ? 10 : 11;
      }
      if (!Computer(t, l.speaker)) return Line{};
      break;
    }
    case 1:
      if (t.IsPlayer(current) && !Computer(t, current)) l.situation = 37;
      break;
    case 2: {
      if (!Computer(t, current)) return Line{};
      l.speaker = current;
      if (t.Seat(current).hasPassed) {
        l.situation = 206;
        l.chance = 0;
      } else if (t.highBid == (t.gameType == kDoublePack ? 500 : 100)) {
        // The high bid starts at 90, or 490 in the double pack, so this is a bid ten above the
        // start.
        l.situation = 259;
      } else {
        l.situation = 260;
        l.common = 259;
        l.chance = 0.1;
      }
      break;
    }
    case 3: {
      if (!Computer(t, current)) return Line{};
      static constexpr int32_t kBySuit[5] = {0, 192, 187, 190, 185};
      l.speaker = current;
      l.chance = 0;
      l.situation = kBySuit[t.trumpSuit >= 1 && t.trumpSuit <= 4 ? t.trumpSuit : 0];
      break;
    }
    case 4: Meld(t, l); break;
    case 5:
      l.importance = 0.25;
      l.chance = 0.1;
      if (CardPlayedRemark(t, l)) {
        l.importance = 0.75;
        l.situation = l.speaker == current ? 211 : 212;
        l.common = l.speaker == current ? 225 : -1;
        t.Seat(l.speaker).trumpRemarkMade = 1;
      }
      break;
    case 6: TrickOver(t, l); break;
    case 7: HandOver(t, l, random); break;
    case 8:
      l.chance = 0;
      if (t.gameType == kTwoHand && l.speaker == t.trickTaker) l.situation = 225;
      // A computer that is the current player overrides the Two-Hand taker handled above.
      if (Computer(t, current)) {
        l.speaker = current;
        l.situation = 225;
      }
      break;
    default: return Line{};
  }
  // Needed because TrickOver can set the speaker to -1.
  if (!Computer(t, l.speaker)) return Line{};
  return l;
}

}  // namespace pinochle_talk
