// "--pdf": the printer's sheets of a model's picture as a PDF file, without a display.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "frame/model/model_file.h"
#include "pdf_probe.h"
#include "wide_frame.h"
#include "programs/command_line.h"
#include "../platform/run_folder.h"

namespace {

// The exit status with what the run wrote to its two streams, kept apart because the sheet count
// is looked for in out and the refusals in err.
struct Outcome {
  int status;
  std::string out, err;
};

// Fresh streams for each call, so a message from an earlier case cannot satisfy a later check.
Outcome RunPlk(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = programs::RunProgram(frame::kPlaneFrame, args, out, err);
  return {status, out.str(), err.str()};
}

// Returns void because ASSERT_TRUE can only be used in a void function; a failed save ends this
// helper, not the test that called it.
void WriteWideFrame() {
  frame::FrameModel m = exchange::testing::WideFrame();
  std::string message;
  ASSERT_TRUE(frame::SaveModelFile("WIDE.PLK", m, "wide", message)) << message;
}

TEST(PdfBatch, SheetsOfTheChosenSizeAtTheChosenScale) {
  RunFolder folder("pdf_batch");
  WriteWideFrame();
  // The picture is 300 x 100 mm at scale 1, and each side is divided by the sheet's and rounded
  // up. At scale 2 on 100x60 sheets, 600 / 100 gives 6 and 200 / 60 gives 4, so 24 pages.
  struct Case {
    std::vector<std::string> options;
    std::size_t pages;
    double width, length;
  } cases[] = {
      {{}, 2, 203.2, 278.1},                                  // 300 mm across
      {{"--scale", "0.5"}, 1, 203.2, 278.1},                  // 150 mm
      {{"--sheet", "100x60", "--scale", "2"}, 6 * 4, 100, 60},  // 600 x 200 mm
  };
  // The cases share out.pdf, so the status is asserted before the pages are read: after a failed
  // run the file could still be the previous case's. The page count is asserted too, since back()
  // needs a page.
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--pdf", "out.pdf"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back("WIDE");
    const Outcome r = RunPlk(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto pages = exchange::testing::PdfPages("out.pdf");
    ASSERT_EQ(pages.size(), c.pages) << ::testing::PrintToString(c.options);
    EXPECT_NEAR(pages.back().width, c.width, 0.05);
    EXPECT_NEAR(pages.back().length, c.length, 0.05);
    EXPECT_NE(r.out.find(std::to_string(c.pages) + " листов"), std::string::npos) << r.out;
  }
}

TEST(PdfBatch, RefusalsLeaveNoFile) {
  RunFolder folder("pdf_refusals");
  WriteWideFrame();
  // Each err is a fragment looked for in the message. At scale 1000 the picture is 300000 x 100000
  // mm: over 203.2 x 278.1 mm sheets that makes 1477 x 360 = 531720. The 1e30 case checks only the
  // end of the message, leaving the count open.
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--pdf", "out.pdf", "--scale", "1000", "WIDE"}, "out.pdf: 531720 листов, больше 1000\n"},  // 1477 x 360
      {{"--pdf", "out.pdf", "--scale", "1e30", "WIDE"}, "листов, больше 1000\n"},
      {{"--pdf", "out.pdf", "NONE"}, "NONE.PLK"},
      {{"--pdf", "out.pdf", "--sheet", "0x10", "WIDE"}, "--sheet: значение '0x10' не подходит, ожидается ШxВ в мм, оба больше 0"},
      // A PDF page is at most 5080 mm a side.
      {{"--pdf", "out.pdf", "--sheet", "100000x100000", "WIDE"}, "больше наибольшей страницы PDF"},
      {{"--pdf", "out.pdf", "--sheet", "200x5080.5", "WIDE"}, "лист 200.0 x 5080.5 мм"},
      {{"--pdf", "out.pdf", "--scale", "-1", "WIDE"}, "--scale: значение '-1' не подходит, ожидается число больше 0"},
      {{"--pdf", "out.pdf"}, "--pdf: нужна одна модель"},
      {{"--scale", "2", "WIDE"}, "--scale сочетается только с --pdf"},
  };
  for (const Case& c : cases) {
    const Outcome r = RunPlk(c.args);
    EXPECT_EQ(r.status, 2) << ::testing::PrintToString(c.args);
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    // The folder serves all the cases, so a file left by one refusal would fail the later ones as
    // well.
    EXPECT_FALSE(std::filesystem::exists("out.pdf"));
  }
}

}  // namespace
