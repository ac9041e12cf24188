/*
 * Merges two sources of messages: those posted by the window, handed out first, and those of the
 * script player, whose mouse moves also move the virtual pointer.
 */
#include "platform/scripted_input.h"

#include <algorithm>

namespace platform {

void VirtualPointer::MoveTo(int x, int y) {
  if (confinement_.right > confinement_.left && confinement_.bottom > confinement_.top) {
    // Right and bottom lie outside the area: 0 to 100 allows 0 to 99. An empty area skips the
    // clamp, which needs its low bound not above the high one.
    x = std::clamp(x, confinement_.left, confinement_.right - 1);
    y = std::clamp(y, confinement_.top, confinement_.bottom - 1);
  }
  position_ = {x, y};
}

void VirtualPointer::Confine(Rect area) {
  confinement_ = area;
  // Pulls a pointer left outside into the new area at once.
  MoveTo(position_.x, position_.y);
}

ScriptedInput::ScriptedInput(std::optional<KeyScript> script, std::ostream& messages) {
  if (script) player_.emplace(std::move(*script), messages);
}

bool ScriptedInput::Poll(WindowEvent& event) {
  if (!posted_.empty()) {
    event = posted_.front();
    posted_.pop_front();
    return true;
  }
  if (!player_ || !player_->TakeEvent(event)) return false;
  if (event.kind == WindowEvent::Kind::MouseMove) pointer_.MoveTo(event.x, event.y);
  return true;
}

// Pauses deliver nothing, so one call may run several steps.
void ScriptedInput::Advance(ScriptHost& host) {
  // A resize posts a paint, which must be done before the next line (a screenshot) is.
  while (player_ && posted_.empty() && !player_->has_pending()) player_->Step(host);
}

std::optional<bool> ScriptedInput::TakeCloseAnswer() {
  return player_ ? player_->TakeCloseAnswer() : std::nullopt;
}

}  // namespace platform
