// The card play of one deal: the four hands, the trump, the trick being
// played, who led and who won every trick, whose turn it is, whether a card
// may be played, and one-card undo. A plain 68-byte value with no pointers:
// the computer player copies it and plays cards forward in the copy.
//
// Played cards never leave a hand: the card a seat played to trick t is at
// position t of its hand, so the whole play reads back from the hands.
#pragma once
#include <cstdint>

#include "bridge/game/BridgeHand.h"
#include "bridge/game/BridgeTypes.h"

class BridgePlayState {
 public:
  BridgePlayState() = default;

  // The phases of bits 0-1 of the state byte.
  enum Phase : uint8_t { kFinished = 0, kSetUp = 1, kLeadDue = 2, kPlaying = 3 };

  // Set up; the four hands emptied (their card bytes stay).
  void ClearHands();
  // Copies the hand into the seat's slot; set up.
  void SetHand(BridgeSeat seat, const BridgeHand& hand);
  // Copies two hands into two seats' slots; the state does not change.
  void SetHands(BridgeSeat seatA, const BridgeHand& handA, BridgeSeat seatB,
                const BridgeHand& handB);
  // Trick 1, lead due, the leader and the trump recorded.
  void Start(BridgeSeat openingLeader, BridgeStrain trump);
  // Plays the card for the seat on turn (no legality test); the fourth card
  // of a trick records its winner as the next trick's leader.
  void PlayCard(BridgeCard card);
  // Takes back the last card played (back to the opening lead at most).
  void UndoCard();

  // Playing, or set up with all four hands full.
  int32_t IsUnderWay() const;
  int32_t HasStarted() const { return GetPhase() >= kLeadDue ? 1 : 0; }
  int32_t IsFinished() const { return GetPhase() == kFinished ? 1 : 0; }
  // Any card as a lead; else a card of the suit led, or any card when the
  // seat on turn holds none of it.
  int32_t IsLegalCard(BridgeCard card) const;

  int16_t GetTrickNumber() const { return static_cast<int16_t>(state >> 4); }
  int16_t GetCardsInTrick() const { return static_cast<int16_t>((state >> 2) & 3); }
  uint8_t GetPhase() const { return state & 3; }
  BridgeSeat GetNextPlayer() const;
  // Completed tricks the seat won.
  int16_t CountTricksWon(BridgeSeat seat) const;
  BridgeSeat GetTrickLeader(int32_t trick) const { return GetLeaderAt(trick - 1); }
  // Meaningful once the trick is complete.
  BridgeSeat GetTrickWinner(int32_t trick) const { return GetLeaderAt(trick); }
  // The card at a position from 1 of the seat's hand: for a position up to
  // its played count, the card it played to that trick.
  BridgeCard GetCardAt(int32_t position, BridgeSeat seat) const {
    return GetHand(seat).GetCard(position);
  }
  BridgeHand GetSortedHand(BridgeSeat seat) const;
  BridgeStrain GetTrump() const;
  // The seat's hand in place (West for any byte that is no seat).
  const BridgeHand& GetHand(BridgeSeat seat) const { return hands[seat.GetSeatCode()]; }
  BridgeHand& GetHand(BridgeSeat seat) { return hands[seat.GetSeatCode()]; }
  // The suit led to the current trick (meaningful once a card is in it).
  BridgeSuit GetSuitLed() const;

  void SetState(uint8_t phase) { state = static_cast<uint8_t>((state & ~3) | (phase & 3)); }
  void SetTrickNumber(int32_t trick) {
    state = static_cast<uint8_t>((state & 0x0F) | ((trick & 0xF) << 4));
  }
  uint8_t SetCardsInTrick(int32_t cards) {
    state = static_cast<uint8_t>((state & ~0x0C) | ((cards & 3) << 2));
    return state;
  }
  void SetTrickLeader(int32_t index, BridgeSeat seat);
  uint8_t GetStateByte() const { return state; }
  uint32_t GetLeaders() const { return leaders; }

  friend bool operator==(const BridgePlayState&, const BridgePlayState&) = default;

 private:
  BridgeSeat GetLeaderAt(int32_t index) const {
    return BridgeSeat::FromSeatCode((leaders >> (2 * (index & 15))) & 3);
  }
  // The seat that played the n-th card (0-3) of a trick led by `leader`.
  static BridgeSeat PlayerOf(BridgeSeat leader, int32_t n) {
    return leader.Advance(static_cast<uint32_t>(n));
  }
  // The winner of the complete trick t.
  BridgeSeat FindTrickWinner(int32_t trick) const;

  uint8_t state = kSetUp;
  uint8_t reserved[3] = {0, 0, 0};  // keeps the value free of padding bytes
  uint32_t leaders = 0;
  BridgeHand hands[4];  // North, East, South, West
};

static_assert(sizeof(BridgePlayState) == 68);
