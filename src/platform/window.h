#pragma once
// Our stand-in for the window system's main window: it owns the client-area pixels, delivers
// messages and moves the pointer. The display layer does all drawing into Pixels() itself.

#include <string_view>

#include "platform/framebuffer.h"
#include "platform/window_event.h"

namespace platform {

// The window class's background brush, seen where nothing was drawn yet.
inline constexpr Rgb kWindowBackground = MakeRgb(128, 128, 128);

struct Size {
  int width = 0;
  int height = 0;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct PointerPoint {
  int x = 0;
  int y = 0;
};

// The texts of a modal question, in code page 1251.
struct YesNoQuestion {
  std::string_view caption;
  std::string_view question;
  std::string_view yes;
  std::string_view no;
};

class Window {
 public:
  virtual ~Window() = default;

  // Creates and shows the window (restored size, maximised or not); later calls do nothing.
  virtual void Open(std::string_view titleCp1251, Size restored, bool maximised) = 0;
  virtual bool IsOpen() const = 0;
  // Destroys the window; the pixels stay readable.
  virtual void Close() = 0;

  virtual Framebuffer& Pixels() = 0;
  // Shows what was drawn, when anything was.
  virtual void Present() = 0;

  // Takes one waiting message without waiting; false when there is none.
  virtual bool PollEvent(WindowEvent& event) = 0;
  // Sleeps until a message may be waiting, at most timeout_ms (negative: no limit). A scripted
  // window delivers its next script line instead, or throws ProgramEnd when the script is over.
  virtual void WaitForEvent(int timeoutMs) = 0;

  // A modal question with a yes and a no button; true for yes. Texts in code page 1251.
  virtual bool AskYesNo(const YesNoQuestion& question) = 0;

  // Pointer, in client coordinates.
  virtual PointerPoint PointerPosition() = 0;
  virtual void SetPointerPosition(int x, int y) = 0;
  virtual void SetPointerVisible(bool visible) = 0;
  virtual void SetPointerCapture(bool captured) = 0;
  // Confines the pointer to the rectangle; an empty rectangle frees it.
  virtual void ConfinePointer(Rect area) = 0;
};

}  // namespace platform
