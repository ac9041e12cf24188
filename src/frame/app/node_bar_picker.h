#pragma once
// Pointing at the scheme: a node (key Q, the nearest on the screen), a bar (key H), or a free
// point (Space, a click, a grid node, typed coordinates ...).

#include <cstdint>

#include "display/view/views.h"
#include "frame/model/frame_model.h"
#include "objects/point_picker.h"

namespace frame {

struct NodeOrBar {
  enum class Kind { kNothing, kPoint, kNode, kBar };
  Kind kind = Kind::kNothing;
  int number = 0;     // the node or the bar
  display::Vec3 at;   // the point, or the picked node's position
  std::uint8_t key = 0;  // the key that ended the pick

  bool IsNode() const { return kind == Kind::kNode; }
  bool IsBar() const { return kind == Kind::kBar; }
  bool IsPoint() const { return kind == Kind::kPoint; }
};

class NodeBarPicker {
 public:
  NodeBarPicker(const FrameModel& model, display::Views& views, objects::PointPicker& points);

  // One pick from the current point; `alsoEnds` as for PointPicker::Pick.
  NodeOrBar Pick(std::uint8_t alsoEnds = 0);

 private:
  // The nearest node or bar on the screen to the cursor; among equals the higher number. A bar
  // must be no farther than node 1.
  void NearestNode(const display::Pixel& cursor, NodeOrBar& pick) const;
  void NearestBar(const display::Pixel& cursor, NodeOrBar& pick) const;
  bool ValidNode(int k) const { return k >= 1 && k <= model_.nn; }

  const FrameModel& model_;
  display::Views& views_;
  objects::PointPicker& points_;
  display::Vec3 current_;
};

}  // namespace frame
