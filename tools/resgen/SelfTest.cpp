/*
 * Tests the builder from the bottom up: byte fields, archives, palettes, sprite encoding, the
 * canvas, and at last two full builds compared with each other. Most tests write something, read
 * it back with ByteReader or DecodeTex and compare it with what went in. Results go through Check,
 * which counts failures in one shared counter and lets the run go on, so one run can report
 * several faults. RunSelfTest resets that counter and returns it.
 */
#include "tools/resgen/SelfTest.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/resgen/ArchiveWriter.h"
#include "tools/resgen/ByteReader.h"
#include "tools/resgen/ByteWriter.h"
#include "tools/resgen/Canvas.h"
#include "tools/resgen/PalWriter.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/TexDecoder.h"
#include "tools/resgen/TexEncoder.h"

namespace resgen {

namespace {

int gFailures = 0;

// Returning after a failure is up to the test: where later steps would index data that is not
// there, the caller has to leave by itself.
void Check(bool ok, const std::string& what) {
  if (ok) return;
  ++gFailures;
  std::fprintf(stderr, "selftest: FAILED: %s\n", what.c_str());
}

void TestByteWriter() {
  ByteWriter w;
  w.U16(0x1234);
  w.I16(-2);
  w.U32(0xA1B2C3D4);
  Check(w.PatchU16(0, 0xBEEF), "patch inside");
  // The buffer holds 2 + 2 + 4 = 8 bytes, so a four-byte patch at 6 would need bytes 6 to 9.
  Check(!w.PatchU32(6, 1), "patch past the end refused");
  // The patched 0xBEEF comes first, low byte leading; -2 is stored in two's complement as 0xFFFE.
  const std::vector<uint8_t> expected = {0xEF, 0xBE, 0xFE, 0xFF, 0xD4, 0xC3, 0xB2, 0xA1};
  Check(w.Data() == expected, "little-endian field layout");
  ByteReader r(w.Data());
  r.Skip(4);
  Check(r.U32() == 0xA1B2C3D4 && r.Ok(), "reader reads back");
  // Skipping 4 and reading 4 has used up all 8 bytes, so this read has to fail.
  r.U8();
  Check(!r.Ok(), "reader fails past the end");
}

// --- Archives: a reader written from the format, as the game reads it ----

struct ReadEntry {
  std::string type;
  uint32_t number, offset, size;
};

// Finds one entry by type and number and returns its data without the stored name. It shares no
// code with WriteArchive apart from what the byte classes provide, so a layout mistake in the
// writer is not repeated here.
bool ReadArchiveEntry(const std::vector<uint8_t>& file, const std::string& type, uint32_t number,
                      std::vector<uint8_t>& data) {
  ByteReader r(file);
  if (r.U32() != 1) return false;
  r.Skip(12);
  uint32_t dirSize = r.U32(), dirOffset = r.U32();
  if (!r.Seek(dirOffset) || r.Remaining() < dirSize) return false;
  uint32_t count = r.U32(), names = r.U32();
  for (uint32_t i = 0; i < count && r.Ok(); ++i) {
    // Takes at most the bytes that remain, so a directory cut short is not read past its end.
    std::string t(reinterpret_cast<const char*>(r.Here()), std::min<size_t>(4, r.Remaining()));
    r.Skip(4);
    uint32_t n = r.U32(), offset = r.U32(), size = r.U32();
    if (t != type || n != number) continue;
    ByteReader d(file);
    d.Seek(offset);
    // With names on, each entry's data is preceded by its name and a 0 byte. The size counts the
    // name but not the 0: "abc" with 7 data bytes is stored as 10, and the loop takes off 3 to
    // leave 7.
    if (names) {
      while (d.Ok() && d.Remaining() > 0 && *d.Here() != 0) {
        d.Skip(1);
        ++offset;
        --size;
      }
      d.Skip(1);
    }
    // Also catches a name longer than the stored size: the unsigned size has then wrapped round to
    // a huge number.
    if (!d.Ok() || d.Remaining() < size) return false;
    data.assign(d.Here(), d.Here() + size);
    return true;
  }
  return false;
}

void TestArchive() {
  // The list is out of order on purpose and includes an entry without a name and one without data.
  std::vector<ArchiveEntry> entries = {
      {ResourceType::Tex, 98, "icon", {1, 2, 3}},
      {ResourceType::Wave, 5000, "", {9}},
      {ResourceType::Pal, 1002, "abc", {10, 11, 12, 13, 14, 15, 16}},
      {ResourceType::Tex, 4, "first sprite", {}},
  };
  std::vector<uint8_t> file, again;
  std::string error;
  Check(WriteArchive(entries, file, error), "archive written: " + error);
  std::swap(entries[0], entries[3]);
  Check(WriteArchive(entries, again, error) && again == file,
        "archive bytes do not depend on the order resources are added");
  for (const ArchiveEntry& e : entries) {
    std::vector<uint8_t> data;
    Check(ReadArchiveEntry(file, TypeChars(e.type), e.number, data) && data == e.data,
          std::string("archive entry reads back: ") + TypeChars(e.type) + " " +
              std::to_string(e.number));
  }
  // Directory order: WAVE, PAL, TEX 4, TEX 98. The PAL entry named "abc"
  // with 7 data bytes has size 10.
  ByteReader r(file);
  // The 8 bytes skipped are the entry count and the names flag. The directory is expected directly
  // behind the header here, whereas ReadArchiveEntry follows the stored offset.
  r.Seek(kArchiveHeaderBytes + 8);
  uint32_t numbers[4], sizes[4];
  for (int i = 0; i < 4; ++i) {
    r.Skip(4);
    numbers[i] = r.U32();
    // The offset is read only to step over it.
    r.U32();
    sizes[i] = r.U32();
  }
  Check(numbers[0] == 5000 && numbers[1] == 1002 && numbers[2] == 4 && numbers[3] == 98,
        "directory sorted by type then number");
  Check(sizes[1] == 10, "entry size is name length plus data length");
  std::vector<ArchiveEntry> twice = {{ResourceType::Tex, 7, "", {}},
                                     {ResourceType::Tex, 7, "", {}}};
  // The writer refuses duplicates on its own, apart from the check in AddResource.
  Check(!WriteArchive(twice, file, error), "duplicate resource refused");
  // The explicit length 3 keeps the 0 byte, which a plain literal would end at. In an archive the
  // 0 ends the name, so a reader would take "b" for the start of the data.
  std::vector<ArchiveEntry> badName = {{ResourceType::Tex, 7, std::string("a\0b", 3), {}}};
  Check(!WriteArchive(badName, file, error), "name with a 0 byte refused");
}

void TestPal() {
  std::array<Rgb, 256> colors{};
  colors[5] = Rgb{10, 20, 30};
  std::vector<uint8_t> pal = EncodePal(colors);
  Check(pal.size() == kPalBytes, "palette size 24 + 1024");
  // Entries are 4 bytes each, so colour 5 starts 20 bytes after the 24-byte header.
  Check(pal[24 + 20] == 10 && pal[24 + 21] == 20 && pal[24 + 22] == 30 && pal[24 + 23] == 0,
        "palette entry order red, green, blue, unused");
}

// --- Sprites ----------------------------------------------------------------

// What the encoder promises for a pixel: its class, and for visible pixels
// the alpha and the colour as the game shows it.
bool SamePixel(const Rgba& in, const DecodedPixel& out, const DecodedSprite& s, bool exact) {
  if (in.a < kMinVisibleAlpha) return out.run == kRunTransparent && out.alpha == 0;
  bool opaque = in.a == 255;
  // An opaque pixel may sit in either kind of opaque run, since the encoder chooses between them;
  // a partly transparent one has to be in a run that carries alpha.
  if (opaque ? (out.run != kRunIndices && out.run != kRunRepeat) : out.run != kRunIndicesAlpha)
    return false;
  if (out.alpha != in.a) return false;
  const Rgb& c = s.palette[out.index];
  if (exact) return c.r == in.r && c.g == in.g && c.b == in.b;
  // Compares the top five bits of each channel: 51 and 55 both give 6 and match, while 56 gives 7
  // and does not.
  return (c.r >> 3) == (in.r >> 3) && (c.g >> 3) == (in.g >> 3) && (c.b >> 3) == (in.b >> 3);
}

// Encodes and decodes in one step and records a failure itself, so callers only need to return on
// false. The encoded size goes to bytes when that is given.
bool Decode(const Sprite& sprite, DecodedSprite& decoded, size_t* bytes = nullptr) {
  std::vector<uint8_t> data;
  std::string error;
  if (!EncodeTex(sprite, data, error)) {
    Check(false, "sprite encoded: " + error);
    return false;
  }
  if (bytes) *bytes = data.size();
  if (!DecodeTex(data, decoded, error)) {
    Check(false, "sprite decoded: " + error);
    return false;
  }
  return true;
}

// Compares every cel; `exact` asks for exact 24-bit colours, else 5-5-5.
void CheckRoundTrip(const Sprite& sprite, bool exact, const std::string& name) {
  DecodedSprite d;
  if (!Decode(sprite, d)) return;
  // The shape is settled before any pixel is looked at, because the loops below index the decoded
  // sprite by the source's loop and cel numbers.
  bool shape = d.loops.size() == sprite.loops.size();
  for (size_t l = 0; shape && l < sprite.loops.size(); ++l)
    shape = d.loops[l].size() == sprite.loops[l].size();
  Check(shape, name + ": loops and cels");
  if (!shape) return;
  for (size_t l = 0; l < sprite.loops.size(); ++l) {
    for (size_t c = 0; c < sprite.loops[l].size(); ++c) {
      const SpriteCel& in = sprite.loops[l][c];
      const DecodedCel& out = d.loops[l][c];
      std::string where = name + " loop " + std::to_string(l) + " cel " + std::to_string(c);
      Check(out.width == in.image.Width() && out.height == in.image.Height() &&
                out.offsetX == in.offsetX && out.offsetY == in.offsetY,
            where + ": size and offset");
      // A wrong size is already reported; comparing pixels would read outside the smaller picture.
      if (out.width != in.image.Width() || out.height != in.image.Height()) continue;
      int bad = 0;
      for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
          bad += !SamePixel(in.image.At(x, y), out.At(x, y), d, exact);
      // Bad pixels are summed up into one check per cel, so a broken cel gives one line and not
      // hundreds.
      Check(bad == 0, where + ": " + std::to_string(bad) + " pixels differ");
    }
  }
}

Image MixedPicture() {
  // Rows: transparent lead, repeats, literals, partial alpha, faint alpha
  // (drawn as nothing), trailing transparency, a fully transparent row.
  Image image(20, 7);
  for (int x = 3; x < 17; ++x) image.At(x, 0) = RgbaFromHex(0x336699);
  // Twenty different colours in a row, so nothing repeats. The largest factor, 19, gives 190, 209
  // and 228, so no channel carries into the next.
  for (int x = 0; x < 20; ++x) image.At(x, 1) = RgbaFromHex(static_cast<uint32_t>(x * 0x0A0B0C));
  // Alpha runs from 0 to 247 in steps of 13 and never reaches 255, so this row has no opaque
  // pixel.
  for (int x = 0; x < 20; ++x) image.At(x, 2) = RgbaFromHex(0xFF0000, static_cast<uint8_t>(x * 13));
  image.At(5, 3) = RgbaFromHex(0x00FF00, 3);
  image.At(6, 3) = RgbaFromHex(0x00FF00, 8);
  // Alpha 254 and 255 side by side have to end up in different kinds of run.
  image.At(7, 3) = RgbaFromHex(0x00FF00, 254);
  image.At(8, 3) = RgbaFromHex(0x00FF00, 255);
  // Two runs of ten that touch, with no gap to separate them.
  for (int x = 0; x < 20; ++x) image.At(x, 5) = RgbaFromHex(x < 10 ? 0x112233 : 0x445566);
  for (int x = 0; x < 20; x += 2) image.At(x, 6) = RgbaFromHex(0xFFFFFF);
  return image;
}

// Made for a size of 64: there x * 4 and (x + y) * 2 both end at 252, and a larger size would wrap
// round in the byte.
Image GradientPicture(int size, bool lowBitsOnly) {
  Image image(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (lowBitsOnly) {
        // 4,096 distinct colours but only 64 distinct 5-5-5 ones.
        image.At(x, y) = Rgba{static_cast<uint8_t>(((x / 8) << 3) | (x & 7)),
                              static_cast<uint8_t>(((y / 8) << 3) | (y & 7)), 200, 255};
      } else {
        image.At(x, y) = Rgba{static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4),
                              static_cast<uint8_t>((x + y) * 2), 255};
      }
    }
  }
  return image;
}

