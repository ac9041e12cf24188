/*
 * Checks a calculated model for supports outside the equation range and for NaN or infinite
 * results. Both functions only read the model and stop at the first hit.
 */
#include "programs/result_check.h"

#include <cmath>
#include <cstddef>

namespace programs {

bool HasIgnoredSupport(const frame::FrameModel& model) {
  for (int s = 1; s <= model.ns; ++s) {
    const int e = model.support(s).equation;
    // Equations count from 1: in a model with 12 of them, 0 and 13 are both outside.
    if (e < 1 || e > model.Equations()) return true;
  }
  return false;
}

std::optional<std::string> FirstNonFiniteResult(const frame::FrameModel& model) {
  const frame::Variant& v = model.variant();
  // The load case is named only when there are several to tell apart.
  const auto inCase = [&](int c) { return model.nlc > 1 ? ", нагружение " + std::to_string(c) : std::string(); };
  // Cases are the outer loop, so a bad reaction in case 1 is reported before a bad displacement in
  // case 2.
  for (int c = 1; c <= model.nlc; ++c) {
    const frame::LoadCase& lc = model.loadCase(c);
    for (int e = 1; e <= model.Equations(); ++e)
      if (!std::isfinite(model.displacement(c, e)))
        return "перемещение " + std::string(v.displacementNames[static_cast<std::size_t>(
                                     frame::DirectionOfEquation(v.dofPerNode, e) - 1)]) +
               " узла " + std::to_string(frame::NodeOfEquation(v.dofPerNode, e)) + inCase(c);
    for (int s = 1; s <= model.ns; ++s)
      if (!std::isfinite(lc.reaction[static_cast<std::size_t>(s - 1)]))
        return "реакция опоры " + std::to_string(s) + inCase(c);
    for (int p = 1; p <= model.nb; ++p) {
      const frame::BarResult& r = lc.barResults[static_cast<std::size_t>(p - 1)];
      // The order has to match v.forceNames, since i picks both the value and its name.
      const float forces[] = {r.n, r.qy, r.qz, r.my, r.mz, r.mk};
      for (std::size_t i = 0; i < 6; ++i)
        if (!std::isfinite(forces[i]))
          return "усилие " + std::string(v.forceNames[i]) + " элемента " + std::to_string(p) + inCase(c);
    }
  }
  return std::nullopt;
}

}  // namespace programs
