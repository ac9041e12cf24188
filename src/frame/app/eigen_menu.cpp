/*
 * Runs the buckling and vibration analyses for the loads of the set shown and displays their mode
 * shapes as if they were displacements. Both analyses turn that set into one factor per load case,
 * and a successful one hands its modes to Found, which keeps them and shows the first. ShowMode
 * writes a shape into the shared display settings, where the drawing finds it. Whether a mode is
 * still the set on display is told by comparing titles, since other menus may replace that set.
 */
#include "frame/app/eigen_menu.h"

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "base/message_host.h"
#include "frame/app/scale_fit.h"
#include "frame/app/screen_calculation_host.h"
#include "frame/app/shown_results.h"
#include "solver/buckling.h"
#include "solver/natural_frequencies.h"

namespace frame {
namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

}  // namespace

EigenMenu::EigenMenu(FrameModel& model, DisplaySettings& settings, ui::TextScreen& screen, ui::Prompts& prompts,
                     std::ostream& lines)
    : model_(model), settings_(settings), screen_(screen), prompts_(prompts), lines_(lines) {}

void EigenMenu::SetMenu() {
  // Row 0 names the mode shown, with its factor or its frequency and period.
  screen_.SetMenuItem(0, ShowsMode() ? settings_.shown->title : std::string("Устойчивость и колебания"_cp));
  screen_.SetMenuItem(1, "Критические нагрузки"_cp);
  screen_.SetMenuItem(2, "Собственные частоты"_cp);
  // mode_ counts from 0 and the label from 1: mode_ 1 of three modes reads as 2 of 3.
  screen_.SetMenuItem(3, modes_.values.empty() ? std::string("Следующая форма"_cp)
                                               : std::string("Следующая форма: "_cp) + text::FormatInt(static_cast<int>(mode_ + 1), 0) +
                                                     std::string(" из "_cp) +
                                                     text::FormatInt(static_cast<int>(modes_.values.size()), 0));
}

// Gives one factor per load case, in case order. A shown combination is recognised by its title; a
// set that matches none, such as a mode shape, falls back to the model's own load case: case 2 of
// 3 gives 0, 1, 0.
solver::LoadFactors EigenMenu::ShownFactors() const {
  if (!ShowsModelCase(model_, settings_.shown))
    for (const Combination& c : model_.combinations)
      if (settings_.shown->title == std::string("Сочетание "_cp) + c.name) {
        // A combination shown is one that can be formed from the model's cases.
        solver::LoadFactors factors = solver::FactorsOf(c.terms);
        // Callers index the factors up to nlc, so cases beyond the combination's terms need an
        // explicit 0.
        factors.resize(At(model_.nlc), 0);
        return factors;
      }
  const int c = model_.ShownLoadCase();
  solver::LoadFactors factors(At(model_.nlc), 0);
  factors[At(c - 1)] = 1;
  return factors;
}

void EigenMenu::Buckling() {
  const solver::LoadFactors factors = ShownFactors();
  // The axial forces of the last calculation, as the tables hold them.
  std::vector<double> axial(At(model_.nb), 0);
  // Axial forces of linear cases add up by their factors: n of -100 and -40 with factors 1.2 and
  // 0.5 give -120 - 20 = -140.
  for (int c = 1; c <= model_.nlc; ++c)
    for (int p = 1; p <= model_.nb; ++p) axial[At(p - 1)] += factors[At(c - 1)] * model_.loadCase(c).barResults[At(p - 1)].n;
  screen_.ShowMessage(0, "Расчет..."_cp);
  ScreenCalculationHost host(screen_, lines_);
  Found(solver::BucklingFactors(model_, axial, kBucklingModesShown, host), false);
}

void EigenMenu::Frequencies() {
  if (prompts_.PromptNumber("Ускорение g, единиц длины в с^2 ="_cp, gravity_) == ui::PromptStatus::kCancelled) return;
  // Written as a negation so that a NaN is refused as well as zero and negative values.
  if (!(gravity_ > 0)) {
    base::Alert(screen_, "Ускорение g должно быть больше 0"_cp);
    return;
  }
  const solver::LoadFactors factors = ShownFactors();
  screen_.ShowMessage(0, "Расчет..."_cp);
  ScreenCalculationHost host(screen_, lines_);
  Found(solver::NaturalFrequencies(model_, factors, gravity_, kFrequencyModesShown, host), true);
}

void EigenMenu::Found(solver::EigenResults results, bool frequencies) {
  // Without a result the modes of the earlier analysis, and the set on display, stay as they were.
  if (results.outcome != solver::EigenOutcome::Found) return;
  modes_ = std::move(results);
  // Must be set before ShowMode, because the title it builds depends on the kind of mode.
  frequencies_ = frequencies;
  ShowMode(0);
}

std::string EigenMenu::ModeTitle(std::size_t j) const {
  const double value = modes_.values[j];
  // Short enough for the menu's title row of the smallest window.
  std::string title = std::string("Форма "_cp) + text::FormatInt(static_cast<int>(j + 1), 0) + ": ";
  if (!frequencies_) return title + std::string("коэффициент "_cp) + text::FormatScientific(value, 3);
  // The period is the inverse of the frequency: f = 2.5 gives T = 0.4.
  return title + "f=" + text::FormatScientific(value, 3) + std::string(" Гц, T="_cp) +
         text::FormatScientific(1 / value, 3) + std::string(" с"_cp);
}

void EigenMenu::ShowMode(std::size_t j) {
  // Wraps around after the last mode: with three modes, j = 3 shows the first again. There must be
  // at least one mode, or the remainder would divide by zero.
  mode_ = j % modes_.values.size();
  ShownResults shown{ModeTitle(mode_), BlankCase(model_), std::nullopt};
  const std::vector<double>& shape = modes_.shapes[mode_];
  // The shape and the blank case may differ in length, so the copy stops at the shorter;
  // displacements beyond it keep their blank values.
  for (std::size_t e = 0; e < shape.size() && e < shown.values.displacement.size(); ++e)
    shown.values.displacement[e] = static_cast<float>(shape[e]);
  settings_.shown = std::move(shown);
  FitScales(model_, settings_);
  redraw();
}

bool EigenMenu::ShowsMode() const {
  return !modes_.values.empty() && !ShowsModelCase(model_, settings_.shown) && settings_.shown->title == ModeTitle(mode_);
}

std::uint8_t EigenMenu::Run() {
  for (;;) {
    SetMenu();
    const std::uint8_t key = screen_.RunMenu(3);
    switch (key) {
      case '1': Buckling(); break;
      case '2': Frequencies(); break;
      case '3':
        // The next mode of the last analysis; the first again when another set was chosen since.
        if (!modes_.values.empty()) ShowMode(ShowsMode() ? mode_ + 1 : 0);
        break;
      default: return key;
    }
  }
}

}  // namespace frame
