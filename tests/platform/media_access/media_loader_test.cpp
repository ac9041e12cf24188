// The loader finds the module beside the program, and names the module's path and what is wrong
// with it when it cannot be used.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../run_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct ModuleBeside {
  const char* name;
  const char* copied;     // the file put beside the program under the module's name; nullptr: none
  const char* contents;   // written there instead, if not nullptr
  const char* reason;     // after the module's path; nullptr: the picture is written
};

void PrintTo(const ModuleBeside& c, std::ostream* out) { *out << c.name; }

class MediaLoader : public ::testing::TestWithParam<ModuleBeside> {};

TEST_P(MediaLoader, UsesTheModuleBesideTheProgramOrSaysWhyNot) {
  const ModuleBeside& c = GetParam();
  RunFolder folder(std::string("media_loader_") + c.name);
  fs::copy_file(PROBE, "probe");
  if (c.copied) fs::copy_file(c.copied, MEDIA_MODULE_FILE);
  if (c.contents) std::ofstream(MEDIA_MODULE_FILE) << c.contents;

  const int status = std::system("./probe out.png > output 2>&1");
  ASSERT_TRUE(WIFEXITED(status));
  const std::string output = Text("output");
  if (c.reason) {
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    const fs::path module = fs::current_path() / MEDIA_MODULE_FILE;
    EXPECT_EQ(output.rfind("модуль окна, печати и рисунков PNG " + module.string() + c.reason, 0), 0u) << output;
    EXPECT_FALSE(fs::exists("out.png"));
  } else {
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_EQ(Text("out.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MediaLoader,
    ::testing::Values(ModuleBeside{"Missing", nullptr, nullptr, " не найден\n"},
                      ModuleBeside{"NotALibrary", nullptr, "not a library\n", " не загружается: "},
                      ModuleBeside{"WithoutEntry", WITHOUT_ENTRY, nullptr,
                                   " не подходит: в нем нет входа frame_media_module\n"},
                      ModuleBeside{"TheModule", MEDIA_MODULE, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
