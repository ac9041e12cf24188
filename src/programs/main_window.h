#pragma once
// What every run with a main window composes: the text screen, the prompts, the views, the
// drawing kernel with its object store, the scheme drawing with its display settings, and the
// picture of objects and scheme that repaints the window. The picture is WID_RIS from the
// start; the caller installs the rest of it once the start-up screens are done.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "display/device/graphics_device.h"
#include "display/view/views.h"
#include "frame/app/display_settings.h"
#include "frame/app/picture.h"
#include "frame/app/scheme_drawing.h"
#include "frame/app/scheme_painter.h"
#include "frame/model/frame_model.h"
#include "objects/drawing_kernel.h"
#include "ui/prompts.h"
#include "ui/stroke_font/stroke_font.h"
#include "ui/text_screen.h"

namespace programs {

// The text screen, laid out for the device as soon as it exists.
class StartedScreen : public ui::TextScreen {
 public:
  StartedScreen(display::GraphicsDevice& device, const ui::StrokeFont& font) : ui::TextScreen(device, font) {
    InitTextScreen();
  }
};

struct MainWindow {
  // scratch: the folder of the stores' overflow files.
  MainWindow(display::GraphicsDevice& device, const frame::FrameModel& model, std::int64_t heapBudget,
             const std::filesystem::path& scratch);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Single items drawn through the scheme drawing, for the editor and the results screens.
  frame::SchemePainter Painter();
  // The editor's: a node or support made first fits the scales the user has not typed to the
  // scheme so far, and the whole picture is drawn again when one changed, so the supports and
  // loads of a scheme being built are seen at a readable size while they are made.
  frame::SchemePainter EditorPainter();

  const frame::FrameModel& model;
  const ui::StrokeFont font;
  StartedScreen screen;
  ui::Prompts prompts;
  display::Views views;
  objects::DrawingKernel drawing;
  frame::DisplaySettings settings;
  std::unique_ptr<frame::SchemeDrawing> scheme;
  frame::Picture picture;
};

}  // namespace programs
