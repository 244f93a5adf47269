/*
 * Keeps one deal's card play: four hands, a packed state of phase, trick number and cards in the
 * trick, and a packed word of trick leaders and trump. Hands are set first, then Start names
 * leader and trump, then PlayCard and UndoCard move forward and back one card at a time. Each
 * trick's winner is stored as the leader of the next, so turn order and trick counts are read from
 * the same word. PlayCard does not test legality; callers use IsLegalCard and check that the card
 * is held.
 */
#include "bridge/game/BridgePlayState.h"

namespace {

// Trump sits in the top three bits, above the two-bit leader slots 0-13, which end at bit 27.
constexpr uint32_t kTrumpShift = 29;

}  // namespace

void BridgePlayState::ClearHands() {
  SetState(kSetUp);
  for (BridgeHand& hand : hands) hand.Clear();
}

void BridgePlayState::SetHand(BridgeSeat seat, const BridgeHand& hand) {
  GetHand(seat) = hand;
  SetState(kSetUp);
}

void BridgePlayState::SetHands(BridgeSeat seatA, const BridgeHand& handA, BridgeSeat seatB,
                               const BridgeHand& handB) {
  GetHand(seatA) = handA;
  GetHand(seatB) = handB;
}

void BridgePlayState::Start(BridgeSeat openingLeader, BridgeStrain trump) {
  state = static_cast<uint8_t>(0x10 | kLeadDue);
  // Suits 1-4 become codes 0-3; no trump becomes 4, which GetTrump reads back as any code above 3.
  const uint32_t trumpCode = trump.GetValue() >= 1 && trump.GetValue() <= 4
                                 ? static_cast<uint32_t>(trump.GetValue() - 1)
                                 : 4u;
  // The winners of an earlier play are cleared too, so that taking every
  // card back returns exactly the state this leaves.
  leaders = (trumpCode << kTrumpShift) | openingLeader.GetSeatCode();
}

void BridgePlayState::SetTrickLeader(int32_t index, BridgeSeat seat) {
  // Two bits per slot: index 3 gives shift 6, so bits 6-7 are replaced. Slot 0 is the opening
  // leader and slot n the winner of trick n.
  const uint32_t shift = 2 * static_cast<uint32_t>(index & 15);
  leaders = (leaders & ~(3u << shift)) | (seat.GetSeatCode() << shift);
}

BridgeStrain BridgePlayState::GetTrump() const {
  const uint32_t trumpCode = leaders >> kTrumpShift;
  return trumpCode <= 3 ? BridgeStrain(static_cast<uint8_t>(trumpCode + 1))
                        : BridgeStrain::NoTrump;
}

BridgeSeat BridgePlayState::GetNextPlayer() const {
  return PlayerOf(GetTrickLeader(GetTrickNumber()), GetCardsInTrick());
}

// Meaningful only once the leader has played; IsLegalCard therefore handles an empty trick first.
BridgeSuit BridgePlayState::GetSuitLed() const {
  const int32_t trick = GetTrickNumber();
  return GetCardAt(trick, GetTrickLeader(trick)).GetSuit();
}

BridgeSeat BridgePlayState::FindTrickWinner(int32_t trick) const {
  static constexpr BridgeSeat kScanOrder[4] = {BridgeSeat::North, BridgeSeat::East,
                                               BridgeSeat::South, BridgeSeat::West};
  const BridgeStrain trump = GetTrump();
  BridgeSeat winner;
  // Starting at the two with a greater-or-equal test lets even a two win. Ranks within a suit
  // differ, so the scan order cannot affect the result.
  BridgeRank best = BridgeRank::Two;
  if (trump != BridgeStrain::NoTrump) {
    for (BridgeSeat seat : kScanOrder) {
      const BridgeCard card = GetCardAt(trick, seat);
      if (card.GetSuit().GetStrain() == trump && card.GetRank().IsGreaterOrEqual(best)) {
        best = card.GetRank();
        winner = seat;
      }
    }
    // Any trump beats the suit led: with hearts as trump, the heart two takes a trick led with the
    // spade ace.
    if (!winner.IsNone()) return winner;
  }
  const BridgeSuit led = GetCardAt(trick, GetTrickLeader(trick)).GetSuit();
  for (BridgeSeat seat : kScanOrder) {
    const BridgeCard card = GetCardAt(trick, seat);
    if (card.GetSuit() == led && card.GetRank().IsGreaterOrEqual(best)) {
      best = card.GetRank();
      winner = seat;
    }
  }
  return winner.IsNone() ? GetTrickLeader(trick) : winner;
}

