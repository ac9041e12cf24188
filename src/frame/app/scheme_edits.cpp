/*
 * Adds, changes and takes back items in the model's tables, addressed by numbers that start at 1.
 * An append checks the variant's capacity before it raises the count, then resets the slot it
 * gained, which may still hold an item dropped by lowering the count. A refusal travels as text,
 * either inside Appended with number 0 or as the non-empty string of a setter. Coordinates pass
 * through the variant's node functions, so the same code serves plane and space frames.
 */
#include "frame/app/scheme_edits.h"

#include <cmath>
#include <cstdlib>

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "display/geometry/rotation.h"
#include "frame/app/app_variant.h"

namespace frame {
namespace {

std::string Full(std::string_view items, int capacity) {
  return std::string("***   Нет места: "_cp) + std::string(items) + std::string(" уже"_cp) +
         text::FormatInt(capacity, 4) + "   ***";
}

// Number 0 makes the result test false, so callers can check it like a bool.
Appended Refused(std::string message) { return {0, std::move(message)}; }

constexpr std::string_view kModulusNotPositive = "***   Модуль упругости должен быть больше нуля   ***"_cp;

// "Материала 5 нет (всего 2)": what, in the genitive, its number and the count.
std::string NoSuch(std::string_view what, int number, int count) {
  return "***   " + std::string(what) + " " + std::to_string(number) + std::string(" нет (всего "_cp) +
         std::to_string(count) + ")   ***";
}

// An empty string means the material is accepted: with two materials, 1 and 2 pass, while 0 and 3
// get the message.
std::string MaterialRefusal(const FrameModel& model, int material) {
  if (material >= 1 && material <= model.nm) return {};
  return NoSuch("Материала"_cp, material, model.nm);
}

// Clears the node in every load case, not just the current one, because the cases share one
// equation numbering.
void ZeroNodeValues(FrameModel& model, int node) {
  for (LoadCase& c : model.cases)
    for (int d = 1; d <= model.dof(); ++d) {
      // Equation numbers start at 1 and the vectors at 0.
      const auto i = static_cast<std::size_t>(EquationNumber(model.dof(), node, d) - 1);
      c.load[i] = 0;
      c.displacement[i] = 0;
    }
}

}  // namespace

Appended AppendNode(FrameModel& model, const display::Vec3& at) {
  if (model.nn >= model.variant().maxNodes) return Refused(Full("узлов"_cp, model.variant().maxNodes));
  const int k = ++model.nn;
  // The reset must come before the placing: a plane node is given only x and y, so an old z would
  // otherwise stay.
  model.node(k) = {};
  PlaceNode(model, k, at);
  // TakeBackNode leaves loads and displacements in the cases; without this a new node of the same
  // number would inherit them.
  ZeroNodeValues(model, k);
  return {k, {}};
}

// The end numbers are stored as given, signs included; BarWarning reports a bar whose ends are the
// same node.
Appended AppendBar(FrameModel& model, int start, int end, const SectionValues& section) {
  if (model.nb >= model.variant().maxBars) return Refused(Full("стержней"_cp, model.variant().maxBars));
  const int e = ++model.nb;
  Bar& bar = model.bar(e);
  // Brings back the defaults for the fields not set below, such as the material and the angle.
  bar = {};
  bar.start = start;
  bar.end = end;
  bar.f = section.f;
  bar.jy = section.jy;
  bar.jz = section.jz;
  bar.jk = section.jk;
  for (LoadCase& c : model.cases) c.barResults[static_cast<std::size_t>(e - 1)] = {};
  return {e, {}};
}

Appended AppendPanel(FrameModel& model, const std::array<int, 4>& corners, float thickness) {
  if (model.np >= model.variant().maxPanels) return Refused(Full("панелей"_cp, model.variant().maxPanels));
  const int p = ++model.np;
  Panel& panel = model.panel(p);
  panel = {};
  for (int i = 0; i < 4; ++i) panel.nodes[i] = corners[static_cast<std::size_t>(i)];
  panel.thickness = thickness;
  return {p, {}};
}

Appended AppendSupport(FrameModel& model, int node, int direction) {
  if (model.ns >= model.variant().maxSupports) return Refused(Full("опор"_cp, model.variant().maxSupports));
  const int s = ++model.ns;
  // The support keeps only the equation number, which stands for node and direction together.
  model.support(s).equation = EquationNumber(model.dof(), node, direction);
  // A zero prescribed displacement in every load case is what makes the support rigid.
  for (LoadCase& c : model.cases) {
    c.supportDisplacement[static_cast<std::size_t>(s - 1)] = 0;
    c.reaction[static_cast<std::size_t>(s - 1)] = 0;
  }
  return {s, {}};
}

Appended AppendMaterial(FrameModel& model, float modulus) {
  if (model.nm >= model.variant().maxMaterials) return Refused(Full("материалов"_cp, model.variant().maxMaterials));
  // Written as a negated comparison so that NaN is refused along with zero and negative values.
  if (!(modulus > 0)) return Refused(std::string(kModulusNotPositive));
  // The table holds at least the variant's capacity.
  const int m = ++model.nm;
  model.modulus(m) = modulus;
  return {m, {}};
}

std::string SetModulus(FrameModel& model, int material, float modulus) {
  if (std::string refusal = MaterialRefusal(model, material); !refusal.empty()) return refusal;
  if (!(modulus > 0)) return std::string(kModulusNotPositive);
  model.modulus(material) = modulus;
  return {};
}

std::string SetBarMaterial(FrameModel& model, int bar, int material) {
  if (bar < 1 || bar > model.nb) return NoSuch("Стержня"_cp, bar, model.nb);
  if (std::string refusal = MaterialRefusal(model, material); !refusal.empty()) return refusal;
  model.bar(bar).material = material;
  return {};
}

std::string SetPanelMaterial(FrameModel& model, int panel, int material) {
  if (panel < 1 || panel > model.np) return NoSuch("Панели"_cp, panel, model.np);
  if (std::string refusal = MaterialRefusal(model, material); !refusal.empty()) return refusal;
  model.panel(panel).material = material;
  return {};
}

// Only the last node can go, since lowering the count leaves all other numbers as they are. With
// no nodes, node 0 would equal the count, and the first test keeps the count from becoming -1.
bool TakeBackNode(FrameModel& model, int node) {
  if (node < 1 || node != model.nn) return false;
  --model.nn;
  return true;
}

// Stops at the shorter of the direction count and the values: two values for three directions
// leave the third load as it was.
void SetNodeLoads(FrameModel& model, int node, std::span<const float> values) {
  for (int d = 1; d <= model.dof() && d <= static_cast<int>(values.size()); ++d)
    model.load(model.currentLoadCase, EquationNumber(model.dof(), node, d)) = values[static_cast<std::size_t>(d - 1)];
}

display::Vec3 SpaceNodePoint(const Node& node) { return {node.x, node.y, node.z}; }
// The z is given as 0 whatever the node holds, so distances and rotations start from the X-Y
// plane.
display::Vec3 PlaneNodePoint(const Node& node) { return {node.x, node.y, 0.0}; }

void PlaceSpaceNode(Node& node, const display::Vec3& at) {
  PlacePlaneNode(node, at);
  node.z = static_cast<float>(at.z);
}

void PlacePlaneNode(Node& node, const display::Vec3& at) {
  node.x = static_cast<float>(at.x);
  node.y = static_cast<float>(at.y);
}

display::Vec3 NodePoint(const FrameModel& model, int node) {
  return AppVariantOf(model.variant()).nodePoint(model.node(node));
}

std::optional<double> BarLength(const FrameModel& model, int bar) {
  // The sign of an end marks a hinge and is dropped here: a bar from -3 to 5 runs between nodes 3
  // and 5. With these at (0, 0) and (3, 4) the length is 5.
  const int s = std::abs(model.bar(bar).start), e = std::abs(model.bar(bar).end);
  if (s < 1 || s > model.nn || e < 1 || e > model.nn) return std::nullopt;
  const display::Vec3 d = NodePoint(model, e) - NodePoint(model, s);
  return std::hypot(d.x, d.y, d.z);
}

void PlaceNode(FrameModel& model, int node, const display::Vec3& at) {
  AppVariantOf(model.variant()).placeNode(model.node(node), at);
}

bool RotateNode(FrameModel& model, int node, const display::Vec3& a, const display::Vec3& b, double angle) {
  // The turn works on a copy, which is written back only on success, so a failed turn leaves the
  // node untouched.
  display::Vec3 p = NodePoint(model, node);
  if (!display::RotateAboutAxis(a, b, angle, p)) return false;
  PlaceNode(model, node, p);
  return true;
}

std::string BarWarning(const FrameModel& model, int bar) {
  const Bar& b = model.bar(bar);
  // Signs are ignored, so a bar from -4 to 4 is also one from a node to itself.
  if (std::abs(b.start) != std::abs(b.end)) return {};
  return std::string("***   Стержень "_cp) + text::FormatInt(bar, 3) +
         std::string(" из узла в тот же узел: расчет его не примет   ***"_cp);
}

std::string PanelWarning(const FrameModel& model, int panel) {
  const Panel& p = model.panel(panel);
  // Compares each pair of corners once; corners 1, 2, 2, 3 are caught at i = 1, j = 2.
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (p.nodes[i] == p.nodes[j])
        return std::string("***   Панель "_cp) + text::FormatInt(panel, 3) +
               std::string(" с повторным узлом: расчет ее не примет   ***"_cp);
  return {};
}

}  // namespace frame
