#pragma once
// The graphics device of the main window: all drawing goes into the window's framebuffer by our
// own rasteriser; input comes from the window's messages through the key queue. The same class
// serves the headless window (tests, scripted runs) and the real one.

#include <functional>

#include "display/device/graphics_device.h"
#include "display/device/palette.h"
#include "display/device/rasteriser.h"
#include "display/device/window_input.h"
#include "platform/clock.h"
#include "platform/window.h"

namespace display {

class WindowDevice : public GraphicsDevice {
 public:
  WindowDevice(platform::Window& window, platform::Clock& clock);

  // Creates and shows the main window, maximised; a second call does nothing.
  void CreateMainWindow();

  void InitGraphics() override;
  void CloseGraphics() override;
  std::int16_t ClientWidth() override;
  std::int16_t ClientHeight() override;
  void SetViewport(std::int16_t left, std::int16_t top, std::int16_t right,
                   std::int16_t bottom) override;
  void ClearViewport() override;
  void SetBackgroundMode(int mode) override { backgroundMode_ = mode; }

  void SetColour(int index) override { rasteriser_.SetColour(index); }
  int CurrentColour() override { return rasteriser_.colour(); }
  void SetXorMode(bool on) override { rasteriser_.SetXor(on); }
  void SetLineStyle(bool dashed, int pattern, int width) override;
  bool LineDashed() override { return rasteriser_.dashed(); }

  void MoveTo(std::int16_t x, std::int16_t y) override;
  void LineTo(std::int16_t x, std::int16_t y) override;
  void Line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) override;
  void PlotPixel(std::int16_t x, std::int16_t y, int index) override;
  void SolidPolygon(std::span<const DevicePoint> points) override;

  ShadingParameters& Shading() override { return shading_; }

  void Delay(int milliseconds) override;

  bool MousePresent() override { return true; }
  void CaptureMouse(std::int16_t bottom) override;
  void ReleaseMouse() override;
  void ShowPointer() override;
  void HidePointer() override;
  void PointerPosition(MouseState& state) override;
  void LastMouseEvent(MouseState& state) override { state = input_.last_mouse(); }
  void SetPointerPosition(std::int16_t x, std::int16_t y) override;

  bool PumpMessages() override;
  bool KeyWaiting() override { return PumpMessages(); }
  std::uint8_t ReadRawKey() override;
  std::uint8_t ReadKey() override { return commandKeyMap_(ReadRawKey()); }
  void SetCommandKeyMap(std::function<std::uint8_t(std::uint8_t)> map) override;

  void SetPaintHook(std::function<void()> hook) override;
  std::function<void()> PaintHook() const override { return paintHook_; }
  void SetCloseHook(std::function<bool()> hook) override;
  [[noreturn]] void Terminate() override;

 private:
  // Handles every message waiting; returns whether there was any.
  bool DispatchWaiting();
  void Dispatch(const platform::WindowEvent& event);
  void Paint();
  void Drew() { idlePolls_ = 0; }

  platform::Window& window_;
  platform::Clock& clock_;
  Palette palette_;
  Rasteriser rasteriser_;
  WindowInput input_;
  ShadingParameters shading_{.rampOffset = 26, .shadeRange = 50, .rampLength = 64, .ramp = 0};
  std::function<void()> paintHook_ = [] {};
  std::function<bool()> closeHook_ = [] { return true; };
  std::function<std::uint8_t(std::uint8_t)> commandKeyMap_ = [](std::uint8_t key) { return key; };
  int backgroundMode_ = 0;
  int pointerCount_ = 0;  // the pointer shows while this is not negative
  int idlePolls_ = 0;     // polls in a row that found no message and followed no drawing
  bool pointerRead_ = false;  // since the last poll
  bool painting_ = false;
  bool paintAgain_ = false;
};

}  // namespace display
