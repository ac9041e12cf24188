// The materials menu of the edit menu: the modulus of a material (a new one after the last),
// and the material of bars, picked with H, and of panels, given by number.

#include <algorithm>

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "frame/app/checked_prompts.h"
#include "frame/app/scheme_editor.h"

namespace frame {
namespace {

using text::FormatInt;

// "Номер материала (1 - 2, 3 - новый) =", or without the new one.
std::string MaterialTitle(int count, bool offerNew) {
  // With two materials this gives the range 1 - 2, and 3 is named as the new one only when
  // offered.
  std::string title = std::string("Номер материала (1 - "_cp) + std::to_string(count);
  if (offerNew) title += ", " + std::to_string(count + 1) + std::string(" - новый"_cp);
  return title + ") =";
}

}  // namespace

void SchemeEditor::Materials() {
  for (;;) {
    screen_.SetMenuItem(0, std::string("Материалы: всего "_cp) + std::to_string(model_.nm));
    screen_.SetMenuItem(1, "Модуль упругости"_cp);
    screen_.SetMenuItem(2, "Материал стержней"_cp);
    screen_.SetMenuItem(3, "Материал панелей"_cp);
    // The panel item is offered only for a variant that has panels.
    switch (screen_.RunMenu(model_.variant().hasPanels ? 3 : 2)) {
      case '1': EditModulus(); break;
      case '2': BarMaterials(); break;
      case '3': PanelMaterials(); break;
      default: return;
    }
  }
}

// The caller passes nm as the last number, or nm + 1 to let a new material be chosen, which also
// turns on that part of the title. The answer is left in editMemory_.material for the caller and
// as the next default.
bool SchemeEditor::AskMaterial(int last) {
  // The remembered number may be past the end by now: 3 typed earlier becomes 2 when the last
  // allowed is 2.
  editMemory_.material = static_cast<std::int16_t>(std::clamp<int>(editMemory_.material, 1, last));
  return PromptNumberIn(screen_, prompts_, MaterialTitle(model_.nm, last > model_.nm), editMemory_.material, 1, last);
}

void SchemeEditor::EditModulus() {
  if (!AskMaterial(model_.nm + 1)) return;
  const int m = editMemory_.material;
  // A new material starts from the modulus of the last one.
  float modulus = model_.modulus(std::min(m, model_.nm));
  if (!AskPositive("Модуль упругости ="_cp, modulus)) return;
  history_.Remember();
  std::string refusal;
  if (m > model_.nm) {
    if (const Appended material = AppendMaterial(model_, modulus); !material) refusal = material.refusal;
  } else {
    refusal = SetModulus(model_, m, modulus);
  }
  if (refusal.empty()) return;
  // A refused change must not leave a copy, or the next Undo would seem to do nothing.
  history_.Discard();
  Tell(text::Cp866View(refusal));
}

void SchemeEditor::BarMaterials() {
  if (!AskMaterial(model_.nm)) return;
  const int m = editMemory_.material;
  std::string done;
  // Each pass assigns the same material to one more bar, with an undo step of its own, until
  // nothing is picked or a change is refused.
  for (;;) {
    screen_.ShowMessage(0, text::Cp866View(std::string("Материал "_cp) + std::to_string(m) +
                                           std::string(". Укажите стержень - H :"_cp)));
    // Confirms the bar changed on an earlier pass, under the prompt for the next one.
    if (!done.empty()) screen_.ShowMessage(1, text::Cp866View(done));
    const NodeOrBar pick = picker_.Pick();
    if (pick.kind == NodeOrBar::Kind::kNothing) return;
    // A picked node has no material, so the question is simply asked again.
    if (!pick.IsBar()) continue;
    history_.Remember();
    if (const std::string refusal = SetBarMaterial(model_, pick.number, m); !refusal.empty()) {
      history_.Discard();
      return Tell(text::Cp866View(refusal));
    }
    painter_.bar(pick.number);
    done = std::string("Стержень "_cp) + FormatInt(pick.number, 3) + std::string(": материал "_cp) +
           std::to_string(m) + ", E=" + ShortNumber(model_.modulus(m));
  }
}

void SchemeEditor::PanelMaterials() {
  // Must come before the clamp below, which needs an upper bound of at least 1.
  if (model_.np == 0) return Tell("***   Панелей нет   ***"_cp);
  if (!AskMaterial(model_.nm)) return;
  const int m = editMemory_.material;
  // A reference, so the number typed or stepped to is still the default when this item is chosen
  // again during the same visit of the edit menu.
  std::int16_t& panel = editMemory_.panel;
  panel = static_cast<std::int16_t>(std::clamp<int>(panel, 1, model_.np));
  const std::string title = std::string("Материал "_cp) + std::to_string(m) + std::string(". Номер панели (1 - "_cp) +
                            std::to_string(model_.np) + ") =";
  while (PromptNumberIn(screen_, prompts_, title, panel, 1, model_.np)) {
    history_.Remember();
    if (const std::string refusal = SetPanelMaterial(model_, panel, m); !refusal.empty()) {
      history_.Discard();
      return Tell(text::Cp866View(refusal));
    }
    painter_.panel(panel);
    // With 4 panels, an answer of 2 offers 3 next, and 4 stays at 4, so the default keeps within
    // the range.
    if (panel < model_.np) ++panel;  // the next panel is the likeliest next answer
  }
}

}  // namespace frame
