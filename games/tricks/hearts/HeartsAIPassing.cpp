/*
 * Picks the three cards a computer player passes on. ChoosePass prepares the hand, then
 * SelectPassCards has every card marked from 0 to 4 and fills the slots from the highest mark
 * down, demoting cards when a mark has more than will fit. passMark and passSlot both work with
 * hand indices, so the hand must not be reordered until ChoosePass has turned the slots into
 * cards. Ties are partly broken at random, so equal hands may pass different cards.
 */
#include <algorithm>

#include "engine/DebugLog.h"
#include "engine/Random.h"
#include "games/tricks/hearts/HeartsAI.h"
#include "games/tricks/hearts/HeartsAIParts.h"
#include "games/tricks/hearts/HeartsRules.h"

using namespace hearts_ai;

// --- Passing -----------------------------------------------------------------------

std::array<Card, hearts::kTraySlots> HeartsAI::ChoosePass(HeartsTable& t, int32_t seat,
                                                          Random& random) {
  seat = TrickTableState<HeartsSeat>::Clamp(seat);
  UpdateMoonBelief(t, seat, seat, random);
  Focus(t, seat, t.seats[seat].skill, random);
  passSlot.fill(-1);
  passCount = 0;
  HandStats();
  SelectPassCards();
  std::array<Card, hearts::kTraySlots> cards{};
  for (int32_t i = 0; i < hearts::kTraySlots; ++i)
    cards[static_cast<size_t>(i)] = hand->At(passSlot[static_cast<size_t>(i)]);
  return cards;
}

// Marks the first 13 cards by how much they ought to go. Long minors with a high average get 1,
// hearts are read from kHeartMarks, and the spade honours depend on how many small spades guard
// them.
void HeartsAI::MarkPassCandidates() {
  passMark.fill(0);
  lowSpades = static_cast<int16_t>(Mine(kSpades) - queenHeld - kingHeld - aceHeld);
  if (!queenHeld)
    honourClass = static_cast<int16_t>(kingHeld || aceHeld ? 1 : 0);
  else
    honourClass =
        static_cast<int16_t>(1 + (kingHeld || aceHeld ? 1 : 0) + (kingHeld && aceHeld ? 1 : 0));
  const int16_t diamondMark = Mine(kDiamonds) >= 5 && diamondAverage >= 9 ? 1 : 0;
  const int16_t clubMark = Mine(kClubs) >= 5 && clubAverage >= 9 ? 1 : 0;
  // The number of small spades needed to keep the honours. Queen and king give class 2, so with
  // YetToPlay at 3 the need is 3: two low spades mark the honours 4, three mark them 3 less one
  // for each empty minor, and four leave them at 0.
  const int32_t t = 8 - honourClass - YetToPlay();
  int32_t heartPlace = 0;
  for (int32_t i = 0; i < hand->Size() && i < 13; ++i) {
    const Card c = hand->At(i);
    int16_t& mark = passMark[static_cast<size_t>(i)];
    switch (c.Suit()) {
      case kDiamonds:
        mark = diamondMark;
        break;
      case kClubs:
        mark = clubMark;
        break;
      case kHearts:
        // The place is counted in hand order, so the table fits only if hearts lie in ascending
        // rank. An 8 as first heart gets 3, as third heart 0; from the fifth on the last row
        // applies.
        mark = kHeartMarks[std::min(heartPlace++, 4)][HeartRankBand(c.Rank())];
        break;
      default:
        if (c.Rank() < kQueen)
          mark = 0;
        else if (lowSpades < t)
          mark = 4;
        else if (lowSpades == t)
          mark = static_cast<int16_t>(3 - (Mine(kClubs) == 0 ? 1 : 0) -
                                      (Mine(kDiamonds) == 0 ? 1 : 0));
        else
          mark = 0;
        break;
    }
  }
}

int32_t HeartsAI::CountMarked(int32_t mark) const {
  int32_t n = 0;
  for (int32_t i = 0; i < hand->Size() && i < 13; ++i)
    if (passMark[static_cast<size_t>(i)] == mark) ++n;
  return n;
}

void HeartsAI::Choose(int32_t index) {
  if (passCount >= hearts::kTraySlots) return;
  passSlot[static_cast<size_t>(passCount++)] = static_cast<int16_t>(index);
}

// Takes cards of one suit out of the running from the front of the hand until n is down to the
// limit. The caller's n is kept in step, so a second call for another suit can carry on from it.
void HeartsAI::DemoteSuitMarked(int32_t suit, int32_t mark, int32_t& n, int32_t limit) {
  for (int32_t i = 0; i < hand->Size() && i < 13 && n > limit; ++i) {
    if (hand->At(i).Suit() != suit || passMark[static_cast<size_t>(i)] != mark) continue;
    Demote(i);
    --n;
  }
}

