/*
 * Writes small source trees into a temporary folder, scans them and compares the described
 * findings with the expected lines. Each table entry is one tree, created before its test and
 * removed after it. Comparing whole descriptions covers the file, line, layers, wording and order
 * at once.
 */
#include "layer_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

namespace layers {
namespace {

namespace fs = std::filesystem;

// "mid/top" stands above "mid", so a file in mid may not include one from mid/top, while the
// reverse is allowed.
const std::vector<std::string> kLayers = {"low", "mid", "mid/top", "high"};

struct SourceFile {
  const char* path;
  const char* text;
};

struct TreeCase {
  const char* name;
  std::vector<SourceFile> files;
  std::vector<std::string> expected;  // Describe() of each upward include, in order
};

// The last tree yields nothing for four separate reasons: an including file outside the layers, a
// target that does not exist, an include in a comment, and a file that is not C++ source.
const TreeCase kCases[] = {
    {"clean",
     {{"src/low/a.h", "#pragma once\n"},
      {"src/mid/b.cpp", "#include \"low/a.h\"\n#include <vector>\n"},
      {"src/high/c.cpp", "#include \"mid/b.h\"\n#include \"low/a.h\"\n"},
      {"src/mid/b.h", "#pragma once\n"}},
     {}},
    {"upward_from_src",
     {{"src/high/c.h", "#pragma once\n"},
      {"src/low/a.cpp", "#include <string>\n  #  include \"high/c.h\"\n"}},
     {"src/low/a.cpp:2: слой low включает high/c.h из слоя выше него, high"}},
    {"longest_layer_wins",
     {{"src/mid/top/t.h", "#pragma once\n"},
      {"src/mid/top/t.cpp", "#include \"mid/m.h\"\n#include \"t.h\"\n"},
      {"src/mid/m.h", "#pragma once\n"},
      {"src/mid/m.cpp", "#include \"mid/m.h\"\n#include \"mid/top/t.h\"\n"}},
     {"src/mid/m.cpp:2: слой mid включает mid/top/t.h из слоя выше него, mid/top"}},
    {"test_fixture_of_a_higher_layer",
     {{"tests/high/fixture.h", "#pragma once\n"},
      {"tests/low/beside.h", "#pragma once\n"},
      {"tests/low/a_test.cpp", "#include \"beside.h\"\n#include \"fixture.h\"\n#include \"../high/fixture.h\"\n"}},
     {"tests/low/a_test.cpp:2: слой low включает fixture.h из слоя выше него, high",
      "tests/low/a_test.cpp:3: слой low включает ../high/fixture.h из слоя выше него, high"}},
    {"outside_every_layer",
     {{"src/high/c.h", "#pragma once\n"},
      {"src/other/z.cpp", "#include \"high/c.h\"\n"},
      {"src/low/missing.cpp", "#include \"high/none.h\"\n// #include \"high/c.h\"\n"},
      {"src/low/notes.txt", "#include \"high/c.h\"\n"}},
     {}},
};

class LayerCheckTest : public ::testing::TestWithParam<TreeCase> {
 protected:
  void SetUp() override {
    // The case name and process id keep test processes running at the same time out of each
    // other's trees.
    root_ = fs::temp_directory_path() / ("layer_check_" + std::string(GetParam().name) + "_" +
                                         std::to_string(::getpid()));
    // A run that was cut short may have left a folder of this name, and its files would be scanned
    // too.
    fs::remove_all(root_);
    for (const SourceFile& file : GetParam().files) {
      fs::create_directories((root_ / file.path).parent_path());
      // The temporary stream closes at the end of the statement, so the text is on disk before the
      // scan reads it.
      std::ofstream(root_ / file.path) << file.text;
    }
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
};

TEST_P(LayerCheckTest, NamesEachUpwardInclude) {
  std::vector<std::string> described;
  for (const UpwardInclude& include : FindUpwardIncludes(root_, kLayers)) described.push_back(Describe(include));
  EXPECT_EQ(described, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Trees, LayerCheckTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace layers
