/*
 * Runs the main window on SDL2: the program draws into a framebuffer, Present copies it to the
 * screen, and SDL's events become WindowEvents queued in input_. PollEvent and WaitForEvent both
 * pump SDL, show what was drawn and leave the queue to be read by PollEvent. With a key script,
 * the user's keys and mouse are ignored and the script supplies the input, while closing, resizing
 * and exposing the window still work. Size changes go through FollowClientSize, which keeps the
 * framebuffer as large as the window and asks for a repaint.
 */
#include "platform/media/sdl_window.h"

#include <SDL.h>

#include <array>
#include <stdexcept>
#include <string>

#include "base/code_page.h"

namespace platform {
namespace {

// Pictures shown while the program keeps polling, at most this often.
constexpr std::uint64_t kFrameMs = 20;

[[noreturn]] void FailSdl(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// The keys of the key translation, with the keypad's when Num Lock is off.
VirtualKey VirtualKeyOf(SDL_Keycode sym, bool numLock) {
  // These keys mean the same whatever Num Lock says, so they are matched first.
  switch (sym) {
    case SDLK_LEFT: return VirtualKey::Left;
    case SDLK_RIGHT: return VirtualKey::Right;
    case SDLK_UP: return VirtualKey::Up;
    case SDLK_DOWN: return VirtualKey::Down;
    case SDLK_PAGEUP: return VirtualKey::PageUp;
    case SDLK_PAGEDOWN: return VirtualKey::PageDown;
    case SDLK_HOME: return VirtualKey::Home;
    case SDLK_END: return VirtualKey::End;
    case SDLK_DELETE: return VirtualKey::Delete;
    default: break;
  }
  // With Num Lock on the keypad types digits, which arrive as text input instead.
  if (numLock) return VirtualKey::Other;
  switch (sym) {
    case SDLK_KP_4: return VirtualKey::Left;
    case SDLK_KP_6: return VirtualKey::Right;
    case SDLK_KP_8: return VirtualKey::Up;
    case SDLK_KP_2: return VirtualKey::Down;
    case SDLK_KP_9: return VirtualKey::PageUp;
    case SDLK_KP_3: return VirtualKey::PageDown;
    case SDLK_KP_7: return VirtualKey::Home;
    case SDLK_KP_1: return VirtualKey::End;
    case SDLK_KP_PERIOD: return VirtualKey::Delete;
    default: return VirtualKey::Other;
  }
}

// The control code a key types, 0 for none. Ctrl with a letter goes by the key's place, so
// it gives the same code on a Cyrillic layout.
std::uint8_t ControlCodeOf(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    default: break;
  }
  // Alt is excluded because AltGr can be reported as Ctrl with Alt, and it types characters of its
  // own.
  const bool ctrlOnly = (key.mod & KMOD_CTRL) != 0 && (key.mod & KMOD_ALT) == 0;
  // Ctrl with the key in the C place gives 2 + 1 = 3.
  if (ctrlOnly && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
    return static_cast<std::uint8_t>(key.scancode - SDL_SCANCODE_A + 1);
  return 0;
}

}  // namespace

// Without a client size the framebuffer starts at 639 by 479 and takes the real size in Open. The
// hints are set before the video subsystem starts, as it reads them then.
SdlWindow::SdlWindow(std::optional<Size> client, std::optional<KeyScript> script,
                     std::ostream& messages)
    : client_(client),
      pixels_(client ? client->width : 639, client ? client->height : 479, kWindowBackground),
      input_(std::move(script), messages) {
  // Ctrl-C should stop the program, not arrive as a close request.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // We only copy finished pictures to the screen; the window system's own buffer does that
  // without loading a graphics driver.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailSdl("окно не открывается");
}

SdlWindow::~SdlWindow() {
  // The window has to go while the video subsystem is still running.
  Close();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The last user of SDL also lets go of what it set up on the side (the message bus).
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void SdlWindow::Open(std::string_view titleCp1251, Size restored, bool maximised) {
  // Opening an open window changes nothing.
  if (window_) return;
  // A client size given to the constructor overrides both the restored size and the maximised
  // state.
  const Size size = client_.value_or(restored);
  Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
  if (maximised && !client_) flags |= SDL_WINDOW_MAXIMIZED;
  window_ = SDL_CreateWindow(text::Cp1251ToUtf8(titleCp1251).c_str(), 0, 0, size.width,
                             size.height, flags);
  if (!window_) FailSdl("окно не открывается");
  SDL_StartTextInput();
  // The window system may grant another size than the one asked for, above all when maximised.
  FollowClientSize();
  // Posted even if the size was as expected, so that the first picture is drawn in any case.
  input_.Post({.kind = WindowEvent::Kind::Paint});
  shownDirty_ = true;
}

void SdlWindow::Close() {
  // Allows a repeated call, such as the destructor's after the program has closed the window
  // itself.
  if (!window_) return;
  SDL_StopTextInput();
  SDL_DestroyWindow(window_);
  window_ = nullptr;
}

void SdlWindow::FollowClientSize() {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // An unchanged size posts nothing, so repeated size events cause no needless repaints.
  if (width == pixels_.width() && height == pixels_.height()) return;
  pixels_.Resize(width, height);
  input_.Post({.kind = WindowEvent::Kind::Paint});
}

void SdlWindow::ResizeClient(Size size) {
  if (!window_) return;
  // A maximised window may not take a new size, so it is restored first.
  SDL_RestoreWindow(window_);
  SDL_SetWindowSize(window_, size.width, size.height);
  // Called directly, so the framebuffer follows without waiting for the size event to be pumped.
  FollowClientSize();
}

void SdlWindow::Present() {
  if (!window_) return;
  // The need to show is kept in shownDirty_ until the picture has reached the window. If the
  // surface cannot be had or locked, the flag stays set and the next call tries again.
  if (pixels_.TakeDirty()) shownDirty_ = true;
  if (!shownDirty_) return;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  // Until the size change is seen, the surface and the framebuffer may differ.
  const int width = std::min(surface->w, pixels_.width());
  const int height = std::min(surface->h, pixels_.height());
  if (SDL_LockSurface(surface) != 0) return;
  // Converts from the framebuffer's 32-bit pixels to whatever format the window has; both pitches
  // are in bytes and cover whole rows, even when a narrower part is copied.
  SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888, pixels_.pixels().data(),
                    pixels_.width() * static_cast<int>(sizeof(Rgb)), surface->format->format,
                    surface->pixels, surface->pitch);
  SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(window_);
  shownDirty_ = false;
  lastPresent_ = SDL_GetTicks64();
}

void SdlWindow::Translate(const SDL_Event& event) {
  // False under a script, which shuts out the real keyboard and mouse.
  const bool typed = !input_.scripted();
  switch (event.type) {
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) input_.Post({.kind = WindowEvent::Kind::Close});
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FollowClientSize();
      // The window lost its contents but the framebuffer did not, so showing it again is enough
      // and no Paint is posted.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) shownDirty_ = true;
      break;
    case SDL_KEYDOWN:
      if (typed) TranslateKey(event);
      break;
    case SDL_TEXTINPUT:
      if (typed) TranslateText(event.text.text);
      break;
    case SDL_MOUSEMOTION:
      if (typed)
        input_.Post({.kind = WindowEvent::Kind::MouseMove,
                     .x = static_cast<std::int16_t>(event.motion.x),
                     .y = static_cast<std::int16_t>(event.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (typed && (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT))
        input_.Post({.kind = event.button.button == SDL_BUTTON_LEFT ? WindowEvent::Kind::LeftPress
                                                                    : WindowEvent::Kind::RightPress,
                     .x = static_cast<std::int16_t>(event.button.x),
                     .y = static_cast<std::int16_t>(event.button.y)});
      break;
    default:
      break;
  }
}

// Navigation keys go out as KeyDown with their modifiers, keys with a control code as Character.
// Any other key posts nothing here: its character comes separately through TranslateText.
void SdlWindow::TranslateKey(const SDL_Event& event) {
  const SDL_Keysym& key = event.key.keysym;
  const VirtualKey virtualKey = VirtualKeyOf(key.sym, (key.mod & KMOD_NUM) != 0);
  if (virtualKey != VirtualKey::Other) {
    input_.Post({.kind = WindowEvent::Kind::KeyDown,
                 .key = virtualKey,
                 .ctrl = (key.mod & KMOD_CTRL) != 0,
                 .shift = (key.mod & KMOD_SHIFT) != 0,
                 .alt = (key.mod & KMOD_ALT) != 0});
    return;
  }
  if (const std::uint8_t code = ControlCodeOf(key))
    input_.Post({.kind = WindowEvent::Kind::Character, .code = code});
}

void SdlWindow::TranslateText(const char* utf8) {
  const std::string_view typed(utf8);
  // One event may carry several characters. The loop has no step of its own: DecodeUtf8 moves i
  // past each one.
  for (std::size_t i = 0; i < typed.size();) {
    const int byte = text::ByteOf(text::DecodeUtf8(typed, i), text::kCp866Upper);
    // A character with no byte in the program's code page is skipped.
    if (byte >= 0)
      input_.Post({.kind = WindowEvent::Kind::Character, .code = static_cast<std::uint8_t>(byte)});
  }
}

void SdlWindow::PumpSdl() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Translate(event);
}

bool SdlWindow::PollEvent(WindowEvent& event) {
  PumpSdl();
  // Lets a program that draws and polls without waiting show its progress. After a picture at 1000
  // ms, polls before 1020 show nothing new.
  if (SDL_GetTicks64() - lastPresent_ >= kFrameMs) Present();
  return input_.Poll(event);
}

void SdlWindow::WaitForEvent(int timeoutMs) {
  // Shown without the time limit of PollEvent, so the finished picture is on the screen before the
  // program sleeps.
  Present();
  PumpSdl();
  // The pump may have queued something already; sleeping now would delay it.
  if (input_.has_posted()) return;
  if (input_.scripted()) {
    // A script never waits for the user: it moves on by a step, and timeoutMs plays no part.
    input_.Advance(*this);
    return;
  }
  SDL_Event event;
  // A negative timeout waits without limit. The call may return with nothing queued, on a timeout
  // or after an event that means nothing to the program, so callers must poll again.
  const int got = timeoutMs < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeoutMs);
  if (got) Translate(event);
}

bool SdlWindow::AskYesNo(const YesNoQuestion& asked) {
  // An answer already supplied through input_ is used without showing the box.
  if (const auto answer = input_.TakeCloseAnswer()) return *answer;
  // The box keeps bare pointers into these strings, so they must live until it closes.
  const std::string caption = text::Cp1251ToUtf8(asked.caption);
  const std::string question = text::Cp1251ToUtf8(asked.question);
  const std::string yes = text::Cp1251ToUtf8(asked.yes), no = text::Cp1251ToUtf8(asked.no);
  constexpr int kYes = 1;
  const std::array<SDL_MessageBoxButtonData, 2> buttons = {{
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, yes.c_str()},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, no.c_str()},
  }};
  const SDL_MessageBoxData box = {
      SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT, window_, caption.c_str(),
      question.c_str(), static_cast<int>(buttons.size()), buttons.data(), nullptr};
  int pressed = 0;
  // Anything but the Yes button counts as no, including a box that could not be shown.
  if (SDL_ShowMessageBox(&box, &pressed) != 0) return false;
  return pressed == kYes;
}

