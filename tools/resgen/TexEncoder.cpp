#include "tools/resgen/TexEncoder.h"

#include <limits>

#include "tools/resgen/ByteWriter.h"
#include "tools/resgen/ColorQuantizer.h"

namespace resgen {

namespace {

constexpr int kMaxDimension = std::numeric_limits<int16_t>::max();
constexpr size_t kMaxCount = std::numeric_limits<uint16_t>::max();
constexpr int kHeaderBytes = 3;  // type byte and u16 count

enum class PixelClass { Transparent, Opaque, Alpha };

PixelClass ClassOf(const Rgba& p) {
  if (p.a < kMinVisibleAlpha) return PixelClass::Transparent;
  return p.a == 255 ? PixelClass::Opaque : PixelClass::Alpha;
}

TexRun TintRun(CelBlend blend) {
  switch (blend) {
    case CelBlend::Additive:
      return kRunAdditive;
    case CelBlend::Shadow:
      return kRunShadow;
    case CelBlend::DarkenAdd:
      return kRunDarkenAdd;
    case CelBlend::Normal:
      break;
  }
  return kRunIndices;
}

// The colour a pixel of a cel is stored with: tint runs have no alpha, so
// it is folded into the colour.
Rgb StoredColor(const Rgba& p, CelBlend blend) {
  if (blend == CelBlend::Normal || p.a == 255) return Rgb{p.r, p.g, p.b};
  auto scale = [&p](uint8_t v) { return static_cast<uint8_t>((v * p.a + 127) / 255); };
  auto towardWhite = [&p](uint8_t v) {
    return static_cast<uint8_t>(255 - ((255 - v) * p.a + 127) / 255);
  };
  if (blend == CelBlend::Shadow) return Rgb{towardWhite(p.r), towardWhite(p.g), towardWhite(p.b)};
  return Rgb{scale(p.r), scale(p.g), scale(p.b)};
}

void Run(ByteWriter& w, TexRun type, int count) {
  w.U8(type);
  w.U16(static_cast<uint16_t>(count));
}

// Splits a span of opaque pixels into index runs and repeat runs with the
// fewest bytes. best[i] is the cheapest encoding of the first i pixels;
// lit[i] the cheapest one whose last run is an index run ending at i (which
// can grow by one byte per pixel); a repeat run costs four bytes whatever
// its length.
void EncodeOpaqueSpan(ByteWriter& w, const uint8_t* idx, int n) {
  std::vector<int> best(n + 1), lit(n + 1), litStart(n + 1), repStart(n + 1, -1);
  std::vector<bool> isRepeat(n + 1, false);
  best[0] = 0;
  int repMin = 0, repArg = 0;
  for (int i = 1; i <= n; ++i) {
    int extend = i > 1 ? lit[i - 1] + 1 : std::numeric_limits<int>::max();
    int open = best[i - 1] + kHeaderBytes + 1;
    if (extend <= open) {
      lit[i] = extend;
      litStart[i] = litStart[i - 1];
    } else {
      lit[i] = open;
      litStart[i] = i - 1;
    }
    // Repeat runs end at i and start anywhere in the stretch of equal
    // indices that holds pixel i - 1.
    if (i == 1 || idx[i - 1] != idx[i - 2]) {
      repMin = best[i - 1];
      repArg = i - 1;
    } else if (best[i - 1] < repMin) {
      repMin = best[i - 1];
      repArg = i - 1;
    }
    int repeat = repMin + kHeaderBytes + 1;
    if (repeat <= lit[i]) {
      best[i] = repeat;
      isRepeat[i] = true;
      repStart[i] = repArg;
    } else {
      best[i] = lit[i];
    }
  }
  // Walk back from the end, then write the runs in order.
  struct Piece {
    int start, end;
    bool repeat;
  };
  std::vector<Piece> pieces;
  for (int i = n; i > 0;) {
    int start = isRepeat[i] ? repStart[i] : litStart[i];
    pieces.push_back(Piece{start, i, isRepeat[i]});
    i = start;
  }
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
    int count = it->end - it->start;
    if (it->repeat) {
      Run(w, kRunRepeat, count);
      w.U8(idx[it->start]);
    } else {
      Run(w, kRunIndices, count);
      w.Bytes(idx + it->start, static_cast<size_t>(count));
    }
  }
}

// The runs of one row (without the row's length prefix).
std::vector<uint8_t> EncodeRow(const SpriteCel& cel, int y, const ColorQuantizer& quantizer) {
  ByteWriter w;
  const Image& image = cel.image;
  int width = image.Width();
  bool tint = cel.blend != CelBlend::Normal;
  auto classOf = [tint](const Rgba& p) {
    PixelClass c = ClassOf(p);
    return tint && c == PixelClass::Alpha ? PixelClass::Opaque : c;
  };
  std::vector<uint8_t> indices(width);
  for (int x = 0; x < width; ++x) {
    const Rgba& p = image.At(x, y);
    if (ClassOf(p) != PixelClass::Transparent)
      indices[x] = quantizer.IndexOf(StoredColor(p, cel.blend));
  }
  for (int x = 0; x < width;) {
    PixelClass cls = classOf(image.At(x, y));
    int end = x + 1;
    while (end < width && classOf(image.At(end, y)) == cls) ++end;
    if (cls == PixelClass::Transparent) {
      if (end == width) break;  // the end marker covers trailing transparency
      Run(w, kRunTransparent, end - x);
    } else if (cls == PixelClass::Alpha) {
      Run(w, kRunIndicesAlpha, end - x);
      for (int i = x; i < end; ++i) {
        w.U8(indices[i]);
        w.U8(image.At(i, y).a);
      }
    } else if (tint) {
      Run(w, TintRun(cel.blend), end - x);
      w.Bytes(indices.data() + x, static_cast<size_t>(end - x));
    } else {
      EncodeOpaqueSpan(w, indices.data() + x, end - x);
    }
    x = end;
  }
  Run(w, kRunTransparent, 0);
  return w.Take();
}

bool CheckSizes(const Sprite& sprite, std::string& error) {
  if (sprite.loops.size() > kMaxCount) {
    error = "too many loops";
    return false;
  }
  for (const auto& loop : sprite.loops) {
    if (loop.size() > kMaxCount) {
      error = "too many cels in a loop";
      return false;
    }
    for (const SpriteCel& cel : loop) {
      if (cel.image.Width() > kMaxDimension || cel.image.Height() > kMaxDimension) {
        error = "cel larger than 32767 pixels";
        return false;
      }
      if (cel.offsetX < std::numeric_limits<int16_t>::min() || cel.offsetX > kMaxDimension ||
          cel.offsetY < std::numeric_limits<int16_t>::min() || cel.offsetY > kMaxDimension) {
        error = "cel offset outside 16 bits";
        return false;
      }
    }
  }
  return true;
}

void CollectColors(const Sprite& sprite, ColorQuantizer& quantizer) {
  for (const auto& loop : sprite.loops)
    for (const SpriteCel& cel : loop)
      for (const Rgba& p : cel.image.Pixels())
        if (ClassOf(p) != PixelClass::Transparent) quantizer.Add(StoredColor(p, cel.blend), p.a);
}

bool EncodeCel(ByteWriter& w, const SpriteCel& cel, const ColorQuantizer& quantizer,
               std::string& error) {
  const Image& image = cel.image;
  w.I16(static_cast<int16_t>(image.Width()));
  w.I16(static_cast<int16_t>(image.Height()));
  w.I16(0);
  w.I16(0);
  w.I16(static_cast<int16_t>(cel.offsetX));
  w.I16(static_cast<int16_t>(cel.offsetY));
  for (int y = 0; y < image.Height(); ++y) {
    std::vector<uint8_t> row = EncodeRow(cel, y, quantizer);
    if (row.size() > kMaxCount) {
      error = "row longer than 65535 bytes";
      return false;
    }
    w.U16(static_cast<uint16_t>(row.size()));
    w.Bytes(row);
  }
  return true;
}

}  // namespace

bool EncodeTex(const Sprite& sprite, std::vector<uint8_t>& out, std::string& error) {
  if (!CheckSizes(sprite, error)) return false;
  ColorQuantizer quantizer;
  CollectColors(sprite, quantizer);
  quantizer.Build();

  ByteWriter w;
  w.Chars("TEX ");
  w.U32(1);  // writer version; the game does not read the header
  for (const Rgb& c : quantizer.Palette()) {
    w.U8(c.r);
    w.U8(c.g);
    w.U8(c.b);
  }
  w.U16(static_cast<uint16_t>(sprite.loops.size()));
  for (const auto& loop : sprite.loops) {
    w.U16(static_cast<uint16_t>(loop.size()));
    for (const SpriteCel& cel : loop)
      if (!EncodeCel(w, cel, quantizer, error)) return false;
  }
  out = w.Take();
  return true;
}

}  // namespace resgen
