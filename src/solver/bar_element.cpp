/*
 * Holds one constant table of functions and section values for the space bar and one for the plane
 * bar, and picks between them by the variant's bar kind. Callers work through the chosen table and
 * need not branch on the kind of frame themselves.
 */
#include "solver/bar_element.h"

#include <cstdlib>

#include "base/code_page.h"
#include "solver/bar_axes.h"
#include "solver/bar_forces.h"
#include "solver/beam_stiffness.h"
#include "solver/geometric_stiffness.h"
#include "solver/plane_bar.h"

namespace solver {
namespace {

// Two endings, because the Russian nouns in the tables differ in gender.
constexpr std::string_view kFeminine = "должна быть положительной"_cp, kMasculine = "должен быть положительным"_cp;

constexpr SectionValue kSpaceSections[] = {
    {"площадь сечения F"_cp, kFeminine, &frame::Bar::f},
    {"момент инерции JY"_cp, kMasculine, &frame::Bar::jy},
    {"момент инерции JZ"_cp, kMasculine, &frame::Bar::jz},
    {"момент инерции при кручении JK"_cp, kMasculine, &frame::Bar::jk},
};

constexpr SectionValue kPlaneSections[] = {
    {"площадь сечения F"_cp, kFeminine, &frame::Bar::f},
    {"момент инерции J"_cp, kMasculine, &frame::Bar::jz},
};

constexpr BarElement kSpaceBar{
    [](const frame::Bar& b) {
      return std::array<int, 2>{b.start, b.end};
    },
    [](const frame::FrameModel& model, int bar) { return BarAxes(model, bar).length; },
    BarStiffness,
    BarGeometricStiffness,
    BarForces,
    nullptr,
    kSpaceSections,
};

constexpr BarElement kPlaneBar{
    [](const frame::Bar& b) {
      // The sign marks a hinge: ends -3 and 7 are assembled at nodes 3 and 7.
      return std::array<int, 2>{std::abs(b.start), std::abs(b.end)};
    },
    [](const frame::FrameModel& model, int bar) { return PlaneBarGeometry(model, bar).length; },
    PlaneBarStiffness,
    PlaneBarGeometricStiffness,
    PlaneBarForces,
    ZeroLengthLine,
    kPlaneSections,
};

}  // namespace

// Kinds other than PlaneWithHinges get the space bar. The reference stays valid for the whole run.
const BarElement& BarElementOf(const frame::Variant& variant) {
  return variant.bar == frame::BarKind::PlaneWithHinges ? kPlaneBar : kSpaceBar;
}

}  // namespace solver
