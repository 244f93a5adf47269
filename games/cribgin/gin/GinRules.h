// The rules of Gin Rummy as plain functions over the table's state: the
// moves and their legality, the deal, the turn, the knock test, the scoring
// of a hand with its gin, undercut, spade, game, box and shutout bonuses,
// and the end of a game and of a match. The game object applies every
// move, the person's, the computer's or another machine's, through
// IsLegalMove and ApplyMove; the simulation harness plays whole matches
// through the same two.
#pragma once
#include <cstddef>
#include <cstdint>

#include "games/cribgin/gin/GinMelds.h"
#include "games/cribgin/gin/GinState.h"
#include "engine/Random.h"
#include "games/tricks/TrickMove.h"

using GinMove = TrickMove<57>;

namespace gin {

enum MoveKind : uint8_t {
  kMoveNone = 0,
  kMoveSettings = 95,
  kMoveDeal = 96,
  kMovePass = 97,
  kMoveGetCard = 98,
  kMoveDiscard = 99,
};
constexpr size_t kGameTypeByte = 53;
constexpr size_t kSourceByte = 54;  // 0 the discard pile, 1 the stock
constexpr size_t kCardByte = 55;
constexpr size_t kKnockByte = 56;

constexpr int32_t kGinBonus = 25;
constexpr int32_t kUndercutBonus = 25;
constexpr int32_t kGameEnd = 100;
constexpr int32_t kGameBonus = 100;
constexpr int32_t kBoxBonus = 25;

GinMove SettingsMove(int32_t gameType);
GinMove DealMove(const CardList& deckOrder);
GinMove PassMove();
GinMove GetCardMove(bool fromStock);
GinMove DiscardMove(Card card, bool knock);
// The deck order a deal move carries.
CardList DealOrder(const GinMove& move);

// Why a move is refused.
enum class Refusal : int32_t {
  kNone = 0,
  kUnknownKind,
  kWrongPhase,
  kEmptyPile,
  kUnknownCard,
  kNotInHand,
  kBadFlag,
  kBadDeck,
};

// The knock limit of a hand: 10 in Gin Rummy; in Oklahoma Gin the upcard's
// rank, at most 10, and 0 for an ace (only gin ends the hand).
int32_t KnockLimitFor(int32_t gameType, int32_t upcardRank);

// A match starts: both seats' match and game scores cleared, dealer 0.
void NewMatch(GinTableState& t, const Options& options);
// A game of the match starts: the game scores cleared.
void ResetGameScores(GinTableState& t);
// A hand starts (no cards dealt yet): hands emptied, the turn fields and
// the hand scores cleared, the dealer to move, phase 0.
void StartHand(GinTableState& t);
// Deals `deckOrder` (52 codes): ten cards each, one at a time from the
// deck's end, the non-dealer first, then the upcard onto the discard pile;
// in Oklahoma Gin the upcard sets the knock limit. The non-dealer decides
// first on the upcard (phase 1). False (nothing changed) unless the order
// holds each card once.
bool Deal(GinTableState& t, const CardList& deckOrder);
// The turn passes to the other seat.
void SwitchPlayer(GinTableState& t);
// The card joins the seat's hand in its display order: appended for a
// person who sorts by hand once the deal is over, else the hand in rank
// order.
void AddToHand(GinTableState& t, int32_t seat, Card card);

// A move of the current seat: pass (phase 1), take the discard-pile top
// (phases 1 and 3) or draw from the stock (phase 3), discard a card of his
// eleven (phases 2 and 4), with or without a knock.
Refusal CheckMove(const GinTableState& t, const GinMove& move);
inline bool IsLegalMove(const GinTableState& t, const GinMove& move) {
  return CheckMove(t, move) == Refusal::kNone;
}
// Applies a legal pass, draw or discard (returns false, nothing changed,
// for a move CheckMove refuses). A second pass leads to the draw (phase 3);
// a discard with its knock flag declares the knock.
bool ApplyMove(GinTableState& t, const GinMove& move);

// What follows a discard.
enum class AfterDiscard : int32_t { kNextTurn, kKnock, kDrawHand };
// A pending knock is checked next; else two cards or fewer in the stock
// make a draw hand; else the other seat draws (phase 3).
AfterDiscard NextAfterDiscard(GinTableState& t);

// After a refused knock the hand goes on: the other seat draws, unless the
// stock is down to two cards (a draw hand).
AfterDiscard ContinueAfterRefusedKnock(GinTableState& t);
// The fresh deck's order (suits 0-3, ranks 1-13) and a shuffled one (the
// one shuffle of every deck over it), the two-handed games' shared deck.
CardList FreshOrder();
CardList ShuffledOrder(Random& random);

// The analyses of the show-down: the knocker's hand alone, the other's with
// lay-offs on the knocker's melds unless the knocker went gin.
struct ShowDown {
  MeldAnalysis knocker;
  MeldAnalysis other;
  std::vector<Meld> knockerMelds;
};
ShowDown AnalyseShowDown(const GinTableState& t, int32_t knockerSeat);

// The knock test (the hands hold ten cards each).
struct KnockCheck {
  bool stands = false;
  int32_t deadwood = 0;     // the knocker's
  bool overLimit = false;   // a person knocked with too much deadwood
};
// A knock stands when the knocker's deadwood is within the knock limit;
// outside network play a person's knock over the limit still stands when
// the other hand, with lay-offs, has no more deadwood (he is undercut).
KnockCheck CheckKnock(const GinTableState& t, bool networkGame);
// A refused knock: cleared; outside network play the computer has now
// seen the knocker's cards.
void RefuseKnock(GinTableState& t, bool networkGame);
// The knock of `seat` discarding `card` would stand: the hand without the
// card has deadwood within the limit.
bool KnockWouldStand(const GinTableState& t, int32_t seat, Card card);

// The outcome of a scored hand.
struct HandResult {
  int32_t knocker = -1;
  int32_t winner = -1;
  bool gin = false;
  bool undercut = false;
  std::array<int32_t, kSeats> deadwood{};
  bool gameOver = false;
  int32_t gameWinner = -1;
  bool shutout = false;
};
// Scores the knocked hand into both seats' scores (the hand's, the game's,
// and at a game end the bonuses and the match's); the winner deals next.
HandResult ScoreHand(GinTableState& t);

bool IsGameOver(const GinTableState& t);
bool IsMatchOver(const GinTableState& t);
// The seat that wins the finished match: the higher match total in a games
// match (-1 for a tie), the one that reached the points in a points match.
int32_t MatchWinner(const GinTableState& t);

}  // namespace gin
