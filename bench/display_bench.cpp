// Line rasteriser throughput, in body pixels per second (a dashed line's gaps count as visited).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "display/device/palette.h"
#include "display/device/rasteriser.h"
#include "platform/framebuffer.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

struct Segment {
  int x1, y1, x2, y2;
  // The body of a line inside the picture: its major extent without the two ends.
  long long Pixels() const { return std::max(std::abs(x2 - x1), std::abs(y2 - y1)) - 1; }
};

// From the centre to every fourth pixel of the picture's border: every slope.
std::vector<Segment> Fan() {
  std::vector<Segment> fan;
  const int cx = kWidth / 2, cy = kHeight / 2;
  for (int x = 0; x < kWidth; x += 4) {
    fan.push_back({cx, cy, x, 0});
    fan.push_back({cx, cy, x, kHeight - 1});
  }
  for (int y = 0; y < kHeight; y += 4) {
    fan.push_back({cx, cy, 0, y});
    fan.push_back({cx, cy, kWidth - 1, y});
  }
  return fan;
}

// Rows and columns reaching far beyond the picture on both sides: clipped to W - 1 or H - 1.
std::vector<Segment> Crossing() {
  std::vector<Segment> lines;
  for (int y = 0; y < kHeight; y += 4) lines.push_back({-30000, y, 30000, y});
  for (int x = 0; x < kWidth; x += 4) lines.push_back({x, -30000, x, 30000});
  return lines;
}

void Draw(benchmark::State& state, const std::vector<Segment>& lines, long long pixelsPerPass,
          bool xorMode, bool dashed) {
  platform::Framebuffer pixels(kWidth, kHeight, 0);
  const display::Palette palette;
  display::Rasteriser raster(pixels, palette);
  raster.SetColour(14);
  raster.SetXor(xorMode);
  raster.SetDashed(dashed);
  for (auto _ : state) {
    for (const Segment& s : lines) raster.Line(s.x1, s.y1, s.x2, s.y2);
    benchmark::DoNotOptimize(pixels.pixels().data());
  }
  state.counters["pixels_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(pixelsPerPass),
                         benchmark::Counter::kIsRate);
}

long long FanPixels() {
  long long total = 0;
  for (const Segment& s : Fan()) total += s.Pixels();
  return total;
}

void BM_LinesPlain(benchmark::State& state) { Draw(state, Fan(), FanPixels(), false, false); }
void BM_LinesXor(benchmark::State& state) { Draw(state, Fan(), FanPixels(), true, false); }
void BM_LinesDashed(benchmark::State& state) { Draw(state, Fan(), FanPixels(), false, true); }
void BM_LinesClipped(benchmark::State& state) {
  const long long perPass = (kHeight / 4) * (kWidth - 1LL) + (kWidth / 4) * (kHeight - 1LL);
  Draw(state, Crossing(), perPass, false, false);
}

BENCHMARK(BM_LinesPlain);
BENCHMARK(BM_LinesXor);
BENCHMARK(BM_LinesDashed);
BENCHMARK(BM_LinesClipped);

}  // namespace
