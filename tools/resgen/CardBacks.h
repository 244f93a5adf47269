// The card back designs (see CardBacks.cpp).
#pragma once
#include "tools/resgen/CardArt.h"
#include "tools/resgen/Image.h"

namespace resgen {

// Views 27001-27022 are backs 0-21; the extra back 27757 is 22.
constexpr int kCardBackCount = 23;

// Back `index` at a scale of the 54 x 76 card; empty outside 0-22.
Image DrawNamedCardBack(int index, double scale = 1);

}  // namespace resgen
