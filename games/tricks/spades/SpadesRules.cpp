/*
 * Moves a game of Spades along by changing the table passed in; nothing is remembered outside it.
 * BeginHand, ApplyDeal and repeated DealNextCard calls fill the hands, ApplyBid takes the bids,
 * and each trick is then PlayCard for every seat, CollectTrick and ClearTrick, in that order.
 * FindCurrentPlayer works out the turn from the table alone and does not store it, while ApplyBid
 * acts on t.current, which the caller must have set. PlayCard does not test legality; IsLegalPlay
 * does. A partnership's score and bags are kept in one seat only, South's or East's.
 */
#include "games/tricks/spades/SpadesRules.h"

#include <algorithm>

#include "games/tricks/TrickTableLayout.h"

namespace spades {
namespace {

using trick::kSeatCount;
using Table = TrickTableState<SpadesSeat>;

int32_t Refuse(int32_t* reason, int32_t why) {
  if (reason) *reason = why;
  return 0;
}

bool ValidSeat(int32_t seat) { return seat >= 0 && seat < kSeatCount; }

void ResetSeat(SpadesSeat& s) {
  s.bid = kNoBid;
  s.doubleNil = 0;
  s.tricks = 0;
  s.played = Card();
  s.ruffComment = 0;
  s.trickComment = 0;
  s.ClearVoids();
  s.hand.Clear();
}

}  // namespace

const char* InvalidPlayText(int32_t reason) {
  switch (reason) {
    case kSpadesNotBroken:
      return "You can't lead a spade until spades have been broken.";
    case kMustFollowSuit:
      return "You must follow suit.";
    default:
      return nullptr;
  }
}

// Worked out from the pile rather than kept as a flag, so TakeBackLastTrick and ResetForHand undo
// it just by moving cards. A spade still on the table does not count until ClearTrick has put it
// on the pile.
bool SpadesBroken(const SpadesTable& t) { return !t.pile.FindCard(0, trick::kSpades).IsNull(); }

int32_t IsLegalPlay(const SpadesTable& t, int32_t seat, Card card, int32_t* reason) {
  if (card.IsNull() || !ValidSeat(seat)) return Refuse(reason, kNoCard);
  const CardList& hand = t.seats[seat].hand;
  if (!hand.Contains(card)) return Refuse(reason, kNoCard);
  if (seat == t.leader) {
    // A leader holding nothing but spades may lead one: with 5 spades in a hand of 5, 5 < 5 is
    // false and the play is allowed.
    if (card.Suit() == trick::kSpades && !SpadesBroken(t) &&
        CountSuit(hand, trick::kSpades) < hand.Size())
      return Refuse(reason, kSpadesNotBroken);
  } else {
    const Card led = t.LedCard();
    if (!led.IsNull() && card.Suit() != led.Suit() && CountSuit(hand, led.Suit()) > 0)
      return Refuse(reason, kMustFollowSuit);
  }
  // Success writes the same value as a missing card, so callers must judge by the return value and
  // read the reason only after a 0.
  if (reason) *reason = kNoCard;
  return 1;
}

Card FirstLegalCard(const SpadesTable& t, int32_t seat) {
  if (!ValidSeat(seat)) return Card();
  // A hand with cards in it yields one: a leader has a plain suit or only spades, and a follower
  // has the led suit or a free choice. Null therefore means an empty hand or a bad seat.
  for (Card c : t.seats[seat].hand)
    if (IsLegalPlay(t, seat, c, nullptr)) return c;
  return Card();
}

int32_t TrickWinner(const SpadesTable& t) { return t.TrickWinner(trick::kSpades); }

// --- Partnerships ------------------------------------------------------------------

int32_t PartnerOf(const SpadesTable& t, int32_t seat) {
  // Positions wrap round the table: 3 + 2 = 5, and 5 % 4 = 1.
  return t.PlayerAtPosition((t.seats[Table::Clamp(seat)].position + 2) % kSeatCount);
}

bool IsNorthSouth(const SpadesTable& t, int32_t seat) {
  return t.seats[Table::Clamp(seat)].position % 2 == 0;
}

int32_t NorthSouthHolder(const SpadesTable& t) { return t.PlayerAtPosition(trick::kSouth); }

int32_t EastWestHolder(const SpadesTable& t) { return t.PlayerAtPosition(trick::kEast); }

int32_t ScoreHolderOf(const SpadesTable& t, int32_t seat) {
  return IsNorthSouth(t, seat) ? NorthSouthHolder(t) : EastWestHolder(t);
}

int16_t TeamScore(const SpadesTable& t, int32_t seat) {
  return t.seats[ScoreHolderOf(t, seat)].score;
}

int16_t TeamBags(const SpadesTable& t, int32_t seat) {
  return t.seats[ScoreHolderOf(t, seat)].bags;
}

int32_t TeamBid(const SpadesTable& t, int32_t seat) {
  return t.seats[Table::Clamp(seat)].bid + t.seats[PartnerOf(t, seat)].bid;
}

int32_t TeamTricks(const SpadesTable& t, int32_t seat) {
  return t.seats[Table::Clamp(seat)].tricks + t.seats[PartnerOf(t, seat)].tricks;
}

bool TeamHasNil(const SpadesTable& t, int32_t seat) {
  return t.seats[Table::Clamp(seat)].BidNil() || t.seats[PartnerOf(t, seat)].BidNil();
}

bool TeamHasPerson(const SpadesTable& t, int32_t seat) {
  return t.seats[Table::Clamp(seat)].IsPerson() || t.seats[PartnerOf(t, seat)].IsPerson();
}

// --- A game and its hands ----------------------------------------------------------

void StartGame(SpadesTable& t) {
  for (SpadesSeat& s : t.seats) {
    s.score = 0;
    s.bags = 0;
  }
  ResetForHand(t);
  t.trickNumber = 0;
  t.handNumber = 1;
  t.dealer = 0;
  t.leader = 1;
  t.personBid = 0;
}

void ResetForHand(SpadesTable& t) {
  for (SpadesSeat& s : t.seats) ResetSeat(s);
  t.pile.Clear();
  // A trick of an earlier hand can no longer be taken back.
  t.previousLeader = -1;
}

void BeginHand(SpadesTable& t) {
  // Later hands must keep the running totals, so only hand 1 clears them.
  if (t.handNumber == 1) {
    for (SpadesSeat& s : t.seats) {
      s.score = 0;
      s.bags = 0;
    }
  }
  ResetForHand(t);
  t.nextCard = static_cast<int16_t>(trick::kDeckSize - 1);
}

bool ApplyDeal(SpadesTable& t, const CardList& order) {
  if (order.Size() != trick::kDeckSize) return false;
  bool seen[256] = {};
  for (Card c : order) {
    // With exactly 52 entries, each a valid code and none repeated, the order must be the whole
    // deck. The table is first written after this loop, which is why a refusal leaves it
    // unchanged.
    if (!IsTrickCardCode(c.code) || seen[c.code]) return false;
    seen[c.code] = true;
  }
  t.deck = order;
  t.nextCard = static_cast<int16_t>(trick::kDeckSize - 1);
  t.trickNumber = 1;
  // Overrides the dealer set by StartGame. From hand 2 on, the dealer left by PassTheDeal stands.
  if (t.handNumber == 1) t.dealer = static_cast<int16_t>(t.PlayerAtPosition(trick::kSouth));
  t.leader = static_cast<int16_t>(t.NextPlayer(t.dealer));
  return true;
}

Card DealNextCard(SpadesTable& t, int32_t receiver) {
  const Card c = t.DealTopCard();
  if (!c.IsNull()) t.seats[Table::Clamp(receiver)].hand.InsertSorted(c);
  return c;
}

int32_t FindCurrentPlayer(const SpadesTable& t) {
  if (t.IsDealing() || t.trickNumber == 0) return Table::Clamp(t.dealer);
  int32_t seat = Table::Clamp(t.leader);
  // Bidding comes before play: while one seat has no bid, this lap returns it and the table cards
  // are not looked at. The second lap starts again from the leader, so the lead falls to him once
  // all have bid.
  for (int32_t k = 0; k < kSeatCount; ++k, seat = t.NextPlayer(seat))
    if (!t.seats[seat].HasBid()) return seat;
  seat = Table::Clamp(t.leader);
  for (int32_t k = 0; k < kSeatCount; ++k, seat = t.NextPlayer(seat))
    if (t.seats[seat].played.IsNull()) return seat;
  return 0;
}

bool AllHaveBid(const SpadesTable& t) {
  return std::all_of(t.seats.begin(), t.seats.end(),
                     [](const SpadesSeat& s) { return s.HasBid(); });
}

bool IsBidValue(int32_t value) {
  return (value >= kNil && value <= kHighestBid) || value == kDoubleNilMark;
}

bool ApplyBid(SpadesTable& t, int32_t value) {
  SpadesSeat& s = t.seats[Table::Clamp(t.current)];
  // Both tests come before any write, so a repeated bid cannot replace the first one or set
  // personBid.
  if (s.HasBid() || !IsBidValue(value)) return false;
  if (s.IsPerson()) t.personBid = 1;
  if (value >= kDoubleNilMark) {
    s.doubleNil = 1;
    // 100 becomes bid 0 with doubleNil set, so the mark itself never enters a sum of bids.
    s.bid = static_cast<int16_t>(value - kDoubleNilMark);
  } else {
    s.bid = static_cast<int16_t>(value);
  }
  return true;
}

// --- Tricks ------------------------------------------------------------------------

void PlayCard(SpadesTable& t, int32_t seat, Card card) {
  SpadesSeat& s = t.seats[Table::Clamp(seat)];
  const Card led = t.LedCard();
  if (seat != t.leader && !led.IsNull() && card.Suit() != led.Suit()) s.SetVoid(led.Suit());
  // Relies on the play being legal: an unbroken spade lead is allowed only from a hand of spades
  // alone. The loop stops at hearts, leaving the spade void unset.
  if (seat == t.leader && card.Suit() == trick::kSpades && !SpadesBroken(t))
    for (int32_t suit = trick::kDiamonds; suit <= trick::kHearts; ++suit) s.SetVoid(suit);
  s.hand.Remove(card);
  s.played = card;
}

int32_t CollectTrick(SpadesTable& t) {
  const int32_t winner = TrickWinner(t);
  if (winner < 0) return winner;
  ++t.seats[winner].tricks;
  // Must be saved before the lead changes hands, as TakeBackLastTrick gives the lead back from it.
  // The cards stay on the table until ClearTrick.
  t.previousLeader = t.leader;
  t.leader = static_cast<int16_t>(winner);
  return winner;
}

void ClearTrick(SpadesTable& t) {
  // The leader is already the winner here, so his card goes on the pile first. TakeBackLastTrick
  // deals the four cards back in this same order; changing one walk without the other would return
  // cards to the wrong hands.
  int32_t seat = Table::Clamp(t.leader);
  for (int32_t k = 0; k < kSeatCount; ++k, seat = t.NextPlayer(seat)) {
    SpadesSeat& s = t.seats[seat];
    if (!s.played.IsNull()) t.pile.Append(s.played);
    s.played = Card();
    s.trickComment = 0;
  }
  ++t.trickNumber;
}

// Turns true only when ClearTrick has counted past the last trick; collecting that trick is not
// enough.
bool IsHandOver(const SpadesTable& t) { return t.trickNumber > kTricksPerHand; }

// --- Taking a trick back and dealing again -----------------------------------------

bool TakeBackLastTrick(SpadesTable& t) {
  bool changed = false;
  // An unfinished trick goes back as well as the finished one before it: with two cards down in
  // trick 5, both return, then the four of trick 4, and the trick number becomes 4.
  for (SpadesSeat& s : t.seats) {
    if (s.played.IsNull()) continue;
    s.hand.InsertSorted(s.played);
    s.played = Card();
    changed = true;
  }
  // The pile's last four cards are the last trick, its winner's card first
  // and the others clockwise from him. Its leader is known only until it is
  // given the lead again, so the trick before it stays on the pile.
  if (t.previousLeader < 0 || t.pile.Size() < trick::kSeatCount) return changed;
  const CardList last = t.pile.Last(trick::kSeatCount);
  const int32_t winner = Table::Clamp(t.leader);
  int32_t seat = winner;
  for (Card c : last) {
    t.seats[seat].hand.InsertSorted(c);
    seat = t.NextPlayer(seat);
  }
  for (int32_t k = 0; k < trick::kSeatCount; ++k) t.pile.Remove(last.At(k));
  if (t.seats[winner].tricks > 0) --t.seats[winner].tricks;
  t.leader = t.previousLeader;
  t.previousLeader = -1;
  if (t.trickNumber > 1) --t.trickNumber;
  return true;
}

// Hands, bids and trick counts are not touched here; ResetForHand clears those. Trick 0 makes
// FindCurrentPlayer name the dealer.
void PrepareRedeal(SpadesTable& t) {
  t.trickNumber = 0;
  t.pile.Clear();
}

// --- The end of a game -------------------------------------------------------------

bool IsGameOver(const SpadesTable& t) {
  for (int32_t holder : {NorthSouthHolder(t), EastWestHolder(t)}) {
    const int16_t score = t.seats[holder].score;
    if (score >= kWinningScore || score <= kLosingScore) return true;
  }
  return false;
}

bool NorthSouthWon(const SpadesTable& t) {
  const int16_t ns = t.seats[NorthSouthHolder(t)].score, ew = t.seats[EastWestHolder(t)].score;
  // Being past a limit is not enough without the better score: at 520 to 540 North-South has not
  // won, and at -310 to -320 it has.
  return (ns >= kWinningScore && ns > ew) || (ew <= kLosingScore && ew < ns);
}

int32_t WinningTeam(const SpadesTable& t) {
  const int16_t ns = t.seats[NorthSouthHolder(t)].score, ew = t.seats[EastWestHolder(t)].score;
  // The two tests cannot both hold, since one needs ns > ew and the other ew > ns. Equal scores
  // give -1 even when IsGameOver is true.
  if (NorthSouthWon(t)) return 0;
  if ((ew >= kWinningScore && ew > ns) || (ns <= kLosingScore && ns < ew)) return 1;
  return -1;
}

void PassTheDeal(SpadesTable& t) { t.dealer = static_cast<int16_t>(t.NextPlayer(t.dealer)); }

// Raising the number past 1 is what makes BeginHand keep the scores and ApplyDeal keep the dealer.
void NextHand(SpadesTable& t) {
  ++t.handNumber;
  t.trickNumber = 0;
}

}  // namespace spades
