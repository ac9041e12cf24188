#pragma once
// The scheme on the screen: the shape buffer and renderer it is drawn through, the drawing of
// the model's program, the repaint that lays the screen out and draws the scheme, and the
// picture's extent.

#include <filesystem>
#include <memory>

#include "display/view/views.h"
#include "frame/app/display_settings.h"
#include "frame/app/scheme_drawing.h"
#include "frame/app/screen_store_host.h"
#include "frame/model/frame_model.h"
#include "objects/shape_renderer.h"
#include "storage/paged_buffer.h"
#include "ui/stroke_font.h"
#include "ui/text_screen.h"

namespace frame {

class SchemeDisplay {
 public:
  // scratch: the folder of the shape buffer's overflow files.
  SchemeDisplay(const FrameModel& model, DisplaySettings& settings, ui::TextScreen& screen, display::Views& views,
                const ui::StrokeFont& font, const std::filesystem::path& scratch);

  SchemeDrawing& Drawing() { return *drawing_; }
  objects::ShapeRenderer& Renderer() { return renderer_; }
  storage::PagedBuffer& Buffer() { return buffer_; }

  // The screen laid out anew for the current window, then the scheme.
  void Repaint();
  // What the scheme covers, in view coordinates.
  display::ViewExtent Extent();
  // Repaint as WID_RIS and the window's paint hook, Extent as WID_GRAN.
  void Install();

 private:
  ui::TextScreen& screen_;
  display::Views& views_;
  ScreenStoreHost host_;
  storage::PagedBuffer buffer_;
  objects::ShapeRenderer renderer_;
  std::unique_ptr<SchemeDrawing> drawing_;
};

}  // namespace frame
