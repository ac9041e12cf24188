#pragma once
// What the two frames do differently: the bar element and its transformation. Assembly,
// supports, solution and force recovery take the element from here.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "frame/model/frame_model.h"
#include "solver/bar_force_values.h"
#include "solver/element_matrix.h"

namespace solver {

// A section value the bar's stiffness needs positive, with its name and what is wanted of it in
// messages (code page 866).
struct SectionValue {
  std::string_view name, requirement;
  float frame::Bar::*value;
};

struct BarElement {
  // The bar's node numbers as the assembly uses them (without the plane frame's hinge sign).
  std::array<int, 2> (*nodes)(const frame::Bar& bar);
  // 0 when the ends coincide or a node number lies outside 1..NN.
  long double (*length)(const frame::FrameModel& model, int bar);
  // Rows and columns 1 .. 2 x dofPerNode, in global axes.
  void (*stiffness)(const frame::FrameModel& model, int bar, ElementMatrix& m);
  // The geometric stiffness under the axial force n (tension positive), rows and columns as above.
  void (*geometricStiffness)(const frame::FrameModel& model, int bar, long double n, ElementMatrix& m);
  BarForceValues (*forces)(const frame::FrameModel& model, int bar, std::span<const long double> u);
  // The line that also reports a bar without length on standard output; null when there is none.
  std::string (*zeroLengthLine)(int bar);
  std::span<const SectionValue> sections;
};

// The variant's bar element.
const BarElement& BarElementOf(const frame::Variant& variant);

}  // namespace solver
