// The coordinate file through the File menu of the running program: the scheme written out,
// read back as drawing objects, and written again with them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "programs/command_line.h"
#include "../platform/run_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the programs on plot files in two ways: a key script drives the plane frame's menus, and
// command-line options drive the space frame's batch mode. Both check a round trip, in which what
// was written is read back and must give the same lines or the same object list. Lines reads in
// binary and splits at the line feed alone, so the carriage return stays at the end of each string
// and the expected header and closing lines include it.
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
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the program opens it.
  std::ofstream(folder.path() / "run.keys")
      << "key Enter\ntext 4\n" + WriteGeo("A") + "text 9\nkey Enter\n" + WriteGeo("B") + "text 3\ntext 0\n";
  std::ostringstream out, err;
  ASSERT_EQ(programs::RunProgram(frame::kPlaneFrame, {"--headless", "--keys", "run.keys", "portal"}, out, err), 0)
      << err.str();

  const std::vector<std::string> a = Lines(folder.path() / "A.GEO");
  const std::vector<std::string> b = Lines(folder.path() / "B.GEO");
  // Stops the test before front() and back() could be called on an empty vector.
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

namespace {

struct Outcome {
  int status;
  std::string out, err;
};

Outcome Batch(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = programs::RunProgram(frame::kSpaceFrame, args, out, err);
  return {status, out.str(), err.str()};
}

void Write(const std::string& name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

TEST(PlotFilesBatch, FilesReadByTheirExtensionAndWrittenBack) {
  RunFolder folder("plot_files_batch");
  // A nonzero last number starts an object in that colour and 0 continues it: two points make a
  // LINE, three an MLIN, one alone a POINT; -1 ends the file.
  Write("a.geo", "header\n0 0 0 12\n1 2 3 0\n4 4 4 3\n5 5 5 0\n6 5 5 0\n9 9 9 14\n0 0 0 -1\n");
  Write("b.UGF", "header\n1 1 2\n2 2 -1\n");
  Write("bad.geo", "header\n0 0 0 2\n1 1\n");
  // The faulty file stands in the middle to show that b.UGF after it is still read, as object 4,
  // though the status is 2.
  const Outcome read = Batch({"--drawing", "a.geo", "bad.geo", "b.UGF", "--list", "--geo", "o.GEO", "--ugf", "o.UGF"});
  EXPECT_EQ(read.status, 2);
  // rfind from position 0 can match only at the start, so this error must come first.
  EXPECT_EQ(read.err.rfind("bad.geo:3: ", 0), 0u) << read.err;
  const std::string objects =
      "1 LINE 1 12 0 0 R 6 0 0 0 1 2 3 P 0 T 0\n"
      "2 MLIN 1 3 0 0 R 10 3 4 4 4 5 5 5 6 5 5 P 0 T 0\n"
      "3 POINT 1 14 0 0 R 3 9 9 9 P 0 T 0\n"
      "4 POINT 1 2 0 0 R 3 1 1 0 P 0 T 0\n";
  EXPECT_EQ(read.out, "objects 4 highest 4\n" + objects);

  // The coordinate file written gives back the same objects.
  const Outcome again = Batch({"--drawing", "o.GEO", "--list"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, read.out);
  const std::vector<std::string> ugf = Lines(folder.path() / "o.UGF");
  ASSERT_GE(ugf.size(), 3u);
  EXPECT_EQ(ugf.front(), "     X     Y  PenNo\r");
  EXPECT_EQ(ugf.back(), " 0.00  0.00 -1\r");
}

TEST(PlotFilesBatch, AFileThatCannotBeWrittenIsReported) {
  RunFolder folder("plot_files_unwritable");
  Write("a.geo", "header\n0 0 0 12\n1 2 3 0\n0 0 0 -1\n");
  // A folder already bearing the output's name makes opening it for writing fail, whatever the
  // user's rights.
  fs::create_directory("taken.GEO");
  const Outcome r = Batch({"--drawing", "a.geo", "--geo", "taken.GEO"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("taken.GEO"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::is_directory("taken.GEO"));
  EXPECT_EQ(Batch({"--list", "--geo", "x.GEO"}).status, 2);
}

}  // namespace
