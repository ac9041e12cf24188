// Item 5 of the main menu moves every bending-moment diagram to the other side of its bar, and
// back at the second press, with the item's text following.

#include <gtest/gtest.h>

#include <sstream>

#include "base/code_page.h"
#include "frame/app/main_menu.h"
#include "frame_builder.h"
#include "screen_fixture.h"
#include "shape_recorder.h"
#include "ui/key_codes.h"

namespace frame {
namespace {

using display::Vec3;

// The moment diagram of the one bar, each time the menu redraws.
std::vector<std::vector<Vec3>> MomentPointsOfRedraws(const Variant& variant, std::string_view keys,
                                                    std::vector<std::string>& item5) {
  solver::testing::FrameBuilder b(variant);
  b.Node(0, 0, 0);
  b.Node(300, 400, 0);  // a leaning bar
  b.Bar(1, 2);
  b.model().loadCase(1).barResults[0].mz = 30000;
  b.model().loadCase(1).barResults[0].qy = 40;
  solver::testing::TestStore store(variant);
  ui::testing::HeadlessScreen s(keys);
  testing::SchemeRecorder r(b.model());
  std::ostringstream lines;
  MainMenu menu(b.model(), r.settings, store.get(), s.screen, lines);
  std::vector<std::vector<Vec3>> redraws;
  const auto draw = [&] {
    r.Drawing().DrawBar(1);
    for (const testing::RecordedShape& shape : r.Take())
      if (shape.colour == kMomentColour) redraws.push_back(shape.sections.at(0).points);
    item5.push_back(s.screen.MenuItem(5));
  };
  menu.redraw = draw;
  draw();
  EXPECT_EQ(menu.Run(0), ui::key::kEscape);
  item5.push_back(s.screen.MenuItem(5));
  return redraws;
}

TEST(DiagramSideTest, ItemFiveMirrorsTheMomentDiagrams) {
  for (const Variant* v : {&kSpaceFrame, &kPlaneFrame}) {
    std::vector<std::string> item5;
    const auto redraws = MomentPointsOfRedraws(*v, "text 5\ntext 5\nkey Esc\n", item5);
    ASSERT_EQ(redraws.size(), 3u) << v->name;
    // The bar runs along (0.6, 0.8); ordinates (M -+ Q L / 2) * 0.001 = 20 and 40 along its
    // normal (-0.8, 0.6), then the mirror image across the bar, then the first side again.
    const Vec3 normal{-0.8, 0.6, 0};
    for (int k = 0; k < 3; ++k) {
      const double side = k == 1 ? -1 : 1;
      const std::vector<Vec3>& p = redraws[static_cast<std::size_t>(k)];
      ASSERT_EQ(p.size(), 4u);
      const Vec3 w1 = p[1] - p[0], w2 = p[2] - p[3];
      EXPECT_NEAR(Dot(w1, normal), 20 * side, 1e-3) << v->name << " redraw " << k;
      EXPECT_NEAR(Dot(w2, normal), 40 * side, 1e-3) << v->name << " redraw " << k;
      EXPECT_NEAR(Dot(w1, {0.6, 0.8, 0}), 0, 1e-3);
    }
    // The item names the side in force when it is pressed.
    ASSERT_EQ(item5.size(), 4u);
    EXPECT_EQ(item5[1], std::string("Эпюра M на сжатых волокнах"_cp));
    EXPECT_EQ(item5[2], std::string("Эпюра M на растянутых волокнах"_cp));
    EXPECT_EQ(item5[3], std::string("Эпюра M на сжатых волокнах"_cp));
  }
}

}  // namespace
}  // namespace frame
