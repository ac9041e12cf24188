/*
 * Puts a set of views on a headless screen and gives them a small picture, a box of 100 x 60 x 40,
 * to redraw and fit. The hooks log each redraw and count each extent request, so tests can check
 * which windows a command touched. The comparison helpers work on pixels and matrices.
 */
#include "view_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace display::testing {

std::vector<Vec3> BoxCorners() {
  std::vector<Vec3> corners;
  for (double x : {0.0, 100.0})
    for (double y : {0.0, 60.0})
      for (double z : {0.0, 40.0}) corners.push_back({x, y, z});
  return corners;
}

ViewScreen::ViewScreen(std::string_view script, platform::Size size, Hooks hooks)
    : s(script, size), prompts(s.screen), views(s.screen, prompts) {
  views.Initialise();
  // With kDefaults the views keep their own hooks. Those set below capture this, so the fixture
  // must stay where it was built.
  if (hooks == Hooks::kDefaults) return;
  views.hooks.wid_ris = [this] {
    redrawLayouts.push_back(views.Layout());
    s.screen.ResetScreen(views.Layout());
    DrawBox();
  };
  views.hooks.wid_gran = [this] {
    ++extents;
    const View& view = views.Current();
    // The limits start inverted, so the first corner replaces all four.
    ViewExtent e{1e30, 1e30, -1e30, -1e30};
    for (const Vec3& p : BoxCorners()) {
      const Vec3 uvw = view.ViewCoordinates(p);
      e = {std::min(e.umin, uvw.x), std::min(e.vmin, uvw.y), std::max(e.umax, uvw.x),
           std::max(e.vmax, uvw.y)};
    }
    return e;
  };
}

void ViewScreen::DrawBox() {
  const View& view = views.Current();
  const std::vector<Vec3> c = BoxCorners();
  GraphicsDevice& device = s.device;
  device.SetColour(14);
  for (std::size_t i = 0; i < c.size(); ++i)
    for (std::size_t j = i + 1; j < c.size(); ++j) {
      const Vec3 d = c[j] - c[i];
      // Edges differ in one coordinate only.
      if ((d.x != 0) + (d.y != 0) + (d.z != 0) != 1) continue;
      view.DrawMoveTo3(device, c[i]);
      view.DrawLineTo3(device, c[j]);
    }
  device.SetColour(12);
  for (std::size_t i = 0; i < c.size(); ++i)
    view.DrawMarker(device, static_cast<int>(i % 3) + 1, c[i]);
  device.SetColour(15);
}

bool ViewScreen::TextAreaShows(std::initializer_list<std::string_view> rows) {
  return s.TextAreaShows(rows);
}

// Leaves out the text area, where prompts may change. The snapshot must come from a window of the
// same size.
bool ViewScreen::DrawingAreaEquals(const platform::Framebuffer& before) {
  const int top = s.screen.Metrics().textAreaTop;
  for (int y = 0; y < top; ++y)
    for (int x = 0; x < before.width(); ++x)
      if (s.window.Pixels().At(x, y) != before.At(x, y)) return false;
  return true;
}

::testing::AssertionResult MatrixNear(const Matrix3& a, const Matrix3& b, double tolerance) {
  // The tolerance applies to each component; 0 asks for equal values.
  for (std::size_t i = 0; i < 3; ++i) {
    const Vec3 d = a[i] - b[i];
    if (std::abs(d.x) > tolerance || std::abs(d.y) > tolerance || std::abs(d.z) > tolerance) {
      std::ostringstream out;
      out << "row " << i << ": (" << a[i].x << ", " << a[i].y << ", " << a[i].z << ") vs ("
          << b[i].x << ", " << b[i].y << ", " << b[i].z << ")";
      return ::testing::AssertionFailure() << out.str();
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace display::testing
