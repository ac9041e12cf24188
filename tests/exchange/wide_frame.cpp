/*
 * Builds three nodes joined by two bars: 1-2 along the 300 side, then 2-3 up the 100 side.
 */
#include "wide_frame.h"

namespace exchange::testing {

frame::FrameModel WideFrame() {
  frame::FrameModel m(frame::kPlaneFrame);
  m.nn = 3;
  m.nb = 2;
  m.node(2).x = 300;
  m.node(3).x = 300;
  m.node(3).y = 100;
  m.bar(1).start = 1;
  m.bar(1).end = 2;
  m.bar(2).start = 2;
  m.bar(2).end = 3;
  return m;
}

}  // namespace exchange::testing
