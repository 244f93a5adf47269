/*
 * Reads a run-length coded texture resource and draws its cels into 16-bit pixel buffers. The
 * constructor converts the palette to 15-bit colours, then Parse indexes the loops, cels and rows,
 * where a row is just a pointer to its runs and their length. Drawing, pixel lookup and the
 * solidity tests decode those runs on demand, all through RunReader, so they agree on where a row
 * ends. The draw opacity is shared by all sprites, while the answers about run kinds and solid
 * spans are worked out on first need and kept with the sprite.
 */
#include "engine/TSprite.h"

#include <algorithm>
#include <cstdint>

#include "engine/Application.h"
#include "engine/ByteReader.h"
#include "engine/MessageBox.h"
#include "engine/Palette.h"
#include "engine/PixelBuffer.h"
#include "engine/Pixels.h"
#include "engine/Window.h"
#include "platform/Types.h"

namespace {

// Read afresh for each row drawn, so a value stays in force for every sprite until the next
// SetDrawOpacity.
uint8_t gDrawOpacity = 255;

constexpr const char* kDecompressionText = "Texture decompression failed!";
constexpr const char* kDecompressionCaption = "Error";
// One type byte, then a 16-bit count with the low byte first: 0x2C 0x01 means 300 pixels.
constexpr size_t kRunHeadBytes = 3;
constexpr size_t kCelHeadWords = 6;

enum class RunStatus : uint8_t { Ok, End, Damaged };

// Read the fields only after RunStatus::Ok: on End or Damaged they can mix this run's values with
// the previous one's. The payload points into the row's own bytes.
struct Run {
  uint8_t type = 0;
  int32_t count = 0;
  const uint8_t* payload = nullptr;
};

// Payload bytes of a run; -1 for an unknown type.
int64_t PayloadBytes(uint8_t type, int32_t count) {
  switch (type) {
    case TSprite::kRunTransparent:
      return 0;
    case TSprite::kRunIndices:
    case TSprite::kRunAdditive:
    case TSprite::kRunShadow:
    case TSprite::kRunDarkenAdd:
      return count;
    case TSprite::kRunIndicesAlpha:
      return int64_t{count} * 2;
    case TSprite::kRunRepeat:
      return 1;
    default:
      return -1;
  }
}

// Walks the runs of one row, never past the row's bytes.
class RunReader {
 public:
  RunReader(const uint8_t* bytes, size_t length) : bytes(bytes), length(length) {}

  // The next run. End for a count of 0 or a row without more bytes;
  // Damaged for a cut-off run or an unknown type.
  RunStatus Next(Run& run) {
    if (at == length) return RunStatus::End;
    // The position never passes the length, so this unsigned subtraction cannot wrap.
    if (length - at < kRunHeadBytes) return RunStatus::Damaged;
    run.type = bytes[at];
    run.count = bytes[at + 1] | (bytes[at + 2] << 8);
    at += kRunHeadBytes;
    if (run.count == 0) return RunStatus::End;
    int64_t payload = PayloadBytes(run.type, run.count);
    // A payload that does not fit is refused here, which is why DrawRun and FindPixel can index it
    // by any pixel below the count without checking again.
    if (payload < 0 || static_cast<uint64_t>(payload) > length - at) return RunStatus::Damaged;
    run.payload = bytes + at;
    at += static_cast<size_t>(payload);
    return RunStatus::Ok;
  }

