#pragma once
// The plane frame's scheme in the X-Y plane at the Z of the working plane: two forces and a
// moment a node, the N, Q and M diagrams along the bar's normal, hinge circles, supports in
// three directions.

#include "display/view/working_plane.h"
#include "frame/app/scheme_drawing.h"

namespace frame {

class PlaneScheme : public SchemeDrawing {
 public:
  PlaneScheme(const FrameModel& model, DisplaySettings& settings, storage::PagedBuffer& buffer,
              display::GraphicsDevice& device, std::function<void()> render, const display::WorkingPlane& plane)
      : SchemeDrawing(model, settings, buffer, device, std::move(render)), plane_(plane) {}

  void DrawNode(int node) override;
  void DrawBar(int bar) override;
  void DrawSupport(int support) override;

 private:
  display::Vec3 At(double x, double y) const { return {x, y, plane_.origin.z}; }
  display::Vec3 At(int node) const;
  // A vertical stroke of 2|h| through the point and two arrows of h at its ends, turning
  // counter-clockwise for h > 0; nothing when |h| < 1.
  void MomentSymbol(const display::Vec3& p, double h);
  void HingeCircle(const display::Vec3& p, double radius);

  const display::WorkingPlane& plane_;
};

}  // namespace frame
