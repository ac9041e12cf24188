// The whole program on the headless window, driven by key scripts: the start-up with and without
// a model named, the start file, and a model read, calculated and written through the menus.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "programs/command_line.h"
#include "../platform/run_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MainProgram : public ::testing::Test {
 protected:
  int Run(const frame::Variant& v, const std::string& script, std::vector<std::string> extra = {}) {
    std::ofstream(dir_ / "run.keys") << script;
    std::vector<std::string> args{"--headless", "--keys", (dir_ / "run.keys").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return programs::RunProgram(v, args, out_, err_);
  }

  RunFolder folder_{"main_program_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
  const fs::path& dir_ = folder_.path();
  std::ostringstream out_, err_;
};

TEST_F(MainProgram, TheKeyHelpIsShownOnlyWithoutAParameter) {
  // Start message, key help, then the File menu's exit; with a parameter there is no help.
  EXPECT_EQ(Run(frame::kSpaceFrame, "key Enter\nkey Enter\nkey Ctrl+Z\ntext 0\n"), 0) << err_.str();
  EXPECT_EQ(Run(frame::kSpaceFrame, "key Enter\nkey Ctrl+Z\ntext 0\n"), 3) << "the help takes the Ctrl-Z";
  std::ofstream(dir_ / "DRAWING.DXF") << "0\nEOF\n";
  for (const char* parameter : {"DRAWING.DXF", "NONE.SFK"}) {
    const std::string rest = std::string(parameter) == "NONE.SFK" ? "key Enter\n" : "";  // the not-found message
    EXPECT_EQ(Run(frame::kSpaceFrame, "key Enter\n" + rest + "key Ctrl+Z\ntext 0\n", {parameter}), 0)
        << parameter << err_.str();
  }
}

TEST_F(MainProgram, CtrlZAtTheStartMessageOpensTheFileMenu) {
  EXPECT_EQ(Run(frame::kPlaneFrame, "key Ctrl+Z\nkey Enter\ntext 0\n"), 0) << err_.str();
  EXPECT_EQ(Run(frame::kPlaneFrame, "key Ctrl+Z\nkey Enter\ntext 5\n"), 3)
      << "another key than 0 or 1 shows the File menu, which waits";
}

struct Example {
  const frame::Variant* variant;
  const char* file;
  const char* name;  // as the chooser shows it
};

class EndToEnd : public MainProgram, public ::testing::WithParamInterface<Example> {};

TEST_P(EndToEnd, AModelReadCalculatedAndWrittenThroughTheMenus) {
  // The start file names the models' directory as another system wrote it. The chooser lists
  // ANOTHER first; the model is read, calculated, written as RESULT and the program left by
  // Ctrl-Z 0. The file written is the standalone calculation's, byte for byte.
  const Example& e = GetParam();
  const std::string ext(e.variant->extension);
  fs::create_directory(dir_ / "Models");
  fs::copy_file(fs::path(EXAMPLES_DIR) / e.file, dir_ / "Models" / e.file);
  fs::copy_file(fs::path(EXAMPLES_DIR) / e.file, dir_ / "Models" / ("another" + ext));
  std::ofstream(dir_ / "TEK.DAT", std::ios::binary) << "start file\r\nC:\\MODELS\\\r\n\r\n\r\n\r\n\r\n0 0 0 0 0\r\n";
  std::string erase;
  for (std::size_t i = 0; i < std::string(e.name).size(); ++i) erase += "key Backspace\n";
  const std::string script =
      "key Enter\nkey Enter\n"                    // start message, key help
      "text 4\ntext 2\nkey Right\nkey Enter\n"     // File menu, read, the second name
      "key Esc\ntext 2\n"                         // main menu: calculate
      "text 4\ntext 1\n" + erase + "text RESULT\nkey Enter\nkey Enter\n"  // write, title as read
      "key Esc\nkey Ctrl+Z\ntext 0\n";
  EXPECT_EQ(Run(*e.variant, script), 0) << err_.str();

  const int status = programs::RunProgram(*e.variant,
                                          {"--calc", (dir_ / "Models" / e.file).string(), "-o",
                                           (dir_ / ("calc" + ext)).string()},
                                          out_, err_);
  ASSERT_EQ(status, 0) << err_.str();
  const fs::path written = dir_ / "Models" / ("RESULT" + ext);
  ASSERT_TRUE(fs::exists(written));
  EXPECT_EQ(Contents(written), Contents(dir_ / ("calc" + ext)));
  EXPECT_EQ(Contents(dir_ / "Models" / e.file), Contents(fs::path(EXAMPLES_DIR) / e.file)) << "the model read stays";
}

TEST_F(MainProgram, PicturesOfTheStartAndTheFileMenu) {
  // For a person to look at: the banner with the start message, the key help, the File menu
  // and the chooser listing models with their titles.
  const fs::path screens = SCREENS_DIR;
  fs::create_directories(screens);
  fs::copy_file(fs::path(EXAMPLES_DIR) / "frame3d.SFK", dir_ / "frame3d.SFK");
  fs::copy_file(fs::path(EXAMPLES_DIR) / "portal.PLK", dir_ / "portal.SFK");
  for (const char* size : {"640x480", "1920x1080"}) {
    const auto shot = [&](const char* what) {
      return "screenshot " + (screens / (std::string("start_") + what + "_" + size + ".png")).string() + "\n";
    };
    const std::string script = shot("banner") + "key Enter\n" + shot("key_help") + "key Enter\ntext 4\n" +
                               shot("file_menu") + "text 2\n" + shot("chooser") + "key Enter\nkey Esc\n" +
                               shot("model_read") + "key Ctrl+Z\ntext 0\n";
    EXPECT_EQ(Run(frame::kSpaceFrame, script, {"--size", size}), 0) << err_.str();
    EXPECT_TRUE(fs::exists(screens / (std::string("start_chooser_") + size + ".png"))) << size;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, EndToEnd,
                         ::testing::Values(Example{&frame::kSpaceFrame, "frame3d.SFK", "FRAME3D"},
                                           Example{&frame::kPlaneFrame, "portal.PLK", "PORTAL"}),
                         [](const auto& info) { return std::string(info.param.variant->name); });

}  // namespace
