#pragma once
// The current view: a rotation of world space onto the screen, a scale in world units per
// pixel and the view coordinates shown at the centre of the drawing window. Pixels are
// relative to the drawing window's interior, the viewport everything is drawn in.

#include <cstdint>
#include <span>

#include "display/view/device_coordinate.h"
#include "display/device/graphics_device.h"
#include "display/view/view_math.h"
#include "ui/text_screen.h"

namespace display {

struct Pixel {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(const Pixel&, const Pixel&) = default;
};

struct Pixel3 {
  int x = 0;
  int y = 0;
  int depth = 0;
  friend constexpr bool operator==(const Pixel3&, const Pixel3&) = default;
};

struct PlanarPoint {
  double u = 0;
  double v = 0;
};

// A rectangle in view coordinates (u to the right, v up), as WID_GRAN reports the picture.
struct ViewExtent {
  double umin = 0;
  double vmin = 0;
  double umax = 0;
  double vmax = 0;
};

// The extent widened on every side by 1/40 of its larger side, so that a fit leaves room for
// what is drawn on its edge.
ViewExtent WithMargin(const ViewExtent& extent);

// Marker kinds; any other kind draws a diamond.
inline constexpr int kCrossMarker = 1;
inline constexpr int kSquareMarker = 2;

// The nearest integer, halves away from zero, held well inside the int range.
int NearestInt(double value);

struct View {
  Matrix3 matrix = kIdentity;
  double scaleX = 1;  // world units per pixel along screen x
  double scaleY = 1;
  double scaleZ = 1;
  double offX = 0;  // view coordinates at the window centre
  double offY = 0;
  double offZ = 0;
  double aspect = 1;  // pixel aspect ratio; scale_x = scale_y * aspect after a fit
  int centreX = 0;   // the window pixel of the centre
  int centreY = 0;
  int centreZ = 0;
  ui::DrawingWindow window;  // the current drawing window, client pixels
  int stepX = 0;            // pan steps, pixels
  int stepY = 0;

  // (u, v, w) = the rows of the matrix applied to the world point.
  Vec3 ViewCoordinates(const Vec3& world) const { return Apply(matrix, world); }
  Vec3 ViewToWorld(const Vec3& view) const { return ApplyTransposed(matrix, view); }

  Pixel ProjectPlanar(double u, double v) const;
  PlanarPoint UnprojectPlanar(int sx, int sy) const;
  Pixel Project(const Vec3& world) const;
  Pixel3 Project3(const Vec3& world) const;

  // Whether a pixel lies in the window: 0..width, 0..height, edges included.
  bool InWindow(const Pixel& p) const;
  // Width of the drawing window in world units.
  double WindowWorldWidth() const { return window.width * scaleX; }

  // Makes the rectangle fill the window with a 7-pixel allowance and its aspect kept; a zero
  // extent gives the scale 1.
  void FitRectangle(const ViewExtent& extent);
  // M := R M, R turning about screen axis 1, 2 or 3 by the angle of sine s and cosine c.
  void Rotate(int axis, double s, double c);
  // Page down: the picture shrinks by 1.5.
  void ZoomOut();
  // Page up: grows by 1.5 unless the scale is already at most 1e-5.
  void ZoomIn();
  // Adds the given numbers of pan steps to the offsets (Left is +1 along x, Up -1 along y).
  void Pan(int stepsX, int stepsY);
  // The window and its centre.
  void SetWindow(const ui::DrawingWindow& w);
  // Pan steps of the window's width and height divided by `parts`.
  void SetPanSteps(int parts) {
    stepX = window.width / parts;
    stepY = window.height / parts;
  }

  // The pen operations at the projected point, with depth.
  void DrawMoveTo3(GraphicsDevice& device, const Vec3& world) const;
  void DrawLineTo3(GraphicsDevice& device, const Vec3& world) const;
  // A 5 x 5 marker around the projected point; the pen ends on the point's pixel.
  void DrawMarker(GraphicsDevice& device, int kind, const Vec3& world) const;
};

// The device's Line between two pixels: its body only.
void DrawLine(GraphicsDevice& device, const Pixel& from, const Pixel& to);
// A closed outline through the points, each corner drawn once (so that it also works in XOR).
void DrawClosedOutline(GraphicsDevice& device, std::span<const Pixel> corners);

// The pixel aspect ratio of a client area: (172 / width) / (130 / height).
double PixelAspect(int clientWidth, int clientHeight);

}  // namespace display
