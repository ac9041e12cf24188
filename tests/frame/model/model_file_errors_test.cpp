// Files that cannot be read as the model layout: the reader names the line and what it
// expected, and the model in memory stays exactly as it was.

#include <gtest/gtest.h>

#include <vector>

#include "base/code_page.h"
#include "frame/model/model_file.h"
#include "model_fixtures.h"

namespace frame {
namespace {

using testing::FileText;

constexpr const char* kEnd = nullptr;  // the file ends before the line

struct BadFile {
  const char* name;
  const Variant* variant;
  int line;                 // 1-based line to replace, or where the file ends
  const char* replacement;  // kEnd: the file ends before the line
  const char* fragment;     // expected in the message
  int errorLine = 0;        // where the error is found, when not at line
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

std::string TextOf(const BadFile& c) {
  std::vector<std::string> lines =
      c.variant == &kPlaneFrame ? testing::kPlaneGolden : testing::kSpaceGolden;
  const auto at = static_cast<std::size_t>(c.line - 1);
  if (c.replacement == kEnd)
    lines.resize(at);
  else
    lines[at] = c.replacement;
  return FileText(lines);
}

class ModelFileErrorTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(ModelFileErrorTest, NamesTheLineAndKeepsTheModel) {
  const BadFile& c = GetParam();
  FrameModel model = c.variant == &kPlaneFrame ? testing::MakePlaneModel() : testing::MakeSpaceModel();
  const std::string before = testing::Write(model, model.title);

