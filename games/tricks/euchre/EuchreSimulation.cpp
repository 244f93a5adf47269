#include "games/tricks/euchre/EuchreSimulation.h"

#include "games/tricks/euchre/EuchreRules.h"

using namespace euchre;

EuchreSimulation::EuchreSimulation(uint32_t seed) { random.Seed(seed); }

EuchreSimResult EuchreSimulation::PlayGame(const std::array<EuchreSimSeat, 4>& seats,
                                           int32_t winningScore, bool stickDealer,
                                           int32_t handLimit) {
  table = EuchreTable();
  for (int32_t p = 0; p < trick::kSeatCount; ++p) {
    EuchreSeat& s = table.Seat(p);
    s.position = static_cast<int16_t>(p);
    s.kind = 1;
    s.skill = seats[static_cast<size_t>(p)].skill;
  }
  table.winningScore = static_cast<int16_t>(winningScore);
  table.stickDealer = stickDealer ? 1 : 0;
  table.newGame = 1;
  EuchreSimResult result;
  const int32_t fallbacks = ai.Fallbacks();
  while (!table.gameOver && result.hands < handLimit) PlayHand(seats, result);
  result.illegalCards += ai.Fallbacks() - fallbacks;
  result.finished = table.gameOver != 0;
  const int32_t side = WinningSide(table);
  result.winningSide = side < 0 ? -1 : side % 2;
  result.points = {static_cast<int16_t>(table.GetPoints(0)),
                   static_cast<int16_t>(table.GetPoints(1))};
  return result;
}

void EuchreSimulation::PlayHand(const std::array<EuchreSimSeat, 4>& seats,
                                EuchreSimResult& result) {
  ++result.hands;
  StartHand(table, ShuffledDeck(table, random));
  ai.Reset();
  AdvanceDealer(table, random);
  table.newGame = 0;
  for (int32_t r = FirstReceiver(table); !table.dealDone; r = (r + 1) % trick::kSeatCount) {
    Observe(Phase::kDealing);
    if (DealNextCard(table, r).IsNull()) break;
  }
  TurnUpCard(table);
  if (!Bidding(seats, result)) {
    ++result.redeals;
    return;
  }
  StartPlay(table);
  PlayTricks(seats, result);
  Observe(Phase::kScore);
  const HandScore score = ScoreHand(table);
  Observe(Phase::kHandOver);
  if (!score.makers) ++result.euchres;
  if (score.tricks == kTricksPerHand) ++result.marches;
}

// The bidding to its end; false when everybody passed twice.
bool EuchreSimulation::Bidding(const std::array<EuchreSimSeat, 4>& seats,
                               EuchreSimResult& result) {
  for (;;) {
    NextBidder(table);
    Observe(Phase::kBidding);
    const EuchreSimSeat& who = seats[static_cast<size_t>(table.current)];
    int32_t alone = 0;
    int32_t bid = kPass;
    if (!who.random) {
      bid = ai.Bid(table, random, alone);
    } else if (!IsLegalBid(table, kPass)) {
      // The stuck dealer names a suit at random.
      do bid = static_cast<int32_t>(random.Next(kSuits));
      while (!IsLegalBid(table, bid));
    }
    if (!IsLegalBid(table, bid)) {
      ++result.illegalBids;
      bid = kPass;
      alone = 0;
      if (!IsLegalBid(table, bid)) bid = table.turnedCard.Suit() == kSpades ? kClubs : kSpades;
    }
    switch (ApplyBid(table, bid, alone)) {
      case BidOutcome::kNextBidder:
        continue;
      case BidOutcome::kRedeal:
        return false;
      case BidOutcome::kLoneHand:
        ++result.loneHands;
        if (SetUpLoneHand(table)) Discard(seats, result);
        return true;
      case BidOutcome::kPickUp:
        Discard(seats, result);
        return true;
      case BidOutcome::kPlay:
        return true;
    }
  }
}

void EuchreSimulation::Discard(const std::array<EuchreSimSeat, 4>& seats,
                               EuchreSimResult& result) {
  PickUp(table);
  Observe(Phase::kDiscard);
  const EuchreSimSeat& who = seats[static_cast<size_t>(table.dealer)];
  const CardList six = table.Seat(table.dealer).hand;
  Card card = who.random ? six.At(static_cast<int32_t>(random.Next(
                               static_cast<uint32_t>(six.Size()))))
                         : ai.ChooseDiscard(table, random);
  if (six.Size() != kHandSize + 1 || !six.Contains(card)) {
    ++result.badDiscards;
    card = six.At(0);
  }
  ApplyDiscard(table, card);
  AfterDiscard(table);
}

void EuchreSimulation::PlayTricks(const std::array<EuchreSimSeat, 4>& seats,
                                  EuchreSimResult& result) {
  for (int32_t guard = 0; guard < 4 * kTricksPerHand; ++guard) {
    Observe(Phase::kPlay);
    const int32_t p = table.current;
    const EuchreSimSeat& who = seats[static_cast<size_t>(p)];
    const CardList& hand = table.Seat(p).hand;
    Card card;
    if (who.random) {
      CardList legal;
      for (Card c : hand)
        if (IsLegalPlay(table.trick, c, hand)) legal.Append(c);
      card = legal.At(static_cast<int32_t>(random.Next(static_cast<uint32_t>(legal.Size()))));
    } else {
      card = ai.ChooseCard(table, random);
    }
    if (!PlayCard(table, card)) {
      ++result.illegalCards;
      if (!PlayCard(table, FirstLegalCard(table, p))) return;
    }
    ++result.plays;
    if (table.trick.IsFull()) {
      Observe(Phase::kTrickWon);
      TrickWon(table);
      Observe(Phase::kGather);
    }
    if (NextAfterCard(table)) return;
  }
}
