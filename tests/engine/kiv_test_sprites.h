// Sprites for the object-engine tests, built in the sprite format: loops
// of solid cels, optionally with transparent margins, in a few palette
// colours that reach the screen unchanged.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kivtest {

// Palette entries of the test sprites (outside the gamma-corrected range
// 10-245, so they reach the screen unchanged), as 0x00RRGGBB.
enum : uint8_t { kRed = 250, kGreen = 251, kBlue = 252, kWhite = 253, kYellow = 254 };

inline uint32_t PaletteColor(uint8_t index) {
  switch (index) {
    case kRed:
      return 0xF80000;
    case kGreen:
      return 0x00F800;
    case kBlue:
      return 0x0000F8;
    case kWhite:
      return 0xF8F8F8;
    case kYellow:
      return 0xF8F800;
    default:
      return 0;
  }
}

// One cel: a solid rectangle of one palette entry (translucent below an
// alpha of 255), with transparent margins when asked.
struct CelSpec {
  int16_t width = 10, height = 10;
  int16_t offsetX = 0, offsetY = 0;
  uint8_t index = kRed;
  int16_t clearLeft = 0, clearTop = 0, clearRight = 0, clearBottom = 0;
  uint8_t alpha = 255;
};

inline void Put16(std::string& out, int32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

inline std::string EncodeRow(const CelSpec& c, int32_t y) {
  std::string runs;
  auto run = [&](uint8_t type, int32_t count, int32_t payload) {
    if (count <= 0) return;
    runs.push_back(static_cast<char>(type));
    Put16(runs, count);
    if (payload >= 0) runs.push_back(static_cast<char>(payload));
  };
  if (y < c.clearTop || y >= c.height - c.clearBottom) {
    run(1, c.width, -1);
  } else {
    run(1, c.clearLeft, -1);
    const int32_t inner = c.width - c.clearLeft - c.clearRight;
    if (c.alpha == 255) {
      run(8, inner, c.index);
    } else if (inner > 0) {
      runs.push_back(4);  // index and alpha pairs
      Put16(runs, inner);
      for (int32_t i = 0; i < inner; ++i) {
        runs.push_back(static_cast<char>(c.index));
        runs.push_back(static_cast<char>(c.alpha));
      }
    }
    run(1, c.clearRight, -1);
  }
  runs.push_back(1);
  Put16(runs, 0);
  std::string row;
  Put16(row, static_cast<int32_t>(runs.size()));
  return row + runs;
}

// A sprite file: loops of cels.
inline std::string MakeSprite(const std::vector<std::vector<CelSpec>>& loops) {
  std::string out(8, '\0');
  for (int i = 0; i < 256; ++i) {
    uint32_t rgb = PaletteColor(static_cast<uint8_t>(i));
    out.push_back(static_cast<char>((rgb >> 16) & 0xFF));
    out.push_back(static_cast<char>((rgb >> 8) & 0xFF));
    out.push_back(static_cast<char>(rgb & 0xFF));
  }
  Put16(out, static_cast<int32_t>(loops.size()));
  for (const auto& loop : loops) {
    Put16(out, static_cast<int32_t>(loop.size()));
    for (const CelSpec& c : loop) {
      for (int32_t v :
           {int32_t{c.width}, int32_t{c.height}, 0, 0, int32_t{c.offsetX}, int32_t{c.offsetY}})
        Put16(out, v);
      for (int32_t y = 0; y < c.height; ++y) out += EncodeRow(c, y);
    }
  }
  return out;
}

// `count` solid cels of one size in one loop, cel i in colour indices[i].
inline std::string MakeStrip(int16_t width, int16_t height, const std::vector<uint8_t>& indices) {
  std::vector<CelSpec> loop;
  for (uint8_t index : indices) {
    CelSpec c;
    c.width = width;
    c.height = height;
    c.index = index;
    loop.push_back(c);
  }
  return MakeSprite({loop});
}

}  // namespace kivtest