 private:
  const uint8_t* bytes;
  size_t length;
  size_t at = 0;
};

uint16_t LoadPixel(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void StorePixel(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

// Draws `n` pixels of a run, starting `k` pixels into it, at opacity `a`.
// Opaque pixels at full opacity are plain copies.
void DrawRun(const Run& run, int32_t k, int32_t n, uint8_t* dest, const uint16_t* palette,
             uint32_t a) {
  const uint8_t* p = run.payload;
  switch (run.type) {
    case TSprite::kRunIndices:
    case TSprite::kRunRepeat:
      for (int32_t i = 0; i < n; ++i, dest += 2) {
        // A repeat run has a single payload byte for all its pixels, so the position in the run
        // must not index it.
        uint16_t c = palette[run.type == TSprite::kRunRepeat ? p[0] : p[k + i]];
        StorePixel(dest, a == 255 ? c : BlendPixel(LoadPixel(dest), c, a));
      }
      break;
    case TSprite::kRunIndicesAlpha:
      for (int32_t i = 0; i < n; ++i, dest += 2) {
        const uint8_t* pair = p + 2 * static_cast<size_t>(k + i);
        // The pixel's own alpha is scaled by the draw opacity: 128 at opacity 128 gives 64.
        uint32_t alpha = a == 255 ? pair[1] : pair[1] * a / 255;
        StorePixel(dest, BlendPixel(LoadPixel(dest), palette[pair[0]], alpha));
      }
      break;
    case TSprite::kRunAdditive:
      for (int32_t i = 0; i < n; ++i, dest += 2) {
        StorePixel(dest, AddTintPixel(LoadPixel(dest), palette[p[k + i]], a));
      }
      break;
    case TSprite::kRunShadow:
      for (int32_t i = 0; i < n; ++i, dest += 2) {
        StorePixel(dest, DarkenTintPixel(LoadPixel(dest), palette[p[k + i]], a));
      }
      break;
    case TSprite::kRunDarkenAdd:
      for (int32_t i = 0; i < n; ++i, dest += 2) {
        // The colour darkened by the back buffer's pixel, then added to it.
        uint16_t o = LoadPixel(dest);
        // The opacity acts only on the darkening step; the add always runs at 255.
        StorePixel(dest, AddTintPixel(o, DarkenTintPixel(palette[p[k + i]], o, a), 255));
      }
      break;
    default:
      break;  // transparent: the pixels are skipped
  }
}

// The window palette's gamma, applied to the sprite's free entries.
const VPalette* GammaPalette() {
  // Null without an application or window; ParsePalette then keeps the stored colours as they are.
  if (!gApplication || !gApplication->window) return nullptr;
  return gApplication->window->GetPalette();
}

}  // namespace

void TSprite::SetDrawOpacity(uint8_t opacity) { gDrawOpacity = opacity; }

uint8_t TSprite::GetDrawOpacity() { return gDrawOpacity; }

TSprite::TSprite(int32_t number, ResourceManager* manager)
    : Resource(kResourceTexture, number, manager, true) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  if (!bytes || size <= 0) return;
  // A palette that cannot be read does not stop the cels from being parsed.
  ParsePalette(bytes, static_cast<size_t>(size));
  if (!Parse(bytes, static_cast<size_t>(size))) {
    // Drops the loops read so far, so a damaged resource leaves a sprite without cels: sizes and
    // offsets read as 0 and DrawCel draws nothing.
    loops.clear();
    loopCount = 0;
  }
}

TSprite::~TSprite() = default;

void TSprite::ParsePalette(const uint8_t* bytes, size_t length) {
  ByteReader r(bytes, length);
  const uint8_t* rgb = nullptr;
  if (!r.Seek(kPaletteOffset) || !r.ReadBytes(3 * kPaletteColors, rgb)) return;
  const VPalette* gamma = GammaPalette();
  for (int32_t i = 0; i < kPaletteColors; ++i) {
    const uint8_t* e = rgb + 3 * i;
    // Entries are stored red, green, blue: 0x12 0x34 0x56 becomes 0x123456.
    uint32_t color = (uint32_t{e[0]} << 16) | (uint32_t{e[1]} << 8) | e[2];
    // Gamma must come before the reduction to 15 bits, while the colour still has its full
    // precision. Both limits of the entry range are included.
    if (gamma && i >= kFirstGammaEntry && i <= kLastGammaEntry) {
      color = gamma->GammaCorrectRgb(color);
    }
    palette15[i] = RgbTo15Bit(color);
  }
}

// Walks loops, cels and rows, recording where each row's runs start. False
// when any of them does not fit the data.
bool TSprite::Parse(const uint8_t* bytes, size_t length) {
  ByteReader r(bytes, length);
  uint16_t count = 0;
  if (!r.Seek(kLoopCountOffset) || !r.ReadU16(count)) return false;
  // Counts are not trusted: loops and cels are kept only as they are read.
  for (uint16_t l = 0; l < count; ++l) {
    // This reference holds until loops grows again, which happens only in the next pass.
    Loop& loop = loops.emplace_back();
    uint16_t cels = 0;
    if (!r.ReadU16(cels)) return false;
    for (uint16_t c = 0; c < cels; ++c) {
      if (!ParseCel(r, loop.cels.emplace_back())) return false;
    }
  }
  // The range checks compare against loopCount, so it is set only once every loop has been read.
  loopCount = count;
  return true;
}

bool TSprite::ParseCel(ByteReader& r, Cel& cel) {
  // The array lists the fields in stored order; moving one would load it from another's word.
  int16_t* fields[kCelHeadWords] = {&cel.width,     &cel.height,  &cel.reserved1,
                                    &cel.reserved2, &cel.offsetX, &cel.offsetY};
  for (int16_t* f : fields) r.ReadI16(*f);
  // A height of 0 is accepted and gives a cel without rows, which DrawCel skips.
  if (r.Failed() || cel.width < 0 || cel.height < 0) return false;
  for (int32_t y = 0; y < cel.height; ++y) {
    Row row;
    if (!r.ReadU16(row.length) || !r.ReadBytes(row.length, row.runs)) return false;
    // One entry per line of height, so in a parsed sprite each y below the height is a valid row
    // index. The pixel lookups rely on this.
    cel.rows.push_back(row);
  }
  return true;
}

// The common range check for loop and cel numbers; callers treat null as nothing to draw or a
// value of 0.
const TSprite::Cel* TSprite::FindCel(int32_t loop, int32_t cel) const {
  if (loop < 0 || loop >= loopCount) return nullptr;
  const std::vector<Cel>& cels = loops[static_cast<size_t>(loop)].cels;
  if (cel < 0 || static_cast<size_t>(cel) >= cels.size()) return nullptr;
  return &cels[static_cast<size_t>(cel)];
}

int32_t TSprite::GetCelCount(int32_t loop) const {
  if (loop < 0 || loop >= loopCount) return 0;
  return static_cast<int32_t>(loops[static_cast<size_t>(loop)].cels.size());
}

int32_t TSprite::GetCelWidth(int32_t loop, int32_t cel) const {
  const Cel* c = FindCel(loop, cel);
  return c ? c->width : 0;
}

int32_t TSprite::GetCelHeight(int32_t loop, int32_t cel) const {
  const Cel* c = FindCel(loop, cel);
  return c ? c->height : 0;
}

int32_t TSprite::GetCelOffsetX(int32_t loop, int32_t cel) const {
  const Cel* c = FindCel(loop, cel);
  return c ? c->offsetX : 0;
}

int32_t TSprite::GetCelOffsetY(int32_t loop, int32_t cel) const {
  const Cel* c = FindCel(loop, cel);
  return c ? c->offsetY : 0;
}

void TSprite::ReportDecompressionFailure() {
  // One message per sprite: a damaged picture would otherwise ask once for
  // every row of every frame.
  if (reportedFailure) return;
  reportedFailure = true;
  ShowMessageBox(kDecompressionText, kDecompressionCaption, plat::MB_OK | plat::MB_TASKMODAL);
}

void TSprite::DrawCel(int32_t loop, int32_t cel, PixelBuffer& buffer, plat::Rect d, plat::Rect s) {
  const Cel* c = FindCel(loop, cel);
  // StorePixel writes two bytes per pixel, so no other pixel size can be drawn.
  if (!c || !buffer.pixels || buffer.bytesPerPixel != 2) return;
  plat::Rect dBounds{0, 0, buffer.width, buffer.height};
  plat::Rect sBounds{0, 0, c->width, c->height};
  // DecodeRow writes as many pixels as it is told to and knows no buffer bounds, so the rectangles
  // must be clipped before the row loop. There is no scaling: source and destination pixels pair
  // up one to one.
  if (!ClipBlitRects(d, dBounds, s, sBounds) || s.Empty() || c->rows.empty()) return;
  int32_t rows = std::min(s.Height(), d.Height());
  for (int32_t r = 0; r < rows; ++r) {
    uint8_t* dest = buffer.RowAddress(d.top + r);
    if (!dest) continue;
    DecodeRow(c->rows[static_cast<size_t>(s.top + r)], dest + 2 * static_cast<size_t>(d.left),
              s.left, d.Width());
  }
}

void TSprite::DecodeRow(const Row& row, uint8_t* dest, int32_t skip, int32_t width) {
  RunReader reader(row.runs, row.length);
  uint32_t a = gDrawOpacity;
  Run run;
  while (width > 0) {
    RunStatus status = reader.Next(run);
    if (status == RunStatus::Damaged) ReportDecompressionFailure();
    // A row that ends early leaves the rest of the destination as it was.
    if (status != RunStatus::Ok) return;
    // Example with skip 5, width 10 and runs of 3, 4 and 20: the first is passed over, leaving
    // skip 2; the second draws 2 pixels from its pixel 2; the third draws the remaining 8.
    if (skip >= run.count) {
      skip -= run.count;
      continue;
    }
    int32_t n = std::min(run.count - skip, width);
    DrawRun(run, skip, n, dest, palette15, a);
    // Transparent runs advance the destination too, though DrawRun writes nothing for them.
    dest += 2 * static_cast<size_t>(n);
    width -= n;
    skip = 0;
  }
}

// Finds the run that covers x by taking run lengths off it: x 5 over runs of 3 and 4 becomes pixel
// 2 of the second. False means damage was met first; an x beyond the last run gives true with a
// default hit. x must not be negative, which the callers check.
bool TSprite::FindPixel(const Row& row, int32_t x, PixelHit& hit) {
  RunReader reader(row.runs, row.length);
  Run run;
  hit = PixelHit{};
  for (;;) {
    RunStatus status = reader.Next(run);
    if (status == RunStatus::Damaged) {
      ReportDecompressionFailure();
      return false;
    }
    if (status == RunStatus::End) return true;
    if (x < run.count) break;
    x -= run.count;
  }
  hit.type = run.type;
  switch (run.type) {
    case kRunIndicesAlpha:
      hit.index = run.payload[2 * static_cast<size_t>(x)];
      hit.alpha = run.payload[2 * static_cast<size_t>(x) + 1];
      break;
    case kRunRepeat:
      hit.index = run.payload[0];
      break;
    case kRunTransparent:
      break;
    default:
      // The remaining kinds all hold one index byte per pixel.
      hit.index = run.payload[x];
      break;
  }
  return true;
}

// Tells whether the sprite looks the same at opacities a and b. Different values pass only when
// they share a blend level and the sprite has nothing but solid and transparent runs. Other kinds
// use the opacity differently, as kRunIndicesAlpha does by scaling its alpha, so an equal level
// proves nothing for them.
bool TSprite::DrawsAlike(uint8_t a, uint8_t b) {
  if (a == b) return true;
  // Solid runs draw unblended at 255, else BlendPixel at the weight.
  auto level = [](uint8_t o) { return o == 255 ? 32u : BlendWeight(o); };
  if (level(a) != level(b)) return false;
  // The scan covers every row of the sprite, so it is done once and its result kept.
  if (runKinds == Runs::Unknown) {
    runKinds = Runs::SolidOrClear;
    Run run;
    for (const Loop& loop : loops)
      for (const Cel& cel : loop.cels)
        for (const Row& row : cel.rows) {
          RunReader reader(row.runs, row.length);
          RunStatus status;
          while ((status = reader.Next(run)) == RunStatus::Ok)
            if (run.type != kRunTransparent && run.type != kRunIndices && run.type != kRunRepeat)
              runKinds = Runs::Other;
          if (status == RunStatus::Damaged) runKinds = Runs::Other;
        }
  }
  return runKinds == Runs::SolidOrClear;
}

TSprite::Span TSprite::WidestSolidSpan(const Row& row) {
  RunReader reader(row.runs, row.length);
  Run run;
  Span best;
  int32_t x = 0, start = -1;
  // A damaged run ends what the row draws, as it ends DecodeRow.
  while (reader.Next(run) == RunStatus::Ok) {
    if (run.type == kRunIndices || run.type == kRunRepeat) {
      // Neighbouring solid runs of either kind join into one span. Indices 4, repeat 6,
      // transparent 2, indices 5 give 0 to 10 and 12 to 17, and the first is returned.
      if (start < 0) start = x;
      // Span holds 16-bit ends, so a longer row is cut at INT16_MAX.
      const int32_t end = std::min<int32_t>(x + run.count, INT16_MAX);
      // The strict comparison keeps the leftmost of equally wide spans.
      if (end - start > best.right - best.left)
        best = {static_cast<int16_t>(start), static_cast<int16_t>(end)};
    } else {
      start = -1;
    }
    x += run.count;
    // Beyond this point a new span's start would no longer fit in 16 bits.
    if (x > INT16_MAX) break;
  }
  return best;
}

// True means each row of r lies inside that row's widest solid span. False only means not shown:
// in a row with spans 0 to 10 and 12 to 17, a rectangle from 12 to 17 fails although it is solid.
// The draw opacity is not considered.
bool TSprite::IsSolid(int32_t loop, int32_t cel, const plat::Rect& r) {
  if (!FindCel(loop, cel)) return false;
  // FindCel returns a const cel, but the span cache below has to be written, so the cel is fetched
  // again.
  Cel* c = &loops[static_cast<size_t>(loop)].cels[static_cast<size_t>(cel)];
  if (r.Empty() || r.left < 0 || r.top < 0 || r.right > c->width || r.bottom > c->height ||
      static_cast<size_t>(r.bottom) > c->rows.size())
    return false;
  // The checks above ensure at least one row, so once filled the cache is not empty and is not
  // built again.
  if (c->solid.empty()) {
    c->solid.reserve(c->rows.size());
    for (const Row& row : c->rows) c->solid.push_back(WidestSolidSpan(row));
  }
  for (int32_t y = r.top; y < r.bottom; ++y) {
    const Span& span = c->solid[static_cast<size_t>(y)];
    if (r.left < span.left || r.right > span.right) return false;
  }
  return true;
}

// Goes by run type alone: an alpha pixel counts as not solid even at alpha 255, and so does one
// that damage keeps from being found.
int32_t TSprite::IsPixelSolid(int32_t loop, int32_t cel, int32_t x, int32_t y) {
  const Cel* c = FindCel(loop, cel);
  if (!c || x < 0 || y < 0 || x >= c->width || y >= c->height) return 0;
  PixelHit hit;
  if (!FindPixel(c->rows[static_cast<size_t>(y)], x, hit)) return 0;
  return hit.type == kRunIndices || hit.type == kRunRepeat ? 1 : 0;
}

// Both outputs are set in every case; a position outside the cel or in a damaged row reports the
// default hit.
void TSprite::GetPixelColor(int32_t loop, int32_t cel, int32_t x, int32_t y, uint32_t& color,
                            int32_t& runType) {
  PixelHit hit;
  const Cel* c = FindCel(loop, cel);
  if (c && x >= 0 && y >= 0 && x < c->width && y < c->height &&
      !FindPixel(c->rows[static_cast<size_t>(y)], x, hit)) {
    hit = PixelHit{};
  }
  uint32_t top = 0;
  switch (hit.type) {
    case kRunIndices:
    case kRunRepeat:
    case kRunAdditive:
    case kRunShadow:
      top = 255;
      break;
    case kRunIndicesAlpha:
      top = hit.alpha;
      break;
    default:
      top = 0;  // transparent and darken-then-add
      break;
  }
  // The top byte carries the opacity, so alpha 128 puts 0x80 above the colour. A top byte of 0 can
  // mean several things, and runType tells them apart.
  color = (Pixel15ToColorRef(palette15[hit.index]) & 0x00FFFFFFu) | (top << 24);
  runType = hit.type;
}
