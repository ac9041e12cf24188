// The supports: their size in the drawing, then each support's node, direction, prescribed
// displacement and reaction.

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "frame/app/app_variant.h"
#include "frame/app/results_browser.h"

namespace frame {
namespace {

using text::FormatInt;
using text::FormatReal;

// Prescribed rotations are held in radians and shown in degrees: 0.01 appears as 0.57296.
constexpr double kDegreesPerRadian = 57.295779;

constexpr char kAxes[] = {'X', 'Y', 'Z'};

// The direction indexes kAxes without a check, so it must be 1 to 3; both callers test it first.
// The reaction arrives already formatted.
std::string TranslationRow(int direction, float prescribed, const std::string& reaction) {
  const char axis = kAxes[direction - 1];
  return std::string("Смещение по "_cp) + axis + "= " + FormatReal(prescribed, 10, 5) +
         std::string("   Реакция по "_cp) + axis + "= " + reaction;
}

}  // namespace

std::string SpaceSupportRow(int d, float prescribed, const std::string& reaction) {
  if (d >= 1 && d <= 3) return TranslationRow(d, prescribed, reaction);
  // Directions 4 to 6 are rotations about X, Y and Z, and anything outside 1 to 6 gives an empty
  // row. Direction 5 takes kAxes[1], naming the axis Y and the moment My, with the letter lowered
  // by the shift from 'A' to 'a'.
  if (d < 4 || d > 6) return {};
  const char axis = kAxes[d - 4];
  return std::string("Угол поворота вокруг оси "_cp) + axis + "= " + FormatReal(prescribed * kDegreesPerRadian, 10, 5) +
         std::string("   Момент M"_cp) + static_cast<char>(axis - 'A' + 'a') + "= " + reaction;
}

// The plane frame's one rotation takes every direction other than the two translations.
std::string PlaneSupportRow(int d, float prescribed, const std::string& reaction) {
  if (d >= 1 && d <= 2) return TranslationRow(d, prescribed, reaction);
  return std::string("Угол поворота = "_cp) + FormatReal(prescribed * kDegreesPerRadian, 10, 5) +
         std::string("   Момент = "_cp) + reaction;
}

std::array<std::string, 2> ResultsBrowser::SupportRows(int support) const {
  const int dof = model_.dof();
  const int e = model_.support(support).equation;
  // Equations are numbered from 1, dof to a node. With dof 6, equation 15 gives node 14 / 6 + 1 =
  // 3 and direction 14 % 6 + 1 = 3.
  const int node = (e - 1) / dof + 1;
  const int d = (e - 1) % dof + 1;
  const LoadCase& c = ShownCase(model_, settings_.shown);
  const float prescribed = c.supportDisplacement[static_cast<std::size_t>(support - 1)];
  const std::string reaction = FormatReal(c.reaction[static_cast<std::size_t>(support - 1)], 10, 2);
  std::string head = std::string("Опора "_cp) + FormatInt(support, 5) + std::string(" Узел "_cp) +
                     FormatInt(node, 5) + std::string(" Направление "_cp) + FormatInt(d, 5);
  return {head, app_.supportRow(d, prescribed, reaction)};
}

void ResultsBrowser::Supports() {
  PromptScale("Размеры опор"_cp, settings_.supportSize, [this](float size) { settings_.TypeSupportSize(size); });
  redraw();
  // The prompt offers the support shown last time. A number that does not fit the present model is
  // replaced by the last support.
  if (lastSupport_ < 1 || lastSupport_ > model_.ns) lastSupport_ = model_.ns;
  for (;;) {
    const std::string title =
        std::string("Опор "_cp) + FormatInt(model_.ns, 3) + std::string(" Номер опоры ="_cp);
    if (prompts_.PromptInteger(title, lastSupport_) == ui::PromptStatus::kCancelled) return;
    // A number out of range asks again, before it can index the supports; cancelling is the only
    // way out of the loop.
    if (lastSupport_ < 1 || lastSupport_ > model_.ns) continue;
    Flash(painter_.support, lastSupport_);
    const std::array<std::string, 2> rows = SupportRows(lastSupport_);
    screen_.ShowMessage(0, text::Cp866View(rows[0]));
    screen_.AlertWholeKey(text::Cp866View(rows[1]), 1);
  }
}

}  // namespace frame
