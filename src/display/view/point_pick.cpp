// Pointing with the cursor: the mouse moves it over the working plane, the arrow keys step it
// along the plane's axes, and the view commands work while it is shown.

#include <algorithm>
#include <array>

#include "base/code_page.h"
#include "display/view/cursor.h"
#include "display/view/views.h"
#include "display/view/xor_pen.h"
#include "ui/key_codes.h"

namespace display {
namespace {

// The keys that act on the view inside a pick; the other view commands of the menus (E, G,
// ",", ".", ";", "<", ">", Ctrl-Z) end the pick instead.
constexpr std::array<std::uint8_t, 19> kPickViewCommands = {
    2, 4, 5, 9, 14, 17, 18, 22, '!', '$', '@', 'B', 'R', 'V', 'Z', 'b', 'r', 'v', 'z'};

constexpr std::uint8_t kShiftUp = 152;
constexpr std::uint8_t kShiftDown = 160;
constexpr std::uint8_t kEnd = 79;
// The factors are exact inverses in binary, so "+" and then "-" takes a step from 10 to 40 and
// back to 10.
constexpr double kStepsUp = 4;
constexpr double kStepsDown = 0.25;

bool IsPickViewCommand(std::uint8_t key) {
  return std::find(kPickViewCommands.begin(), kPickViewCommands.end(), key) !=
         kPickViewCommands.end();
}

// Ends the pointing however the pick is left: plain solid lines, the mouse free again.
class PickScope {
 public:
  PickScope(GraphicsDevice& device, std::int16_t bottom) : device_(device) {
    device_.CaptureMouse(bottom);
  }
  ~PickScope() {
    device_.SetXorMode(false);
    device_.SetLineStyle(false, 0, 1);
    device_.ReleaseMouse();
  }
  PickScope(const PickScope&) = delete;
  PickScope& operator=(const PickScope&) = delete;

 private:
  GraphicsDevice& device_;
};

// Puts the cursor hook back when the window pick is left.
class HookScope {
 public:
  // Keeps a copy of the hook, because PickWindow installs one that refers to its own local
  // variable and must not outlive that call.
  explicit HookScope(Cursor::CursorHook& hook) : hook_(hook), previous_(hook) {}
  ~HookScope() { hook_ = std::move(previous_); }
  HookScope(const HookScope&) = delete;
  HookScope& operator=(const HookScope&) = delete;

