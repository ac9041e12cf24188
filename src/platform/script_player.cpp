/*
 * Carries out a key script one step per call and keeps its input in two queues. Step fills them
 * from input steps; TakeEvent and TakeCloseAnswer empty them from the front, so the script's order
 * is kept. Pauses, screenshots and resizes act at once and leave the queues alone.
 */
#include "platform/script_player.h"

#include <chrono>
#include <thread>

#include "base/exit_status.h"
#include "base/io_error.h"
#include "platform/media_module.h"
#include "platform/program_end.h"

namespace platform {

ScriptPlayer::ScriptPlayer(KeyScript script, std::ostream& messages)
    : script_(std::move(script)), messages_(messages) {}

bool ScriptPlayer::TakeEvent(WindowEvent& event) {
  if (pending_.empty()) return false;
  event = pending_.front();
  pending_.pop_front();
  return true;
}

std::optional<bool> ScriptPlayer::TakeCloseAnswer() {
  if (answers_.empty()) return std::nullopt;
  const bool answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void ScriptPlayer::Step(ScriptHost& host) {
  // An empty script ends the run here on the first call.
  if (next_ == script_.steps.size())
    throw ProgramEnd(base::exit_status::kScriptRanOut,
                     script_.source + ": the key script has run out; the run ends here");
  // next_ moves on before the step runs, so a step that throws is not repeated.
  const ScriptStep& step = script_.steps[next_++];
  switch (step.kind) {
    case ScriptStep::Kind::Input:
      pending_.insert(pending_.end(), step.events.begin(), step.events.end());
      if (step.closeAnswer) answers_.push_back(*step.closeAnswer);
      break;
    case ScriptStep::Kind::Pause:
      std::this_thread::sleep_for(std::chrono::milliseconds(step.milliseconds));
      break;
    case ScriptStep::Kind::Screenshot:
      // Only an IoError is reported and passed over; another exception leaves Step.
      try {
        Media().writePng(host.Pixels(), step.file);
      } catch (const base::IoError& error) {
        messages_ << script_.source << ":" << step.line << ": " << error.what() << "\n";
      }
      break;
    case ScriptStep::Kind::Resize:
      host.ResizeClient(step.size);
      break;
  }
}

}  // namespace platform
