// Renders the views' main sights into PNG files under <build>/screens/ for a person to look
// at: a box in standard view 4 with the grid, the plane frame and the axes icon, zoomed and
// turned by keys, in two windows (plan and view 4) and four (plan, elevations and view 4), and
// the cursor during a pick. Checks that each
// picture has its parts where they belong.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "display/view/cursor.h"
#include "platform/media/png_file.h"
#include "view_fixture.h"

namespace display {
namespace {

struct ScreenSize {
  int width, height;
};

constexpr platform::Rgb kYellow = platform::MakeRgb(255, 255, 0);

class ViewScreensTest : public ::testing::TestWithParam<ScreenSize> {
 protected:
  std::string Shot(const std::string& what) const {
    return std::string(SCREENS_DIR) + "/view_" + what + "_" + std::to_string(GetParam().width) +
           "x" + std::to_string(GetParam().height) + ".png";
  }
  // Box ink in the client rectangle [x1, x2) x [y1, y2) of a picture.
  static int Yellow(const platform::Framebuffer& picture, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x) n += picture.At(x, y) == kYellow;
    return n;
  }
};

TEST_P(ViewScreensTest, BoxInViewsAndWindows) {
  std::filesystem::create_directories(SCREENS_DIR);
  const std::string corner1 =
      std::to_string(GetParam().width / 4) + " " + std::to_string(GetParam().height / 5);
  const std::string corner2 =
      std::to_string(GetParam().width / 2) + " " + std::to_string(GetParam().height / 2);
  const std::string script =
      "text B\nscreenshot " + Shot("fit") + "\n" + "key PgDn\nscreenshot " + Shot("zoomed_out") +
      "\n" + "key Up Up Shift+Left\nscreenshot " + Shot("turned") + "\n" + "text Z\nmouse left " +
      corner1 + "\nmouse move " + corner2 + "\n" + "screenshot " + Shot("zoom_window") +
      "\nmouse left " + corner2 + "\n" + "screenshot " + Shot("zoomed_in") + "\n" +
      "text @\nkey Tab\ntext V\nscreenshot " + Shot("recall") + "\ntext 0\n" + "screenshot " +
      Shot("recall_standard") + "\ntext 4\nkey Ctrl+B\n" + "screenshot " + Shot("two_windows") +
      "\n" + "text $\nkey Ctrl+B\nscreenshot " + Shot("four_windows") + "\n" +
      "text r\nmouse move 200 100\nscreenshot " + Shot("pick") + "\n" + "key Esc\n";
  testing::ViewScreen f(script, {GetParam().width, GetParam().height});
  Views& views = f.views;
  views.Pointer().SetPlaneFrameOn(true);
  views.LoadView(ViewStoreKind::kStandard, 4);
  views.Redraw();
  for (int i = 0; i < 13; ++i) f.s.screen.ReadCommandKey();
  EXPECT_EQ(views.Layout(), 4);
  const PickResult pick = views.Pointer().PickPoint({50, 30, 0});
  EXPECT_EQ(pick.key, 27);

  const int w = GetParam().width;
  const int top = f.s.screen.Metrics().textAreaTop;
  for (const char* what : {"fit", "zoomed_out", "turned", "zoom_window", "zoomed_in", "recall",
                           "recall_standard", "two_windows", "four_windows", "pick"}) {
    const platform::Framebuffer shot = platform::ReadPng(Shot(what));
    EXPECT_EQ(shot.width(), w);
    EXPECT_EQ(shot.height(), GetParam().height);
    EXPECT_GT(Yellow(shot, 0, 0, w, top), 100) << what;
  }
  // Fitted, the box reaches close to the window's sides or its top and bottom; zoomed out it
  // keeps away from all of them.
  const platform::Framebuffer fit = platform::ReadPng(Shot("fit"));
  const platform::Framebuffer out = platform::ReadPng(Shot("zoomed_out"));
  const int margin = top / 10;
  EXPECT_GT(Yellow(fit, 0, 0, w, margin) + Yellow(fit, 0, 0, w / 10, top), 0);
  EXPECT_EQ(Yellow(out, 0, 0, w, margin) + Yellow(out, 0, 0, w / 10, top), 0);
  // Each of the windows shows the box.
  const platform::Framebuffer two = platform::ReadPng(Shot("two_windows"));
  EXPECT_GT(Yellow(two, 0, 0, 5 * w / 8 - 2, top), 100);
  EXPECT_GT(Yellow(two, 5 * w / 8, 0, w, top), 100);
  const platform::Framebuffer four = platform::ReadPng(Shot("four_windows"));
  for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
    EXPECT_GT(Yellow(four, x * w / 2, y * top / 2, (x + 1) * w / 2, (y + 1) * top / 2), 50)
        << "window " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ViewScreensTest,
                         ::testing::Values(ScreenSize{640, 480}, ScreenSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace display
