// FONT resources (type 4): the glyph rectangles of one face, size and colour
// in a glyph sprite (type 8, loop 0, cel 0 holds every glyph).
//
// Layout (little-endian):
//   0  u16 glyph sprite number
//   2  u16 extra right: columns added to the right of each glyph when drawing
//   4  u16 extra bottom: rows added below each glyph when drawing
//   6  i16 spacing: pixels added after every glyph (may be negative)
//   8  u16 line height in pixels
//   10 u16 glyph count N (at most 256)
//   12 N x (u16 top, u16 left, u16 bottom, u16 right): record i is the
//      inclusive rectangle of character code i in the glyph sprite.
// Characters are 7-bit codes (0-127).
#pragma once
#include <cstddef>
#include <cstdint>

// Words of the FONT header.
enum FontHeaderWord : int32_t {
  kFontGlyphSprite = 0,
  kFontExtraRight = 1,
  kFontExtraBottom = 2,
  kFontSpacing = 3,
  kFontLineHeight = 4,
  kFontGlyphCount = 5,
};

constexpr int32_t kFontHeaderWords = 6;
constexpr size_t kFontHeaderBytes = 12;
constexpr size_t kFontGlyphBytes = 8;
constexpr int32_t kFontMaxGlyphs = 256;
// The highest character code the fonts cover.
constexpr int32_t kFontMaxCode = 127;

struct FontGlyph {
  uint16_t top = 0, left = 0, bottom = 0, right = 0;
};

// The header words and glyph records of one font; glyphs past the count
// stay zero.
struct FontData {
  uint16_t header[kFontHeaderWords] = {};
  FontGlyph glyphs[kFontMaxGlyphs] = {};

  int32_t GlyphSprite() const { return header[kFontGlyphSprite]; }
  int32_t ExtraRight() const { return header[kFontExtraRight]; }
  int32_t ExtraBottom() const { return header[kFontExtraBottom]; }
  int32_t Spacing() const { return static_cast<int16_t>(header[kFontSpacing]); }
  int32_t LineHeight() const { return header[kFontLineHeight]; }
  int32_t GlyphCount() const { return header[kFontGlyphCount]; }
};

// Reads FONT bytes field by field into `out`. False, with `out` all zeros,
// when the block is shorter than the header, the glyph count is above 256
// or the records do not fit the block: such a font is damaged.
bool ReadFont(const uint8_t* bytes, size_t size, FontData& out);

// True when glyph g, widened by the font's extra right and bottom, is a
// proper rectangle inside a cel of width x height pixels.
bool GlyphInsideCel(const FontGlyph& g, int32_t extraRight, int32_t extraBottom, int32_t width,
                    int32_t height);
