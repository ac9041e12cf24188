// The main menu's second-order item: the set shown chooses the load case or combination, the
// results come up as a set of their own with the verdict, and a frame that loses its stability
// keeps the linear results shown.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "base/code_page.h"
#include "frame/app/main_menu.h"
#include "frame/app/result_sets.h"
#include "frame_builder.h"
#include "platform/program_end.h"
#include "recording_host.h"
#include "screen_fixture.h"
#include "solver/calculation.h"
#include "solver/second_order_paths.h"
#include "solver/second_order_text.h"

namespace frame {
namespace {

// A plane cantilever column 400 high in four bars: case 1 pushes its top sideways and presses it
// down, case 2 presses it down only, by press times the Euler load of the column.
FrameModel Column(double press) {
  solver::testing::FrameBuilder b(kPlaneFrame, 21000);
  for (int i = 0; i <= 4; ++i) b.Node(0, 100.0f * i);
  for (int i = 1; i <= 4; ++i) b.Bar(i, i + 1, {10, 0, 500, 0});
  b.Fix(1);
  FrameModel m = b.model();
  m.Reserve(5, 4, 0, 3, 2, 1);
  m.nlc = 2;
  const float euler = float(std::numbers::pi * std::numbers::pi * 21000 * 500 / (4 * 400 * 400));
  m.load(1, EquationNumber(3, 5, 1)) = 2;
  m.load(1, EquationNumber(3, 5, 2)) = m.load(2, EquationNumber(3, 5, 2)) = float(-press) * euler;
  m.combinations = {{std::string("ДВА"_cp), {{1, 1}, {1.5, 2}}}};
  return m;
}

// The second-order results of the same column, calculated apart.
solver::SecondOrderResults Expected(double press, const std::vector<double>& factors) {
  FrameModel m = Column(press);
  storage::MatrixStore store(kPlaneFrame.store, storage::kDefaultHeapBudget);
  store.Allocate();
  solver::testing::RecordingHost host;
  solver::CalculationResults linear;
  EXPECT_EQ(solver::RunCalculation(m, store, host, &linear).result, solver::CalculationResult::Solved);
  return solver::RunSecondOrder(m, store, linear, factors, host);
}

struct ItemRun {
  FrameModel model;
  DisplaySettings settings;
};

// Item 8 with the set at `position` of the result sets shown (the model's case when it is one);
// the run ends at the wait after the verdict, which must be that of `expected`.
ItemRun RunItem(double press, int position, const solver::SecondOrderResults& expected) {
  ItemRun run{Column(press), {}};
  const ResultSets sets(run.model);
  if (const int c = sets.LoadCase(position); c > 0)
    run.model.currentLoadCase = static_cast<std::int16_t>(c);
  else
    run.settings.shown = sets.Built(position);
  storage::MatrixStore store(kPlaneFrame.store, storage::kDefaultHeapBudget);
  store.Allocate();
  ui::testing::HeadlessScreen s("text 8\n");
  std::ostringstream lines;
  MainMenu menu(run.model, run.settings, store, s.screen, lines);
  EXPECT_THROW(menu.Run(0), platform::ProgramEnd);
  EXPECT_EQ(s.screen.MenuItem(8), std::string("Расчет второго порядка"_cp));
  const solver::SecondOrderText said = solver::DescribeSecondOrder(expected);
  EXPECT_TRUE(s.TextAreaShows({std::string("Расчет второго порядка: "_cp) + said.headline, said.detail}));
  return run;
}

struct ChoiceCase {
  const char* name;
  int position;  // among the result sets
  std::vector<double> factors;
  const char* title;
};

TEST(SecondOrderItem, AnalysesTheSetShownAndShowsItsResults) {
  const ChoiceCase cases[] = {
      {"load case 1", 0, {1, 0}, "2-й порядок: Нагружение 1"},
      {"combination", 2, {1, 1.5}, "2-й порядок: Сочетание ДВА"},
      // The envelope is neither: the model's current load case is taken.
      {"envelope", 3, {1, 0}, "2-й порядок: Нагружение 1"},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const solver::SecondOrderResults second = Expected(0.3, c.factors);
    ASSERT_EQ(second.verdict, solver::SecondOrderVerdict::Converged);
    const ItemRun run = RunItem(0.3, c.position, second);
    ASSERT_FALSE(ShowsModelCase(run.model, run.settings.shown));
    EXPECT_EQ(run.settings.shown->title, std::string(text::Utf8ToCp866(c.title)));
    const std::vector<double>& expected = second.results.displacement;
    const LoadCase& shown = run.settings.shown->values;
    const std::size_t top = EquationNumber(3, 5, 1) - 1;
    EXPECT_FLOAT_EQ(shown.displacement[top], float(expected[top]));
    // Above the linear sway of the same loads, and with their loads.
    double linear = 0, load = 0;
    for (int k = 1; k <= 2; ++k) {
      linear += c.factors[std::size_t(k - 1)] * run.model.displacement(k, int(top) + 1);
      load += c.factors[std::size_t(k - 1)] * run.model.load(k, EquationNumber(3, 5, 2));
    }
    EXPECT_GT(shown.displacement[top], 1.2 * linear);
    EXPECT_FLOAT_EQ(shown.load[EquationNumber(3, 5, 2) - 1], float(load));
  }
}

TEST(SecondOrderItem, AFrameThatLosesItsStabilityKeepsTheLinearResultsShown) {
  // Case 1 alone presses with 0.7 of the Euler load, the combination with 1.75 of it.
  const solver::SecondOrderResults lost = Expected(0.7, {1, 1.5});
  ASSERT_EQ(lost.verdict, solver::SecondOrderVerdict::LostStiffness);
  const ItemRun stable = RunItem(0.7, 0, Expected(0.7, {1, 0})), unstable = RunItem(0.7, 2, lost);
  EXPECT_FALSE(ShowsModelCase(stable.model, stable.settings.shown));
  EXPECT_TRUE(ShowsModelCase(unstable.model, unstable.settings.shown));
  EXPECT_NE(unstable.model.displacement(1, EquationNumber(3, 5, 1)), 0) << "the statics were calculated";
}

}  // namespace
}  // namespace frame