void TestSpriteRoundTrips() {
  Sprite mixed;
  // The third loop stays without cels, to prove that an empty loop survives the trip.
  mixed.loops.resize(3);
  mixed.loops[0].push_back(SpriteCel{MixedPicture(), -3, 5});
  // The offsets mix signs across the two cels, so a swapped or unsigned field shows up.
  mixed.loops[0].push_back(SpriteCel{MixedPicture().Crop(2, 1, 9, 4), 7, -2});
  mixed.loops[1].push_back(SpriteCel{Image(1, 1, RgbaFromHex(0x808080)), 0, 0});
  mixed.loops[1].push_back(SpriteCel{Image(), 0, 0});
  // Exact colours can be asked for because the whole sprite has fewer than 30 visible ones, which
  // fit in a palette.
  CheckRoundTrip(mixed, true, "mixed runs");
  CheckRoundTrip(Sprite::Single(GradientPicture(64, true)), false, "5-5-5 exact");

  // More 5-5-5 colours than a palette holds: check the closeness instead,
  // in 5-bit levels (the game shows the top five bits of each channel).
  Image many = GradientPicture(64, false);
  DecodedSprite d;
  if (Decode(Sprite::Single(many), d)) {
    long long total = 0;
    int worst = 0;
    for (int y = 0; y < many.Height(); ++y) {
      for (int x = 0; x < many.Width(); ++x) {
        const Rgba& a = many.At(x, y);
        const Rgb& b = d.palette[d.loops[0][0].At(x, y).index];
        // The error is the sum over the three channels: two levels off in red and two in blue give
        // 4, the most a pixel may have. With 4,096 pixels, a mean below 2 means a total below
        // 8,192.
        int e = std::abs((a.r >> 3) - (b.r >> 3)) + std::abs((a.g >> 3) - (b.g >> 3)) +
                std::abs((a.b >> 3) - (b.b >> 3));
        total += e;
        worst = std::max(worst, e);
      }
    }
    double mean = double(total) / many.Pixels().size();
    Check(mean < 2 && worst <= 4, "quantised colours stay close (mean " + std::to_string(mean) +
                                      " levels, worst " + std::to_string(worst) + ")");
  }
}

