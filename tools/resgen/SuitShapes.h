// The four card suits as cairo paths, for pips, icons and indices.
#pragma once
#include <cairo.h>

namespace resgen {

enum class Suit { Clubs, Diamonds, Hearts, Spades };

// Adds the suit's outline to the current path: centred on (cx, cy), `height`
// pixels tall (the width is about the same). Fill with the winding rule.
void SuitPath(cairo_t* cr, Suit suit, double cx, double cy, double height);

bool IsRedSuit(Suit suit);

}  // namespace resgen
