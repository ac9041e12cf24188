#pragma once
// The drawing side as a program composes it, on the headless screen: the views with their
// hooks, and the drawing kernel with the object store over the current view. Drawing files are
// written as text for it to read. The pages are counted against `heap`.

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "display/view/views.h"
#include "objects/drawing_import.h"
#include "objects/drawing_kernel.h"
#include "screen_fixture.h"
#include "shape_fixture.h"
#include "ui/prompts.h"

namespace objects::testing {

struct DrawingScene {
  explicit DrawingScene(std::string_view script = "", platform::Size size = {640, 480},
                        std::int64_t heap = std::int64_t{64} << 20)
      : heap(heap), s(script, size), prompts(s.screen), views(s.screen, prompts) {
    views.Initialise();
    InstallStoreHooks(views, drawing.store);
  }

  DrawingImport Read(const std::string& text, std::string_view name = "test.sga") {
    std::istringstream in(text);
    return ReadDrawingFile(in, name, store, views);
  }
  std::vector<float> Cells() {
    std::vector<float> out;
    for (std::int32_t i = 0; i <= store.End() + 1; ++i) out.push_back(drawing.cells.GetCell(i));
    return out;
  }

  std::int64_t heap;
  ui::testing::HeadlessScreen s;
  ui::Prompts prompts;
  display::Views views;
  ScratchDirectory scratch;
  DrawingKernel drawing{s.screen, views.Current(), s.font, heap, scratch.path};
  ObjectStore& store = drawing.store;
};

// One object entry of a drawing file; `number` is written when not empty.
inline std::string Entry(int kind, const std::string& head, std::initializer_list<std::string> ints,
                         std::initializer_list<std::string> reals, std::initializer_list<std::string> texts = {},
                         const std::string& command = "0") {
  std::string e = std::to_string(kind) + "\n" + head + "\n" + command + "\n" + std::to_string(ints.size()) + "\n";
  for (const std::string& i : ints) e += i + "\n";
  e += std::to_string(reals.size()) + "\n";
  for (const std::string& r : reals) e += r + "\n";
  e += std::to_string(texts.size()) + "\n";
  for (const std::string& t : texts) e += t + "\n";
  return e;
}

}  // namespace objects::testing
