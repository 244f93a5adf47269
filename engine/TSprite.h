// Sprite resources (type 8, "TEX "): a 256-colour palette and loops of
// cels, each cel row a list of runs that say how their pixels combine with
// the back buffer.
//
// Layout (little-endian): 8 bytes not read; the palette, 256 x (red, green,
// blue); a 16-bit loop count; the loops. A loop is a 16-bit cel count and
// its cels; a cel is six signed 16-bit values (width, height, two reserved,
// offsetX, offsetY) and `height` rows; a row is a 16-bit byte length and
// that many bytes of runs. A run is a type byte, a 16-bit pixel count and a
// payload; a count of 0 ends the row.
//
// A sprite whose loops, cels or rows do not fit its data is damaged and
// reads as empty (no loops). Runs are checked as they are decoded: one
// that leaves its row, or has an unknown type, stops that row and shows
// "Texture decompression failed!" (once per sprite). Main thread only.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Resource.h"
#include "platform/Types.h"

class ByteReader;
struct PixelBuffer;

class TSprite : public Resource {
 public:
  // Run types.
  enum : uint8_t {
    kRunTransparent = 1,
    kRunIndices = 2,
    kRunIndicesAlpha = 4,
    kRunRepeat = 8,
    kRunAdditive = 16,
    kRunShadow = 32,
    kRunDarkenAdd = 64,
  };
  static constexpr size_t kPaletteOffset = 8;
  static constexpr size_t kLoopCountOffset = 776;
  static constexpr int32_t kPaletteColors = 256;
  // Palette entries outside 10-245 are the platform's reserved colours and
  // are not gamma-corrected.
  static constexpr int32_t kFirstGammaEntry = 10;
  static constexpr int32_t kLastGammaEntry = 245;

  // Loads resource (8, number) whole and parses it. A null manager means
  // the application's.
  explicit TSprite(int32_t number, ResourceManager* manager = nullptr);
  ~TSprite() override;

  // Each returns 0 for a sprite without parsed data or a loop or cel
  // outside the parsed ones.
  int32_t GetLoopCount() const { return loopCount; }
  int32_t GetCelCount(int32_t loop) const;
  int32_t GetCelWidth(int32_t loop, int32_t cel) const;
  int32_t GetCelHeight(int32_t loop, int32_t cel) const;
  int32_t GetCelOffsetX(int32_t loop, int32_t cel) const;
  int32_t GetCelOffsetY(int32_t loop, int32_t cel) const;

  // Draws the part `s` of the cel (cel coordinates) into the rectangle `d`
  // of the buffer (same width), both clipped first; at the drawing opacity.
  void DrawCel(int32_t loop, int32_t cel, PixelBuffer& buffer, plat::Rect d, plat::Rect s);
  // 1 when the pixel is drawn from an index (runs of types 2 and 8); 0 for
  // transparent, alpha, additive, shadow and darken-then-add pixels and
  // for pixels outside the cel.
  int32_t IsPixelSolid(int32_t loop, int32_t cel, int32_t x, int32_t y);
  // Whether every pixel of the part `r` (cel coordinates, inside the cel)
  // is drawn from an index, so that the cel drawn at full opacity hides
  // whatever lies below it there. The widest such span of each row is
  // found once per cel and kept.
  bool IsSolid(int32_t loop, int32_t cel, const plat::Rect& r);
  // The pixel's palette colour as 0xAABBGGRR (A = 0 transparent, 255
  // opaque, the stored alpha for type 4, 0 for type 64) and its run type;
  // outside the cel, or where nothing is drawn: index 0 and type 1.
  void GetPixelColor(int32_t loop, int32_t cel, int32_t x, int32_t y, uint32_t& color,
                     int32_t& runType);

  // Whether the sprite drawn at opacity `a` shows what it shows at `b`: when
  // they are equal, or when every run of the sprite is solid or
  // transparent and both blend at one weight (255 draws unblended, a weight
  // of its own). Whether the runs are so is found once.
  bool DrawsAlike(uint8_t a, uint8_t b);
  // The palette in 5-5-5 pixels.
  const uint16_t* GetPalette15() const { return palette15; }
  // True once the decompression message has been shown for this sprite.
  bool ReportedDecompressionFailure() const { return reportedFailure; }

  // The process-wide drawing opacity: 255 except while a view or a text
  // draws itself at another opacity.
  static void SetDrawOpacity(uint8_t opacity);
  static uint8_t GetDrawOpacity();

 private:
  struct Row {
    const uint8_t* runs = nullptr;
    uint16_t length = 0;
  };
  // The widest run of solid pixels of a row: [left, right).
  struct Span {
    int16_t left = 0, right = 0;
  };
  struct Cel {
    int16_t width = 0, height = 0, reserved1 = 0, reserved2 = 0, offsetX = 0, offsetY = 0;
    std::vector<Row> rows;
    std::vector<Span> solid;  // per row, once asked for
  };
  struct Loop {
    std::vector<Cel> cels;
  };
  // What a pixel position of a row holds.
  struct PixelHit {
    int32_t type = kRunTransparent;
    uint8_t index = 0;
    uint8_t alpha = 0;
  };

  bool Parse(const uint8_t* bytes, size_t length);
  bool ParseCel(ByteReader& r, Cel& cel);
  void ParsePalette(const uint8_t* bytes, size_t length);
  const Cel* FindCel(int32_t loop, int32_t cel) const;
  void DecodeRow(const Row& row, uint8_t* dest, int32_t skip, int32_t width);
  static Span WidestSolidSpan(const Row& row);
  // False (the message shown) when the row is damaged before x is reached.
  bool FindPixel(const Row& row, int32_t x, PixelHit& hit);
  void ReportDecompressionFailure();

  int32_t loopCount = 0;
  std::vector<Loop> loops;
  uint16_t palette15[kPaletteColors] = {};
  bool reportedFailure = false;
  enum class Runs : uint8_t { Unknown, SolidOrClear, Other };
  Runs runKinds = Runs::Unknown;
};
