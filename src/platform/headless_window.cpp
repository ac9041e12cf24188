#include "platform/headless_window.h"

#include <algorithm>

namespace platform {

namespace {
// The window class's background brush.
constexpr Rgb kWindowBackground = MakeRgb(128, 128, 128);
}  // namespace

HeadlessWindow::HeadlessWindow(Size client, KeyScript script, std::ostream& messages)
    : pixels_(client.width, client.height, kWindowBackground), player_(std::move(script), messages) {}

void HeadlessWindow::Open(std::string_view title_cp1251, Size, bool) {
  if (open_) return;
  open_ = true;
  title_ = std::string(title_cp1251);
  own_events_.push_back({.kind = WindowEvent::Kind::Paint});
}

bool HeadlessWindow::PollEvent(WindowEvent& event) {
  if (!own_events_.empty()) {
    event = own_events_.front();
    own_events_.pop_front();
    return true;
  }
  if (!player_.TakeEvent(event)) return false;
  if (event.kind == WindowEvent::Kind::MouseMove) SetPointerPosition(event.x, event.y);
  return true;
}

void HeadlessWindow::WaitForEvent(int) {
  if (own_events_.empty()) player_.Advance(*this);
}

bool HeadlessWindow::AskYesNo(std::string_view, std::string_view question_cp1251) {
  last_question_ = std::string(question_cp1251);
  return player_.TakeCloseAnswer().value_or(false);
}

void HeadlessWindow::SetPointerPosition(int x, int y) {
  if (confinement_.right > confinement_.left && confinement_.bottom > confinement_.top) {
    x = std::clamp(x, confinement_.left, confinement_.right - 1);
    y = std::clamp(y, confinement_.top, confinement_.bottom - 1);
  }
  pointer_ = {x, y};
}

void HeadlessWindow::ConfinePointer(Rect area) {
  confinement_ = area;
  SetPointerPosition(pointer_.x, pointer_.y);
}

void HeadlessWindow::ResizeClient(Size size) {
  pixels_.Resize(size.width, size.height);
  own_events_.push_back({.kind = WindowEvent::Kind::Paint});
}

}  // namespace platform
