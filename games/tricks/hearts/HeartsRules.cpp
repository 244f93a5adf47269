/*
 * Drives a hand of Hearts by changing one HeartsTable that the caller owns; nothing is kept here
 * between calls. A hand runs from ResetForHand through ApplyDeal, DealNextCard and AfterDeal,
 * then, if cards are passed, MarkPassed, ExchangePassedCards and LeadWithTwoOfClubs. Each trick is
 * played with PlayCard, then ScoreTrick, CollectTrick and EndTrick in that order, since each
 * relies on what the one before left on the table or in the leader. ScoreHand must read the hand
 * points before the next ResetForHand clears them. TakeBackLastTrick undoes a trick from the pile
 * order, the previous leader and the knowledge RememberTrickStart saved.
 */
#include "games/tricks/hearts/HeartsRules.h"

#include <algorithm>

#include "games/tricks/TrickTableLayout.h"

namespace hearts {
namespace {

using trick::kSeatCount;

// Added to the giver's position modulo 4, in the order SOUTH, WEST, NORTH, EAST: left from SOUTH
// (0) is 1, WEST; right is 3, EAST.
constexpr int32_t kPassOffsets[4] = {1, 3, 2, 1};  // left, right, across; hold counts as left

int32_t HeartsCount(const CardList& cards) { return CountSuit(cards, trick::kHearts); }

int32_t HeartsOnTable(const HeartsTable& t) {
  int32_t n = 0;
  for (const HeartsSeat& s : t.seats)
    if (s.played.Suit() == trick::kHearts) ++n;
  return n;
}

// The hearts of a hand, plus the queen of spades when she counts with them.
int32_t HeartLikeCards(const HeartsTable& t, const CardList& hand) {
  int32_t n = HeartsCount(hand);
  if (t.options.queenBreaks && hand.Contains(kQueenOfSpades)) ++n;
  return n;
}

// Always returns 0, so a refusal is one return statement; callers that need no reason pass null.
int32_t Refuse(int32_t* reason, int32_t why) {
  if (reason) *reason = why;
  return 0;
}

}  // namespace

const char* InvalidPlayText(int32_t reason) {
  switch (reason) {
    case kHeartsNotBroken:
      return "You can't lead a heart until hearts have been broken.";
    case kMustFollowSuit:
      return "You must follow suit.";
    case kNoHeartOnFirstTrick:
      return "You cannot play a heart in the first trick.";
    case kNoQueenOnFirstTrick:
      return "You cannot play the queen of spades in the first trick.";
    case kMustLeadTwoOfClubs:
      return "You must lead the 2 of Clubs.";
    default:
      return nullptr;
  }
}

bool HeartsBroken(const HeartsTable& t) {
  if (t.options.queenBreaks && t.pile.Contains(kQueenOfSpades)) return true;
  // A single heart on the table does not count yet; it does once EndTrick has moved it to the
  // pile.
  return HeartsOnTable(t) >= 2 || HeartsCount(t.pile) > 0;
}

// Tests the card against the hand, leader, trick and options, but not whether it is the seat's
// turn. The checks run from strictest to loosest, so the reason given is that of the first rule
// broken.
int32_t IsLegalPlay(const HeartsTable& t, int32_t seat, Card card, int32_t* reason) {
  if (card.IsNull() || seat < 0 || seat >= kSeatCount) return Refuse(reason, kNoCard);
  const CardList& hand = t.seats[seat].hand;
  if (!hand.Contains(card)) return Refuse(reason, kNoCard);
  const bool leader = seat == t.leader;
  // The leader must already hold the two of clubs here, or every card would be refused.
  // LeadWithTwoOfClubs therefore has to run before the first play, and after any exchange.
  if (leader && t.trickNumber == 1 && t.options.twoLeads && card != kTwoOfClubs)
    return Refuse(reason, kMustLeadTwoOfClubs);
  // When n equals size the hand holds nothing but heart-like cards, and the bans on hearts below
  // give way so that the player can still move.
  const int32_t n = HeartLikeCards(t, hand);
  const int32_t size = hand.Size();
  if (!leader) {
    const Card led = t.LedCard();
    if (!led.IsNull() && card.Suit() != led.Suit() && CountSuit(hand, led.Suit()) > 0)
      return Refuse(reason, kMustFollowSuit);
  } else if (card.Suit() == trick::kHearts && !HeartsBroken(t) && n < size) {
    return Refuse(reason, kHeartsNotBroken);
  }
  // Reached only by cards that lead or follow legally, for example by a player void in clubs. With
  // queenBreaks off, a hand of 12 hearts and the queen of spades has n = 12 < 13, so hearts are
  // refused and the queen may go; with it on, n = 13 and any of them may go.
  if (t.trickNumber == 1 && !t.options.heartsFirst && n < size) {
    if (card.Suit() == trick::kHearts) return Refuse(reason, kNoHeartOnFirstTrick);
    if (card == kQueenOfSpades && t.options.queenBreaks)
      return Refuse(reason, kNoQueenOnFirstTrick);
  }
  if (reason) *reason = kNoCard;
  return 1;
}

Card FirstLegalCard(const HeartsTable& t, int32_t seat) {
  if (seat < 0 || seat >= kSeatCount) return Card();
  for (Card c : t.seats[seat].hand)
    if (IsLegalPlay(t, seat, c, nullptr)) return c;
  return Card();
}

// --- Passing -----------------------------------------------------------------------

int32_t EffectivePassDirection(const HeartsTable& t) {
  if (t.options.passAlternates) return t.passDirection == kHold ? -1 : t.passDirection;
  if (t.options.passLeft) return kPassLeft;
  return -1;
}

int32_t PassReceiver(const HeartsTable& t, int32_t seat) {
  // When no cards are passed the direction is -1, which the clamp turns into 0, left; callers
  // learn whether there is a pass from EffectivePassDirection.
  const int32_t direction = std::clamp<int32_t>(EffectivePassDirection(t), 0, 3);
  const int32_t position =
      (t.seats[TrickTableState<HeartsSeat>::Clamp(seat)].position + kPassOffsets[direction]) %
      kSeatCount;
  return t.PlayerAtPosition(position);
}

bool ToggleTrayCard(HeartsTable& t, int32_t seat, Card card) {
  HeartsSeat& s = t.seats[TrickTableState<HeartsSeat>::Clamp(seat)];
  auto inTray = std::find(s.tray.begin(), s.tray.end(), card);
  // Free slots hold the null card, so without the null test a null argument would match an empty
  // slot and be put into the hand.
  if (!card.IsNull() && inTray != s.tray.end()) {
    // Taking A out of A, B, C first gives B, C, C, and clearing the last slot leaves B, C and a
    // free one.
    std::move(inTray + 1, s.tray.end(), inTray);
    s.tray.back() = Card();
    s.hand.InsertSorted(card);
    return true;
  }
  auto free = std::find(s.tray.begin(), s.tray.end(), Card());
  if (free == s.tray.end() || !s.hand.Remove(card)) return false;
  *free = card;
  return true;
}

void MarkPassed(HeartsTable& t, int32_t seat, const Card (&cards)[kTraySlots]) {
  HeartsSeat& s = t.seats[TrickTableState<HeartsSeat>::Clamp(seat)];
  for (Card c : cards) {
    // Cards already chosen into the tray are skipped, so the result is the same whether the tray
    // was filled beforehand with ToggleTrayCard or is filled here.
    if (c.IsNull() || std::find(s.tray.begin(), s.tray.end(), c) != s.tray.end()) continue;
    auto free = std::find(s.tray.begin(), s.tray.end(), Card());
    if (free != s.tray.end() && s.hand.Remove(c)) *free = c;
  }
  s.passed = 1;
}

bool AllPassed(const HeartsTable& t) {
  return std::all_of(t.seats.begin(), t.seats.end(),
                     [](const HeartsSeat& s) { return s.passed != 0; });
}

// The passed flags stay set, so FindCurrentPlayer goes on to the play of the cards afterwards.
std::vector<PassedCard> ExchangePassedCards(HeartsTable& t) {
  std::vector<PassedCard> moves;
  for (int32_t from = 0; from < kSeatCount; ++from) {
    const int32_t to = PassReceiver(t, from);
    for (Card& c : t.seats[from].tray) {
      if (c.IsNull()) continue;
      moves.push_back({c, from, to});
      c = Card();
    }
  }
  for (const PassedCard& m : moves) t.seats[m.to].hand.InsertSorted(m.card);
  return moves;
}

int32_t HolderOf(const HeartsTable& t, Card card) {
  for (int32_t i = 0; i < kSeatCount; ++i)
    if (t.seats[i].hand.Contains(card)) return i;
  return -1;
}

void LeadWithTwoOfClubs(HeartsTable& t) {
  if (!t.options.twoLeads) return;
  // Only hands are searched, not trays: while the two lies in a tray no holder is found and the
  // leader stays as it was.
  const int32_t holder = HolderOf(t, kTwoOfClubs);
  if (holder >= 0) t.leader = static_cast<int16_t>(holder);
}

// --- A game and its hands ----------------------------------------------------------

void StartGame(HeartsTable& t, const Options& options) {
  for (HeartsSeat& s : t.seats) s.total = 0;
  t.pile.Clear();
  t.trickNumber = 0;
  t.handNumber = 1;
  t.dealer = 0;
  t.leader = 1;
  t.passDirection = kPassLeft;
  t.options = options;
  t.personMoved = 0;
}

void ResetForHand(HeartsTable& t) {
  for (HeartsSeat& s : t.seats) {
    s.hand.Clear();
    s.tray.fill(Card());
    s.played = Card();
    s.passed = 0;
    s.lastTrickPoints = 0;
    s.handPoints = 0;
    s.ClearVoids();
    s.moonTarget = -1;
  }
  t.nextCard = static_cast<int16_t>(trick::kDeckSize - 1);
  t.pile.Clear();
  // A trick of the last hand can no longer be taken back.
  t.previousLeader = -1;
}

void ApplyDeal(HeartsTable& t, const CardList& order) {
  t.deck = order;
  t.nextCard = static_cast<int16_t>(order.Size() - 1);
  t.trickNumber = 1;
  // South may sit in any seat, so the first dealer is found by position. On later hands ScoreHand
  // has already moved the dealer on.
  if (t.handNumber == 1) t.dealer = static_cast<int16_t>(t.PlayerAtPosition(trick::kSouth));
  t.leader = static_cast<int16_t>(t.NextPlayer(t.dealer));
}

Card DealNextCard(HeartsTable& t, int32_t receiver) {
  const Card c = t.DealTopCard();
  if (!c.IsNull()) t.seats[TrickTableState<HeartsSeat>::Clamp(receiver)].hand.InsertSorted(c);
  return c;
}

bool AfterDeal(HeartsTable& t) {
  if (EffectivePassDirection(t) >= 0) return true;
  // Without this FindCurrentPlayer would go on naming seats that still have to pass.
  for (HeartsSeat& s : t.seats) s.passed = 1;
  LeadWithTwoOfClubs(t);
  return false;
}

int32_t FindCurrentPlayer(const HeartsTable& t) {
  if (t.IsDealing() || t.trickNumber == 0) return t.dealer;
  // Passing comes wholly before play: with leader 2, and seats 2 and 3 passed, seat 0 is next.
  // Only when all four have passed does the second scan look for a seat without a table card.
  int32_t seat = t.leader;
  for (int32_t k = 0; k < kSeatCount; ++k, seat = t.NextPlayer(seat))
    if (!t.seats[seat].passed) return seat;
  seat = t.leader;
  for (int32_t k = 0; k < kSeatCount; ++k, seat = t.NextPlayer(seat))
    if (t.seats[seat].played.IsNull()) return seat;
  return 0;
}

// --- Tricks ------------------------------------------------------------------------

void PlayCard(HeartsTable& t, int32_t seat, Card card) {
  HeartsSeat& s = t.seats[TrickTableState<HeartsSeat>::Clamp(seat)];
  const bool leading = seat == t.leader;
  const bool broken = HeartsBroken(t);
  const Card led = t.LedCard();
  s.hand.Remove(card);
  s.played = card;
  if (leading) {
    if (card.Suit() == trick::kHearts && !broken) {
      s.SetVoid(trick::kDiamonds);
      s.SetVoid(trick::kClubs);
      s.SetVoid(trick::kSpades);
    }
  } else if (!led.IsNull() && card.Suit() != led.Suit()) {
    // IsLegalPlay refuses a card off the led suit while the hand still has one of it, so a legal
    // discard proves the void.
    s.SetVoid(led.Suit());
  }
}

int32_t PointsOf(const CardList& cards) {
  return HeartsCount(cards) + (cards.Contains(kQueenOfSpades) ? kQueenPoints : 0);
}

int32_t ScoreTrick(HeartsTable& t) {
  const int32_t winner = t.TrickWinner();
  if (winner < 0) return winner;
  HeartsSeat& w = t.seats[winner];
  // Read from the table cards, so this must run before EndTrick clears them.
  w.lastTrickPoints = static_cast<int16_t>(PointsOf(t.TableCards()));
  w.handPoints = static_cast<int16_t>(w.handPoints + w.lastTrickPoints);
  return winner;
}

void CollectTrick(HeartsTable& t, int32_t winner) {
  t.previousLeader = t.leader;
  if (winner >= 0) t.leader = static_cast<int16_t>(winner);
}

void EndTrick(HeartsTable& t) {
  // CollectTrick must have set the new leader by now: when seat 2 wins, the pile receives the
  // cards of seats 2, 3, 0, 1, the order TakeBackLastTrick relies on to return each card to its
  // owner.
  int32_t seat = t.leader;
  for (int32_t k = 0; k < kSeatCount; ++k, seat = t.NextPlayer(seat)) {
    HeartsSeat& s = t.seats[seat];
    if (!s.played.IsNull()) t.pile.Append(s.played);
    s.played = Card();
  }
  ++t.trickNumber;
}

HandResult ScoreHand(HeartsTable& t) {
  HandResult result;
  t.dealer = static_cast<int16_t>(t.NextPlayer(t.dealer));
  t.pile.Clear();
  // The shooter must be known before any total changes. If seat 1 took all 26, seats 0, 2 and 3
  // each gain 26 and seat 1 gains nothing.
  for (int32_t i = 0; i < kSeatCount; ++i)
    if (t.seats[i].handPoints == kPointsPerHand) result.moonShooter = i;
  for (int32_t i = 0; i < kSeatCount; ++i) {
    HeartsSeat& s = t.seats[i];
    if (result.moonShooter < 0)
      s.total = static_cast<int16_t>(s.total + s.handPoints);
    else if (i != result.moonShooter)
      s.total = static_cast<int16_t>(s.total + kPointsPerHand);
  }
  return result;
}

bool IsGameOver(const HeartsTable& t) {
  return std::any_of(t.seats.begin(), t.seats.end(),
                     [](const HeartsSeat& s) { return s.total >= kGameOverTotal; });
}

GameResult GameOverResult(const HeartsTable& t) {
  GameResult r;
  // The strict comparison keeps the earliest seat on equal totals: with 100, 40, 40, 70 seat 1
  // wins, seat 2 makes it a tie, and seat 2 speaks if it is a computer.
  for (int32_t i = 1; i < kSeatCount; ++i)
    if (t.seats[i].total < t.seats[r.winner].total) r.winner = i;
  r.speaker = r.winner;
  int32_t tiedComputer = -1;
  for (int32_t i = 0; i < kSeatCount; ++i) {
    if (i == r.winner || t.seats[i].total != t.seats[r.winner].total) continue;
    r.tie = true;
    if (tiedComputer < 0 && !t.seats[i].IsPerson()) tiedComputer = i;
  }
  if (tiedComputer >= 0) r.speaker = tiedComputer;
  return r;
}

void NextHand(HeartsTable& t) {
  ++t.handNumber;
  t.trickNumber = 0;
  if (t.options.passAlternates) t.passDirection = static_cast<int16_t>((t.passDirection + 1) % 4);
}

int16_t PassDirectionOfHand(int32_t handNumber) {
  // Hands 1 to 4 give 0 to 3 and hand 5 starts again at 0; numbers below 1 count as hand 1. This
  // matches NextHand stepping from left with passAlternates set.
  return static_cast<int16_t>(((std::max(handNumber, 1) - 1) % 4));
}

// --- Taking a trick back -----------------------------------------------------------

void RememberTrickStart(const HeartsTable& t, TakeBackMemory& memory) {
  // Must be called before PlayCard: once the first card lies on the table nothing is saved, and
  // the voids may already have changed.
  if (t.CardsOnTable() != 0) return;
  memory.previous = memory.current;
  TrickKnowledge& k = memory.current;
  k.valid = true;
  for (int32_t i = 0; i < kSeatCount; ++i) {
    std::copy(std::begin(t.seats[i].voids), std::end(t.seats[i].voids), k.voids[i]);
    k.moonTargets[i] = t.seats[i].moonTarget;
    k.lastTrickPoints[i] = t.seats[i].lastTrickPoints;
  }
}

bool TakeBackLastTrick(HeartsTable& t, TakeBackMemory& memory) {
  const bool tableCards = t.CardsOnTable() > 0;
  // Only one previous leader is remembered, so only the last complete
  // trick can be taken back, and only once.
  const bool pileTrick = t.pile.Size() >= kSeatCount && t.previousLeader >= 0;
  if (!tableCards && !pileTrick) return false;
  // The knowledge of the trick being returned to: the one on the table
  // when no complete trick can be taken back, else the last complete one.
  TrickKnowledge restore = pileTrick && tableCards ? memory.previous : memory.current;
  // The table has to be emptied first, because the pile's cards are put into the same played slots
  // below and would overwrite these.
  for (HeartsSeat& s : t.seats) {
    if (!s.played.IsNull()) s.hand.InsertSorted(s.played);
    s.played = Card();
  }
  if (pileTrick) {
    // The pile holds each trick clockwise from its winner, who leads now.
    const CardList last = t.pile.Last(kSeatCount);
    int32_t seat = t.leader;
    for (int32_t k = 0; k < kSeatCount; ++k, seat = t.NextPlayer(seat))
      t.seats[seat].played = last.At(k);
    const int32_t winner = t.TrickWinner();
    if (winner >= 0) {
      HeartsSeat& w = t.seats[winner];
      // Uses the points of the trick being undone, so it has to come before lastTrickPoints is
      // restored below: 17 hand points with 14 from this trick go back to 3.
      w.handPoints = static_cast<int16_t>(w.handPoints - w.lastTrickPoints);
    }
    for (HeartsSeat& s : t.seats) {
      s.hand.InsertSorted(s.played);
      s.played = Card();
    }
    for (int32_t k = 0; k < kSeatCount; ++k) t.pile.Remove(last.At(k));
    t.leader = t.previousLeader;
    t.previousLeader = -1;
    if (t.trickNumber > 1) --t.trickNumber;
  }
  // Without a valid memory the voids, moon beliefs and last-trick points stay as they are, though
  // the cards have still gone back.
  if (restore.valid) {
    for (int32_t i = 0; i < kSeatCount; ++i) {
      std::copy(std::begin(restore.voids[i]), std::end(restore.voids[i]), t.seats[i].voids);
      t.seats[i].moonTarget = restore.moonTargets[i];
      // Undoing only an unfinished trick leaves these alone, as ScoreTrick has not yet run for it.
      if (pileTrick) t.seats[i].lastTrickPoints = restore.lastTrickPoints[i];
    }
  }
  // The table now stands at the start of the restored trick, so its knowledge becomes the current
  // one and nothing earlier is left to return to.
  memory.current = restore;
  memory.previous = TrickKnowledge();
  return true;
}

const char* PositionName(int32_t position) {
  static const char* const kNames[] = {"SOUTH", "WEST", "NORTH", "EAST"};
  return position >= 0 && position < kSeatCount ? kNames[position] : "Error";
}

}  // namespace hearts
