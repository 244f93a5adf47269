/*
 * Plays War without pictures or a room. PlayGame builds, shuffles and deals a deck, then PlayOn
 * lays cards, resolves them and drains the event queue through ApplyEvent until the game ends or
 * the play limit is reached. The table and the generator outlive a game, so a second one draws on
 * from where the first stopped.
 */
#include "games/family/war/WarSimulation.h"

#include <algorithm>

#include "games/family/war/WarRules.h"

namespace war {

WarSimulation::WarSimulation(uint32_t seed) { random.Seed(seed); }

Ending EndingOf(const WarTable& t) {
  if (!t.roundOver) return Ending::kNone;
  // The cap and a tie are tested first, because the checks below need a loser, which they take
  // from topWon.
  if (t.endedByCap) return Ending::kBattleCap;
  if (t.tiedGame) return Ending::kTied;
  const WarPlayerState& loser = t.Side(t.topWon ? kBottomSide : kTopSide);
  if (loser.pile.empty()) return Ending::kEmptyPile;
  return loser.tanks.tanksLeft <= 0 ? Ending::kTanks : Ending::kNone;
}

void PlayOn(WarTable& t, const TableOptions& options, Random& random, int32_t plays,
            GameResult& result, const std::function<void(const WarTable&)>& beforeEvents) {
  int32_t state = kStepTurn;
  for (int32_t n = 0; n < plays && !t.roundOver;) {
    // After any other state the turn stays put, so kStepLayWarCard makes the same seat lay again.
    if (state == kStepTurn) state = NextTurn(t);
    const PlayedCard card = PlayCard(t, options, random);
    if (card.played) {
      ++n;
      state = ResolvePlay(t, options, random);
    } else {
      state = kStepEvents;
    }
    if (state != kStepEvents) continue;
    if (beforeEvents) beforeEvents(t);
    // Measured before the drain empties the queue; the card check waits until ApplyEvent has
    // brought won cards to a pile.
    result.longestQueue = std::max(result.longestQueue, t.queue.Count());
    while (const WarEvent* e = t.queue.Take()) ApplyEvent(t, *e, random);
    t.queue.Clear();
    if (!CardsConserved(t)) result.cardsConserved = false;
    state = kStepTurn;
  }
  result.ending = EndingOf(t);
  result.topWon = t.topWon;
  result.battles = t.record.battles;
  result.wars = t.record.wars;
  result.refusedEvents = t.queue.Refused();
}

GameResult WarSimulation::PlayGame(const TableOptions& options, int32_t stepLimit) {
  GameResult result;
  for (WarPlayerState& p : table.players) p.isComputer = 1;
  BuildDeckOrder(table);
  ShuffleDeck(table, random);
  StartTable(table, options);
  DealCards(table);
  PlayOn(table, options, random, stepLimit, result);
  return result;
}

}  // namespace war
