// The combinations file beside the model: its path, the round trip through the model's save and
// read, and malformed files, which are refused by line and change nothing.

#include "frame/model/combination_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "base/code_page.h"
#include "frame/model/model_file.h"
#include "model_fixtures.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the carriage returns, so the expected texts can spell out \r\n. A file that
// cannot be opened gives an empty string, not a failure.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each test gets its own directory under the system's temporary one, named from the process id and
// the test's name, so that tests running at the same time do not share files.
class CombinationFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("combinations_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a directory left by an interrupted run could carry the same name.
    // It is emptied before the test starts.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

// The new extension follows the case of the model's own, and a name without one gets capitals. The
// dot in the directory x.y is not taken for the start of an extension.
TEST(CombinationFilePath, BesideTheModelInItsCase) {
  EXPECT_EQ(CombinationFilePath("/a/FRAME.SFK"), fs::path("/a/FRAME.CMB"));
  EXPECT_EQ(CombinationFilePath("portal.plk"), fs::path("portal.cmb"));
  EXPECT_EQ(CombinationFilePath("x.y/MODEL"), fs::path("x.y/MODEL.CMB"));
}

TEST_F(CombinationFileTest, SavedWithTheModelAndReadBackWithIt) {
  FrameModel model = testing::MakeSpaceModel();
  model.combinations = {{std::string("ОСН"_cp), {{1.35, 1}, {1.5, 2}}}, {"B", {{-0.5, 1}}}};
  std::string message;
  ASSERT_TRUE(SaveModelFile(dir_ / "FRAME.SFK", model, model.title, message)) << message;
  // The names are held and written in the code page, hence _cp on both sides. Each combination
  // takes one line ended by \r\n, the last one included.
  EXPECT_EQ(Contents(dir_ / "FRAME.CMB"), std::string("ОСН=1.35*1 + 1.5*2\r\nB=-0.5*1\r\n"_cp));

  FrameModel back(model.variant());
  ReadError error;
  ASSERT_TRUE(LoadModelFile(dir_ / "FRAME.SFK", back, error)) << error.Describe();
  ASSERT_EQ(back.combinations.size(), 2u);
  EXPECT_EQ(CombinationsText(back.combinations), CombinationsText(model.combinations));

  // No combinations: the file goes, so that the old ones do not come back with the model.
  model.combinations.clear();
  ASSERT_TRUE(SaveModelFile(dir_ / "FRAME.SFK", model, model.title, message)) << message;
  EXPECT_FALSE(fs::exists(dir_ / "FRAME.CMB"));
  // back still holds the two combinations of the first load, so finding it empty afterwards shows
  // that a load without a combinations file clears them.
  ASSERT_TRUE(LoadModelFile(dir_ / "FRAME.SFK", back, error)) << error.Describe();
  EXPECT_TRUE(back.combinations.empty());
}

TEST_F(CombinationFileTest, LinesEndingInLineFeedOnlyAndBlankLinesRead) {
  std::istringstream in("A=1*1\n\n   \nB=2*2\r\n");
  std::vector<Combination> read;
  ReadError error;
  ASSERT_TRUE(ReadCombinations(in, "F.CMB", read, error)) << error.Describe();
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[1].name, "B");
}

TEST_F(CombinationFileTest, AMalformedFileIsRefusedByLineAndTheModelKept) {
  struct Case {
    std::string text;
    std::string error;  // after the file name
  } cases[] = {
      {"A=1*1\r\nB=1.5\r\n", ":2: слагаемое 1: после множителя ожидается *"},
      {"A=1*1\r\n\r\nA=2*2\r\n", ":3: сочетание A уже есть выше"},
      {"1*1+2*2\r\n", ":1: ожидается ИМЯ=множитель*нагружение+..."},
  };
  FrameModel saved = testing::MakeSpaceModel();
  std::string message;
  ASSERT_TRUE(SaveModelFile(dir_ / "FRAME.SFK", saved, saved.title, message)) << message;
  for (const Case& c : cases) {
    // Only the combinations file is replaced. FRAME.SFK stays as it was saved, so the refusal
    // comes from the combinations alone.
    std::ofstream(dir_ / "FRAME.CMB", std::ios::binary) << c.text;
    FrameModel model(saved.variant());
    model.title = "in memory";
    model.combinations = {{"KEPT", {{1, 1}}}};
    ReadError error;
    EXPECT_FALSE(LoadModelFile(dir_ / "FRAME.SFK", model, error));
    EXPECT_EQ(error.Describe(), (dir_ / "FRAME.CMB").string() + c.error);
    EXPECT_EQ(model.title, "in memory");
    // The model file itself is readable, so nn at 0 shows that nothing of it reaches the model
    // until the combinations have been read too.
    EXPECT_EQ(model.nn, 0);
    ASSERT_EQ(model.combinations.size(), 1u);
    EXPECT_EQ(model.combinations[0].name, "KEPT");
    EXPECT_EQ(Contents(dir_ / "FRAME.CMB"), c.text) << "the refused file is left as it was";
  }
}

TEST_F(CombinationFileTest, AFailedWriteKeepsTheOldFile) {
  FrameModel model = testing::MakeSpaceModel();
  model.combinations = {{"A", {{1, 1}}}};
  std::string message;
  fs::create_directories(dir_ / "FRAME.CMB");  // a directory where the file goes
  EXPECT_FALSE(SaveModelFile(dir_ / "FRAME.SFK", model, model.title, message));
  // The message is searched for a plain literal without _cp: messages are not in the code page,
  // unlike the names.
  EXPECT_NE(message.find("Сочетания не записаны в"), std::string::npos) << message;
  EXPECT_TRUE(fs::is_directory(dir_ / "FRAME.CMB"));
}

}  // namespace
}  // namespace frame
