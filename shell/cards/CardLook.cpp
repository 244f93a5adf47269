/*
 * Checks view numbers against the known card pictures, so that a stored choice or a card code
 * outside the ranges still ends at a listed picture.
 */
#include "shell/cards/CardLook.h"

#include "shell/Game.h"

bool IsCardFaceSet(int32_t view) {
  for (int32_t set : kCardFaceSets) {
    if (set == view) return true;
  }
  return false;
}

bool IsCardBack(int32_t view) {
  return (view >= kFirstCardBack && view <= kLastCardBack) || view == kExtraCardBack;
}

int32_t CurrentCardFaceSet() {
  if (gUserProfile != nullptr && IsCardFaceSet(gUserProfile->cardFaceSet)) {
    return gUserProfile->cardFaceSet;
  }
  return kDefaultCardFaceSet;
}

int32_t CurrentCardBack() {
  if (gUserProfile != nullptr && IsCardBack(gUserProfile->cardBack)) return gUserProfile->cardBack;
  return kDefaultCardBack;
}

int32_t CardFaceView(int32_t faceSet, int32_t rank, int32_t suit) {
  if (rank == 14) rank = 1;
  if (rank < 1) rank = 1;
  if (rank > 13) rank = 13;
  if (suit < 0) suit = 0;
  if (suit > 3) suit = 3;
  // Each suit takes 13 consecutive views, ace first: set 2800, suit 2, rank 12 gives 2800 + 26 +
  // 11 = 2837.
  return faceSet + 13 * suit + rank - 1;
}
