#pragma once
// A window without a screen: the pixels live only in the framebuffer, the input comes from a
// key script. Tests and scripted runs use it; it never waits on anything but the script.

#include <deque>
#include <ostream>
#include <string>

#include "platform/script_player.h"
#include "platform/window.h"

namespace platform {

inline constexpr Size kHeadlessClientSize{640, 480};

class HeadlessWindow : public Window, private ScriptHost {
 public:
  HeadlessWindow(Size client, KeyScript script, std::ostream& messages);

  void Open(std::string_view title_cp1251, Size restored, bool maximised) override;
  bool IsOpen() const override { return open_; }
  void Close() override { open_ = false; }

  Framebuffer& Pixels() override { return pixels_; }
  void Present() override {}

  bool PollEvent(WindowEvent& event) override;
  void WaitForEvent(int timeout_ms) override;
  bool AskYesNo(std::string_view caption_cp1251, std::string_view question_cp1251) override;

  PointerPoint PointerPosition() override { return pointer_; }
  void SetPointerPosition(int x, int y) override;
  void SetPointerVisible(bool visible) override { pointer_visible_ = visible; }
  void SetPointerCapture(bool captured) override { captured_ = captured; }
  void ConfinePointer(Rect area) override;

  // What a test may look at.
  const std::string& title() const { return title_; }
  const std::string& last_question() const { return last_question_; }
  bool pointer_visible() const { return pointer_visible_; }
  bool captured() const { return captured_; }
  Rect confinement() const { return confinement_; }

 private:
  void ResizeClient(Size size) override;

  Framebuffer pixels_;
  ScriptPlayer player_;
  std::deque<WindowEvent> own_events_;
  bool open_ = false;
  std::string title_;
  std::string last_question_;
  PointerPoint pointer_;
  bool pointer_visible_ = true;
  bool captured_ = false;
  Rect confinement_;
};

}  // namespace platform
