/*
 * Plays whole games through the rules functions alone, changing one table state as it goes.
 * PlayGame repeats PlayHand, which deals, clears the first pairs and then takes turns until one
 * card is left. The losses in the table carry over from hand to hand, and CheckCards adds faults
 * to the result without stopping the game.
 */
#include "games/family/oldmaid/OldMaidSimulation.h"

#include <algorithm>
#include <bitset>

#include "games/family/oldmaid/OldMaidRules.h"

namespace oldmaid {

namespace {

// Counts turns in a hand, passes included.
constexpr int32_t kStepLimit = 20000;

}  // namespace

OldMaidSimulation::OldMaidSimulation(uint32_t seed) { random.Seed(seed); }

// Ends at a lost game, at a hand without a loser or at the hand limit; in the last two cases
// `gameLoser` stays -1.
SimulationResult OldMaidSimulation::PlayGame(int32_t deckType, int32_t handLimit) {
  table = OldMaidTableState();
  table.deckType = deckType;
  ResetLosses(table);
  SimulationResult result;
  for (int32_t h = 0; h < handLimit; ++h) {
    const HandResult hand = PlayHand(result);
    result.hands.push_back(hand);
    if (hand.loser < 0) break;
    if (table.seats[hand.loser].losses >= kLosesGame) {
      result.gameLoser = hand.loser;
      break;
    }
  }
  return result;
}

void OldMaidSimulation::RemoveAllPairs(int32_t seat) {
  // The search starts afresh after each removal, since the indexes of the old hand no longer hold.
  for (auto p = FindPair(table.seats[seat].hand); p.first >= 0;
       p = FindPair(table.seats[seat].hand)) {
    const std::vector<Code>& hand = table.seats[seat].hand;
    RemovePair(table, seat, hand[static_cast<size_t>(p.first)],
               hand[static_cast<size_t>(p.second)]);
  }
}

HandResult OldMaidSimulation::PlayHand(SimulationResult& result) {
  OldMaidTableState& t = table;
  StartHand(t, random);
  HandResult hand;
  hand.dealer = t.dealer;
  // The deal happens in the loop's condition. With 51 cards the dealer, served last, gets 12 and
  // the others 13.
  for (int32_t receiver = NextSeat(t.dealer); DealOne(t, receiver) != kNoCard;
       receiver = NextSeat(receiver)) {
  }
  for (int32_t s = 0; s < kSeats; ++s) hand.dealt[s] = static_cast<int32_t>(t.seats[s].hand.size());
  CheckCards(result);
  // The first removal of pairs, seat by seat from the first player.
  while (t.phase == kFirstPairs) {
    RemoveAllPairs(t.current);
    ++t.finished;
    AllPlayersDone(t);
    t.current = static_cast<int16_t>(NextSeat(t.current));
  }
  for (int32_t step = 0; step < kStepLimit; ++step) {
    const int32_t p = t.current;
    t.seats[p].removedPair = 0;
    const auto count = static_cast<int32_t>(t.seats[Neighbour(p)].hand.size());
    if (count > 0) {
      const auto index = static_cast<int32_t>(random.Next(static_cast<uint32_t>(count)));
      // Seat 0's picked card goes to the end of its hand, a computer's to a random place.
      const int32_t after = p == 0 ? -1 : RandomPlace(static_cast<int32_t>(t.seats[p].hand.size()), random);
      Pick(t, p, index, after);
      ++result.picks;
      RemoveAllPairs(p);
    }
    if (CheckHandOver(t)) {
      hand.loser = t.loser;
      hand.lastCard = t.seats[t.loser].hand.front();
      hand.lastIsOldMaid = IsOldMaid(t, hand.lastCard);
      CheckCards(result);
      return hand;
    }
    t.current = static_cast<int16_t>(NextSeat(p));
  }
  ++result.stuckHands;
  return hand;
}

void OldMaidSimulation::CheckCards(SimulationResult& result) const {
  std::bitset<256> seen;
  for (const OldMaidSeat& s : table.seats)
    for (Code c : s.hand) {
      if (seen[c] || !IsCardOfDeck(c, table.deckType)) ++result.badCards;
      seen[c] = true;
    }
  // Pairs count as faults only in the picking phase; right after the deal they are expected.
  if (table.phase == kPicking)
    for (const OldMaidSeat& s : table.seats)
      if (HasPair(s.hand)) ++result.badCards;
}

}  // namespace oldmaid
