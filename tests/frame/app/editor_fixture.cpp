/*
 * Joins a scripted headless screen, the prompts, views and picker to an editor and a results
 * browser over one model. Painting is replaced by a log and redrawing by a counter, so tests can
 * see what was asked for without reading pixels. The functions below build the key scripts.
 */
#include "editor_fixture.h"

namespace frame::testing {

EditorScreen::EditorScreen(const Variant& variant, std::string_view script)
    : s(script),
      prompts(s.screen),
      views(s.screen, prompts),
      points(views, s.screen, prompts),
      model(variant),
      picker(model, views, points),
      editor(model, s.screen, prompts, picker, painter),
      browser(model, settings, s.screen, prompts, picker, painter) {
  views.Initialise();
  views.hooks.wid_ris = [this] { s.screen.ResetScreen(views.Layout()); };
  // The painters note names such as "node 3" in call order. They hold this, so the fixture must
  // stay where it was built.
  painter.node = [this](int k) { drawn.push_back("node " + std::to_string(k)); };
  painter.bar = [this](int e) { drawn.push_back("bar " + std::to_string(e)); };
  painter.panel = [this](int p) { drawn.push_back("panel " + std::to_string(p)); };
  painter.support = [this](int k) { drawn.push_back("support " + std::to_string(k)); };
  // Both share one counter.
  editor.redraw = browser.redraw = [this] { ++redraws; };
}

std::string Script(std::initializer_list<std::string> parts) {
  std::string s;
  for (const std::string& p : parts) s += p;
  return s;
}

std::string Number(std::string_view value) { return "text " + std::string(value) + "\nkey Enter\n"; }

std::string Typed(std::string_view x, std::string_view y) { return "text K\n" + Number(x) + Number(y); }

// Three coordinates after G, where Typed gives two after K; each number ends with its own Enter.
std::string Typed3(std::string_view x, std::string_view y, std::string_view z) {
  return "text G\n" + Number(x) + Number(y) + Number(z);
}

}  // namespace frame::testing
