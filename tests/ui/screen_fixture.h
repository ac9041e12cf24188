#pragma once
// A text screen on the headless window, fed by a key script, with a clock that only moves when
// the program waits, so that the prompts' pauses cost no time.

#include <initializer_list>
#include <ostream>
#include <sstream>
#include <string_view>

#include "display/device/window_device.h"
#include "platform/clock.h"
#include "platform/headless_window.h"
#include "platform/key_script.h"
#include "ui/stroke_font/stroke_font.h"
#include "ui/text_screen.h"

namespace ui::testing {

class ManualClock : public platform::Clock {
 public:
  platform::TimeOfDay Now() override {
    const long cs = elapsedMs_ / 10;
    return {static_cast<int>(cs / 360000), static_cast<int>(cs / 6000 % 60),
            static_cast<int>(cs / 100 % 60), static_cast<int>(cs % 100)};
  }
  void Sleep(int milliseconds) override { elapsedMs_ += milliseconds; }
  long elapsed_ms() const { return elapsedMs_; }

 private:
  long elapsedMs_ = 0;
};

// Counts the viewport clears, which is how often the text area was cleared for a menu, and the
// changes of colour and line style.
class CountingDevice : public display::WindowDevice {
 public:
  using display::WindowDevice::WindowDevice;
  void ClearViewport() override {
    ++clears;
    display::WindowDevice::ClearViewport();
  }
  void SetColour(int index) override {
    ++colourSets;
    display::WindowDevice::SetColour(index);
  }
  void SetLineStyle(bool dashed, int pattern, int width) override {
    ++lineStyleSets;
    display::WindowDevice::SetLineStyle(dashed, pattern, width);
  }
  int clears = 0;
  int colourSets = 0;
  int lineStyleSets = 0;
};

struct HeadlessScreen {
  explicit HeadlessScreen(std::string_view script, platform::Size size = {640, 480})
      : window(size, platform::ParseKeyScript(script, "test script"), messages),
        device(window, clock),
        screen(device, font) {
    device.CreateMainWindow();
    device.PumpMessages();  // the first paint, which selects the whole client area
    screen.InitTextScreen();
    device.clears = 0;
  }

  // The colour of a client pixel, as a palette index of the 16 base colours (-1 for another).
  int ColourAt(int x, int y);
  // How many pixels of the client rectangle [x1, x2) x [y1, y2) have the palette colour.
  int Count(int colour, int x1, int y1, int x2, int y2);
  // The same in text-area coordinates.
  int CountInTextArea(int colour, int x1, int y1, int x2, int y2) {
    const int top = screen.Metrics().textAreaTop;
    return Count(colour, x1, y1 + top, x2, y2 + top);
  }

  // Whether the text area shows just these rows from row 0 on, as ShowMessage draws them.
  bool TextAreaShows(std::initializer_list<std::string_view> rows);

  ManualClock clock;
  std::ostringstream messages;
  platform::HeadlessWindow window;
  CountingDevice device;
  StrokeFont font;
  TextScreen screen;
};

}  // namespace ui::testing