 private:
  Cursor::CursorHook& hook_;
  Cursor::CursorHook previous_;
};

}  // namespace

Pixel Cursor::PlanePixel(const Vec3& abc) const {
  return views_.Current().Project(plane_.PlaneToWorld(abc));
}

// Each pass puts the pointer on the cursor, shows the coordinates and waits in FollowPointer. A
// pointer move starts the next pass at once; otherwise a key is read and HandleKey decides whether
// the pick goes on. The result is left in position_ and viewPosition_ as well as returned, and
// PickWindow relies on both.
PickResult Cursor::PickPoint(const Vec3& start, std::uint8_t alsoEnds) {
  const View& view = views_.Current();
  screen_.SelectDrawingInterior();
  const PickScope scope(device_, CaptureBottom());
  // Repeated "-" can shrink the steps until they underflow to 0; all of them then go back to 10.
  if (steps_.offered == 0) steps_ = CursorSteps{};
  position_ = start;
  Vec3 abc = plane_.WorldToPlane(position_);
  // A start outside the window is replaced by the point under the window's centre, at the same
  // height above the plane.
  if (!view.InWindow(PlanePixel(abc)))
    abc = plane_.ScreenToPlane(view, view.window.width / 2, view.window.height / 2, abc.z);
  hook_(abc);
  std::uint8_t key = 0;
  for (bool picking = true; picking;) {
    const Pixel at = PlanePixel(abc);
    if (view.InWindow(at)) {
      const Pixel client = ClientOf(at);
      device_.SetPointerPosition(ToDeviceCoordinate(client.x), ToDeviceCoordinate(client.y));
    }
    MouseState pointer;
    // Read back after the pointer was placed, so that FollowPointer does not take this placement
    // for a move by the user.
    device_.PointerPosition(pointer);
    ShowCoordinates(abc);
    if (FollowPointer(pointer, abc)) continue;
    key = device_.ReadKey();
    picking = HandleKey(key, alsoEnds, abc);
  }
  // The second XOR drawing at the final coordinates removes the cursor.
  hook_(abc);
  position_ = plane_.PlaneToWorld(abc);
  const Vec3 uvw = view.ViewCoordinates(position_);
  viewPosition_ = {uvw.x, uvw.y};
  return {position_, key};
}

bool Cursor::FollowPointer(const MouseState& last, Vec3& abc) {
  const View& view = views_.Current();
  for (;;) {
    // The pointer is read after the messages are in, so that a click first brings the cursor
    // under it and then ends the pick with its key.
    const bool waiting = device_.KeyWaiting();
    MouseState now;
    device_.PointerPosition(now);
    if (now.x != last.x || now.y != last.y) {
      // Hidden at the old coordinates before abc changes, then shown at the new ones.
      hook_(abc);
      const Pixel p = WindowPixelOf(now);
      // A pointer outside the interior is pulled to its edge: with the window's left at 100,
      // pointer x = 90 gives -12, which becomes 1. The height abc.z is kept.
      abc = plane_.ScreenToPlane(view, std::clamp(p.x, 1, std::max<int>(view.window.width, 1)),
                                 std::clamp(p.y, 1, std::max<int>(view.window.height, 1)), abc.z);
      hook_(abc);
      return true;
    }
    if (waiting) return false;
  }
}

bool Cursor::HandleKey(std::uint8_t key, std::uint8_t alsoEnds, Vec3& abc) {
  // Tested first, so the caller's key wins even when it is also a view command.
  if (alsoEnds != 0 && key == alsoEnds) return false;
  if (IsPickViewCommand(key)) {
    // The hook projects through the current view, so the cursor has to be hidden before the
    // command changes that view and drawn again after it.
    hook_(abc);
    views_.ViewCommand(key);
    ConfinePointer();
    screen_.SelectDrawingInterior();
    hook_(abc);
    return true;
  }
  switch (key) {
    case '+':
    case '=': ScaleSteps(kStepsUp); return true;
    case '-':
    case '_': ScaleSteps(kStepsDown); return true;
    case 'X':
    case 'x': {
      float step = static_cast<float>(steps_.offered);
      // Cancelling keeps the steps, and SetCursorSteps ignores zero or negative input.
      if (prompts_.PromptNumber("Шаг курсора"_cp, step) != ui::PromptStatus::kCancelled)
        SetCursorSteps(step);
      ConfinePointer();
      return true;
    }
    // An extended key arrives as two codes; the second is read here so that it is not taken for a
    // key of its own.
    case ui::key::kExtended: MoveOrView(device_.ReadRawKey(), abc); return true;
    default: return false;
  }
}

void Cursor::MoveOrView(std::uint8_t code, Vec3& abc) {
  // Works on a copy, so a refused step leaves the cursor where it is.
  Vec3 moved = abc;
  switch (code) {
    case ui::key::kUp: moved.y += steps_.b; break;
    case ui::key::kDown: moved.y -= steps_.b; break;
    case ui::key::kLeft: moved.x -= steps_.a; break;
    case ui::key::kRight: moved.x += steps_.a; break;
    case kShiftUp: moved.z += steps_.c; break;
    case kShiftDown: moved.z -= steps_.c; break;
    case kEnd: moved.z = 0; break;
    default:
      hook_(abc);
      views_.PickViewKey(code);
      screen_.SelectDrawingInterior();
      hook_(abc);
      return;
  }
  // A step that would leave the window is refused.
  if (!views_.Current().InWindow(PlanePixel(moved))) return;
  // Snaps all three coordinates, not just the one that moved: from x = 13 with step 10, a step
  // right makes 23, which snaps to 20.
  SnapToSteps(moved);
  hook_(abc);
  abc = moved;
  hook_(abc);
}

// Also reports the crosshair's pixel through `at`. PickPoint's last call, the one that hides the
// cursor, therefore leaves the picked corner there.
void Cursor::DrawWindowCrosshair(const Vec3& abc, Pixel& at) {
  const ui::DrawingWindow& w = views_.Current().window;
  at = PlanePixel(abc);
  const XorPen pen(device_, true);
  DrawLine(device_, {0, at.y}, {w.width, at.y});
  DrawLine(device_, {at.x, 0}, {at.x, w.height});
}

void Cursor::DrawRubberRectangle(const Vec3& abc, const Pixel& from) {
  const Pixel to = PlanePixel(abc);
  const XorPen pen(device_, true);
  DrawLine(device_, from, {to.x, from.y});
  DrawLine(device_, {to.x, from.y}, to);
  DrawLine(device_, to, {from.x, to.y});
  DrawLine(device_, {from.x, to.y}, from);
}

WindowPick Cursor::PickWindow() {
  const HookScope restore(hook_);
  Pixel corner;
  // Captured by reference so that the crosshair can fill in the corner; the second hook captures
  // the finished value by copy.
  hook_ = [this, &corner](const Vec3& abc) { DrawWindowCrosshair(abc, corner); };
  screen_.ShowMessage(0, "Окно. Укажите угол"_cp);
  const PickResult first = PickPoint(position_);
  const PlanarPoint c1 = viewPosition_;
  // Until a second corner exists the window is a single point, and that is what an early end
  // returns.
  WindowPick pick{{c1.u, c1.v, c1.u, c1.v}, first.key};
  if (ui::key::Finishes(first.key) || ui::key::Cancels(first.key)) return pick;

  hook_ = [this, corner](const Vec3& abc) { DrawRubberRectangle(abc, corner); };
  screen_.ShowMessage(0, "Окно. Укажите другой угол"_cp);
  // Starts from position_, which the first pick left at its corner, so the rectangle opens from
  // zero size.
  pick.key = PickPoint(position_).key;
  const PlanarPoint c2 = viewPosition_;
  // Sorting allows corners in either order: (8, 2) and (3, 6) give u from 3 to 8 and v from 2 to
  // 6.
  pick.corners = {std::min(c1.u, c2.u), std::min(c1.v, c2.v), std::max(c1.u, c2.u),
                  std::max(c1.v, c2.v)};
  return pick;
}

}  // namespace display
