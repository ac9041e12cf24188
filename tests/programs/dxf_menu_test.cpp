// A DXF drawing imported through the File menu of the whole program, from its key script.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/media/png_file.h"
#include "programs/command_line.h"
#include "../platform/run_folder.h"

namespace {

namespace fs = std::filesystem;

// The picture after: start message, key help, main menu 4 (File), 7 (SGB or DXF), 0 (DXF), then
// the chooser's keys.
platform::Framebuffer Picture(const fs::path& dir, const std::string& chooserKeys, const std::string& name) {
  const fs::path picture = dir / (name + ".png");
  std::ofstream(dir / "run.keys") << "key Enter\nkey Enter\ntext 4\ntext 7\ntext 0\n"
                                  << chooserKeys << "screenshot " << picture.string() << "\n";
  std::ostringstream out, err;
  EXPECT_EQ(programs::RunProgram(frame::kSpaceFrame, {"--headless", "--keys", (dir / "run.keys").string()}, out, err),
            3)
      << err.str();
  return platform::ReadPng(picture.string());
}

TEST(DxfFromTheFileMenu, TheChosenDrawingIsDrawnAsItIsImported) {
  RunFolder folder("dxf_menu");
  fs::copy_file(EXAMPLES_DIR "/floor_plan.DXF", folder.path() / "PLAN.DXF");
  const platform::Framebuffer cancelled = Picture(folder.path(), "key Esc\n", "cancelled");
  const platform::Framebuffer imported = Picture(folder.path(), "key Enter\n", "imported");
  int changed = 0;
  // The upper half of the window is drawing area only: a message would not count.
  for (int y = 0; y < imported.height() / 2; ++y)
    for (int x = 0; x < imported.width(); ++x) changed += imported.At(x, y) != cancelled.At(x, y);
  // The plan's corner at the origin lies in the start view: its walls and column at least.
  EXPECT_GT(changed, 300);
}

}  // namespace
