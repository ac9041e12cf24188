/*
 * Fills the colour table once, in the constructor: the base colours come first, then the ramps one
 * after another, each computed from a floor, a step and its channel flags.
 */
#include "display/device/palette.h"

namespace display {
namespace {

using platform::MakeRgb;

constexpr std::array<platform::Rgb, kBaseColours> kBase = {
    MakeRgb(0, 0, 0),       MakeRgb(0, 0, 128),     MakeRgb(0, 128, 0),     MakeRgb(128, 0, 0),
    MakeRgb(0, 128, 128),   MakeRgb(128, 0, 128),   MakeRgb(128, 128, 0),   MakeRgb(128, 128, 128),
    MakeRgb(192, 192, 192), MakeRgb(0, 0, 255),     MakeRgb(0, 255, 0),     MakeRgb(0, 255, 255),
    MakeRgb(255, 0, 0),     MakeRgb(255, 0, 255),   MakeRgb(255, 255, 0),   MakeRgb(255, 255, 255)};

// Which channels of each ramp carry the shade; the others stay at the ramp floor.
struct RampChannels {
  bool red, green, blue;
};
// The order fixes the palette indices: shade i of ramp r is at 16 + 64 * r + i, so the blue ramp
// (r = 1) takes 80 to 143.
constexpr std::array<RampChannels, kRampCount> kRamps = {{{true, true, true},
                                                          {false, false, true},
                                                          {false, true, false},
                                                          {false, true, true},
                                                          {true, false, false},
                                                          {true, false, true},
                                                          {true, true, false}}};
// With 64 shades the brightest is 63 + 3 * 63 = 252, which still fits a byte; a larger floor, step
// or ramp length must keep within 255.
constexpr int kRampFloor = 63;
constexpr int kShadeStep = 3;

}  // namespace

Palette::Palette() {
  // next must end at exactly kPaletteSize: 16 + 7 * 64 = 464.
  std::size_t next = 0;
  for (platform::Rgb c : kBase) colours_[next++] = c;
  for (const RampChannels& ramp : kRamps)
    for (int i = 0; i < kRampLength; ++i) {
      const int v = kShadeStep * i + kRampFloor;
      colours_[next++] = MakeRgb(ramp.red ? v : kRampFloor, ramp.green ? v : kRampFloor,
                                 ramp.blue ? v : kRampFloor);
    }
}

}  // namespace display
