#pragma once
// The view system on the headless screen, with the hooks an application would install: a
// WID_RIS that lays the screen out again and draws a small model (a box with markers at its
// corners), and a WID_GRAN that reports the box's extent.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "display/view/views.h"
#include "screen_fixture.h"
#include "ui/prompts.h"

namespace display::testing {

// The corners of the box, from the origin to (100, 60, 40).
std::vector<Vec3> BoxCorners();

struct ViewScreen {
  enum class Hooks { kApplication, kDefaults };

  explicit ViewScreen(std::string_view script, platform::Size size = {640, 480},
                      Hooks hooks = Hooks::kApplication);

  // Draws the box's edges and corner markers in the current view.
  void DrawBox();
  // Whether the text area shows just these rows from row 0 on, as ShowMessage draws them.
  bool TextAreaShows(std::initializer_list<std::string_view> rows);
  // Whether the pixels of the drawing area are those of `before`.
  bool DrawingAreaEquals(const platform::Framebuffer& before);

  ui::testing::HeadlessScreen s;
  ui::Prompts prompts;
  Views views;
  std::vector<int> redrawLayouts;  // the current layout at each WID_RIS
  int extents = 0;                  // WID_GRAN calls
};

// Matrices equal within `tolerance`.
::testing::AssertionResult MatrixNear(const Matrix3& a, const Matrix3& b, double tolerance);

}  // namespace display::testing
