#pragma once
// A key script: the input of a run written down as text, one command a line, so that every
// interaction can be replayed by a test or a bug report. The format is in docs/key-script.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_error.h"
#include "platform/window.h"
#include "platform/window_event.h"

namespace platform {

struct ScriptStep {
  enum class Kind { Input, Pause, Screenshot, Resize };
  Kind kind = Kind::Input;
  int line = 0;
  std::vector<WindowEvent> events;  // Input
  std::optional<bool> closeAnswer;  // Input of "close": the answer to the question it raises
  int milliseconds = 0;             // Pause
  std::string file;                 // Screenshot, UTF-8 as written
  Size size;                        // Resize
};

struct KeyScript {
  std::string source;  // the file name, for messages
  std::vector<ScriptStep> steps;
};

// A bad line throws base::FileError naming the source and line: "keys.txt:3: unknown key 'Foo'".
KeyScript ParseKeyScript(std::string_view text, std::string_view source);
// Throws base::FileError also when the file cannot be read.
KeyScript LoadKeyScript(const std::string& path);

}  // namespace platform
