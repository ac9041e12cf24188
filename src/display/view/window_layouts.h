#pragma once
// The seven drawing windows: one over the whole drawing area (1), two side by side (2, 3) and
// four in quarters (4 top left, 5 top right, 6 bottom left, 7 bottom right).

#include <optional>
#include <span>

#include "ui/text_screen.h"

namespace display {

inline constexpr int kLayoutCount = 7;

// Window n of a drawing area `width` wide and `height` high; nothing for another n.
std::optional<ui::DrawingWindow> LayoutWindow(int n, int width, int height);

// The windows shown together with window n: {1}, {2, 3} or {4, 5, 6, 7}; empty for another n.
std::span<const int> LayoutGroup(int n);

// The window Tab moves to from n: 2 and 3 in turn, 4 to 7 round; n itself for the single window.
int NextWindow(int n);

}  // namespace display
