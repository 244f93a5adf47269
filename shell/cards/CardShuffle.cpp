#include "shell/cards/CardShuffle.h"

#include "engine/Random.h"
#include "engine/kiv/kivList.h"

void ShuffleCardList(kivList& cards, Random& random) {
  const int32_t n = cards.Size();
  if (n < 2) return;
  for (int32_t pass = 0; pass < 5; ++pass) {
    for (int32_t i = 0; i < n; ++i) {
      const int32_t j = static_cast<int32_t>(random.Next(static_cast<uint32_t>(n - 1)));
      Object* a = cards.At(i);
      Object* b = cards.At(j);
      cards.SetAt(i, b);
      cards.SetAt(j, a);
    }
  }
}
