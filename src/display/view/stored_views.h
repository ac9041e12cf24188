#pragma once
// Views kept for later: the nine saved views and the seven window views of the layouts. They
// keep the scales, the offsets and the matrix in single precision.

#include <array>

#include "display/view/view.h"

namespace display {

struct StoredView {
  float scaleX = 1;
  float scaleY = 1;
  float offX = 0;
  float offY = 0;
  std::array<std::array<float, 3>, 3> matrix = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

  static StoredView Of(const View& view);
  // Scales x and y, offsets x and y and the matrix; the depth scale and offset stay.
  void LoadInto(View& view) const;
  Matrix3 Matrix() const;
  void SetMatrix(const Matrix3& m);
};

// Views numbered 1..N; numbers outside are nothing.
template <int N>
class ViewStore {
 public:
  static constexpr int kCount = N;
  StoredView* At(int n) {
    return n >= 1 && n <= N ? &views_[static_cast<std::size_t>(n - 1)] : nullptr;
  }
  const StoredView* At(int n) const {
    return n >= 1 && n <= N ? &views_[static_cast<std::size_t>(n - 1)] : nullptr;
  }

 private:
  std::array<StoredView, N> views_{};
};

using SavedViews = ViewStore<9>;
using WindowViews = ViewStore<7>;

}  // namespace display
