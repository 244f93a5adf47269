// The one shuffle of every deck: five passes; in each, every position i in
// turn swaps with a position drawn from 0 .. n - 2 (the last position is
// never drawn as a partner and moves only when i reaches it). Seeded decks
// rely on this exact order.
#pragma once

class Random;
class kivList;

// Shuffles the list in place; a list of fewer than two entries is left as
// it is.
void ShuffleCardList(kivList& cards, Random& random);
