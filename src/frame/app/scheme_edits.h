#pragma once
// The editor's changes to the model, each made whole or not at all: an item that does not fit
// its table is refused with a message and the model stays as it was.

#include <array>
#include <optional>
#include <span>
#include <string>

#include "display/view/view_math.h"
#include "frame/model/frame_model.h"
#include "frame/model/section.h"

namespace frame {

// The number of the new item, or 0 and the message that says why there is none.
struct Appended {
  int number = 0;
  std::string refusal;
  explicit operator bool() const { return number > 0; }
};

// A node at the point (the plane frame keeps x and y), with no loads and no displacements.
Appended AppendNode(FrameModel& model, const display::Vec3& at);
// Material 1, angle 0, the section, no results. The plane frame's negative start is a hinge.
Appended AppendBar(FrameModel& model, int start, int end, const SectionValues& section);
// Material 1 and the four corners in the order given.
Appended AppendPanel(FrameModel& model, const std::array<int, 4>& corners, float thickness);
// A rigid support (prescribed displacement 0) of the node in direction 1..dof.
Appended AppendSupport(FrameModel& model, int node, int direction);

// Material NM + 1 with the modulus, which must be positive.
Appended AppendMaterial(FrameModel& model, float modulus);
// Each empty when done; otherwise the refusal, with the model unchanged. The material must be
// one of 1..NM and the modulus positive.
std::string SetModulus(FrameModel& model, int material, float modulus);
std::string SetBarMaterial(FrameModel& model, int bar, int material);
std::string SetPanelMaterial(FrameModel& model, int panel, int material);

// Takes the last node back when it is `node`; false otherwise. NN never falls below 0.
bool TakeBackNode(FrameModel& model, int node);

// The node's loads of the current load case, one value a direction (the values replace the
// old ones).
void SetNodeLoads(FrameModel& model, int node, std::span<const float> values);

display::Vec3 NodePoint(const FrameModel& model, int node);
// The distance between the bar's end nodes (the plane frame's in X-Y); nothing when an end lies
// outside the model.
std::optional<double> BarLength(const FrameModel& model, int bar);
// The node goes to the point (the plane frame: x and y only).
void PlaceNode(FrameModel& model, int node, const display::Vec3& at);
// Turns the node by `angle` radians about the axis through a and b; false, with the node left
// alone, when a and b coincide.
bool RotateNode(FrameModel& model, int node, const display::Vec3& a, const display::Vec3& b, double angle);

// What the editor warns of at once: a bar from a node to itself, a panel with a corner twice.
// Empty when there is nothing to say.
std::string BarWarning(const FrameModel& model, int bar);
std::string PanelWarning(const FrameModel& model, int panel);

}  // namespace frame
