// Opens the real window on a private X server (Xvfb) and plays a key script through it.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "base/exit_status.h"
#include "display/device/window_device.h"
#include "platform/media/png_file.h"
#include "platform/program_window.h"

// Each test here starts a private Xvfb, points DISPLAY at it, opens the program's window through
// OpenProgramWindow and lets a key script written to disk drive a WindowDevice. What was drawn is
// checked from two sides: the screen file kept by the X server and, in the longer test, the PNG
// files the run writes. The order matters: the server must have reported its display number and
// DISPLAY must be set before the window opens. The server belongs to the fixture, so it outlives
// the window, which is local to the test body.
extern char** environ;

// The message bus library under SDL keeps one buffer until the process ends; the leak checker
// of the sanitizer build is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace platform {
namespace {

// Tries the folders in PATH order and returns the first candidate the process may execute. An
// unset PATH is read as an empty list and gives nullopt.
std::optional<std::string> FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::string candidate = folder + "/" + program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

// An X server of our own for the length of a test; it picks a free display number itself and
// keeps its screen in an XWD file in screen_folder, so the test can see what was shown.
class XvfbDisplay {
 public:
  // Reports failure by leaving display_ empty instead of throwing; SetUp checks for that.
  XvfbDisplay(const std::string& binary, const std::string& screenFolder) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    // The child inherits the pipe's write end under the same number, since pipe() does not mark it
    // close-on-exec, so the number can be handed over as text.
    const std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
                          "-fbdir", screenFolder.c_str(), "-nolisten", "tcp", nullptr};
    if (::posix_spawn(&pid_, binary.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
      pid_ = -1;
    ::close(fds[1]);
    // The parent's copy of the write end is closed by now. If the server dies early, read()
    // therefore returns 0 and the loop below ends instead of waiting for more.
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    char c = 0;
    // The server writes its number and a newline once it is ready: "99\n" becomes ":99". Each byte
    // may take up to ten seconds; a timeout, a closed pipe or a failed spawn ends the loop.
    while (pid_ > 0 && ::poll(&ready, 1, 10000) == 1 && ::read(fds[0], &c, 1) == 1 && c != '\n')
      number += c;
    ::close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  // Waiting after the signal reaps the child and makes sure the server is gone before the next
  // test starts its own.
  ~XvfbDisplay() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  // A copy would hold the same process id, and both destructors would signal and wait for it.
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// The pixel of the X screen file (XWD: a big-endian header, a colour map, then 32-bit pixels).
Rgb ScreenPixel(const std::string& xwd, int x, int y) {
  std::ifstream file(xwd, std::ios::binary);
  // Reads the 32-bit header word with the given index; the bytes are joined by hand so the result
  // does not depend on the host's byte order.
  const auto field = [&](int index) {
    unsigned char b[4] = {};
    file.seekg(index * 4);
    file.read(reinterpret_cast<char*>(b), 4);
    return static_cast<std::uint32_t>(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3];
  };
  const std::uint32_t headerSize = field(0), byteOrder = field(7), bytesPerLine = field(12);
  const std::uint32_t colours = field(19);
  constexpr std::uint32_t kColourEntry = 12;
  unsigned char p[4] = {};
  // Pixels follow the header and the 12-byte colour entries. With 4096 bytes per line (1024 pixels
  // of 4 bytes), pixel (319, 100) lies 100 * 4096 + 319 * 4 = 410876 bytes after the colour map.
  file.seekg(headerSize + colours * kColourEntry + static_cast<std::uint32_t>(y) * bytesPerLine +
             static_cast<std::uint32_t>(x) * 4);
  file.read(reinterpret_cast<char*>(p), 4);
  // Byte order 0 stores the lowest byte first, so blue is p[0]; otherwise blue is p[3]. The
  // padding byte is left out in both cases.
  const std::uint32_t value = byteOrder == 0 ? (p[2] << 16 | p[1] << 8 | p[0])
                                              : (p[1] << 16 | p[2] << 8 | p[3]);
  return value & 0xFFFFFF;
}

class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto binary = FindOnPath("Xvfb");
    if (!binary) GTEST_SKIP() << "Xvfb is not installed";
    // A folder named after the running test keeps the scripts, pictures and screen files of
    // different tests apart.
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(folder_);
    server_.emplace(*binary, folder_.string());
    ASSERT_FALSE(server_->display().empty()) << "Xvfb did not start";
    ::setenv("DISPLAY", server_->display().c_str(), 1);
  }

  std::string File(const std::string& name) const { return (folder_ / name).string(); }
  Rgb Shown(int x, int y) const { return ScreenPixel(File("Xvfb_screen0"), x, y); }

  // Optional because the server can start only after SetUp has found the binary; a skipped test
  // leaves it empty.
  std::optional<XvfbDisplay> server_;
  std::filesystem::path folder_;
};

// Yellow outline of the whole client area, on black.
void PaintFrame(display::GraphicsDevice& device) {
  // The last column and row are one less than the size: 320 x 240 gives lines at x = 319 and y =
  // 239.
  const auto w = static_cast<std::int16_t>(device.ClientWidth() - 1);
  const auto h = static_cast<std::int16_t>(device.ClientHeight() - 1);
  device.ClearViewport();
  device.SetColour(14);
  device.MoveTo(0, 0);
  device.LineTo(w, 0);
  device.LineTo(w, h);
  device.LineTo(0, h);
  device.LineTo(0, 0);
}

int LitPixels(const Framebuffer& pixels) {
  int lit = 0;
  for (Rgb p : pixels.pixels()) lit += p != 0;
  return lit;
}

TEST_F(SdlWindowTest, ScriptedRunFollowsTheSizeAndShowsThePicture) {
  const std::string shot = File("resized.png");
  const std::string atExit = File("exit.png");
  // The stream is a temporary, so the script is flushed and closed at the end of this statement,
  // before OpenProgramWindow is given its name.
  std::ofstream(File("smoke.keys")) << "text q\n"
                                       "resize 400x300\n"
                                       "screenshot " << shot << "\n"
                                       "close no\n"
                                       "key Ctrl+Z\n";
  ProgramOptions options;
  options.keys = File("smoke.keys");
  options.size = Size{320, 240};
  options.screenshot = atExit;
  std::ostringstream messages;
  const std::unique_ptr<Window> window = OpenProgramWindow(options, messages);
  SystemClock clock;
  display::WindowDevice device(*window, clock);
  int paints = 0;
  device.SetPaintHook([&] {
    ++paints;
    PaintFrame(device);
  });
  device.CreateMainWindow();
  EXPECT_EQ(device.ClientWidth(), 320);
  EXPECT_EQ(device.ClientHeight(), 240);

  EXPECT_EQ(device.ReadRawKey(), 'q');
  // Without a window manager the client area sits at the screen's corner.
  EXPECT_EQ(Shown(319, 100), MakeRgb(255, 255, 0));
  EXPECT_EQ(Shown(100, 100), 0u);
  // This one read passes the resize, the screenshot and the refused close before it gets Ctrl+Z,
  // code 26. The checks below therefore see the enlarged window.
  EXPECT_EQ(device.ReadRawKey(), 26);
  EXPECT_EQ(device.ClientWidth(), 400);
  EXPECT_EQ(Shown(399, 100), MakeRgb(255, 255, 0));
  EXPECT_EQ(Shown(319, 100), 0u) << "the old right edge is inside now";
  EXPECT_GE(paints, 2);
  int status = -1;
  std::ostringstream errors;
  // The script has no lines left, so this read throws ProgramEnd; FinishRun turns it into the exit
  // status and the message. Without the exception, status would stay -1 and fail the check.
  try {
    device.ReadRawKey();
  } catch (const ProgramEnd& end) {
    status = FinishRun(end, *window, options, errors);
  }
  EXPECT_EQ(status, base::exit_status::kScriptRanOut);
  EXPECT_NE(errors.str().find("run out"), std::string::npos) << errors.str();
  EXPECT_EQ(messages.str(), "");

  const Framebuffer resized = ReadPng(shot);
  EXPECT_EQ(resized.width(), 400);
  EXPECT_EQ(resized.height(), 300);
  EXPECT_EQ(resized.At(399, 150), MakeRgb(255, 255, 0));
  EXPECT_EQ(resized.At(200, 299), MakeRgb(255, 255, 0));
  EXPECT_EQ(resized.At(200, 150), 0u);
  // The outline is one pixel wide and its four corners belong to two sides each: 2 * (400 + 300) -
  // 4 = 1396 lit pixels.
  EXPECT_EQ(LitPixels(resized), 2 * (400 + 300) - 4);
  EXPECT_EQ(ReadPng(atExit).pixels(), resized.pixels());
}

TEST_F(SdlWindowTest, ClosingAnsweredYesEndsNormally) {
  std::ofstream(File("close.keys")) << "close yes\n";
  ProgramOptions options;
  options.keys = File("close.keys");
  std::ostringstream messages;
  const std::unique_ptr<Window> window = OpenProgramWindow(options, messages);
  SystemClock clock;
  display::WindowDevice device(*window, clock);
  device.CreateMainWindow();
  EXPECT_TRUE(window->IsOpen());
  try {
    device.ReadRawKey();
    // Reached only if the read returns instead of throwing, which would mean the confirmed close
    // did not end the run.
    ADD_FAILURE() << "the run went on";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exit_status(), base::exit_status::kDone);
  }
  EXPECT_FALSE(window->IsOpen());
}

}  // namespace
}  // namespace platform
