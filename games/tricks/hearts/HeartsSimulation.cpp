#include "games/tricks/hearts/HeartsSimulation.h"

#include <algorithm>
#include <vector>

#include "games/tricks/hearts/HeartsRules.h"
#include "shell/cards/CardShuffle.h"

using namespace hearts;

HeartsSimulation::HeartsSimulation(uint32_t seed) {
  random.Seed(seed);
  ai.tracing = false;
}

SimulationResult HeartsSimulation::PlayGame(const std::array<SimulatedSeat, 4>& seats,
                                            const Options& options, int32_t handLimit) {
  SimulationResult result;
  table = HeartsTable();
  for (int32_t i = 0; i < trick::kSeatCount; ++i) {
    table.seats[i].position = static_cast<int16_t>(i);
    table.seats[i].kind = 3;
    table.seats[i].skill = seats[i].skill;
  }
  table.deck = FreshDeckOrder();
  StartGame(table, options);
  while (result.hands < handLimit) {
    PlayHand(seats, result);
    ++result.hands;
    if (IsGameOver(table)) {
      result.finished = true;
      break;
    }
    NextHand(table);
  }
  for (int32_t i = 0; i < trick::kSeatCount; ++i) result.totals[i] = table.seats[i].total;
  return result;
}

void HeartsSimulation::PlayHand(const std::array<SimulatedSeat, 4>& seats,
                                SimulationResult& result) {
  ResetForHand(table);
  std::vector<Card> order(table.deck.begin(), table.deck.end());
  ShuffleOrder(static_cast<int32_t>(order.size()), random,
               [&order](int32_t i, int32_t j) { std::swap(order[i], order[j]); });
  CardList deck;
  for (Card c : order) deck.Append(c);
  ApplyDeal(table, deck);
  for (int32_t receiver = table.NextPlayer(table.dealer); table.IsDealing();
       receiver = table.NextPlayer(receiver))
    DealNextCard(table, receiver);
  if (AfterDeal(table)) {
    while (!AllPassed(table)) {
      const int32_t seat = FindCurrentPlayer(table);
      Pass(seat, seats[seat], result);
    }
    ExchangePassedCards(table);
    LeadWithTwoOfClubs(table);
  }
  std::array<int16_t, 4> before{};
  for (int32_t i = 0; i < trick::kSeatCount; ++i) before[i] = table.seats[i].total;
  for (int32_t trick = 0; trick < kTricksPerHand; ++trick) {
    while (!table.AllPlayed()) {
      const int32_t seat = FindCurrentPlayer(table);
      table.current = static_cast<int16_t>(seat);
      const Card card = Choose(seat, seats[seat], result);
      PlayCard(table, seat, card);
      ++result.plays;
      for (int32_t observer = 0; observer < trick::kSeatCount; ++observer)
        if (observer != seat) ai.UpdateMoonBelief(table, observer, seat, random);
    }
    const int32_t winner = ScoreTrick(table);
    CollectTrick(table, winner);
    EndTrick(table);
  }
  const HandResult hand = ScoreHand(table);
  if (hand.moonShooter >= 0) ++result.moonShots;
  for (int32_t i = 0; i < trick::kSeatCount; ++i)
    result.points[i] += table.seats[i].total - before[i];
}

void HeartsSimulation::Pass(int32_t seat, const SimulatedSeat& who, SimulationResult& result) {
  const CardList& hand = table.seats[seat].hand;
  Card cards[kTraySlots];
  if (who.random) {
    std::vector<int32_t> picks;
    while (picks.size() < kTraySlots) {
      const auto i = static_cast<int32_t>(random.Next(static_cast<uint32_t>(hand.Size())));
      if (std::find(picks.begin(), picks.end(), i) == picks.end()) picks.push_back(i);
    }
    for (int32_t k = 0; k < kTraySlots; ++k) cards[k] = hand.At(picks[static_cast<size_t>(k)]);
  } else {
    table.current = static_cast<int16_t>(seat);
    const auto chosen = ai.ChoosePass(table, seat, random);
    for (int32_t k = 0; k < kTraySlots; ++k) cards[k] = chosen[static_cast<size_t>(k)];
  }
  const bool distinct = cards[0] != cards[1] && cards[0] != cards[2] && cards[1] != cards[2];
  const bool held = std::all_of(std::begin(cards), std::end(cards),
                                [&hand](Card c) { return !c.IsNull() && hand.Contains(c); });
  if (!distinct || !held) {
    ++result.badPasses;
    for (int32_t k = 0; k < kTraySlots; ++k) cards[k] = hand.At(k);
  }
  MarkPassed(table, seat, cards);
}

Card HeartsSimulation::Choose(int32_t seat, const SimulatedSeat& who, SimulationResult& result) {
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
