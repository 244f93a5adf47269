#include "games/tricks/spades/SpadesSimulation.h"

#include <utility>
#include <vector>

#include "games/tricks/spades/SpadesRules.h"
#include "games/tricks/spades/SpadesScoring.h"
#include "shell/cards/CardShuffle.h"

using namespace spades;

namespace {

constexpr int32_t kRandomPlayerBid = 3;

// Whether the partnership of the seat made its contract this hand.
bool ContractMade(const SpadesTable& t, int32_t seat) {
  const SpadesSeat &a = t.seats[seat], &b = t.seats[PartnerOf(t, seat)];
  if (a.BidNil() && b.BidNil()) return true;
  if (a.BidNil()) return b.tricks >= b.bid;
  if (b.BidNil()) return a.tricks >= a.bid;
  return a.tricks + b.tricks >= a.bid + b.bid;
}

}  // namespace

SpadesSimulation::SpadesSimulation(uint32_t seed) { random.Seed(seed); }

SpadesSimResult SpadesSimulation::PlayGame(const std::array<SpadesSimSeat, 4>& seats,
                                           int32_t handLimit) {
  SpadesSimResult result;
  table = SpadesTable();
  for (int32_t i = 0; i < trick::kSeatCount; ++i) {
    table.seats[i].position = static_cast<int16_t>(i);
    table.seats[i].kind = kComputerKind;
    table.seats[i].skill = seats[i].skill;
  }
  table.deck = FreshDeckOrder();
  StartGame(table);
  while (result.hands < handLimit) {
    PlayHand(seats, result);
    ++result.hands;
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
  std::vector<Card> order(table.deck.begin(), table.deck.end());
  ShuffleOrder(static_cast<int32_t>(order.size()), random,
               [&order](int32_t i, int32_t j) { std::swap(order[i], order[j]); });
  CardList deck;
  for (Card c : order) deck.Append(c);
  ApplyDeal(table, deck);
  for (int32_t receiver = table.NextPlayer(table.dealer); table.IsDealing();
       receiver = table.NextPlayer(receiver))
    DealNextCard(table, receiver);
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
    ++(ContractMade(table, holder) ? result.made : result.set)[static_cast<size_t>(team)];
  }
  const HandScores scores = ScoreHand(table);
  for (int32_t team = 0; team < 2; ++team) {
    const TeamHandScore& s = team == 0 ? scores.northSouth : scores.eastWest;
    if (s.bagPenalty) ++result.bagPenalties[static_cast<size_t>(team)];
  }
}

int32_t SpadesSimulation::Bid(int32_t seat, const SpadesSimSeat& who, SpadesSimResult& result) {
  if (who.random) return kRandomPlayerBid;
  const int32_t bid = ai.ChooseBid(table, seat, random);
  if (IsBidValue(bid)) return bid;
  ++result.illegalBids;
  return 1;
}

Card SpadesSimulation::Choose(int32_t seat, const SpadesSimSeat& who, SpadesSimResult& result) {
  if (who.random) {
    std::vector<Card> legal;
    for (Card c : table.seats[seat].hand)
      if (IsLegalPlay(table, seat, c, nullptr)) legal.push_back(c);
    return legal[random.Next(static_cast<uint32_t>(legal.size()))];
  }
  const Card card = ai.ChooseCard(table, seat, random);
  if (IsLegalPlay(table, seat, card, nullptr)) return card;
  ++result.illegalChoices;
  return FirstLegalCard(table, seat);
}
