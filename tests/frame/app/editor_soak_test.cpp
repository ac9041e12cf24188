// Random keys, clicks and numbers into the scheme editor and the results browser: no crash, no
// sanitizer report, and the model they leave is saved and read back. EDITOR_SOAK_KEYS sets how
// many keys (default 20000) and EDITOR_SOAK_SEED the random seed, for a long run by hand.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>

#include "editor_fixture.h"
#include "frame/model/model_file.h"
#include "platform/program_end.h"

namespace frame::testing {
namespace {

std::string RandomScript(std::mt19937& random, long keys) {
  static const char* const kKeys[] = {"Esc", "Enter", "Space", "Left", "Right", "Up", "Down", "Ctrl+D",
                                      "Shift+Up", "Shift+Down", "PgUp", "PgDn", "Backspace"};
  static const char kTyped[] = "123456789123456789QQQQHHHHKGEDOUCYNyq0-+";
  std::ostringstream s;
  std::uniform_int_distribution<int> kind(0, 99);
  for (long n = 0; n < keys; ++n) {
    const int k = kind(random);
    if (k < 45) {
      s << "text " << kTyped[static_cast<std::size_t>(random() % (sizeof kTyped - 1))] << '\n';
    } else if (k < 75) {
      s << "key " << kKeys[random() % std::size(kKeys)] << '\n';
    } else if (k < 90) {
      const int value = k % 2 ? static_cast<int>(random() % 7) : static_cast<int>(random() % 2001) - 1000;
      s << "text " << value << "\nkey Enter\n";
    } else {
      s << "mouse " << (k < 95 ? "left " : "right ") << random() % 640 << ' ' << random() % 400 << '\n';
    }
  }
  return s.str();
}

class EditorSoak : public ::testing::TestWithParam<const Variant*> {};

TEST_P(EditorSoak, RandomInputLeavesAModelThatReadsBack) {
  const char* wanted = std::getenv("EDITOR_SOAK_KEYS");
  const long keys = wanted ? std::atol(wanted) : 20000;
  // Whether a walk reaches a support is chance; this seed's walks reach one in both programs.
  const char* seed = std::getenv("EDITOR_SOAK_SEED");
  std::mt19937 random(seed ? static_cast<std::mt19937::result_type>(std::atol(seed)) : 20261221);
  EditorScreen e(*GetParam(), RandomScript(random, keys));
  e.views.hooks.ctrl_z = [] {};
  e.views.hooks.wid_dellast = [] {};
  try {
    for (;;) {
      e.editor.Run();
      e.browser.Run();
    }
  } catch (const platform::ProgramEnd&) {
  }
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("editor_soak_" + std::string(GetParam()->name) + std::string(GetParam()->extension));
  std::string message;
  ASSERT_TRUE(SaveModelFile(file, e.model, "soak", message)) << message;
  FrameModel read(*GetParam());
  base::FileError error;
  EXPECT_TRUE(LoadModelFile(file, read, error)) << base::Describe(error);
  EXPECT_EQ(read.nn, e.model.nn);
  EXPECT_EQ(read.nb, e.model.nb);
  EXPECT_EQ(read.ns, e.model.ns);
  std::filesystem::remove(file);
  // The keys reached the editor's items, not only its menus.
  EXPECT_GT(e.model.nb, 0);
  EXPECT_GT(e.model.ns, 0);
  RecordProperty("nodes", e.model.nn);
  RecordProperty("bars", e.model.nb);
  RecordProperty("supports", e.model.ns);
  RecordProperty("panels", e.model.np);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, EditorSoak, ::testing::Values(&kSpaceFrame, &kPlaneFrame),
                         [](const ::testing::TestParamInfo<const Variant*>& info) { return std::string(info.param->name); });

}  // namespace
}  // namespace frame::testing
