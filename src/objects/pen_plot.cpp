/*
 * Turns a polyline into plot points: solid pens take it whole, lower ones have it cut into dashes
 * by distance along the path. Path collects one stretch at a time and writes it when the pen lifts
 * or the path ends, with offset copies for thick lines. Diamonds go straight to the hook.
 */
#include "objects/pen_plot.h"

#include <vector>

#include "objects/offset_polyline.h"

namespace objects {
namespace {

using display::PlanePoint;

PlanePoint Along(const PlanePoint& from, const PlanePoint& to, double t) {
  return {static_cast<float>(from.x + t * (to.x - from.x)), static_cast<float>(from.y + t * (to.y - from.y))};
}

// One path through the output list: the stretches drawn so far are written when the pen
// lifts, each with its thick passes.
class Path {
 public:
  Path(const PlotPointHook& plot, const PenSettings& settings, int pen, bool thick)
      : plot_(plot), settings_(settings), pen_(pen), passes_(thick ? settings.Thickness(pen) : 0) {}

  void Walk(std::span<const PlanePoint> points) {
    out_.assign(1, points.front());
    if (pen_ >= kFirstSolidPen) {
      out_.insert(out_.end(), points.begin() + 1, points.end());
    } else {
      Dash(points);
    }
    Flush();
  }

 private:
  // The pattern runs on across the vertices; the first stretch is half a drawn one.
  void Dash(std::span<const PlanePoint> points) {
    double done = 0;
    double nextSwitch = kDashPattern[0] / 2;
    std::size_t stretch = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
      const PlanePoint& from = points[i - 1];
      const PlanePoint& to = points[i];
      const double length = display::LineThrough(from.x, from.y, to.x, to.y).length;
      const double end = done + length;
      // next_switch > done here, so a segment reaching past it has a length.
      if (end > nextSwitch) {
        while (nextSwitch <= end) {
          const PlanePoint at = Along(from, to, (nextSwitch - done) / length);
          if (down_) {
            out_.push_back(at);
            Flush();
          } else {
            out_.assign(1, at);
          }
          down_ = !down_;
          stretch = (stretch + 1) % kDashPattern.size();
          nextSwitch += kDashPattern[stretch];
        }
      }
      if (down_) out_.push_back(to);
      done = end;
    }
  }

  void Flush() const {
    // With the pen up, out_ still holds a stretch that was already written.
    if (!down_) return;
    Write(out_);
    for (int i = 1; i <= passes_; ++i) {
      const float offset = static_cast<float>(i) * settings_.passOffset;
      // The whole stretch is moved at once, not segment by segment, so that its corners still
      // join.
      Write(OffsetPolyline(out_, offset));
      Write(OffsetPolyline(out_, -offset));
    }
  }

  void Write(std::span<const PlanePoint> list) const {
    plot_(list.front().x, list.front().y, pen_);
    for (const PlanePoint& p : list.subspan(1)) plot_(p.x, p.y, 0);
  }

  const PlotPointHook& plot_;
  const PenSettings& settings_;
  int pen_;
  int passes_;
  std::vector<PlanePoint> out_;
  bool down_ = true;
};

}  // namespace

void PenPlot::Polyline(std::span<const PlanePoint> points, bool pieces) const {
  if (points.size() < 2) return;
  if (!pieces) {
    Path(plot_, settings_, pen_, true).Walk(points);
    return;
  }
  // Each pair gets a Path of its own, so the dash pattern starts afresh with every line.
  for (std::size_t i = 0; i + 1 < points.size(); i += 2)
    Path(plot_, settings_, pen_, false).Walk(points.subspan(i, 2));
}

// The first corner is repeated to close the figure: around (5, 5) with size 1 it runs (4, 5), (5,
// 4), (6, 5), (5, 6), (4, 5).
void PenPlot::Diamond(PlanePoint at) const {
  const float d = settings_.markerSize;
  Point({at.x - d, at.y}, pen_);
  Point({at.x, at.y - d}, 0);
  Point({at.x + d, at.y}, 0);
  Point({at.x, at.y + d}, 0);
  Point({at.x - d, at.y}, 0);
}

}  // namespace objects
