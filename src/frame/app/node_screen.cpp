// A node's screen: its coordinates, loads and displacements; the coordinates and loads can be
// corrected there.

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "frame/app/app_variant.h"
#include "frame/app/results_browser.h"

namespace frame {
namespace {

using text::FormatInt;
using text::FormatReal;

// Shows one node as a menu of ten items and lets the user correct it from the same menu.
// NodeScreen fills the items through the program's nodeItems routine, waits for a key, and changes
// X and Y itself; the other digit keys go to correctNode, which has a space and a plane form.
// Prompts write straight into the model, and each pass of the loop fills the items again, so a
// correction shows at once. Values are read from the shown case, while loads are written to the
// model's current load case.
constexpr double kDegreesPerRadian = 57.295779;

std::string Pair(std::string_view a, float x, std::string_view b, float y, int decimals) {
  return std::string(a) + FormatReal(x, 6, decimals) + std::string(b) + FormatReal(y, 6, decimals);
}

// A node's load in direction d of the load case being edited.
float& NodeLoad(FrameModel& model, int node, int d) {
  return model.load(model.currentLoadCase, EquationNumber(model.dof(), node, d));
}

}  // namespace

// Items 4 to 9 pair a translation direction 1 to 3 with the rotation direction three higher,
// forces first and displacements after. The item numbers must agree with the keys in
// CorrectSpaceNode: key 4 corrects what item 4 shows.
void SpaceNodeItems(ui::TextScreen& screen, const FrameModel& model, const LoadCase& c, int node) {
  const Node& n = model.node(node);
  // Equation numbers count from 1 and the case's vectors from 0, hence the 1 taken off.
  const auto at = [&](int d) { return static_cast<std::size_t>(EquationNumber(model.dof(), node, d) - 1); };
  const auto load = [&](int d) { return c.load[at(d)]; };
  const auto moved = [&](int d) { return c.displacement[at(d)]; };
  screen.SetMenuItem(0, std::string("Узел "_cp) + FormatInt(node, 3));
  screen.SetMenuItem(1, std::string("Координата X= "_cp) + FormatReal(n.x, 6, 1));
  screen.SetMenuItem(2, std::string("Координата Y= "_cp) + FormatReal(n.y, 6, 1));
  screen.SetMenuItem(3, std::string("Координата Z= "_cp) + FormatReal(n.z, 6, 1));
  screen.SetMenuItem(4, Pair("Px=", load(1), " Mx=", load(4), 1));
  screen.SetMenuItem(5, Pair("Py=", load(2), " My=", load(5), 1));
  screen.SetMenuItem(6, Pair("Pz=", load(3), " Mz=", load(6), 1));
  screen.SetMenuItem(7, Pair("Ux=", moved(1), " Wx=", moved(4), 3));
  screen.SetMenuItem(8, Pair("Uy=", moved(2), " Wy=", moved(5), 3));
  screen.SetMenuItem(9, Pair("Uz=", moved(3), " Wz=", moved(6), 3));
}

// The plane node has three directions, X, Y and the rotation, so each load and displacement gets
// an item to itself. The ten items keep the same places as in space, with Z shown as a constant 0.
void PlaneNodeItems(ui::TextScreen& screen, const FrameModel& model, const LoadCase& c, int node) {
  const Node& n = model.node(node);
  const auto at = [&](int d) { return static_cast<std::size_t>(EquationNumber(model.dof(), node, d) - 1); };
  screen.SetMenuItemValue(0, "Узел "_cp, node, 4, 0);
  screen.SetMenuItemValue(1, "Координата X="_cp, n.x, 6, 1);
  screen.SetMenuItemValue(2, "Координата Y="_cp, n.y, 6, 1);
  screen.SetMenuItemValue(3, "Координата Z="_cp, 0, 6, 1);
  screen.SetMenuItemValue(4, "Нагрузка по X="_cp, c.load[at(1)], 6, 1);
  screen.SetMenuItemValue(5, "Нагрузка по Y="_cp, c.load[at(2)], 6, 1);
  screen.SetMenuItemValue(6, "Момент"_cp, c.load[at(3)], 6, 1);
  screen.SetMenuItemValue(7, "Смещение по X="_cp, c.displacement[at(1)], 6, 3);
  screen.SetMenuItemValue(8, "Смещение по Y="_cp, c.displacement[at(2)], 6, 3);
  // The rotation is stored in radians and shown in degrees: 0.01 appears as 0.573.
  screen.SetMenuItemValue(9, "Угол поворота="_cp, c.displacement[at(3)] * kDegreesPerRadian, 6, 3);
}

// Always returns true, so the keys 7 to 9, which have nothing to correct, keep the screen open.
// Keys 4 to 6 ask for the force and then for the moment of the same axis.
bool CorrectSpaceNode(ui::Prompts& prompts, FrameModel& model, int node, std::uint8_t key) {
  const auto load = [&](int d) -> float& { return NodeLoad(model, node, d); };
  switch (key) {
    case '3': prompts.PromptNumber("Координата Z"_cp, model.node(node).z); break;
    case '4':
      prompts.PromptNumber("Нагрузка по X"_cp, load(1));
      prompts.PromptNumber("Момент Mx"_cp, load(4));
      break;
    case '5':
      prompts.PromptNumber("Нагрузка по Y"_cp, load(2));
      prompts.PromptNumber("Момент My"_cp, load(5));
      break;
    case '6':
      prompts.PromptNumber("Нагрузка по Z"_cp, load(3));
      prompts.PromptNumber("Момент Mz"_cp, load(6));
      break;
    default: break;
  }
  return true;
}

// No Z to correct: its item stays on the screen, and the items past the loads close it.
bool CorrectPlaneNode(ui::Prompts& prompts, FrameModel& model, int node, std::uint8_t key) {
  switch (key) {
    case '4': prompts.PromptNumber("Нагрузка по X"_cp, NodeLoad(model, node, 1)); break;
    case '5': prompts.PromptNumber("Нагрузка по Y"_cp, NodeLoad(model, node, 2)); break;
    case '6': prompts.PromptNumber("Момент"_cp, NodeLoad(model, node, 3)); break;
    case '3': break;
    // Keys 7 to 9 end here: false makes NodeScreen return the key to its caller.
    default: return false;
  }
  return true;
}

// Runs until a key outside 1 to 9 is pressed or correctNode refuses one, and returns that key for
// the caller to act on.
std::uint8_t ResultsBrowser::NodeScreen(int node) {
  for (;;) {
    Flash(painter_.node, node);
    app_.nodeItems(screen_, model_, ShownCase(model_, settings_.shown), node);
    const std::uint8_t key = screen_.RunMenu(9);
    if (key < '1' || key > '9') return key;
    // The loads of a set built in memory are sums of the model's: they are corrected in a load case.
    if (key >= '4' && key <= '6' && !ShowsModelCase(model_, settings_.shown)) continue;
    // X and Y are common to both programs and are corrected here, also while a set built in memory
    // is shown, since coordinates belong to the model and not to a case.
    if (key == '1')
      prompts_.PromptNumber("Координата X"_cp, model_.node(node).x);
    else if (key == '2')
      prompts_.PromptNumber("Координата Y"_cp, model_.node(node).y);
    else if (!app_.correctNode(prompts_, model_, node, key))
      return key;
  }
}

}  // namespace frame
