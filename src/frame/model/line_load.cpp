/*
 * Splits a load of q per unit length, acting perpendicular to the line a-b, equally between the
 * two nodes.
 */
#include "frame/model/section.h"

namespace frame {

void AddLineLoad(FrameModel& model, int loadCase, int a, int b, long double q) {
  const long double dx = static_cast<long double>(model.node(b).x) - model.node(a).x;
  const long double dy = static_cast<long double>(model.node(b).y) - model.node(a).y;
  // From (0,0) to (4,0) with q = 3, each node gets (0, 6).
  const long double fx = -q * dy / 2, fy = q * dx / 2;
  for (int k : {a, b}) {
    float& px = model.load(loadCase, EquationNumber(model.dof(), k, 1));
    float& py = model.load(loadCase, EquationNumber(model.dof(), k, 2));
    px = static_cast<float>(px + fx);
    py = static_cast<float>(py + fy);
  }
}

}  // namespace frame
