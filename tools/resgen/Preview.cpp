/*
 * Turns produced palettes and sprites into PNG files that can be looked at, and ignores the other
 * resource types. Sprites are decoded from their finished bytes, so the pictures show what was
 * really encoded. Each cel gets its own file and is also gathered for contact sheets, which are
 * laid out in rows and written in pages at the end.
 */
#include "tools/resgen/Preview.h"

#include <algorithm>
#include <filesystem>

#include "tools/resgen/ByteReader.h"
#include "tools/resgen/PalWriter.h"
#include "tools/resgen/TexDecoder.h"

namespace resgen {

namespace {

constexpr int kSheetWidth = 1000;
constexpr int kSheetGap = 12;
constexpr int kSwatch = 12;

// Squares of 8 pixels in two greys, so that see-through parts of a picture stand out.
Image Checkerboard(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.At(x, y) = ((x / 8 + y / 8) % 2) ? RgbaFromHex(0xC8C8C8) : RgbaFromHex(0xF0F0F0);
  return image;
}

Image PaletteImage(const std::vector<uint8_t>& pal) {
  Image image(16 * kSwatch, 16 * kSwatch);
  ByteReader r(pal);
  r.Seek(kPalHeaderBytes);
  for (int i = 0; i < 256; ++i) {
    // Braces guarantee that the reads run from left to right, as the byte order red, green, blue
    // requires. The read after it skips the unused fourth byte.
    Rgba c{r.U8(), r.U8(), r.U8(), 255};
    r.U8();
    for (int y = 0; y < kSwatch; ++y)
      for (int x = 0; x < kSwatch; ++x)
        image.At((i % 16) * kSwatch + x, (i / 16) * kSwatch + y) = c;
  }
  return image;
}

// A picture, already scaled, with its place on the sheet. Places are collected first because the
// sheet's size is known only after the last one.
struct Placed {
  Image image;
  int x = 0, y = 0;
};

// Lays the pictures out in rows on one sheet.
Image Sheet(const std::vector<Image>& pictures) {
  std::vector<Placed> placed;
  int x = kSheetGap, y = kSheetGap, rowHeight = 0, width = 0;
  for (const Image& p : pictures) {
    // Pictures up to 64 pixels on their longer side are tripled: 64 becomes 192, while 65 stays as
    // it is.
    Image shown = p.Scaled(std::max(p.Width(), p.Height()) <= 64 ? 3 : 1);
    // The second test keeps a picture too wide for any row from opening a new one when it already
    // stands at the start. One 1100 wide stays at x = 12 and widens the sheet to 1124.
    if (x + shown.Width() + kSheetGap > kSheetWidth && x > kSheetGap) {
      x = kSheetGap;
      y += rowHeight + kSheetGap;
      rowHeight = 0;
    }
    placed.push_back(Placed{shown, x, y});
    x += shown.Width() + kSheetGap;
    width = std::max(width, x);
    rowHeight = std::max(rowHeight, shown.Height());
  }
  Image sheet = Checkerboard(std::max(width, 1), y + rowHeight + kSheetGap);
  for (const Placed& p : placed) sheet.Composite(p.image, p.x, p.y);
  return sheet;
}

}  // namespace

// A PNG that cannot be written is noted in `error` and the work goes on, but a sprite that cannot
// be decoded ends it at once. The result is read from `error`, so the caller must pass it in
// empty.
bool WritePreviews(const ResourceSet& set, const std::string& dir, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::vector<Image> sheet;
  for (const ProducedResource& r : set.Resources()) {
    std::string base = (fs::path(dir) / std::to_string(r.number)).string();
    if (r.type == ResourceType::Pal) {
      if (!PaletteImage(r.data).WritePng(base + ".png")) error = "cannot write " + base + ".png";
      continue;
    }
    if (r.type != ResourceType::Tex) continue;
    DecodedSprite sprite;
    if (!DecodeTex(r.data, sprite, error)) {
      error = "sprite " + std::to_string(r.number) + ": " + error;
      return false;
    }
    for (size_t l = 0; l < sprite.loops.size(); ++l) {
      for (size_t c = 0; c < sprite.loops[l].size(); ++c) {
        Image cel = sprite.CelImage(static_cast<int>(l), static_cast<int>(c));
        std::string path = base + "-" + std::to_string(l) + "-" + std::to_string(c) + ".png";
        // An empty cel gets no file of its own but still joins the list for the sheets.
        if (!cel.Empty() && !cel.WritePng(path)) error = "cannot write " + path;
        sheet.push_back(std::move(cel));
      }
    }
  }
  // The sheet is cut into pages (sheet.png, sheet-2.png, ...): one picture
  // of every cel would grow taller than a PNG can be.
  constexpr size_t kPerPage = 400;
  // With 950 cels the pages hold 400, 400 and 150, named sheet.png, sheet-2.png and sheet-3.png.
  // Without cels no sheet is written.
  for (size_t first = 0, page = 1; first < sheet.size(); first += kPerPage, ++page) {
    size_t last = std::min(sheet.size(), first + kPerPage);
    std::vector<Image> part(sheet.begin() + static_cast<std::ptrdiff_t>(first),
                            sheet.begin() + static_cast<std::ptrdiff_t>(last));
    std::string name = page == 1 ? "sheet.png" : "sheet-" + std::to_string(page) + ".png";
    std::string path = (fs::path(dir) / name).string();
    if (!Sheet(part).WritePng(path)) error = "cannot write " + path;
  }
  return error.empty();
}

}  // namespace resgen
