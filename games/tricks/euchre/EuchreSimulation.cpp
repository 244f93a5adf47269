/*
 * Plays whole Euchre games on one table by calling the rules in order: deal, turn up, bid, discard
 * if needed, play and score. PlayGame repeats PlayHand until the game is over or the hand limit is
 * reached, and the steps below it add their counts to the same result. Each decision comes from
 * the random player or from the shared computer player, and is checked before the hand goes on. An
 * observer, if set, sees the table between steps.
 */
#include "games/tricks/euchre/EuchreSimulation.h"

#include <tuple>
#include <vector>

#include "games/tricks/euchre/EuchreRules.h"

using namespace euchre;

namespace {

// The random player's bid: each choice the rules allow as likely (a pass,
// ordering up or naming a suit, each of the latter alone or not).
std::pair<int32_t, int32_t> RandomBid(const EuchreTable& t, Random& random) {
  std::vector<std::pair<int32_t, int32_t>> choices;
  if (IsLegalBid(t, kPass)) choices.emplace_back(kPass, 0);
  // Bids 0-3 name a suit and 4 orders up. If only passing and ordering up are legal, the list
  // holds three entries (pass, order up, order up alone), so a pass has one chance in three.
  for (int32_t bid = 0; bid <= kOrderUp; ++bid)
    if (IsLegalBid(t, bid))
      for (int32_t alone = 0; alone <= 1; ++alone) choices.emplace_back(bid, alone);
  return trick::PickUniform(choices, random);
}

}  // namespace

EuchreSimulation::EuchreSimulation(uint32_t seed) : random(seed) {}

EuchreSimResult EuchreSimulation::PlayGame(const std::array<EuchreSimSeat, 4>& seats,
                                           int32_t winningScore, bool stickDealer,
                                           int32_t handLimit) {
  table = EuchreTable();
  for (int32_t p = 0; p < trick::kSeatCount; ++p) {
    EuchreSeat& s = table.Seat(p);
    // Position equals player number, so play runs 0, 1, 2, 3 and partners differ by two.
    s.position = static_cast<int16_t>(p);
    s.kind = 1;
    s.skill = seats[static_cast<size_t>(p)].skill;
  }
  table.winningScore = static_cast<int16_t>(winningScore);
  table.stickDealer = stickDealer ? 1 : 0;
  table.newGame = 1;
  EuchreSimResult result;
  // The computer player outlives a single game, so its counters are noted here and only their
  // growth is added to this result.
  const int32_t illegal = ai.IllegalAnswers(), nulls = ai.NullAnswers();
  while (!table.gameOver && result.hands < handLimit) PlayHand(seats, result);
  result.illegalCards += ai.IllegalAnswers() - illegal;
  result.cards.illegal += ai.IllegalAnswers() - illegal;
  result.cards.nulls += ai.NullAnswers() - nulls;
  result.finished = table.gameOver != 0;
  const int32_t side = WinningSide(table);
  // The remainder turns a player number into a side: 3 gives 1, the side of players 1 and 3.
  result.winningSide = side < 0 ? -1 : side % 2;
  // GetPoints caps the score, so a side with 11 points in a game to 10 is reported with 10.
  result.points = {static_cast<int16_t>(table.GetPoints(0)),
                   static_cast<int16_t>(table.GetPoints(1))};
  return result;
}

void EuchreSimulation::PlayHand(const std::array<EuchreSimSeat, 4>& seats,
                                EuchreSimResult& result) {
  ++result.hands;
  // Shuffles and the dealer's advance draw from random.deals, while decisions draw from
  // random.play. Mixing the two would let the players' choices change later deals.
  const CardList deal = ShuffledDeck(table, random.deals);
  result.deals.push_back(trick::DealDigest(deal));
  StartHand(table, deal);
  ai.Reset();
  AdvanceDealer(table, random.deals);
  table.newGame = 0;
  // The first receiver is worked out after the dealer has moved on. The deal ends when dealDone is
  // set or no card comes back.
  for (int32_t r = FirstReceiver(table); !table.dealDone; r = (r + 1) % trick::kSeatCount) {
    Observe(Phase::kDealing);
    if (DealNextCard(table, r).IsNull()) break;
  }
  TurnUpCard(table);
  // A hand passed out still counts in hands, so redeals also use up the hand limit.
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
bool EuchreSimulation::Bidding(const std::array<EuchreSimSeat, 4>& seats, EuchreSimResult& result) {
  for (;;) {
    NextBidder(table);
    Observe(Phase::kBidding);
    const EuchreSimSeat& who = seats[static_cast<size_t>(table.current)];
    int32_t alone = 0;
    int32_t bid = kPass;
    if (who.random) {
      std::tie(bid, alone) = RandomBid(table, random.play);
    } else {
      const trick::DecisionTimer timer(result.bids);
      bid = ai.Bid(table, random.play, alone);
    }
    // A refused bid becomes a pass. Where passing is not allowed either, a suit other than the
    // turned card's is named: clubs if spades was turned, otherwise spades.
    if (!IsLegalBid(table, bid)) {
      ++result.illegalBids;
      ++result.bids.illegal;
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
        // A lone hand needs the discard step only when its set-up says so; the other lone hands go
        // straight to play.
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

void EuchreSimulation::Discard(const std::array<EuchreSimSeat, 4>& seats, EuchreSimResult& result) {
  PickUp(table);
  Observe(Phase::kDiscard);
  const EuchreSimSeat& who = seats[static_cast<size_t>(table.dealer)];
  // This is a copy taken after the pick-up, so the choice is checked against the six cards held
  // before the discard changes the hand.
  const CardList six = table.Seat(table.dealer).hand;
  Card card;
  if (who.random) {
    card = trick::PickUniform(std::vector<Card>(six.begin(), six.end()), random.play);
  } else {
    const trick::DecisionTimer timer(result.discards);
    card = ai.ChooseDiscard(table, random.play);
  }
  if (six.Size() != kHandSize + 1 || !six.Contains(card)) {
    ++result.badDiscards;
    ++result.discards.illegal;
    card = six.At(0);
  }
  ApplyDiscard(table, card);
  AfterDiscard(table);
}

void EuchreSimulation::PlayTricks(const std::array<EuchreSimSeat, 4>& seats,
                                  EuchreSimResult& result) {
  // Four players with five cards make at most 20 plays, which bounds the loop; a lone hand needs
  // 15.
  for (int32_t guard = 0; guard < 4 * kTricksPerHand; ++guard) {
    Observe(Phase::kPlay);
    const int32_t p = table.current;
    const EuchreSimSeat& who = seats[static_cast<size_t>(p)];
    const CardList& hand = table.Seat(p).hand;
    Card card;
    if (who.random) {
      card = trick::RandomLegalCard(
          hand, [&](Card c) { return IsLegalPlay(table.trick, c, hand) != 0; }, random.play);
    } else {
      const trick::DecisionTimer timer(result.cards);
      card = ai.ChooseCard(table, random.play);
    }
    if (!PlayCard(table, card)) {
      ++result.illegalCards;
      // The first legal card replaces a refused one so that the hand can go on; if that is refused
      // too, play stops here.
      if (!PlayCard(table, FirstLegalCard(table, p))) return;
    }
    ++result.plays;
    // A trick is full at three cards in a lone hand. It is counted before NextAfterCard moves the
    // table on.
    if (table.trick.IsFull()) {
      Observe(Phase::kTrickWon);
      TrickWon(table);
      Observe(Phase::kGather);
    }
    if (NextAfterCard(table)) return;
  }
}
