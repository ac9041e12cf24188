/*
 * Chooses drawing scales from the size of the model and the largest values to be drawn. FitScales
 * measures the nodes' box, gathers the largest loads, reactions, bar forces and translations over
 * the one or two cases shown, and divides a share of the box by each of them. Fit rounds the
 * quotient with NiceScale and stores it, unless there is nothing to measure. Scales the user typed
 * are left alone.
 */
#include "frame/app/scale_fit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <vector>

#include "frame/app/scheme_edits.h"
#include "solver/largest_translation.h"

namespace frame {
namespace {

constexpr double kArrowShare = 1.0 / 10, kDeformationShare = 1.0 / 10;
constexpr double kDiagramShare = 1.0 / 15, kSupportShare = 1.0 / 40;

// The largest side of the box around the nodes, in the frame's own axes.
double ModelSize(const FrameModel& m) {
  // Without nodes the bounds below would be read before they were set.
  if (m.nn == 0) return 0;
  double low[3], high[3];
  for (int k = 1; k <= m.nn; ++k) {
    const double at[3] = {m.node(k).x, m.node(k).y, m.node(k).z};
    for (int a = 0; a < 3; ++a) {
      low[a] = k == 1 ? at[a] : std::min(low[a], at[a]);
      high[a] = k == 1 ? at[a] : std::max(high[a], at[a]);
    }
  }
  double size = 0;
  // Only the axes in which the variant's nodes can move count, so coordinates along any other axis
  // do not enlarge the box. An infinite extent is turned into 0, on which FitScales stops.
  for (int a = 0; a < m.variant().translations; ++a) size = std::max(size, high[a] - low[a]);
  return std::isfinite(size) ? size : 0;
}

// The largest magnitude of each kind of value the scales draw.
struct Largest {
  double force = 0, moment = 0, n = 0, q = 0, m = 0, mk = 0;
};

// A value that is not a number leaves the maximum as it was, because the comparison inside
// std::max is then false.
void Grow(double& largest, double value) { largest = std::max(largest, std::fabs(value)); }

void LoadsAndReactions(const FrameModel& model, const LoadCase& c, Largest& out) {
  const int dof = model.dof(), translations = model.variant().translations;
  for (int e = 1; e <= model.Equations(); ++e)
    Grow(DirectionOfEquation(dof, e) <= translations ? out.force : out.moment, c.load[static_cast<std::size_t>(e - 1)]);
  for (int s = 1; s <= model.ns; ++s) {
    const int e = model.support(s).equation;
    // A support whose equation lies outside the model has no direction to sort its reaction by, so
    // it is passed over.
    if (e < 1 || e > model.Equations()) continue;
    Grow(DirectionOfEquation(dof, e) <= translations ? out.force : out.moment,
         c.reaction[static_cast<std::size_t>(s - 1)]);
  }
}

void Diagrams(const FrameModel& model, const std::optional<ShownResults>& shown, const LoadCase& c, Largest& out) {
  for (int e = 1; e <= model.nb; ++e) {
    const std::optional<double> length = BarLength(model, e);
    // A bar without a length has no end moments to work out, so its other forces are left out as
    // well.
    if (!length) continue;
    const BarResult& r = c.barResults[static_cast<std::size_t>(e - 1)];
    Grow(out.n, r.n);
    Grow(out.q, r.qy);
    Grow(out.q, r.qz);
    Grow(out.mk, r.mk);
    for (const double w : ShownEndMoments(model, shown, c, e, *length)) Grow(out.m, w);
  }
}

double LargestDeformation(const FrameModel& model, const LoadCase& c) {
  const auto equations = static_cast<std::ptrdiff_t>(model.Equations());
  // A case that holds fewer displacements than the model has equations counts as having none;
  // copying the range below would read past its end.
  if (std::ssize(c.displacement) < equations) return 0;
  const std::vector<double> u(c.displacement.begin(), c.displacement.begin() + equations);
  return solver::LargestTranslation(model, u).value;
}

// Sets the scale that draws `largest` at `length`; nothing to measure, or a scale beyond what
// a 4-byte real holds, keeps it.
void Fit(float& scale, double length, double largest, bool& changed) {
  // With a box of 12 and a largest force of 30, the arrow length is 1.2 and the ratio 0.04, which
  // NiceScale turns into 0.05. The conditions are written as negations so that a ratio or maximum
  // that is not a number is refused too.
  const double ratio = length / largest;
  if (!(largest > 0) || !(ratio >= std::numeric_limits<float>::min() && ratio <= 1e30)) return;
  const float fitted = NiceScale(ratio);
  changed = changed || fitted != scale;
  scale = fitted;
}

}  // namespace

float NiceScale(double value) {
  // The value is split into a power of ten and a mantissa from 1 up to 10: 0.04 gives 0.01 and 4.
  // Since 4 lies between sqrt(10) and sqrt(50), the result is 5 * 0.01. Zero or a negative value
  // has no logarithm to start from.
  const double decade = std::pow(10.0, std::floor(std::log10(value)));
  const double mantissa = value / decade;
  // Between 1 and 2 the boundary in ratio is sqrt(2), between 2 and 5 sqrt(10), then sqrt(50).
  const double nice = mantissa < std::sqrt(2.0) ? 1 : mantissa < std::sqrt(10.0) ? 2 : mantissa < std::sqrt(50.0) ? 5 : 10;
  return static_cast<float>(nice * decade);
}

bool FitScales(const FrameModel& model, DisplaySettings& s) {
  const double size = ModelSize(model);
  if (!(size > 0)) return false;
  Largest largest;
  double deformation = 0;
  // Both cases feed the same maxima, so two sets drawn over each other share one scale and can be
  // compared. The second pointer is null when only one set is shown.
  for (const LoadCase* c : {&ShownCase(model, s.shown), SecondShownCase(model, s.shown)}) {
    if (!c) continue;
    LoadsAndReactions(model, *c, largest);
    Diagrams(model, s.shown, *c, largest);
    deformation = std::max(deformation, LargestDeformation(model, *c));
  }
  bool changed = false;
  // One typed flag covers a group: typing the force scale also holds the N and Q diagram scales,
  // and the moment flag holds those of M and Mk.
  if (!s.forceTyped) {
    Fit(s.forceScale, size * kArrowShare, largest.force, changed);
    Fit(s.nScale, size * kDiagramShare, largest.n, changed);
    Fit(s.qScale, size * kDiagramShare, largest.q, changed);
  }
  if (!s.momentTyped) {
    Fit(s.momentScale, size * kArrowShare, largest.moment, changed);
    Fit(s.mScale, size * kDiagramShare, largest.m, changed);
    Fit(s.mkScale, size * kDiagramShare, largest.mk, changed);
  }
  if (!s.displacementTyped) Fit(s.displacementScale, size * kDeformationShare, deformation, changed);
  // The support size is a length, not a ratio, hence the divisor 1: a box of 12 gives 0.3, rounded
  // to 0.2.
  if (!s.supportTyped) Fit(s.supportSize, size * kSupportShare, 1, changed);
  return changed;
}

}  // namespace frame
