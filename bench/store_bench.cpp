// The object store at 1920 x 1080: redrawing a drawing of 100,000 lines, with the records in
// memory or spilled into "MAS.TMP" and the points into "BUF.TMP", and reading a drawing file of
// 100,000 objects. "In memory" holds the first 201 pages (1,085,400 cells) in memory and the rest
// of the 1,400,000 cells of 100,000 line objects in "MAS.TMP"; "from MAS.TMP" only page 0.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/io_error.h"
#include "drawing_fixture.h"
#include "store_fixture.h"

namespace {

using objects::testing::StoreScene;

constexpr int kLines = 100000;
// Only page 0 is taken: everything beyond it goes to "MAS.TMP".
constexpr std::int64_t kNoPages = storage::kPageBytes + storage::kPageReserve;

// Short lines scattered over the window, from a fixed seed.
struct Walk {
  std::uint32_t seed = 1;
  float Next(int range) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>((seed >> 8) % static_cast<std::uint32_t>(range)) - range / 2.0f;
  }
};

void Redraw(benchmark::State& state, StoreScene& scene) {
  for (auto _ : state) scene.store.RedrawObjects();
  state.counters["mas_tmp"] = scene.cells.FileOpen();
  state.counters["buf_tmp"] = scene.buffer.PointCount() > storage::kMemoryPoints;
}

// 100,000 lines drawn as polylines of separate pieces, `per_object` lines each.
void RedrawPieces(benchmark::State& state, std::int64_t heap, int perObject) {
  StoreScene scene("", {1920, 1080}, heap);
  Walk walk;
  for (int done = 0; done < kLines; done += perObject) {
    const int lines = std::min(perObject, kLines - done);
    std::vector<float> x, y, z(static_cast<std::size_t>(2 * lines));
    for (int i = 0; i < lines; ++i) {
      x.push_back(walk.Next(1800));
      y.push_back(walk.Next(1000));
      x.push_back(x.back() + walk.Next(41));
      y.push_back(y.back() + walk.Next(41));
    }
    objects::NewPolyline(scene.store, static_cast<std::int16_t>(-2 * lines), x, y, z);
    scene.store.RegisterObject(objects::kPolylineKind);
  }
  Redraw(state, scene);
}

// Shapes of 1400 points, all in memory.
void BM_RedrawLines(benchmark::State& state) { RedrawPieces(state, objects::testing::kPlentifulHeap, 700); }
BENCHMARK(BM_RedrawLines)->Unit(benchmark::kMillisecond);

// The records in "MAS.TMP" and the shapes of 16,000 points far into "BUF.TMP".
void BM_RedrawLinesFromScratchFiles(benchmark::State& state) { RedrawPieces(state, kNoPages, 8000); }
BENCHMARK(BM_RedrawLinesFromScratchFiles)->Unit(benchmark::kMillisecond);

// 100,000 objects, each a line: the cost of every record's header. In one colour, or in a
// colour of its own for every line (half of them dashed), so that the pen changes every time.
void RedrawLineObjects(benchmark::State& state, std::int64_t heap, bool everyColour = false) {
  StoreScene scene("", {1920, 1080}, heap);
  Walk walk;
  for (int i = 0; i < kLines; ++i) {
    if (everyColour) scene.s.screen.SetDrawingColour(static_cast<std::int16_t>(1 + i % 15));
    const float x = walk.Next(1800), y = walk.Next(1000);
    scene.Push({x, y, 0, x + walk.Next(41), y + walk.Next(41), 0});
    objects::NewLine(scene.store);
    scene.store.RegisterObject(objects::kLineKind);
  }
  Redraw(state, scene);
}

void BM_Redraw100000LineObjects(benchmark::State& state) { RedrawLineObjects(state, objects::testing::kPlentifulHeap); }
BENCHMARK(BM_Redraw100000LineObjects)->Unit(benchmark::kMillisecond);

void BM_Redraw100000LineObjectsFromMasTmp(benchmark::State& state) { RedrawLineObjects(state, kNoPages); }
BENCHMARK(BM_Redraw100000LineObjectsFromMasTmp)->Unit(benchmark::kMillisecond);

void BM_Redraw100000LineObjectsInEveryColour(benchmark::State& state) {
  RedrawLineObjects(state, objects::testing::kPlentifulHeap, true);
}
BENCHMARK(BM_Redraw100000LineObjectsInEveryColour)->Unit(benchmark::kMillisecond);

// A drawing file of `objects` lines, read into an empty store, rebuilt and drawn.
void ReadDrawingFile(benchmark::State& state, int objects) {
  std::string file = "lines\n";
  Walk walk;
  for (int i = 0; i < objects; ++i) {
    const float x = walk.Next(1800), y = walk.Next(1000);
    file += objects::testing::Entry(2, "1 14 0", {},
                                    {std::to_string(x), std::to_string(y), "0", std::to_string(x + walk.Next(41)),
                                     std::to_string(y + walk.Next(41)), "0"});
  }
  file += "-1\n";
  for (auto _ : state) {
    state.PauseTiming();
    {
      objects::testing::DrawingScene scene("", {1920, 1080});
      state.ResumeTiming();
      try {
        scene.Read(file);
      } catch (const base::IoError& e) {
        state.SkipWithError(e.what());
      }
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(file.size());
}

void BM_ReadDrawingFileOf100000Lines(benchmark::State& state) { ReadDrawingFile(state, kLines); }
BENCHMARK(BM_ReadDrawingFileOf100000Lines)->Unit(benchmark::kMillisecond);

}  // namespace
