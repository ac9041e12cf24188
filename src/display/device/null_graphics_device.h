/*
 * Answers the whole device interface with constants, so that code holding a device can call it
 * without testing for one. Its only state is the shading parameters. Key reads return at once
 * instead of blocking, and Terminate, which throws, is the one method that does not return.
 */
#pragma once
// The device in place before start-up wiring: drawing, colour, viewport, pointer and delay do
// nothing, a key read gives a space, nothing is ever waiting and no file is ever found.

#include "display/device/graphics_device.h"

namespace display {

class NullGraphicsDevice : public GraphicsDevice {
 public:
  void InitGraphics() override {}
  void CloseGraphics() override {}
  std::int16_t ClientWidth() override { return 0; }
  std::int16_t ClientHeight() override { return 0; }
  void SetViewport(std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
  void ClearViewport() override {}
  void SetBackgroundMode(int) override {}

  void SetColour(int) override {}
  int CurrentColour() override { return 0; }
  void SetXorMode(bool) override {}
  void SetLineStyle(bool, int, int) override {}
  bool LineDashed() override { return false; }

  void MoveTo(std::int16_t, std::int16_t) override {}
  void LineTo(std::int16_t, std::int16_t) override {}
  void Line(std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
  void PlotPixel(std::int16_t, std::int16_t, int) override {}
  void SolidPolygon(std::span<const DevicePoint>) override {}

  // Real storage, so that drawing code can set a ramp and read it back.
  ShadingParameters& Shading() override { return shading_; }

  void Delay(int) override {}

  bool MousePresent() override { return false; }
  void CaptureMouse(std::int16_t) override {}
  void ReleaseMouse() override {}
  void ShowPointer() override {}
  void HidePointer() override {}
  // Leaves state as the caller filled it; a default MouseState stays at 0, 0 with button 0.
  void PointerPosition(MouseState&) override {}
  void LastMouseEvent(MouseState&) override {}
  void SetPointerPosition(std::int16_t, std::int16_t) override {}

  bool PumpMessages() override { return false; }
  bool KeyWaiting() override { return false; }
  // Returns without waiting even though KeyWaiting() answers false, so a plain "press a key"
  // prompt cannot hang here.
  std::uint8_t ReadRawKey() override { return kSpace; }
  std::uint8_t ReadKey() override { return kSpace; }
  void SetCommandKeyMap(std::function<std::uint8_t(std::uint8_t)>) override {}

  void SetPaintHook(std::function<void()>) override {}
  // Gives a callable that does nothing rather than an empty std::function, which would throw
  // std::bad_function_call when called; a caller can therefore chain to the earlier hook without a
  // test.
  std::function<void()> PaintHook() const override { return [] {}; }
  void SetCloseHook(std::function<bool()>) override {}
  [[noreturn]] void Terminate() override;

 private:
  static constexpr std::uint8_t kSpace = 32;
  ShadingParameters shading_;
};

}  // namespace display
