#include "solver/bar_element.h"

#include <cstdlib>

#include "solver/bar_axes.h"
#include "solver/bar_forces.h"
#include "solver/beam_stiffness.h"
#include "solver/plane_bar.h"

namespace solver {
namespace {

constexpr BarElement kSpaceBar{
    [](const frame::Bar& b) {
      return std::array<int, 2>{b.start, b.end};
    },
    [](const frame::FrameModel& model, int bar) { return BarAxes(model, bar).length; },
    BarStiffness,
    BarForces,
    nullptr,
};

constexpr BarElement kPlaneBar{
    [](const frame::Bar& b) {
      return std::array<int, 2>{std::abs(b.start), std::abs(b.end)};
    },
    [](const frame::FrameModel& model, int bar) { return PlaneBarGeometry(model, bar).length; },
    PlaneBarStiffness,
    PlaneBarForces,
    ZeroLengthLine,
};

}  // namespace

const BarElement& BarElementOf(const frame::Variant& variant) {
  return variant.bar == frame::BarKind::PlaneWithHinges ? kPlaneBar : kSpaceBar;
}

}  // namespace solver
