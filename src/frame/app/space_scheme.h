#pragma once
// The space frame's scheme: six loads a node, the N, Q, M and Mk diagrams in the bar's local
// axes, panels inset towards their centre, supports in six directions.

#include "frame/app/scheme_drawing.h"

namespace frame {

class SpaceScheme : public SchemeDrawing {
 public:
  using SchemeDrawing::SchemeDrawing;

  void DrawNode(int node) override;
  void DrawBar(int bar) override;
  void DrawPanel(int panel) override;
  void DrawSupport(int support) override;

 private:
  display::Vec3 At(int node) const;
  // The octagon about global axis 1..3 at centre - offset * axis, arrows showing the
  // right-hand sense of `size`; nothing when |size| < 1.
  void MomentSymbol(int axis, const display::Vec3& centre, double size, double offset);
};

}  // namespace frame
