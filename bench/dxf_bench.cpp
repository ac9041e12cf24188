// DXF import in megabytes of file per second, on generated drawings of lines, lightweight
// polylines and polylines with vertices, as CAD programs write them (blanks before the codes,
// six decimals). Reading is the whole file into entity records; placing is the records into
// the object store, which holds at most 32767 objects, so it runs on a drawing that fits.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "exchange/dxf_import.h"
#include "objects/kinds.h"
#include "store_fixture.h"

namespace {

class Writer {
 public:
  void Pair(int code, const char* value) {
    std::snprintf(line_, sizeof line_, "%3d\n%s\n", code, value);
    text += line_;
  }
  void Number(int code, double v) {
    std::snprintf(line_, sizeof line_, "%3d\n%.6f\n", code, v);
    text += line_;
  }
  std::string text;

 private:
  char line_[64];
};

// About `entities` entities: a third each of lines, LWPOLYLINEs of 8 nodes and POLYLINEs of 8
// vertices, spread over a plan of 100 m, from a fixed seed.
std::string Drawing(int entities) {
  Writer w;
  std::uint32_t seed = 7;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<double>(seed >> 8) / (1u << 24) * 100000;
  };
  w.Pair(0, "SECTION");
  w.Pair(2, "ENTITIES");
  for (int i = 0; i < entities; ++i) {
    const double x = next(), y = next();
    switch (i % 3) {
      case 0:
        w.Pair(0, "LINE");
        w.Pair(8, "WALLS");
        w.Pair(62, "3");
        w.Number(10, x), w.Number(20, y), w.Number(30, 0);
        w.Number(11, x + 500), w.Number(21, y + 300), w.Number(31, 0);
        break;
      case 1:
        w.Pair(0, "LWPOLYLINE");
        w.Pair(8, "2");
        w.Pair(90, "8");
        w.Pair(70, "0");
        for (int k = 0; k < 8; ++k) w.Number(10, x + 100 * k), w.Number(20, y + 37 * (k % 2));
        break;
      default:
        w.Pair(0, "POLYLINE");
        w.Pair(8, "4");
        w.Pair(66, "1");
        w.Pair(70, "8");
        for (int k = 0; k < 8; ++k) {
          w.Pair(0, "VERTEX");
          w.Pair(8, "4");
          w.Number(10, x + 50 * k), w.Number(20, y - 20 * k), w.Number(30, k);
          w.Pair(70, "32");
        }
        w.Pair(0, "SEQEND");
        break;
    }
  }
  w.Pair(0, "ENDSEC");
  w.Pair(0, "EOF");
  return w.text;
}

void BM_DxfRead(benchmark::State& state) {
  const std::string text = Drawing(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const exchange::DxfDrawing d = exchange::ReadCheckedDxf(text, "bench.dxf");
    benchmark::DoNotOptimize(d.entities.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
  state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_DxfRead)->Arg(300000)->Unit(benchmark::kMillisecond);

// Read and placed into a fresh store each time: 9000 entities make about 21000 objects.
void BM_DxfImport(benchmark::State& state) {
  const std::string text = Drawing(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    {
      objects::testing::StoreScene scene("", {1920, 1080});
      state.ResumeTiming();
      exchange::DxfImport(scene.store, objects::kStartTolerance).Import(text, "BENCH.DXF");
      state.PauseTiming();
      if (scene.store.Counters().count < state.range(0)) state.SkipWithError("the store refused objects");
    }
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
  state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_DxfImport)->Arg(9000)->Unit(benchmark::kMillisecond);

}  // namespace
