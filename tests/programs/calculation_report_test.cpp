// "--report": the printable report of a calculation, read back by poppler's tools.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "base/code_page.h"
#include "frame/model/model_file.h"
#include "pdf_probe.h"
#include "programs/command_line.h"
#include "../platform/run_folder.h"

namespace {

struct Outcome {
  int status;
  std::string out, err;
};

// The program runs inside the test process, so its relative file names resolve in the current
// folder, where the tests put their models and look for the outputs.
Outcome RunProgramIn(const frame::Variant& variant, const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = programs::RunProgram(variant, args, out, err);
  return {status, out.str(), err.str()};
}

// Column padding then no longer matters when PDF text is compared with a model file or a built
// row. Line breaks are kept, because the row checks use them to find where a row ends.
std::string Squeezed(const std::string& text) {
  return std::regex_replace(text, std::regex(" +"), " ");
}

// A file that can't be opened reads as an empty string.
std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every node's displacement row as the report prints it, from the JSON's full values: "k v v v".
std::vector<std::string> ExpectedRows(const std::string& json, int loadCase) {
  // The comma after the number keeps case 1 from matching case 10. The cut ends at the next
  // "reactions" key, so only this case's displacements reach the pattern below.
  const std::size_t at = json.find("\"number\": " + std::to_string(loadCase) + ",");
  const std::size_t end = json.find("\"reactions\"", at);
  const std::string part = json.substr(at, end - at);
  std::vector<std::string> rows;
  const std::regex row(R"re(\{"node": (\d+), "values": \[([^\]]*)\]\})re");
  for (auto it = std::sregex_iterator(part.begin(), part.end(), row); it != std::sregex_iterator(); ++it) {
    std::string line = (*it)[1];
    std::istringstream values((*it)[2]);
    for (std::string v; std::getline(values, v, ',');) {
      char buf[32];
      // The JSON value is rounded here just as the report rounds it: 0.00123456 becomes "
      // 1.2346e-03", the space serving as the column separator.
      std::snprintf(buf, sizeof buf, " %.4e", std::stod(v));
      line += buf;
    }
    rows.push_back(line);
  }
  return rows;
}

// The portal with a second load case: its loads reversed and doubled.
void WriteTwoCasePortal() {
  frame::FrameModel m(frame::kPlaneFrame);
  base::FileError error;
  ASSERT_TRUE(frame::LoadModelFile(std::filesystem::path(EXAMPLES_DIR) / "portal.PLK", m, error)) << base::Describe(error);
  m.nlc = 2;
  // Case 2 differs from case 1 in both sign and size, so a nonzero row of one case can't pass for
  // the other's: a load of 10 becomes -20.
  for (int e = 1; e <= m.Equations(); ++e) m.load(2, e) = -2 * m.load(1, e);
  std::string message;
  ASSERT_TRUE(frame::SaveModelFile("TWO.PLK", m, m.title, message)) << message;
}

TEST(CalculationReport, CarriesTheTablesTheResultsOfEveryCaseAndItsPictures) {
  RunFolder folder("calculation_report");
  WriteTwoCasePortal();
  std::filesystem::copy_file(std::filesystem::path(EXAMPLES_DIR) / "frame3d.SFK", "FRAME.SFK");
  struct Case {
    const frame::Variant& variant;
    const char* model;
    int loadCases;
    int pictures;  // each load case's, and with two of them the envelope's two sides
  } cases[] = {{frame::kPlaneFrame, "TWO.PLK", 2, 4}, {frame::kSpaceFrame, "FRAME.SFK", 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    // Both models write to the same two output names. The status check below ends the test on a
    // failed run, so the first model's files are not read as the second's.
    const Outcome r = RunProgramIn(c.variant, {"--calc", c.model, "--json", "out.json", "--report", "out.pdf", "--quiet"});
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("Отчет записан в out.pdf"), std::string::npos) << r.out;
    const std::string text = Squeezed(exchange::testing::PdfText("out.pdf"));
    const std::string json = Read("out.json");
    frame::FrameModel m(c.variant);
    base::FileError error;
    ASSERT_TRUE(frame::LoadModelFile(c.model, m, error)) << base::Describe(error);
    // The model's own tables, as its file carries them, results included.
    std::ifstream modelFile(c.model);
    std::string line;
    // The first line is the title; the loop below compares the next three.
    std::getline(modelFile, line);
    for (int i = 0; i < 3 && std::getline(modelFile, line);) {
      // A carriage return left at the end of a line would never be found in the PDF text.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      EXPECT_NE(text.find(Squeezed(text::Cp866ToUtf8(line))), std::string::npos) << line;
      ++i;
    }
    for (int lc = 1; lc <= c.loadCases; ++lc) {
      const std::string name = "Нагружение " + std::to_string(lc);
      for (const char* table : {": перемещения узлов", ": реакции опор", ": усилия в элементах"})
        EXPECT_NE(text.find(name + table), std::string::npos) << name << table;
      const std::vector<std::string> rows = ExpectedRows(json, lc);
      // Without this count, a pattern that matched nothing would leave the loop below with no rows
      // to check, and the test would pass.
      ASSERT_EQ(rows.size(), static_cast<std::size_t>(m.nn));
      // The leading space stops node 1's row from being found inside node 11's, and the line break
      // requires the row to end after its last value.
      for (const std::string& row : rows) EXPECT_NE(text.find(" " + row + "\n"), std::string::npos) << row;
    }
    EXPECT_EQ(exchange::testing::PdfImageCount("out.pdf"), c.pictures);
  }
}

// The values under key in the JSON, in order: "loadFactor": 24.8 ...
std::vector<double> JsonValues(const std::string& json, const std::string& key) {
  std::vector<double> values;
  // The quotes around the key make it match whole, so a longer key that merely ends in the same
  // letters is not picked up.
  const std::regex value("\"" + key + "\": ([-+0-9.eE]+)");
  for (auto it = std::sregex_iterator(json.begin(), json.end(), value); it != std::sregex_iterator(); ++it)
    values.push_back(std::stod((*it)[1]));
  return values;
}

// The format must take exactly one double. For example, " %.6e" with 24.8 gives " 2.480000e+01".
std::string Formatted(const char* format, double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, value);
  return buf;
}

