/*
 * Generates regular grids of nodes, slightly skewed, and joins them by index rules, so the same
 * sizes give the same frame. Room is reserved from the node count first, then nodes, bars, panels
 * and supports are filled in through running counters. Loading comes last because it runs over the
 * equations of all nodes.
 */
#include "grid_frames.h"

#include <cmath>

namespace solver::testing {
namespace {

// Two load cases: every direction of every node loaded, and gravity alone.
void Load(frame::FrameModel& m) {
  m.nlc = 2;
  const int dof = m.dof();
  for (int e = 1; e <= m.nn * dof; ++e) {
    // The sine gives loads of varying size and sign without a random source, up to 20 in
    // directions 1 and 2 and up to 4 in the others.
    m.load(1, e) = static_cast<float>(std::sin(1.3 * e) * (frame::DirectionOfEquation(dof, e) <= 2 ? 20 : 4));
    m.load(2, e) = frame::DirectionOfEquation(dof, e) == 2 ? -10.0f : 0.0f;
  }
}

}  // namespace

frame::FrameModel SpaceGrid(int nx, int ny, int nz) {
  frame::FrameModel m(frame::kSpaceFrame);
  const int nodes = nx * ny * nz;
  m.Reserve(nodes, 6 * nodes, nodes, 6 * nodes, 2, 2);
  // Numbers run along i, then k, then j, so a storey is one consecutive block: with nx = 3 and nz
  // = 2, at(1, 2, 1) is 1 + 1 + 3 * (1 + 4) = 17.
  const auto at = [&](int i, int j, int k) { return 1 + i + nx * (k + nz * j); };
  m.nn = nodes;
  for (int j = 0; j < ny; ++j)
    for (int k = 0; k < nz; ++k)
      for (int i = 0; i < nx; ++i)
        m.node(at(i, j, k)) = {4.0f * i + 0.1f * j, 3.0f * j + 0.05f * i, 5.0f * k - 0.2f * j};
  const auto bar = [&](int a, int b, int kind) {
    frame::Bar& x = m.bar(++m.nb);
    // Kind 0 is a column, 1 a beam and 2 a brace; only beams get material 2.
    x = {a, b, 1 + kind % 2, 15.0f * kind, 0.01f + 0.005f * kind, 2e-5f * (kind + 1), 1e-5f * (kind + 2), 3e-5f};
  };
  for (int j = 0; j < ny; ++j)
    for (int k = 0; k < nz; ++k)
      for (int i = 0; i < nx; ++i) {
        if (j + 1 < ny) bar(at(i, j, k), at(i, j + 1, k), 0);
        if (j + 1 < ny && i + 1 < nx && (i + k) % 3 == 0) bar(at(i, j, k), at(i + 1, j + 1, k), 2);
        // The foot level gets columns and braces going up, but no beams or panels.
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
  // Starting past the foot storey avoids supporting a fixed equation twice. As 37 % 6 is 1, the
  // direction moves on by one each time: node 19 takes 2, node 56 takes 3.
  for (int node = nx * nz + 7; node <= nodes; node += 37)
    m.support(++m.ns).equation = frame::EquationNumber(6, node, 1 + node % 6);
  m.modulus(1) = 2.1e8f;
  m.modulus(2) = 3e7f;
  m.nm = 2;
  Load(m);
  return m;
}

frame::FrameModel PlaneGrid(int nx, int ny) {
  frame::FrameModel m(frame::kPlaneFrame);
  const int nodes = nx * ny;
  m.Reserve(nodes, 3 * nodes, 0, 3 * nodes, 2, 1);
  const auto at = [&](int i, int j) { return 1 + i + nx * j; };
  m.nn = nodes;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) m.node(at(i, j)) = {3.0f * i + 0.2f * j, 2.5f * j};
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      if (j + 1 < ny) m.bar(++m.nb) = {at(i, j), at(i, j + 1), 1, 0, 0.02f, 0, 3e-4f, 0};
      // A negative start number hinges that end, here where i + j is a multiple of 4.
      if (j > 0 && i + 1 < nx)
        m.bar(++m.nb) = {(i + j) % 4 == 0 ? -at(i, j) : at(i, j), at(i + 1, j), 1, 0, 0.01f, 0, 1e-4f, 0};
    }
  for (int i = 0; i < nx; ++i)
    for (int d = 1; d <= 2; ++d) m.support(++m.ns).equation = frame::EquationNumber(3, at(i, 0), d);
  m.modulus(1) = 2e8f;
  Load(m);
  return m;
}

}  // namespace solver::testing
