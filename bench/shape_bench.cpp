// Building and drawing shapes on a 1920 x 1080 headless window, in line segments per second.
// A shape holds at most 32766 points, so 100,000 segments take several shapes; points beyond
// the first 1400 and segments beyond the first 200 go through the shape buffer's scratch files.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "shape_fixture.h"

namespace {

// Polylines of `points` points, each a walk of short steps from a point of the window, as the
// lines of a drawing are; from a fixed seed.
void BuildShape(storage::PagedBuffer& buffer, int sections, int points, std::uint32_t& seed) {
  const auto next = [&seed](int range) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>((seed >> 8) % static_cast<std::uint32_t>(range)) - range / 2.0f;
  };
  buffer.BeginShape();
  for (int s = 0; s < sections; ++s) {
    buffer.StartPolyline();
    float x = next(1800), y = next(800);
    for (int p = 0; p < points; ++p) {
      buffer.AddPoint(x, y, 0);
      x += next(41);
      y += next(41);
    }
  }
  buffer.EndShape();
}

void Draw(benchmark::State& state, int shapes, int sections, int points) {
  objects::testing::ShapeScene scene("", {1920, 1080});
  scene.PlanView();
  scene.s.device.SetColour(14);
  std::uint32_t seed = 1;
  for (auto _ : state) {
    for (int i = 0; i < shapes; ++i) {
      BuildShape(scene.buffer, sections, points, seed);
      scene.renderer.DrawShape();
    }
  }
  const double segments = static_cast<double>(shapes) * sections * (points - 1);
  state.counters["segments"] = segments;
  state.counters["segments_per_second"] =
      benchmark::Counter(segments * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// 100,000 segments: four shapes of 5,000 polylines of five segments, mostly in the files.
void BM_HundredThousandSegments(benchmark::State& state) { Draw(state, 4, 5000, 6); }
BENCHMARK(BM_HundredThousandSegments)->Unit(benchmark::kMillisecond);

// As many segments in shapes that the buffer holds in memory (1400 points, 200 segment entries
// with the end marker): 84 shapes of 199 polylines of six segments.
void BM_HundredThousandSegmentsInMemory(benchmark::State& state) { Draw(state, 84, 199, 7); }
BENCHMARK(BM_HundredThousandSegmentsInMemory)->Unit(benchmark::kMillisecond);

}  // namespace
