// A bar's screen: its length, section, material and forces; the section can be corrected
// there, to positive values only.

#include <array>
#include <cmath>
#include <cstdlib>

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "frame/app/checked_prompts.h"
#include "frame/app/results_browser.h"
#include "frame/app/scheme_edits.h"

namespace frame {
namespace {

using text::FormatInt;
using text::FormatReal;

// What stands for the length of a bar whose ends lie outside the model.
constexpr std::string_view kNoLength = "     нет"_cp;

}  // namespace

std::string ResultsBrowser::BarMaterial(int bar) const {
  // The calculation takes material 0 for material 1.
  const int m = model_.bar(bar).material == 0 ? 1 : model_.bar(bar).material;
  return std::string("  Мат."_cp) + std::to_string(model_.bar(bar).material) + " E=" +
         (m >= 1 && m <= model_.nm ? ShortNumber(model_.modulus(m)) : std::string("нет"_cp));
}

void ResultsBrowser::SpaceBarMenu(int bar, double length, bool lengthKnown) {
  const Bar& b = model_.bar(bar);
  const LoadCase& c = ShownCase(model_, settings_.shown);
  const BarResult& r = c.barResults[static_cast<std::size_t>(bar - 1)];
  const std::array<double, 4> m = ShownEndMoments(model_, settings_.shown, c, bar, length);
  const auto ends = [&m](std::size_t start) { return FormatReal(m[start], 6, 0) + " " + FormatReal(m[start + 1], 6, 0); };
  screen_.SetMenuItem(0, std::string("Элемент "_cp) + FormatInt(bar, 3) + std::string("   Узлы "_cp) +
                             FormatInt(b.start, 3) + FormatInt(b.end, 3) + BarMaterial(bar));
  screen_.SetMenuItem(1, std::string("Длина           "_cp) +
                             (lengthKnown ? FormatReal(length, 8, 2) : std::string(kNoLength)));
  screen_.SetMenuItem(2, "F=" + FormatReal(b.f, 8, 2) + " Jk=" + FormatReal(b.jk, 8, 1));
  screen_.SetMenuItem(3, "Jz=" + FormatReal(b.jz, 8, 1) + "Jy=" + FormatReal(b.jy, 8, 1));
  screen_.SetMenuItem(4, std::string("Продольная сила N="_cp) + FormatReal(r.n, 8, 2));
  screen_.SetMenuItem(5, std::string("Перерез.сила Qy="_cp) + FormatReal(r.qy, 8, 2));
  screen_.SetMenuItem(6, std::string("Перерез.сила Qz="_cp) + FormatReal(r.qz, 8, 2));
  screen_.SetMenuItem(7, std::string("Крутящий момент="_cp) + FormatReal(r.mk, 8, 2));
  screen_.SetMenuItem(8, std::string("Изг.мом.Mz="_cp) + ends(0));
  screen_.SetMenuItem(9, std::string("Изг.мом.My="_cp) + ends(2));
}

void ResultsBrowser::PlaneBarMenu(int bar, double length, bool lengthKnown) {
  const Bar& b = model_.bar(bar);
  const LoadCase& c = ShownCase(model_, settings_.shown);
  const BarResult& r = c.barResults[static_cast<std::size_t>(bar - 1)];
  const std::array<double, 4> m = ShownEndMoments(model_, settings_.shown, c, bar, length);
  screen_.SetMenuItem(0, std::string("Элемент "_cp) + FormatInt(bar, 3) + std::string("   Узлы "_cp) +
                             FormatInt(std::abs(b.start), 3) + FormatInt(std::abs(b.end), 3) +
                             BarMaterial(bar));
  if (lengthKnown)
    screen_.SetMenuItemValue(1, "Длина"_cp, length, 8, 2);
  else
    screen_.SetMenuItem(1, std::string("Длина"_cp) + std::string(kNoLength));
  screen_.SetMenuItemValue(2, "Площадь сечения"_cp, b.f, 8, 2);
  screen_.SetMenuItemValue(3, "Момент инерции"_cp, b.jz, 8, 2);
  screen_.SetMenuItemValue(4, "Продольная сила     N="_cp, r.n, 8, 2);
  screen_.SetMenuItemValue(5, "Перерезывающая сила Q="_cp, r.qy, 8, 2);
  screen_.SetMenuItem(6, std::string("Изгибающий момент  M1="_cp) + FormatReal(m[0], 10, 2) + "   M2=" +
                             FormatReal(m[1], 10, 2));
}

std::uint8_t ResultsBrowser::BarScreen(int bar) {
  Bar& b = model_.bar(bar);
  const bool plane = model_.variant().bar == BarKind::PlaneWithHinges;
  const int items = plane ? 6 : 9;
  for (;;) {
    Flash(painter_.bar, bar);
    const std::optional<double> length = BarLength(model_, bar);
    plane ? PlaneBarMenu(bar, length.value_or(0), length.has_value())
              : SpaceBarMenu(bar, length.value_or(0), length.has_value());
    const std::uint8_t key = screen_.RunMenu(items);
    if (key < '1' || key > '0' + items) return key;
    const auto positive = [this](std::string_view title, float& value) {
      PromptPositive(screen_, prompts_, title, value);
    };
    if (key == '2') {
      positive("Площадь сечения"_cp, b.f);
      if (model_.variant().sectionValues == 4) positive("Момент инерции кручения"_cp, b.jk);
    } else if (key == '3') {
      if (model_.variant().sectionValues == 2) {
        positive("Момент инерции"_cp, b.jz);
      } else {
        positive("Момент инерции Jz"_cp, b.jz);
        positive("Момент инерции Jy"_cp, b.jy);
      }
    }
  }
}

}  // namespace frame
