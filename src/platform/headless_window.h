#pragma once
// A window without a screen: the pixels live only in the framebuffer, the input comes from a
// key script. Tests and scripted runs use it; it never waits on anything but the script.

#include <ostream>
#include <string>

#include "platform/scripted_input.h"
#include "platform/window.h"

namespace platform {

inline constexpr Size kHeadlessClientSize{640, 480};

class HeadlessWindow : public Window, private ScriptHost {
 public:
  HeadlessWindow(Size client, KeyScript script, std::ostream& messages);

  void Open(std::string_view titleCp1251, Size restored, bool maximised) override;
  bool IsOpen() const override { return open_; }
  void Close() override { open_ = false; }

  Framebuffer& Pixels() override { return pixels_; }
  void Present() override {}

  bool PollEvent(WindowEvent& event) override { return input_.Poll(event); }
  void WaitForEvent(int) override { input_.Advance(*this); }
  bool AskYesNo(const YesNoQuestion& question) override;

  PointerPoint PointerPosition() override { return input_.pointer().position(); }
  void SetPointerPosition(int x, int y) override { input_.pointer().MoveTo(x, y); }
  void SetPointerVisible(bool visible) override { input_.pointer().visible = visible; }
  void SetPointerCapture(bool captured) override { input_.pointer().captured = captured; }
  void ConfinePointer(Rect area) override { input_.pointer().Confine(area); }

  // What a test may look at.
  const std::string& title() const { return title_; }
  const std::string& last_question() const { return lastQuestion_; }
  // The caption and the two buttons of the last question, one after the other.
  const std::string& last_question_frame() const { return lastQuestionFrame_; }
  bool pointer_visible() { return input_.pointer().visible; }
  bool captured() { return input_.pointer().captured; }
  Rect confinement() { return input_.pointer().confinement(); }

 private:
  void ResizeClient(Size size) override;

  Framebuffer pixels_;
  ScriptedInput input_;
  bool open_ = false;
  std::string title_;
  std::string lastQuestion_;
  std::string lastQuestionFrame_;
};

}  // namespace platform
