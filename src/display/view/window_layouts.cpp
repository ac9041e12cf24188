/*
 * Maps a window number to its rectangle and to the windows shown with it; NextWindow steps through
 * that group and wraps at its end.
 */
#include "display/view/window_layouts.h"

#include <algorithm>
#include <array>

namespace display {
namespace {

constexpr std::array<int, 1> kSingle = {1};
constexpr std::array<int, 2> kTwo = {2, 3};
constexpr std::array<int, 4> kFour = {4, 5, 6, 7};

ui::DrawingWindow Window(int left, int top, int width, int height) {
  // Clamping before the cast keeps a large value from wrapping in int16_t, and turns a negative
  // size into 0: w / 2 - 2 is -1 for w = 2.
  const auto clip = [](int v) { return static_cast<int16_t>(std::clamp(v, 0, 32767)); };
  return {clip(left), clip(top), clip(width), clip(height)};
}

}  // namespace

std::optional<ui::DrawingWindow> LayoutWindow(int n, int w, int h) {
  switch (n) {
    case 1: return Window(0, 0, w, h - 1);
    // For w = 640 this window is 398 wide and window 3 starts at 400, so two columns stay free
    // between them.
    case 2: return Window(0, 0, 5 * w / 8 - 2, h - 1);
    case 3: return Window(5 * w / 8, 0, 3 * w / 8, h - 1);
    case 4: return Window(0, 0, w / 2 - 2, h / 2 - 2);
    case 5: return Window(w / 2, 0, w / 2, h / 2 - 2);
    case 6: return Window(0, h / 2, w / 2 - 2, h / 2);
    case 7: return Window(w / 2, h / 2, w / 2, h / 2);
    default: return std::nullopt;
  }
}

std::span<const int> LayoutGroup(int n) {
  if (n == 1) return kSingle;
  if (n == 2 || n == 3) return kTwo;
  if (n >= 4 && n <= kLayoutCount) return kFour;
  return {};
}

int NextWindow(int n) {
  const std::span<const int> group = LayoutGroup(n);
  if (group.empty()) return n;
  const auto at = std::find(group.begin(), group.end(), n);
  return std::next(at) == group.end() ? group.front() : *std::next(at);
}

}  // namespace display
