#pragma once
// Drawing single items of the scheme at once, as the editor makes them and the results screens
// flash them: filled by the scheme drawing, nothing drawn until then.

#include <functional>

namespace frame {

struct SchemePainter {
  std::function<void(int node)> node = [](int) {};
  std::function<void(int bar)> bar = [](int) {};
  std::function<void(int panel)> panel = [](int) {};
  std::function<void(int support)> support = [](int) {};
};

}  // namespace frame
