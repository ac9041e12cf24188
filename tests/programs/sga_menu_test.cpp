// A drawing file read through the File menu of the whole program, from its key script.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/media/png_file.h"
#include "programs/command_line.h"
#include "../platform/run_folder.h"

namespace {

namespace fs = std::filesystem;

// The picture after: start message, key help, main menu 4 (File), 6 (SGA), then the chooser's
// keys and whatever follows.
platform::Framebuffer Picture(const fs::path& dir, const std::string& keys, const std::string& name) {
  const fs::path picture = dir / (name + ".png");
  std::ofstream(dir / "run.keys") << "key Enter\nkey Enter\ntext 4\ntext 6\n" << keys << "screenshot "
                                  << picture.string() << "\n";
  std::ostringstream out, err;
  EXPECT_EQ(programs::RunProgram(frame::kSpaceFrame, {"--headless", "--keys", (dir / "run.keys").string()}, out, err),
            3)
      << err.str();
  return platform::ReadPng(picture.string());
}

int Changed(const platform::Framebuffer& a, const platform::Framebuffer& b) {
  int changed = 0;
  // The upper half of the window is drawing area only: a message would not count.
  for (int y = 0; y < a.height() / 2; ++y)
    for (int x = 0; x < a.width(); ++x) changed += a.At(x, y) != b.At(x, y);
  return changed;
}

TEST(SgaFromTheFileMenu, TheChosenDrawingIsDrawnAndCtrlDCannotTakeItBack) {
  RunFolder folder("sga_menu");
  fs::copy_file(EXAMPLES_DIR "/PLAN.SGA", folder.path() / "PLAN.SGA");
  const platform::Framebuffer cancelled = Picture(folder.path(), "key Esc\n", "cancelled");
  const platform::Framebuffer read = Picture(folder.path(), "key Enter\n", "read");
  EXPECT_GT(Changed(read, cancelled), 1000);
  // Ctrl-D after a file read says there is nothing to take back, and the drawing stays: the
  // redraw after it is the redraw without it.
  const platform::Framebuffer redrawn = Picture(folder.path(), "key Enter\nkey Ctrl+R\n", "redrawn");
  const platform::Framebuffer undone = Picture(folder.path(), "key Enter\nkey Ctrl+D\ntext q\nkey Ctrl+R\n", "undone");
  EXPECT_EQ(Changed(undone, redrawn), 0);
  // The read ends with the view fitted and the picture drawn again, the hidden diagonal left
  // out as a redraw leaves it out.
  EXPECT_EQ(Changed(redrawn, read), 0);
}

}  // namespace
