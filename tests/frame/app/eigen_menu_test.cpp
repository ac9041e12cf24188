// The window's buckling and vibration menu: the modes of the set shown, stepped through, with
// the factor or the frequency and period on row 0, against the cantilever column's textbook
// values; the refusals and the cancelled question leave the set shown as it was.

#include "frame/app/eigen_menu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>

#include "base/code_page.h"
#include "editor_fixture.h"
#include "frame/app/main_menu.h"
#include "platform/program_end.h"

namespace frame::testing {
namespace {

constexpr double kE = 72000, kJ = 100, kHeight = 400, kLoad = 5;
constexpr double kPi = std::numbers::pi;

// A plane column of four bars fixed at its foot, loaded at the top by -kLoad along Y, with the
// axial force of that load in the tables as a calculation leaves it (or none when not).
void Column(FrameModel& m, bool calculated) {
  m.modulus(1) = static_cast<float>(kE);
  m.nn = 5;
  for (int k = 1; k <= m.nn; ++k) m.node(k) = {0, static_cast<float>(kHeight * (k - 1) / 4), 0};
  m.nb = 4;
  for (int p = 1; p <= m.nb; ++p) {
    m.bar(p) = Bar{p, p + 1, 1, 0, 10, 0, static_cast<float>(kJ), 0};
    m.loadCase(1).barResults[static_cast<std::size_t>(p - 1)].n = calculated ? static_cast<float>(-kLoad) : 0.0f;
  }
  m.ns = 3;
  for (int s = 1; s <= 3; ++s) m.support(s).equation = s;
  m.load(1, EquationNumber(3, m.nn, 2)) = static_cast<float>(-kLoad);
}

// The number after key in the title shown.
double After(const std::string& title, std::string_view key) {
  const std::size_t at = title.find(key);
  return at == std::string::npos ? std::nan("") : std::strtod(title.c_str() + at + key.size(), nullptr);
}

struct MenuRun {
  std::string title;       // row 0, the menu's title
  std::string nextItem;    // item 3
  std::optional<ShownResults> shown;
  int redraws = 0;
};

MenuRun Play(const std::string& script, bool calculated = true, std::string_view shownTitle = {}) {
  EditorScreen e(kPlaneFrame, script + "key Esc\n");
  Column(e.model, calculated);
  e.model.combinations = {{"A", {{2, 1}}}};
  if (!shownTitle.empty()) e.settings.shown = ShownResults{std::string(shownTitle), BlankCase(e.model), std::nullopt};
  std::ostringstream lines;
  EigenMenu menu(e.model, e.settings, e.s.screen, e.prompts, lines);
  MenuRun run;
  menu.redraw = [&run] { ++run.redraws; };
  EXPECT_EQ(menu.Run(), 27);
  run.title = e.s.screen.MenuItem(0);
  run.nextItem = e.s.screen.MenuItem(3);
  run.shown = e.settings.shown;
  return run;
}

std::string Cp(std::string_view text) { return std::string(text); }

// pi^2 E J / (4 L^2) over the load, for each number of steps through the three modes.
TEST(EigenMenu, BucklingShowsEulersFactorAndStepsThroughTheModes) {
  const double critical = kPi * kPi * kE * kJ / (4 * kHeight * kHeight) / kLoad;
  struct Case {
    int steps;
    const char* next;
  };
  for (const Case c : {Case{0, "Следующая форма: 1 из 3"}, Case{1, "Следующая форма: 2 из 3"},
                       Case{3, "Следующая форма: 1 из 3"}}) {
    std::string script = "text 1\n";
    for (int k = 0; k < c.steps; ++k) script += "text 3\n";
    const MenuRun run = Play(script);
    EXPECT_EQ(run.nextItem, Cp(text::Utf8ToCp866(c.next))) << c.steps;
    ASSERT_TRUE(run.shown.has_value());
    EXPECT_EQ(run.title, run.shown->title);
    EXPECT_EQ(run.redraws, 1 + c.steps);
    const double factor = After(run.title, "коэффициент "_cp);
    if (c.steps % 3 == 0) {
      EXPECT_NEAR(factor, critical, 1e-3 * critical) << text::Cp866ToUtf8(run.title);
      // The top sways most, its shape drawn as the displacements.
      EXPECT_FLOAT_EQ(std::fabs(run.shown->values.displacement[12]), 1.0f);
    } else {
      EXPECT_GT(factor, 5 * critical) << text::Cp866ToUtf8(run.title);
    }
  }
}

// With combination A (twice load case 1) shown, the factor is half the load case's.
TEST(EigenMenu, BucklingTakesTheCombinationShown) {
  const double factor = After(Play("text 1\n").title, "коэффициент "_cp);
  const double combined = After(Play("text 1\n", true, "Сочетание A"_cp).title, "коэффициент "_cp);
  EXPECT_NEAR(combined, factor / 2, 1e-3 * factor);
}

// g typed as 100: the top's mass kLoad / g on the massless column, sqrt(3 E J / L^3 / m) / 2 pi
// sideways; the masses at the top give two modes of the six asked for.
TEST(EigenMenu, FrequenciesAskGravityAndShowFrequencyAndPeriod) {
  const MenuRun run = Play("text 2\n" + Number("100"));
  const double frequency = std::sqrt(3 * kE * kJ / std::pow(kHeight, 3) / (kLoad / 100)) / (2 * kPi);
  EXPECT_NEAR(After(run.title, "f="), frequency, 1e-4 * frequency) << text::Cp866ToUtf8(run.title);
  EXPECT_NEAR(After(run.title, "T="), 1 / frequency, 1e-3 / frequency);
  EXPECT_EQ(run.nextItem, Cp("Следующая форма: 1 из 2"_cp));
}

// Esc on the question for g, no axial forces in the tables, or g not above 0: nothing is shown
// and row 0 keeps the menu's title.
TEST(EigenMenu, RefusalsAndCancelsShowNoMode) {
  struct Case {
    const char* name;
    std::string script;
    bool calculated;
  };
  const Case cases[] = {{"cancelled", "text 2\nkey Esc\n", true},
                        {"not_calculated", "text 1\nkey Enter\n", false},
                        {"gravity_zero", "text 2\n" + Number("0") + "key Enter\n", true}};
  for (const Case& c : cases) {
    const MenuRun run = Play(c.script, c.calculated);
    EXPECT_FALSE(run.shown.has_value()) << c.name;
    EXPECT_EQ(run.redraws, 0) << c.name;
    EXPECT_EQ(run.title, Cp("Устойчивость и колебания"_cp)) << c.name;
    EXPECT_EQ(run.nextItem, Cp("Следующая форма"_cp)) << c.name;
  }
}

TEST(MainMenuEigen, ItemSevenOpensTheMenu) {
  FrameModel model(kPlaneFrame);
  storage::MatrixStore store(kPlaneFrame.store, storage::kDefaultHeapBudget);
  ui::testing::HeadlessScreen s("text 7\n");
  DisplaySettings settings;
  std::ostringstream lines;
  MainMenu menu(model, settings, store, s.screen, lines);
  int opened = 0;
  menu.eigenAnalyses = [&opened] {
    ++opened;
    return kEndProgram;
  };
  EXPECT_EQ(menu.Run(0), kEndProgram);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(s.screen.MenuItem(7), Cp("Устойчивость и колебания"_cp));
}

}  // namespace
}  // namespace frame::testing
