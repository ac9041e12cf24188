#pragma once
// The messages a window hands out when nobody types: its own (paint, close) first, then those of
// the key script, with the pointer kept where the script last put it.

#include <deque>
#include <optional>
#include <ostream>

#include "platform/script_player.h"
#include "platform/window.h"

namespace platform {

// The pointer as the program sees it, confined as it asked.
class VirtualPointer {
 public:
  PointerPoint position() const { return position_; }
  void MoveTo(int x, int y);
  // An empty rectangle frees the pointer.
  void Confine(Rect area);
  Rect confinement() const { return confinement_; }

  bool visible = true;
  bool captured = false;

 private:
  PointerPoint position_;
  Rect confinement_;
};

class ScriptedInput {
 public:
  // Without a script only the window's own messages come out.
  ScriptedInput(std::optional<KeyScript> script, std::ostream& messages);

  bool scripted() const { return player_.has_value(); }
  void Post(const WindowEvent& event) { posted_.push_back(event); }
  bool has_posted() const { return !posted_.empty(); }
  bool Poll(WindowEvent& event);
  // When nothing is posted, carries out script lines until one delivers messages (throws
  // ProgramEnd when the script is over).
  void Advance(ScriptHost& host);
  std::optional<bool> TakeCloseAnswer();

  VirtualPointer& pointer() { return pointer_; }

 private:
  std::deque<WindowEvent> posted_;
  std::optional<ScriptPlayer> player_;
  VirtualPointer pointer_;
};

}  // namespace platform
