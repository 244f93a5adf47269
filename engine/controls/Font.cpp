/*
 * Reads a font's header and glyph boxes, leaving the output empty on failure, and tests whether a
 * glyph box fits its cel.
 */
#include "engine/controls/Font.h"

#include "engine/ByteReader.h"

bool ReadFont(const uint8_t* bytes, size_t size, FontData& out) {
  out = FontData{};
  ByteReader r(bytes, size);
  for (uint16_t& word : out.header) r.ReadU16(word);
  int32_t count = out.header[kFontGlyphCount];
  if (r.Failed() || count > kFontMaxGlyphs ||
      r.Remaining() < static_cast<size_t>(count) * kFontGlyphBytes) {
    out = FontData{};
    return false;
  }
  for (int32_t i = 0; i < count; ++i) {
    FontGlyph& g = out.glyphs[i];
    r.ReadU16(g.top);
    r.ReadU16(g.left);
    r.ReadU16(g.bottom);
    r.ReadU16(g.right);
  }
  return true;
}

bool GlyphInsideCel(const FontGlyph& g, int32_t extraRight, int32_t extraBottom, int32_t width,
                    int32_t height) {
  if (g.left > g.right || g.top > g.bottom) return false;
  // Edges are inclusive: with width 10, right 9 fits when extraRight is 0 but not when it is 1.
  return g.right + extraRight < width && g.bottom + extraBottom < height;
}
