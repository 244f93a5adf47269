/*
 * Builds the byte moves of Gin Rummy and carries a table's state through a hand, a game and a
 * match. StartHand must run before Deal, which fills the hands and opens the upcard phase; from
 * there CheckMove judges a move and ApplyMove carries it out. A discard leaves the turn open, so
 * the caller asks NextAfterDiscard what follows, and a knock then goes through CheckKnock to
 * ScoreHand or RefuseKnock.
 */
#include "games/cribgin/gin/GinRules.h"

#include <algorithm>

#include "games/cribgin/PlayingCard.h"

namespace gin {

namespace {

constexpr int32_t kDealtCards = 2 * kHandSize;

bool HoldsEachCardOnce(const CardList& order) {
  if (order.Size() != kDeckSize) return false;
  uint8_t codes[kDeckSize];
  for (int32_t i = 0; i < kDeckSize; ++i) codes[i] = order.At(i).code;
  return cribgin::IsWholeDeck(codes);
}

}  // namespace

// --- Moves -------------------------------------------------------------------------

GinMove SettingsMove(int32_t gameType) {
  GinMove m;
  m.bytes[0] = kMoveSettings;
  m.bytes[kGameTypeByte] = static_cast<uint8_t>(gameType);
  return m;
}

// Card i travels in byte 1 + i, so a full deck takes bytes 1 to 52 and ends just before
// kGameTypeByte.
GinMove DealMove(const CardList& deckOrder) {
  GinMove m;
  m.bytes[0] = kMoveDeal;
  for (int32_t i = 0; i < kDeckSize && i < deckOrder.Size(); ++i)
    m.bytes[static_cast<size_t>(1 + i)] = deckOrder.At(i).code;
  return m;
}

GinMove PassMove() {
  GinMove m;
  m.bytes[0] = kMovePass;
  return m;
}

GinMove GetCardMove(bool fromStock) {
  GinMove m;
  m.bytes[0] = kMoveGetCard;
  m.bytes[kSourceByte] = fromStock ? 1 : 0;
  return m;
}

GinMove DiscardMove(Card card, bool knock) {
  GinMove m;
  m.bytes[0] = kMoveDiscard;
  m.bytes[kCardByte] = card.code;
  m.bytes[kKnockByte] = knock ? 1 : 0;
  return m;
}

CardList DealOrder(const GinMove& move) {
  CardList order;
  for (int32_t i = 0; i < kDeckSize; ++i) order.Append(Card(move.bytes[static_cast<size_t>(1 + i)]));
  return order;
}

// --- Match, game and hand ----------------------------------------------------------

int32_t KnockLimitFor(int32_t gameType, int32_t upcardRank) {
  // A rank below 1 means no known upcard, like the -1 StartHand sets. In Oklahoma Gin a 7 gives 7
  // and a king, rank 13, is cut to 10; the ace is taken out first because the minimum would make
  // it 1, not 0.
  if (gameType != kOklahomaGin || upcardRank < 1) return kGinKnockLimit;
  if (upcardRank == 1) return 0;
  return std::min(upcardRank, kGinKnockLimit);
}

void NewMatch(GinTableState& t, const Options& options) {
  t.options = options;
  for (GinSeat& s : t.seats) {
    s.scores = GinScores();
  }
  t.dealer = 0;
  t.current = 0;
  t.phase = kBetweenHands;
}

void ResetGameScores(GinTableState& t) {
  for (GinSeat& s : t.seats) s.scores.ClearGame();
}

void StartHand(GinTableState& t) {
  for (GinSeat& s : t.seats) {
    s.hand.Clear();
    // Both seats still owe an answer to the upcard. ApplyMove clears the mover's flag, and a pass
    // made when the other's flag is already clear opens the draw.
    s.awaiting = 1;
    s.passedUpcard = Card();
    s.scores.ClearHand();
  }
  t.discard.Clear();
  t.playedCards.Clear();
  t.phase = kBetweenHands;
  t.current = t.dealer;
  t.drawAllowed = 0;
  t.upcardRank = -1;
  t.upcardSuit = -1;
  t.knockLimit = kGinKnockLimit;
  t.turnCount = 0;
  t.turnToggle = 1;
  t.drawnFromStock = -1;
  t.knockPending = 0;
  t.knocker = -1;
}

// turnCount rises on every second switch: from StartHand's toggle of 1, the switch in Deal gives
// toggle 0 and count 0, the next one, to the dealer, toggle 1 and count 1.
void SwitchPlayer(GinTableState& t) {
  t.current = t.Other(t.current);
  t.turnToggle = t.turnToggle ? 0 : 1;
  if (t.turnToggle == 1) ++t.turnCount;
}

void AddToHand(GinTableState& t, int32_t seat, Card card) {
  GinSeat& s = t.seats[seat == 1 ? 1 : 0];
  s.hand.Append(card);
  // Deal keeps the phase at kBetweenHands while it hands out cards, so even a person who sorts by
  // hand starts in rank order.
  if (t.options.manualSort && !s.isComputer && t.phase != kBetweenHands) return;
  s.hand = SortByRank(s.hand);
}

// The order is tested before the first write, so a refused deal has no effect. Cards are added to
// the hands without emptying them, which is why StartHand must come first.
bool Deal(GinTableState& t, const CardList& deckOrder) {
  if (!HoldsEachCardOnce(deckOrder)) return false;
  t.deck = deckOrder;
  // nextCard is the index of the next card to leave the deck. Twenty cards go out from index 51
  // down to 32, the upcard is 31, and indexes 30 to 0 remain as the stock.
  t.nextCard = kDeckSize - 1;
  t.phase = kBetweenHands;
  int32_t seat = t.Other(t.dealer);
  for (int32_t k = 0; k < kDealtCards; ++k, seat = t.Other(seat)) AddToHand(t, seat, t.deck.At(t.nextCard--));
  const Card upcard = t.deck.At(t.nextCard--);
  t.discard.Clear();
  t.discard.Append(upcard);
  t.drawnFromStock = 1;
  if (t.options.gameType == kOklahomaGin) {
    t.upcardRank = upcard.Rank();
    t.upcardSuit = upcard.Suit();
  }
  t.knockLimit = KnockLimitFor(t.options.gameType, t.upcardRank);
  t.current = t.dealer;
  SwitchPlayer(t);
  t.phase = kUpcard;
  return true;
}

// --- Moves of a turn ---------------------------------------------------------------

Refusal CheckMove(const GinTableState& t, const GinMove& move) {
  const GinSeat& s = t.Current();
  switch (move.Kind()) {
    case kMovePass:
      return t.phase == kUpcard ? Refusal::kNone : Refusal::kWrongPhase;
    case kMoveGetCard: {
      const uint8_t source = move.bytes[kSourceByte];
      if (source > 1) return Refusal::kBadFlag;
      if (s.hand.Size() != kHandSize) return Refusal::kWrongPhase;
      if (source == 1) {
        if (t.phase != kDraw) return Refusal::kWrongPhase;
        return t.StockCount() > 0 ? Refusal::kNone : Refusal::kEmptyPile;
      }
      if (t.phase != kUpcard && t.phase != kDraw) return Refusal::kWrongPhase;
      return t.discard.Empty() ? Refusal::kEmptyPile : Refusal::kNone;
    }
    case kMoveDiscard: {
      if (t.phase != kUpcardDiscard && t.phase != kDiscard) return Refusal::kWrongPhase;
      if (move.bytes[kKnockByte] > 1) return Refusal::kBadFlag;
      const uint8_t code = move.bytes[kCardByte];
      if (!IsGinCardCode(code)) return Refusal::kUnknownCard;
      // After a discard the phase stays as it is until NextAfterDiscard runs; the hand is then one
      // card short, so this stops a second discard.
      if (s.hand.Size() != kFullHand) return Refusal::kWrongPhase;
      return s.hand.Contains(Card(code)) ? Refusal::kNone : Refusal::kNotInHand;
    }
    default:
      return Refusal::kUnknownKind;
  }
}

bool ApplyMove(GinTableState& t, const GinMove& move) {
  if (!IsLegalMove(t, move)) return false;
  GinSeat& s = t.Current();
  const bool otherAwaiting = t.seats[t.Other(t.current)].awaiting != 0;
  s.awaiting = 0;
  switch (move.Kind()) {
    case kMovePass:
      s.passedUpcard = t.DiscardTop();
      // The first pass finds the other seat still awaiting and leaves the choice to the dealer.
      // The dealer's pass opens the draw, and the switch gives it to the non-dealer.
      if (!otherAwaiting) t.phase = kDraw;
      t.drawAllowed = 0;
      SwitchPlayer(t);
      break;
    case kMoveGetCard: {
      Card card;
      if (move.bytes[kSourceByte] == 1) {
        card = t.deck.At(t.nextCard--);
        t.drawnFromStock = 1;
      } else {
        card = t.DiscardTop();
        t.discard.Remove(card);
        t.drawnFromStock = 0;
      }
      // Relies on the order of the phase values: kUpcard must be followed directly by
      // kUpcardDiscard, and kDraw by kDiscard.
      ++t.phase;
      t.drawAllowed = 0;
      AddToHand(t, t.current, card);
      break;
    }
    case kMoveDiscard: {
      const Card card(move.bytes[kCardByte]);
      s.hand.Remove(card);
      // The pile is rebuilt because Append adds at the end, while the newest discard has to come
      // first.
      CardList pile;
      pile.Append(card);
      for (Card c : t.discard) pile.Append(c);
      t.discard = pile;
      if (move.bytes[kKnockByte] == 1) {
        t.knockPending = 1;
        t.knocker = t.current;
      }
      break;
    }
    default:
      return false;
  }
  return true;
}

// The knock is looked at before the stock, so it still counts when the stock has run down. Turn
// and phase change only when play goes on.
AfterDiscard NextAfterDiscard(GinTableState& t) {
  if (t.knockPending) return AfterDiscard::kKnock;
  if (t.StockCount() <= kDrawHandStock) return AfterDiscard::kDrawHand;
  SwitchPlayer(t);
  t.phase = kDraw;
  return AfterDiscard::kNextTurn;
}

// RefuseKnock has to run first: the knock flag is not looked at here, and left set it would turn
// the next discard into a knock.
AfterDiscard ContinueAfterRefusedKnock(GinTableState& t) {
  if (t.StockCount() <= kDrawHandStock) return AfterDiscard::kDrawHand;
  SwitchPlayer(t);
  t.phase = kDraw;
  return AfterDiscard::kNextTurn;
}

CardList OrderOf(const cribgin::DeckOrder& deck) {
  CardList order;
  for (cribgin::PlayingCard c : deck) order.Append(Card(c.code));
  return order;
}

CardList FreshOrder() { return OrderOf(cribgin::FreshDeck()); }

CardList ShuffledOrder(Random& random) { return OrderOf(cribgin::ShuffledDeck(random)); }

// --- The knock ---------------------------------------------------------------------

ShowDown AnalyseShowDown(const GinTableState& t, int32_t knockerSeat) {
  const int32_t k = knockerSeat == 1 ? 1 : 0;
  ShowDown sd;
  sd.knocker = MeldAnalysis::Of(t.seats[k].hand);
  sd.knockerMelds = sd.knocker.GroupMelds();
  sd.other = MeldAnalysis::Of(t.seats[t.Other(k)].hand,
                              sd.knocker.deadwood != 0 ? &sd.knockerMelds : nullptr);
  return sd;
}

KnockCheck CheckKnock(const GinTableState& t, bool networkGame) {
  KnockCheck check;
  if (t.knocker < 0) return check;
  const ShowDown sd = AnalyseShowDown(t, t.knocker);
  check.deadwood = sd.knocker.deadwood;
  if (sd.knocker.deadwood <= t.knockLimit) {
    check.stands = true;
    return check;
  }
  // Set for whichever seat knocked, even if the knock stands after all. With a limit of 10, a
  // person's 14 against 9 stands outside network play and is scored as an undercut; 14 against 20
  // is refused.
  check.overLimit = true;
  const bool person = !t.seats[t.knocker].isComputer;
  check.stands = !networkGame && person && sd.knocker.deadwood >= sd.other.deadwood;
  return check;
}

void RefuseKnock(GinTableState& t, bool networkGame) {
  if (!networkGame && t.knocker >= 0 && !t.seats[t.knocker].isComputer) {
    CardList seen = t.seats[t.knocker].hand;
    for (Card c : t.playedCards)
      if (!seen.Contains(c)) seen.Append(c);
    t.playedCards = seen;
  }
  t.knockPending = 0;
  t.knocker = -1;
}

// Tests the limit alone, on a copy of the hand, so it is false even for a person's knock that
// CheckKnock would let stand as an undercut.
bool KnockWouldStand(const GinTableState& t, int32_t seat, Card card) {
  CardList rest = t.seats[seat == 1 ? 1 : 0].hand;
  if (!rest.Remove(card)) return false;
  return MeldAnalysis::Of(rest).deadwood <= t.knockLimit;
}

// --- Scoring -----------------------------------------------------------------------

namespace {

// Needs gameScore and handsWon with the last hand already added. A winner with 112 points and 4
// hands against 40 points and 2 hands gets 112 + 100 + 100 - (40 + 50) = 222, and only his match
// total changes.
void EndGame(GinTableState& t, HandResult& r) {
  GinScores& s0 = t.seats[0].scores;
  GinScores& s1 = t.seats[1].scores;
  r.gameOver = true;
  r.gameWinner = s0.gameScore > s1.gameScore ? 0 : 1;
  GinScores& w = t.seats[r.gameWinner].scores;
  GinScores& l = t.seats[t.Other(r.gameWinner)].scores;
  w.gameBonus = kGameBonus;
  // The shutout bonus leaves the boxes out: a game score of 105 gives 105 + 100 = 205.
  if (l.handsWon == 0) {
    r.shutout = true;
    w.shutoutBonus = w.gameScore + w.gameBonus;
  }
  s0.boxBonus = s0.handsWon * kBoxBonus;
  s1.boxBonus = s1.handsWon * kBoxBonus;
  ++w.gamesWon;
  w.gameTotal = w.gameScore + w.gameBonus + w.boxBonus + w.shutoutBonus - (l.gameScore + l.boxBonus);
  w.matchTotal += w.gameTotal;
}

}  // namespace

HandResult ScoreHand(GinTableState& t) {
  HandResult r;
  r.knocker = t.knocker == 1 ? 1 : 0;
  const ShowDown sd = AnalyseShowDown(t, r.knocker);
  const int32_t other = t.Other(r.knocker);
  const MeldAnalysis* analyses[kSeats];
  analyses[r.knocker] = &sd.knocker;
  analyses[other] = &sd.other;
  for (int32_t i = 0; i < kSeats; ++i) {
    GinScores& s = t.seats[i].scores;
    s.layoffPoints = analyses[i]->deadwoodBeforeLayoffs - analyses[i]->deadwood;
    s.deadwood = analyses[i]->deadwood;
    r.deadwood[static_cast<size_t>(i)] = s.deadwood;
  }
  const int32_t d0 = r.deadwood[0], d1 = r.deadwood[1];
  // The seat with less deadwood takes the difference. That is also the winner chosen below, except
  // on equal deadwood, where the difference is 0.
  if (d0 < d1)
    t.seats[0].scores.deadwoodPoints = d1 - d0;
  else
    t.seats[1].scores.deadwoodPoints = d0 - d1;
  const int32_t dk = r.deadwood[static_cast<size_t>(r.knocker)];
  const int32_t dother = r.deadwood[static_cast<size_t>(other)];
  r.gin = dk == 0;
  // Equal deadwood is an undercut too, but gin never is, even against another 0. A knocker with 8
  // against 5 gives the other seat 3 + 25 = 28.
  r.undercut = dk != 0 && dk >= dother;
  r.winner = r.undercut ? other : r.knocker;
  GinScores& w = t.seats[r.winner].scores;
  w.wonHand = 1;
  t.dealer = r.winner;
  if (r.gin) w.ginBonus = kGinBonus;
  if (r.undercut) w.undercutBonus = kUndercutBonus;
  // Doubles the hand, so 28 becomes 56; it must follow the gin and undercut bonuses because it
  // sums them.
  if (t.options.gameType == kOklahomaGin && t.upcardSuit == kSpades)
    w.spadesBonus += w.deadwoodPoints + w.ginBonus + w.undercutBonus;
  w.handScore = w.deadwoodPoints + w.ginBonus + w.undercutBonus + w.spadesBonus;
  w.gameScore += w.handScore;
  ++w.handsWon;
  if (IsGameOver(t)) EndGame(t, r);
  t.knockPending = 0;
  return r;
}

bool IsGameOver(const GinTableState& t) {
  return t.seats[0].scores.gameScore >= kGameEnd || t.seats[1].scores.gameScore >= kGameEnd;
}

bool IsMatchOver(const GinTableState& t) {
  const GinScores& a = t.seats[0].scores;
  const GinScores& b = t.seats[1].scores;
  // The games of both seats count together: a match of 5 games ends at 3 to 2 as well as at 5 to
  // 0.
  if (t.options.matchKind == kGamesMatch) return a.gamesWon + b.gamesWon >= t.options.matchGames;
  return a.matchTotal >= t.options.matchPoints || b.matchTotal >= t.options.matchPoints;
}

int32_t MatchWinner(const GinTableState& t) {
  const GinScores& a = t.seats[0].scores;
  const GinScores& b = t.seats[1].scores;
  if (t.options.matchKind == kGamesMatch) {
    if (a.matchTotal == b.matchTotal) return -1;
    return a.matchTotal > b.matchTotal ? 0 : 1;
  }
  if (a.matchTotal >= t.options.matchPoints && b.matchTotal < t.options.matchPoints) return 0;
  if (b.matchTotal >= t.options.matchPoints && a.matchTotal < t.options.matchPoints) return 1;
  // Reached when both seats or neither have the points; equal totals go to seat 0, so a points
  // match never gives -1.
  return a.matchTotal >= b.matchTotal ? 0 : 1;
}

}  // namespace gin
