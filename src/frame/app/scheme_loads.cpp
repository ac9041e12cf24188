// Loads: the same values put on node after node, or a line load spread along a chain of nodes.

#include "base/code_page.h"
#include "frame/app/scheme_editor.h"
#include "ui/key_codes.h"

namespace frame {

// Items 1 and 2 come back to this menu when they end. A finishing or cancelling key turns into 0,
// and any other key is passed up for the main menu.
std::uint8_t SchemeEditor::Loads() {
  for (;;) {
    screen_.SetMenuItem(0, "Нагрузки"_cp);
    screen_.SetMenuItem(1, "В узлах"_cp);
    screen_.SetMenuItem(2, "Распределенная"_cp);
    const std::uint8_t key = screen_.RunMenu(2);
    if (key == '1') {
      NodalLoads();
    } else if (key == '2') {
      LineLoads();
    } else {
      return ui::key::Finishes(key) || ui::key::Cancels(key) ? 0 : key;
    }
  }
}

void SchemeEditor::NodalLoads() {
  const std::span<const std::string_view> titles(model_.variant().loadPrompts.data(),
                                                 static_cast<std::size_t>(model_.variant().dofPerNode));
  // All values are asked for before any node is picked, so a cancel here leaves the model's loads
  // unchanged.
  for (std::size_t i = 0; i < titles.size(); ++i)
    if (!Ask(titles[i], memory_.loads[i])) return;
  for (;;) {
    const std::optional<int> node = ExistingNode("Узел - Q :"_cp);
    if (!node) return;
    // Remembered before the change and once per node, so that Undo has the state without this
    // node's loads.
    history_.Remember();
    SetNodeLoads(model_, *node, std::span<const float>(memory_.loads.data(), titles.size()));
    painter_.node(*node);
  }
}

void SchemeEditor::LineLoads() {
  if (!Ask("Распределенная нагрузка на цепочку узлов (влево) ="_cp, memory_.lineLoad)) return;
  std::optional<int> previous = ExistingNode("Первый узел - Q :"_cp);
  while (previous) {
    const std::optional<int> next = ExistingNode("Узел - Q :"_cp);
    if (!next) return;
    history_.Remember();
    AddLineLoad(model_, model_.currentLoadCase, *previous, *next, memory_.lineLoad);
    painter_.node(*previous);
    painter_.node(*next);
    // The end of one stretch starts the next: picking 1, 2, 3 loads 1-2 and then 2-3.
    previous = next;
  }
}

}  // namespace frame
