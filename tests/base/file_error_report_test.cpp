#include "base/file_error_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/code_page.h"

namespace base {
namespace {

// Records what reaches the message rows, and where the waits for a key fall among them.
struct RecordingHost : MessageHost {
  void ShowMessage(int row, text::Cp866View text) override { shown.emplace_back(row, std::string(text)); }
  void WaitForKey() override { shown.emplace_back(-1, "key"); }
  std::vector<std::pair<int, std::string>> shown;
};

TEST(FileErrorReport, TheWindowShowsItInCp866OnRowZeroAndWaitsTheBatchPrintsItInUtf8) {
  const struct {
    FileError error;
    std::string text;  // UTF-8
  } cases[] = {
      {FileError("ПЛАН.SGA", 3, "ожидалось: цвет"), "ПЛАН.SGA:3: ожидалось: цвет"},
      {FileError("M.UGF", 0, "3 объектов не помещаются в рисунок"), "M.UGF: 3 объектов не помещаются в рисунок"},
  };
  for (const auto& c : cases) {
    RecordingHost host;
    ReportFileError(host, c.error);
    const std::vector<std::pair<int, std::string>> expected = {{0, text::Utf8ToCp866(c.text)}, {-1, "key"}};
    EXPECT_EQ(host.shown, expected) << c.text;
    std::ostringstream err;
    ReportFileError(err, c.error);
    EXPECT_EQ(err.str(), c.text + "\n");
  }
}

}  // namespace
}  // namespace base
