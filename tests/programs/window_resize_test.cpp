// A change of the window's size draws the whole screen again: the picture with its aids, and
// whatever the text area showed (the menu, a prompt with what has been typed), as if the user
// had pressed R or reached the same screen in a window of the new size.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/media/png_file.h"
#include "programs/command_line.h"
#include "../platform/run_folder.h"
#include "ui/screen_metrics.h"

namespace {

namespace fs = std::filesystem;

struct Example {
  const frame::Variant* variant;
  const char* file;
  const char* prompt;  // keys from the main menu to a number prompt
};

const Example kExamples[] = {{&frame::kSpaceFrame, "frame3d.SFK", "text 1\ntext 2\n"},
                             {&frame::kPlaneFrame, "portal.PLK", "text 1\ntext 3\n"}};

class WindowResize : public ::testing::TestWithParam<Example> {
 protected:
  WindowResize() {
    fs::copy_file(fs::path(EXAMPLES_DIR) / GetParam().file, GetParam().file, fs::copy_options::overwrite_existing);
  }
  // The run of the script at the size, ending at the script's end; the pictures it took.
  void Run(const std::string& size, const std::string& script) {
    std::ofstream("run.keys") << "key Enter\n" << script;
    std::ostringstream out, err;
    const int status =
        programs::RunProgram(*GetParam().variant, {"--headless", "--size", size, "--keys", "run.keys", GetParam().file},
                             out, err);
    EXPECT_EQ(status, 3) << err.str();  // the script ran out
  }
  static platform::Framebuffer Picture(const char* name) { return platform::ReadPng(name); }
  // The rows of the text area.
  static std::vector<platform::Rgb> TextArea(const platform::Framebuffer& p) {
    const int top = ui::ComputeMetrics(static_cast<std::int16_t>(p.width()), static_cast<std::int16_t>(p.height()))
                        .textAreaTop;
    const auto& all = p.pixels();
    return {all.begin() + static_cast<std::ptrdiff_t>(top) * p.width(), all.end()};
  }

  RunFolder folder_{"window_resize_" + std::string(GetParam().variant->name)};
};

TEST_P(WindowResize, GrownWindowShowsWhatRedrawShows) {
  Run("640x480", "resize 800x600\nscreenshot resized.png\ntext R\nscreenshot redrawn.png\n");
  const platform::Framebuffer resized = Picture("resized.png"), redrawn = Picture("redrawn.png");
  ASSERT_EQ(resized.width(), 800);
  EXPECT_TRUE(resized.pixels() == redrawn.pixels());
}

TEST_P(WindowResize, ShrunkWindowFitsThePictureAgain) {
  // The example fills the window it starts in: in a quarter of it, it is fitted, as B fits.
  Run("640x480", "resize 320x240\nscreenshot resized.png\ntext B\nscreenshot fitted.png\n");
  EXPECT_TRUE(Picture("resized.png").pixels() == Picture("fitted.png").pixels());
}

TEST_P(WindowResize, PromptKeepsWhatWasTyped) {
  const std::string keys = std::string(GetParam().prompt) + "text 12\n";
  Run("640x480", keys + "resize 800x600\nscreenshot resized.png\n");
  Run("800x600", keys + "screenshot typed.png\n");
  EXPECT_TRUE(TextArea(Picture("resized.png")) == TextArea(Picture("typed.png")));
}

TEST_P(WindowResize, FileChooserStaysShown) {
  // Main menu item 4, the File menu; its item 2 lists the models to read.
  Run("640x480", "text 4\ntext 2\nresize 800x600\nscreenshot resized.png\n");
  Run("800x600", "text 4\ntext 2\nscreenshot listed.png\n");
  EXPECT_TRUE(Picture("resized.png").pixels() == Picture("listed.png").pixels());
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, WindowResize, ::testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.variant->name); });

}  // namespace
