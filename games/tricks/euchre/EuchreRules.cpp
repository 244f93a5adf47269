/*
 * Runs a hand of Euchre as separate steps on a table the caller passes in, keeping nothing of its
 * own between calls. StartHand and the deal lead to TurnUpCard, then NextBidder and ApplyBid
 * alternate until trump is fixed or the hand is thrown in. An ordered-up card adds PickUp,
 * ApplyDiscard and AfterDiscard before StartPlay; a lone hand first passes through SetUpLoneHand.
 * Play repeats PlayCard and NextAfterCard, with TrickWon between them when the trick is full, and
 * ScoreHand closes the hand. The steps hand over through the table's current player, round and
 * trick, so each relies on what the one before it left there.
 */
#include "games/tricks/euchre/EuchreRules.h"

#include <utility>
#include <vector>


namespace euchre {
namespace {

// The order the hand shows its suit lists in.
constexpr int16_t kShownSuitOrder[kSuits] = {kHearts, kClubs, kDiamonds, kSpades};

// Keeps the list ascending by searching from the high end for the first card that ranks lower.
// With ranks 2, 4, 6 and a new 5, the search passes 6, stops at 4 and inserts at index 2. A card
// lower than all others keeps at = 0 and goes first; one of equal rank goes before its equal. The
// list is emptied and refilled from the vector.
void InsertByRank(CardList& list, Card card, const Trump& trump, bool withBowers) {
  const int16_t rank = trump.PlayRank(card, withBowers);
  std::vector<Card> cards(list.begin(), list.end());
  size_t at = 0;
  for (size_t k = cards.size(); k > 0; --k) {
    if (trump.PlayRank(cards[k - 1], withBowers) < rank) {
      at = k;
      break;
    }
  }
  cards.insert(cards.begin() + static_cast<std::ptrdiff_t>(at), card);
  list.Clear();
  for (Card c : cards) list.Append(c);
}

// The suit lists are the source and the hand is derived from them, so any arrival order is lost
// here. The lists themselves stay ascending; descending only reads each one backwards.
void RebuildShownOrder(EuchreSeat& seat, int32_t rankOrder) {
  seat.hand.Clear();
  for (int16_t suit : kShownSuitOrder) {
    const CardList& list = seat.suitLists[suit];
    if (rankOrder == kOrderDescending) {
      for (int32_t k = list.Size() - 1; k >= 0; --k) seat.hand.Append(list.At(k));
    } else {
      for (Card c : list) seat.hand.Append(c);
    }
  }
}

// Points survive from hand to hand and are cleared only for a new game; the rest belongs to a
// single hand.
void ResetSeatForHand(EuchreSeat& s, bool newGame) {
  if (newGame) s.points = 0;
  s.hand.Clear();
  for (CardList& list : s.suitLists) list.Clear();
  s.voidIn.fill(0);
  s.tricks = 0;
  s.lastPoints = 0;
  s.discarded = 0;
  s.playedThisTrick = 0;
  s.played = Card();
}

void ClearTrickCards(EuchreTrick& trick) {
  trick.cards.Clear();
  trick.players.fill(-1);
}

// cardsPerTrick returns to 4 here because a lone hand leaves it at 3.
void EmptyTrickForHand(EuchreTrick& trick) {
  ClearTrickCards(trick);
  trick.suitLeader.fill(-1);
  trick.spare = 0;
  trick.tricksPlayed = 0;
  trick.ledSuit = -1;
  trick.highLed = 0;
  trick.winner = -1;
  trick.highTrump = 0;
  trick.currentWinner = -1;
  trick.cardsPerTrick = 4;
  trick.trump = kNoTrump;
  trick.winningCard = Card();
}

// The hand holds a card of the led suit (the left bower counting as trump).
bool HoldsLedSuit(const CardList& hand, const EuchreTrick& trick) {
  const Trump trump{trick.trump};
  for (Card c : hand)
    if (trump.EffectiveSuit(c) == trick.ledSuit) return true;
  return false;
}

}  // namespace

// --- The hand ----------------------------------------------------------------------

void AddToHand(EuchreSeat& seat, Card card, const Trump& trump, bool withBowers,
               int32_t rankOrder) {
  int16_t suit = card.Suit();
  // The left bower is filed under trump although its printed suit is the other one of its colour.
  // Without withBowers, as in the deal and the pick-up, it stays under its printed suit.
  if (withBowers && trump.IsLeftBower(card)) suit = trump.suit;
  // A card without a real suit, such as the null card, is added to neither the list nor the hand.
  if (!IsSuit(suit)) return;
  InsertByRank(seat.suitLists[suit], card, trump, withBowers);
  if (rankOrder == kOrderNone)
    seat.hand.Append(card);
  else
    RebuildShownOrder(seat, rankOrder);
}

bool RemoveFromHand(EuchreSeat& seat, Card card) {
  if (!seat.hand.Remove(card)) return false;
  // All lists are searched rather than the one of the card's suit, since a left bower may lie in
  // either its printed suit's list or trump's.
  for (CardList& list : seat.suitLists)
    if (list.Remove(card)) break;
  return true;
}

void ResortHand(EuchreSeat& seat, const Trump& trump, int32_t rankOrder) {
  if (rankOrder == kOrderNone) return;
  // The loops need a copy, as removing and adding cards changes seat.hand while they run.
  const CardList cards = seat.hand;
  for (Card c : cards) RemoveFromHand(seat, c);
  for (Card c : cards) AddToHand(seat, c, trump, true, rankOrder);
}

int32_t CountSuit(const CardList& cards, int32_t suit, const Trump& trump) {
  int32_t n = 0;
  for (Card c : cards)
    if (trump.EffectiveSuit(c) == suit) ++n;
  return n;
}

// --- Following and the trick -------------------------------------------------------

int32_t IsLegalPlay(const EuchreTrick& trick, Card card, const CardList& hand) {
  // No led suit means the trick is still to be led; TrickWon restores this state after each full
  // trick.
  if (trick.ledSuit < 0) return 1;
  const Trump trump{trick.trump};
  if (trump.EffectiveSuit(card) == trick.ledSuit) return 1;
  // The hand must be the one held before the play. The left bower counts as trump, so a player
  // whose only card of a plain led suit by print is the left bower may play anything.
  return HoldsLedSuit(hand, trick) ? 0 : 1;
}

void AddToTrick(EuchreTable& t, Card card, int32_t player) {
  EuchreTrick& trick = t.trick;
  const Trump trump = t.GetTrump();
  const int16_t r = trump.PlayRank(card);
  // Taken before the append, so 0 means this card leads.
  const int32_t k = trick.cards.Size();
  trick.cards.Append(card);
  if (k < static_cast<int32_t>(trick.players.size()))
    trick.players[static_cast<size_t>(k)] = static_cast<int16_t>(player);
  EuchreSeat& seat = t.Seat(player);
  if (k == 0) {
    trick.ledSuit = trump.EffectiveSuit(card);
    if (trick.ledSuit == trick.trump) trick.highTrump = r;
    trick.highLed = r;
    trick.currentWinner = static_cast<int16_t>(player);
    trick.winningCard = card;
    // Holds the latest player to lead each suit in this hand; a later lead of the same suit
    // overwrites it.
    if (IsSuit(trick.ledSuit)) trick.suitLeader[trick.ledSuit] = static_cast<int16_t>(player);
    t.leader = static_cast<int16_t>(player);
  } else if (trump.IsTrump(card)) {
    // A trump on a plain lead shows that the player has none of the led suit, since following
    // would have been compulsory.
    if (trick.ledSuit != trick.trump) seat.SetSuitFlags(trick.ledSuit);
    // highTrump is 0 until a trump falls, so the first trump on a plain lead wins whatever highLed
    // is, and later ones must outrank it.
    if (r > trick.highTrump) {
      trick.highTrump = r;
      if (trick.ledSuit == trick.trump) trick.highLed = r;
      trick.winningCard = card;
      trick.currentWinner = static_cast<int16_t>(player);
    }
  } else {
    // Once a trump lies in the trick, no plain card can win, however high it ranks in the led
    // suit.
    if (trick.highTrump == 0 && card.Suit() == trick.ledSuit && r > trick.highLed) {
      trick.highLed = r;
      trick.currentWinner = static_cast<int16_t>(player);
      trick.winningCard = card;
    }
    if (card.Suit() != trick.ledSuit) {
      seat.SetSuitFlags(trick.ledSuit);
      // A discard while the other side is winning suggests that the player had no trump to take
      // the trick with. This is an inference, not a proof, as the rules never force a player to
      // trump; it is not drawn for skill 0.
      if (seat.skill != 0 && t.Partner(player) != trick.currentWinner &&
          trick.ledSuit != trick.trump)
        seat.SetSuitFlags(trick.trump);
    }
  }
  // winner outlives the clearing of the cards, which lets NextAfterCard give the lead to the right
  // player.
  trick.winner = trick.currentWinner;
  seat.played = card;
}

Card FirstLegalCard(const EuchreTable& t, int32_t player) {
  const CardList& hand = t.Seat(player).hand;
  for (Card c : hand)
    if (IsLegalPlay(t.trick, c, hand)) return c;
  return Card();
}

// --- The course of a hand ----------------------------------------------------------

CardList ShuffledDeck(const EuchreTable& t, Random& random) {
  return trick::ShuffledOrder(t.deck.Size() == kDeckSize ? t.deck : FreshEuchreDeck(), random);
}

// The dealer is left alone, since AdvanceDealer moves on from the last one. Dealing runs down from
// the last index of the order, 23 for a full deck.
void StartHand(EuchreTable& t, const CardList& order) {
  const bool newGame = t.newGame != 0;
  if (newGame) t.preGame = 1;
  for (EuchreSeat& s : t.seats) ResetSeatForHand(s, newGame);
  t.deck = order;
  t.nextCard = static_cast<int16_t>(order.Size() - 1);
  t.pile.Clear();
  EmptyTrickForHand(t.trick);
  t.leader = -1;
  t.maker = -1;
  t.turnedCard = Card();
  t.discarded = Card();
  t.discardMark = Card();
  t.knownDiscardSuit = -1;
  t.awaitingUser = 0;
  t.cardInFlight = 0;
  t.dealDone = 0;
  t.gameOver = 0;
  t.alone = 0;
  t.round = 1;
}

void AdvanceDealer(EuchreTable& t, Random& random) {
  // A number is drawn only when there is no dealer yet; later hands leave the random sequence
  // untouched here.
  const int32_t previous =
      t.IsPlayer(t.dealer) ? t.dealer : static_cast<int32_t>(random.Next(trick::kSeatCount));
  t.dealer = static_cast<int16_t>(t.NextPlayer(previous));
  t.current = t.dealer;
}

Card DealNextCard(EuchreTable& t, int32_t receiver) {
  if (!t.IsPlayer(receiver) || t.nextCard < 0) return Card();
  const Card card = t.DealTopCard();
  AddToHand(t.Seat(receiver), card, Trump(), false, t.rankOrder);
  // The dealer is served last in each round, so his fifth card is the twentieth of the deal.
  if (t.IsPlayer(t.dealer) && t.Seat(t.dealer).hand.Size() >= kHandSize) t.dealDone = 1;
  return card;
}

int32_t FirstReceiver(const EuchreTable& t) {
  return t.IsPlayer(t.dealer) ? (t.dealer + 1) % trick::kSeatCount : 0;
}

// Twenty cards use up indices 23 to 4, which makes index 3 the next from the top.
void TurnUpCard(EuchreTable& t) { t.turnedCard = t.deck.At(3); }

// The first bidder is the player after the dealer, because AdvanceDealer sets current to the
// dealer. The dealer therefore bids last in each round, which ApplyBid relies on to end a round.
void NextBidder(EuchreTable& t) {
  t.current = static_cast<int16_t>(t.NextPlayer(t.IsPlayer(t.current) ? t.current : t.dealer));
}

bool IsLegalBid(const EuchreTable& t, int32_t bid) {
  if (bid == kPass) return !(t.stickDealer && t.round == 2 && t.current == t.dealer);
  if (bid == kOrderUp) return t.round == 1;
  if (IsSuit(bid)) return t.round == 2 && bid != t.turnedCard.Suit();
  return false;
}

// Legality is not tested here, so IsLegalBid has to be asked first. After a pass current stays
// put, and the caller moves it with NextBidder.
BidOutcome ApplyBid(EuchreTable& t, int32_t bid, int32_t alone) {
  t.bid = static_cast<int16_t>(bid);
  t.alone = bid == kPass ? 0 : (alone ? 1 : 0);
  if (t.Seat(t.current).IsPerson()) t.preGame = 0;
  if (bid == kPass) {
    // Only the dealer's pass ends a round: his first takes round from 1 to 2 and bidding
    // continues, his second makes it 3 and the hand is redealt.
    if (t.current != t.dealer) return BidOutcome::kNextBidder;
    ++t.round;
    if (t.round < 3) return BidOutcome::kNextBidder;
    t.turnedCard = Card();
    return BidOutcome::kRedeal;
  }
  if (bid == kOrderUp) {
    t.preGame = 0;
    t.trick.trump = t.turnedCard.Suit();
  } else {
    t.trick.trump = static_cast<int16_t>(bid);
  }
  t.maker = t.current;
  if (t.alone) {
    t.trick.cardsPerTrick = 3;
    // Current names the sitting-out partner only for the moment; SetUpLoneHand replaces him with
    // whoever acts next.
    t.current = static_cast<int16_t>(t.Partner(t.maker));
    return BidOutcome::kLoneHand;
  }
  t.trick.cardsPerTrick = 4;
  if (bid == kOrderUp) {
    t.current = t.dealer;
    return BidOutcome::kPickUp;
  }
  t.current = static_cast<int16_t>(t.NextPlayer(t.dealer));
  return BidOutcome::kPlay;
}

bool SetUpLoneHand(EuchreTable& t) {
  const int32_t partner = t.Partner(t.maker);
  // A partner who deals sits out, so nobody picks the card up and play starts at once. This reads
  // t.bid, which must still hold the maker's bid.
  if (t.bid == kOrderUp && partner != t.dealer) {
    t.current = t.dealer;
    return true;
  }
  t.current = static_cast<int16_t>(t.NextPlayer(t.maker));
  return false;
}

// The dealer then holds six cards until ApplyDiscard takes one away.
void PickUp(EuchreTable& t) {
  if (t.turnedCard.IsNull()) return;
  AddToHand(t.Seat(t.dealer), t.turnedCard, t.GetTrump(), false, t.rankOrder);
}

bool ApplyDiscard(EuchreTable& t, Card card) {
  EuchreSeat& dealer = t.Seat(t.dealer);
  if (card.IsNull() || !RemoveFromHand(dealer, card)) return false;
  t.discarded = card;
  t.discardMark = Card();
  dealer.discarded = 1;
  // Trump is already fixed, so a discarded left bower is remembered as trump. A person's discard
  // leaves the suit at -1.
  if (!dealer.IsPerson()) t.knownDiscardSuit = t.GetTrump().EffectiveSuit(card);
  return true;
}

void AfterDiscard(EuchreTable& t) {
  // When alone, the player after the maker is an opponent, never the sitting-out partner, and is
  // the same leader SetUpLoneHand picks when there is no pick-up.
  t.current = static_cast<int16_t>(t.alone ? t.NextPlayer(t.maker) : t.NextInPlay(t.dealer));
}

void StartPlay(EuchreTable& t) {
  const Trump trump = t.GetTrump();
  // Only persons' hands are re-sorted; computer seats keep the lists they were dealt, with the
  // left bower under its printed suit.
  for (EuchreSeat& s : t.seats)
    if (s.IsPerson()) ResortHand(s, trump, t.rankOrder);
  int32_t p = t.IsPlayer(t.current) ? t.current : 0;
  for (int16_t& entry : t.playOrder) {
    entry = static_cast<int16_t>(p);
    p = t.NextPlayer(p);
  }
}

bool PlayCard(EuchreTable& t, Card card) {
  if (!t.IsPlayer(t.current) || t.trick.IsFull()) return false;
  EuchreSeat& seat = t.Seat(t.current);
  // Checked while the card is still in the hand, and before anything changes, so a refused card
  // leaves the table as it was.
  if (!seat.hand.Contains(card) || !IsLegalPlay(t.trick, card, seat.hand)) return false;
  RemoveFromHand(seat, card);
  seat.playedThisTrick = 1;
  AddToTrick(t, card, t.current);
  return true;
}

// Call once for each full trick, before NextAfterCard: the cards and the winner stay in place for
// it, and a second call would count the trick twice.
int32_t TrickWon(EuchreTable& t) {
  EuchreTrick& trick = t.trick;
  const int32_t w = t.IsPlayer(trick.winner) ? trick.winner : t.current;
  ++t.Seat(w).tricks;
  trick.ledSuit = -1;
  trick.highLed = 0;
  trick.highTrump = 0;
  trick.winningCard = Card();
  ++trick.tricksPlayed;
  return w;
}

bool NextAfterCard(EuchreTable& t) {
  EuchreTrick& trick = t.trick;
  if (trick.IsFull()) {
    for (Card c : trick.cards) t.pile.Append(c);
    ClearTrickCards(trick);
    for (EuchreSeat& s : t.seats) {
      s.played = Card();
      s.playedThisTrick = 0;
    }
  }
  // Cards still lying here mean an unfinished trick, so the turn passes on; an emptied trick gives
  // the lead to its winner.
  if (trick.Size() > 0)
    t.current = static_cast<int16_t>(t.NextInPlay(t.current));
  else if (t.IsPlayer(trick.winner))
    t.current = trick.winner;
  return trick.tricksPlayed >= kTricksPerHand;
}

HandScore ScoreHand(EuchreTable& t) {
  HandScore score;
  const int32_t south = t.SouthPlayer(), west = t.WestPlayer();
  // Five tricks between two sides leave exactly one with three or more. Makers with 2 tricks lose
  // to opponents with 3, who score 2 for the euchre.
  score.side = t.TeamTricks(south) >= 3 ? south : west;
  score.tricks = t.TeamTricks(score.side);
  score.makers = t.IsMakerTeam(score.side);
  // Going alone pays 4 only for all five tricks; a lone maker with 3 or 4 still gets 1, and
  // opponents who take all five get 2.
  if (score.tricks >= kTricksPerHand)
    score.points = score.makers && t.alone ? 4 : 2;
  else
    score.points = score.makers ? 1 : 2;
  EuchreSeat& winner = t.Seat(score.side);
  EuchreSeat& partner = t.Seat(t.Partner(score.side));
  winner.lastPoints = static_cast<int16_t>(score.points);
  winner.points = static_cast<int16_t>(winner.points + score.points);
  // Both partners carry the side's score, so the total is copied rather than added again. The
  // losing side's lastPoints stay 0 from the start of the hand.
  partner.lastPoints = winner.lastPoints;
  partner.points = winner.points;
  // Must follow the update of the points, which WinningSide reads.
  t.gameOver = WinningSide(t) >= 0 ? 1 : 0;
  return score;
}

int32_t WinningSide(const EuchreTable& t) {
  const int32_t south = t.SouthPlayer(), west = t.WestPlayer();
  if (t.GetPoints(south) >= t.winningScore) return south;
  if (t.GetPoints(west) >= t.winningScore) return west;
  return -1;
}

}  // namespace euchre
