/*
 * Turns one pick by the point picker into a free point, a node or a bar. The point picker runs
 * first and its ending key decides what follows: Q or H measures distances on the screen from the
 * pointer, another key keeps the picker's own result. The place picked is kept as the start of the
 * next pick.
 */
#include "frame/app/node_bar_picker.h"

#include <cstdlib>
#include <limits>

#include "display/geometry/plane_lines.h"
#include "frame/app/scheme_edits.h"

namespace frame {
namespace {

double Distance2(const display::Pixel& a, const display::Pixel& b) {
  const double dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

}  // namespace

NodeBarPicker::NodeBarPicker(const FrameModel& model, display::Views& views, objects::PointPicker& points)
    : model_(model), views_(views), points_(points), current_(views.Pointer().Position()) {}

NodeOrBar NodeBarPicker::Pick(std::uint8_t alsoEnds) {
  const objects::ObjectPick picked = points_.Pick(objects::kNoPrompt, current_, alsoEnds);
  NodeOrBar pick;
  pick.key = picked.key;
  if (picked.result >= 0) {
    pick.kind = NodeOrBar::Kind::kPoint;
    pick.at = picked.at;
  }
  // The pointer is read after the point picker returns, so the distances are from where it stands
  // at the end of the pick.
  const display::Pixel cursor = views_.Current().Project(views_.Pointer().Position());
  switch (pick.key) {
    case 'Q':
    case 'q': NearestNode(cursor, pick); break;
    case 'H':
    case 'h': NearestBar(cursor, pick); break;
    default: break;
  }
  // A bar pick sets no position of its own, so the current point stays where the last point or
  // node put it.
  if (pick.kind != NodeOrBar::Kind::kNothing && !pick.IsBar()) current_ = pick.at;
  return pick;
}

void NodeBarPicker::NearestNode(const display::Pixel& cursor, NodeOrBar& pick) const {
  const display::View& view = views_.Current();
  double best = std::numeric_limits<double>::infinity();
  for (int i = 1; i <= model_.nn; ++i) {
    const double d2 = Distance2(cursor, view.Project(NodePoint(model_, i)));
    // Only a greater distance is skipped, so a tie goes to the later node: nodes 3 and 7 on one
    // pixel give 7.
    if (d2 > best) continue;
    best = d2;
    pick.kind = NodeOrBar::Kind::kNode;
    pick.number = i;
    pick.at = NodePoint(model_, i);
  }
}

void NodeBarPicker::NearestBar(const display::Pixel& cursor, NodeOrBar& pick) const {
  if (model_.nn < 1) return;
  const display::View& view = views_.Current();
  // Node 1 sets the first bound. If its squared distance is 25, a bar at 36 is passed over, and
  // with no bar within the bound the pick stays as it came in.
  double best = Distance2(cursor, view.Project(NodePoint(model_, 1)));
  for (int i = 1; i <= model_.nb; ++i) {
    const int s = std::abs(model_.bar(i).start), e = std::abs(model_.bar(i).end);
    if (!ValidNode(s) || !ValidNode(e)) continue;
    const display::Pixel a = view.Project(NodePoint(model_, s)), b = view.Project(NodePoint(model_, e));
    const double d2 = display::SegmentDistance2(static_cast<float>(cursor.x), static_cast<float>(cursor.y),
                                                static_cast<float>(a.x), static_cast<float>(a.y),
                                                static_cast<float>(b.x), static_cast<float>(b.y));
    if (d2 > best) continue;
    best = d2;
    pick.kind = NodeOrBar::Kind::kBar;
    pick.number = i;
  }
}

}  // namespace frame