void BridgePlayState::PlayCard(BridgeCard card) {
  const int32_t trick = GetTrickNumber();
  const int32_t inTrick = GetCardsInTrick();
  SetState(kPlaying);
  // The card must be recorded in the hand before FindTrickWinner, which looks at all four cards of
  // the trick.
  GetHand(PlayerOf(GetTrickLeader(trick), inTrick)).PlayCard(card);
  if (inTrick < 3) {
    SetCardsInTrick(inTrick + 1);
    return;
  }
  const BridgeSeat winner = FindTrickWinner(trick);
  SetCardsInTrick(0);
  if (trick == 13) {
    SetState(kFinished);
    // The trick number stays at 13; slot 13 keeps the last winner though no trick follows.
    SetTrickLeader(13, winner);
  } else {
    SetTrickNumber(trick + 1);
    SetTrickLeader(trick, winner);
  }
}

void BridgePlayState::UndoCard() {
  const uint8_t phase = GetPhase();
  const int32_t trick = GetTrickNumber();
  const int32_t inTrick = GetCardsInTrick();
  if (phase == kSetUp || phase == kLeadDue) return;
  if (phase == kFinished || inTrick == 0) {
    // The fourth card of the last complete trick.
    const int32_t done = phase == kFinished ? 13 : trick - 1;
    GetHand(PlayerOf(GetTrickLeader(done), 3)).UnplayCard();
    SetTrickLeader(done, BridgeSeat::North);  // the winner is found again
    SetTrickNumber(done);
    SetCardsInTrick(3);
    SetState(kPlaying);
    return;
  }
  GetHand(PlayerOf(GetTrickLeader(trick), inTrick - 1)).UnplayCard();
  SetCardsInTrick(inTrick - 1);
  if (inTrick == 1 && trick == 1) SetState(kLeadDue);
}

int32_t BridgePlayState::IsUnderWay() const {
  const uint8_t phase = GetPhase();
  if (phase == kLeadDue || phase == kPlaying) return 1;
  if (phase != kSetUp) return 0;
  // During set-up the play counts as under way only once all four hands are full.
  for (const BridgeHand& hand : hands) {
    if (hand.GetHeldCount() != BridgeHand::kCards) return 0;
  }
  return 1;
}

int32_t BridgePlayState::IsLegalCard(BridgeCard card) const {
  if (GetCardsInTrick() == 0) return 1;
  const BridgeSuit led = GetSuitLed();
  if (card.GetSuit() == led) return 1;
  // A card of another suit is allowed only when the player has none left of the suit led.
  return GetHand(GetNextPlayer()).CountHeldInSuit(led) == 0 ? 1 : 0;
}

int16_t BridgePlayState::CountTricksWon(BridgeSeat seat) const {
  // During trick 5 four tricks are complete; after the finish the trick number is still 13, so the
  // last trick needs its own case.
  const int32_t completed = IsFinished() ? 13 : GetTrickNumber() - 1;
  int16_t won = 0;
  for (int32_t t = 1; t <= completed; ++t) {
    if (GetTrickWinner(t) == seat) ++won;
  }
  return won;
}

BridgeHand BridgePlayState::GetSortedHand(BridgeSeat seat) const {
  // Sorting a copy leaves the order of the hand in play alone.
  BridgeHand hand = GetHand(seat);
  hand.SortHeld();
  return hand;
}
