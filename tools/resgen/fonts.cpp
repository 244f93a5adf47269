// The program's bitmap fonts: each FONT resource is one face, size and colour,
// rasterised from the DejaVu fonts with anti-aliased glyphs into one glyph
// sprite (loop 0, cel 0) and described by a FONT record (little-endian):
//   u16 glyph sprite number, u16 extra right, u16 extra bottom, i16 spacing,
//   u16 line height, u16 glyph count N, then N x (u16 top, u16 left,
//   u16 bottom, u16 right): the inclusive rectangle of glyph i in the sprite.
// Every font covers the codes 0-127; codes without a picture (the control
// characters and 127) share the blank's rectangle, so they measure and draw
// as a blank.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/resgen/ByteWriter.h"
#include "tools/resgen/Canvas.h"
#include "tools/resgen/Recipes.h"

namespace resgen {

namespace {

constexpr int kGlyphCount = 128;
constexpr int kFirstPrintable = 32;
constexpr int kLastPrintable = 126;
constexpr int kColumns = 16;
// Glyphs draw one column beyond their advance, so a pixel of ink that leans
// past the advance box is kept; the cells keep that column (and one more)
// transparent so neighbours never bleed into each other.
constexpr int kExtraRight = 1;
constexpr int kCellGap = 2;
// The glyph sprites are numbered after their fonts.
constexpr uint32_t kGlyphSpriteBase = 29000;

struct FontLook {
  uint32_t number;
  const char* name;
  const char* family;
  double pixelSize;
  bool bold;
  uint32_t color;  // 0xRRGGBB
  // An outline one pixel wide all round, in this colour, keeps a light face
  // readable over light and dark pictures alike.
  bool outlined = false;
  uint32_t outline = 0;
};

// Roles follow the dialogs' use: 2/3 bold labels and titles (normal and
// active), 4/7 control labels (normal and disabled), 5/6 list lines and tab
// labels (normal and active), 8/9 the disabled forms of 2 and 5, 12 large
// messages, 19 a winner's line, 21 score digits, 22 small notes, 24 the
// labels under the name plates of a card table (on its felt, whatever the
// felt's picture).
const FontLook kFonts[] = {
    {2, "font 2 bold black", "DejaVu Sans", 12, true, 0x101010},
    {3, "font 3 bold blue", "DejaVu Sans", 12, true, 0x0B3F91},
    {4, "font 4 black", "DejaVu Sans", 12, false, 0x101010},
    {5, "font 5 list black", "DejaVu Sans", 12, false, 0x000000},
    {6, "font 6 list blue", "DejaVu Sans", 12, false, 0x0B3F91},
    {7, "font 7 grey", "DejaVu Sans", 12, false, 0x8C8C8C},
    {8, "font 8 bold grey", "DejaVu Sans", 12, true, 0x8C8C8C},
    {9, "font 9 list grey", "DejaVu Sans", 12, false, 0x8C8C8C},
    {12, "font 12 large bold", "DejaVu Sans", 16, true, 0x101010},
    {19, "font 19 bold red", "DejaVu Sans", 12, true, 0xB01818},
    {21, "font 21 small bold", "DejaVu Sans", 10, true, 0x101010},
    {22, "font 22 small", "DejaVu Sans", 10, false, 0x101010},
    {24, "font 24 table label", "DejaVu Sans", 10, true, 0xFFF3D2, true, 0x1A1206},
};

struct GlyphRect {
  int top = 0, left = 0, bottom = 0, right = 0;
};

TextStyle StyleOf(const FontLook& look) {
  TextStyle style;
  style.family = look.family;
  style.pixelSize = look.pixelSize;
  style.bold = look.bold;
  style.color = Hex(look.color);
  return style;
}

TextStyle OutlineOf(const FontLook& look) {
  TextStyle style = StyleOf(look);
  style.color = Hex(look.outline);
  return style;
}

// The pixels an outline adds on each side of a glyph.
int OutlineWidth(const FontLook& look) { return look.outlined ? 1 : 0; }

// Pixel advances of the printable characters and the common line height.
void Measure(const TextStyle& style, std::vector<int>& advance, int& lineHeight) {
  Canvas probe(1, 1);
  advance.assign(kGlyphCount, 0);
  lineHeight = 0;
  for (int c = kFirstPrintable; c <= kLastPrintable; ++c) {
    double w = 0, h = 0;
    probe.MeasureText(style, std::string(1, static_cast<char>(c)), &w, &h);
    advance[c] = std::max(1, static_cast<int>(w + 0.5));
    lineHeight = std::max(lineHeight, static_cast<int>(h + 0.5));
  }
}

// Draws the printable characters into a grid of cells and records each
// glyph's advance box; the other codes take the blank's box.
Image DrawGlyphs(const FontLook& look, const std::vector<int>& advance, int lineHeight,
                 std::vector<GlyphRect>& rects) {
  const TextStyle style = StyleOf(look);
  const int o = OutlineWidth(look);
  int cellWidth = *std::max_element(advance.begin(), advance.end()) + kExtraRight + kCellGap;
  int printable = kLastPrintable - kFirstPrintable + 1;
  int rows = (printable + kColumns - 1) / kColumns;
  Canvas canvas(cellWidth * kColumns, (lineHeight + kCellGap) * rows);
  rects.assign(kGlyphCount, GlyphRect{});
  for (int c = kFirstPrintable; c <= kLastPrintable; ++c) {
    int cell = c - kFirstPrintable;
    int x = (cell % kColumns) * cellWidth;
    int y = (cell / kColumns) * (lineHeight + kCellGap);
    const std::string glyph(1, static_cast<char>(c));
    if (c != ' ' && o > 0)
      for (int dy = -o; dy <= o; ++dy)
        for (int dx = -o; dx <= o; ++dx)
          if (dx != 0 || dy != 0) canvas.Text(OutlineOf(look), x + o + dx, y + o + dy, glyph);
    if (c != ' ') canvas.Text(style, x + o, y + o, glyph);
    rects[c] = GlyphRect{y, x, y + lineHeight - 1, x + advance[c] - 1};
  }
  for (int c = 0; c < kGlyphCount; ++c)
    if (c < kFirstPrintable || c > kLastPrintable) rects[c] = rects[' '];
  return canvas.ToImage();
}

std::vector<uint8_t> FontRecord(uint32_t sprite, int lineHeight,
                                const std::vector<GlyphRect>& rects) {
  ByteWriter w;
  w.U16(static_cast<uint16_t>(sprite));
  w.U16(kExtraRight);
  w.U16(0);  // extra bottom
  w.I16(0);  // spacing
  w.U16(static_cast<uint16_t>(lineHeight));
  w.U16(static_cast<uint16_t>(rects.size()));
  for (const GlyphRect& r : rects) {
    w.U16(static_cast<uint16_t>(r.top));
    w.U16(static_cast<uint16_t>(r.left));
    w.U16(static_cast<uint16_t>(r.bottom));
    w.U16(static_cast<uint16_t>(r.right));
  }
  return w.Take();
}

void AddFont(ResourceSet& set, const FontLook& look) {
  TextStyle style = StyleOf(look);
  std::vector<int> advance;
  int lineHeight = 0;
  Measure(style, advance, lineHeight);
  if (lineHeight <= 0) {
    set.Fail(std::string("no glyphs measured for ") + look.name);
    return;
  }
  // An outline makes the line higher by itself on both sides; neighbouring
  // glyphs share the outline's column between them.
  const int o = OutlineWidth(look);
  lineHeight += 2 * o;
  for (int& a : advance) a += o;
  std::vector<GlyphRect> rects;
  Image glyphs = DrawGlyphs(look, advance, lineHeight, rects);
  uint32_t sprite = kGlyphSpriteBase + look.number;
  set.AddSprite(ArchiveId::Main, sprite, std::string(look.name) + " glyphs",
                Sprite::Single(std::move(glyphs)));
  set.AddResource(ArchiveId::Main, ResourceType::Font, look.number, look.name,
                  FontRecord(sprite, lineHeight, rects));
}

}  // namespace

void AddFontResources(ResourceSet& set) {
  for (const FontLook& look : kFonts) {
    AddFont(set, look);
    if (!set.Ok()) return;
  }
}

}  // namespace resgen
