#pragma once
// Plays a key script into a window: a line is carried out only when the program waits for
// input, so the program sees the keys as typed by someone who waits for each prompt.

#include <deque>
#include <optional>
#include <ostream>

#include "platform/framebuffer.h"
#include "platform/key_script.h"
#include "platform/window_event.h"

namespace platform {

// What a window lends the player for the lines that are not input.
class ScriptHost {
 public:
  virtual void ResizeClient(Size size) = 0;
  virtual Framebuffer& Pixels() = 0;

 protected:
  ~ScriptHost() = default;
};

class ScriptPlayer {
 public:
  // messages: where failed screenshots are reported (the run goes on without them).
  ScriptPlayer(KeyScript script, std::ostream& messages);

  bool TakeEvent(WindowEvent& event);
  // The answer the script gave with its last "close", once.
  std::optional<bool> TakeCloseAnswer();

  bool has_pending() const { return !pending_.empty(); }
  // Carries out the next line. Throws ProgramEnd (status 3) when the script has no more lines.
  void Step(ScriptHost& host);

 private:
  KeyScript script_;
  std::size_t next_ = 0;
  std::deque<WindowEvent> pending_;
  std::deque<bool> answers_;
  std::ostream& messages_;
};

}  // namespace platform