void TestTintCel() {
  Sprite glow;
  glow.loops.resize(1);
  Image image(4, 1);
  image.At(1, 0) = RgbaFromHex(0xFFFFFF, 128);
  image.At(2, 0) = RgbaFromHex(0x804020);
  // SamePixel cannot judge this cel, since additive blending uses a run kind it does not accept,
  // so the runs are checked by hand.
  glow.loops[0].push_back(SpriteCel{image, 0, 0, CelBlend::Additive});
  DecodedSprite d;
  if (!Decode(glow, d)) return;
  const DecodedCel& cel = d.loops[0][0];
  const Rgb& half = d.palette[cel.At(1, 0).index];
  Check(cel.At(0, 0).run == kRunTransparent && cel.At(1, 0).run == kRunAdditive &&
            cel.At(2, 0).run == kRunAdditive && cel.At(3, 0).run == kRunTransparent,
        "additive cel uses additive runs");
  // White at alpha 128 becomes the grey 128, 128, 128: the colour is scaled by the alpha
  // beforehand. The opaque pixel beside it goes into an additive run as well.
  Check(half.r == 128 && half.g == 128 && half.b == 128,
        "additive pixel carries its alpha in colour");
}

void TestRunChoice() {
  size_t bytes = 0;
  DecodedSprite d;
  Image flat(300, 1, RgbaFromHex(0x204060));
  if (Decode(Sprite::Single(flat), d, &bytes)) {
    // 778 + 2 (cel count) + 12 (cel header) + 2 (row length) + 4 (repeat) + 3 (end).
    Check(bytes == 801, "a flat row is one repeat run (" + std::to_string(bytes) + " bytes)");
    Check(d.loops[0][0].At(299, 0).run == kRunRepeat, "flat row decodes as a repeat run");
  }
  Image empty(50, 2);
  // Each empty row costs 5 bytes, 2 for its length and 3 for the end marker, so the total is 802.
  if (Decode(Sprite::Single(empty), d, &bytes))
    Check(bytes == 778 + 2 + 12 + 2 * 5, "transparent rows are just end markers");
  // Partial alpha needs an index and an alpha byte per pixel: 32,767 pixels take 65,534 bytes, and
  // the end marker alone pushes the row past the limit.
  Image overflow(32767, 1, RgbaFromHex(0xFF0000, 128));
  std::vector<uint8_t> data;
  std::string error;
  Check(!EncodeTex(Sprite::Single(overflow), data, error), "a row beyond 65535 bytes is refused");
  // A signed 16-bit offset ends at 32,767, so 40,000 does not fit.
  Check(!EncodeTex(Sprite::Single(Image(1, 1), 40000, 0), data, error),
        "offset beyond 16 bits refused");
}

