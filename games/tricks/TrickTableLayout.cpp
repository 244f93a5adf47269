/*
 * Holds the table's pixel layout; a seat's position leads through ScreenSide to its GeometryOfSide
 * entry.
 */
#include "games/tricks/TrickTableLayout.h"

#include "engine/kiv/kivFeature.h"
#include "shell/cards/Hand.h"

namespace trick {
namespace {

// The rows run bottom, left, top, right, because GeometryOfSide uses the side as the index.
constexpr SeatGeometry kGeometry[kSides] = {
    // The bottom seat's balloon lies below the right end of its hand, clear
    // of the cards and of the name plate.
    {245, 310, false, 300, 205, 185, 290, Hand::kFanRight, 288, 343, 4},
    {10, 155, false, 230, 155, 85, 125, Hand::kFanDown, 85, 105, 4},
    {165, 10, false, 300, 110, 240, 15, Hand::kFanRight, 240, -25, 4},
    {530, 155, true, 370, 155, 500, 125, Hand::kFanDown, 325, 105, 1},
};

int16_t Short(int32_t v) { return static_cast<int16_t>(v); }

}  // namespace

const char* PositionName(int32_t position) {
  static const char* const kNames[kSides] = {"SOUTH", "WEST", "NORTH", "EAST"};
  return position >= 0 && position < kSides ? kNames[position] : "Error";
}

const SeatGeometry& GeometryOfSide(int32_t side) {
  return kGeometry[((side % kSides) + kSides) % kSides];
}

// The second modulo removes a negative result: position 0 seen from local position 1 gives -1,
// then 3, the right side.
int32_t ScreenSide(int32_t position, int32_t localPosition) {
  return (((position - localPosition) % kSides) + kSides) % kSides;
}

// A card of 54 by 76 pixels counts with x from 145 to 428 and y from 109 to 220.
int32_t IsInTrickArea(kivFeature& card) {
  const int16_t x = Short(card.GetX()), y = Short(card.GetY());
  const int16_t w = Short(card.GetWidth()), h = Short(card.GetHeight());
  return x > 144 && x + w <= 482 && y >= 109 && y + h <= 296 ? 1 : 0;
}

// The last card lies uncovered, so thirteen cards span twelve steps plus a whole card.
plat::Rect HandArea(const SeatGeometry& side, int32_t cards) {
  constexpr int32_t kCardWidth = 54, kCardHeight = 76;
  const int32_t steps = cards > 1 ? cards - 1 : 0;
  const int32_t right = side.fan == Hand::kFanRight ? steps * Hand::kFanStepRight : 0;
  const int32_t down = side.fan == Hand::kFanDown ? steps * Hand::kFanStepDown : 0;
  return {side.handX, side.handY, side.handX + right + kCardWidth,
          side.handY + down + kCardHeight};
}

}  // namespace trick