PointerPoint SdlWindow::PointerPosition() {
  // Under a script, or with no window, the position is the one recorded in input_.
  if (input_.scripted() || !window_) return input_.pointer().position();
  int x = 0, y = 0, left = 0, top = 0;
  SDL_GetGlobalMouseState(&x, &y);
  SDL_GetWindowPosition(window_, &left, &top);
  // Screen position less the window's: 500, 300 with the window at 400, 250 gives 100, 50. Outside
  // the window the result may be negative.
  return {x - left, y - top};
}

void SdlWindow::SetPointerPosition(int x, int y) {
  // The recorded pointer is updated in every case; the real one moves just for a live user with an
  // open window.
  input_.pointer().MoveTo(x, y);
  if (!input_.scripted() && window_) SDL_WarpMouseInWindow(window_, x, y);
}

void SdlWindow::SetPointerVisible(bool visible) {
  input_.pointer().visible = visible;
  if (!input_.scripted()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlWindow::SetPointerCapture(bool captured) {
  input_.pointer().captured = captured;
  // Capture needs the input focus; without it the pointer is merely not captured.
  if (!input_.scripted()) SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE);
}

void SdlWindow::ConfinePointer(Rect area) {
  input_.pointer().Confine(area);
  if (input_.scripted() || !window_) return;
  // Right and bottom are exclusive: from 10 to 110 is 100 wide. An area without width or height
  // passes null below, which frees the pointer.
  const SDL_Rect rect = {area.left, area.top, area.right - area.left, area.bottom - area.top};
  SDL_SetWindowMouseRect(window_, rect.w > 0 && rect.h > 0 ? &rect : nullptr);
}

}  // namespace platform
