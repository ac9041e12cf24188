// The sparse assembly split among threads by node ranges gives the matrix of one thread, bit
// for bit, on frames large enough to be split.

#include "solver/sparse_assembly.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "grid_frames.h"

namespace solver {
namespace {

using testing::PlaneGrid;
using testing::SpaceGrid;

// Compares bytes, not numbers: 0.0 and -0.0 count as different, while a NaN matches an identical
// NaN. T must be trivially copyable and without padding.
template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
  // The sizes are compared first, so memcmp can't read past the shorter vector.
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

struct SplitCase {
  const char* name;
  // A function, so the frame is built when its test runs, not when the suite is registered.
  std::function<frame::FrameModel()> build;
};

class SplitAssembly : public ::testing::TestWithParam<SplitCase> {};

// Floating-point sums depend on their order, so equal bits require each entry's contributions to
// be added in the same order at every thread count.
TEST_P(SplitAssembly, GivesTheMatrixOfOneThreadBitForBit) {
  const frame::FrameModel model = GetParam().build();
  StageObserver stages;
  const SparseSystem one = AssembleSparse(model, stages, 1);
  // With no free equations the comparisons of the free part could pass on empty arrays.
  ASSERT_GT(one.free.size, 0);
  for (const int threads : {2, 3, kMostAssemblyThreads}) {
    const SparseSystem split = AssembleSparse(model, stages, threads);
    EXPECT_TRUE(SameBits(split.free.columnStart, one.free.columnStart)) << threads;
    EXPECT_TRUE(SameBits(split.free.row, one.free.row)) << threads;
    EXPECT_TRUE(SameBits(split.free.value, one.free.value)) << threads << " threads";
    EXPECT_TRUE(SameBits(split.rowValue, one.rowValue)) << threads << " threads";
  }
}

// The names become test name suffixes, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Frames, SplitAssembly,
                         ::testing::Values(SplitCase{"SpaceGrid", [] { return SpaceGrid(10, 8, 10); }},
                                           SplitCase{"PlaneGrid", [] { return PlaneGrid(40, 30); }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver
