// The plain state of the poker table: the eight seats with their money,
// cards and part in the hand, the deck and the discard pile, the betting
// engine, the limits, the dealer and the variables the deal and the hand
// flow share. The rules, the computer player and the flow work on it; the
// table's pictures are drawn from it.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "games/poker/PokerBetRound.h"
#include "games/poker/PokerCardList.h"
#include "games/poker/PokerPersonality.h"

namespace poker {

inline constexpr int32_t kSeatCount = 8;
inline constexpr int32_t kPersonSeat = 5;
inline constexpr int32_t kStartingBankroll = 5000;
inline constexpr int32_t kHandCards = 5;
inline constexpr int32_t kMaxDiscards = 3;
inline constexpr int32_t kRaiseCap = 3;

enum SeatKind : int32_t { kEmpty = 0, kComputer = 1, kPerson = 2 };
enum HandStatus : int32_t { kOut = 0, kPlaying = 1, kAllIn = 2, kFolded = 3 };
enum Action : int32_t { kFold = 0, kCheck = 1, kBet = 2, kCall = 3, kRaise = 4, kPersonTurn = 5 };
enum PlayState : int16_t {
  kNoPlan = 0,
  kWeigh = 1,
  kPassive = 2,
  kPressLow = 3,
  kPressMid = 4,
  kPressHigh = 5,
  kMonster = 6,
  kStrong = 7,
  kBluffLow = 8,
  kBluffMid = 9,
  kBluffHigh = 10,
};

// The status lines of a seat (ShowAction codes).
enum ActionText : int16_t {
  kTextNone = 0,
  kTextOpen = 1,
  kTextRaise = 2,
  kTextCall = 3,
  kTextFold = 4,
  kTextCheck = 5,
  kTextAllIn = 9,
  kTextThinking = 99,
  kTextStandPat = 100,  // 101-105: "Draw 1" to "Draw 5"
};

// The computer player's plan of a seat for the hand.
struct DecisionRecord {
  int16_t phase = 0;
  int16_t activeAtEstimate = 0;
  int16_t playState = kNoPlan;
  double winEstimate = 0;
  double luck = 1.0;
  double readFactor[kSeatCount] = {1, 1, 1, 1, 1, 1, 1, 1};
  int16_t bluffScore = 0;
  int16_t handClass = 0;
  bool drawing = false;
  bool standPatBluff = false;
  bool drawOneBluff = false;
};

// What the table shows at a seat, kept with the state so the pictures can
// be drawn again from it at any time.
struct SeatShow {
  int16_t action = kTextNone;  // the status lines, kTextNone hidden
  int32_t amount = 0;          // the second line's amount in dollars
  bool handName = false;       // the hand's name in place of the status lines
  bool marker = false;         // the winner marker
  bool cardsShown = true;      // false: the cards are hidden (folded)
  bool faceUp = false;         // the cards lie face up
};

struct PokerSeat {
  int32_t kind = kEmpty;
  int32_t bankroll = kStartingBankroll;
  int32_t status = kOut;
  int32_t handSeat = -1;
  int32_t discardCount = 0;
  // The cards in list order; the deal puts each new card at the front.
  std::vector<CardCode> cards;
  int8_t moveAction = 0;
  int32_t moveAmount = 0;
  int32_t chosenBet = 0;
  int16_t betStyle = 1;
  int16_t personality = 1;
  PokerOpponentModel model;
  DecisionRecord record;
  SeatShow show;

  bool IsSeated() const { return kind != kEmpty; }
  bool CanPlay(int32_t moneyUnit) const { return bankroll >= moneyUnit; }
  PokerCardList HandCards() const;
  const PokerPersonality& Traits() const { return Personality(personality); }
};

struct PokerLimits {
  int32_t ante = 100, minimumBet = 50, maxBeforeDraw = 250, maxAfterDraw = 500;
  int32_t mediumStake = 250;
};
// The limits of level 1-4 (any other level has level 1's amounts and a
// medium stake of 250 x the level).
PokerLimits LimitsOfLevel(int32_t level);

struct PokerTable {
  std::array<PokerSeat, kSeatCount> seats;
  int32_t dealer = 0;
  int32_t current = 0;
  int32_t limitLevel = 1;
  int32_t moneyUnit = 1;
  PokerLimits limits;
  int16_t handsOption = 0;  // 0 take it all, 1 = 25 hands, 2 = 50 hands
  int32_t handsPlayed = 0;
  PokerBetRound bets;

  std::array<CardCode, kDeckSize> deck{};
  int32_t nextCard = 0;
  std::vector<CardCode> discards;
  int32_t discardDealIndex = 0;
  int32_t shuffledDiscards = 0;

  // The variables the deal and the hand flow share.
  int32_t dealtIn = 0, playersIn = 0;
  int32_t afterDraw = 0, noMoreBetting = 0, finalShowdown = 0;
  int32_t next = 0, action = 0, betAmount = 0, betCancelled = 0;
  int32_t dealRound = 0, cardsInRound = 0, lastDealtSeat = 0, cardsDealt = 0;
  int32_t discardFlags[kHandCards] = {};
  int32_t reaction = 0, reactionSeat = 0;
  int32_t firstLayer = 0;

  PokerSeat& Current() { return seats[current & 7]; }
  const PokerSeat& Current() const { return seats[current & 7]; }
  int32_t SeatOfHandSeat(int32_t handSeat) const;
  int32_t NextSeat(int32_t seat) const { return (seat + 1) & 7; }
  int32_t MaxBetOfRound() const { return afterDraw ? limits.maxAfterDraw : limits.maxBeforeDraw; }
  // The dollars in the seated players' bankrolls: the same before and
  // after every hand (the pot is empty between hands).
  int64_t TotalMoney() const;
};

}  // namespace poker
