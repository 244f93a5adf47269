/*
 * Drives a Cribbage table through a game. StartHand clears and counts the hand and ChooseDealer
 * then names the dealer; the deal, both discards, CutStarter, the pegging and three calls of
 * CountNextShow follow, and SettleGame and StartNextGame close the game. The phase is not stored:
 * CurrentPhase derives it from the table, and the legality checks rest on it. Pegged cards stay in
 * the hands, so positions hold during the pegging and the hands can be counted afterwards.
 */
#include "games/cribgin/cribbage/CribbageFlow.h"

#include "engine/Random.h"
#include "games/cribgin/cribbage/CribbageBoard.h"

namespace cribbage {

namespace {

void SwitchTurn(Table& t) { t.current = 1 - t.current; }

void ClearHandFields(Seat& s) {
  s.hand.Clear();
  s.saidGo = 0;
  s.discarded = 0;
  s.cribIndex1 = s.cribIndex2 = -1;
  s.cribRank1 = s.cribRank2 = 0;
  // A limit of 1 rules out no card, since no card counts less than 1.
  s.playLimit = 1;
  s.lastPoints = 0;
  s.lastCard = 0;
}

// Cards come from the high index downwards; an exhausted deck yields a default card and leaves
// nextCard as it is.
PlayingCard DealTop(Table& t) {
  if (t.nextCard < 0) return PlayingCard();
  return t.deck[static_cast<size_t>(t.nextCard--)];
}

bool IsLegalDeal(const Table& t, const Move& m) {
  return CurrentPhase(t) == Phase::kDeal && cribgin::IsWholeDeck(&m[1]);
}

// The seat comes from m[4] and not from the turn, so the two seats may discard in either order,
// but each only once.
bool IsLegalDiscard(const Table& t, const Move& m) {
  if (CurrentPhase(t) != Phase::kDiscard || m[4] >= kSeats) return false;
  const Seat& s = t.At(m[4]);
  return !s.discarded && s.hand.size == kDealtCards && m[2] < kDealtCards && m[3] < kDealtCards &&
         m[2] != m[3];
}

bool IsLegalPlay(const Table& t, const Move& m) {
  if (CurrentPhase(t) != Phase::kPegging) return false;
  const Hand& h = t.Current().hand;
  if (m[2] >= h.size) return false;
  const PlayingCard card = h.At(m[2]);
  // The hand still holds the cards already pegged, so a second play of one has to be refused here.
  return !IsPlayed(t.pegging, card) && Fits(t.pegging, card.PipValue());
}

bool IsLegalGo(const Table& t) {
  return CurrentPhase(t) == Phase::kPegging && !CanPlayAny(t, t.current);
}

void ApplyDeal(Table& t, const Move& m) {
  for (int32_t i = 0; i < cribgin::kDeckSize; ++i)
    t.deck[static_cast<size_t>(i)] = PlayingCard(m[static_cast<size_t>(i + 1)]);
  t.nextCard = kTopOfDeck;
  // The non-dealer gets the first card, then the two alternate.
  int32_t receiver = 1 - t.dealer;
  for (int32_t n = 0; n < kSeats * kDealtCards; ++n, receiver = 1 - receiver)
    t.At(receiver).hand.InsertByRank(DealTop(t));
}

void ApplyDiscard(Table& t, const Move& m) {
  Seat& s = t.At(m[4]);
  const int32_t high = m[2] > m[3] ? m[2] : m[3];
  const int32_t low = m[2] > m[3] ? m[3] : m[2];
  s.cribIndex1 = high;
  s.cribIndex2 = low;
  s.cribRank1 = s.hand.At(high).Rank();
  s.cribRank2 = s.hand.At(low).Rank();
  // The higher position first, so that the lower one stays where it is.
  for (int32_t index : {high, low}) {
    t.crib.InsertByRank(s.hand.At(index));
    s.hand.RemoveAt(index);
  }
  s.discarded = 1;
}

MoveResult ApplyPlay(Table& t, const Move& m) {
  MoveResult r;
  Seat& s = t.Current();
  r.card = s.hand.At(m[2]);
  AddToPile(t.pegging, r.card, t.current);
  r.peg = ScoreLastPlay(t.pegging);
  s.lastPoints = r.peg.Total();
  s.lastCard = r.peg.lastCard;
  r.added = AddScore(t, t.current, r.peg.Total());
  r.peggingOver = t.pegging.AllPlayed();
  // After the last card, or once the game is over, the turn stays where it is.
  if (!r.peggingOver && !t.gameOver) r.turn = AdvanceAfterPlay(t);
  return r;
}

// The current seat says Go.
PegTurn ApplyGo(Table& t) {
  PegTurn turn;
  Seat& other = t.Other();
  const bool otherHolds = UnplayedCount(t, 1 - t.current) > 0;
  // At a count of 28 with only tens and nines left, seat 0 says Go: seat 1's playLimit becomes 4
  // and the turn passes. Seat 1 then says Go too and arrives here, takes 1 point, and seat 0 leads
  // from 0.
  if (other.saidGo) {
    // Neither can play: the last to play was the current seat.
    turn.pointSeat = t.current;
    AddScore(t, t.current, 1);
    RestartCount(t.pegging);
    turn.restarted = 1;
    if (otherHolds) {
      other.saidGo = 0;
      SwitchTurn(t);
      turn.switched = 1;
    }
    return turn;
  }
  // The opponent learns that this seat holds nothing below 32 - count.
  other.playLimit = 32 - t.pegging.count;
  if (otherHolds) {
    t.Current().saidGo = 1;
    SwitchTurn(t);
    turn.switched = 1;
  } else {
    // The opponent played last and is out of cards, so the point is his at once; the current seat
    // keeps the turn and starts the new count.
    turn.pointSeat = 1 - t.current;
    AddScore(t, 1 - t.current, 1);
    RestartCount(t.pegging);
    turn.restarted = 1;
  }
  return turn;
}

}  // namespace

// The options must be set beforehand, as the peg priorities depend on the chosen track. Hands and
// crib are left alone; StartHand clears them.
void ResetForGame(Table& t) {
  for (Seat& s : t.seats) {
    if (!t.options.sevenGameMatch) s.gamesWon = 0;
    s.movingPeg = 0;
    s.score = 0;
    s.pegHoles = {0, 0};
    s.pegPriority = StartPriorities(t, static_cast<int32_t>(&s - t.seats.data()));
    s.saidGo = 0;
    s.discarded = 0;
  }
  t.handsDealt = 0;
  t.gameOver = 0;
}

// Call it after StartHand: a handsDealt of 1 marks the first hand of a game, and any other value
// just passes the deal on. With the opponent option seat 1 deals first in odd games and seat 0 in
// even ones.
void ChooseDealer(Table& t, Random& random) {
  if (t.handsDealt == 1) {
    const bool odd = t.gameNumber % 2 == 1;
    switch (t.options.firstDealer) {
      case kFirstDealerOpponent:
        t.dealer = odd ? 1 : 0;
        break;
      case kFirstDealerRandom:
        t.dealer = static_cast<int32_t>(random.Next(2));
        break;
      default:
        t.dealer = odd ? 0 : 1;
        break;
    }
  } else {
    t.dealer = 1 - t.dealer;
  }
  t.current = t.dealer;
}

void StartHand(Table& t) {
  ++t.handsDealt;
  for (Seat& s : t.seats) ClearHandFields(s);
  t.crib.Clear();
  t.starter = PlayingCard();
  t.pegging = Pegging();
  t.nextCard = kTopOfDeck;
  t.shown = 0;
  t.gameOver = 0;
}

// The order of the tests matters, as each relies on the earlier ones having failed. After one
// discard the crib holds two cards and the phase is still kDiscard; the hands keep their four
// cards to the end, so kDeal does not come back before StartHand.
Phase CurrentPhase(const Table& t) {
  if (t.gameOver) return Phase::kGameOver;
  if (t.handsDealt == 0 || (t.At(0).hand.size == 0 && t.At(1).hand.size == 0 && t.crib.size == 0))
    return Phase::kDeal;
  if (t.crib.size < kCribCards) return Phase::kDiscard;
  if (!t.HasStarter()) return Phase::kCut;
  if (!t.pegging.AllPlayed()) return Phase::kPegging;
  return t.shown < 3 ? Phase::kShow : Phase::kHandOver;
}

int32_t NextDiscarder(const Table& t) {
  if (CurrentPhase(t) != Phase::kDiscard) return -1;
  if (!t.Current().discarded) return t.current;
  return t.Other().discarded ? -1 : 1 - t.current;
}

int32_t CutStarter(Table& t) {
  if (CurrentPhase(t) != Phase::kCut) return 0;
  // The dealer has had the turn since ChooseDealer, but his opponent must lead the pegging.
  if (t.current == t.dealer) SwitchTurn(t);
  t.starter = DealTop(t);
  if (t.starter.Rank() != cribgin::kJack) return 0;
  return AddScore(t, t.dealer, 2);
}

// Expects the current seat to have just played with cards still left to peg. The turn passes if
// the opponent holds cards and has not said Go; otherwise the current seat plays on. At 31 the
// count restarts without a Go point, and an opponent with cards leads.
PegTurn AdvanceAfterPlay(Table& t) {
  PegTurn turn;
  Seat& other = t.Other();
  const bool otherHolds = UnplayedCount(t, 1 - t.current) > 0;
  if (t.pegging.count == kThirtyOne) {
    RestartCount(t.pegging);
    turn.restarted = 1;
    if (otherHolds) {
      other.saidGo = 0;
      SwitchTurn(t);
      turn.switched = 1;
    } else {
      other.saidGo = 1;
    }
  } else if (other.saidGo || !otherHolds) {
    if (other.saidGo && !otherHolds && !CanPlayAny(t, t.current)) {
      turn.pointSeat = t.current;
      AddScore(t, t.current, 1);
      RestartCount(t.pegging);
      turn.restarted = 1;
    } else if (!otherHolds) {
      // An opponent without cards is marked as having said Go. If the current seat cannot play
      // either, its own Go then brings it the point in ApplyGo.
      other.saidGo = 1;
    }
  } else {
    SwitchTurn(t);
    turn.switched = 1;
  }
  return turn;
}

// The options of a network game come before the first deal of a game.
bool IsLegalOptions(const Table& t, const Move& m) {
  return CurrentPhase(t) == Phase::kDeal && t.handsDealt == 1 && m[1] <= kRankOrderDescending &&
         m[2] <= 1 && m[3] <= 1 && m[4] <= kFirstDealerRandom && m[5] < kComputerCharacters;
}

bool IsLegalMove(const Table& t, const Move& m) {
  if (m[0] == kMoveOptions) return IsLegalOptions(t, m);
  if (m[0] == kMoveDeal) return IsLegalDeal(t, m);
  if (m[0] != kMovePlayer) return false;
  switch (m[1]) {
    case kDiscardMove:
      return IsLegalDiscard(t, m);
    case kPlayMove:
      return IsLegalPlay(t, m);
    case kGoMove:
      return IsLegalGo(t);
    default:
      return false;
  }
}

// An illegal move leaves the table untouched and returns a result without `applied` set.
MoveResult ApplyMove(Table& t, const Move& m) {
  MoveResult r;
  if (!IsLegalMove(t, m)) return r;
  r.kind = static_cast<MoveKind>(m[0]);
  r.seat = t.current;
  if (m[0] == kMoveOptions) {
    // The table keeps its own options: a network game's are fixed, the
    // rank order is each player's own (the game reads the computer index).
  } else if (m[0] == kMoveDeal) {
    ApplyDeal(t, m);
  } else if (m[1] == kDiscardMove) {
    r.seat = m[4];
    ApplyDiscard(t, m);
  } else if (m[1] == kPlayMove) {
    // ApplyPlay may pass the turn and returns a fresh result, so the seat is saved first and the
    // kind and seat are filled in again.
    const int32_t seat = t.current;
    r = ApplyPlay(t, m);
    r.kind = kMovePlayer;
    r.seat = seat;
  } else {
    r.turn = ApplyGo(t);
  }
  r.applied = true;
  return r;
}

// Successive calls count the non-dealer's hand, the dealer's hand and the crib. The step is used
// up even without addPoints, in which case the caller has to add the points. Outside the show an
// empty count comes back.
ShowCount CountNextShow(Table& t, bool addPoints) {
  ShowCount c;
  if (CurrentPhase(t) != Phase::kShow) return c;
  const int32_t nonDealer = 1 - t.dealer;
  c.seat = t.shown == 0 ? nonDealer : t.dealer;
  c.crib = t.shown == 2;
  const Hand& h = c.crib ? t.crib : t.At(c.seat).hand;
  for (int32_t i = 0; i < kKeptCards; ++i) c.cards[static_cast<size_t>(i)] = h.At(i);
  c.score = ScoreHand(c.cards.data(), t.starter, c.crib);
  t.current = c.seat;
  ++t.shown;
  if (addPoints) c.added = AddScore(t, c.seat, c.score.Total());
  return c;
}

// Call it once per game, since each call adds the games again. With 6 games won, a win worth 2
// would make 8 and is held at 7.
int32_t SettleGame(Table& t) {
  const int32_t winner = Winner(t);
  if (winner < 0) return 0;
  const int32_t skunk = GameSkunkType(t);
  Seat& w = t.At(winner);
  w.gamesWon += GamesForWin(skunk);
  if (w.gamesWon >= kMatchGames) {
    w.gamesWon = kMatchGames;
    if (t.options.sevenGameMatch) t.matchOver = 1;
  }
  t.current = winner;
  return skunk;
}

void StartNextGame(Table& t) {
  ++t.gameNumber;
  // This must come before matchOver is cleared: in a match ResetForGame keeps gamesWon, so a
  // finished one would carry its games into the next.
  if (t.matchOver || !t.options.sevenGameMatch)
    for (Seat& s : t.seats) s.gamesWon = 0;
  t.matchOver = 0;
  ResetForGame(t);
}

}  // namespace cribbage
