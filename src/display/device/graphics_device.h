#pragma once
// The one device interface the whole kernel draws, points and reads keys through. Coordinates
// of drawing operations are relative to the viewport's top-left corner; colours are palette
// indices (display/palette.h). Implementations: NullGraphicsDevice (before start-up wiring)
// and WindowDevice (our framebuffer in a headless or a real window).

#include <cstdint>
#include <functional>
#include <span>

namespace display {

struct DevicePoint {
  std::int16_t x = 0;
  std::int16_t y = 0;
};

// The last mouse message: client coordinates and 0 for a move, 1 a left press, 2 a right press.
struct MouseState {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::uint8_t button = 0;
};

// Shading ramps as the shaded surfaces use them; ramp is set by the object drawing code.
struct ShadingParameters {
  int rampOffset = 0;
  int shadeRange = 12;
  int rampLength = 0;
  int ramp = 0;
};

class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;

  // Drawing context and viewport.
  virtual void InitGraphics() = 0;                 // the whole client area becomes the viewport
  virtual void CloseGraphics() = 0;                // releases the context, then Terminate()
  virtual std::int16_t ClientWidth() = 0;          // client width in pixels, 0 reported as 1
  virtual std::int16_t ClientHeight() = 0;         // client height in pixels, 0 reported as 1
  // Clips drawing to [left, right) x [top, bottom) and makes (left, top) the origin.
  virtual void SetViewport(std::int16_t left, std::int16_t top, std::int16_t right,
                           std::int16_t bottom) = 0;
  virtual void ClearViewport() = 0;                // black (mode 0) or light gray (1), black border
  virtual void SetBackgroundMode(int mode) = 0;    // 0 or 1, for ClearViewport

  // Colour and pen.
  virtual void SetColour(int index) = 0;           // current colour := palette entry index
  virtual int CurrentColour() = 0;                 // the index last set
  virtual void SetXorMode(bool on) = 0;            // on: each pixel becomes colour XOR old pixel
  virtual void SetLineStyle(bool dashed, int pattern, int width) = 0;  // pattern, width unused
  virtual bool LineDashed() = 0;                   // as last set

  // Lines and pixels; line bodies never include their end points.
  virtual void MoveTo(std::int16_t x, std::int16_t y) = 0;  // pen := (x, y), pixel drawn there
  virtual void LineTo(std::int16_t x, std::int16_t y) = 0;  // body from pen, then pixel (x, y)
  virtual void Line(std::int16_t x1, std::int16_t y1, std::int16_t x2,
                    std::int16_t y2) = 0;                   // body only; pen unchanged
  virtual void PlotPixel(std::int16_t x, std::int16_t y, int index) = 0;  // colour unchanged
  // Filled in black (colour 0), gray (colour 7) or dark gray (any other), outlined in black.
  virtual void SolidPolygon(std::span<const DevicePoint> points) = 0;

  // The depth-carrying variants draw exactly what the plain ones draw.
  void MoveTo3(std::int16_t x, std::int16_t y, int /*depth*/) { MoveTo(x, y); }
  void LineTo3(std::int16_t x, std::int16_t y, int /*depth*/) { LineTo(x, y); }
  void Line3(std::int16_t x1, std::int16_t y1, int /*depth1*/, std::int16_t x2, std::int16_t y2,
             int /*depth2*/) {
    Line(x1, y1, x2, y2);
  }
  void PlotPixel3(std::int16_t x, std::int16_t y, int /*depth*/, int index) {
    PlotPixel(x, y, index);
  }
  void ClearDepthBuffer() {}

  virtual ShadingParameters& Shading() = 0;

  // Time.
  virtual void Delay(int milliseconds) = 0;        // busy wait on the time of day; no messages

  // Pointer; positions are client coordinates.
  virtual bool MousePresent() = 0;
  virtual void CaptureMouse(std::int16_t bottom) = 0;  // hide, capture, confine to the strip
  virtual void ReleaseMouse() = 0;                     // show, release, free the pointer
  virtual void ShowPointer() = 0;                      // nested: shown while the count is >= 0
  virtual void HidePointer() = 0;
  virtual void PointerPosition(MouseState& state) = 0;  // pointer now, button of LastMouse
  virtual void LastMouseEvent(MouseState& state) = 0;   // the last mouse message
  virtual void SetPointerPosition(std::int16_t x, std::int16_t y) = 0;

  // Keys. Every wait for input goes through these; they pump the window's messages.
  // Handles waiting messages, never waiting for a key; true when a key is queued. Called over
  // and over between pointer reads with nothing drawn, it sleeps briefly in the window's wait.
  virtual bool PumpMessages() = 0;
  virtual bool KeyWaiting() = 0;           // PumpMessages()
  virtual std::uint8_t ReadRawKey() = 0;   // waits for and removes the oldest code
  virtual std::uint8_t ReadKey() = 0;      // ReadRawKey() through the command-key map
  // The map ReadKey applies (Cyrillic letters to Latin); the text interface installs it.
  virtual void SetCommandKeyMap(std::function<std::uint8_t(std::uint8_t)> map) = 0;

  // Window.
  virtual void SetPaintHook(std::function<void()> hook) = 0;  // called on every paint
  virtual std::function<void()> PaintHook() const = 0;        // the one in force
  // Called when the user has confirmed closing the window: true lets the run end, false keeps
  // it going (the window is then painted again). The default lets it end.
  virtual void SetCloseHook(std::function<bool()> hook) = 0;
  // Destroys the window and ends the run with exit status 0 (throws platform::ProgramEnd).
  [[noreturn]] virtual void Terminate() = 0;
};

}  // namespace display
