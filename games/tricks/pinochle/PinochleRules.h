// The rules of Pinochle as pure functions over the table: the seats and
// the play order of each game type, the deal, who acts next, the auction,
// trump, the dix, the trick rules and the trick winner, the points of the
// tricks and of a hand, and the end of a game. The game object, the
// records, the computer player and the harness all go through these.
#pragma once
#include <cstdint>

#include "games/tricks/pinochle/PinochleState.h"

namespace pinochle {

// --- Seats and play order ---
// Seats the players of a game type: types 1-4 player i at position i;
// Two-Hand player 0 at South and player 1 at North. Kinds and skills stay.
void SetUpSeats(PinochleTable& t, int16_t type);
// The index of the player at `position` (0 when none sits there).
int32_t FindSeatIndex(const PinochleTable& t, int32_t position);
// The next position in play order: 0 -> 1 -> 2 -> 3 -> 0, Two-Hand 0 <-> 2;
// other values come back unchanged.
int32_t NextPosition(int32_t type, int32_t position);
int32_t NextPlayer(const PinochleTable& t, int32_t player);
int32_t PreviousPlayer(const PinochleTable& t, int32_t player);
// The player across (types 1-3); the player himself in types 4 and 5.
int32_t Partner(const PinochleTable& t, int32_t player);
bool ArePartners(const PinochleTable& t, int32_t a, int32_t b);

// --- A game and a hand ---
// A new game of `type`: the seats set up, every total 0, hand 1 not dealt.
void NewGame(PinochleTable& t, int16_t type);
void ResetSeatForHand(PinochleSeat& seat);
// The pack of the type in the order it is built (suits 1-4, ranks upward,
// each card put at the front; two copies, four with the double pack).
CardList FreshPinochleOrder(int16_t type);
// The deck's codes are a whole pack of the type, each card as often as the
// pack holds it.
bool IsWholePack(const uint8_t* codes, int16_t type);
// The deal of a hand from `order` (a whole pack): every seat reset, the
// dealer (South in the first hand), the leader after him, the cards dealt
// one at a time from the seat after the dealer, and the trump turned up
// where the type has one. False (nothing changed) for any other order.
bool DealHand(PinochleTable& t, const CardList& order);
// Cards still to deal: types 1-4 the deck's next-card index is 0 or more;
// Two-Hand it is above 22.
bool IsDealing(const PinochleTable& t);
// The player who acts now (the turn engine's rules, in order).
int32_t FindNextActor(const PinochleTable& t);
// Sets `current` to FindNextActor and answers the stage of the hand.
Stage AdvanceTurn(PinochleTable& t);
Stage NextStage(const PinochleTable& t);

// --- Auction (types 1 and 2) ---
enum class AuctionEnd : uint8_t {
  kGoesOn,  // somebody is still to bid
  kOver,    // one player holds the bid and the others passed
  kDump,    // three passed without a bid: the dealer takes the minimum
  kRedeal   // Double Pack, all passed, the dealer holds no marriage
};
AuctionEnd CheckAuctionEnd(const PinochleTable& t);
// A bid of `value` (0 a pass) by the current player is allowed: his turn
// in the auction, and a bid above the high bid.
bool IsLegalBid(const PinochleTable& t, int32_t value);
void ApplyBid(PinochleTable& t, int16_t value);
// The minimum bid dumped on the dealer (auctionEnd kDump).
void DumpBid(PinochleTable& t);
// A Double-Pack re-deal by the same dealer.
void OrderRedeal(PinochleTable& t);
void ApplyTrump(PinochleTable& t, int16_t suit);

// --- Dix ---
// The current player of the dix round may trade the 9 of trump for the
// turned-up card: not the dealer, holds the 9 and the turned card is no 9.
bool CanTradeDix(const PinochleTable& t, int32_t player);
// His turn of the dix round: the trade when `trade` (and allowed); the
// dealer, last, takes the turned-up card into his hand.
void DixTurn(PinochleTable& t, bool trade);
// The turned-up card lies apart from every hand: types 3 and 4 until the
// dealer has taken it up in the dix round (it names trump on after that),
// Two-Hand until it is drawn.
bool UpCardOnTable(const PinochleTable& t);
// The trade of `player`'s 9 of trump for the turned-up card, +10 meld.
void TradeDix(PinochleTable& t, int32_t player);

// --- Tricks ---
enum IllegalReason : int16_t {
  kFollowSuit = 0,
  kBeatLeadSuit = 1,
  kPlayTrump = 2,
  kBeatTrump = 3,
};
// The text the person sees for a reason.
const char* IllegalPlayText(int32_t reason);
// Whether `player` may play the card at `index` of his hand; the reason
// when not. Two-Hand Pinochle allows any card while the stock lasts.
bool IsLegalPlay(const PinochleTable& t, int32_t player, int32_t index, int16_t* reason = nullptr);
bool IsStrictPhase(const PinochleTable& t);
// Whether `card` takes the trick from `winning` (the lead suit read from
// the leader's card); an equal card never takes.
bool BeatsCard(const PinochleTable& t, Card card, Card winning);
int32_t TrickWinner(const PinochleTable& t);
// The winner among the cards played before `player` (-1 none).
int32_t TrickWinnerBefore(const PinochleTable& t, int32_t player);
bool IsPartnerWinningTrick(const PinochleTable& t, int32_t player);
int16_t HighestLeadSuitOrder(const PinochleTable& t);
int16_t HighestOrderInTrick(const PinochleTable& t, int32_t suit);
int16_t HighestOrderBefore(const PinochleTable& t, int32_t suit, int32_t player);
bool IsTrickTrumped(const PinochleTable& t);
bool IsTrickComplete(const PinochleTable& t);
int32_t CardsInTrick(const PinochleTable& t);
int16_t LeadSuit(const PinochleTable& t);
// The player puts the card at `index` into the trick and the table learns
// what it shows of his hand (voids, the highest order he can hold).
void PlayCard(PinochleTable& t, int32_t player, int32_t index);

// The points a card brings its taker: 10 per counter in types 1-4; Two-Hand
// A 11, 10 10, K 4, Q 3, J 2, 9 0.
int16_t CardPoints(int16_t type, Card c);
// Scores the completed trick (with the last-trick bonus) and gathers it:
// the taker leads next, the trick number goes up. Answers the taker.
int32_t CompleteTrick(PinochleTable& t);
// The hand is over: every trick of it played.
bool IsHandOver(const PinochleTable& t);

// --- Two-Hand stock ---
bool StockHasCards(const PinochleTable& t);
// After a trick while the stock lasts, the taker may trade the dix.
bool TwoHandDixOffered(const PinochleTable& t);
// The taker draws the top of the stock, then the other player the next
// card (the turned-up card after the last one).
void DrawFromStock(PinochleTable& t);

// --- Hand and game end ---
void ScoreHand(PinochleTable& t);
// The hand's scores added, the next dealer named; true when a side has
// reached the game's target.
bool FinishHand(PinochleTable& t);
bool TargetReached(const PinochleTable& t);
struct GameResult {
  int32_t winner = 0;  // the named winner
  bool tie = false;
};
GameResult EndGame(const PinochleTable& t);
// The next hand after the standings: numbers and the auction reset.
void StartNextHand(PinochleTable& t);

}  // namespace pinochle
