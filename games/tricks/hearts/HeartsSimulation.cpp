/*
 * Plays complete games by calling the rules in a fixed order: reset, deal, pass, thirteen tricks,
 * score. PlayGame repeats PlayHand until the rules end the game or the hand limit is reached, and
 * the counters gather in one result passed down by reference. The table starts afresh with each
 * game, but the generators and the computer player do not, so a second game on the same object
 * continues their sequences.
 */
#include "games/tricks/hearts/HeartsSimulation.h"

#include <algorithm>
#include <vector>

#include "games/tricks/hearts/HeartsRules.h"

using namespace hearts;

HeartsSimulation::HeartsSimulation(uint32_t seed) : random(seed) { ai.tracing = false; }

SimulationResult HeartsSimulation::PlayGame(const std::array<SimulatedSeat, 4>& seats,
                                            const Options& options, int32_t handLimit) {
  SimulationResult result;
  table = HeartsTable();
  trick::SeatComputers(table, seats, 3);
  StartGame(table, options);
  while (result.hands < handLimit) {
    PlayHand(seats, result);
    ++result.hands;
    if (IsGameOver(table)) {
      // A game cut off by handLimit leaves finished false, and its totals are those reached so
      // far.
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
  // Deals draw from random.deals and decisions from random.play, so the number of draws a player
  // makes does not shift later deals.
  trick::DealHand(table, random.deals, result.deals, ApplyDeal, DealNextCard);
  if (AfterDeal(table)) {
    while (!AllPassed(table)) {
      const int32_t seat = FindCurrentPlayer(table);
      Pass(seat, seats[seat], result);
    }
    ExchangePassedCards(table);
    LeadWithTwoOfClubs(table);
  }
  // ScoreHand changes the totals, so a seat going from 40 to 53 adds 13 to its points.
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
        if (observer != seat) ai.UpdateMoonBelief(table, observer, seat, random.play);
    }
    // The trick is scored while its cards still lie on the table; collecting it needs the winner
    // found here.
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
    const std::vector<Card> picked = trick::PickDistinct(hand, kTraySlots, random.play);
    std::copy(picked.begin(), picked.end(), cards);
  } else {
    table.current = static_cast<int16_t>(seat);
    // The timer lives in this branch, so random passes are not timed.
    const trick::DecisionTimer timer(result.passes);
    const auto chosen = ai.ChoosePass(table, seat, random.play);
    std::copy(chosen.begin(), chosen.end(), cards);
  }
  // Contains would accept the same held card three times, so the cards are also compared with each
  // other.
  const bool distinct = cards[0] != cards[1] && cards[0] != cards[2] && cards[1] != cards[2];
  const bool held = std::all_of(std::begin(cards), std::end(cards),
                                [&hand](Card c) { return !c.IsNull() && hand.Contains(c); });
  if (!distinct || !held) {
    ++result.badPasses;
    // The hand's first three cards replace a bad pass, which lets the hand go on.
    for (int32_t k = 0; k < kTraySlots; ++k) cards[k] = hand.At(k);
  }
  MarkPassed(table, seat, cards);
}

Card HeartsSimulation::Choose(int32_t seat, const SimulatedSeat& who, SimulationResult& result) {
  return trick::ChooseCard(table, seat, who.random, ai, random.play, result.cards, &IsLegalPlay,
                           &FirstLegalCard);
}
