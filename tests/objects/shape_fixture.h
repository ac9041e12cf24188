#pragma once
// A shape renderer on the headless screen: the view over the drawing window, a shape buffer
// with a scratch directory of its own, and what the stores show. Tests and the benchmark use it.

#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "display/device/palette.h"
#include "display/view/standard_views.h"
#include "display/view/view.h"
#include "objects/shape_renderer.h"
#include "screen_fixture.h"
#include "storage/paged_buffer.h"
#include "storage/store_host.h"

namespace objects::testing {

class QuietHost : public storage::StoreHost {
 public:
  void ShowMessage(int, text::Cp866View text) override { messages.emplace_back(text); }
  void WaitForKey() override {}
  void Pause(int) override {}
  std::vector<std::string> messages;
};

// Removed with everything in it when the test ends.
struct ScratchDirectory {
  ScratchDirectory()
      : path(std::filesystem::temp_directory_path() /
             ("shape_" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(path);
  }
  ~ScratchDirectory() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

struct ShapeScene {
  explicit ShapeScene(std::string_view script = "", platform::Size size = {640, 480})
      : s(script, size) {
    view.SetWindow(s.screen.Window());
    view.aspect = display::PixelAspect(size.width, size.height);
    // Without the status box.
    s.screen.SelectDrawingInterior();
    s.device.ClearViewport();
  }

  // Plan view, one world unit per pixel, the origin at the window centre.
  void PlanView() {
    view.matrix = display::kIdentity;
    view.scaleX = view.scaleY = view.scaleZ = 1;
    view.offX = view.offY = 0;
  }
  void StandardView(int n) { view.matrix = *display::StandardView(n); }

  void Polyline(std::initializer_list<display::Vec3> points) {
    buffer.StartPolyline();
    Add(points);
  }
  void Pieces(std::initializer_list<display::Vec3> points) {
    buffer.StartPieces();
    Add(points);
  }
  void Add(std::initializer_list<display::Vec3> points) {
    for (const display::Vec3& p : points)
      buffer.AddPoint(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
  }
  // A label along p1-p2 with p3 the top of its first character.
  void Label(std::string_view text, display::Vec3 p1, display::Vec3 p2, display::Vec3 p3) {
    buffer.AddLabel(text,
                    {static_cast<float>(p1.x), static_cast<float>(p1.y), static_cast<float>(p1.z),
                     static_cast<float>(p2.x), static_cast<float>(p2.y), static_cast<float>(p2.z),
                     static_cast<float>(p3.x), static_cast<float>(p3.y), static_cast<float>(p3.z)},
                    0);
  }

  // Pixels of the drawing window's interior in the palette colour.
  int Count(int colour) {
    const ui::DrawingWindow& w = s.screen.Window();
    int n = 0;
    for (int y = w.top + 2; y < w.top + w.height - 2; ++y)
      for (int x = w.left + 2; x < w.left + w.width - 1; ++x) n += s.window.Pixels().At(x, y) == palette[colour];
    return n;
  }
  // The palette colour at a pixel of the drawing window's interior (view pixels).
  platform::Rgb At(display::Pixel p) { return s.window.Pixels().At(p.x + 2, p.y + 2); }

  ui::testing::HeadlessScreen s;
  display::View view;
  QuietHost host;
  ScratchDirectory scratch;
  storage::PagedBuffer buffer{host, [this] { return s.device.CurrentColour(); }, scratch.path};
  ShapeRenderer renderer{s.screen, view, buffer, s.font};
  display::Palette palette;
};

}  // namespace objects::testing
