// The PAL palette resource: a 24-byte header (not read by the game) and 256
// entries of red, green, blue and one unused byte.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/resgen/ColorQuantizer.h"

namespace resgen {

constexpr size_t kPalHeaderBytes = 24;
constexpr size_t kPalBytes = kPalHeaderBytes + 256 * 4;

std::vector<uint8_t> EncodePal(const std::array<Rgb, 256>& colors);

}  // namespace resgen
