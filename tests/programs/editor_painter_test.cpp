// The editor's painter fits the scales the user has not typed as the scheme grows, so that a
// support or a load made in a new scheme is drawn at a readable size at once.

#include <gtest/gtest.h>

#include <sstream>

#include "frame/app/scheme_edits.h"
#include "platform/headless_window.h"
#include "programs/instant_clock.h"
#include "programs/picture_session.h"
#include "../platform/run_folder.h"

namespace {

struct EditorPainterTest : ::testing::Test {
  EditorPainterTest() { device.CreateMainWindow(); }

  // A beam of 400 along X, supported at node 1, loaded with 20 along Y at node 2.
  void BuildBeam() {
    frame::FrameModel& m = session.model;
    frame::AppendNode(m, {0, 0, 0});
    frame::AppendNode(m, {400, 0, 0});
    frame::AppendSupport(m, 1, 1);
    m.load(1, 5) = 20;  // case 1, node 2 along Y
  }

  RunFolder folder{"editor_painter"};
  std::ostringstream messages;
  platform::HeadlessWindow window{{640, 480}, {}, messages};
  programs::InstantClock clock;
  display::WindowDevice device{window, clock};
  programs::PictureSession session{frame::kPlaneFrame, device, std::int64_t{16} << 20, folder.path()};
};

TEST_F(EditorPainterTest, ASupportOrANodeMadeFitsTheScalesNotTyped) {
  BuildBeam();
  frame::DisplaySettings& settings = session.window.settings;
  const frame::SchemePainter painter = session.window.EditorPainter();
  painter.support(1);
  EXPECT_EQ(settings.supportSize, 10);  // 400 / 40
  painter.node(2);
  EXPECT_EQ(settings.forceScale, 2);  // the arrow of 20 is 400 / 10
}

TEST_F(EditorPainterTest, AScaleTypedIsKept) {
  BuildBeam();
  frame::DisplaySettings& settings = session.window.settings;
  settings.TypeSupportSize(3);
  settings.TypeForceScale(0.5f);
  const frame::SchemePainter painter = session.window.EditorPainter();
  painter.support(1);
  painter.node(2);
  EXPECT_EQ(settings.supportSize, 3);
  EXPECT_EQ(settings.forceScale, 0.5f);
}

}  // namespace
