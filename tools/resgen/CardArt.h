// The game's card pictures for other recipes (the intro film): a face of
// one of the four face sets and one of the 23 backs, drawn at a scale of
// the game's 54 x 76 pixels, so larger cards stay sharp.
#pragma once
#include "tools/resgen/Image.h"

namespace resgen {

constexpr int kCardWidth = 54;
constexpr int kCardHeight = 76;

// faceSet 0-3 (classic, jumbo, four-colour, space blue); rank 1-13; suit 0-3 in
// our order: spades, clubs, diamonds, hearts.
Image DrawCardFace(int faceSet, int rank, int suit, double scale = 1);
// back 0-22 (22 the extra back).
Image DrawCardBack(int back, double scale = 1);

}  // namespace resgen
