// The key-script reader on arbitrary bytes. A script is read or refused with a base::FileError
// naming the line; what is read keeps to the documented ranges, one step a line in order.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  platform::KeyScript script;
  try {
    script = platform::ParseKeyScript(text, "fuzz.keys");
  } catch (const base::FileError& e) {
    if (std::string_view(e.what()).substr(0, 10) != "fuzz.keys:") std::abort();
    return 0;
  }
  int line = 0;
  for (const platform::ScriptStep& step : script.steps) {
    if (step.line <= line) std::abort();
    line = step.line;
    switch (step.kind) {
      case platform::ScriptStep::Kind::Input:
        if (step.events.empty()) std::abort();
        for (const platform::WindowEvent& e : step.events)
          if (e.x < 0 || e.y < 0) std::abort();
        break;
      case platform::ScriptStep::Kind::Pause:
        if (step.milliseconds < 0 || step.milliseconds > 60000) std::abort();
        break;
      case platform::ScriptStep::Kind::Screenshot:
        if (step.file.empty()) std::abort();
        break;
      case platform::ScriptStep::Kind::Resize:
        if (step.size.width < 1 || step.size.height < 1 || step.size.width > 32767 || step.size.height > 32767)
          std::abort();
        break;
    }
  }
  return 0;
}
