#pragma once
// How the scheme and its results are drawn: scales, the side of the moment diagrams, the
// diagram switches and the result set shown (the model's CurrentLoadCase unless another is
// chosen). Kept for the whole run, never saved with the model; the results browser and the
// main menu change it, the scheme drawing reads it.

#include <cstdint>
#include <optional>

#include "frame/app/shown_results.h"

namespace frame {

struct DisplaySettings {
  float forceScale = 0.1f;         // drawing units per unit of force (arrows)
  float momentScale = 0.001f;      // drawing units per unit of moment (moment symbols)
  float displacementScale = 1;     // factor on the displacements of the deformed shape
  float supportSize = 5;           // support post length, hinge circle radius
  float diagramSide = 1;           // +1 or -1, factor on the bending-moment ordinates
  // Each diagram kind is drawn while its switch is > 0; a switch s is toggled by s := 1 - s.
  std::int16_t nDiagram = 1, qDiagram = 1, mDiagram = 1, mkDiagram = 1;
  // The diagrams' own scales: a fit sizes each to its largest ordinate, and a typed force
  // (moment) scale sets N and Q (M and Mk) with the arrows.
  float nScale = 0.1f, qScale = 0.1f, mScale = 0.001f, mkScale = 0.001f;
  // What the user typed is kept by every later fit.
  bool forceTyped = false, momentTyped = false, displacementTyped = false, supportTyped = false;
  // A set built in memory shown in place of the model's load case; none shows that case.
  std::optional<ShownResults> shown;

  void FlipDiagramSide() { diagramSide = diagramSide > 0 ? -1.0f : 1.0f; }
  static void Toggle(std::int16_t& diagramSwitch) { diagramSwitch = static_cast<std::int16_t>(1 - diagramSwitch); }
  void TypeForceScale(float scale) {
    forceScale = nScale = qScale = scale;
    forceTyped = true;
  }
  void TypeMomentScale(float scale) {
    momentScale = mScale = mkScale = scale;
    momentTyped = true;
  }
  void TypeDisplacementScale(float scale) {
    displacementScale = scale;
    displacementTyped = true;
  }
  void TypeSupportSize(float size) {
    supportSize = size;
    supportTyped = true;
  }
};

}  // namespace frame
