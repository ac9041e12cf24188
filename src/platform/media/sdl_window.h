#pragma once
// The real main window: SDL2 shows our framebuffer and delivers the keyboard and the mouse.
// Given a key script it takes its input from the script instead, still showing every picture.

#include <cstdint>
#include <optional>
#include <ostream>

#include "platform/scripted_input.h"
#include "platform/window.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

class SdlWindow : public Window, private ScriptHost {
 public:
  // client: open at this client size instead of maximised. Throws std::runtime_error when no
  // display can be opened.
  SdlWindow(std::optional<Size> client, std::optional<KeyScript> script, std::ostream& messages);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void Open(std::string_view titleCp1251, Size restored, bool maximised) override;
  bool IsOpen() const override { return window_ != nullptr; }
  void Close() override;

  Framebuffer& Pixels() override { return pixels_; }
  void Present() override;

  bool PollEvent(WindowEvent& event) override;
  void WaitForEvent(int timeoutMs) override;
  bool AskYesNo(const YesNoQuestion& question) override;

  PointerPoint PointerPosition() override;
  void SetPointerPosition(int x, int y) override;
  void SetPointerVisible(bool visible) override;
  void SetPointerCapture(bool captured) override;
  void ConfinePointer(Rect area) override;

 private:
  void ResizeClient(Size size) override;
  // Turns one SDL event into our messages, if it means anything to the program.
  void Translate(const SDL_Event& event);
  void TranslateKey(const SDL_Event& event);
  void TranslateText(const char* utf8);
  void PumpSdl();
  void FollowClientSize();

  std::optional<Size> client_;
  Framebuffer pixels_;
  ScriptedInput input_;
  SDL_Window* window_ = nullptr;
  std::uint64_t lastPresent_ = 0;
  bool shownDirty_ = false;  // drawn since the last picture was shown
};

}  // namespace platform
