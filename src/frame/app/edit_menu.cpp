// The edit menu: moving, turning and copying nodes, clearing the scheme, deleting items,
// the materials and taking changes back.

#include "base/code_page.h"
#include "frame/app/scheme_editor.h"
#include "ui/key_codes.h"

namespace frame {
namespace {

// This is 180/pi, so dividing degrees by it gives radians: 90 becomes about 1.5708.
constexpr double kDegreesPerRadian = 57.295779;

}  // namespace

void SchemeEditor::EditMenu() {
  // Each visit starts again from angle 0, material 1 and panel 1.
  editMemory_ = {};
  for (;;) {
    screen_.SetMenuItem(0, "Редактировать схему"_cp);
    screen_.SetMenuItem(1, "Сместить узел"_cp);
    screen_.SetMenuItem(2, "Сместить узлы"_cp);
    screen_.SetMenuItem(3, "Повернуть"_cp);
    screen_.SetMenuItem(4, "Копировать узлы"_cp);
    screen_.SetMenuItem(5, "Новая схема"_cp);
    screen_.SetMenuItem(6, "Удалить"_cp);
    screen_.SetMenuItem(7, "Материалы"_cp);
    screen_.SetMenuItem(8, "Отменить"_cp);
    switch (screen_.RunMenu(8)) {
      case '1': MoveNode(); break;
      case '2': MoveNodes(false); break;
      case '3': RotateNodes(); break;
      case '4': MoveNodes(true); break;
      // Choosing a new scheme also closes this menu, whatever the answers to its questions.
      case '5': return NewScheme();
      case '6': DeleteMenu(); break;
      case '7': Materials(); break;
      case '8':
      case ui::key::kCtrlU: Undo(); break;
      default: return;
    }
  }
}

void SchemeEditor::MoveNode() {
  for (;;) {
    const std::optional<int> node = ExistingNode("Сместить узел - Q :"_cp);
    if (!node) return;
    const std::optional<display::Vec3> to = PointOf("Сместить узел - новое положение :"_cp);
    if (!to) return;
    // Both answers are in by now, so a cancelled prompt leaves no copy behind. Each moved node is
    // an undo step of its own.
    history_.Remember();
    PlaceNode(model_, *node, *to);
    redraw();  // its bars move with it
  }
}

void SchemeEditor::MoveNodes(bool copy) {
  const std::optional<display::Vec3> from =
      PointOf(copy ? "Копировать узлы. Исходная точка :"_cp : "Сместить узлы. Исходная точка :"_cp);
  if (!from) return;
  const std::optional<display::Vec3> to =
      PointOf(copy ? "Копировать узлы. Конечная точка :"_cp : "Сместить узлы. Конечная точка :"_cp);
  if (!to) return;
  // One shift serves the nodes picked afterwards: from (0,0,0) to (100,0,0) it takes a node at
  // (50,20,0) to (150,20,0).
  const display::Vec3 shift = *to - *from;
  for (;;) {
    const std::optional<int> node =
        ExistingNode(copy ? "Копировать узлы. Укажите узел - Q :"_cp : "Сместить узлы. Укажите узел - Q :"_cp);
    if (!node) return;
    const display::Vec3 at = NodePoint(model_, *node) + shift;
    if (copy) {
      // A 0 from NewNode ends the copying; any other result goes on to the next pick with the same
      // shift.
      if (NewNode(at) == 0) return;
    } else {
      history_.Remember();
      PlaceNode(model_, *node, at);
      redraw();
    }
  }
}

std::optional<std::array<display::Vec3, 2>> AskPlaneRotationAxis(const PointPrompt& pointOf) {
  const std::optional<display::Vec3> centre = pointOf("Повернуть узлы. Центр :"_cp);
  if (!centre) return std::nullopt;
  // The second end lies 100 lower in z, so the axis is parallel to z and a single picked point is
  // enough to set it.
  return std::array{*centre, *centre - display::Vec3{0, 0, 100}};
}

std::optional<std::array<display::Vec3, 2>> AskSpaceRotationAxis(const PointPrompt& pointOf) {
  const std::optional<display::Vec3> start = pointOf("Повернуть узлы. Начало оси :"_cp);
  if (!start) return std::nullopt;
  const std::optional<display::Vec3> end = pointOf("Повернуть узлы. Конец оси :"_cp);
  if (!end) return std::nullopt;
  return std::array{*start, *end};
}

void SchemeEditor::RotateNodes() {
  const auto axis = app_.askRotationAxis([this](text::Cp866View prompt) { return PointOf(prompt); });
  if (!axis) return;
  const auto& [a, b] = *axis;
  // Coinciding ends give no direction to turn about, so this is settled before the angle is asked.
  if (a == b) return Tell("***   Ось поворота нулевой длины: концы оси совпадают   ***"_cp);
  prompts_.PromptNumber("Угол (против часовой стрелки) = "_cp, editMemory_.angle);
  const double angle = editMemory_.angle / kDegreesPerRadian;
  for (;;) {
    const std::optional<int> node = ExistingNode("Повернуть узлы. Укажите узел - Q :"_cp);
    if (!node) return;
    // Copied anew for each node, so one Undo turns back a single node and not the whole series.
    history_.Remember();
    RotateNode(model_, *node, a, b, angle);
    redraw();
  }
}

void SchemeEditor::NewScheme() {
  if (!screen_.AskYes("Удалить схему (Y/N) ?"_cp)) return;
  // Taken before the scheme is cleared. The modulus set below takes no copy of its own, so one
  // Undo brings back the old scheme and its modulus together.
  history_.Remember();
  model_.NewScheme(model_.modulus(1));
  // A cancel keeps the modulus material 1 had.
  float modulus = model_.modulus(1);
  if (!AskPositive("Модуль упругости ="_cp, modulus)) return;
  SetModulus(model_, 1, modulus);
  model_.defaultModulus = modulus;
}

}  // namespace frame
