// The result sets of the window: the sets built from the model's tables, the menu's steps
// through them, and the combinations defined, listed and deleted there.

#include "frame/app/result_sets_menu.h"

#include <gtest/gtest.h>

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "editor_fixture.h"
#include "frame/app/result_sets.h"
#include "platform/program_end.h"

namespace frame::testing {
namespace {

std::string Cp(std::string_view text) { return std::string(text); }

// Two nodes, a bar and a support with two load cases of results in the tables, a combination
// of both, and one that names a case the model does not have.
void TwoCases(FrameModel& m) {
  AppendNode(m, {0, 0, 0});
  AppendNode(m, {100, 0, 0});
  AppendBar(m, 1, 2, {1, 2, 3, 4});
  AppendSupport(m, 1, 2);
  m.Reserve(2, 1, 0, 1, 2, 1);
  m.nlc = 2;
  for (int c = 1; c <= 2; ++c) {
    m.load(c, 5) = c == 1 ? -10.0f : 4.0f;
    m.displacement(c, 5) = c == 1 ? -0.5f : 0.25f;
    m.loadCase(c).reaction[0] = c == 1 ? 10.0f : -4.0f;
    m.loadCase(c).barResults[0].n = c == 1 ? 3.0f : -8.0f;
    // Mz at the bar's ends (100 long): -3 and 7 in case 1, 1 and -3 in case 2, -2.5 and 4.5 in A.
    m.loadCase(c).barResults[0].mz = c == 1 ? 2.0f : -1.0f;
    m.loadCase(c).barResults[0].qy = c == 1 ? 0.1f : -0.04f;
  }
  m.combinations = {{"A", {{1.5, 1}, {2, 2}}}, {"BAD", {{1, 5}}}};
}

TEST(ResultSets, TheCasesThenTheCombinationsThatCanBeFormedThenTheEnvelope) {
  FrameModel m(kSpaceFrame);
  TwoCases(m);
  const ResultSets sets(m);
  const std::string titles[] = {Cp("Нагружение 1"_cp), Cp("Нагружение 2"_cp), Cp("Сочетание A"_cp),
                                Cp("Огибающая, наибольшие"_cp), Cp("Огибающая, наименьшие"_cp)};
  ASSERT_EQ(sets.Count(), 5);
  for (int p = 0; p < 5; ++p) EXPECT_EQ(sets.Title(p), titles[p]);
  EXPECT_EQ(sets.LoadCase(1), 2);
  EXPECT_EQ(sets.LoadCase(2), 0);

  FrameModel single(kPlaneFrame);
  AppendNode(single, {});
  EXPECT_EQ(ResultSets(single).Count(), 1) << "one set has no envelope";
}

TEST(ResultSets, BuiltSetsHoldTheFactoredSumsAndTheExtremes) {
  FrameModel m(kSpaceFrame);
  TwoCases(m);
  const ResultSets sets(m);
  struct Case {
    int position;
    float load, displacement, reaction, n;  // of the set shown
    bool second;
    float secondDisplacement;
  } cases[] = {
      {2, 1.5f * -10 + 2 * 4, 1.5f * -0.5f + 2 * 0.25f, 15 - 8, 4.5f - 16, false, 0},
      {3, 0, 0.25f, 10, 3, true, -0.5f},
      {4, 0, -0.5f, -4, -11.5f, true, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    const ShownResults shown = sets.Built(c.position);
    EXPECT_EQ(shown.title, sets.Title(c.position));
    ASSERT_TRUE(FitsModel(m, shown.values));
    EXPECT_FLOAT_EQ(shown.values.load[4], c.load);
    EXPECT_FLOAT_EQ(shown.values.displacement[4], c.displacement);
    EXPECT_FLOAT_EQ(shown.values.reaction[0], c.reaction);
    EXPECT_FLOAT_EQ(shown.values.barResults[0].n, c.n);
    ASSERT_EQ(shown.second.has_value(), c.second);
    if (c.second) {
      EXPECT_FLOAT_EQ(shown.second->displacement[4], c.secondDisplacement);
      // Each end's extreme on its own: the largest 1 (case 2) and 7 (case 1), the smallest -3, -3.
      const bool largest = c.position == 3;
      ASSERT_EQ(shown.endMoments.size(), 1u);
      ASSERT_EQ(shown.secondEndMoments.size(), 1u);
      const std::array<float, 4>& ends = largest ? shown.endMoments[0] : shown.secondEndMoments[0];
      const std::array<float, 4>& other = largest ? shown.secondEndMoments[0] : shown.endMoments[0];
      EXPECT_NEAR(ends[0], 1, 1e-5);
      EXPECT_NEAR(ends[1], 7, 1e-5);
      EXPECT_NEAR(other[0], -3, 1e-5);
      EXPECT_NEAR(other[1], -3, 1e-5);
    }
  }
}

// Each "1" shows the next set, the first after the last or after a set built elsewhere.
TEST(ResultSetsMenu, FirstItemStepsThroughTheSets) {
  struct Case {
    int steps;
    bool builtElsewhere;
    int loadCase;       // the model's case shown, or 0
    std::string title;  // of the set shown
  };
  const Case cases[] = {
      {1, false, 2, Cp("Нагружение 2"_cp)},
      {2, false, 0, Cp("Сочетание A"_cp)},
      {3, false, 0, Cp("Огибающая, наибольшие"_cp)},
      {4, false, 0, Cp("Огибающая, наименьшие"_cp)},
      {5, false, 1, Cp("Нагружение 1"_cp)},
      {1, true, 1, Cp("Нагружение 1"_cp)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.steps << " steps");
    std::string script;
    for (int k = 0; k < c.steps; ++k) script += "text 1\n";
    EditorScreen e(kSpaceFrame, script + "key Esc\n");
    TwoCases(e.model);
    if (c.builtElsewhere) e.settings.shown = ShownResults{"mode", BlankCase(e.model), std::nullopt};
    ResultSetsMenu menu(e.model, e.settings, e.s.screen, e.prompts);
    int redraws = 0;
    menu.redraw = [&redraws] { ++redraws; };
    EXPECT_EQ(menu.Run(), 27);
    EXPECT_EQ(ShownTitle(e.model, e.settings.shown), c.title);
    EXPECT_EQ(e.settings.shown.has_value(), c.loadCase == 0);
    if (c.loadCase > 0) {
      EXPECT_EQ(e.model.currentLoadCase, c.loadCase);
    }
    EXPECT_EQ(redraws, c.steps);
    EXPECT_EQ(e.s.screen.MenuItem(0), Cp("Показано: "_cp) + c.title);
  }
}

// A combination typed in item 2 is added and shown at once; a refused one says why on row 0 and
// adds nothing.
TEST(ResultSetsMenu, NewCombinationsAreAddedOrRefusedWithTheReason) {
  struct Case {
    std::string typed;
    std::size_t combinations;
    std::string message;  // on row 0 after the refusal, or empty
  };
  const Case cases[] = {
      {"C=1*1-0.5*2", 3, ""},
      {"C=1*3", 2, Cp("нет нагружения 3"_cp)},
      {"A=1*1", 2, Cp("Сочетание A уже есть"_cp)},
      {"C=1.5", 2, Cp("слагаемое 1: после множителя ожидается *"_cp)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EditorScreen e(kSpaceFrame, "text 2\ntext " + c.typed + "\nkey Enter\n" + (c.message.empty() ? "" : "key Enter\n") +
                                    "key Esc\n");
    TwoCases(e.model);
    ResultSetsMenu menu(e.model, e.settings, e.s.screen, e.prompts);
    menu.redraw = [] {};
    EXPECT_EQ(menu.Run(), 27);
    EXPECT_EQ(e.model.combinations.size(), c.combinations);
    if (c.message.empty()) {
      EXPECT_EQ(CombinationText(e.model.combinations.back()), "C=1*1 - 0.5*2");
      EXPECT_EQ(ShownTitle(e.model, e.settings.shown), Cp("Сочетание C"_cp));
    }
    EXPECT_EQ(e.s.screen.MenuItem(3), Cp("Список сочетаний "_cp) + text::FormatInt(static_cast<int>(c.combinations), 3));
  }
}

// Item 3 lists the combinations four to a page by number, those that cannot be formed with why.
TEST(ResultSetsMenu, ListShowsTheCombinationsByNumber) {
  struct Case {
    int combinations;
    std::string keys;  // read after the list opened, until the script ends on a page
    std::vector<std::string> rows;
  };
  const std::string bad = Cp("  2 BAD=1*5 (нет нагружения 5)"_cp);
  const Case cases[] = {
      {2, "", {"  1 A=1.5*1 + 2*2", bad}},
      {6, "", {"  1 A=1.5*1 + 2*2", bad, "  3 K3=1*2", "  4 K4=1*2"}},
      {6, "key Enter\n", {"  5 K5=1*2", "  6 K6=1*2"}},
      {0, "", {Cp("Сочетаний нет"_cp)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorScreen e(kSpaceFrame, "text 3\n" + c.keys);
    TwoCases(e.model);
    e.model.combinations.resize(static_cast<std::size_t>(std::min(c.combinations, 2)));
    for (int k = 3; k <= c.combinations; ++k) e.model.combinations.push_back({"K" + std::to_string(k), {{1, 2}}});
    ResultSetsMenu menu(e.model, e.settings, e.s.screen, e.prompts);
    EXPECT_THROW(menu.Run(), platform::ProgramEnd);
    std::vector<std::string_view> rows(c.rows.begin(), c.rows.end());
    const auto shows = [&] {
      switch (rows.size()) {
        case 1: return e.s.TextAreaShows({rows[0]});
        case 2: return e.s.TextAreaShows({rows[0], rows[1]});
        default: return e.s.TextAreaShows({rows[0], rows[1], rows[2], rows[3]});
      }
    };
    EXPECT_TRUE(shows());
  }
}

// A deleted combination's set gives way to the model's case; the envelope is made again
// without it; another set stays.
TEST(ResultSetsMenu, DeletingACombinationRemakesOrLeavesTheSetsMadeWithIt) {
  struct Case {
    int number;
    int stepsBefore;  // 2 shows combination A, 4 the envelope's smallest values
    std::vector<std::string> left;
    bool stillBuilt;
    float n;  // of bar 1 in the set still shown
  };
  const Case cases[] = {
      {1, 2, {"BAD"}, false, 0},
      {2, 2, {"A"}, true, -11.5f},
      {1, 4, {"BAD"}, true, -8},  // A's -11.5 was the smallest N: now case 2's
      {3, 0, {"A", "BAD"}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.number << " after " << c.stepsBefore);
    std::string script;
    for (int k = 0; k < c.stepsBefore; ++k) script += "text 1\n";
    EditorScreen e(kSpaceFrame, script + "text 4\ntext " + std::to_string(c.number) + "\nkey Enter\nkey Esc\n");
    TwoCases(e.model);
    e.model.currentLoadCase = 1;
    ResultSetsMenu menu(e.model, e.settings, e.s.screen, e.prompts);
    menu.Run();
    std::vector<std::string> left;
    for (const Combination& k : e.model.combinations) left.push_back(k.name);
    EXPECT_EQ(left, c.left);
    ASSERT_EQ(e.settings.shown.has_value(), c.stillBuilt);
    if (c.stillBuilt) {
      EXPECT_FLOAT_EQ(e.settings.shown->values.barResults[0].n, c.n);
    }
  }
}

}  // namespace
}  // namespace frame::testing
