/*
 * Supplies the parts that the plane and space drawings share: the order of a full drawing, the
 * basic lines that fill the shape buffer, and access to the loads and displacements of the case
 * shown. The line helpers only add points, so they belong inside a shape opened by Shape, which
 * then ends and renders it. MakeSchemeDrawing picks the concrete drawing by the model's variant.
 */
#include "frame/app/scheme_drawing.h"

#include <cmath>

#include "frame/app/app_variant.h"
#include "objects/arrow.h"

namespace frame {

SchemeDrawing::SchemeDrawing(const FrameModel& model, DisplaySettings& settings, storage::PagedBuffer& buffer,
                             display::GraphicsDevice& device, std::function<void()> render)
    : model_(model), settings_(settings), buffer_(buffer), device_(device), render_(std::move(render)) {}

// Numbers start at 1. Supports come last, so they are drawn over bars and nodes where they meet.
void SchemeDrawing::DrawScheme() {
  for (int k = 1; k <= model_.nn; ++k) DrawNode(k);
  for (int e = 1; e <= model_.nb; ++e) DrawBar(e);
  for (int p = 1; p <= model_.np; ++p) DrawPanel(p);
  for (int s = 1; s <= model_.ns; ++s) DrawSupport(s);
}

// A dot is a polyline of a single point.
void SchemeDrawing::Dot(const display::Vec3& p) {
  buffer_.StartPolyline();
  buffer_.AddPoint(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
}

void SchemeDrawing::Line(const display::Vec3& a, const display::Vec3& b) { Polyline({a, b}); }

void SchemeDrawing::Polyline(std::initializer_list<display::Vec3> points) {
  buffer_.StartPolyline();
  for (const display::Vec3& p : points)
    buffer_.AddPoint(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
}

void SchemeDrawing::Arrow(const display::Vec3& from, const display::Vec3& to) {
  objects::AddArrow(buffer_, from, to);
}

void SchemeDrawing::Diagram(const display::Vec3& p1, const display::Vec3& p2, const display::Vec3& a, double w1,
                            double w2) {
  // The outline starts and ends on the bar, so each end ordinate is drawn as a line too. With w1 =
  // 2 and w2 = -1 the middle line crosses from one side of the bar to the other.
  Polyline({p1, p1 + w1 * a, p2 + w2 * a, p2});
}

display::Vec3 SchemeDrawing::GlobalAxis(int axis) {
  return {axis == 1 ? 1.0 : 0.0, axis == 2 ? 1.0 : 0.0, axis == 3 ? 1.0 : 0.0};
}

const LoadCase& SchemeDrawing::Case() const { return ShownCase(model_, settings_.shown); }

const LoadCase* SchemeDrawing::SecondCase() const { return SecondShownCase(model_, settings_.shown); }

double SchemeDrawing::NodeLoad(int node, int direction) const {
  // Equation numbers start at 1 and the load array at 0, hence the subtraction.
  return static_cast<double>(Case().load[static_cast<std::size_t>(EquationNumber(model_.dof(), node, direction) - 1)]);
}

void SchemeDrawing::ForceArrows(const display::Vec3& p, int node, int translations, double scale) {
  for (int axis = 1; axis <= translations; ++axis) {
    const double f = NodeLoad(node, axis) * scale;
    // The limit applies to the scaled length, not to the load: at a scale of 0.05 a load of 30
    // gives an arrow of 1.5, while one of 10 gives 0.5 and is left out. The sign of the load turns
    // the arrow along or against the axis.
    if (std::abs(f) >= 1) Arrow(p, p + f * GlobalAxis(axis));
  }
}

display::Vec3 SchemeDrawing::Translation(const LoadCase& c, int node, int components) const {
  const auto u = [&](int direction) {
    // Directions past the given count yield 0 without a lookup. With two components, direction 3
    // would otherwise read some other displacement as a shift in Z.
    if (direction > components) return 0.0;
    return static_cast<double>(
        c.displacement[static_cast<std::size_t>(EquationNumber(model_.dof(), node, direction) - 1)]);
  };
  return {u(1), u(2), u(3)};
}

std::unique_ptr<SchemeDrawing> MakeSchemeDrawing(const FrameModel& model, DisplaySettings& settings,
                                                 storage::PagedBuffer& buffer, display::GraphicsDevice& device,
                                                 std::function<void()> render, const display::WorkingPlane& plane) {
  return AppVariantOf(model.variant()).schemeDrawing(model, settings, buffer, device, std::move(render), plane);
}

}  // namespace frame
