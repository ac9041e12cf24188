// The standalone calculation of a grid frame end to end, as `sfk --calc` runs it without the
// process start: the model file read, the sparse calculation, the model written back with its
// results. Reading and writing a calculated model are timed on their own as well.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "frame/model/model_file.h"
#include "grid_frame.h"
#include "programs/standalone_calculation.h"

namespace {

namespace fs = std::filesystem;

// The grid's model file, and where its calculation writes the model with the results; both
// go when the benchmark ends.
struct GridFiles {
  GridFiles(int nx, int ny, int nz) {
    const std::string name = "grid_" + std::to_string(nx) + "x" + std::to_string(ny) + "x" + std::to_string(nz) + "_" +
                             std::to_string(getpid());
    model = fs::temp_directory_path() / (name + ".sfk");
    calculated = fs::temp_directory_path() / (name + "_r.sfk");
    frame::FrameModel grid = bench::GridInCentimetres(nx, ny, nz);
    std::string message;
    written = frame::SaveModelFile(model, grid, "grid", message);
  }
  ~GridFiles() {
    std::error_code ignored;
    fs::remove(model, ignored);
    fs::remove(calculated, ignored);
  }
  GridFiles(const GridFiles&) = delete;
  GridFiles& operator=(const GridFiles&) = delete;

  fs::path model, calculated;
  bool written = false;
};

int Calculate(const GridFiles& files) {
  if (!files.written) return 2;
  programs::CalculationOptions options;
  options.model = files.model;
  options.output = files.calculated;
  options.solver = programs::SolverChoice::Sparse;
  std::ostringstream out, err;
  const int status = programs::RunStandaloneCalculation(frame::kSpaceFrame, options, out, err);
  if (status != 0) fprintf(stderr, "%s%s", out.str().c_str(), err.str().c_str());
  return status;
}

void WholeCalculation(benchmark::State& state, int nx, int ny, int nz) {
  const GridFiles files(nx, ny, nz);
  for (auto _ : state)
    if (Calculate(files) != 0) state.SkipWithError("not calculated");
}

void ReadCalculated(benchmark::State& state, int nx, int ny, int nz) {
  const GridFiles files(nx, ny, nz);
  if (Calculate(files) != 0) state.SkipWithError("not calculated");
  for (auto _ : state) {
    frame::FrameModel model(frame::kSpaceFrame);
    base::FileError error;
    if (!frame::LoadModelFile(files.calculated, model, error)) state.SkipWithError("not read");
  }
}

void WriteCalculated(benchmark::State& state, int nx, int ny, int nz) {
  const GridFiles files(nx, ny, nz);
  frame::FrameModel model(frame::kSpaceFrame);
  base::FileError error;
  if (Calculate(files) != 0 || !frame::LoadModelFile(files.calculated, model, error))
    state.SkipWithError("not calculated");
  for (auto _ : state) {
    std::ostringstream text;
    frame::WriteModel(text, model, model.title);
    benchmark::DoNotOptimize(text.str().size());
  }
}

void Register() {
  struct Size {
    int nx, ny, nz;
  };
  struct Kind {
    const char* name;
    void (*run)(benchmark::State&, int, int, int);
  };
  for (const Kind kind : {Kind{"Calc", WholeCalculation}, Kind{"Read", ReadCalculated}, Kind{"Write", WriteCalculated}})
    for (const Size s : {Size{10, 10, 10}, Size{20, 10, 20}}) {
      const std::string name = std::string("Standalone/") + kind.name + "/" + std::to_string(s.nx) + "x" +
                               std::to_string(s.ny) + "x" + std::to_string(s.nz);
      benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) { kind.run(state, s.nx, s.ny, s.nz); })
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    }
}

const int kRegistered = (Register(), 0);

}  // namespace
