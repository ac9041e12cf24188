/*
 * Holds the fixed view matrices as constants and hands them out by number, counted from 1.
 */
#include "display/view/standard_views.h"

#include <array>

namespace display {
namespace {

// Here c is the cosine of 45 degrees, h the cosine of 30 degrees and q half of h.
constexpr double c = 0.7071068;
constexpr double h = 0.8660250;
constexpr double q = 0.4330130;

// Rows must stay perpendicular and of unit length, or the picture is distorted: (0.25, h, -q)
// gives 0.0625 + 0.75 + 0.1875 = 1.
constexpr std::array<Matrix3, kStandardViewCount> kStandardViews = {{
    {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {{{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}},
    {{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}},
    {{{c, 0, c}, {0.5, c, -0.5}, {-0.5, c, 0.5}}},
    {{{h, 0, 0.5}, {0.25, h, -q}, {-q, 0.5, 0.75}}},
    {{{h, 0, -0.5}, {-0.25, h, -q}, {q, 0.5, 0.75}}},
    {{{c, c, 0}, {-0.5, 0.5, c}, {0.5, -0.5, c}}},
    {{{h, 0.5, 0}, {-0.25, q, h}, {q, -0.75, 0.5}}},
    {{{h, -0.5, 0}, {0.25, q, h}, {-q, -0.75, 0.5}}},
}};

}  // namespace

const Matrix3* StandardView(int n) {
  if (n < 1 || n > kStandardViewCount) return nullptr;
  // Points into static storage, so the caller may keep the pointer but does not own it.
  return &kStandardViews[static_cast<std::size_t>(n - 1)];
}

}  // namespace display
