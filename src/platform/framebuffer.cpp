/*
 * Creates and resizes the pixel store, a single array holding the rows one after another. Both
 * paths raise each dimension to at least 1, so the array is never empty.
 */
#include "platform/framebuffer.h"

#include <algorithm>

namespace platform {

namespace {
int AtLeastOne(int n) { return std::max(n, 1); }
}  // namespace

Framebuffer::Framebuffer(int width, int height, Rgb background)
    : width_(AtLeastOne(width)),
      height_(AtLeastOne(height)),
      background_(background),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), background) {}

void Framebuffer::Resize(int width, int height) {
  width = AtLeastOne(width);
  height = AtLeastOne(height);
  // An unchanged size leaves the dirty flag alone.
  if (width == width_ && height == height_) return;
  std::vector<Rgb> resized(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                           background_);
  const int keepW = std::min(width, width_);
  const int keepH = std::min(height, height_);
  // Rows are copied singly because their offsets depend on the width: going from 640 to 800, row 1
  // moves from index 640 to 800.
  for (int y = 0; y < keepH; ++y)
    std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(Index(0, y)), keepW,
                resized.begin() + static_cast<std::ptrdiff_t>(y) * width);
  pixels_ = std::move(resized);
  width_ = width;
  height_ = height;
  dirty_ = true;
}

}  // namespace platform
