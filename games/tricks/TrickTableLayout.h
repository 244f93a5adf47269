// Where things lie on the four-seat card table of Hearts and Spades (in
// game-area pixels): the centre a dragged card is played to, and for each
// side of the table the seat's character, trick place, hand and chat
// balloon. The table is drawn so that the local player sits at the bottom.
#pragma once
#include <cstdint>

#include "platform/Types.h"

class kivFeature;

namespace trick {

// Table sides as the screen shows them.
enum Side : int32_t { kBottom = 0, kLeft = 1, kTop = 2, kRight = 3 };
constexpr int32_t kSides = 4;
// Table positions, clockwise: the next player is position + 1 modulo 4.
enum Position : int32_t { kSouth = 0, kWest = 1, kNorth = 2, kEast = 3 };

struct SeatGeometry {
  int32_t characterX, characterY;
  bool mirrored;  // the character's mirrored layout (flag 4)
  int32_t trickX, trickY;
  int32_t handX, handY;
  int32_t fan;  // Hand::kFanRight or Hand::kFanDown
  int32_t balloonX, balloonY, balloonStyle;
};

// The name of a position in the traces: "SOUTH", "WEST", "NORTH", "EAST",
// or "Error" for any other value.
const char* PositionName(int32_t position);

// The geometry of a side (0-3; any other value is taken modulo 4).
const SeatGeometry& GeometryOfSide(int32_t side);

// The side a position is drawn on: the position itself outside network
// games (localPosition 0), else turned so that localPosition is at the
// bottom.
int32_t ScreenSide(int32_t position, int32_t localPosition);

// The centre of the table, where a dropped card is played: 1 only when
// the whole card (its current cel) lies inside x > 144, x + width <= 482,
// y >= 109, y + height <= 296.
int32_t IsInTrickArea(kivFeature& card);

// Where a fan of `cards` cards laid out from the side's hand origin lies
// (the chat window of a network game keeps clear of the local hand's).
plat::Rect HandArea(const SeatGeometry& side, int32_t cards);

}  // namespace trick
