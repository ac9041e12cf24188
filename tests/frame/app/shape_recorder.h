#pragma once
// The scheme drawing without a screen: every shape it renders is kept as its colour and its
// sections of points, so that tests can look at the points handed to the renderer.

#include <memory>
#include <vector>

#include "display/device/null_graphics_device.h"
#include "frame/app/scheme_drawing.h"
#include "shape_fixture.h"

namespace frame::testing {

struct RecordedSection {
  int kind = 0;  // 1 polyline, 2 pieces
  std::vector<display::Vec3> points;
};

struct RecordedShape {
  int colour = 0;
  std::vector<RecordedSection> sections;
};

// Remembers the colour set, as the scheme's shapes take it.
class ColourDevice : public display::NullGraphicsDevice {
 public:
  void SetColour(int index) override { colour_ = index; }
  int CurrentColour() override { return colour_; }

 private:
  int colour_ = 0;
};

class SchemeRecorder {
 public:
  explicit SchemeRecorder(const FrameModel& model)
      : drawing_(MakeSchemeDrawing(model, settings, buffer_, device, [this] { Record(); }, plane)) {}

  SchemeDrawing& Drawing() { return *drawing_; }
  // The shapes rendered since the last Take().
  std::vector<RecordedShape> Take() { return std::move(shapes_); }

  DisplaySettings settings;
  display::WorkingPlane plane;
  ColourDevice device;

 private:
  void Record() {
    RecordedShape shape{device.CurrentColour(), {}};
    for (int i = 1; i <= buffer_.SegmentCount(); ++i) {
      storage::Segment here, next;
      buffer_.GetSegment(static_cast<std::int16_t>(i), here);
      buffer_.GetSegment(static_cast<std::int16_t>(i + 1), next);
      RecordedSection section{here.kind, {}};
      for (int k = std::abs(here.first); k < std::abs(next.first); ++k) {
        stack::Triple p;
        buffer_.GetPoint(static_cast<std::int16_t>(k), p);
        section.points.push_back({p.x, p.y, p.z});
      }
      shape.sections.push_back(section);
    }
    shapes_.push_back(shape);
  }

  objects::testing::QuietHost host_;
  objects::testing::ScratchDirectory scratch_;
  storage::PagedBuffer buffer_{host_, [this] { return device.CurrentColour(); }, scratch_.path};
  std::vector<RecordedShape> shapes_;
  std::unique_ptr<SchemeDrawing> drawing_;
};

}  // namespace frame::testing
