/*
 * Dispatches the main menu's keys to the parts plugged in as callbacks and runs the two
 * calculations itself. Both calculations go through Statics, which checks the model, solves it and
 * returns a key only when the item has to stop there. Keys travel back through Run: a key read
 * after a summary can open the next item without the menu being shown, and a key a part ended with
 * either leads back to the menu or is returned to the caller. A set built in memory is dropped
 * once new results exist, and the scales are fitted before the redraw that uses them.
 */
#include "frame/app/main_menu.h"

#include <optional>

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "base/message_host.h"
#include "frame/app/scale_fit.h"
#include "frame/app/screen_calculation_host.h"
#include "frame/app/second_order_set.h"
#include "solver/calculation.h"
#include "solver/largest_translation.h"
#include "solver/second_order_paths.h"
#include "solver/second_order_text.h"
#include "ui/key_codes.h"

namespace frame {
namespace {

using ui::key::kCtrlZ;

// Any other key from a part makes Run return that key to its caller.
bool GoesBackToTheMenu(std::uint8_t key) { return ui::key::Finishes(key) || ui::key::Cancels(key) || key == kCtrlZ; }

// A key that chooses a main menu item at once, as on the menu itself.
bool ChoosesAnItem(std::uint8_t key) { return key == kCtrlZ || (key >= '1' && key < '1' + kMainMenuItems); }
// After a refusal only Ctrl-Z goes on, to the File menu.
std::uint8_t OnlyCtrlZ(std::uint8_t key) { return key == kCtrlZ ? kCtrlZ : 0; }

}  // namespace

std::string CalculationSummary(const FrameModel& model, const solver::CaseResults& results) {
  const solver::LargestDisplacement largest = solver::LargestTranslation(model, results.displacement);
  return std::string("Наибольшее перемещение "_cp) + text::FormatScientific(largest.value, 3) +
         std::string(" в узле "_cp) + text::FormatInt(largest.node, 0) + std::string(", невязка "_cp) +
         text::FormatScientific(results.residual, 3);
}

MainMenu::MainMenu(FrameModel& model, DisplaySettings& settings, storage::MatrixStore& store, ui::TextScreen& screen,
                   std::ostream& lines)
    : model_(model), settings_(settings), store_(store), screen_(screen), lines_(lines) {
  // Placeholders keep every callback callable: calling an empty std::function would throw.
  schemeEditor = resultsBrowser = resultSets = eigenAnalyses = [this] { return NotBuiltYet(); };
  fileMenu = [this](std::uint8_t) { return NotBuiltYet(); };
  redraw = [] {};
}

std::uint8_t MainMenu::NotBuiltYet() {
  base::Alert(screen_, "Реализовано в другой версии программы"_cp);
  return ui::key::kEnter;
}

std::optional<std::uint8_t> MainMenu::Statics(solver::CalculationResults& results) {
  // The checks run before the solver starts: first the node count the store can hold, then a model
  // without equations. Either refusal waits for a key, so the message can be read before the menu
  // covers it.
  if (model_.nn > store_.NodeCapacity()) {
    screen_.ShowMessage(0, "***   Много узлов. Для расчета используйте автономную программу   ***"_cp);
    return OnlyCtrlZ(screen_.Device().ReadKey());
  }
  if (model_.Equations() == 0) {
    screen_.ShowMessage(0, "Схема пуста: нет узлов, рассчитывать нечего"_cp);
    return OnlyCtrlZ(screen_.Device().ReadKey());
  }
  screen_.ShowMessage(0, "Расчет..."_cp);
  ScreenCalculationHost host(screen_, lines_);
  const solver::CalculationOutcome outcome = solver::RunCalculation(model_, store_, host, &results);
  const bool solved = outcome.result == solver::CalculationResult::Solved;
  if (solved) {
    // Dropped before the fit, so that the scales are sized to the new results and not to the old
    // set.
    settings_.shown.reset();  // a set built from the earlier results
    FitScales(model_, settings_);
  }
  redraw();
  // Here 0 means not solved, back to the menu, while the empty value below means solved, go on.
  // The two must not be mixed up: a caller tests whether there is a value, not whether it is zero.
  if (!solved) return 0;
  return std::nullopt;
}

std::uint8_t MainMenu::KeyAfterSummary() {
  std::uint8_t key = 0;
  while (key == 0) key = screen_.ReadCommandKey();
  return ChoosesAnItem(key) ? key : 0;
}

std::uint8_t MainMenu::Calculate() {
  solver::CalculationResults results;
  if (const std::optional<std::uint8_t> refused = Statics(results)) return *refused;
  // Load cases are numbered from 1 and the results from 0, so case 1 is read at index 0.
  screen_.ShowMessage(0, text::Cp866View(CalculationSummary(
                             model_, results.cases[static_cast<std::size_t>(model_.ShownLoadCase() - 1)])));
  return KeyAfterSummary();
}

std::uint8_t MainMenu::SecondOrder() {
  // Chosen before the statics show the model's load case again.
  const SecondOrderSet set = ChooseSecondOrderSet(model_, settings_.shown);
  solver::CalculationResults results;
  if (const std::optional<std::uint8_t> refused = Statics(results)) return *refused;
  screen_.ShowMessage(0, "Расчет второго порядка..."_cp);
  ScreenCalculationHost host(screen_, lines_);
  // The second-order run starts from the linear results that Statics has just filled in, so it
  // cannot be moved ahead of them.
  const solver::SecondOrderResults r = solver::RunSecondOrder(model_, store_, results, set.factors, host);
  // With any other verdict the shown set stays empty after Statics, and the picture keeps the
  // linear results of the model's load case.
  if (r.verdict == solver::SecondOrderVerdict::Converged) {
    settings_.shown = SecondOrderShown(model_, set, r.results);
    FitScales(model_, settings_);
    redraw();
  }
  const solver::SecondOrderText said = solver::DescribeSecondOrder(r);
  screen_.ShowMessage(0, text::Cp866View(std::string("Расчет второго порядка: "_cp) + said.headline));
  screen_.ShowMessage(1, text::Cp866View(said.detail));
  return KeyAfterSummary();
}

void SetMainMenuItems(ui::TextScreen& screen, const Variant& variant, const DisplaySettings& settings) {
  screen.SetMenuItem(0, variant.menuTitle);
  screen.SetMenuItem(1, "Схема"_cp);
  screen.SetMenuItem(2, "Расчет"_cp);
  screen.SetMenuItem(3, "Результаты"_cp);
  screen.SetMenuItem(4, "Файл"_cp);
  screen.SetMenuItem(5, settings.diagramSide > 0 ? "Эпюра M на сжатых волокнах"_cp : "Эпюра M на растянутых волокнах"_cp);
  screen.SetMenuItem(6, "Нагружения и сочетания"_cp);
  screen.SetMenuItem(7, "Устойчивость и колебания"_cp);
  screen.SetMenuItem(8, "Расчет второго порядка"_cp);
}

std::uint8_t MainMenu::Run(std::uint8_t key) {
  // Of the incoming keys only Ctrl-Z acts at once; any other is overwritten by the menu's answer.
  bool chosen = key == kCtrlZ;
  for (;;) {
    if (!chosen) {
      SetMainMenuItems(screen_, model_.variant(), settings_);
      key = screen_.RunMenu(kMainMenuItems);
    }
    // Cleared on every pass, so that a key carried over is used once and the menu appears next
    // time.
    chosen = false;
    std::uint8_t returned;
    switch (key) {
      case kCtrlZ:
      case '4':
        returned = fileMenu(key);
        if (returned == kEndProgram) return kEndProgram;
        break;
      case '1':
        returned = schemeEditor();
        // The edited model is drawn at scales fitted to it, unless the user typed them.
        if (FitScales(model_, settings_)) redraw();
        break;
      case '3':
        returned = resultsBrowser();
        break;
      case '6':
        returned = resultSets();
        break;
      case '7':
        returned = eigenAnalyses();
        break;
      case '2':
        key = Calculate();
        // A key read after the summary is dispatched on the next pass: '3' opens the results
        // straight away, 0 shows the menu.
        chosen = key != 0;
        // The calculations and the diagram side leave returned unset, so they must skip the test
        // below the switch.
        continue;
      case '8':
        key = SecondOrder();
        chosen = key != 0;
        continue;
      case '5':
        settings_.FlipDiagramSide();
        redraw();
        continue;
      default:
        return key;
    }
    if (!GoesBackToTheMenu(returned)) return returned;
    key = returned;
    // Ctrl-Z from a part goes on to the File menu; the other keys that get this far only bring the
    // main menu back.
    chosen = returned == kCtrlZ;
  }
}

}  // namespace frame
