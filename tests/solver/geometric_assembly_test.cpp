// The bars' geometric stiffness assembled into the matrix store and into the sparse system:
// both hold the same matrix, and the sparse one shares the elastic system's layout.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "frame_builder.h"
#include "solver/assembly.h"
#include "solver/calculation_stages.h"
#include "solver/sparse_assembly.h"

namespace solver {
namespace {

using testing::FrameBuilder;
using testing::Section;
using testing::TestStore;

// A leaning space frame with a panel (which adds no geometric stiffness but shapes the layout).
frame::FrameModel SpaceFrame() {
  FrameBuilder b(frame::kSpaceFrame);
  const float points[][3] = {{0, 0, 0}, {4, 0, 0.5f}, {0.3f, 3, 0}, {4.2f, 3.1f, 0.4f}, {2, 5, 1}, {0, 3, 3}};
  for (const auto& p : points) b.Node(p[0], p[1], p[2]);
  Section leaning{0.02f, 3e-4f, 2e-4f, 4e-4f, 20};
  b.Bar(1, 3, leaning);
  b.Bar(2, 4);
  b.Bar(3, 4);
  b.Bar(3, 5, leaning);
  b.Bar(4, 5);
  b.Bar(3, 6);
  b.Panel(1, 2, 4, 3, 0.1f);
  b.Fix(1);
  for (const int d : {1, 2, 3}) b.Support(2, d);
  b.Support(6, 5);
  return b.model();
}

// A plane portal with hinges at a foot and at a beam's end.
frame::FrameModel PlanePortal() {
  FrameBuilder b(frame::kPlaneFrame);
  const float points[][2] = {{0, 0}, {0, 3}, {5, 3.5f}, {5, 0}, {8, 3.5f}};
  for (const auto& p : points) b.Node(p[0], p[1]);
  b.Bar(-1, 2);
  b.Bar(2, 3);
  b.Bar(3, 4);
  b.Bar(3, -5);
  for (const int d : {1, 2}) b.Support(1, d);
  b.Fix(4);
  b.Support(5, 2);
  return b.model();
}

// Compression, tension and none, different in every bar.
std::vector<double> AxialForces(const frame::FrameModel& model) {
  std::vector<double> n;
  for (int p = 1; p <= model.nb; ++p) n.push_back(p % 3 == 0 ? 0 : (p % 2 ? -150.0 * p : 80.0 * p));
  return n;
}

TEST(GeometricAssembly, StoreAndSparseSystemHoldTheSameMatrix) {
  for (frame::FrameModel model : {SpaceFrame(), PlanePortal()}) {
    SCOPED_TRACE(model.dof());
    const std::vector<double> axial = AxialForces(model);
    const int n = model.Equations();
    TestStore store(model.variant());
    store.get().SetRowLength(static_cast<std::int16_t>(n));
    ZeroMatrix(store.get(), n);
    AddGeometricStiffness(store.get(), model, axial);
    const auto exact = [&](int i, int j) {
      return double(store.get().Get(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j)).ToLongDouble());
    };

    const SparseSystem g = AssembleSparseGeometric(model, axial);
    std::vector<double> dense(static_cast<std::size_t>(n * n), 0);  // the free block, as the sparse system has it
    for (std::int64_t c = 0; c < g.free.size; ++c)
      for (auto k = g.free.columnStart[std::size_t(c)]; k < g.free.columnStart[std::size_t(c + 1)]; ++k) {
        const int i = g.freeEquation[std::size_t(g.free.row[std::size_t(k)])], j = g.freeEquation[std::size_t(c)];
        dense[std::size_t((i - 1) * n + j - 1)] = dense[std::size_t((j - 1) * n + i - 1)] = g.free.value[std::size_t(k)];
      }
    double largest = 0;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) largest = std::max(largest, std::fabs(exact(i, j)));
    ASSERT_GT(largest, 0);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        if (g.freeColumn[std::size_t(i - 1)] < 0 || g.freeColumn[std::size_t(j - 1)] < 0) continue;
        EXPECT_NEAR(dense[std::size_t((i - 1) * n + j - 1)], exact(i, j), 1e-9 * largest) << i << "," << j;
      }
    // The supported rows as assembled, for the reactions.
    for (std::size_t r = 0; r < g.supportedEquation.size(); ++r)
      for (auto k = g.rowStart[r]; k < g.rowStart[r + 1]; ++k)
        EXPECT_NEAR(g.rowValue[std::size_t(k)], exact(g.supportedEquation[r], g.rowColumn[std::size_t(k)] + 1),
                    1e-9 * largest);

    StageObserver stages;
    const SparseSystem k = AssembleSparse(model, stages);
    EXPECT_EQ(k.free.columnStart, g.free.columnStart);
    EXPECT_EQ(k.free.row, g.free.row);
    EXPECT_EQ(k.rowColumn, g.rowColumn);
  }
}

// Two bars in line along X under one compression: the middle node's sideways stiffness is the
// sum of both bars' 6N / 5L, its turn's the sum of 2NL / 15, and the two turns cancel each
// other's coupling with the sideways motion.
TEST(GeometricAssembly, SharedNodeSumsTheBars) {
  FrameBuilder b(frame::kPlaneFrame);
  b.Node(0, 0);
  b.Node(2, 0);
  b.Node(6, 0);
  b.Bar(1, 2);
  b.Bar(2, 3);
  const std::vector<double> axial = {-10, -10};
  TestStore store(frame::kPlaneFrame);
  store.get().SetRowLength(9);
  ZeroMatrix(store.get(), 9);
  AddGeometricStiffness(store.get(), b.model(), axial);
  const auto at = [&](int i, int j) { return double(store.get().Get(std::int16_t(i), std::int16_t(j)).ToLongDouble()); };
  EXPECT_NEAR(at(5, 5), -10 * (1.2 / 2 + 1.2 / 4), 1e-9);
  EXPECT_NEAR(at(6, 6), -10 * (2 * 2 / 15.0 + 2 * 4 / 15.0), 1e-9);
  EXPECT_NEAR(at(5, 6), -10 * (-0.1 + 0.1), 1e-9);
  EXPECT_NEAR(at(4, 4), 0, 1e-12);
}

}  // namespace
}  // namespace solver