void HeartsAI::ChooseEveryMarked(int32_t mark) {
  for (int32_t i = 0; i < hand->Size() && i < 13 && passCount < hearts::kTraySlots; ++i)
    if (passMark[static_cast<size_t>(i)] == mark) Choose(i);
}

bool HeartsAI::PassWholeSuit(int32_t suit) {
  const int32_t n = Mine(suit);
  if (n < 1 || n > hearts::kTraySlots - passCount) return false;
  for (int32_t i = 0; i < hand->Size() && i < 13; ++i) {
    if (hand->At(i).Suit() != suit) continue;
    Choose(i);
    // Demoting a chosen card keeps the later rounds from choosing it a second time.
    Demote(i);
  }
  return true;
}

void HeartsAI::SelectPassCards() {
  MarkPassCandidates();
  const int32_t size = std::min(hand->Size(), 13);
  if (size < hearts::kTraySlots) {
    for (int32_t i = 0; i < size; ++i) Choose(i);
    return;
  }
  // Mark 4.
  int32_t n = CountMarked(4);
  // Only the first heart and the three spade honours can have mark 4, so at most four cards
  // compete and it is the heart that yields.
  DemoteSuitMarked(kHearts, 4, n, 3);
  ChooseEveryMarked(4);
  if (passCount >= 3) return;
  // Mark 3.
  n = CountMarked(3);
  DemoteSuitMarked(kSpades, 3, n, 3 - passCount);
  DemoteSuitMarked(kHearts, 3, n, 3 - passCount);
  ChooseEveryMarked(3);
  if (passCount >= 3) return;
  // Mark 2, after trying to empty a minor suit.
  const bool clubsFirst = rng->Next(2) != 0;
  // A minor of one card up to the number of free slots goes whole, whatever its marks. The second
  // suit is tried only if the first did not fit.
  if (!PassWholeSuit(clubsFirst ? kClubs : kDiamonds))
    PassWholeSuit(clubsFirst ? kDiamonds : kClubs);
  n = CountMarked(2);
  DemoteSuitMarked(kHearts, 2, n, 3 - passCount);
  DemoteSuitMarked(kSpades, 2, n, 3 - passCount);
  ChooseEveryMarked(2);
  if (passCount >= 3) return;
  // Mark 1: random demotions, never of the last card.
  n = CountMarked(1);
  // passCount is below 3 here, so the loop runs only with two or more cards marked 1. One of them
  // must lie before the last card, which the draw cannot reach, so the loop ends.
  while (passCount + n > 3) {
    const auto i = static_cast<int32_t>(rng->Next(static_cast<uint32_t>(size - 1)));
    if (passMark[static_cast<size_t>(i)] == 1) {
      Demote(i);
      --n;
    }
  }
  ChooseEveryMarked(1);
  if (passCount >= 3) return;
  // Mark 0: empty a minor suit where possible, else anything.
  auto markedZero = [this, size](int32_t suit) {
    for (int32_t i = 0; i < size; ++i)
      if (passMark[static_cast<size_t>(i)] == 0 && (suit == 0 || hand->At(i).Suit() == suit))
        return true;
    return false;
  };
  // Clubs are preferred as the suit to empty, and -1 lets any minor be taken.
  voidTarget = static_cast<int16_t>(markedZero(kClubs)      ? kClubs
                                    : markedZero(kDiamonds) ? kDiamonds
                                                            : -1);
  while (passCount < 3) {
    const auto i = static_cast<int32_t>(rng->Next(static_cast<uint32_t>(size)));
    int16_t& mark = passMark[static_cast<size_t>(i)];
    const int32_t suit = hand->At(i).Suit();
    const bool minor = suit == kClubs || suit == kDiamonds;
    if (minor && mark == 0) {
      if (voidTarget == -1 || voidTarget == suit) {
        Choose(i);
        mark = kDemoted;
      }
      continue;
    }
    // Once the target suit has no zero left the other minor is opened up. Without this the draws
    // could go on refusing it for ever.
    if (voidTarget != -1 && !markedZero(voidTarget)) voidTarget = -1;
    // Moves a heart or spade of mark 0 to 10, so that markedZero(0) turns false once no candidate
    // remains.
    if (mark < kDemoted) mark = static_cast<int16_t>(mark + kDemoted);
    if (markedZero(0)) continue;
    while (passCount < 3) {
      const auto pick = static_cast<int16_t>(rng->Next(static_cast<uint32_t>(size)));
      // As a last resort any card will do, demoted or not, as long as its index is not in a slot
      // yet. A hand of at least three cards guarantees that enough indices exist.
      if (std::find(passSlot.begin(), passSlot.begin() + passCount, pick) ==
          passSlot.begin() + passCount)
        Choose(pick);
    }
  }
}
