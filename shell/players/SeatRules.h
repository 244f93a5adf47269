// Plain rules of a seat at the table: the voice's stereo position, the
// name plate's view and anchor, and the draw of a computer character not
// yet seated.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

class Random;

constexpr int32_t kPanLeft = 10922;
constexpr int32_t kPanCentre = 32768;
constexpr int32_t kPanRight = 54612;
constexpr int32_t kPlaqueOffsetX = 1;  // plate relative to the seat origin
constexpr int32_t kPlaqueOffsetY = 84;
constexpr int32_t kPlaqueTextOffsetX = 10;  // name text relative to the plate
constexpr int32_t kPickAttempts = 10001;

// Left below x 150, right above x 400, else centred.
int32_t VoicePanOf(int32_t x);
// The plate's view for a room and the user's lobby, lit or dim.
int32_t PlaqueViewOf(int32_t room, int32_t locationRoom, bool lit);

struct PlaqueBox {
  bool present = false;
  int32_t x = 0, y = 0, width = 0;
};
// Where texts about a seat go: without a plate the seat's origin; mirrored
// the plate's left edge; else the plate's centre.
int32_t PlaqueAnchorX(const PlaqueBox& plaque, int32_t seatX, bool mirrored);
int32_t PlaqueAnchorY(const PlaqueBox& plaque, int32_t seatY);

// A character number 0-9: the favourites (flag 1 in `favourites`) first, in
// random order, then any; one not `seated` when found within 10,001 draws,
// else the last draw.
int32_t PickComputerCharacter(const std::array<uint8_t, 10>& favourites,
                              const std::function<bool(int32_t)>& seated, Random& random);
