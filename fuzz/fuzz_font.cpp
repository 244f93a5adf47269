// FONT reader: parses any bytes as a font and checks every glyph it keeps
// against glyph sprites of several sizes.
#include <cstddef>
#include <cstdint>

#include "engine/controls/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FontData font;
  if (!ReadFont(data, size, font)) return 0;
  int32_t count = font.GlyphCount();
  if (count < 0 || count > kFontMaxGlyphs) __builtin_trap();
  const int32_t sizes[][2] = {{0, 0}, {1, 1}, {256, 102}, {65535, 65535}};
  for (int32_t i = 0; i < count; ++i)
    for (const auto& s : sizes)
      (void)GlyphInsideCel(font.glyphs[i], font.ExtraRight(), font.ExtraBottom(), s[0], s[1]);
  return 0;
}
