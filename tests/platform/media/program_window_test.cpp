/*
 * Checks the path of a program run: options open a window, a script feeds it events, ProgramEnd is
 * thrown when nothing more can come, and FinishRun turns that into an exit status, a message and a
 * screenshot. The tests that get a window run headless and so need no display.
 */
#include "platform/program_window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/exit_status.h"
#include "platform/key_script.h"
#include "platform/media/png_file.h"

namespace platform {
namespace {

std::string WriteFile(const std::string& name, const std::string& text) {
  const std::string path = ::testing::TempDir() + "/" + name;
  std::ofstream(path) << text;
  return path;
}

// Plays the program's event loop until a window call throws ProgramEnd, and hands that back. The
// throw is the only way out of the outer loop, so a window that never ends would hang the test.
ProgramEnd EndOf(Window& window) {
  try {
    while (true) {
      WindowEvent event;
      while (window.PollEvent(event)) {
      }
      window.WaitForEvent(-1);
    }
  } catch (const ProgramEnd& end) {
    return end;
  }
}

TEST(ProgramWindowTest, HeadlessWindowOfTheGivenSizePlaysTheScript) {
  ProgramOptions options;
  options.headless = true;
  options.size = Size{100, 80};
  options.keys = WriteFile("play.keys", "text ab\n");
  std::ostringstream messages;
  const std::unique_ptr<Window> window = OpenProgramWindow(options, messages);
  EXPECT_EQ(window->Pixels().width(), 100);
  EXPECT_EQ(window->Pixels().height(), 80);
  // The wait comes first because it is what brings the script's first event into the queue.
  window->WaitForEvent(-1);
  WindowEvent event;
  ASSERT_TRUE(window->PollEvent(event));
  EXPECT_EQ(event.code, 'a');
  EXPECT_EQ(EndOf(*window).exit_status(), base::exit_status::kScriptRanOut);
}

TEST(ProgramWindowTest, HeadlessWithoutScriptEndsAtTheFirstWaitSayingWhy) {
  ProgramOptions options;
  options.headless = true;
  std::ostringstream messages;
  const std::unique_ptr<Window> window = OpenProgramWindow(options, messages);
  const ProgramEnd end = EndOf(*window);
  EXPECT_EQ(end.exit_status(), base::exit_status::kScriptRanOut);
  EXPECT_NE(end.reason().find("--keys"), std::string::npos) << end.reason();
}

TEST(ProgramWindowTest, ABadScriptIsRefusedBeforeAnyWindowOpens) {
  ProgramOptions options;
  // The first line is good and the second is not, so the whole script has to be parsed before the
  // window opens. The headless option is left off on purpose of the case: the refusal must come
  // without a display being needed.
  options.keys = WriteFile("bad.keys", "text ok\nkey Nope\n");
  std::ostringstream messages;
  EXPECT_THROW(OpenProgramWindow(options, messages), base::FileError);
}

TEST(ProgramWindowTest, FinishRunWritesTheScreenshotAndReportsAnAbnormalEnd) {
  const std::string shot = ::testing::TempDir() + "/finish.png";
  ProgramOptions options;
  options.headless = true;
  options.screenshot = shot;
  std::ostringstream messages;
  const std::unique_ptr<Window> window = OpenProgramWindow(options, messages);
  window->Pixels().Set(3, 4, MakeRgb(1, 2, 3));

  std::ostringstream errors;
  EXPECT_EQ(FinishRun(ProgramEnd(base::exit_status::kDone, "closed"), *window, options, errors),
            base::exit_status::kDone);
  // A kDone end writes nothing, so the same stream can be compared whole after the second call.
  EXPECT_EQ(errors.str(), "");
  EXPECT_EQ(ReadPng(shot).At(3, 4), MakeRgb(1, 2, 3));

  EXPECT_EQ(FinishRun(ProgramEnd(base::exit_status::kScriptRanOut, "s.keys ran out"), *window, options, errors),
            base::exit_status::kScriptRanOut);
  EXPECT_EQ(errors.str(), "s.keys ran out\n");
}

}  // namespace
}  // namespace platform
