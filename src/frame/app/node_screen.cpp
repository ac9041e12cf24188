// A node's screen: its coordinates, loads and displacements; the coordinates and loads can be
// corrected there.

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "frame/app/results_browser.h"

namespace frame {
namespace {

using text::FormatInt;
using text::FormatReal;

constexpr double kDegreesPerRadian = 57.295779;

std::string Pair(std::string_view a, float x, std::string_view b, float y, int decimals) {
  return std::string(a) + FormatReal(x, 6, decimals) + std::string(b) + FormatReal(y, 6, decimals);
}

}  // namespace

void ResultsBrowser::SpaceNodeMenu(int node) {
  const Node& n = model_.node(node);
  const LoadCase& c = ShownCase(model_, settings_.shown);
  const auto load = [&](int d) { return c.load[static_cast<std::size_t>(EquationNumber(6, node, d) - 1)]; };
  const auto moved = [&](int d) { return c.displacement[static_cast<std::size_t>(EquationNumber(6, node, d) - 1)]; };
  screen_.SetMenuItem(0, std::string("Узел "_cp) + FormatInt(node, 3));
  screen_.SetMenuItem(1, std::string("Координата X= "_cp) + FormatReal(n.x, 6, 1));
  screen_.SetMenuItem(2, std::string("Координата Y= "_cp) + FormatReal(n.y, 6, 1));
  screen_.SetMenuItem(3, std::string("Координата Z= "_cp) + FormatReal(n.z, 6, 1));
  screen_.SetMenuItem(4, Pair("Px=", load(1), " Mx=", load(4), 1));
  screen_.SetMenuItem(5, Pair("Py=", load(2), " My=", load(5), 1));
  screen_.SetMenuItem(6, Pair("Pz=", load(3), " Mz=", load(6), 1));
  screen_.SetMenuItem(7, Pair("Ux=", moved(1), " Wx=", moved(4), 3));
  screen_.SetMenuItem(8, Pair("Uy=", moved(2), " Wy=", moved(5), 3));
  screen_.SetMenuItem(9, Pair("Uz=", moved(3), " Wz=", moved(6), 3));
}

void ResultsBrowser::PlaneNodeMenu(int node) {
  const Node& n = model_.node(node);
  const LoadCase& c = ShownCase(model_, settings_.shown);
  const auto at = [&](int d) { return static_cast<std::size_t>(EquationNumber(3, node, d) - 1); };
  screen_.SetMenuItemValue(0, "Узел "_cp, node, 4, 0);
  screen_.SetMenuItemValue(1, "Координата X="_cp, n.x, 6, 1);
  screen_.SetMenuItemValue(2, "Координата Y="_cp, n.y, 6, 1);
  screen_.SetMenuItemValue(3, "Координата Z="_cp, 0, 6, 1);
  screen_.SetMenuItemValue(4, "Нагрузка по X="_cp, c.load[at(1)], 6, 1);
  screen_.SetMenuItemValue(5, "Нагрузка по Y="_cp, c.load[at(2)], 6, 1);
  screen_.SetMenuItemValue(6, "Момент"_cp, c.load[at(3)], 6, 1);
  screen_.SetMenuItemValue(7, "Смещение по X="_cp, c.displacement[at(1)], 6, 3);
  screen_.SetMenuItemValue(8, "Смещение по Y="_cp, c.displacement[at(2)], 6, 3);
  screen_.SetMenuItemValue(9, "Угол поворота="_cp, c.displacement[at(3)] * kDegreesPerRadian, 6, 3);
}

std::uint8_t ResultsBrowser::NodeScreen(int node) {
  Node& n = model_.node(node);
  const int c = model_.currentLoadCase;
  const int dof = model_.dof();
  const auto load = [&](int d) -> float& { return model_.load(c, EquationNumber(dof, node, d)); };
  for (;;) {
    Flash(painter_.node, node);
    model_.variant().HasZ() ? SpaceNodeMenu(node) : PlaneNodeMenu(node);
    const std::uint8_t key = screen_.RunMenu(9);
    if (key < '1' || key > '9') return key;
    // The loads of a set built in memory are sums of the model's: they are corrected in a load case.
    if (key >= '4' && key <= '6' && !ShowsModelCase(model_, settings_.shown)) continue;
    if (!model_.variant().HasZ()) {
      switch (key) {
        case '1': prompts_.PromptNumber("Координата X"_cp, n.x); break;
        case '2': prompts_.PromptNumber("Координата Y"_cp, n.y); break;
        case '4': prompts_.PromptNumber("Нагрузка по X"_cp, load(1)); break;
        case '5': prompts_.PromptNumber("Нагрузка по Y"_cp, load(2)); break;
        case '6': prompts_.PromptNumber("Момент"_cp, load(3)); break;
        case '3': break;
        default: return key;
      }
      continue;
    }
    switch (key) {
      case '1': prompts_.PromptNumber("Координата X"_cp, n.x); break;
      case '2': prompts_.PromptNumber("Координата Y"_cp, n.y); break;
      case '3': prompts_.PromptNumber("Координата Z"_cp, n.z); break;
      case '4':
        prompts_.PromptNumber("Нагрузка по X"_cp, load(1));
        prompts_.PromptNumber("Момент Mx"_cp, load(4));
        break;
      case '5':
        prompts_.PromptNumber("Нагрузка по Y"_cp, load(2));
        prompts_.PromptNumber("Момент My"_cp, load(5));
        break;
      case '6':
        prompts_.PromptNumber("Нагрузка по Z"_cp, load(3));
        prompts_.PromptNumber("Момент Mz"_cp, load(6));
        break;
      default: break;
    }
  }
}

}  // namespace frame
