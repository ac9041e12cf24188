/*
 * Runs the menu that steps through the result sets and adds, lists and deletes combinations. What
 * is shown is either a load case of the model, with settings_.shown empty, or a set built in
 * memory and kept there; Show makes that choice, then fits the scales and redraws. A ResultSets
 * object is made afresh for each use, because defining or deleting a combination moves the
 * positions. For the same reason a set is found again by its title after a change.
 */
#include "frame/app/result_sets_menu.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "frame/app/result_sets.h"
#include "frame/app/scale_fit.h"
#include "solver/combination_results.h"
#include "ui/key_codes.h"

namespace frame {
namespace {

// The rows a page of the list takes.
constexpr int kListRows = 4;

}  // namespace

ResultSetsMenu::ResultSetsMenu(FrameModel& model, DisplaySettings& settings, ui::TextScreen& screen,
                               ui::Prompts& prompts)
    : model_(model), settings_(settings), screen_(screen), prompts_(prompts) {}

void ResultSetsMenu::SetMenu() {
  // Row 0 names the set shown: the items' columns are too narrow for a combination's name.
  screen_.SetMenuItem(0, std::string("Показано: "_cp) + ShownTitle(model_, settings_.shown));
  screen_.SetMenuItem(1, "Показать следующее"_cp);
  screen_.SetMenuItem(2, "Новое сочетание"_cp);
  screen_.SetMenuItem(3, std::string("Список сочетаний "_cp) + text::FormatInt(std::ssize(model_.combinations), 3));
  screen_.SetMenuItem(4, "Удалить сочетание"_cp);
}

// Gives -1 for a set that this menu did not build, so that stepping on from it by one starts at
// position 0.
int ResultSetsMenu::ShownPosition() const {
  if (ShowsModelCase(model_, settings_.shown)) return model_.ShownLoadCase() - 1;
  return ShowsOwnSet() ? position_ : -1;
}

// The title is compared because settings_.shown may hold a set put there by other code, for which
// position_ means nothing.
bool ResultSetsMenu::ShowsOwnSet() const {
  return !ShowsModelCase(model_, settings_.shown) && settings_.shown->title == builtTitle_;
}

// Searches only past the load cases; when the title is no longer there, the model's own case is
// shown instead.
void ResultSetsMenu::ShowTitled(const std::string& title) {
  const ResultSets sets(model_);
  for (int p = model_.nlc; p < sets.Count(); ++p)
    if (sets.Title(p) == title) return Show(p);
  Show(model_.ShownLoadCase() - 1);
}

void ResultSetsMenu::Show(int position) {
  const ResultSets sets(model_);
  // Wraps round after the last set: position 5 of 5 becomes 0. The max keeps the division from
  // being by zero when there are no sets.
  position = position % std::max(sets.Count(), 1);
  if (const int c = sets.LoadCase(position); c > 0 || sets.Count() == 0) {
    // With no sets at all the current load case is still set to 1, as it counts from 1.
    model_.currentLoadCase = static_cast<std::int16_t>(std::max(c, 1));
    settings_.shown.reset();
  } else {
    settings_.shown = sets.Built(position);
    position_ = position;
    builtTitle_ = settings_.shown->title;
  }
  // The scales depend on the set shown, so they are fitted after the switch and before the redraw.
  FitScales(model_, settings_);
  redraw();
}

void ResultSetsMenu::Tell(text::Cp866View message) { screen_.AlertWholeKey(message); }

// The text must parse, use only load cases that exist and bear a new name before the model is
// changed; each refusal shows its message and returns.
void ResultSetsMenu::Define() {
  if (!prompts_.PromptTextOrCancel("Сочетание ИМЯ=1.35*1+1.5*2 :"_cp, typed_)) return;
  Combination c;
  std::string error;
  if (!ParseCombination(typed_, c, error)) return Tell(text::Cp866View(text::Utf8ToCp866(error)));
  if (const std::optional<std::string> missing = solver::MissingLoadCase(c, model_.nlc))
    return Tell(text::Cp866View(text::Utf8ToCp866(*missing)));
  // Names must differ because ShowTitled finds a combination by its title, and would stop at the
  // first of two alike.
  if (std::any_of(model_.combinations.begin(), model_.combinations.end(),
                  [&](const Combination& earlier) { return earlier.name == c.name; }))
    return Tell(text::Cp866View(std::string("Сочетание "_cp) + c.name + std::string(" уже есть"_cp)));
  model_.combinations.push_back(std::move(c));
  typed_.clear();  // a refused text stays to be corrected, an accepted one is done
  // The new one is shown at once.
  ShowTitled(std::string("Сочетание "_cp) + model_.combinations.back().name);
}

void ResultSetsMenu::List() {
  const std::vector<Combination>& all = model_.combinations;
  if (all.empty()) return Tell("Сочетаний нет"_cp);
  // Nine combinations make pages of 4, 4 and 1, each waiting for a key; a cancelling key ends the
  // list early.
  for (std::size_t first = 0; first < all.size(); first += kListRows) {
    for (std::size_t k = first; k < std::min(all.size(), first + kListRows); ++k) {
      std::string row = text::FormatInt(static_cast<int>(k + 1), 3) + " " + CombinationText(all[k]);
      // A combination that can't be formed has no place among the result sets, but is listed here
      // with the reason, under the number by which it can be deleted.
      if (const std::optional<std::string> missing = solver::MissingLoadCase(all[k], model_.nlc))
        row += " (" + text::Utf8ToCp866(*missing) + ")";
      screen_.ShowMessage(static_cast<int>(k - first), text::Cp866View(row));
    }
    if (ui::key::Cancels(screen_.ReadWholeKey())) return;
  }
}

void ResultSetsMenu::Delete() {
  const auto count = static_cast<int>(model_.combinations.size());
  if (count == 0) return Tell("Сочетаний нет"_cp);
  // The last number typed is offered again, brought into range first: 5 with three combinations
  // left becomes 3.
  lastDeleted_ = static_cast<std::int16_t>(std::clamp<int>(lastDeleted_, 1, count));
  const std::string title = std::string("Сочетаний "_cp) + text::FormatInt(count, 3) + std::string(" Номер ="_cp);
  if (prompts_.PromptInteger(title, lastDeleted_) != ui::PromptStatus::kEntered) return;
  // The number entered may be out of range, and erasing with it would reach outside the vector.
  if (lastDeleted_ < 1 || lastDeleted_ > count) return;
  model_.combinations.erase(model_.combinations.begin() + (lastDeleted_ - 1));
  // A set of this menu is made again without it (the envelope), or gives way to the model's
  // case when it was the one deleted.
  if (ShowsOwnSet()) ShowTitled(settings_.shown->title);
}

// The items are set anew on each pass, since every choice can change the title shown or the count.
// A key other than 1 to 4 ends the menu and is returned to the caller.
std::uint8_t ResultSetsMenu::Run() {
  for (;;) {
    SetMenu();
    const std::uint8_t key = screen_.RunMenu(4);
    switch (key) {
      case '1': Show(ShownPosition() + 1); break;
      case '2': Define(); break;
      case '3': List(); break;
      case '4': Delete(); break;
      default: return key;
    }
  }
}

}  // namespace frame
