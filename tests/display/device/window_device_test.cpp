/*
 * These tests drive WindowDevice on a headless window whose input comes from a key script, so no
 * display is needed. Start builds the window and the device; the test then reads keys, polls or
 * draws, and checks the returned codes, the window's pixels and its recorded state. Script lines
 * are played when the device waits for a key or when a loop polls keys and pointer together, not
 * when it polls keys alone. A run that ends does so by a ProgramEnd exception, which EndStatus
 * turns into a number.
 */
#include "display/device/window_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "base/exit_status.h"
#include "display/device/window_texts.h"
#include "platform/headless_window.h"
#include "platform/media/png_file.h"
#include "platform/program_end.h"

namespace display {
namespace {

constexpr platform::Rgb kDarkGray = platform::MakeRgb(64, 64, 64);
constexpr platform::Rgb kGray = platform::MakeRgb(128, 128, 128);

class WindowDeviceTest : public ::testing::Test {
 protected:
  // A fresh headless window of 64 x 48 playing the script.
  WindowDevice& Start(const std::string& script) {
    // The window comes first because the device is built on a reference to it. The name
    // "test.keys" is what messages about script lines will carry.
    window = std::make_unique<platform::HeadlessWindow>(
        platform::Size{64, 48}, platform::ParseKeyScript(script, "test.keys"), messages);
    device = std::make_unique<WindowDevice>(*window, clock);
    device->CreateMainWindow();
    return *device;
  }
  // The script must supply at least count codes; otherwise a read throws ProgramEnd out of the
  // helper.
  std::vector<int> ReadAll(int count) {
    std::vector<int> keys;
    for (int i = 0; i < count; ++i) keys.push_back(device->ReadRawKey());
    return keys;
  }
  // Returns -1 when run comes back normally, so a missing ProgramEnd shows up as a wrong status.
  static int EndStatus(const std::function<void()>& run) {
    try {
      run();
    } catch (const platform::ProgramEnd& end) {
      return end.exit_status();
    }
    return -1;
  }

