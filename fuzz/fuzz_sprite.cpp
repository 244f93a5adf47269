// Sprite reader: parses any bytes as a sprite, then draws every cel into a
// small buffer at several clips and opacities and asks for pixels in and
// around each cel. It checks that the counts stay in range, that a cel
// draws only inside the rectangle asked for, and that the pixels drawn
// are the ones the pixel queries read (CheckPixels).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/PixelBuffer.h"
#include "engine/Pixels.h"
#include "engine/Resource.h"
#include "engine/ResourceManager.h"
#include "engine/TSprite.h"
#include "platform/Backend.h"
#include "fuzz/FuzzFolder.h"
#include "platform/Files.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

// A private program folder, memory-backed when possible (every input is
// written to a file) and removed at exit, with the headless backend for the
// decompression message.
struct Setup {
  FuzzFolder folder;
  std::string resourceFolder = folder.resourceFolder;
  Setup() {
    plat::Install(plat::MakeHeadlessBackend());
    BuildBlendTable();
  }
};

const Setup& Once() {
  static const Setup setup;
  return setup;
}

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

constexpr int32_t kWidth = 64, kHeight = 48;
// The part of each cel whose pixels are checked, and where it is drawn.
constexpr int32_t kCheckedWidth = 40, kCheckedHeight = 24, kAtX = 9, kAtY = 7;
constexpr uint16_t kBackground = 0x2A55;

bool Fresh(PixelBuffer& buffer) {
  if (!buffer.Init(kWidth, kHeight, 2)) return false;
  buffer.FillRect(0, 0, kWidth - 1, kHeight - 1, Pixel15ToColorRef(kBackground), kPixelBlend);
  return buffer.GetPixel(0, 0) == kBackground;
}

bool IsSolidType(int32_t type) { return type == TSprite::kRunIndices || type == TSprite::kRunRepeat; }

// The cel drawn at full opacity holds what its pixels say: nothing is
// drawn outside the rectangle asked for; inside it a transparent pixel
// (or one past the row's runs) leaves the buffer as it was and a solid one
// is its palette colour; IsPixelSolid agrees; and a part of the cel drawn
// on its own matches the same part of the whole.
void CheckPixels(TSprite& s, int32_t loop, int32_t cel) {
  const int32_t w = std::min(s.GetCelWidth(loop, cel), kCheckedWidth);
  const int32_t h = std::min(s.GetCelHeight(loop, cel), kCheckedHeight);
  PixelBuffer whole, part;
  if (!Fresh(whole) || !Fresh(part)) return;
  TSprite::SetDrawOpacity(255);
  s.DrawCel(loop, cel, whole, {kAtX, kAtY, kAtX + w, kAtY + h}, {0, 0, w, h});
  for (int32_t y = 0; y < kHeight; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) {
      const uint16_t drawn = whole.GetPixel(x, y);
      const int32_t cx = x - kAtX, cy = y - kAtY;
      if (cx < 0 || cy < 0 || cx >= w || cy >= h) {
        Require(drawn == kBackground);
        continue;
      }
      uint32_t colour = 0;
      int32_t type = 0;
      s.GetPixelColor(loop, cel, cx, cy, colour, type);
      Require(s.IsPixelSolid(loop, cel, cx, cy) == (IsSolidType(type) ? 1 : 0));
      if (type == TSprite::kRunTransparent) Require(drawn == kBackground);
      if (IsSolidType(type)) {
        Require(colour >> 24 == 255);
        Require((Pixel15ToColorRef(drawn) & 0xFFFFFFu) == (colour & 0xFFFFFFu));
      }
    }
  }
  const int32_t sx = w / 3, sy = h / 3;
  s.DrawCel(loop, cel, part, {0, 0, w - sx, h - sy}, {sx, sy, w, h});
  for (int32_t y = 0; y < kHeight; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) {
      const bool inside = x < w - sx && y < h - sy;
      Require(part.GetPixel(x, y) ==
              (inside ? whole.GetPixel(kAtX + sx + x, kAtY + sy + y) : kBackground));
    }
  }
  // A part said to be solid holds only solid pixels.
  for (int32_t y = 0; y < h; ++y) {
    if (!s.IsSolid(loop, cel, {0, y, w, y + 1})) continue;
    for (int32_t x = 0; x < w; ++x) Require(s.IsPixelSolid(loop, cel, x, y) == 1);
  }
}

// Draws at other opacities and clips, for the sanitizers; pixels outside
// the cel read as nothing.
void Exercise(TSprite& s, int32_t loop, int32_t cel) {
  PixelBuffer buffer;
  if (!buffer.Init(kWidth, kHeight, 2)) return;
  const int32_t w = s.GetCelWidth(loop, cel), h = s.GetCelHeight(loop, cel);
  Require(w >= 0 && h >= 0);
  const uint8_t opacities[] = {255, 128, 3};
  for (uint8_t a : opacities) {
    TSprite::SetDrawOpacity(a);
    s.DrawCel(loop, cel, buffer, {0, 0, w, h}, {0, 0, w, h});
    s.DrawCel(loop, cel, buffer, {-3, 5, w / 2 - 3, h + 5}, {w / 2, 0, w, h});
    s.DrawCel(loop, cel, buffer, {60, 40, 60 + w, 40 + h}, {0, 0, w, h});
  }
  TSprite::SetDrawOpacity(255);
  const int32_t outside[][2] = {{-1, 0}, {0, -1}, {w, 0}, {0, h}};
  for (const auto& at : outside) {
    uint32_t colour = 1;
    int32_t type = 0;
    s.GetPixelColor(loop, cel, at[0], at[1], colour, type);
    Require(type == TSprite::kRunTransparent && colour >> 24 == 0);
    Require(s.IsPixelSolid(loop, cel, at[0], at[1]) == 0);
  }
}

// Loops and cels are counted as they were read; a sprite refused whole
// has none, and nothing is found past the counts.
void CheckCounts(TSprite& s) {
  const int32_t loops = s.GetLoopCount();
  Require(loops >= 0 && loops <= 65535);
  Require(s.GetCelCount(loops) == 0 && s.GetCelCount(-1) == 0);
  for (int32_t loop = 0; loop < loops && loop < 8; ++loop) {
    const int32_t cels = s.GetCelCount(loop);
    Require(cels >= 0 && cels <= 65535);
    Require(s.GetCelWidth(loop, cels) == 0 && s.GetCelHeight(loop, cels) == 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Setup& setup = Once();
  std::FILE* f = std::fopen((setup.resourceFolder + "/1.TEX").c_str(), "wb");
  if (!f) return 0;
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);
  // No archives: the sprite comes from the loose file.
  static ResourceManager manager;
  TSprite sprite(1, &manager);
  CheckCounts(sprite);
  for (int32_t loop = 0; loop < sprite.GetLoopCount() && loop < 8; ++loop) {
    for (int32_t cel = 0; cel < sprite.GetCelCount(loop) && cel < 8; ++cel) {
      Exercise(sprite, loop, cel);
      CheckPixels(sprite, loop, cel);
    }
  }
  // Damaged sprites each show one message; keep the record from growing.
  static_cast<plat::HeadlessBackend&>(plat::Get()).ClearMessageBoxes();
  return 0;
}
