// The bundled DXF floor plan imported into the drawing objects, with a space frame placed over
// its columns: the picture the program shows, written under <build>/screens/.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "exchange/dxf_import.h"
#include "platform/headless_window.h"
#include "platform/media/png_file.h"
#include "programs/instant_clock.h"
#include "programs/picture_session.h"
#include "../platform/run_folder.h"

namespace {

// Pixels of the drawing area that differ between two pictures.
int Changed(const platform::Framebuffer& a, const platform::Framebuffer& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.At(x, y) != b.At(x, y);
  return n;
}

TEST(FloorPlanPicture, TheFrameStandsOnTheColumnsOfTheImportedPlan) {
  RunFolder folder("floor_plan");
  std::ostringstream messages;
  platform::HeadlessWindow window({1024, 768}, {}, messages);
  programs::InstantClock clock;
  display::WindowDevice device(window, clock);
  device.CreateMainWindow();
  programs::PictureSession session(frame::kSpaceFrame, device, std::int64_t{16} << 20, folder.path());
  std::ifstream plan(EXAMPLES_DIR "/floor_plan.DXF", std::ios::binary);
  ASSERT_TRUE(plan);
  exchange::ImportDXF(session.window.drawing.store, plan, "FLOOR_PLAN.DXF");
  // Walls, doors (a block, three times), windows, nine columns (a block of a circle, a square
  // and the circle's centre), a table with its centre, a stair ellipse with its centre.
  EXPECT_EQ(session.window.drawing.store.Counters().count, 66);
  session.FitAndRedraw();
  const platform::Framebuffer planOnly = window.Pixels();

  // Columns at x 600, 5100, 11400 and y 600, 4000, 7400; beams between neighbours.
  frame::FrameModel& m = session.model;
  const float xs[] = {600, 5100, 11400}, ys[] = {600, 4000, 7400};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      frame::Node& n = m.node(++m.nn);
      n.x = xs[i];
      n.y = ys[j];
    }
  for (int k = 1; k <= 9; ++k) {
    const auto beam = [&m](int a, int b) {
      frame::Bar& bar = m.bar(++m.nb);
      bar.start = static_cast<std::int16_t>(a);
      bar.end = static_cast<std::int16_t>(b);
    };
    if (k % 3 != 0) beam(k, k + 1);
    if (k <= 6) beam(k, k + 3);
  }
  session.FitAndRedraw();
  EXPECT_GT(Changed(planOnly, window.Pixels()), 2000) << "the frame is not drawn over the plan";
  platform::WritePng(window.Pixels(), SCREENS_DIR "/dxf_floor_plan_with_frame.png");
}

}  // namespace
