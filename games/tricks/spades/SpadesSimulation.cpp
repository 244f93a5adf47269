/*
 * Runs complete games on one table with nobody watching: PlayGame seats the players and repeats
 * hands, and PlayHand takes each hand through deal, bidding, tricks, tallies and scoring. Deals
 * draw from `random.deals`, while random seats and the computer player draw from `random.play`, so
 * what the players do cannot shift the cards dealt. One SpadesSimResult is passed down by
 * reference and collects the counts on the way.
 */
#include "games/tricks/spades/SpadesSimulation.h"

#include <utility>
#include <vector>

#include "games/tricks/spades/SpadesRules.h"
#include "games/tricks/spades/SpadesScoring.h"

using namespace spades;

namespace {

// Whether the partnership of the seat made its contract this hand.
bool ContractMade(const SpadesTable& t, int32_t seat) {
  // A Nil bidder's tricks do not help the partner's contract: with bids 0 and 4 and tricks 1 and 3
  // this is false, although the pair took 4.
  const SpadesSeat &a = t.seats[seat], &b = t.seats[PartnerOf(t, seat)];
  if (a.BidNil() && b.BidNil()) return true;
  if (a.BidNil()) return b.tricks >= b.bid;
  if (b.BidNil()) return a.tricks >= a.bid;
  return a.tricks + b.tricks >= a.bid + b.bid;
}

}  // namespace

SpadesSimulation::SpadesSimulation(uint32_t seed) : random(seed) {}

SpadesSimResult SpadesSimulation::PlayGame(const std::array<SpadesSimSeat, 4>& seats,
                                           int32_t handLimit) {
  SpadesSimResult result;
  // A fresh table drops the scores of an earlier game; the generators are not restarted, so a
  // second call continues their sequences.
  table = SpadesTable();
  trick::SeatComputers(table, seats, kComputerKind);
  StartGame(table);
  while (result.hands < handLimit) {
    PlayHand(seats, result);
    ++result.hands;
    // Tested before the deal passes on, so a finished game leaves the table at its last scored
    // hand. Reaching `handLimit` instead leaves `finished` false.
    if (IsGameOver(table)) {
      result.finished = true;
      break;
    }
    PassTheDeal(table);
    NextHand(table);
  }
  result.northSouth = TeamScore(table, NorthSouthHolder(table));
  result.eastWest = TeamScore(table, EastWestHolder(table));
  result.winner = WinningTeam(table);
  return result;
}

void SpadesSimulation::PlayHand(const std::array<SpadesSimSeat, 4>& seats,
                                SpadesSimResult& result) {
  BeginHand(table);
  trick::DealHand(table, random.deals, result.deals, ApplyDeal, DealNextCard);
  while (!AllHaveBid(table)) {
    const int32_t seat = FindCurrentPlayer(table);
    table.current = static_cast<int16_t>(seat);
    ApplyBid(table, Bid(seat, seats[seat], result));
  }
  for (int32_t trick = 0; trick < kTricksPerHand; ++trick) {
    while (!table.AllPlayed()) {
      const int32_t seat = FindCurrentPlayer(table);
      table.current = static_cast<int16_t>(seat);
      PlayCard(table, seat, Choose(seat, seats[seat], result));
      ++result.plays;
    }
    CollectTrick(table);
    ClearTrick(table);
  }
  for (int32_t i = 0; i < trick::kSeatCount; ++i) {
    const SpadesSeat& s = table.seats[i];
    // Random seats are left out, so the Nil counts measure the computer player alone.
    if (seats[i].random || !s.BidNil()) continue;
    const bool made = s.tricks == 0;
    if (s.doubleNil) {
      ++result.doubleNilBids;
      result.doubleNilsMade += made ? 1 : 0;
    } else {
      ++result.nilBids;
      result.nilsMade += made ? 1 : 0;
    }
  }
  for (int32_t team = 0; team < 2; ++team) {
    const int32_t holder = team == 0 ? NorthSouthHolder(table) : EastWestHolder(table);
    // The condition picks the array, the team then picks the element. Two Nil bids in one
    // partnership count as a contract made.
    ++(ContractMade(table, holder) ? result.made : result.set)[static_cast<size_t>(team)];
  }
  const HandScores scores = ScoreHand(table);
  for (int32_t team = 0; team < 2; ++team) {
    const TeamHandScore& s = team == 0 ? scores.northSouth : scores.eastWest;
    if (s.bagPenalty) ++result.bagPenalties[static_cast<size_t>(team)];
  }
}

int32_t SpadesSimulation::Bid(int32_t seat, const SpadesSimSeat& who, SpadesSimResult& result) {
  if (who.random) {
    // The list holds 0 to 13 and the Double Nil mark, 15 entries, so each bid has a chance of 1 in
    // 15.
    std::vector<int32_t> bids;
    for (int32_t b = kNil; b <= kHighestBid; ++b) bids.push_back(b);
    bids.push_back(kDoubleNilMark);
    return trick::PickUniform(bids, random.play);
  }
  return trick::CheckedAnswer<int32_t>(
      result.bids, [&] { return ai.ChooseBid(table, seat, random.play); }, IsBidValue,
      [] { return 1; });
}

Card SpadesSimulation::Choose(int32_t seat, const SpadesSimSeat& who, SpadesSimResult& result) {
  return trick::ChooseCard(table, seat, who.random, ai, random.play, result.cards, &IsLegalPlay,
                           &FirstLegalCard);
}
