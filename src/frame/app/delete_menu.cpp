// Deleting single items, and taking the editor's changes back. Every deletion is remembered
// first, so that an undo brings the item back.

#include <string>
#include <vector>

#include "base/code_page.h"
#include "frame/app/scheme_editor.h"
#include "frame/model/model_deletion.h"
#include "ui/key_codes.h"

namespace frame {
namespace {

// Tells the user what hangs on the node before it is deleted. In a frame without panels, node 5
// with two bars, one support and no loads gives "Удалить узел 5, на нем стержней 2, опор 1 (Y/N)
// ?".
std::string NodeQuestion(int node, const NodeDependents& on, bool panels) {
  std::string q = std::string("Удалить узел "_cp) + std::to_string(node) + std::string(", на нем стержней "_cp) +
                  std::to_string(on.bars);
  if (panels) q += std::string(", панелей "_cp) + std::to_string(on.panels);
  q += std::string(", опор "_cp) + std::to_string(on.supports);
  // Loads go with the node too; named only when there are some, as most nodes carry none.
  if (on.loads > 0) q += std::string(", нагрузок "_cp) + std::to_string(on.loads);
  return q + " (Y/N) ?";
}

}  // namespace

// Each line of the menu carries its own action, so the numbering follows the list: supports are
// item 4 when the variant has panels and item 3 when it has none.
void SchemeEditor::DeleteMenu() {
  struct Item {
    std::string_view text;
    void (SchemeEditor::*run)();
  };
  std::vector<Item> items = {{"Узел"_cp, &SchemeEditor::DeleteNodes}, {"Стержень"_cp, &SchemeEditor::DeleteBars}};
  if (model_.variant().hasPanels) items.push_back({"Панель"_cp, &SchemeEditor::DeletePanels});
  items.push_back({"Опору"_cp, &SchemeEditor::DeleteSupports});
  items.push_back({"Нагрузки узла"_cp, &SchemeEditor::ClearLoads});
  for (;;) {
    screen_.SetMenuItem(0, "Удалить"_cp);
    for (std::size_t i = 0; i < items.size(); ++i) screen_.SetMenuItem(static_cast<int>(i) + 1, items[i].text);
    const std::uint8_t key = screen_.RunMenu(static_cast<int>(items.size()));
    // Undo works from the menu itself and must be caught before the key is read as an item number,
    // which would close the menu.
    if (key == ui::key::kCtrlU) {
      Undo();
      continue;
    }
    // Esc is below '1' and gives a negative index, so like other keys outside the list it leaves
    // the menu.
    const int i = key - '1';
    if (i < 0 || i >= static_cast<int>(items.size())) return;
    (this->*items[static_cast<std::size_t>(i)].run)();
  }
}

// The only deletion here that asks for a confirmation, because other items go with the node. The
// state is remembered after the answer, so a refusal adds no step to the history.
void SchemeEditor::DeleteNodes() {
  for (;;) {
    const std::optional<int> node = ExistingNode("Удалить узел - Q :"_cp);
    if (!node) return;
    if (!screen_.AskYes(text::Cp866View(NodeQuestion(*node, DependentsOf(model_, *node), model_.variant().hasPanels))))
      continue;
    history_.Remember();
    DeleteNode(model_, *node);
    redraw();
  }
}

// Goes on until something other than a bar is picked; a node ends it just as giving up does.
void SchemeEditor::DeleteBars() {
  for (;;) {
    screen_.ShowMessage(0, "Удалить стержень - H :"_cp);
    const NodeOrBar pick = picker_.Pick();
    if (!pick.IsBar()) return;
    history_.Remember();
    DeleteBar(model_, pick.number);
    redraw();
  }
}

// Panels are chosen by number, not picked in the picture. The count is read afresh for each
// question, since a deletion changes it. A number outside 1..np, including the starting 0, asks
// again with nothing remembered; only cancelling leaves.
void SchemeEditor::DeletePanels() {
  for (;;) {
    std::int16_t panel = 0;
    const std::string title = std::string("Панелей "_cp) + std::to_string(model_.np) + std::string(". Удалить панель номер ="_cp);
    if (prompts_.PromptInteger(title, panel) == ui::PromptStatus::kCancelled) return;
    if (panel < 1 || panel > model_.np) continue;
    history_.Remember();
    DeletePanel(model_, panel);
    redraw();
  }
}

// A support is stored under an equation number, not under its node, so the node and direction are
// first turned into that number and the supports are searched for it. Cancelling either question
// ends the command, while a node without such a support is reported and the next one asked for.
void SchemeEditor::DeleteSupports() {
  for (;;) {
    const std::optional<int> node = ExistingNode("Удалить опору. Узел - Q :"_cp);
    if (!node) return;
    const std::optional<int> direction = SupportDirection();
    if (!direction) return;
    // Of two supports on one equation the later goes first.
    const int equation = EquationNumber(model_.dof(), *node, *direction);
    // Supports count from 1, so 0 can stand for none. The search runs to the end: with supports 2
    // and 5 on the equation, 5 is kept.
    int found = 0;
    for (int s = 1; s <= model_.ns; ++s)
      if (model_.support(s).equation == equation) found = s;
    if (found == 0) {
      Tell(text::Cp866View(std::string("***   Нет такой опоры у узла "_cp) + std::to_string(*node) + "   ***"));
      continue;
    }
    history_.Remember();
    DeleteSupport(model_, found);
    redraw();
  }
}

// Passes on the current load case, so the question concerns that case and not the node's loads in
// others.
void SchemeEditor::ClearLoads() {
  for (;;) {
    const std::optional<int> node = ExistingNode("Снять нагрузки. Узел - Q :"_cp);
    if (!node) return;
    history_.Remember();
    ClearNodeLoads(model_, model_.currentLoadCase, *node);
    redraw();
  }
}

// A successful step back redraws the scheme. Otherwise the message tells a scheme too large to be
// remembered from a history with nothing left in it.
void SchemeEditor::Undo() {
  if (history_.Undo()) return redraw();
  Tell(history_.TooLarge() ? "***   Схема велика для запоминания: отменять нечего   ***"_cp : "Отменять нечего"_cp);
}

}  // namespace frame
