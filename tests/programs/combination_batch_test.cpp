// Load combinations in the standalone calculation: from the model's combinations file and the
// command line, their results and the envelope in the results file, and the refusals.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/code_page.h"
#include "frame/app/scheme_edits.h"
#include "frame/model/combination_file.h"
#include "frame/model/model_file.h"
#include "programs/command_line.h"
#include "../platform/run_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The number after `key` at or after `from` in the text.
double NumberAfter(const std::string& text, const std::string& from, const std::string& key) {
  const std::size_t start = text.find(from);
  const std::size_t at = start == std::string::npos ? start : text.find(key, start);
  if (at == std::string::npos) return std::nan("");
  return std::strtod(text.c_str() + at + key.size(), nullptr);
}

// A plane cantilever 4 long of two bars (E 72000, F 10, J 100), fixed at node 1; case 1 pulls
// its tip down by 5, case 2 along its axis by 4. Its combinations file holds A.
class CombinationBatch : public ::testing::Test {
 protected:
  void SetUp() override {
    frame::FrameModel m(frame::kPlaneFrame);
    for (int k = 0; k < 3; ++k) frame::AppendNode(m, {2.0 * k, 0, 0});
    frame::AppendBar(m, 1, 2, {10, 0, 100, 0});
    frame::AppendBar(m, 2, 3, {10, 0, 100, 0});
    for (int d = 1; d <= 3; ++d) frame::AppendSupport(m, 1, d);
    m.modulus(1) = 72000;
    m.Reserve(3, 2, 0, 3, 2, 1);
    m.nlc = 2;
    m.load(1, frame::EquationNumber(3, 3, 2)) = -5;
    m.load(2, frame::EquationNumber(3, 3, 1)) = 4;
    m.combinations = {{"A", {{1.35, 1}, {1.5, 2}}}};
    std::string message;
    ASSERT_TRUE(frame::SaveModelFile(model_, m, "two cases", message)) << message;
  }
  int Run(std::vector<std::string> extra) {
    std::vector<std::string> args{"--calc", model_.string(), "--json", json_.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return programs::RunProgram(frame::kPlaneFrame, args, out_, err_);
  }

  RunFolder folder_{"combination_batch"};
  const fs::path model_ = folder_.path() / "beam.PLK", json_ = folder_.path() / "beam.json";
  std::ostringstream out_, err_;
  static constexpr double kTipV = -5.0 * 64 / (3 * 72000.0 * 100), kTipU = 4.0 * 4 / (72000.0 * 10);
};

TEST_F(CombinationBatch, ResultsAndEnvelopeOfTheFileAndTheCommandLine) {
  const std::string cmb = Bytes(folder_.path() / "beam.CMB");
  ASSERT_EQ(Run({"--combination", "Б=-1*1", "--combination", "C=2*2"}), 0) << out_.str() << err_.str();
  EXPECT_NE(out_.str().find("Сочетание Б = -1*1: наибольшее перемещение"), std::string::npos) << out_.str();
  EXPECT_EQ(Bytes(folder_.path() / "beam.CMB"), cmb) << "the command line's are for this run only";
  const std::string text = Bytes(json_);
  struct Value {
    const char* from;  // where the value's object begins
    const char* key;
    double expected;
  } values[] = {
      {"\"name\": \"A\"", "{\"node\": 3, \"values\": [", 1.5 * kTipU},
      {"\"name\": \"A\"", "{\"support\": 2, \"node\": 1, \"direction\": 2, \"value\": ", 1.35 * 5},
      {"\"name\": \"A\"", "{\"bar\": 1, \"N\": ", 1.5 * 4},
      {"\"name\": \"A\"", "\"M\": ", 1.35 * -5 * 3},
      {"\"name\": \"Б\"", "\"largestDisplacement\": {\"node\": 3, \"value\": ", -kTipV},
      {"\"name\": \"C\"", "{\"bar\": 2, \"N\": ", 8},
      {"\"envelope\"", "{\"node\": 3, \"max\": [", 2 * kTipU},
      {"\"envelope\"", "{\"bar\": 1, \"max\": {\"N\": ", 8},
      {"\"envelope\"", "\"min\": {\"N\": ", 0},
      // Bar 1's moment at its start: -20 in case 1, so 20 in Б at most and -27 in A at least.
      {"\"envelope\"", "\"M1\": ", 20},
      {"\"min\": {", "\"M1\": ", -27},
  };
  for (const Value& v : values)
    EXPECT_NEAR(NumberAfter(text, v.from, v.key), v.expected, 1e-9 * std::max(1.0, std::abs(v.expected)))
        << v.from << " " << v.key;
  const std::string tipV = "{\"node\": 3, \"max\": [";
  const std::size_t tip = text.find(tipV, text.find("\"envelope\""));
  ASSERT_NE(tip, std::string::npos) << text;
  const std::string tipLine = text.substr(tip, text.find('\n', tip) - tip);
  std::istringstream line(tipLine.substr(tipV.size()));
  double maxU, maxV;
  char comma;
  line >> maxU >> comma >> maxV;
  EXPECT_NEAR(maxV, -kTipV, 1e-12) << tipLine;
  // Over case 1, case 2, A, Б and C (sets 1 to 5): u largest in C, smallest (0) first in case 1;
  // v and the rotation largest in Б (-1 times case 1), smallest in A (1.35 times case 1).
  EXPECT_NE(tipLine.find("\"maxSource\": [5, 4, 4]"), std::string::npos) << tipLine;
  EXPECT_NE(tipLine.find("\"minSource\": [1, 3, 3]"), std::string::npos) << tipLine;
  EXPECT_NE(text.find("\"sources\": [{\"loadCase\": 1}, {\"loadCase\": 2}, {\"combination\": \"A\"}, "
                      "{\"combination\": \"Б\"}, {\"combination\": \"C\"}]"),
            std::string::npos)
      << text;
}

TEST_F(CombinationBatch, ACommandLineCombinationReplacesTheFilesOfItsName) {
  ASSERT_EQ(Run({"--combination", "A=3*2"}), 0) << err_.str();
  const std::string text = Bytes(json_);
  EXPECT_NE(text.find("\"terms\": [{\"factor\": 3, \"loadCase\": 2}]"), std::string::npos) << text;
  EXPECT_EQ(text.find("\"factor\": 1.35"), std::string::npos);
}

TEST_F(CombinationBatch, RefusedCombinationsEndWithStatusTwoAndLeaveTheModel) {
  struct Case {
    std::vector<std::string> args;
    std::string cmb;  // written over beam.CMB first, if any
    std::string message;
  };
  const Case cases[] = {
      {{"--combination", "B=1.5"}, "", "--combination: B=1.5: слагаемое 1: после множителя ожидается *"},
      {{"--combination"}, "", "--combination: нет значения, ожидается ИМЯ="},
      {{"--combination", "B=1*3"}, "", "сочетание B: нет нагружения 3 (нагружений в модели 2)"},
      {{}, "A=1*1\r\nA=2*2\r\n", "beam.CMB:2: сочетание A уже есть выше"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    if (!c.cmb.empty()) std::ofstream(folder_.path() / "beam.CMB", std::ios::binary) << c.cmb;
    const std::string before = Bytes(model_);
    out_.str("");
    err_.str("");
    EXPECT_EQ(Run(c.args), 2);
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    EXPECT_EQ(Bytes(model_), before);
    EXPECT_FALSE(fs::exists(json_));
  }
}

TEST(CombinationOption, OnlyWithTheCalculationAndTheWindow) {
  const std::vector<std::string> commandLines[] = {
      {"--pdf", "x.pdf", "--combination", "A=1*1", "m.PLK"},
      {"--picture", "x.png", "--combination", "A=1*1", "m.PLK"},
      {"--drawing", "a.DXF", "--combination", "A=1*1"},
  };
  for (const auto& args : commandLines) {
    std::ostringstream out, err;
    EXPECT_EQ(programs::RunProgram(frame::kPlaneFrame, args, out, err), 2) << args.front();
    EXPECT_NE(err.str().find("--combination сочетается только с --calc и с окном программы"), std::string::npos)
        << err.str();
  }
}

// In the window the command line's combinations join the model's and are saved with it.
TEST_F(CombinationBatch, TheWindowSavesTheCommandLinesWithTheModel) {
  // The File menu's item 1 with the name offered, Y to write over the old file, the title kept.
  std::ofstream(folder_.path() / "save.keys") << "key Enter\ntext 4\ntext 1\nkey Enter\ntext Y\nkey Enter\n"
                                                  "key Esc\nkey Ctrl+Z\ntext 0\n";
  ASSERT_EQ(programs::RunProgram(frame::kPlaneFrame,
                                 {"--headless", "--keys", (folder_.path() / "save.keys").string(), "--combination",
                                  "Б=2*2", "--combination", "A=1*1", model_.string()},
                                 out_, err_),
            0)
      << err_.str();
  EXPECT_EQ(Bytes(folder_.path() / "beam.CMB"), text::Utf8ToCp866("A=1*1\r\nБ=2*2\r\n"));
}

}  // namespace
