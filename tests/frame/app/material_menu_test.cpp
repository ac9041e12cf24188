// The materials menu of the edit menu and the bar screen's material.

#include <gtest/gtest.h>

#include <algorithm>

#include "base/code_page.h"
#include "editor_fixture.h"

namespace frame::testing {
namespace {

constexpr std::string_view kLeave = "key Esc\n";
const std::string kRefusalKey = "key Enter\n";
// Into the materials menu from the scheme menu; out of it back to the scheme menu.
const std::string kMaterials = "text 9\ntext 7\n";
const std::string kBack = "key Esc\nkey Esc\n";

// Bar 1 from (0, 0) to (20, 0); the space frame also has panel 1 on nodes 1, 2, 1, 2.
void OneBarAndPanel(EditorScreen& e) {
  AppendNode(e.model, {0, 0, 0});
  AppendNode(e.model, {20, 0, 0});
  AppendBar(e.model, 1, 2, {1, 1, 1, 1});
  if (e.model.variant().hasPanels) AppendPanel(e.model, {1, 2, 1, 2}, 1);
}

TEST(MaterialMenu, AddsAMaterialEditsAModulusAndGivesItToABarAndAPanel) {
  EditorScreen e(kSpaceFrame,
                 Script({kMaterials,
                         // Material 3 does not exist yet (1..2 offered): refused, then 2 is new.
                         "text 1\n", Number("3"), kRefusalKey, Number("2"), Number("21000"),
                         // Material 1's modulus: a negative one refused.
                         "text 1\n", Number("1"), Number("-1"), kRefusalKey, Number("30000"),
                         // Bar 1 (H at the middle of the bar) takes material 2; a node is no bar.
                         "text 2\n", Number("2"), "text Q\n", "key Right\ntext H\n", "key Esc\n",
                         // Panel 2 does not exist: refused; panel 1 takes material 2.
                         "text 3\n", Number("2"), Number("2"), kRefusalKey, Number("1"), "key Esc\n",
                         kBack, std::string(kLeave)}));
  OneBarAndPanel(e);
  e.editor.Run();
  ASSERT_EQ(e.model.nm, 2);
  EXPECT_EQ(e.model.modulus(1), 30000);
  EXPECT_EQ(e.model.modulus(2), 21000);
  EXPECT_EQ(e.model.bar(1).material, 2);
  EXPECT_EQ(e.model.panel(1).material, 2);
  EXPECT_EQ(std::count(e.drawn.begin(), e.drawn.end(), "bar 1"), 1);
  EXPECT_EQ(std::count(e.drawn.begin(), e.drawn.end(), "panel 1"), 1);
}

TEST(MaterialMenu, BarMaterialOutsideTheTableIsAskedAgainAndEscChangesNothing) {
  EditorScreen e(kPlaneFrame, Script({kMaterials, "text 2\n", Number("0"), kRefusalKey, Number("2"), kRefusalKey,
                                      "key Esc\n",
                                      // The plane frame has no panels: its item 3 is not there.
                                      "text 3\n", kBack, std::string(kLeave)}));
  OneBarAndPanel(e);
  EXPECT_EQ(e.editor.Run(), 27);
  EXPECT_EQ(e.model.nm, 1);
  EXPECT_EQ(e.model.bar(1).material, 1);
  EXPECT_TRUE(e.drawn.empty());
}

TEST(BarScreen, ShowsTheMaterialInItsTitleAndRefusesImpossibleSections) {
  // The section edits refuse what is not positive; Esc at a refused one keeps the old value.
  EditorScreen plane(kPlaneFrame, Script({"text 2\n", Number("-5"), kRefusalKey, Number("5"), "text 3\n", Number("0"),
                                          kRefusalKey, "key Esc\n", "key Esc\n"}));
  OneBarAndPanel(plane);
  plane.model.nm = 2;
  plane.model.modulus(2) = 21000;
  plane.model.bar(1).material = 2;
  plane.browser.BarScreen(1);
  EXPECT_EQ(plane.model.bar(1).f, 5);
  EXPECT_EQ(plane.model.bar(1).jz, 1);
  EXPECT_EQ(plane.s.screen.MenuItem(0), std::string("Элемент   1   Узлы   1  2  Мат.2 E=21000"_cp));

  EditorScreen space(kSpaceFrame, Script({"text 3\n", Number("-2"), kRefusalKey, Number("2"), Number("3"), "key Esc\n", "key Esc\n"}));
  OneBarAndPanel(space);
  space.model.bar(1).material = 0;  // counts as material 1
  space.browser.BarScreen(1);
  EXPECT_EQ(space.model.bar(1).jz, 2);
  EXPECT_EQ(space.model.bar(1).jy, 3);
  EXPECT_EQ(space.s.screen.MenuItem(0), std::string("Элемент   1   Узлы   1  2  Мат.0 E=72000"_cp));

  // A material beyond the table has no modulus to show.
  space.model.bar(1).material = 7;
  space.browser.BarScreen(1);
  EXPECT_NE(space.s.screen.MenuItem(0).find(std::string("Мат.7 E=нет"_cp)), std::string::npos);
}

}  // namespace
}  // namespace frame::testing
