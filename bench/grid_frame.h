#pragma once
// The building-like grid frame of the sparse benchmarks: nx x ny x nz nodes in ny levels,
// columns up every storey, beams both ways on every floor, the feet fixed, every node loaded
// (5, -50, 2 along X, Y, Z).

#include "frame/model/frame_model.h"

namespace bench {

inline frame::FrameModel Grid(int nx, int ny, int nz) {
  frame::FrameModel m(frame::kSpaceFrame);
  const int nodes = nx * ny * nz;
  const int bars = nx * (ny - 1) * nz + (ny - 1) * ((nx - 1) * nz + nx * (nz - 1));
  m.Reserve(nodes, bars, 0, 6 * nx * nz, 1, 1);
  const auto at = [&](int i, int j, int k) { return 1 + i + nx * (k + nz * j); };
  m.nn = nodes;
  for (int j = 0; j < ny; ++j)
    for (int k = 0; k < nz; ++k)
      for (int i = 0; i < nx; ++i) {
        const int node = at(i, j, k);
        m.node(node) = {6.0f * i, 3.5f * j, 6.0f * k};
        for (int d = 1; d <= 6; ++d)
          m.load(1, frame::EquationNumber(6, node, d)) = d == 2 ? -50.0f : d == 1 ? 5.0f : d == 3 ? 2.0f : 0.0f;
      }
  m.nb = 0;
  const auto bar = [&](int a, int b, float f, float jy, float jz, float jk) {
    frame::Bar& x = m.bar(++m.nb);
    x.start = a;
    x.end = b;
    x.f = f;
    x.jy = jy;
    x.jz = jz;
    x.jk = jk;
  };
  for (int j = 0; j < ny; ++j)
    for (int k = 0; k < nz; ++k)
      for (int i = 0; i < nx; ++i) {
        if (j + 1 < ny) bar(at(i, j, k), at(i, j + 1, k), 0.16f, 2.1e-3f, 2.1e-3f, 3.6e-3f);
        if (j == 0) continue;
        if (i + 1 < nx) bar(at(i, j, k), at(i + 1, j, k), 0.12f, 9e-4f, 3.6e-3f, 1.2e-3f);
        if (k + 1 < nz) bar(at(i, j, k), at(i, j, k + 1), 0.12f, 9e-4f, 3.6e-3f, 1.2e-3f);
      }
  m.ns = 0;
  for (int k = 0; k < nz; ++k)
    for (int i = 0; i < nx; ++i)
      for (int d = 1; d <= 6; ++d) m.support(++m.ns).equation = frame::EquationNumber(6, at(i, 0, k), d);
  m.modulus(1) = 3e7f;
  return m;
}

}  // namespace bench
