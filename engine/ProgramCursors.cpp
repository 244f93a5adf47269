/*
 * Copies the first cel of each listed sprite into a 32-bit picture and passes it to the platform
 * backend as window icon or cursor. The sprite is held only while its picture is made and used.
 */
#include "engine/ProgramCursors.h"

#include "engine/Application.h"
#include "engine/ResourceManager.h"
#include "engine/TSprite.h"
#include "platform/Backend.h"

namespace {

constexpr int32_t kSpriteType = 8;
constexpr int32_t kIconSprite = 98;
constexpr int32_t kCursorSprites[] = {108, 109, 110, 111, 112, 127};

// 0xAABBGGRR as the sprite gives it, to 0xAARRGGBB.
uint32_t ToArgb(uint32_t abgr) {
  // Swaps red and blue and keeps alpha and green: 0x80112233 becomes 0x80332211.
  return (abgr & 0xFF00FF00u) | ((abgr >> 16) & 0xFFu) | ((abgr & 0xFFu) << 16);
}

template <typename Use>
void WithSprite(int32_t number, Use use) {
  // Without an application or resource manager `use` is simply not called.
  if (!gApplication || !gApplication->resourceManager) return;
  ResourceManager* manager = gApplication->resourceManager;
  Resource* resource = manager->Get(kSpriteType, number);
  if (!resource) return;
  if (auto* sprite = dynamic_cast<TSprite*>(resource)) {
    ArgbPicture picture;
    if (SpriteCelToArgb(*sprite, 0, 0, picture)) use(picture);
  }
  // Pairs with the Get above and runs even when the resource is not a TSprite or has no such cel.
  manager->Release(resource);
}

}  // namespace

bool SpriteCelToArgb(TSprite& sprite, int32_t loop, int32_t cel, ArgbPicture& out) {
  int32_t w = sprite.GetCelWidth(loop, cel);
  int32_t h = sprite.GetCelHeight(loop, cel);
  // `out` is untouched on this path; past it, every field is overwritten.
  if (w <= 0 || h <= 0) return false;
  out.width = w;
  out.height = h;
  out.hotX = -sprite.GetCelOffsetX(loop, cel);
  out.hotY = -sprite.GetCelOffsetY(loop, cel);
  out.pixels.assign(static_cast<size_t>(w) * h, 0);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      // Reset for each pixel, so one that GetPixelColor leaves unset comes out fully transparent.
      uint32_t color = 0;
      int32_t runType = 0;
      sprite.GetPixelColor(loop, cel, x, y, color, runType);
      out.pixels[static_cast<size_t>(y) * w + x] = ToArgb(color);
    }
  }
  return true;
}

void InstallProgramIconAndCursors() {
  if (!plat::HasBackend()) return;
  plat::Backend& backend = plat::Get();
  WithSprite(kIconSprite, [&](const ArgbPicture& p) {
    backend.SetWindowIcon(p.width, p.height, p.pixels.data());
  });
  for (int32_t number : kCursorSprites) {
    WithSprite(number, [&](const ArgbPicture& p) {
      // Each cursor is registered under its sprite number; the pixel pointer is valid only until
      // this callback returns.
      backend.RegisterCursorImage(number, p.width, p.height, p.hotX, p.hotY, p.pixels.data());
    });
  }
}
