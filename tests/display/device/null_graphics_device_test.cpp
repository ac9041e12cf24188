#include "display/device/null_graphics_device.h"

#include <gtest/gtest.h>

#include "platform/program_end.h"

namespace display {
namespace {

// What callers see before start-up puts the window's device in place.
TEST(NullGraphicsDeviceTest, AnswersAsTheDefaultsDo) {
  NullGraphicsDevice device;
  device.SetColour(9);
  EXPECT_EQ(device.CurrentColour(), 0);
  EXPECT_EQ(device.ClientWidth(), 0);
  EXPECT_EQ(device.ClientHeight(), 0);
  EXPECT_EQ(device.ReadKey(), ' ');
  EXPECT_FALSE(device.KeyWaiting());
  EXPECT_FALSE(device.MousePresent());

  MouseState state{.x = 5, .y = 6, .button = 2};
  device.PointerPosition(state);
  device.LastMouseEvent(state);
  EXPECT_EQ(state.x, 5);
  EXPECT_EQ(state.y, 6);
  EXPECT_EQ(state.button, 2);

  const ShadingParameters& shading = device.Shading();
  EXPECT_EQ(shading.rampOffset, 0);
  EXPECT_EQ(shading.shadeRange, 12);
  EXPECT_EQ(shading.rampLength, 0);
}

TEST(NullGraphicsDeviceTest, TerminateStillEndsTheRun) {
  NullGraphicsDevice device;
  try {
    device.Terminate();
  } catch (const platform::ProgramEnd& end) {
    EXPECT_EQ(end.exit_status(), 0);
    return;
  }
  ADD_FAILURE() << "Terminate returned";
}

}  // namespace
}  // namespace display
