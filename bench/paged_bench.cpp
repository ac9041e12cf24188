// Values per second through the paged array, in its memory pages and in "MAS.TMP".

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "storage/matrix_store.h"
#include "storage/paged_array.h"

namespace {

class SilentHost : public storage::StoreHost {
 public:
  void ShowMessage(int, text::Cp866View) override {}
  void WaitForKey() override {}
  void Pause(int) override {}
};

constexpr std::int32_t kSpan = 100000;  // indices touched, cycling

std::filesystem::path MadeDir(bool inFile) {
  auto dir = std::filesystem::temp_directory_path() /
             ("paged_bench_" + std::to_string(inFile) + "_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  return dir;
}

// A paged array in a scratch directory of its own; in the file, every index beyond page 0.
struct Fixture {
  explicit Fixture(bool inFile)
      : dir(MadeDir(inFile)),
        paged(values, host, inFile ? storage::kPageBytes : storage::kDefaultHeapBudget, dir),
        first(inFile ? storage::kPageValues : 0) {
    for (std::int32_t i = 0; i < kSpan; ++i) paged.PutCell(first + i, static_cast<float>(i));
  }
  ~Fixture() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  std::filesystem::path dir;
  stack::ValueStack values;
  SilentHost host;
  storage::PagedArray paged;
  std::int32_t first;
};

void BM_PutCell(benchmark::State& state) {
  Fixture f(state.range(0) != 0);
  std::int32_t i = 0;
  for (auto _ : state) {
    f.paged.PutCell(f.first + i, 1.0f);
    if (++i == kSpan) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_GetCell(benchmark::State& state) {
  Fixture f(state.range(0) != 0);
  std::int32_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.paged.GetCell(f.first + i));
    if (++i == kSpan) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

// Argument 0: memory pages; 1: the overflow file.
BENCHMARK(BM_PutCell)->ArgName("in_file")->Arg(0)->Arg(1);
BENCHMARK(BM_GetCell)->ArgName("in_file")->Arg(0)->Arg(1);

}  // namespace
