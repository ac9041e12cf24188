#include "frame/app/main_menu.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/code_page.h"
#include "frame/app/scheme_edits.h"
#include "platform/program_end.h"
#include "recording_host.h"
#include "screen_fixture.h"
#include "ui/key_codes.h"
#include "solver/calculation.h"

namespace frame {
namespace {

TEST(MainMenuCalculation, AnEmptySchemeIsRefusedAndTheKeyReadGoesOn) {
  for (const Variant* v : {&kSpaceFrame, &kPlaneFrame}) {
    ui::testing::HeadlessScreen s("text 2\n");
    FrameModel model(*v);
    DisplaySettings settings;
    storage::MatrixStore store(v->store, storage::kDefaultHeapBudget);
    store.Allocate();
    std::ostringstream lines;
    MainMenu menu(model, settings, store, s.screen, lines);
    int redraws = 0;
    menu.redraw = [&] { ++redraws; };
    EXPECT_THROW(menu.Run(0), platform::ProgramEnd);
    EXPECT_TRUE(s.TextAreaShows({"Схема пуста: нет узлов, рассчитывать нечего"_cp})) << v->name;
    EXPECT_EQ(redraws, 0) << "nothing was calculated to show";

    // The key read after the refusal is the menu's: Ctrl-Z opens the File menu.
    ui::testing::HeadlessScreen z("text 2\nkey Ctrl+Z\n");
    MainMenu again(model, settings, store, z.screen, lines);
    std::uint8_t openedWith = 0;
    again.fileMenu = [&](std::uint8_t key) {
      openedWith = key;
      return kEndProgram;
    };
    EXPECT_EQ(again.Run(0), kEndProgram);
    EXPECT_EQ(openedWith, 26);
  }
}

// A plane cantilever 300 long, fixed at node 1, pulled down at node 2.
FrameModel Cantilever() {
  FrameModel model(kPlaneFrame);
  AppendNode(model, {0, 0, 0});
  AppendNode(model, {300, 0, 0});
  AppendBar(model, 1, 2, {10, 0, 1000, 0});
  for (int d = 1; d <= 3; ++d) AppendSupport(model, 1, d);
  const float loads[] = {0, -10, 0};
  SetNodeLoads(model, 2, loads);
  return model;
}

TEST(MainMenuCalculation, SummaryNamesTheNodeThatMovesMostAndTheResidual) {
  const FrameModel model = Cantilever();
  solver::CaseResults results;
  results.displacement = {0, 0, 0, 0.3, -0.4, 0.01};
  results.residual = 2.5e-16;
  EXPECT_EQ(CalculationSummary(model, results),
            std::string("Наибольшее перемещение 5.000e-01 в узле 2, невязка 2.500e-16"_cp));
}

TEST(MainMenuCalculation, ASolvedModelIsFittedAndEndsWithItsSummary) {
  FrameModel model = Cantilever();
  FrameModel expected = Cantilever();
  storage::MatrixStore store(kPlaneFrame.store, storage::kDefaultHeapBudget);
  store.Allocate();
  solver::testing::RecordingHost host;
  solver::CalculationResults results;
  solver::RunCalculation(expected, store, host, &results);

  // The key after the summary chooses the item at once: "3" opens the results.
  ui::testing::HeadlessScreen s("text 2\ntext 3\n");
  DisplaySettings settings;
  std::ostringstream lines;
  MainMenu menu(model, settings, store, s.screen, lines);
  int redraws = 0, browsed = 0;
  menu.redraw = [&] { ++redraws; };
  menu.resultsBrowser = [&] {
    ++browsed;
    EXPECT_TRUE(s.TextAreaShows({CalculationSummary(expected, results.cases[0])}));
    return kEndProgram;
  };
  EXPECT_EQ(menu.Run(0), kEndProgram);
  EXPECT_EQ(browsed, 1);
  EXPECT_EQ(redraws, 1);
  // The arrow of the load and of the reaction, 10 each, is a tenth of the 300 long model:
  // 30 / 10, rounded to 2.
  EXPECT_FLOAT_EQ(settings.forceScale, 2);
  EXPECT_NE(settings.mScale, DisplaySettings{}.mScale);
}

// Item 6 opens the result sets; a calculation shows the model's load case again, since a set
// built in memory holds the earlier results.
TEST(MainMenuResultSets, ItemSixOpensThemAndACalculationShowsTheLoadCaseAgain) {
  FrameModel model = Cantilever();
  storage::MatrixStore store(kPlaneFrame.store, storage::kDefaultHeapBudget);
  store.Allocate();
  ui::testing::HeadlessScreen s("text 6\ntext 2\ntext 6\n");
  DisplaySettings settings;
  settings.shown = ShownResults{"", BlankCase(model), std::nullopt};
  std::ostringstream lines;
  MainMenu menu(model, settings, store, s.screen, lines);
  std::vector<bool> shownAtOpening;
  menu.resultSets = [&] {
    shownAtOpening.push_back(settings.shown.has_value());
    return shownAtOpening.size() == 2 ? kEndProgram : ui::key::kEscape;
  };
  EXPECT_EQ(menu.Run(0), kEndProgram);
  EXPECT_EQ(shownAtOpening, (std::vector<bool>{true, false}));
  EXPECT_EQ(s.screen.MenuItem(6), std::string("Нагружения и сочетания"_cp));
}

TEST(MainMenuScheme, AnEditedModelIsRedrawnAtScalesFittedToIt) {
  // Two visits to the editor: the first adds a load, the second changes nothing.
  ui::testing::HeadlessScreen s("text 1\ntext 1\ntext 4\n");
  FrameModel model = Cantilever();
  DisplaySettings settings;
  settings.TypeMomentScale(0.5f);
  storage::MatrixStore store(kPlaneFrame.store, storage::kDefaultHeapBudget);
  std::ostringstream lines;
  MainMenu menu(model, settings, store, s.screen, lines);
  int redraws = 0, edits = 0;
  menu.redraw = [&] { ++redraws; };
  menu.schemeEditor = [&] {
    if (++edits == 1) {
      const float loads[] = {60, 0, 7};
      SetNodeLoads(model, 2, loads);
    }
    return ui::key::kEnter;
  };
  menu.fileMenu = [](std::uint8_t) { return kEndProgram; };
  EXPECT_EQ(menu.Run(0), kEndProgram);
  EXPECT_EQ(edits, 2);
  EXPECT_EQ(redraws, 1) << "only the edit that changed a scale redraws";
  EXPECT_FLOAT_EQ(settings.forceScale, 0.5f);  // a tenth of 300 over 60
  EXPECT_FLOAT_EQ(settings.momentScale, 0.5f) << "typed, so kept";
}

}  // namespace
}  // namespace frame
