#pragma once
// Our own line, pixel and fill rasteriser over the window's framebuffer. Lines are drawn pixel by
// pixel so that the XOR and dash rules hold for every pixel, and the body of a line never
// includes its end points: an outline drawn twice in XOR mode restores the picture exactly.

#include <cstdint>
#include <span>

#include "display/device/graphics_device.h"
#include "display/device/palette.h"
#include "platform/framebuffer.h"

namespace display {

struct ClientRect {
  int left = 0;
  int top = 0;
  int right = 0;   // exclusive
  int bottom = 0;  // exclusive
};

class Rasteriser {
 public:
  Rasteriser(platform::Framebuffer& pixels, const Palette& palette);

  // Coordinates given to the drawing calls are relative to (left, top); pixels outside the
  // rectangle are not drawn.
  void SetViewport(ClientRect viewport) { viewport_ = viewport; }
  ClientRect viewport() const { return viewport_; }

  void SetColour(int index);
  int colour() const { return colour_; }
  void SetXor(bool on) { xor_ = on; }
  void SetDashed(bool on) { dashed_ = on; }
  bool dashed() const { return dashed_; }

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Line(int x1, int y1, int x2, int y2);
  void PlotPixel(int x, int y, int index);

  // Plain fill in `fill` (XOR and dashes do not apply), outlined in black.
  void SolidPolygon(std::span<const DevicePoint> points, platform::Rgb fill);
  // The viewport filled with `fill` inside a one-pixel black border.
  void FillViewport(platform::Rgb fill);

 private:
  struct Point {
    long long x, y;
  };
  enum class Mode { Current, Plain };

  // The part of the viewport that lies on the framebuffer.
  ClientRect Visible() const;
  void Plot(long long x, long long y, platform::Rgb colour, Mode mode);
  // The pixels strictly between a and b (client coordinates), clipped to the viewport.
  void Body(Point a, Point b, platform::Rgb colour, Mode mode);
  // The undashed body of a horizontal line, pixels from..to of row y, as one run.
  void HorizontalBody(long long from, long long to, long long y, platform::Rgb colour, Mode mode);
  void FillSpans(std::span<const DevicePoint> points, platform::Rgb fill);

  platform::Framebuffer& pixels_;
  const Palette& palette_;
  ClientRect viewport_;
  int colour_ = 15;
  platform::Rgb rgb_;
  bool xor_ = false;
  bool dashed_ = false;
  Point pen_{0, 0};
};

}  // namespace display
