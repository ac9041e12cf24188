#pragma once
// The pixels of the main window's client area, kept by us and only shown by a backend.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// 0xRRGGBB.
using Rgb = std::uint32_t;

constexpr Rgb MakeRgb(int r, int g, int b) {
  return static_cast<Rgb>(((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF));
}

class Framebuffer {
 public:
  Framebuffer(int width, int height, Rgb background);

  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Callers keep (x, y) inside.
  Rgb At(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, Rgb colour) {
    pixels_[Index(x, y)] = colour;
    dirty_ = true;
  }
  // Pixels x0 .. x1 - 1 of row y, all at once; callers keep them inside.
  void FillRow(int y, int x0, int x1, Rgb colour) {
    if (x1 <= x0) return;
    std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(Index(x0, y)), x1 - x0, colour);
    dirty_ = true;
  }
  const std::vector<Rgb>& pixels() const { return pixels_; }

  // A new size keeps the overlapping pixels and fills the rest with the background.
  void Resize(int width, int height);

  // Whether anything was drawn since the last TakeDirty().
  bool TakeDirty() {
    const bool was = dirty_;
    dirty_ = false;
    return was;
  }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_;
  int height_;
  Rgb background_;
  std::vector<Rgb> pixels_;
  bool dirty_ = true;
};

}  // namespace platform