  base::FileError error;
  ASSERT_FALSE(testing::Read(TextOf(c), model, &error));
  EXPECT_EQ(error.file(), "TEST.MOD");
  const int line = c.errorLine ? c.errorLine : c.line;
  EXPECT_EQ(error.line(), line);
  EXPECT_NE(error.expected().find(c.fragment), std::string::npos) << error.expected();
  // Every character of it is in code page 866, so that the message rows show it whole.
  EXPECT_EQ(text::Cp866ToUtf8(text::Utf8ToCp866(error.expected())), error.expected());
  EXPECT_EQ(base::Describe(error).rfind("TEST.MOD:" + std::to_string(line) + ": ", 0), 0u);
  EXPECT_EQ(testing::Write(model, model.title), before);
}

const BadFile kSpace[] = {
    {"EmptyFile", &kSpaceFrame, 1, kEnd, "пуст"},
    {"NoCounts", &kSpaceFrame, 3, kEnd, "файл кончился"},
    // Counts beyond what the rest of the file can carry are refused before anything is taken
    // for them: the bar count would take tens of gigabytes.
    {"NodesBeyondTheFile", &kSpaceFrame, 3, "    84     1     1     1     1     1", "требуют не меньше"},
    {"BarsFarBeyondTheFile", &kSpaceFrame, 3, "     2 2147483647     1     1     1     1", "требуют не меньше"},
    {"NodesBeyondTenMillion", &kSpaceFrame, 3, "  10000001     1     1     1     1     1", "от 0 до 10000000"},
    {"NegativeBarCount", &kSpaceFrame, 3, "     2    -1     1     1     1     1", "NB"},
    // A count the file's length allows but its lines do not meet: the next section's header
    // is not an item line.
    {"MorePanelsThanLines", &kSpaceFrame, 3, "     2     1    21     1     1     1", "панель 2", 16},
    {"LoadCasesBeyondTheFile", &kSpaceFrame, 3, "     2     1     1     1 100000     1", "требуют не меньше"},
    {"MaterialsBeyondTheFile", &kSpaceFrame, 3, "     2     1     1     1     1 100000", "требуют не меньше"},
    {"RealForACount", &kSpaceFrame, 3, "     2.0   1     1     1     1     1", "целое число"},
    {"CountMissing", &kSpaceFrame, 3, "     2     1     1     1     1", "строка кончилась"},
    {"ItemNumberNotANumber", &kSpaceFrame, 5, "    x    0.0    0.0    0.0    0.0    0.0    0.0",
     "номер"},
    {"NumberMissing", &kSpaceFrame, 6, "    2   12.3", "(Y)"},
    {"TextForANumber", &kSpaceFrame, 6, "    2   12.3   -3.5  abc    1.5   -2.0    0.0 0 0 0",
     "\"abc\""},
    {"NaNText", &kSpaceFrame, 6, "    2   nan   -3.5  100.0    1.5   -2.0    0.0 0 0 0", "\"nan\""},
    {"InfinityText", &kSpaceFrame, 8, "    1   -inf   0.0000   0.0000  0.00000  0.00000  0.00000",
     "(UX)"},
    {"BeyondSinglePrecision", &kSpaceFrame, 6, "    2   1e39   -3.5  100.0 1.5 -2.0 0 0 0 0",
     "одинарной"},
    {"GarbageAfterDigits", &kSpaceFrame, 6, "    2   12.3x  -3.5  100.0 1.5 -2.0 0 0 0 0",
     "\"12.3x\""},
    {"NegativeBarNode", &kSpaceFrame, 11, "     1    -2     2  90.00 0 12.5 1000 3.25 1",
     "от 0 до 2147483647"},
    {"NegativeBarMaterial", &kSpaceFrame, 11, "     1     1     2  90.00 0 12.5 1000 3.25    -1",
     "материал"},
    {"BarNodeBeyond32Bits", &kSpaceFrame, 11, "     1 2147483648     2  90.00 0 12.5 1000 3.25 1",
     "начальный узел"},
    {"NegativePanelNode", &kSpaceFrame, 15, "     1     1    -3     2     1   0.20     1",
     "от 0 до 2147483647"},
    // A direction beyond the node's would name a freedom of the next node.
    {"SupportDirectionBeyondTheNode", &kSpaceFrame, 17, "     1     2     7  0.00  0.00", "от 1 до 6"},
    {"SupportDirectionZero", &kSpaceFrame, 17, "     1     2     0  0.00  0.00", "направление"},
    {"SupportEquationBeyond32Bits", &kSpaceFrame, 17, "     1 2000000000     1  0.00  0.00",
     "11999999995"},
    {"MissingHeader", &kSpaceFrame, 16, kEnd, "заголовка"},
    {"MissingMaterial", &kSpaceFrame, 19, kEnd, "материал 1"},
    // Two cases announced, one given: the materials header is taken for the second block's.
    {"FewerBlocksThanCases", &kSpaceFrame, 3, "     2     1     1     1     2     1", "узел 1", 19},
};

const BadFile kPlane[] = {
    {"MoreSupportsThanLines", &kPlaneFrame, 3, "     2     1    17     1     1", "опора 2", 11},
    {"SupportsBeyondTheFile", &kPlaneFrame, 3, "     2     1  1000     1     1", "требуют не меньше"},
    {"SupportDirectionBeyondTheNode", &kPlaneFrame, 10, "     1     1     4        0.50       -99.99",
     "от 1 до 3"},
    {"HingeRunIntoTheItemNumber", &kPlaneFrame, 8, "     1-40000     2 20 1500 3.5 -0.2 7000 1",
     "\"1-40000\""},
    {"HingeBeyond32Bits", &kPlaneFrame, 8, "     1 -2147483648     2 20 1500 3.5 -0.2 7000 1",
     "-2147483647"},
    {"NodeLineCut", &kPlaneFrame, 6, "    2 -1000.0  250.0      5.0", "(PY)"},
};

// Counts on the file's last line, with no line end after them: nothing follows them, so large
// counts are refused at once instead of being taken from memory first.
TEST(ModelFileCounts, OnTheLastLineWithoutItsEndTheyAreBoundByTheFile) {
  const struct {
    const Variant* variant;
    const char* counts;
  } kCases[] = {
      {&kPlaneFrame, "     0  5400     0 5400000  5400"},
      {&kSpaceFrame, "     0  5400     0     0 5400000  5400"},
  };
  for (const auto& c : kCases) {
    const std::vector<std::string>& golden = c.variant == &kPlaneFrame ? testing::kPlaneGolden : testing::kSpaceGolden;
    const std::string text = FileText({golden[0], golden[1]}) + c.counts;
    FrameModel model(*c.variant);
    base::FileError error;
    ASSERT_FALSE(testing::Read(text, model, &error)) << c.counts;
    EXPECT_EQ(error.line(), 3) << c.counts;
    EXPECT_NE(error.expected().find("требуют не меньше"), std::string::npos) << error.expected();
  }
}

std::string CaseName(const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(SpaceFrame, ModelFileErrorTest, ::testing::ValuesIn(kSpace), CaseName);
INSTANTIATE_TEST_SUITE_P(PlaneFrame, ModelFileErrorTest, ::testing::ValuesIn(kPlane), CaseName);

}  // namespace
}  // namespace frame