TEST(CalculationReport, CarriesTheCombinationsTheEnvelopeTheModesAndTheSecondOrder) {
  RunFolder folder("calculation_report_analyses");
  WriteTwoCasePortal();
  // Case 2 is -2 times case 1 here, so the combination carries 1.35 - 1.5 * 2 = -1.65 times the
  // loads of case 1.
  const Outcome r = RunProgramIn(frame::kPlaneFrame,
                                 {"--calc", "TWO.PLK", "--combination", "ОСН=1.35*1+1.5*2", "--buckling", "2", "--modes",
                                  "4", "--second-order", "--json", "out.json", "--report", "out.pdf", "--quiet"});
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  const std::string text = Squeezed(exchange::testing::PdfText("out.pdf"));
  const std::string json = Read("out.json");
  for (const char* heading :
       {"Сочетание ОСН=1.35*1 + 1.5*2: перемещения узлов", "Сочетание ОСН=1.35*1 + 1.5*2: усилия в элементах",
        "Огибающая, наибольшие: перемещения узлов", "Огибающая, наименьшие: реакции опор",
        "Критические нагрузки (нагружение 1)", "Собственные частоты (нагружение 1)",
        "Расчет второго порядка (нагружение 1)", "2-й порядок: усилия в элементах"})
    EXPECT_NE(text.find(heading), std::string::npos) << heading;
  // The factors and frequencies are those the calculation found.
  const std::vector<double> factors = JsonValues(json, "loadFactor"), frequencies = JsonValues(json, "frequency");
  // The counts must equal the 2 buckling factors and 4 modes asked for on the command line; an
  // empty list would let the loops below pass unchecked.
  ASSERT_EQ(factors.size(), 2u);
  ASSERT_EQ(frequencies.size(), 4u);
  for (std::size_t j = 0; j < factors.size(); ++j)
    EXPECT_NE(text.find(std::to_string(j + 1) + Formatted(" %.6e\n", factors[j])), std::string::npos) << factors[j];
  // A row holds the mode's number, its frequency and the reciprocal: a second frequency of 5 is
  // sought as "2 5.000000e+00 2.000000e-01". No line break is required after it, unlike in the
  // buckling rows.
  for (std::size_t j = 0; j < frequencies.size(); ++j)
    EXPECT_NE(text.find(std::to_string(j + 1) + Formatted(" %.6e", frequencies[j]) + Formatted(" %.6e", 1 / frequencies[j])),
              std::string::npos)
        << frequencies[j];
  // The envelope names the set giving each extreme: 3 is the combination, after the two cases.
  EXPECT_NE(text.find("Источники"), std::string::npos);
  // Two load cases, the combination, the envelope's two sides, two buckling and three of the
  // four vibration shapes, the second-order state.
  EXPECT_EQ(exchange::testing::PdfImageCount("out.pdf"), 2 + 1 + 2 + 2 + 3 + 1);
}

// Three runs share one folder: an unwritable place, a report asked for without --calc, and a model
// that can't be read. The order matters, since r.pdf must still be absent after the second run and
// is created only for the third check.
TEST(CalculationReport, RefusalsSayWhyAndKeepAnEarlierReport) {
  RunFolder folder("calculation_report_refusals");
  std::filesystem::copy_file(std::filesystem::path(EXAMPLES_DIR) / "portal.PLK", "P.PLK");
  const Outcome badPlace = RunProgramIn(frame::kPlaneFrame, {"--calc", "P.PLK", "--report", "no/such/dir/r.pdf", "--quiet"});
  EXPECT_EQ(badPlace.status, 2);
  EXPECT_NE(badPlace.err.find("no/such/dir/r.pdf: не удалось записать отчет"), std::string::npos) << badPlace.err;

  // Without a calculation there is nothing to report.
  const Outcome alone = RunProgramIn(frame::kPlaneFrame, {"--report", "r.pdf", "P.PLK"});
  EXPECT_EQ(alone.status, 2);
  EXPECT_NE(alone.err.find("--report"), std::string::npos) << alone.err;
  EXPECT_FALSE(std::filesystem::exists("r.pdf"));

  // A refused model leaves the report of the last calculation as it was.
  ASSERT_EQ(RunProgramIn(frame::kPlaneFrame, {"--calc", "P.PLK", "--report", "r.pdf", "--quiet"}).status, 0);
  const std::string before = Read("r.pdf");
  // The file stops after a title and two numbers, too little for a model.
  std::ofstream("BAD.PLK") << "title\n 1 2\n";
  EXPECT_NE(RunProgramIn(frame::kPlaneFrame, {"--calc", "BAD.PLK", "--report", "r.pdf", "--quiet"}).status, 0);
  // The whole contents are compared, so a report that was truncated or rewritten differently would
  // fail as well as a deleted one.
  EXPECT_EQ(Read("r.pdf"), before);
}

}  // namespace
