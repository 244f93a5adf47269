/*
 * Plays complete games through the rule functions alone, without pictures or waiting. PlayGame
 * repeats PlayHand until a seat reaches the winning score or the hand limit is met, and PlayHand
 * gives each turn that allows a play or draw to PlayOrDraw. They share one table and one random
 * sequence, and report to the watcher's optional callbacks along the way.
 */
#include "games/family/crazyeights/CrazySimulation.h"

#include "games/family/crazyeights/CrazyRules.h"

namespace crazy {

CrazySimulation::CrazySimulation(uint32_t seed) { random.Seed(seed); }

// The table starts afresh but the random sequence does not, so a second game on the same object
// continues from where the first left it. At the hand limit the scores are still reported, with
// finished not set.
SimulationResult CrazySimulation::PlayGame(const std::array<SimulatedSeat, kSeats>& seats,
                                           const SimulationOptions& options, const SimulationWatcher& watcher) {
  watch = watcher;
  table = Table();
  table.variant = options.variant;
  table.playerCount = options.playerCount;
  table.winningScore = options.winningScore;
  SimulationResult result;
  while (result.hands < options.handLimit) {
    PlayHand(seats, result);
    const int32_t winner = FindWinner(table);
    if (winner != kNoSeat) {
      result.winner = winner;
      result.finished = true;
      break;
    }
  }
  for (int32_t s = 0; s < kSeats; ++s) result.scores[static_cast<size_t>(s)] = table.seats[static_cast<size_t>(s)].score;
  return result;
}

void CrazySimulation::Step() const {
  if (watch.step) watch.step(table);
}

void CrazySimulation::PlayHand(const std::array<SimulatedSeat, kSeats>& seats, SimulationResult& result) {
  StartHand(table, random);
  int32_t dealt = 0;
  int32_t recipient = table.dealer;
  while (!DealComplete(table, dealt)) {
    // Advancing before dealing gives the first card to the player after the dealer.
    recipient = NextPlayer(table, recipient);
    DealOne(table, recipient);
    ++dealt;
  }
  TurnStarter(table);
  Step();
  ++result.hands;
  while (!IsRoundOver(table)) {
    const TurnStep step = BeginTurn(table);
    // Looked up after BeginTurn, which moves current to the new player.
    const SimulatedSeat& who = seats[static_cast<size_t>(table.current)];
    switch (step) {
      case TurnStep::kSkipped:
      case TurnStep::kPass:
        break;
      case TurnStep::kPenalty: {
        const Penalty penalty = TakePenalty(table);
        result.draws += DrawCards(table, penalty.cards);
        Step();
        if (!penalty.endsTurn) PlayOrDraw(who, result);
        break;
      }
      case TurnStep::kPlay:
      case TurnStep::kDraw:
        PlayOrDraw(who, result);
        break;
    }
    Step();
  }
  if (WentOutSeat(table) == kNoSeat) ++result.passedHands;
  // Copied before scoring, so that the watcher can compare the table on both sides of ScoreHand.
  const Table before = table;
  ScoreHand(table);
  if (watch.handEnd) watch.handEnd(before, table);
}

// Loops until a card is played or the seat passes; after each draw the player chooses again with
// the larger hand.
void CrazySimulation::PlayOrDraw(const SimulatedSeat& who, SimulationResult& result) {
  for (;;) {
    const Choice choice = who.random ? CrazyComputer::ChooseRandomLegal(table, random)
                                     : computer.ChooseCard(table, who.skill, random);
    Seat& seat = table.CurrentSeat();
    if (choice.card == kNoCard) {
      if (HasPlayableCard(table, seat.hand)) ++result.drawsPastLegal;
      const DrawStep draw = ChooseDraw(table, false);
      if (draw == DrawStep::kPass) return;
      // Three twos in a row make a penalty of 6. DrawCards returns what actually came, so a short
      // stock is counted correctly.
      result.draws += DrawCards(table, draw == DrawStep::kDrawTwosPenalty ? 2 * table.twosInRow : 1);
      Step();
      continue;
    }
    Code card = choice.card;
    if (!Holds(seat.hand, card) || !CanPlay(table, seat.hand, card)) {
      // An illegal choice is counted and replaced by the first legal card in the hand, so the game
      // can go on.
      ++result.illegalChoices;
      card = kNoCard;
      for (Code c : seat.hand)
        if (CanPlay(table, seat.hand, c)) {
          card = c;
          break;
        }
      if (card == kNoCard) continue;
    }
    if (watch.play) watch.play(table, card);
    PlayCard(table, card);
    ++result.plays;
    if (RankOf(card) == kEight) {
      table.namedSuit = choice.suit;
    } else {
      NameSuitOfPlay(table, card);
    }
    // A card that ends the hand has no special effect.
    if (!IsRoundOver(table) && table.variant == kVeryCrazy) ApplySpecialCard(table, card);
    return;
  }
}

}  // namespace crazy
