// The coordinate file through the File menu of the running program: the scheme written out,
// read back as drawing objects, and written again with them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "programs/command_line.h"
#include "run_folder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// File menu, plotter, the coordinate file named `name`, its header as offered, the closing
// message, back to the File menu.
std::string WriteGeo(const std::string& name) {
  return "text 5\ntext 3\ntext " + name + "\nkey Enter\nkey Enter\nkey Enter\nkey Esc\n";
}

TEST(PlotFilesProgram, SchemeWrittenReadBackAndWrittenAgain) {
  RunFolder folder("plot_files_program");
  fs::copy_file(fs::path(EXAMPLES_DIR) / "portal.PLK", folder.path() / "portal.PLK");
  std::ofstream(folder.path() / "run.keys")
      << "key Enter\ntext 4\n" + WriteGeo("A") + "text 9\nkey Enter\n" + WriteGeo("B") + "text 3\ntext 0\n";
  std::ostringstream out, err;
  ASSERT_EQ(programs::RunProgram(frame::kPlaneFrame, {"--headless", "--keys", "run.keys", "portal"}, out, err), 0)
      << err.str();

  const std::vector<std::string> a = Lines(folder.path() / "A.GEO");
  const std::vector<std::string> b = Lines(folder.path() / "B.GEO");
  ASSERT_GT(a.size(), 4u);
  EXPECT_EQ(a.front(), "     X     Y    Z  PenNo\r");
  EXPECT_EQ(a.back(), " 0 0 0 -1\r");
  // The objects come first in the picture, then the scheme they were read from.
  ASSERT_EQ(b.size(), 2 * a.size() - 2);
  for (std::size_t i = 1; i + 1 < a.size(); ++i) {
    EXPECT_EQ(b[i], a[i]) << "object line " << i;
    EXPECT_EQ(b[a.size() - 2 + i], a[i]) << "scheme line " << i;
  }
}

}  // namespace
