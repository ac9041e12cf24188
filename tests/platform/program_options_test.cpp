/*
 * Checks that ParseProgramOptions picks out the display options with their values and passes
 * everything else on in rest, and that a missing or bad value throws OptionsError.
 */
#include "platform/program_options.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ProgramOptionsTest, DisplayOptionsAreTakenAndTheRestKeptInOrder) {
  const ProgramOptions options = ParseProgramOptions(
      {"--calc", "--headless", "M.SFK", "--keys", "a.keys", "--size", "800x600", "--screenshot",
       "end.png", "-o", "OUT.SFK"});
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.keys, "a.keys");
  // Stops the test here if the size is absent, since the next lines dereference the optional.
  ASSERT_TRUE(options.size.has_value());
  EXPECT_EQ(options.size->width, 800);
  EXPECT_EQ(options.size->height, 600);
  EXPECT_EQ(options.screenshot, "end.png");
  // Options the parser does not know keep their values beside them, as "-o" does with "OUT.SFK".
  EXPECT_EQ(options.rest, (std::vector<std::string>{"--calc", "M.SFK", "-o", "OUT.SFK"}));
}

TEST(ProgramOptionsTest, NothingGivenMeansTheRealWindowMaximised) {
  const ProgramOptions options = ParseProgramOptions({});
  EXPECT_FALSE(options.headless);
  EXPECT_FALSE(options.keys || options.size || options.screenshot);
}

TEST(ProgramOptionsTest, BadValuesAreRefusedWithTheOptionNamed) {
  // An empty file name counts as missing. A size needs two numbers and no more, neither of them
  // zero nor as large as 40000.
  const std::vector<std::vector<std::string>> cases = {
      {"--keys"}, {"--keys", ""}, {"--screenshot"}, {"--size"}, {"--size", "800"},
      {"--size", "800x"}, {"--size", "0x10"}, {"--size", "40000x10"}, {"--size", "8x6x2"},
  };
  for (const auto& args : cases) {
    try {
      ParseProgramOptions(args);
      ADD_FAILURE() << "accepted " << args[0] << " " << (args.size() > 1 ? args[1] : "");
    } catch (const OptionsError& error) {
      EXPECT_NE(std::string(error.what()).find(args[0]), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace platform
