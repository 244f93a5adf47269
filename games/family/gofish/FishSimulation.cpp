/*
 * Plays whole games on the table's rules alone and gathers counts that show whether the rules
 * held. PlayGame repeats PlayHand until a seat wins the game or the hand limit is reached;
 * PlayHand deals, sends the rest to the pond, checks the cards and calls PlayTurn until it returns
 * false. All of them work on the one table and draw from the one random generator, so a seed
 * settles the course of the games, given the same calls in the same order.
 */
#include "games/family/gofish/FishSimulation.h"

#include <bitset>

#include "games/family/gofish/FishAI.h"
#include "games/family/gofish/FishRules.h"

namespace fish {

FishSimulation::FishSimulation(uint32_t seed) { random.Seed(seed); }

SimulationResult FishSimulation::PlayGame(int32_t playerCount,
                                          const std::array<SimulatedSeat, kSeats>& seats,
                                          int32_t handLimit) {
  // The table starts afresh but the generator runs on, so a second game from the same object gets
  // other cards.
  table = FishTable();
  table.playerCount = static_cast<int16_t>(playerCount);
  StartGame(table);
  SimulationResult result;
  // When the limit is reached first, winner stays -1 and finished stays false.
  while (result.hands < handLimit) {
    PlayHand(seats, result);
    const int32_t winner = GameWinner(table);
    if (winner >= 0) {
      result.winner = winner;
      result.finished = true;
      break;
    }
  }
  for (int32_t s = 0; s < kSeats; ++s) result.handsWon[s] = table.seats[s].handsWon;
  return result;
}

void FishSimulation::PlayHand(const std::array<SimulatedSeat, kSeats>& seats,
                              SimulationResult& result) {
  StartHand(table, random);
  int32_t receiver = NextOccupiedSeat(table, table.dealer);
  const int32_t total = table.playerCount * CardsPerPlayer(table.playerCount);
  for (int32_t i = 0; i < total; ++i) {
    DealTo(table, receiver);
    receiver = NextOccupiedSeat(table, receiver);
  }
  // The hand counter rises only at the end of PlayHand, so 0 marks the first hand. The sizes are
  // taken before play changes them.
  if (result.hands == 0)
    for (int32_t s = 0; s < kSeats; ++s)
      result.firstDeal[s] = static_cast<int32_t>(table.seats[s].hand.size());
  SendRestToPond(table);
  // The count looks at the pond and the hands only, so it has to follow SendRestToPond.
  CountCards(result);
  NextPlayer(table);
  table.passTurn = 1;
  while (PlayTurn(seats, result)) {
  }
  int32_t books = 0;
  for (int32_t s = 0; s < kSeats; ++s) {
    books += table.seats[s].books;
    result.books[s] += table.seats[s].books;
  }
  if (books != kRanks) ++result.badBookTotals;
  ScoreHand(table);
  ++result.hands;
}

bool FishSimulation::PlayTurn(const std::array<SimulatedSeat, kSeats>& seats,
                              SimulationResult& result) {
  FishTable& t = table;
  const int32_t p = t.currentPlayer;
  if (IsHandOver(t)) return false;
  if (IsHandStuck(t)) {
    ++result.stuckHands;
    return false;
  }
  if (!CanAsk(t, p)) {
    // Only the current player holds cards: they are books to lay down.
    LayBooks(p);
    if (!NextPlayer(t)) return false;
    return true;
  }
  const SimulatedSeat& who = seats[p];
  Ask ask = who.random ? RandomAsk(t, p, random) : ChooseAsk(t, p, who.skill, random);
  // A refused ask is counted and replaced by a random one, so that the game can still be played to
  // its end.
  if (!IsLegalAsk(t, p, ask)) {
    ++result.illegalAsks;
    ask = RandomAsk(t, p, random);
  }
  ++result.asks;
  t.chosenOpponent = ask.opponent;
  t.askedRank = ask.rank;
  NoteAsk(t, p, ask.rank);
  if (p == 0) t.preGame = 0;
  const int32_t o = ask.opponent;
  if (HoldsRank(t.seats[o].hand, ask.rank)) {
    ++result.catches;
    TakeCards(t, p, o, ask.rank);
  } else {
    NoteGoFish(t, o, ask.rank);
    // Passing the turn is the rule after a miss; DrawFromPond may still give it back when the
    // asked rank is drawn.
    t.passTurn = 1;
    if (t.pond.empty()) {
      if (IsHandOver(t)) return false;
      if (t.passTurn) NextPlayer(t);
      return true;
    }
    DrawFromPond(t, p);
  }
  LayBooks(p);
  // A player left without cards by laying books draws one and loses the turn, even after a catch.
  // One card cannot make a book, so none is looked for again.
  if (!t.seats[p].HasCards()) {
    t.passTurn = 1;
    DrawFromPond(t, p);
    if (IsHandOver(t)) return false;
  }
  // The opponent may have handed over his last cards; he draws one before the turn moves on.
  if (!t.seats[o].HasCards() && !t.pond.empty()) DrawFromPond(t, o);
  if (t.passTurn) NextPlayer(t);
  return true;
}

void FishSimulation::LayBooks(int32_t seat) {
  // The hand is searched anew after each book, since LayBook takes four cards out of it; 0 ends
  // the loop.
  for (int32_t rank = FindBook(table.seats[seat].hand); rank != 0;
       rank = FindBook(table.seats[seat].hand))
    LayBook(table, seat, rank);
}

void FishSimulation::CountCards(SimulationResult& result) const {
  std::bitset<256> seen;
  int32_t count = 0;
  auto note = [&](Code c) {
    // An invalid or repeated code adds one, and a total other than 52 adds one more at the end. A
    // card replaced by a copy of another thus counts 1 through the repeat, and a card simply
    // absent counts 1 through the total of 51.
    if (!IsCardCode(c) || seen[c]) ++result.lostCards;
    seen[c] = true;
    ++count;
  };
  for (Code c : table.pond) note(c);
  for (const FishSeat& s : table.seats)
    for (Code c : s.hand) note(c);
  if (count != kDeckSize) ++result.lostCards;
}

}  // namespace fish
