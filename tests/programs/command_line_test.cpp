/*
 * Checks how arguments become a CommandLine, which mode ModeOf gives it and which options that
 * mode refuses. A bad value surfaces as a UsageError from ParseCommandLine; a clash between option
 * and mode is a separate step, CheckModes, which needs the parsed line and its mode. Where the
 * printed text matters the tests go through RunProgram, with both streams captured and 2 as the
 * status of a refused line. The last test compares README.md with the output of PrintUsage, so the
 * two have to change together.
 */
#include "programs/command_line_options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "programs/command_line.h"

namespace programs {
namespace {

TEST(CommandLineTest, WindowOptionsAreTakenWhereverTheyStand) {
  // M.SFK follows --headless, which takes no value, so it is left to be the model file; a.keys and
  // 800x600 belong to the options before them.
  const CommandLine line = ParseCommandLine({"--calc", "--headless", "M.SFK", "--keys", "a.keys", "--size", "800x600",
                                             "--screenshot", "end.png", "-o", "OUT.SFK"});
  EXPECT_TRUE(line.window.headless);
  EXPECT_EQ(line.window.keys, "a.keys");
  ASSERT_TRUE(line.window.size.has_value());
  EXPECT_EQ(line.window.size->width, 800);
  EXPECT_EQ(line.window.size->height, 600);
  EXPECT_EQ(line.window.screenshot, "end.png");
  EXPECT_TRUE(line.calculate);
  EXPECT_EQ(line.calc.model, "M.SFK");
  EXPECT_EQ(line.calc.output, "OUT.SFK");
  EXPECT_TRUE(line.window.rest.empty());
}

TEST(CommandLineTest, NothingGivenMeansTheRealWindowMaximised) {
  const CommandLine line = ParseCommandLine({});
  EXPECT_FALSE(line.window.headless);
  EXPECT_FALSE(line.window.keys || line.window.size || line.window.screenshot);
  EXPECT_EQ(ModeOf(line), kWindow);
}

TEST(CommandLineTest, BadValuesAreRefusedWithTheOptionAndWhatItWants) {
  const std::vector<std::vector<std::string>> cases = {
      {"--keys"}, {"--keys", ""}, {"--screenshot"}, {"--size"}, {"--size", "800"},
      {"--size", "800x"}, {"--size", "0x10"}, {"--size", "40000x10"}, {"--size", "8x6x2"},
      {"--view", "x"}, {"--heap-budget", "-1"}, {"--calc", ""},
  };
  for (const auto& args : cases) {
    try {
      ParseCommandLine(args);
      ADD_FAILURE() << "accepted " << args[0] << " " << (args.size() > 1 ? args[1] : "");
    } catch (const UsageError& error) {
      const std::string what = error.what();
      // rfind with position 0 can match only at the very start, so this is a prefix test: for
      // --size 800 the text must begin with '--size: '.
      EXPECT_EQ(what.rfind(args[0] + ": ", 0), 0u) << what;
      EXPECT_NE(what.find(", ожидается "), std::string::npos) << what;
    }
  }
}

TEST(CommandLineTest, AnOptionOutsideItsModesIsRefusedNamingTheModesItTakes) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // The last three rows name several modes at once, and the message shows which one wins:
  // --drawing and --pdf over --calc, --picture over --pdf. In the row with three modes --pdf is
  // reported, not --calc.
  const Case cases[] = {
      {{"-o", "x.PLK"}, "-o сочетается только с --calc"},
      {{"--drawing", "a.SGA", "--json", "r.json"}, "--json сочетается только с --calc"},
      {{"--calc", "x.PLK", "--windows", "2"}, "--windows сочетается только с --picture"},
      {{"--calc", "x.PLK", "--list"}, "--list сочетается только с --drawing"},
      {{"--picture", "p.png", "--screenshot", "s.png", "x.PLK"}, "--screenshot сочетается только с окном программы"},
      {{"--size", "8x6", "--sheet", "100x100", "x.PLK"}, "--sheet сочетается только с --pdf"},
      {{"--picture", "p.png", "--calc", "x.PLK", "--pdf", "o.pdf"}, "--pdf не сочетается с --picture"},
      {{"--drawing", "a.SGA", "--calc", "x.PLK"}, "--calc не сочетается с --drawing"},
      {{"--pdf", "o.pdf", "--calc", "x.PLK"}, "--calc не сочетается с --pdf"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(RunProgram(frame::kPlaneFrame, c.args, out, err), 2) << c.message;
    EXPECT_EQ(err.str().rfind(std::string("plk: ") + c.message + "\n", 0), 0u) << err.str();
  }
}

// The reason must stay in sight: the modes follow it, the options' help is left to --help.
TEST(CommandLineTest, ARefusedLineGivesItsReasonThenTheModesAndPointsToHelp) {
  std::ostringstream out, err;
  EXPECT_EQ(RunProgram(frame::kSpaceFrame, {"--view", "12", "--picture", "p.png", "x.SFK"}, out, err), 2);
  std::ostringstream synopsis;
  PrintSynopsis(frame::kSpaceFrame, synopsis);
  EXPECT_EQ(err.str(), "sfk: --view: значение '12' не подходит, ожидается номер вида от 1 до 9\n" + synopsis.str() +
                           "sfk --help describes every option.\n");
  // The comparison above would also pass if PrintSynopsis itself printed the options; this line
  // rules that out.
  EXPECT_EQ(err.str().find("Options:"), std::string::npos) << err.str();
  EXPECT_TRUE(out.str().empty()) << out.str();
}

// Options a mode leaves unused, which the command line has always let through.
TEST(CommandLineTest, AnOptionAModeLeavesUnusedIsStillTaken) {
  // Refusal depends on the pair of option and mode: --screenshot passes with --calc here but is
  // refused with --picture above, and --sheet passes with --picture but not with the window.
  const std::vector<std::vector<std::string>> accepted = {
      {"--headless", "--keys", "k.keys", "--screenshot", "s.png", "--size", "8x6", "--calc", "x.PLK"},
      {"--drawing", "a.SGA", "--view", "2", "--pdf", "o.pdf", "--scale", "2", "--solver", "exact"},
      {"--picture", "p.png", "-o", "y.PLK", "--json", "r.json", "--sheet", "100x100", "x.PLK"},
      {"--pdf", "o.pdf", "--keys", "k.keys", "--solver", "sparse", "x.PLK"},
  };
  for (const auto& args : accepted) {
    const CommandLine line = ParseCommandLine(args);
    EXPECT_NO_THROW(CheckModes(line, ModeOf(line))) << args.front();
  }
}

TEST(CommandLineTest, TheReadmeShowsTheProgramsUsage) {
  std::ifstream readme(EXAMPLES_DIR "/../README.md");
  ASSERT_TRUE(readme) << "README.md";
  std::string line, block;
  // Without the heading this runs to the end of the file, block stays empty and the comparison
  // below fails.
  while (std::getline(readme, line) && line != "## Command line") {
  }
  // Drops the one line between heading and block. The block then ends at the first line without
  // four leading spaces, so an unindented blank line inside it would cut it short.
  std::getline(readme, line);
  while (std::getline(readme, line) && line.starts_with("    ")) block += line.substr(4) + '\n';
  std::ostringstream usage;
  PrintUsage(frame::kSpaceFrame, usage);
  EXPECT_EQ(block, usage.str()) << "README.md's block under \"## Command line\" differs from sfk --help";
}

}  // namespace
}  // namespace programs
