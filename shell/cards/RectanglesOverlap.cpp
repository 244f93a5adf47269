/*
 * Compares the ranges on both axes with <=, so right1 10 meets left2 10.
 */
#include "shell/cards/RectanglesOverlap.h"

bool RectanglesOverlap(int32_t left1, int32_t top1, int32_t right1, int32_t bottom1, int32_t left2,
                       int32_t top2, int32_t right2, int32_t bottom2) {
  return left1 <= right2 && left2 <= right1 && top1 <= bottom2 && top2 <= bottom1;
}
