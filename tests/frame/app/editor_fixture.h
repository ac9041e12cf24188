#pragma once
// The editor and the browser on the headless screen, fed by a key script, with a painter that
// records what it was asked to draw. The view is the identity with 1 world unit a pixel and
// the cursor steps 10, so arrow keys move the cursor by 10 along X and Y.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "display/view/views.h"
#include "frame/app/display_settings.h"
#include "frame/app/node_bar_picker.h"
#include "frame/app/results_browser.h"
#include "frame/app/scheme_editor.h"
#include "frame/model/frame_model.h"
#include "objects/point_picker.h"
#include "screen_fixture.h"
#include "ui/prompts.h"

namespace frame::testing {

struct EditorScreen {
  EditorScreen(const Variant& variant, std::string_view script);

  // The model's node k as a point.
  display::Vec3 At(int k) const { return NodePoint(model, k); }

  ui::testing::HeadlessScreen s;
  ui::Prompts prompts;
  display::Views views;
  objects::PointPicker points;
  FrameModel model;
  NodeBarPicker picker;
  SchemePainter painter;
  DisplaySettings settings;
  SchemeEditor editor;
  ResultsBrowser browser;
  std::vector<std::string> drawn;  // "node 3", "bar 1" ...
  int redraws = 0;
};

// The parts one after the other.
std::string Script(std::initializer_list<std::string> parts);
// Script lines that type a number into a prompt and finish it.
std::string Number(std::string_view value);
// "K" at a pick: the typed point X, Y (the space frame keeps the cursor's Z).
std::string Typed(std::string_view x, std::string_view y);
// "G": X, Y and Z.
std::string Typed3(std::string_view x, std::string_view y, std::string_view z);

}  // namespace frame::testing
