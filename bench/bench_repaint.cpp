// Full-screen repaints of the 640x480 back buffer and the conversions that
// present it. A full repaint should stay well under 1 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/Palette.h"
#include "engine/PixelBuffer.h"
#include "engine/Pixels.h"

namespace {

constexpr int32_t kWidth = 640;
constexpr int32_t kHeight = 480;

struct Screen {
  Screen() {
    BuildBlendTable();
    buffer.Init(kWidth, kHeight, 2);
  }
  PixelBuffer buffer;
};

// An opaque fill through the planes' path: FillRect, mode 4, alpha 255.
void BM_FullRepaint(benchmark::State& state) {
  Screen s;
  uint32_t color = 0xFF336699u;
  for (auto _ : state) {
    s.buffer.FillRect(0, 0, kWidth - 1, kHeight - 1, color, kPixelBlend);
    color ^= 0x00010101u;
    benchmark::DoNotOptimize(s.buffer.pixels);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

// A translucent full-screen fill (a dimmed dialog background), per pixel
// through the blend table.
void BM_FullBlend(benchmark::State& state) {
  Screen s;
  for (auto _ : state) {
    s.buffer.FillRect(0, 0, kWidth - 1, kHeight - 1, 0x80000000u, kPixelBlend);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_FullBlend)->Unit(benchmark::kMicrosecond);

// The 8-bit display path: every pixel to a palette index through the
// inverse colour table, top row first.
void BM_ConvertToIndexed(benchmark::State& state) {
  Screen s;
  s.buffer.FillRect(0, 0, kWidth - 1, kHeight - 1, 0xFF336699u, kPixelBlend);
  std::vector<uint8_t> indices(static_cast<size_t>(kWidth) * kHeight);
  for (auto _ : state) {
    for (int32_t y = 0; y < kHeight; ++y) {
      const auto* row = reinterpret_cast<const uint16_t*>(s.buffer.RowAddress(y));
      uint8_t* out = indices.data() + static_cast<size_t>(y) * kWidth;
      for (int32_t x = 0; x < kWidth; ++x) out[x] = InverseColorIndex(row[x]);
    }
    benchmark::DoNotOptimize(indices.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_ConvertToIndexed)->Unit(benchmark::kMicrosecond);

// A true-colour presenter: every pixel widened to 8-bit channels.
void BM_ConvertToRgb(benchmark::State& state) {
  Screen s;
  s.buffer.FillRect(0, 0, kWidth - 1, kHeight - 1, 0xFF336699u, kPixelBlend);
  std::vector<uint8_t> rgb(static_cast<size_t>(kWidth) * kHeight * 3);
  for (auto _ : state) {
    uint8_t* out = rgb.data();
    for (int32_t y = 0; y < kHeight; ++y) {
      const auto* row = reinterpret_cast<const uint16_t*>(s.buffer.RowAddress(y));
      for (int32_t x = 0; x < kWidth; ++x) {
        Rgb8 c = ExpandPixel15(row[x]);
        *out++ = c.red;
        *out++ = c.green;
        *out++ = c.blue;
      }
    }
    benchmark::DoNotOptimize(rgb.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_ConvertToRgb)->Unit(benchmark::kMicrosecond);

}  // namespace
