/*
 * Drives a Pinochle table from deal to scoring with no screen. Each pass of the hand loop asks
 * AdvanceTurn for the stage, gets the acting seat's choice and mostly sends it as a move through
 * Apply; the dix, the dump, the re-deal and the end of a trick change the table directly through
 * the rules. Shuffles draw from random.deals and choices from random.play, so the two streams must
 * stay apart. One result record gathers the counts of the whole game, and a refused move ends it.
 */
#include "games/tricks/pinochle/PinochleSimulation.h"

#include <vector>

#include "games/tricks/pinochle/PinochleAI.h"
#include "games/tricks/pinochle/PinochleMoves.h"
#include "games/tricks/pinochle/PinochleRules.h"

using namespace pinochle;

namespace pinochle {

// A side is counted at its lower-numbered seat: with partners across, seats 0 and 1 pass the test
// and 2 and 3 do not. A player without a partner is his own, so he passes too.
int32_t HandTrickTotal(const PinochleTable& t) {
  int32_t total = 0;
  for (int32_t p = 0; p < t.Players(); ++p)
    if (Partner(t, p) >= p) total += t.Seat(p).trickPoints;
  return total;
}

}  // namespace pinochle

void PinochleSimulation::Apply(PinochleTable& t, const PinochleMove& move, PinochleSimResult& r) {
  if (onMove) onMove(t, move);
  if (!ApplyMove(t, move)) ++r.refused;
}

void PinochleSimulation::Bid(PinochleTable& t, const PinochleSimSeat& seat, PinochleSimResult& r) {
  switch (CheckAuctionEnd(t)) {
    case AuctionEnd::kRedeal:
      ++r.redeals;
      OrderRedeal(t);
      return;
    // The bid is worked out from highBid as DumpBid leaves it, so the two calls can't change
    // places.
    case AuctionEnd::kDump:
      ++r.dumps;
      DumpBid(t);
      Apply(t, BidMove(static_cast<int16_t>(t.highBid + 10)), r);
      return;
    default: break;
  }
  int16_t bid = 0;
  if (seat.random) {
    // Step 0 is a pass and 1 to 5 raise by tens: over a high bid of 300, step 3 bids 330.
    const auto step = static_cast<int32_t>(random.play.Next(6));
    bid = step == 0 ? int16_t{0} : static_cast<int16_t>(t.highBid + 10 * step);
  } else {
    bid = trick::CheckedAnswer<int16_t>(
        r.bids, [&] { return PinochleAI::ChooseBid(t, t.current, random.play); },
        [&](int16_t b) { return IsLegalBid(t, b); }, [] { return int16_t{0}; });
  }
  Apply(t, BidMove(bid), r);
}

void PinochleSimulation::Play(PinochleTable& t, const PinochleSimSeat& seat, PinochleSimResult& r) {
  if (onPlay) onPlay(t);
  const int32_t p = t.current;
  const PinochleSeat& s = t.Seat(p);
  std::vector<int32_t> legal;
  for (int32_t i = 0; i < s.HandSize(); ++i)
    if (IsLegalPlay(t, p, i)) legal.push_back(i);
  int32_t index;
  if (seat.random) {
    index = trick::PickUniform(legal, random.play);
  } else {
    index = trick::CheckedAnswer<int32_t>(
        r.cards, [&] { return PinochleAI::ChoosePlay(t, p); }, [&](int32_t i) { return IsLegalPlay(t, p, i); },
        [&] { return legal.empty() ? -1 : legal.front(); });
  }
  Apply(t, PlayMove(s, index), r);
}

void PinochleSimulation::AfterTrick(PinochleTable& t, const std::array<PinochleSimSeat, 4>& seats,
                                    PinochleSimResult& r) {
  (void)r;
  // The trick is completed before trickTaker is read, and the dix and the meld come before the
  // draw. Once the stock is gone, none of these follow.
  CompleteTrick(t);
  if (!StockHasCards(t)) return;
  const int32_t taker = t.trickTaker;
  if (TwoHandDixOffered(t) && (!seats[static_cast<size_t>(taker)].random || random.play.Next(2) == 1))
    TradeDix(t, taker);
  PinochleAI::TwoHandMeld(t, taker);
  DrawFromStock(t);
}