void TestCanvas() {
  Canvas c(4, 4);
  c.SetColor(Color{1, 0, 0, 0.5});
  cairo_paint(c.Cr());
  Image image = c.ToImage();
  const Rgba& p = image.At(1, 1);
  // Cairo stores colour multiplied by alpha, about 128 here, so a red of 255 proves that ToImage
  // divides it out again. Half of 255 is 127.5, hence the two alphas allowed.
  Check(p.r == 255 && p.g == 0 && p.b == 0 && (p.a == 127 || p.a == 128),
        "canvas gives straight colour");
  double w = 0, h = 0;
  c.MeasureText(TextStyle{}, "Vardek", &w, &h);
  Check(w > 10 && h > 8, "text is laid out with a real font");
  Check(!FontFamilyAvailable("No Such Font Family"), "a missing font family is noticed");
}

void TestDeterministicBuild() {
  // Two separate sets built in the same process: a recipe that depends on thread timing, or on
  // state left over from the first run, gives different bytes.
  ResourceSet a, b;
  Check(RunAllRecipes(a), "recipes run: " + a.Error());
  Check(RunAllRecipes(b), "recipes run again: " + b.Error());
  // Walks the enum by number, so kArchiveCount has to grow with ArchiveId or a new archive goes
  // uncompared. An archive with no resources compares as two empty vectors and passes.
  for (int i = 0; i < kArchiveCount; ++i) {
    std::vector<uint8_t> x, y;
    a.BuildArchive(static_cast<ArchiveId>(i), x);
    b.BuildArchive(static_cast<ArchiveId>(i), y);
    Check(x == y,
          std::string("same bytes on every run: ") + ArchiveFileName(static_cast<ArchiveId>(i)));
  }
  // Decodes every sprite the recipes really made, which reaches sizes and shapes the small test
  // pictures do not have.
  for (const ProducedResource& r : a.Resources()) {
    if (r.type != ResourceType::Tex) continue;
    DecodedSprite d;
    std::string error;
    Check(DecodeTex(r.data, d, error),
          "built sprite " + std::to_string(r.number) + " decodes: " + error);
  }
}

}  // namespace

int RunSelfTest() {
  // Starting from zero lets the function be called again without counting old failures.
  gFailures = 0;
  TestByteWriter();
  TestArchive();
  TestPal();
  TestSpriteRoundTrips();
  TestTintCel();
  TestRunChoice();
  TestCanvas();
  TestDeterministicBuild();
  if (gFailures == 0) std::printf("selftest: all checks passed\n");
  // Zero means success; otherwise it is the number of failed checks, not of failed tests.
  return gFailures;
}

}  // namespace resgen
