// Moving the working plane and changing the grid from the menus.

#include "base/code_page.h"
#include "display/view/cursor.h"
#include "display/view/views.h"
#include "display/view/xor_pen.h"

namespace display {

void Cursor::ResetWorkingPlane() {
  plane_.axes = views_.Current().matrix;
  plane_.origin = {};
  plane_.depth = 0;
  // Runs after the axes, origin and depth are set, so the cursor lands on the new plane.
  position_ = plane_.ProjectOntoPlane(position_);
}

void Cursor::DepthCommand() {
  float depth = static_cast<float>(plane_.depth);
  if (prompts_.PromptNumber("Глубина ="_cp, depth) == ui::PromptStatus::kCancelled) return;
  // Grid and frame are erased while the old plane is still in place; afterwards their pixels could
  // no longer be found.
  DrawGrid(0);
  DrawPlaneFrame();
  plane_.depth = depth;
  // Measured from the world origin, so an earlier shift of the origin within the plane is dropped.
  plane_.origin = plane_.depth * plane_.N();
  position_ = plane_.ProjectOntoPlane(position_);
  DrawGrid(XorPen::kColour);
  DrawPlaneFrame();
}

void Cursor::GridStepCommand() {
  float step = static_cast<float>(gridStep_);
  if (prompts_.PromptNumber("Шаг сетки"_cp, step) == ui::PromptStatus::kCancelled) return;
  screen_.ShowMessage(0, "SETKA"_cp);
  // Erases with the old step, before SetGridStep replaces it.
  DrawGrid(0);
  screen_.ShowMessage(1, "SETKA 0"_cp);
  SetGridStep(step);
  gridOn_ = true;
  screen_.ShowMessage(2, "SETKA 0"_cp);
  DrawGrid(XorPen::kColour);
}

}  // namespace display
