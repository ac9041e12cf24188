#pragma once
// The 3-D cursor on the working plane: picking a point with the mouse or the keys, the cursor
// steps, the grid and the plane frame, and the commands that move the plane or change the grid.

#include <cstdint>
#include <functional>

#include "display/view/view.h"
#include "display/view/working_plane.h"
#include "ui/prompts.h"
#include "ui/text_screen.h"

namespace display {

class Views;

// Steps along U, V and N, and the step the step prompt offers.
struct CursorSteps {
  double a = 10;
  double b = 10;
  double c = 10;
  double offered = 10;
};

struct PickResult {
  Vec3 point;        // world
  std::uint8_t key;  // the key that ended the pick
};

struct WindowPick {
  ViewExtent corners;  // ordered: umin <= umax, vmin <= vmax
  std::uint8_t key;    // the last key; Enter, Esc, "[" or "]" mean no window
};

class Cursor {
 public:
  // Draws the cursor at plane coordinates in XOR mode: called once to show it, once to hide it.
  using CursorHook = std::function<void(const Vec3& abc)>;

  Cursor(Views& views, ui::TextScreen& screen, ui::Prompts& prompts);
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  // The start state: plane through the origin with the identity axes, cursor at the origin,
  // steps and grid step 10, grid on, plane frame off, plane not following the view.
  void Initialise();

  WorkingPlane& Plane() { return plane_; }
  const WorkingPlane& Plane() const { return plane_; }
  // The cursor's world position and, after a pick, its view coordinates.
  const Vec3& Position() const { return position_; }
  void SetPosition(const Vec3& world) { position_ = world; }
  PlanarPoint ViewPosition() const { return viewPosition_; }

  const CursorSteps& Steps() const { return steps_; }
  // All four steps, when s > 0.
  void SetCursorSteps(double s);
  double GridStep() const { return gridStep_; }
  // The grid step; when g > 0 the cursor steps too.
  void SetGridStep(double g);
  bool GridOn() const { return gridOn_; }
  void SetGridOn(bool on) { gridOn_ = on; }
  bool PlaneFrameOn() const { return frameOn_; }
  void SetPlaneFrameOn(bool on) { frameOn_ = on; }
  bool PlaneFollowsView() const { return followsView_; }
  void SetPlaneFollowsView(bool on) { followsView_ = on; }
  // With the plane following the view: its axes become the rows of the view matrix.
  void FollowView();

  // Lets the user point from `start`: the cursor follows the mouse, or moves by the steps with
  // the arrow keys and snaps to them; the view commands work meanwhile. Ends with Space or a
  // left click (the point under it), Enter or a right click, or any key that is no command here.
  // `also_ends` (0: none) is a view command that ends this pick instead, for a caller that gives
  // the key a meaning of its own.
  PickResult PickPoint(const Vec3& start, std::uint8_t alsoEnds = 0);
  // The two corners of a window, picked with a crosshair and then a rubber rectangle.
  WindowPick PickWindow();

  // The cursor's world coordinates in the box at the right end of the text area.
  void ShowCoordinates(const Vec3& abc);
  // Grid points in XOR mode in `colour`, or painted black with colour 0 (erasing the grid);
  // nothing when the points would be closer than 4 pixels or the grid too wide.
  void DrawGrid(int colour);
  // An outline of the plane around its origin, XOR, when the plane frame is on.
  void DrawPlaneFrame();

  // The screen plane through the world origin.
  void ResetWorkingPlane();
  // "Глубина =": moves the plane along its normal.
  void DepthCommand();
  // "Шаг сетки": a new grid step, the cursor steps with it.
  void GridStepCommand();

 private:
  // The standard cursor: the leg from the plane and a crosshair along U and V, dashed.
  void DrawStandardCursor(const Vec3& abc);
  // Crosshair through the cursor's pixel across the window (first corner of PickWindow).
  void DrawWindowCrosshair(const Vec3& abc, Pixel& at);
  void DrawRubberRectangle(const Vec3& abc, const Pixel& from);
  // Waits for a key or a move of the pointer away from `last`; a move takes the cursor along
  // (true).
  bool FollowPointer(const MouseState& last, Vec3& abc);
  // A key inside the pick; false when it ends the pick.
  bool HandleKey(std::uint8_t key, std::uint8_t alsoEnds, Vec3& abc);
  // The code after 0: a cursor step, or a change of the view.
  void MoveOrView(std::uint8_t code, Vec3& abc);
  Pixel PlanePixel(const Vec3& abc) const;
  // Keeps the pointer confined to the drawing area after a command that released it.
  void ConfinePointer();
  std::int16_t CaptureBottom() const;
  // The pointer position of a window pixel and back.
  Pixel ClientOf(const Pixel& windowPixel) const;
  Pixel WindowPixelOf(const MouseState& pointer) const;
  void ScaleSteps(double factor);
  void SnapToSteps(Vec3& abc) const;

  Views& views_;
  ui::TextScreen& screen_;
  ui::Prompts& prompts_;
  GraphicsDevice& device_;
  WorkingPlane plane_;
  Vec3 position_;
  PlanarPoint viewPosition_;
  CursorSteps steps_;
  double gridStep_ = 10;
  bool gridOn_ = true;
  bool frameOn_ = false;
  bool followsView_ = false;
  CursorHook hook_;
};

}  // namespace display
