#include "display/device/window_device.h"

#include "base/exit_status.h"
#include "display/device/window_texts.h"
#include "platform/program_end.h"

namespace display {
namespace {

// The client size assumed until the window exists.
constexpr platform::Size kRestoredSize{639, 479};

constexpr platform::Rgb kBlackBrush = platform::MakeRgb(0, 0, 0);
constexpr platform::Rgb kGrayBrush = platform::MakeRgb(128, 128, 128);
constexpr platform::Rgb kDarkGrayBrush = platform::MakeRgb(64, 64, 64);
constexpr platform::Rgb kLightGrayBrush = platform::MakeRgb(192, 192, 192);

// A program that keeps polling and reading the pointer without drawing anything is waiting for
// the user in a loop of its own (the cursor following the mouse): after this many such polls
// each poll sleeps in the window's wait, which also lets a key script go on. A computation
// polling between its steps reads no pointer and is never slowed down.
constexpr int kIdlePolls = 10;
constexpr int kIdleWaitMs = 10;

std::int16_t AtLeastOne(int n) { return static_cast<std::int16_t>(n > 0 ? n : 1); }

}  // namespace

WindowDevice::WindowDevice(platform::Window& window, platform::Clock& clock)
    : window_(window), clock_(clock), rasteriser_(window.Pixels(), palette_) {}

void WindowDevice::CreateMainWindow() {
  window_.Open(kWindowTitle, kRestoredSize, true);
  InitGraphics();
}

void WindowDevice::InitGraphics() { rasteriser_.SetViewport({0, 0, ClientWidth(), ClientHeight()}); }

void WindowDevice::CloseGraphics() { Terminate(); }

std::int16_t WindowDevice::ClientWidth() {
  return AtLeastOne(window_.IsOpen() ? window_.Pixels().width() : kRestoredSize.width);
}

std::int16_t WindowDevice::ClientHeight() {
  return AtLeastOne(window_.IsOpen() ? window_.Pixels().height() : kRestoredSize.height);
}

void WindowDevice::SetViewport(std::int16_t left, std::int16_t top, std::int16_t right,
                               std::int16_t bottom) {
  rasteriser_.SetViewport({left, top, right, bottom});
}

void WindowDevice::ClearViewport() {
  rasteriser_.FillViewport(backgroundMode_ == 1 ? kLightGrayBrush : kBlackBrush);
  Drew();
}

void WindowDevice::SetLineStyle(bool dashed, int, int) { rasteriser_.SetDashed(dashed); }

void WindowDevice::MoveTo(std::int16_t x, std::int16_t y) {
  rasteriser_.MoveTo(x, y);
  Drew();
}

void WindowDevice::LineTo(std::int16_t x, std::int16_t y) {
  rasteriser_.LineTo(x, y);
  Drew();
}

void WindowDevice::Line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  rasteriser_.Line(x1, y1, x2, y2);
  Drew();
}

void WindowDevice::PlotPixel(std::int16_t x, std::int16_t y, int index) {
  rasteriser_.PlotPixel(x, y, index);
  Drew();
}

void WindowDevice::SolidPolygon(std::span<const DevicePoint> points) {
  const int colour = rasteriser_.colour();
  rasteriser_.SolidPolygon(points, colour == 0 ? kBlackBrush : colour == 7 ? kGrayBrush : kDarkGrayBrush);
  Drew();
}

void WindowDevice::Delay(int milliseconds) {
  // What was drawn before a pause must be seen during it.
  window_.Present();
  platform::Delay(milliseconds, clock_);
}

void WindowDevice::CaptureMouse(std::int16_t bottom) {
  HidePointer();
  window_.SetPointerCapture(true);
  window_.ConfinePointer({0, 0, ClientWidth(), bottom});
}

void WindowDevice::ReleaseMouse() {
  ShowPointer();
  window_.SetPointerCapture(false);
  window_.ConfinePointer({});
}

void WindowDevice::ShowPointer() { window_.SetPointerVisible(++pointerCount_ >= 0); }

void WindowDevice::HidePointer() { window_.SetPointerVisible(--pointerCount_ >= 0); }

void WindowDevice::PointerPosition(MouseState& state) {
  pointerRead_ = true;
  const platform::PointerPoint p = window_.PointerPosition();
  state = {static_cast<std::int16_t>(p.x), static_cast<std::int16_t>(p.y), input_.last_mouse().button};
}

void WindowDevice::SetPointerPosition(std::int16_t x, std::int16_t y) {
  window_.SetPointerPosition(x, y);
}

bool WindowDevice::DispatchWaiting() {
  bool any = false;
  platform::WindowEvent event;
  while (window_.PollEvent(event)) {
    any = true;
    Dispatch(event);
  }
  return any;
}

void WindowDevice::Dispatch(const platform::WindowEvent& event) {
  switch (input_.Handle(event)) {
    case WindowInput::Request::None:
      break;
    case WindowInput::Request::Paint:
      Paint();
      break;
    case WindowInput::Request::Close:
      if (!window_.AskYesNo({kCloseCaption, kCloseQuestion, kYesButton, kNoButton})) break;
      if (closeHook_()) Terminate();
      Paint();  // the program stays: its answer to the hook may have drawn over the screen
      break;
  }
}

void WindowDevice::Paint() {
  // A paint asked for while the hook runs is done after it, not inside it.
  if (painting_) {
    paintAgain_ = true;
    return;
  }
  painting_ = true;
  try {
    do {
      paintAgain_ = false;
      InitGraphics();
      paintHook_();
    } while (paintAgain_);
  } catch (...) {
    painting_ = false;
    throw;
  }
  painting_ = false;
}

bool WindowDevice::PumpMessages() {
  if (DispatchWaiting()) {
    idlePolls_ = 0;
  } else if (pointerRead_ && ++idlePolls_ > kIdlePolls) {
    window_.WaitForEvent(kIdleWaitMs);
    DispatchWaiting();
  }
  pointerRead_ = false;
  return !input_.keys().empty();
}

std::uint8_t WindowDevice::ReadRawKey() {
  DispatchWaiting();
  while (input_.keys().empty()) {
    window_.WaitForEvent(-1);
    DispatchWaiting();
  }
  idlePolls_ = 0;
  return input_.keys().Take();
}

void WindowDevice::SetCommandKeyMap(std::function<std::uint8_t(std::uint8_t)> map) {
  if (map) commandKeyMap_ = std::move(map);
}

void WindowDevice::SetPaintHook(std::function<void()> hook) {
  paintHook_ = hook ? std::move(hook) : [] {};
}

void WindowDevice::SetCloseHook(std::function<bool()> hook) {
  closeHook_ = hook ? std::move(hook) : [] { return true; };
}

void WindowDevice::Terminate() {
  if (window_.IsOpen()) window_.Close();
  throw platform::ProgramEnd(base::exit_status::kDone, "the program was closed");
}

}  // namespace display
