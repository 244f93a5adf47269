// Sprite reader: parses any bytes as a sprite, then draws every cel into a
// small buffer at several clips and opacities and asks for pixels in and
// around each cel.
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

void Exercise(TSprite& s) {
  PixelBuffer buffer;
  if (!buffer.Init(64, 48, 2)) return;
  const uint8_t opacities[] = {255, 128, 3};
  int32_t loops = s.GetLoopCount();
  for (int32_t loop = 0; loop < loops && loop < 8; ++loop) {
    for (int32_t cel = 0; cel < s.GetCelCount(loop) && cel < 8; ++cel) {
      int32_t w = s.GetCelWidth(loop, cel), h = s.GetCelHeight(loop, cel);
      for (uint8_t a : opacities) {
        TSprite::SetDrawOpacity(a);
        s.DrawCel(loop, cel, buffer, {0, 0, w, h}, {0, 0, w, h});
        s.DrawCel(loop, cel, buffer, {-3, 5, w / 2 - 3, h + 5}, {w / 2, 0, w, h});
        s.DrawCel(loop, cel, buffer, {60, 40, 60 + w, 40 + h}, {0, 0, w, h});
      }
      TSprite::SetDrawOpacity(255);
      for (int32_t y = -1; y <= h && y < 16; ++y) {
        for (int32_t x = -1; x <= w && x < 16; ++x) {
          uint32_t colour = 0;
          int32_t type = 0;
          s.IsPixelSolid(loop, cel, x, y);
          s.GetPixelColor(loop, cel, x, y, colour, type);
        }
      }
    }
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
  Exercise(sprite);
  // Damaged sprites each show one message; keep the record from growing.
  static_cast<plat::HeadlessBackend&>(plat::Get()).ClearMessageBoxes();
  return 0;
}
