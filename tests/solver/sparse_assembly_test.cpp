// The sparse assembly split among threads by node ranges gives the matrix of one thread, bit
// for bit, on frames large enough to be split.

#include "solver/sparse_assembly.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace solver {
namespace {

// A grid of nx x ny x nz nodes with the feet fixed, leaning braces across every third bay,
// panels in some bays, three kinds of section and supports scattered over the upper nodes, so
// that elements and supported rows straddle the threads' node ranges.
frame::FrameModel SpaceGrid(int nx, int ny, int nz) {
  frame::FrameModel m(frame::kSpaceFrame);
  const int nodes = nx * ny * nz;
  m.Reserve(nodes, 6 * nodes, nodes, 6 * nodes, 1, 2);
  const auto at = [&](int i, int j, int k) { return 1 + i + nx * (k + nz * j); };
  m.nn = nodes;
  for (int j = 0; j < ny; ++j)
    for (int k = 0; k < nz; ++k)
      for (int i = 0; i < nx; ++i)
        m.node(at(i, j, k)) = {4.0f * i + 0.1f * j, 3.0f * j + 0.05f * i, 5.0f * k - 0.2f * j};
  const auto bar = [&](int a, int b, int kind) {
    frame::Bar& x = m.bar(++m.nb);
    x = {a, b, 1 + kind % 2, 15.0f * kind, 0.01f + 0.005f * kind, 2e-5f * (kind + 1), 1e-5f * (kind + 2),
         3e-5f};
  };
  for (int j = 0; j < ny; ++j)
    for (int k = 0; k < nz; ++k)
      for (int i = 0; i < nx; ++i) {
        if (j + 1 < ny) bar(at(i, j, k), at(i, j + 1, k), 0);
        if (j + 1 < ny && i + 1 < nx && (i + k) % 3 == 0) bar(at(i, j, k), at(i + 1, j + 1, k), 2);
        if (j == 0) continue;
        if (i + 1 < nx) bar(at(i, j, k), at(i + 1, j, k), 1);
        if (k + 1 < nz) bar(at(i, j, k), at(i, j, k + 1), 1);
        if (i + 1 < nx && k + 1 < nz && (i * k + j) % 5 == 0) {
          frame::Panel& p = m.panel(++m.np);
          p = {{at(i, j, k), at(i + 1, j, k), at(i + 1, j, k + 1), at(i, j, k + 1)}, 1, 0.12f};
        }
      }
  for (int k = 0; k < nz; ++k)
    for (int i = 0; i < nx; ++i)
      for (int d = 1; d <= 6; ++d) m.support(++m.ns).equation = frame::EquationNumber(6, at(i, 0, k), d);
  for (int node = nx * nz + 7; node <= nodes; node += 37) m.support(++m.ns).equation = frame::EquationNumber(6, node, 1 + node % 6);
  m.modulus(1) = 2.1e8f;
  m.modulus(2) = 3e7f;
  m.nm = 2;
  return m;
}

// A plane frame of nx x ny nodes with hinged beam ends and the feet pinned.
frame::FrameModel PlaneGrid(int nx, int ny) {
  frame::FrameModel m(frame::kPlaneFrame);
  const int nodes = nx * ny;
  m.Reserve(nodes, 3 * nodes, 0, 3 * nodes, 1, 1);
  const auto at = [&](int i, int j) { return 1 + i + nx * j; };
  m.nn = nodes;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) m.node(at(i, j)) = {3.0f * i + 0.2f * j, 2.5f * j};
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      if (j + 1 < ny) m.bar(++m.nb) = {at(i, j), at(i, j + 1), 1, 0, 0.02f, 0, 3e-4f, 0};
      if (j > 0 && i + 1 < nx)
        m.bar(++m.nb) = {(i + j) % 4 == 0 ? -at(i, j) : at(i, j), at(i + 1, j), 1, 0, 0.01f, 0, 1e-4f, 0};
    }
  for (int i = 0; i < nx; ++i)
    for (int d = 1; d <= 2; ++d) m.support(++m.ns).equation = frame::EquationNumber(3, at(i, 0), d);
  m.modulus(1) = 2e8f;
  return m;
}

template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

struct SplitCase {
  const char* name;
  std::function<frame::FrameModel()> build;
};

class SplitAssembly : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitAssembly, GivesTheMatrixOfOneThreadBitForBit) {
  const frame::FrameModel model = GetParam().build();
  StageObserver stages;
  const SparseSystem one = AssembleSparse(model, stages, 1);
  ASSERT_GT(one.free.size, 0);
  for (const int threads : {2, 3, kMostAssemblyThreads}) {
    const SparseSystem split = AssembleSparse(model, stages, threads);
    EXPECT_TRUE(SameBits(split.free.columnStart, one.free.columnStart)) << threads;
    EXPECT_TRUE(SameBits(split.free.row, one.free.row)) << threads;
    EXPECT_TRUE(SameBits(split.free.value, one.free.value)) << threads << " threads";
    EXPECT_TRUE(SameBits(split.rowValue, one.rowValue)) << threads << " threads";
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, SplitAssembly,
                         ::testing::Values(SplitCase{"SpaceGrid", [] { return SpaceGrid(10, 8, 10); }},
                                           SplitCase{"PlaneGrid", [] { return PlaneGrid(40, 30); }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver
