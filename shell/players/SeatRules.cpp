/*
 * Holds stateless seat rules: fixed thresholds and tables choose the voice pan, plate view and
 * text anchor, and a bounded random draw picks a computer character.
 */
#include "shell/players/SeatRules.h"

#include <vector>

#include "engine/Random.h"
#include "shell/RoomNumbers.h"

namespace {

constexpr int32_t kPanLeftBelow = 150;
constexpr int32_t kPanRightAbove = 400;

// The rooms whose plates use the first style.
bool UsesPlateStyleA(int32_t room) {
  switch (room) {
    case kRoomPoker:
    case kRoomSpades:
    case kRoomEuchre:
    case kRoomPinochle:
    case kRoomMemoryMatch:
    case kRoomGoFish:
    case kRoomCrazyEights:
    case kRoomHearts:
    case kRoomWar:
    case kRoomZivodeRazir:
      return true;
    default:
      return false;
  }
}

struct PlateViews {
  int32_t litA, litB, dimA, dimB;
};
constexpr PlateViews kSpacePlates{25202, 25203, 25201, 1428};
constexpr PlateViews kOtherPlates{25211, 2385, 27657, 1038};

}  // namespace

int32_t VoicePanOf(int32_t x) {
  // Both limits are themselves centred: 150 and 400 give kPanCentre, 149 left and 401 right.
  if (x < kPanLeftBelow) return kPanLeft;
  if (x > kPanRightAbove) return kPanRight;
  return kPanCentre;
}

int32_t PlaqueViewOf(int32_t room, int32_t locationRoom, bool lit) {
  // The lobby picks the set of plates and the game room the style within it: a lit plate for Poker
  // is 25202 from the space lobby and 25211 from any other.
  const PlateViews& v = locationRoom == kRoomSpaceLobby ? kSpacePlates : kOtherPlates;
  bool a = UsesPlateStyleA(room);
  if (lit) return a ? v.litA : v.litB;
  return a ? v.dimA : v.dimB;
}

int32_t PlaqueAnchorX(const PlaqueBox& plaque, int32_t seatX, bool mirrored) {
  if (!plaque.present) return seatX;
  if (mirrored) return plaque.x;
  return plaque.x + plaque.width / 2;
}

int32_t PlaqueAnchorY(const PlaqueBox& plaque, int32_t seatY) {
  return plaque.present ? plaque.y : seatY;
}

int32_t PickComputerCharacter(const std::array<uint8_t, 10>& favourites,
                              const std::function<bool(int32_t)>& seated, Random& random) {
  std::vector<int32_t> remaining;
  for (int32_t c = 0; c < 10; ++c)
    if (favourites[static_cast<size_t>(c)] == 1) remaining.push_back(c);
  int32_t draw = 0;
  // The limit ends the loop even when all ten characters are seated; the result is then one that
  // already has a seat.
  for (int32_t attempt = 0; attempt < kPickAttempts; ++attempt) {
    if (!remaining.empty()) {
      size_t at = random.Next(static_cast<uint32_t>(remaining.size()));
      draw = remaining[at];
      // Filling the gap with the last entry removes the drawn favourite, so none is tried twice:
      // drawing 2 from {2, 5, 7} leaves {7, 5}. Once the list is empty, draws come from 0-9 and
      // may repeat.
      remaining[at] = remaining.back();
      remaining.pop_back();
    } else {
      draw = static_cast<int32_t>(random.Next(10));
    }
    if (!seated(draw)) return draw;
  }
  return draw;
}
