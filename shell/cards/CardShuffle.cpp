/*
 * Runs ShuffleOrder on a kivList, swapping entries in place; equal indices change nothing.
 */
#include "shell/cards/CardShuffle.h"

#include "engine/kiv/kivList.h"

void ShuffleCardList(kivList& cards, Random& random) {
  ShuffleOrder(cards.Size(), random, [&cards](int32_t i, int32_t j) {
    Object* a = cards.At(i);
    Object* b = cards.At(j);
    cards.SetAt(i, b);
    cards.SetAt(j, a);
  });
}
