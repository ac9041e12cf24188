/*
 * Picks the window for a run from its options and, once the run has ended, writes the last picture
 * and settles the exit status.
 */
#include "platform/program_window.h"

#include "base/exit_status.h"
#include "base/io_error.h"
#include "platform/headless_window.h"
#include "platform/key_script.h"
#include "platform/media_module.h"

namespace platform {

std::unique_ptr<Window> OpenProgramWindow(const ProgramOptions& options, std::ostream& messages) {
  std::optional<KeyScript> script;
  // Read first, so that a bad script ends the run before a window is opened.
  if (options.keys) script = LoadKeyScript(*options.keys);
  // The program prints and writes its screenshots through the module, headless or not.
  const MediaModule& media = Media();
  if (!options.headless) return media.openWindow(options.size, std::move(script), messages);
  // With no steps, the first ScriptPlayer::Step throws ProgramEnd with this source in its reason.
  if (!script) script = KeyScript{.source = "--headless without --keys", .steps = {}};
  return std::make_unique<HeadlessWindow>(options.size.value_or(kHeadlessClientSize),
                                          std::move(*script), messages);
}

int FinishRun(const ProgramEnd& end, Window& window, const ProgramOptions& options,
              std::ostream& errors) {
  const int status = end.exit_status();
  if (status != base::exit_status::kDone) errors << end.reason() << "\n";
  if (options.screenshot) {
    try {
      Media().writePng(window.Pixels(), *options.screenshot);
    } catch (const base::IoError& error) {
      errors << error.what() << "\n";
      // A picture that cannot be written overrides the run's own status, even a failing one.
      return base::exit_status::kFileOrUsage;
    }
  }
  return status;
}

}  // namespace platform
