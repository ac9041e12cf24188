/*
 * Runs the results menu and its node, bar and support screens on scripted keys, then checks the
 * settings and model values they changed and the exact text left in the menu rows. The script is
 * consumed across nested loops, so every screen, loop and menu entered needs its own ending key,
 * in order from the innermost out. The screens take their values from the model's current load
 * case, or from settings.shown when a set built in memory is there. The fixture records redraws
 * and drawn items, which shows what was put on the screen and taken away again.
 */
#include <gtest/gtest.h>

#include <array>

#include "base/code_page.h"
#include "editor_fixture.h"
#include "frame/app/shown_results.h"
#include "frame/app/scheme_edits.h"

namespace frame::testing {
namespace {

// Copies a literal that _cp has already converted into a std::string, for the case tables and
// comparisons; it converts nothing itself.
std::string Cp(std::string_view utf8LiteralCp) { return std::string(utf8LiteralCp); }

// The diagrams start switched on. Item 1 is pressed twice and so ends on, for N and Q together,
// while 2 and 3 are pressed once and turn Mk and M off. Each of the four presses redraws once.
TEST(ResultsBrowser, SpaceFrameSwitchesNAndQTogether) {
  EditorScreen e(kSpaceFrame, "text 1\ntext 2\ntext 1\ntext 3\nkey Esc\n");
  EXPECT_EQ(e.browser.Run(), 27);
  EXPECT_EQ(e.settings.nDiagram, 1);
  EXPECT_EQ(e.settings.qDiagram, 1);
  EXPECT_EQ(e.settings.mkDiagram, 0);
  EXPECT_EQ(e.settings.mDiagram, 0);
  EXPECT_EQ(e.redraws, 4);
}

// Here items 1 and 2 are N and Q on their own, and M, which is item 3, keeps its starting value.
TEST(ResultsBrowser, PlaneFrameSwitchesEachDiagramAlone) {
  EditorScreen e(kPlaneFrame, "text 1\ntext 2\nkey Esc\n");
  e.browser.Run();
  EXPECT_EQ(e.settings.nDiagram, 0);
  EXPECT_EQ(e.settings.qDiagram, 0);
  EXPECT_EQ(e.settings.mDiagram, 1);
}

TEST(ResultsBrowser, SpaceFrameMenuShowsTheScalesAndCounts) {
  EditorScreen e(kSpaceFrame, "text 4\n" + Number("0") + "text 5\n" + Number("0.25") + "key Esc\n");
  e.model.nn = 12;
  e.model.nb = 7;
  e.model.ns = 3;
  e.browser.redraw = [&e] {
    // As the drawing does: a zero displacement scale becomes 1.
    if (e.settings.displacementScale == 0) e.settings.displacementScale = 1;
  };
  e.browser.Run();
  EXPECT_EQ(e.s.screen.MenuItem(0), Cp("Результаты"_cp));
  EXPECT_EQ(e.s.screen.MenuItem(1), Cp("Эпюры N,Q        вкл"_cp));
  // The typed 0 can read 1.000 only if the row is written after the redraw callback has put its 1
  // in place.
  EXPECT_EQ(e.s.screen.MenuItem(4), Cp("Масштаб перемещ.    1.000"_cp));
  EXPECT_EQ(e.s.screen.MenuItem(5), Cp("Масштаб сил        0.2500"_cp));
  EXPECT_EQ(e.s.screen.MenuItem(6), Cp("Масштаб моментов  0.00100"_cp));
  EXPECT_EQ(e.s.screen.MenuItem(7), Cp("Узлов      12"_cp));
  EXPECT_EQ(e.s.screen.MenuItem(8), Cp("Элементов   7"_cp));
  EXPECT_EQ(e.s.screen.MenuItem(9), Cp("Опор        3"_cp));
}

TEST(ResultsBrowser, LargeScalesGiveUpDecimalsToKeepTheirField) {
  struct Case {
    const Variant& variant;
    float displacement, force, moment;
    std::array<std::string, 3> numbers;
  };
  const Case cases[] = {
      {kSpaceFrame, 20000, 0.25f, 123456, {" 20000.00", "   0.2500", " 123456.0"}},
      {kSpaceFrame, 5e7f, 1500, 12.5f, {" 50000000", " 1500.000", " 12.50000"}},
      {kPlaneFrame, 20000, 0.25f, 123456, {" 20000.00", "   0.2500", " 123456.0"}},
  };
  for (const Case& c : cases) {
    EditorScreen e(c.variant, "key Esc\n");
    e.settings.displacementScale = c.displacement;
    e.settings.forceScale = c.force;
    e.settings.momentScale = c.moment;
    e.browser.Run();
    for (int i = 4; i <= 6; ++i) {
      const std::string item = e.s.screen.MenuItem(i);
      const std::string& number = c.numbers[static_cast<std::size_t>(i - 4)];
      // A shorter item would make the subtraction below wrap around and substr throw, so the test
      // stops here instead.
      ASSERT_GE(item.size(), number.size());
      EXPECT_EQ(item.substr(item.size() - number.size()), number) << item;
    }
  }
}

TEST(ResultsBrowser, DiagramItemsSayWhetherTheDiagramIsDrawn) {
  struct Case {
    const Variant& variant;
    std::string keys;
    std::array<std::string, 3> items;
  };
  const Case cases[] = {
      {kSpaceFrame, "text 2\n", {Cp("Эпюры N,Q        вкл"_cp), Cp("Эпюра Mk         выкл"_cp), Cp("Эпюра M          вкл"_cp)}},
      {kSpaceFrame, "text 1\ntext 3\n",
       {Cp("Эпюры N,Q        выкл"_cp), Cp("Эпюра Mk         вкл"_cp), Cp("Эпюра M          выкл"_cp)}},
      {kPlaneFrame, "text 1\ntext 2\n",
       {Cp("Эпюра N          выкл"_cp), Cp("Эпюра Q          выкл"_cp), Cp("Эпюра M          вкл"_cp)}},
  };
  for (const Case& c : cases) {
    EditorScreen e(c.variant, c.keys + "key Esc\n");
    e.browser.Run();
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(e.s.screen.MenuItem(i), c.items[static_cast<std::size_t>(i - 1)]) << c.keys;
  }
}

TEST(ResultsBrowser, OnlyATypedScaleIsKeptFromThenOn) {
  // Scales typed into items 5 and 9; items 4 and 6 finished with nothing typed.
  EditorScreen e(kSpaceFrame, "text 5\n" + Number("0.25") + "text 4\nkey Enter\ntext 6\nkey Esc\n" + "text 9\n" +
                                  Number("7") + "key Esc\nkey Esc\n");
  e.browser.Run();
  EXPECT_TRUE(e.settings.forceTyped);
  EXPECT_TRUE(e.settings.supportTyped);
  EXPECT_FALSE(e.settings.displacementTyped);
  EXPECT_FALSE(e.settings.momentTyped);
  // The typed force scale draws the N and Q diagrams as the arrows.
  EXPECT_EQ(e.settings.nScale, 0.25f);
  EXPECT_EQ(e.settings.qScale, 0.25f);
  // Item 9 asks for this size before it asks for a support. Of the script's last two Escs, the
  // first leaves the support loop and the second the menu.
  EXPECT_EQ(e.settings.supportSize, 7);
}

TEST(ResultsBrowser, SpaceNodeScreenShowsAndEditsTheNode) {
  EditorScreen e(kSpaceFrame, "text 4\n" + Number("12.5") + Number("-3") + "text 3\n" + Number("8") + "key Esc\n");
  AppendNode(e.model, {1, 2, 3});
  e.model.displacement(1, 2) = 0.0125f;
  e.model.displacement(1, 6) = -0.5f;
  EXPECT_EQ(e.browser.NodeScreen(1), 27);
  // Item 4 asks for a force and then the moment about the same axis, which are components 1 and 4
  // of the node's load.
  EXPECT_EQ(e.model.load(1, 1), 12.5f);
  EXPECT_EQ(e.model.load(1, 4), -3);
  EXPECT_EQ(e.model.node(1).z, 8);
  EXPECT_EQ(e.s.screen.MenuItem(0), Cp("Узел   1"_cp));
  EXPECT_EQ(e.s.screen.MenuItem(1), Cp("Координата X=    1.0"_cp));
  EXPECT_EQ(e.s.screen.MenuItem(3), Cp("Координата Z=    8.0"_cp));
  EXPECT_EQ(e.s.screen.MenuItem(4), "Px=  12.5 Mx=  -3.0");
  EXPECT_EQ(e.s.screen.MenuItem(8), "Uy= 0.013 Wy= 0.000");
  EXPECT_EQ(e.s.screen.MenuItem(9), "Uz= 0.000 Wz=-0.500");
  // Drawn twice for each showing of the screen: once to show, once to take away.
  EXPECT_EQ(std::count(e.drawn.begin(), e.drawn.end(), "node 1"), 6);
}

// A set built in memory is what the screens show; its loads are sums of the model's, so the
// screen corrects loads only while the model's own case is shown.
TEST(ResultsBrowser, ScreensShowTheSetShownAndLeaveItsLoadsAlone) {
  for (const bool built : {false, true}) {
    SCOPED_TRACE(built ? "a set built in memory" : "the model's case");
    // Shown in memory, "4" leaves the screen as it is for the Esc after it.
    EditorScreen e(kSpaceFrame, "text 4\n" + (built ? "" : Number("12.5") + Number("-3")) + "key Esc\nkey Esc\n");
    AppendNode(e.model, {0, 0, 0});
    AppendNode(e.model, {0, 0, 7.5});
    AppendBar(e.model, 1, 2, {1, 2, 3, 4});
    AppendSupport(e.model, 1, 2);
    e.model.displacement(1, 2) = 0.25f;
    e.model.loadCase(1).barResults[0].n = 10;
    e.model.loadCase(1).reaction[0] = 7;
    if (built) {
      // BlankCase is made from the model, so the nodes, bar and support must be added first for
      // its tables to have room for them.
      e.settings.shown = ShownResults{Cp("Сочетание А"_cp), BlankCase(e.model), std::nullopt};
      // The set's tables are flat and count from 0: index 1 is node 1's component 2, the one
      // displacement(1, 2) reaches in the model.
      e.settings.shown->values.displacement[1] = 0.5f;
      e.settings.shown->values.barResults[0].n = -30;
      e.settings.shown->values.reaction[0] = 21;
    }
    EXPECT_EQ(e.browser.NodeScreen(1), 27);
    EXPECT_EQ(e.model.load(1, 1), built ? 0 : 12.5f);
    EXPECT_EQ(e.s.screen.MenuItem(8), built ? "Uy= 0.500 Wy= 0.000" : "Uy= 0.250 Wy= 0.000");
    e.browser.BarScreen(1);
    EXPECT_EQ(e.s.screen.MenuItem(4), Cp(built ? "Продольная сила N=  -30.00"_cp : "Продольная сила N=   10.00"_cp));
    EXPECT_EQ(e.browser.SupportRows(1)[1].substr(e.browser.SupportRows(1)[1].size() - 6), built ? " 21.00" : "  7.00");
  }
}

// The moments at a bar's ends come from the set shown where it has its own (an envelope's).
TEST(ResultsBrowser, BarScreenShowsTheEndMomentsOfTheSetShown) {
  EditorScreen e(kPlaneFrame, "key Esc\nkey Esc\n");
  AppendNode(e.model, {0, 0, 0});
  AppendNode(e.model, {4, 0, 0});
  AppendBar(e.model, 1, 2, {1, 0, 2, 0});
  e.settings.shown = ShownResults{"", BlankCase(e.model), std::nullopt};
  // The second value is Q = 5 and the fifth M = 1. With L = 4 the ends are 1 - 5 * 4 / 2 = -9 and
  // 1 + 10 = 11.
  e.settings.shown->values.barResults[0] = {0, 5, 0, 0, 1, 0};  // M -+ Q L / 2 = -9 and 11
  e.browser.BarScreen(1);
  EXPECT_EQ(e.s.screen.MenuItem(6), Cp("Изгибающий момент  M1=     -9.00   M2=     11.00"_cp));
  // One entry per bar, with the plane frame's two ends first. The bar's M and Q are unchanged, so
  // -3 and 7 can come only from here.
  e.settings.shown->endMoments = {{-3, 7, 0, 0}};
  e.browser.BarScreen(1);
  EXPECT_EQ(e.s.screen.MenuItem(6), Cp("Изгибающий момент  M1=     -3.00   M2=      7.00"_cp));
}

// Row 0 of the results menu says what is shown wherever more than one set can be.
TEST(ResultsBrowser, TitleNamesTheSetShown) {
  struct Case {
    int loadCases;
    bool built;
    std::string title;
  };
  // A single load case needs no name, three name the current one, and a built set is named even
  // when the model has one case.
  const Case cases[] = {
      {1, false, Cp("Результаты"_cp)},
      {3, false, Cp("Результаты: Нагружение 2"_cp)},
      {1, true, Cp("Результаты: Огибающая"_cp)},
  };
  for (const Case& c : cases) {
    EditorScreen e(kPlaneFrame, "key Esc\n");
    AppendNode(e.model, {});
    e.model.Reserve(1, 0, 0, 0, c.loadCases, 1);
    e.model.nlc = c.loadCases;
    e.model.currentLoadCase = 2;
    if (c.built) e.settings.shown = ShownResults{Cp("Огибающая"_cp), BlankCase(e.model), std::nullopt};
    e.browser.Run();
    EXPECT_EQ(e.s.screen.MenuItem(0), c.title);
  }
}

// The 3 must open no prompt: the 6 after it has to be read as a menu item, which then asks for
// component 3 of the load, the plane frame's moment.
TEST(ResultsBrowser, PlaneNodeScreenHasNoZToEdit) {
  EditorScreen e(kPlaneFrame, "text 3\ntext 6\n" + Number("4") + "key Esc\n");
  AppendNode(e.model, {1, 2, 0});
  e.model.displacement(1, 3) = 0.01f;
  e.browser.NodeScreen(1);
  EXPECT_EQ(e.model.load(1, 3), 4);
  EXPECT_NE(e.s.screen.MenuItem(3).find(Cp("Координата Z="_cp)), std::string::npos);
  // The rotation is stored in radians and shown here in degrees: 0.01 * 180 / pi = 0.573.
  EXPECT_EQ(e.s.screen.MenuItem(9).substr(e.s.screen.MenuItem(9).size() - 6), " 0.573");
}

// The nodes differ in Z alone, so a length taken from X and Y would be 0. The end moments need the
// true one: 100 -+ 4 * 7.5 / 2 gives 85 and 115.
TEST(ResultsBrowser, SpaceBarAlongZShowsItsTrueLengthAndMomentsAtTheEnds) {
  EditorScreen e(kSpaceFrame, "text 2\n" + Number("5") + Number("6") + "key Esc\n");
  AppendNode(e.model, {1, 1, 0});
  AppendNode(e.model, {1, 1, 7.5});
  AppendBar(e.model, 1, 2, {1, 2, 3, 4});
  BarResult& r = e.model.loadCase(1).barResults[0];
  r.mz = 100;
  r.qy = 4;
  e.browser.BarScreen(1);
  EXPECT_EQ(e.model.bar(1).f, 5);
  EXPECT_EQ(e.model.bar(1).jk, 6);
  EXPECT_EQ(e.s.screen.MenuItem(0), Cp("Элемент   1   Узлы   1  2  Мат.1 E=72000"_cp));
  EXPECT_EQ(e.s.screen.MenuItem(1), Cp("Длина               7.50"_cp));
  EXPECT_EQ(e.s.screen.MenuItem(2), "F=    5.00 Jk=     6.0");
  EXPECT_EQ(e.s.screen.MenuItem(8), Cp("Изг.мом.Mz=    85    115"_cp));
}

// Items 2 and 3 correct the section values the variant has and leave the others alone.
TEST(ResultsBrowser, BarScreenCorrectsTheSectionValuesOfItsVariant) {
  struct Case {
    const Variant* variant;
    std::string script;
    SectionValues expected;
  };
  // The bar starts with F, Jy, Jz, Jk = 1, 2, 3, 4. In the space frame item 2 asks for F then Jk,
  // and item 3 for Jz then Jy, so the typed 7 and 8 land in that order. The plane frame asks for
  // one value each time, and its Jy = 2 and Jk = 4 must survive.
  const Case cases[] = {
      {&kSpaceFrame, "text 2\n" + Number("5") + Number("6") + "text 3\n" + Number("7") + Number("8") + "key Esc\n",
       {.f = 5, .jy = 8, .jz = 7, .jk = 6}},
      {&kPlaneFrame, "text 2\n" + Number("5") + "text 3\n" + Number("7") + "key Esc\n",
       {.f = 5, .jy = 2, .jz = 7, .jk = 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant->name);
    EditorScreen e(*c.variant, c.script);
    AppendNode(e.model, {0, 0, 0});
    AppendNode(e.model, {0, 10, 0});
    AppendBar(e.model, 1, 2, {1, 2, 3, 4});
    EXPECT_EQ(e.browser.BarScreen(1), 27);
    const Bar& b = e.model.bar(1);
    EXPECT_EQ((std::array{b.f, b.jy, b.jz, b.jk}),
              (std::array{c.expected.f, c.expected.jy, c.expected.jz, c.expected.jk}));
  }
}

TEST(ResultsBrowser, BarWithEndsOutsideTheModelShowsNoLength) {
  EditorScreen e(kPlaneFrame, "key Esc\n");
  AppendNode(e.model, {0, 0, 0});
  AppendBar(e.model, 1, 900, {});
  e.browser.BarScreen(1);
  EXPECT_NE(e.s.screen.MenuItem(1).find(Cp("нет"_cp)), std::string::npos);
  // "1900" is two numbers of three columns each, 1 and 900, with no blank between them.
  EXPECT_EQ(e.s.screen.MenuItem(0), Cp("Элемент   1   Узлы   1900  Мат.1 E=72000"_cp));
}

TEST(ResultsBrowser, SupportRowsByDirection) {
  EditorScreen e(kSpaceFrame, "");
  for (int k = 0; k < 3; ++k) AppendNode(e.model, {});
  AppendSupport(e.model, 3, 5);
  AppendSupport(e.model, 2, 1);
  // Results are indexed from 0 and supports numbered from 1, so this belongs to support 1 and the
  // displacement at index 1 to support 2.
  e.model.loadCase(1).reaction[0] = -12.345f;
  e.model.loadCase(1).supportDisplacement[1] = 0.5f;
  const auto rotation = e.browser.SupportRows(1);
  EXPECT_EQ(rotation[0], Cp("Опора     1 Узел     3 Направление     5"_cp));
  EXPECT_EQ(rotation[1], Cp("Угол поворота вокруг оси Y=    0.00000   Момент My=     -12.35"_cp));
  EXPECT_EQ(e.browser.SupportRows(2)[1], Cp("Смещение по X=    0.50000   Реакция по X=       0.00"_cp));
}

// Direction 3 is the rotation in a plane frame, and its row names no axis; in a space frame
// rotations come later, such as 5 about Y.
TEST(ResultsBrowser, PlaneSupportRotation) {
  EditorScreen e(kPlaneFrame, "");
  AppendNode(e.model, {});
  AppendSupport(e.model, 1, 3);
  e.model.loadCase(1).reaction[0] = 2;
  EXPECT_EQ(e.browser.SupportRows(1)[1], Cp("Угол поворота =    0.00000   Момент =       2.00"_cp));
}

// After the size 3, support 5 is asked for though there is only one, so the prompt comes again and
// nothing is drawn. Support 1 is then drawn twice, once to show it and once to take it away.
TEST(ResultsBrowser, SupportLoopAsksAgainOutsideTheSupportsAndEndsOnEsc) {
  EditorScreen e(kPlaneFrame, "text 9\n" + Number("3") + Number("5") + Number("1") + "key Enter\nkey Esc\nkey Esc\n");
  AppendNode(e.model, {});
  AppendSupport(e.model, 1, 2);
  e.browser.Run();
  EXPECT_EQ(e.settings.supportSize, 3);
  EXPECT_EQ(std::count(e.drawn.begin(), e.drawn.end(), "support 1"), 2);
}

// H in the node loop finds a bar and Q in the bar loop a node; neither may open a screen. Drawing
// is recorded in order, so the exact list also proves that nothing was drawn for those two picks.
// The three Escs at the end leave the bar screen, the bar loop and the menu.
TEST(ResultsBrowser, NodeLoopTakesNodesOnlyAndBarLoopBarsOnly) {
  EditorScreen e(kPlaneFrame, "text 7\nkey Right\ntext H\ntext Q\nkey Esc\nkey Esc\n"
                              "text 8\ntext Q\ntext H\nkey Esc\nkey Esc\nkey Esc\n");
  AppendNode(e.model, {0, 0, 0});
  AppendNode(e.model, {20, 0, 0});
  AppendBar(e.model, 1, 2, {});
  e.browser.Run();
  EXPECT_EQ(e.drawn, (std::vector<std::string>{"node 1", "node 1", "bar 1", "bar 1"}));
}

}  // namespace
}  // namespace frame::testing
