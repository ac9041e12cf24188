// The progress line of a long calculation.

#include "programs/stage_display.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace std::chrono_literals;

// The ticker writes into the stream while the stage runs; it is read only after the display
// is gone.
std::string Shown(bool shown, std::chrono::milliseconds delay, bool steps) {
  std::ostringstream err;
  {
    programs::StageDisplay display(err, shown, delay, 5ms);
    display.Begin(solver::Stage::Factorization);
    if (steps) display.Advance(1, 4);
    std::this_thread::sleep_for(100ms);
    display.End();
  }
  return err.str();
}

TEST(StageDisplay, DrawsALongStageWithItsBarAndWipesIt) {
  const std::string steps = Shown(true, 0ms, true);
  EXPECT_NE(steps.find("Разложение  [########......................]  25%"), std::string::npos) << steps;
  EXPECT_TRUE(steps.ends_with("\r\033[K")) << steps;
  const std::string time = Shown(true, 0ms, false);
  EXPECT_NE(time.find("Разложение  ["), std::string::npos) << time;
  EXPECT_NE(time.find(" с"), std::string::npos) << time;
}

TEST(StageDisplay, StaysSilentForAShortStageOrWhenNotShown) {
  EXPECT_EQ(Shown(true, 10s, true), "");
  EXPECT_EQ(Shown(false, 0ms, true), "");
}

}  // namespace