// False means either that the game is over or that a move was refused; PlayGame tells them apart
// by r.refused. A re-deal stays inside the same call and uses up passes of the guard.
bool PinochleSimulation::PlayHand(PinochleTable& t, const std::array<PinochleSimSeat, 4>& seats, PinochleSimResult& r) {
  for (int32_t guard = 0; guard < 2000; ++guard) {
    const Stage stage = AdvanceTurn(t);
    const PinochleSimSeat& seat = seats[static_cast<size_t>(t.current)];
    switch (stage) {
      case Stage::kDeal:
        Apply(t, DealMove(trick::ShuffledOrder(FreshPinochleOrder(t.gameType), random.deals)), r);
        break;
      case Stage::kBid: Bid(t, seat, r); break;
      case Stage::kTrump: {
        const int16_t suit = seat.random ? static_cast<int16_t>(random.play.Next(4) + 1)
                                         : trick::CheckedAnswer<int16_t>(
                                               r.trumps, [&] { return PinochleAI::ChooseTrump(t, t.current); },
                                               [](int16_t s) { return s >= 1 && s <= 4; }, [] { return int16_t{4}; });
        Apply(t, TrumpMove(suit), r);
        break;
      }
      case Stage::kDix: DixTurn(t, !seat.random || random.play.Next(2) == 1); break;
      case Stage::kMeld: {
        // The inner block ends the timer before Apply, so the time covers the choice alone. Random
        // seats meld through the computer player as well.
        PinochleMove meld;
        {
          const trick::DecisionTimer timer(r.melds);
          meld = PinochleAI::MeldFor(t, t.current);
        }
        Apply(t, meld, r);
        break;
      }
      case Stage::kPlay: Play(t, seat, r); break;
      case Stage::kTrickDone:
        AfterTrick(t, seats, r);
        if (!IsHandOver(t)) break;
        ++r.hands;
        // In Two-Hand, for example, one copy of a suit is worth 11 + 10 + 4 + 3 + 2 = 30, the
        // eight copies 240, and the last trick brings the rest of the 250.
        if (HandTrickTotal(t) != (t.gameType == kDoublePack ? 500 : 250)) ++r.badTrickTotals;
        {
          const bool over = FinishHand(t);
          // Sets are counted between FinishHand, which settles the scores, and StartNextHand,
          // which resets the auction and with it the high bidder.
          if (t.HighBidderSeat() != nullptr && t.HighBidderSeat()->handScore < 0) ++r.sets;
          if (over) return false;
        }
        StartNextHand(t);
        return true;
    }
    if (r.refused > 0) return false;
  }
  ++r.refused;  // a hand that never ends
  return false;
}

PinochleSimResult PinochleSimulation::PlayGame(int16_t type, const std::array<PinochleSimSeat, 4>& seats,
                                               int32_t maxHands) {
  PinochleTable t;
  for (int32_t p = 0; p < 4; ++p) {
    t.Seat(p).kind = seats[static_cast<size_t>(p)].person ? 0 : 1;
    t.Seat(p).skill = seats[static_cast<size_t>(p)].skill;
  }
  NewGame(t, type);
  PinochleSimResult r;
  for (int32_t h = 0; h < maxHands; ++h) {
    if (!PlayHand(t, seats, r)) {
      // Running out of maxHands leaves finished false, though EndGame below is still asked for a
      // winner.
      r.finished = r.refused == 0 && TargetReached(t);
      break;
    }
  }
  const GameResult end = EndGame(t);
  r.winner = end.winner;
  r.tie = end.tie;
  for (int32_t p = 0; p < 4; ++p) r.totals[static_cast<size_t>(p)] = t.Seat(p).totalScore;
  return r;
}
