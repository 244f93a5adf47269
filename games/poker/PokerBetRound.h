// The money side of one poker hand: who is still in, what each seat has
// put into the pot, whose turn it is, when a betting round is over, the
// raises left, all-ins, the part of a bet nobody called, and at the
// showdown the pot cut into layers (main pot and side pots) and handed to
// the best hand or shared among tied hands.
//
// Seats are hand seats 0 .. seatCount - 1 (the players dealt in, in table
// order) and amounts whole money units. The class never touches a
// bankroll: the caller takes the money first and records the action here,
// and at the showdown reads the winnings and credits them. The pot always
// equals the sum of the contributions.
#pragma once
#include <cstdint>
#include <vector>

#include "games/poker/PokerHandValue.h"

class PokerBetRound {
 public:
  static constexpr int32_t kMaxSeats = 8;
  // The results of the betting operations below 0.
  static constexpr int32_t kRoundComplete = -1;
  static constexpr int32_t kOneLeft = -2;
  static constexpr int32_t kNoMoreBetting = -3;
  static constexpr int32_t kTiedWinners = -4;
  static constexpr int32_t kNone = -1;

  // Hand and ante.
  void StartHand(int16_t seatCount);
  void StartAnte(int32_t ante, int32_t firstSeat);
  int32_t Ante();
  int32_t AnteAllIn(int32_t amount);

  // Betting, for the current seat.
  void StartRound(int32_t firstSeat, int32_t raiseCap);
  int32_t Check();
  int32_t Bet(int32_t amount);
  int32_t BetAllIn(int32_t amount);
  int32_t Call();
  int32_t CallAllIn(int32_t amount);
  int32_t Raise(int32_t amount);
  int32_t RaiseAllIn(int32_t amount);
  int32_t Fold();

  // Queries.
  int32_t HasMatchedBet() const;
  int32_t IsFacingBet() const;
  int32_t CanStillRaise() const;
  int32_t GetAmountToCall() const;
  int32_t GetRoundPot() const { return active ? pot : 0; }
  int32_t GetUncalledAmount() const { return uncalledAmount; }
  int32_t GetUncalledSeat() const { return uncalledSeat; }
  int32_t GetFirstLiveSeat() const;
  int16_t GetRaisesThisRound(int32_t s) const { return Seat(s).raisesRound; }
  int16_t GetCallsThisRound(int32_t s) const { return Seat(s).callsRound; }
  int16_t GetChecksThisRound(int32_t s) const { return Seat(s).checksRound; }
  int16_t GetRaisesThisHand(int32_t s) const { return Seat(s).raisesHand; }
  int16_t GetCallsThisHand(int32_t s) const { return Seat(s).callsHand; }
  int16_t GetChecksThisHand(int32_t s) const { return Seat(s).checksHand; }

  // Showdown.
  int32_t StartPot();
  int32_t GetNextShowSeat();
  void ShowHand(int32_t seat, const PokerHandValue& value);
  int32_t AwardPot();
  int32_t GetWinnings(int32_t seat) const { return Seat(seat).winnings; }
  int32_t NextTiedWinner();

  // What the tests, the saved table and the computer player read.
  int32_t SeatCount() const { return seatCount; }
  int32_t CurrentSeat() const { return currentSeat; }
  int32_t Pot() const { return pot; }
  int32_t HighestBet() const { return highestBet; }
  int32_t IsActive() const { return active; }
  int32_t IsBettingOpen() const { return bettingOpen; }
  int32_t RaisesLeft() const { return raisesLeft; }
  int32_t PotLevel() const { return potLevel; }
  int32_t Contribution(int32_t s) const { return Seat(s).contribution; }
  int32_t IsFolded(int32_t s) const { return Seat(s).folded; }
  int32_t IsAllIn(int32_t s) const { return Seat(s).allIn; }
  int32_t IsShown(int32_t s) const { return Seat(s).shown; }
  PokerHandValue HandValue(int32_t s) const { return Seat(s).handValue; }

  struct SeatState {
    int32_t folded = 0, allIn = 0, acted = 0, shown = 0, tieReported = 1;
    int16_t actionStamp = 0;
    int16_t raisesRound = 0, callsRound = 0, checksRound = 0;
    int16_t raisesHand = 0, callsHand = 0, checksHand = 0;
    int32_t contribution = 0, winnings = 0;
    PokerHandValue handValue;
  };

 private:
  // A seat outside the hand reads as an empty one.
  const SeatState& Seat(int32_t s) const;
  bool IsLive(int32_t s) const { return !seats[s].folded; }
  bool CanAct(int32_t s) const { return !seats[s].folded && !seats[s].allIn; }
  int32_t LiveCount() const;
  int32_t ActiveCount() const;
  // Moves to the next seat that can act; kOneLeft or kNoMoreBetting when
  // the walk comes back to the seat that acted (with `endRules`), or the
  // seat itself without them.
  int32_t Advance(bool endRules);
  void ReturnUncalled();
  bool Matched(int32_t s) const { return seats[s].contribution == highestBet; }
  int32_t EndRound(int32_t code) {
    bettingOpen = 0;
    return code;
  }
  bool IsContender(int32_t s) const { return IsLive(s) && seats[s].contribution == potLevel; }
  void TakeLayer(int32_t& layer);

  int32_t active = 0;
  int32_t bettingOpen = 0;
  int16_t seatCount = 0;
  int16_t currentSeat = 0;
  int32_t pot = 0;
  int32_t highestBet = 0;
  int32_t ante = 0;
  int32_t uncalledAmount = 0;
  int16_t uncalledSeat = 0;
  int32_t potLevel = 0;
  int16_t actionCounter = 0;
  int16_t firstShowSeat = -1;
  std::vector<SeatState> seats;
  int16_t raisesLeft = 0;
};
