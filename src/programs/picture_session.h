#pragma once
// The picture of a model without the menus: the text screen, the views, the drawing objects and
// the scheme with its results, composed on a device as the interactive program composes them.
// The batch outputs draw through it.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "display/device/window_device.h"
#include "display/view/views.h"
#include "frame/app/display_settings.h"
#include "frame/app/picture.h"
#include "frame/app/scheme_drawing.h"
#include "frame/model/frame_model.h"
#include "objects/drawing_kernel.h"
#include "ui/prompts.h"
#include "ui/stroke_font.h"
#include "ui/text_screen.h"

namespace programs {

struct PictureSession {
  // The stores' scratch files go to `dir`.
  PictureSession(const frame::Variant& variant, display::WindowDevice& device, std::int64_t heap_budget,
                 const std::filesystem::path& dir);
  PictureSession(const PictureSession&) = delete;
  PictureSession& operator=(const PictureSession&) = delete;

  // The whole picture fills the drawing window, and is drawn.
  void FitAndRedraw();

  const ui::StrokeFont font;
  ui::TextScreen screen;
  ui::Prompts prompts;
  display::Views views;
  objects::DrawingKernel drawing;
  frame::FrameModel model;
  frame::DisplaySettings settings;
  std::unique_ptr<frame::SchemeDrawing> scheme;
  frame::Picture picture;
};

}  // namespace programs
