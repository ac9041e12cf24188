// The menu of the result sets: its first item steps through what the window shows.

#include "frame/app/result_sets_menu.h"

#include <gtest/gtest.h>

#include "base/code_page.h"
#include "editor_fixture.h"

namespace frame::testing {
namespace {

std::string Cp(std::string_view text) { return std::string(text); }

// Three load cases; each "1" shows the next, the first after the last, and a set built in
// memory gives way to the load case after the model's.
TEST(ResultSetsMenu, FirstItemStepsThroughTheLoadCases) {
  struct Case {
    int steps;
    bool built;
    int shownCase;
  } cases[] = {{1, false, 3}, {2, false, 1}, {3, false, 2}, {1, true, 3}};
  for (const Case& c : cases) {
    std::string script;
    for (int k = 0; k < c.steps; ++k) script += "text 1\n";
    EditorScreen e(kPlaneFrame, script + "key Esc\n");
    AppendNode(e.model, {});
    e.model.Reserve(1, 0, 0, 0, 3, 1);
    e.model.nlc = 3;
    e.model.currentLoadCase = 2;
    if (c.built) e.settings.shown = ShownResults{"", BlankCase(e.model), std::nullopt};
    ResultSetsMenu menu(e.model, e.settings, e.s.screen, e.prompts);
    int redraws = 0;
    menu.redraw = [&redraws] { ++redraws; };
    EXPECT_EQ(menu.Run(), 27);
    EXPECT_EQ(e.model.currentLoadCase, c.shownCase);
    EXPECT_FALSE(e.settings.shown.has_value());
    EXPECT_EQ(redraws, c.steps);
    EXPECT_EQ(e.s.screen.MenuItem(1), Cp("Показать: Нагружение "_cp) + std::to_string(c.shownCase));
  }
}

}  // namespace
}  // namespace frame::testing
