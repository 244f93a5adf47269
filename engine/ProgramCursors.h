// The window's own icon (sprite 98) and the game's cursors (sprites 108,
// 109, 110, 111, 112 and 127), handed to the platform as pictures.
#pragma once
#include <cstdint>
#include <vector>

class TSprite;

struct ArgbPicture {
  int32_t width = 0, height = 0;
  int32_t hotX = 0, hotY = 0;    // the cel's origin: minus its offset
  std::vector<uint32_t> pixels;  // 0xAARRGGBB, rows top to bottom
};

// Cel (loop, cel) of a sprite as a straight-alpha picture; false when the
// sprite has no such cel.
bool SpriteCelToArgb(TSprite& sprite, int32_t loop, int32_t cel, ArgbPicture& out);

// Loads the icon and the cursors from the application's resources and
// gives them to the platform. Missing sprites are skipped (the platform's
// own arrow and icon stay).
void InstallProgramIconAndCursors();
