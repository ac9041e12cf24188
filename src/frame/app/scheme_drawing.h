#pragma once
// The scheme and its results drawn from the model tables: nodes with their loads, bars with
// their diagrams and deformed shape, panels, supports with their reactions. Every item is
// built as one shape in the shape buffer (a bar as one shape per diagram) and rendered in its
// colour before the next one is built.

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>

#include "display/device/graphics_device.h"
#include "display/view/view_math.h"
#include "display/view/working_plane.h"
#include "frame/app/display_settings.h"
#include "frame/model/frame_model.h"
#include "storage/paged_buffer.h"

namespace frame {

// The palette numbers of what is drawn.
inline constexpr int kSchemeColour = 15;  // nodes, loads, panels, the deformed shape
inline constexpr int kMomentColour = 9;
inline constexpr int kShearColour = 14;
inline constexpr int kNormalColour = 10;
inline constexpr int kTorsionColour = 13;
inline constexpr int kSpaceSupportColour = 8;
inline constexpr int kPlaneSupportColour = 11;

class SchemeDrawing {
 public:
  // render: draws the shape just built, in the device's current colour (the shape renderer's
  // DrawShape, which also serves the extent and plot outputs).
  SchemeDrawing(const FrameModel& model, DisplaySettings& settings, storage::PagedBuffer& buffer,
                display::GraphicsDevice& device, std::function<void()> render);
  virtual ~SchemeDrawing() = default;
  SchemeDrawing(const SchemeDrawing&) = delete;
  SchemeDrawing& operator=(const SchemeDrawing&) = delete;

  // Items whose node numbers lie outside 1..NN are skipped: a file can carry them.
  virtual void DrawNode(int node) = 0;
  virtual void DrawBar(int bar) = 0;
  virtual void DrawPanel(int /*panel*/) {}
  virtual void DrawSupport(int support) = 0;
  // All nodes, then all bars, then all panels, then all supports, by increasing number.
  void DrawScheme();

 protected:
  // Sets the colour, lets `build` add the shape's sections, ends and renders the shape.
  template <class Build>
  void Shape(int colour, Build build) {
    device_.SetColour(colour);
    buffer_.BeginShape();
    build();
    buffer_.EndShape();
    render_();
  }
  void Dot(const display::Vec3& p);
  void Line(const display::Vec3& a, const display::Vec3& b);
  void Polyline(std::initializer_list<display::Vec3> points);
  void Arrow(const display::Vec3& from, const display::Vec3& to);
  // A diagram over the bar P1-P2 with ordinates w1, w2 along a: P1, P1 + w1 a, P2 + w2 a, P2.
  void Diagram(const display::Vec3& p1, const display::Vec3& p2, const display::Vec3& a, double w1, double w2);
  // The global unit vector of axis 1..3 (X, Y, Z).
  static display::Vec3 GlobalAxis(int axis);

  bool NodeInModel(int node) const { return node >= 1 && node <= model_.nn; }
  // The result set shown (ShownCase), and the second one drawn over it, if any.
  const LoadCase& Case() const;
  const LoadCase* SecondCase() const;
  // The bending moments at the bar's ends in a case drawn: Mz at the start and the end, then My.
  std::array<double, 4> EndMoments(const LoadCase& c, int bar, double length) const {
    return ShownEndMoments(model_, settings_.shown, c, bar, length);
  }
  // The nodal load of `direction` (1..dof) in the case shown.
  double NodeLoad(int node, int direction) const;
  // Arrows of a node's first `translations` loads in the case shown, each of at least one unit.
  void ForceArrows(const display::Vec3& p, int node, int translations, double scale);
  // The translation of a node: its first `components` displacements (X, Y, Z) in the case.
  display::Vec3 Translation(const LoadCase& c, int node, int components) const;
  // A setting of 0 is replaced (and kept) by `by` where the drawing says so.
  static float NonZero(float& setting, float by) {
    if (setting == 0) setting = by;
    return setting;
  }

  const FrameModel& model_;
  DisplaySettings& settings_;
  storage::PagedBuffer& buffer_;
  display::GraphicsDevice& device_;

 private:
  std::function<void()> render_;
};

// The drawing of the model's program; `plane` gives the plane frame the Z of its points.
std::unique_ptr<SchemeDrawing> MakeSchemeDrawing(const FrameModel& model, DisplaySettings& settings,
                                                 storage::PagedBuffer& buffer, display::GraphicsDevice& device,
                                                 std::function<void()> render, const display::WorkingPlane& plane);

}  // namespace frame
