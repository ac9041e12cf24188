// A bar's screen: its length, section, material and forces; the section can be corrected
// there, to positive values only.

#include <array>
#include <cmath>
#include <cstdlib>

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "frame/app/app_variant.h"
#include "frame/app/checked_prompts.h"
#include "frame/app/results_browser.h"
#include "frame/app/scheme_edits.h"

namespace frame {
namespace {

using text::FormatInt;
using text::FormatReal;

// What stands for the length of a bar whose ends lie outside the model.
constexpr std::string_view kNoLength = "     нет"_cp;

// "  Мат.2 E=21000": the bar's material and its modulus, after the title of its screen (its
// nine items are all a menu holds).
std::string BarMaterial(const FrameModel& model, int bar) {
  // The calculation takes material 0 for material 1.
  const int m = model.bar(bar).material == 0 ? 1 : model.bar(bar).material;
  // The number is shown as stored, but the modulus is that of the material the calculation uses:
  // material 0 reads "Мат.0" with the modulus of material 1. A number beyond the model's materials
  // reads "нет", which also keeps modulus() from being called with it.
  return std::string("  Мат."_cp) + std::to_string(model.bar(bar).material) + " E=" +
         (m >= 1 && m <= model.nm ? ShortNumber(model.modulus(m)) : std::string("нет"_cp));
}

}  // namespace

// Fills the title and items 1 to 9 for the bar. The section comes from the bar itself, while the
// forces come from the load case that the settings select for showing. Only items 2 and 3 lead to
// a correction, in CorrectSpaceBar, so their numbers must stay in step with the keys there.
void SpaceBarItems(ui::TextScreen& screen, const FrameModel& model, const DisplaySettings& settings, int bar,
                   std::optional<double> length) {
  const Bar& b = model.bar(bar);
  const LoadCase& c = ShownCase(model, settings.shown);
  // Bars are numbered from 1, their results are stored from 0.
  const BarResult& r = c.barResults[static_cast<std::size_t>(bar - 1)];
  // The end moments come in pairs: 0 and 1 are Mz at the two ends, 2 and 3 are My. An unknown
  // length is passed as 0, while item 1 says "нет".
  const std::array<double, 4> m = ShownEndMoments(model, settings.shown, c, bar, length.value_or(0));
  const auto ends = [&m](std::size_t start) { return FormatReal(m[start], 6, 0) + " " + FormatReal(m[start + 1], 6, 0); };
  screen.SetMenuItem(0, std::string("Элемент "_cp) + FormatInt(bar, 3) + std::string("   Узлы "_cp) +
                             FormatInt(b.start, 3) + FormatInt(b.end, 3) + BarMaterial(model, bar));
  screen.SetMenuItem(1, std::string("Длина           "_cp) +
                             (length ? FormatReal(*length, 8, 2) : std::string(kNoLength)));
  screen.SetMenuItem(2, "F=" + FormatReal(b.f, 8, 2) + " Jk=" + FormatReal(b.jk, 8, 1));
  screen.SetMenuItem(3, "Jz=" + FormatReal(b.jz, 8, 1) + "Jy=" + FormatReal(b.jy, 8, 1));
  screen.SetMenuItem(4, std::string("Продольная сила N="_cp) + FormatReal(r.n, 8, 2));
  screen.SetMenuItem(5, std::string("Перерез.сила Qy="_cp) + FormatReal(r.qy, 8, 2));
  screen.SetMenuItem(6, std::string("Перерез.сила Qz="_cp) + FormatReal(r.qz, 8, 2));
  screen.SetMenuItem(7, std::string("Крутящий момент="_cp) + FormatReal(r.mk, 8, 2));
  screen.SetMenuItem(8, std::string("Изг.мом.Mz="_cp) + ends(0));
  screen.SetMenuItem(9, std::string("Изг.мом.My="_cp) + ends(2));
}

// Fills only items 1 to 6, as the plane table's barScreenItems says; of the four end moments it
// shows the first pair. Node numbers are printed without their sign, since a minus on a node marks
// a hinge and is no part of its number.
void PlaneBarItems(ui::TextScreen& screen, const FrameModel& model, const DisplaySettings& settings, int bar,
                   std::optional<double> length) {
  const Bar& b = model.bar(bar);
  const LoadCase& c = ShownCase(model, settings.shown);
  const BarResult& r = c.barResults[static_cast<std::size_t>(bar - 1)];
  const std::array<double, 4> m = ShownEndMoments(model, settings.shown, c, bar, length.value_or(0));
  screen.SetMenuItem(0, std::string("Элемент "_cp) + FormatInt(bar, 3) + std::string("   Узлы "_cp) +
                             FormatInt(std::abs(b.start), 3) + FormatInt(std::abs(b.end), 3) +
                             BarMaterial(model, bar));
  if (length)
    screen.SetMenuItemValue(1, "Длина"_cp, *length, 8, 2);
  else
    screen.SetMenuItem(1, std::string("Длина"_cp) + std::string(kNoLength));
  screen.SetMenuItemValue(2, "Площадь сечения"_cp, b.f, 8, 2);
  screen.SetMenuItemValue(3, "Момент инерции"_cp, b.jz, 8, 2);
  screen.SetMenuItemValue(4, "Продольная сила     N="_cp, r.n, 8, 2);
  screen.SetMenuItemValue(5, "Перерезывающая сила Q="_cp, r.qy, 8, 2);
  screen.SetMenuItem(6, std::string("Изгибающий момент  M1="_cp) + FormatReal(m[0], 10, 2) + "   M2=" +
                             FormatReal(m[1], 10, 2));
}

// Items 2 and 3 each show two values, so each key asks two questions. Their answers are
// independent: cancelling the first keeps that value and still asks the second. Other keys change
// nothing.
void CorrectSpaceBar(const PositivePrompt& positive, Bar& b, std::uint8_t key) {
  if (key == '2') {
    positive("Площадь сечения"_cp, b.f);
    positive("Момент инерции кручения"_cp, b.jk);
  } else if (key == '3') {
    positive("Момент инерции Jz"_cp, b.jz);
    positive("Момент инерции Jy"_cp, b.jy);
  }
}

// Here each item holds one value, so one key asks one question.
void CorrectPlaneBar(const PositivePrompt& positive, Bar& b, std::uint8_t key) {
  if (key == '2') positive("Площадь сечения"_cp, b.f);
  if (key == '3') positive("Момент инерции"_cp, b.jz);
}

// Shows the bar until a key outside its items is pressed, and returns that key for the caller to
// act on. After an item key the loop comes round, so the screen is filled again with the corrected
// values.
std::uint8_t ResultsBrowser::BarScreen(int bar) {
  const int items = app_.barScreenItems;
  // Binds the screen and the prompts, so that the correction functions need only a title and the
  // value to change. A cancelled prompt leaves the value as it was.
  const PositivePrompt positive = [this](std::string_view title, float& value) {
    return PromptPositive(screen_, prompts_, title, value);
  };
  for (;;) {
    Flash(painter_.bar, bar);
    app_.barItems(screen_, model_, settings_, bar, BarLength(model_, bar));
    const std::uint8_t key = screen_.RunMenu(items);
    // The comparison with '0' + items works for a single digit only, so a screen can have at most
    // nine items: the last key is '9' for the space frame and '6' for the plane one.
    if (key < '1' || key > '0' + items) return key;
    app_.correctBar(positive, model_.bar(bar), key);
  }
}

}  // namespace frame
