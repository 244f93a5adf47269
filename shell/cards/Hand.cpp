/*
 * Steps the next-card point along the fan; StepBack undoes StepForward while fanDirection stays
 * the same.
 */
#include "shell/cards/Hand.h"

void Hand::StepForward() {
  if (fanDirection == kFanDown) nextY += kFanStepDown;
  if (fanDirection == kFanRight) nextX += kFanStepRight;
}

void Hand::StepBack() {
  if (fanDirection == kFanDown) nextY -= kFanStepDown;
  if (fanDirection == kFanRight) nextX -= kFanStepRight;
}
