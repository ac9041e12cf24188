/*
 * Checks the cutting of a path into a short name and an extension, and the same cut applied to the
 * first command line parameter. The two differ in one point: SplitFileName gives "." when there is
 * no extension, while ModelNameFromCommandLine gives an empty string.
 */
#include "platform/file_name.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct SplitCase {
  const char* path;
  const char* name;
  const char* extension;
};

TEST(SplitFileNameTest, NameAndExtensionAreCutToTheirShortForms) {
  // Names keep eight characters and extensions the point plus three. The last point starts the
  // extension, so ".." splits into "." and ".".
  const SplitCase cases[] = {
      {"C:\\WORK\\FRAME.SFK", "FRAME", ".SFK"},
      {"C:\\WORK\\README", "README", "."},
      {"LONGFILENAME.TEXT", "LONGFILE", ".TEX"},
      {"A:X.P", "X", ".P"},
      {"models/frame.plk", "frame", ".plk"},
      {"FRAME.", "FRAME", "."},
      {".SFK", "", ".SFK"},
      {"..", ".", "."},
      {"", "", "."},
      // A point in a directory does not start the extension.
      {"C:\\OLD.DIR\\README", "README", "."},
      {"/home/me/.config/tek", "tek", "."},
  };
  for (const SplitCase& c : cases) {
    const SplitName split = SplitFileName(c.path);
    EXPECT_EQ(split.name, c.name) << c.path;
    EXPECT_EQ(split.extension, c.extension) << c.path;
  }
}

TEST(ModelNameFromCommandLineTest, TakesTheFirstParameter) {
  CommandLineModel model = ModelNameFromCommandLine({"C:\\M\\BRIDGE.SFK", "extra"});
  EXPECT_EQ(model.parameterCount, 2);
  EXPECT_EQ(model.name, "BRIDGE");
  EXPECT_EQ(model.extension, ".SFK");

  model = ModelNameFromCommandLine({"TOWER"});
  EXPECT_EQ(model.name, "TOWER");
  EXPECT_EQ(model.extension, "") << "a bare point is no extension";

  model = ModelNameFromCommandLine({});
  EXPECT_EQ(model.parameterCount, 0);
  EXPECT_EQ(model.name, "");
}

TEST(ModelNameFromCommandLineTest, OnlyTheFirst79CharactersCount) {
  // The point lies beyond character 79, so the cut parameter has no extension.
  const std::string longPath = std::string(75, 'd') + "\\ABCDEFGH.SFK";
  const CommandLineModel model = ModelNameFromCommandLine({longPath});
  // The 75 letters and the backslash use 76 of the 79 characters, which leaves three for the name.
  EXPECT_EQ(model.name, "ABC");
  EXPECT_EQ(model.extension, "");
}

}  // namespace
}  // namespace platform
