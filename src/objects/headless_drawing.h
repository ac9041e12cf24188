#pragma once
// The drawing side on the headless window, composed as a program composes it: the text
// screen, the views with the store's hooks, and the drawing kernel. For drawings read and
// drawn without a display.

#include <cstdint>
#include <filesystem>
#include <sstream>

#include "display/device/window_device.h"
#include "display/view/views.h"
#include "objects/drawing_kernel.h"
#include "platform/clock.h"
#include "platform/headless_window.h"
#include "ui/prompts.h"
#include "ui/stroke_font/stroke_font.h"
#include "ui/text_screen.h"

namespace objects {

struct HeadlessDrawing {
  // The scratch files go to dir. A wait for a key ends the run with platform::ProgramEnd.
  HeadlessDrawing(platform::Clock& clock, platform::Size size, std::int64_t heapBudget,
                  const std::filesystem::path& dir);
  HeadlessDrawing(const HeadlessDrawing&) = delete;
  HeadlessDrawing& operator=(const HeadlessDrawing&) = delete;

  std::ostringstream messages;
  platform::HeadlessWindow window;
  display::WindowDevice device;
  const ui::StrokeFont font;
  ui::TextScreen screen;
  ui::Prompts prompts;
  display::Views views;
  DrawingKernel drawing;
};

}  // namespace objects