  // Members are destroyed in reverse order: the device goes first, then the window, clock and
  // message stream it was built with. Keep the device last.
  std::ostringstream messages;
  platform::SystemClock clock;
  std::unique_ptr<platform::HeadlessWindow> window;
  std::unique_ptr<WindowDevice> device;
};

TEST_F(WindowDeviceTest, ScriptKeysArriveAsTheCodesEveryMenuExpects) {
  Start("text aФ\n"
        "key Enter Esc Ctrl+Z Shift+Left Ctrl+Left Ctrl+Shift+Left PgDn\n"
        "mouse right 10 20\n");
  // Cursor keys arrive as two codes, a 0 and then the key's own: Shift+Left is 0, 155 and PgDn is
  // 0, 81. Ctrl+Shift+Left adds nothing, and the right button press ends the list as 13. 0x94 is Ф
  // in code page 866.
  EXPECT_EQ(ReadAll(12), (std::vector<int>{'a', 0x94, 13, 27, 26, 0, 155, 0, 115, 0, 81, 13}));
  MouseState mouse;
  device->LastMouseEvent(mouse);
  EXPECT_EQ(mouse.x, 10);
  EXPECT_EQ(mouse.y, 20);
  EXPECT_EQ(mouse.button, 2);
}

TEST_F(WindowDeviceTest, ReadKeyAppliesTheInstalledMapAndReadRawKeyDoesNot) {
  Start("text ФФ\n");
  device->SetCommandKeyMap([](std::uint8_t key) -> std::uint8_t { return key == 0x94 ? 'A' : key; });
  EXPECT_EQ(device->ReadKey(), 'A');
  EXPECT_EQ(device->ReadRawKey(), 0x94);
}

TEST_F(WindowDeviceTest, SixtyFiveCharactersBeforeAReadLoseTheFirst) {
  Start("text " + std::string(26, 'a') + std::string(26, 'b') + std::string(13, 'c') + "\n");
  // The whole line arrives at the first wait; only the newest 64 codes are kept.
  const std::vector<int> keys = ReadAll(64);
  // 65 codes go into room for 64, so the oldest is dropped: 25 of the 26 a's remain, with 26 b's
  // and 13 c's, 64 in all.
  EXPECT_EQ(std::count(keys.begin(), keys.end(), 'a'), 25);
  EXPECT_EQ(keys.back(), 'c');
  EXPECT_FALSE(device->KeyWaiting());
}

TEST_F(WindowDeviceTest, KeyWaitingDoesNotWaitForTheScript) {
  Start("text x\n");
  // The x is still in the script at this point, not in the key queue; the blocking read below is
  // what fetches it.
  EXPECT_FALSE(device->KeyWaiting());
  EXPECT_EQ(device->ReadRawKey(), 'x');
}

TEST_F(WindowDeviceTest, PollingWithoutDrawingLetsTheScriptGoOn) {
  // A pointing loop polls and reads the pointer; the script must still reach it.
  Start("mouse move 7 8\nmouse left 9 9\n");
  MouseState pointer;
  int polls = 0;
  while (!device->KeyWaiting()) {
    device->PointerPosition(pointer);
    // The limit turns a script that is never advanced into a failed test instead of an endless
    // loop.
    ASSERT_LT(++polls, 10000);
  }
  // The loop ends on a KeyWaiting that finds the click's code, after the last PointerPosition
  // stored 7, 8. The click's own place, 9, 9, appears in the next reading, and the left button is
  // then read as key 32.
  EXPECT_EQ(pointer.x, 7);
  EXPECT_EQ(pointer.y, 8);
  device->PointerPosition(pointer);
  EXPECT_EQ(pointer.x, 9);
  EXPECT_EQ(pointer.button, 1);
  EXPECT_EQ(device->ReadRawKey(), 32);
}

TEST_F(WindowDeviceTest, AComputationPollingBetweenStepsDoesNotRunTheScript) {
  // Keys of the script are meant for the next prompt, not for the polls of a calculation.
  Start("text x\n");
  // Unlike the pointing loop above, this one does not ask for the pointer, and a thousand polls
  // leave the script where it was.
  for (int i = 0; i < 1000; ++i) ASSERT_FALSE(device->KeyWaiting()) << "poll " << i;
  EXPECT_EQ(device->ReadRawKey(), 'x');
}

TEST_F(WindowDeviceTest, ARunOutScriptEndsTheRunWithStatusThree) {
  Start("text q\n");
  EXPECT_EQ(device->ReadRawKey(), 'q');
  EXPECT_EQ(EndStatus([&] { device->ReadRawKey(); }), base::exit_status::kScriptRanOut);
  // A loop that polls keys and pointer must end too once the script has run out, or an interactive
  // drawing loop would spin forever in a scripted run.
  EXPECT_EQ(EndStatus([&] {
              MouseState pointer;
              for (int i = 0; i < 1000; ++i) {
                device->PointerPosition(pointer);
                device->KeyWaiting();
              }
            }),
            base::exit_status::kScriptRanOut);
}

TEST_F(WindowDeviceTest, CloseAnsweredNoChangesNothing) {
  Start("text ab\nclose no\ntext c\n");
  EXPECT_EQ(device->ReadRawKey(), 'a');
  EXPECT_EQ(device->ReadRawKey(), 'b');
  // The refused close lies between b and c, so this read has to ask the question, take the no and
  // go on to the next line.
  EXPECT_EQ(device->ReadRawKey(), 'c');
  EXPECT_EQ(window->last_question(), kCloseQuestion);
  EXPECT_TRUE(window->IsOpen());
}

TEST_F(WindowDeviceTest, CloseAnsweredYesEndsTheRunWithStatusZero) {
  Start("close yes\ntext never read\n");
  EXPECT_EQ(EndStatus([&] { device->ReadRawKey(); }), base::exit_status::kDone);
  EXPECT_FALSE(window->IsOpen());
  // Closing the graphics after the window has gone still ends the run with the same status.
  EXPECT_EQ(EndStatus([&] { device->CloseGraphics(); }), base::exit_status::kDone);
}

TEST_F(WindowDeviceTest, TitleAndQuestionAreTheWindowsCyrillicTexts) {
  Start("close no\ntext k\n");
  EXPECT_EQ(device->ReadRawKey(), 'k');
  EXPECT_EQ(text::Cp1251ToUtf8(window->title()), "САПР \"Тальвина\"");
  EXPECT_EQ(text::Cp1251ToUtf8(window->last_question()), std::string(18, ' ') + "Закончить работу?");
  // The frame text holds the caption and the two answers, separated by bars.
  EXPECT_EQ(text::Cp1251ToUtf8(window->last_question_frame()), "Выход|Да|Нет");
}

TEST_F(WindowDeviceTest, CloseHookDecidesWhetherAConfirmedCloseEnds) {
  // The hook runs only after a yes; when it keeps the program, the window is painted again.
  Start("close no\nclose yes\ntext k\nclose yes\n");
  int asked = 0, paints = 0;
  device->SetPaintHook([&] { ++paints; });
  // Refuses the first confirmed close and accepts the second. The "close no" line does not reach
  // it, which is why asked is 1 after the first key.
  device->SetCloseHook([&] { return ++asked == 2; });
  EXPECT_EQ(device->ReadRawKey(), 'k');
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(paints, 2);  // showing the window, then after the hook kept it
  EXPECT_EQ(EndStatus([&] { device->ReadRawKey(); }), base::exit_status::kDone);
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(window->IsOpen());
}

TEST_F(WindowDeviceTest, PaintHookRunsOnEveryPaintWithTheWholeClientAsViewport) {
  Start("resize 80x60\ntext k\n");
  int paints = 0;
  device->SetPaintHook([&] {
    ++paints;
    device->PlotPixel(static_cast<std::int16_t>(device->ClientWidth() - 1),
                      static_cast<std::int16_t>(device->ClientHeight() - 1), 12);
  });
  // The small viewport is set on purpose: were it still in force during a paint, the corner pixel
  // plotted by the hook would be clipped away.
  device->SetViewport(0, 0, 5, 5);
  EXPECT_EQ(device->ReadRawKey(), 'k');
  // One paint for showing the window, one for the resize.
  EXPECT_EQ(paints, 2);
  EXPECT_EQ(device->ClientWidth(), 80);
  EXPECT_EQ(window->Pixels().At(79, 59), platform::MakeRgb(255, 0, 0));
  // The hook plots just one pixel per paint, so this one comes from the first paint at 64 x 48 and
  // shows that enlarging keeps the old picture.
  EXPECT_EQ(window->Pixels().At(63, 47), platform::MakeRgb(255, 0, 0));
}

TEST_F(WindowDeviceTest, SizeBeforeTheWindowExistsIsTheRestoredSize) {
  window = std::make_unique<platform::HeadlessWindow>(platform::Size{64, 48},
                                                      platform::KeyScript{}, messages);
  WindowDevice d(*window, clock);
  EXPECT_EQ(d.ClientWidth(), 639);
  EXPECT_EQ(d.ClientHeight(), 479);
  d.CreateMainWindow();
  // A second call is harmless: the size afterwards is still that of the one window.
  d.CreateMainWindow();
  EXPECT_EQ(d.ClientWidth(), 64);
}

TEST_F(WindowDeviceTest, PolygonBrushFollowsTheCurrentColour) {
  Start("");
  const std::vector<DevicePoint> box = {{2, 2}, {8, 2}, {8, 8}, {2, 8}};
  const struct {
    int colour;
    platform::Rgb fill;
  } cases[] = {{0, 0}, {7, kGray}, {9, kDarkGray}, {15, kDarkGray}};
  // The fill depends on the colour: 0 fills black, 7 gray, and 9 and 15 dark gray. The outline
  // stays black, and the current colour must come back unchanged after the polygon.
  for (const auto& c : cases) {
    device->SetColour(c.colour);
    device->SolidPolygon(box);
    EXPECT_EQ(window->Pixels().At(5, 5), c.fill) << "colour " << c.colour;
    EXPECT_EQ(window->Pixels().At(2, 5), 0u) << "outline, colour " << c.colour;
    EXPECT_EQ(device->CurrentColour(), c.colour);
  }
}

TEST_F(WindowDeviceTest, ClearViewportFollowsTheBackgroundMode) {
  Start("");
  device->SetViewport(10, 10, 20, 20);
  device->SetBackgroundMode(1);
  device->ClearViewport();
  EXPECT_EQ(window->Pixels().At(15, 15), platform::MakeRgb(192, 192, 192));
  // The viewport's edge is black although the inside was cleared to light gray, so clearing in
  // mode 1 also leaves a black frame.
  EXPECT_EQ(window->Pixels().At(10, 15), 0u);
  EXPECT_EQ(window->Pixels().At(9, 15), kGray) << "the window background outside";
  device->SetBackgroundMode(0);
  device->ClearViewport();
  EXPECT_EQ(window->Pixels().At(15, 15), 0u);
}

TEST_F(WindowDeviceTest, CaptureHidesAndConfinesReleaseUndoes) {
  Start("");
  device->CaptureMouse(30);
  EXPECT_FALSE(window->pointer_visible());
  EXPECT_TRUE(window->captured());
  const platform::Rect area = window->confinement();
  // Right and bottom are exclusive bounds: with 64 columns and 30 rows the farthest pointer
  // position is (63, 29), where (100, 100) ends up below.
  EXPECT_EQ(area.right, 64);
  EXPECT_EQ(area.bottom, 30);
  device->SetPointerPosition(100, 100);
  MouseState pointer;
  device->PointerPosition(pointer);
  EXPECT_EQ(pointer.x, 63);
  EXPECT_EQ(pointer.y, 29);
  device->ReleaseMouse();
  EXPECT_TRUE(window->pointer_visible());
  EXPECT_FALSE(window->captured());
  device->SetPointerPosition(50, 40);
  device->PointerPosition(pointer);
  EXPECT_EQ(pointer.y, 40);
}

TEST_F(WindowDeviceTest, PointerShowsOnlyWhenShowsCatchUpWithHides) {
  Start("");
  device->HidePointer();
  device->HidePointer();
  device->ShowPointer();
  // Two hides need two shows; after one show the pointer is still owed another.
  EXPECT_FALSE(window->pointer_visible());
  device->ShowPointer();
  EXPECT_TRUE(window->pointer_visible());
}

TEST_F(WindowDeviceTest, ScreenshotLineWritesThePictureAtThatWait) {
  const std::string file = ::testing::TempDir() + "/device_shot.png";
  Start("screenshot " + file + "\ntext z\n");
  device->SetColour(14);
  device->Line(0, 10, 63, 10);
  // The screenshot line is played by this wait, after the line above was drawn, so the file must
  // match the window exactly.
  EXPECT_EQ(device->ReadRawKey(), 'z');
  const platform::Framebuffer shot = platform::ReadPng(file);
  EXPECT_EQ(shot.width(), 64);
  EXPECT_EQ(shot.At(30, 10), platform::MakeRgb(255, 255, 0));
  EXPECT_EQ(shot.pixels(), window->Pixels().pixels());
}

TEST_F(WindowDeviceTest, FailedScreenshotIsReportedAndTheRunGoesOn) {
  Start("screenshot /nonexistent-folder/x.png\ntext z\n");
  EXPECT_EQ(device->ReadRawKey(), 'z');
  EXPECT_NE(messages.str().find("test.keys:1:"), std::string::npos) << messages.str();
}

}  // namespace
}  // namespace display
