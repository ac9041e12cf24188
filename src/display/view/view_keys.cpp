/*
 * Translates key codes into zooms, turns and pans of a View. ApplyViewKey deals with the page keys
 * and Shift-arrows directly, splits the remaining codes into a plain or a Ctrl arrow, and lets the
 * arrow mode decide which of the two turns and which pans. It changes only the view it is given;
 * storing and redrawing are left to the caller.
 */
#include "display/view/view_keys.h"

#include <cmath>
#include <numbers>

#include "ui/key_codes.h"

namespace display {
namespace {

constexpr std::uint8_t kCtrlLeft = 115;
constexpr std::uint8_t kCtrlRight = 116;
constexpr std::uint8_t kCtrlUp = 141;
constexpr std::uint8_t kCtrlDown = 145;
constexpr std::uint8_t kShiftUp = 152;
constexpr std::uint8_t kShiftLeft = 155;
constexpr std::uint8_t kShiftRight = 157;
constexpr std::uint8_t kShiftDown = 160;

// The direction without its modifier, so that Turn and Pan serve plain and Ctrl arrows alike.
enum class Arrow { kNone, kUp, kDown, kLeft, kRight };

Arrow PlainArrow(std::uint8_t code) {
  switch (code) {
    case ui::key::kUp: return Arrow::kUp;
    case ui::key::kDown: return Arrow::kDown;
    case ui::key::kLeft: return Arrow::kLeft;
    case ui::key::kRight: return Arrow::kRight;
    default: return Arrow::kNone;
  }
}

Arrow CtrlArrow(std::uint8_t code) {
  switch (code) {
    case kCtrlUp: return Arrow::kUp;
    case kCtrlDown: return Arrow::kDown;
    case kCtrlLeft: return Arrow::kLeft;
    case kCtrlRight: return Arrow::kRight;
    default: return Arrow::kNone;
  }
}

// The picture moves the way the arrow points: Left raises the x offset, the view coordinate at the
// window centre, and so what is drawn slides left.
void Pan(View& view, Arrow arrow) {
  switch (arrow) {
    case Arrow::kLeft: view.Pan(1, 0); break;
    case Arrow::kRight: view.Pan(-1, 0); break;
    case Arrow::kUp: view.Pan(0, -1); break;
    case Arrow::kDown: view.Pan(0, 1); break;
    case Arrow::kNone: break;
  }
}

// Opposite arrows pass the sine with opposite signs and the same cosine, which makes them inverse
// rotations: Up followed by Down restores the matrix apart from rounding.
void Turn(View& view, Arrow arrow, const RotationStep& r) {
  switch (arrow) {
    case Arrow::kUp: view.Rotate(1, -r.sine, r.cosine); break;
    case Arrow::kDown: view.Rotate(1, r.sine, r.cosine); break;
    case Arrow::kLeft: view.Rotate(2, r.sine, r.cosine); break;
    case Arrow::kRight: view.Rotate(2, -r.sine, r.cosine); break;
    case Arrow::kNone: break;
  }
}

}  // namespace

// 15 degrees give a sine of about 0.2588 and a cosine of about 0.9659.
RotationStep RotationStep::Degrees(double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  return {std::sin(radians), std::cos(radians)};
}

void ApplyViewKey(View& view, std::uint8_t code, ArrowMode mode, const RotationStep& step) {
  switch (code) {
    case ui::key::kPageDown: view.ZoomOut(); return;
    case ui::key::kPageUp: view.ZoomIn(); return;
    case kShiftUp:
    case kShiftLeft: view.Rotate(3, step.sine, step.cosine); return;
    case kShiftRight:
    case kShiftDown: view.Rotate(3, -step.sine, step.cosine); return;
    default: break;
  }
  const Arrow plain = PlainArrow(code);
  const Arrow ctrl = CtrlArrow(code);
  // An arrow that is not found is kNone, for which Turn and Pan do nothing. In pan mode code 115
  // gives ctrl = kLeft and plain = kNone, so the view turns left and does not pan.
  const Arrow turn = mode == ArrowMode::kRotate ? plain : ctrl;
  const Arrow pan = mode == ArrowMode::kRotate ? ctrl : plain;
  Turn(view, turn, step);
  Pan(view, pan);
}

}  // namespace display
