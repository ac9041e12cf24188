#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "base/code_page.h"
#include "frame/app/banner.h"
#include "frame/app/start_file.h"
#include "frame/app/start_up.h"
#include "frame/model/model_file.h"
#include "platform/media/png_file.h"
#include "platform/program_end.h"
#include "run_folder.h"
#include "screen_fixture.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

std::string FolderName(std::string_view prefix) {
  static int folders = 0;
  return std::string(prefix) + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
         std::to_string(++folders);
}

TEST(StartFile, Line2NamesTheWorkingDirectory) {
  struct Case {
    const char* file;      // the start file's name on disk
    std::string contents;
    const char* current;   // relative to the start directory
  };
  const std::string rest = "\r\n\r\n\r\n\r\n1 2 3 4 5\r\n";
  for (const Case& c : std::vector<Case>{
           {"TEK.DAT", "first\r\nMODELS\\\r\n" + rest, "MODELS"},
           {"TEK.DAT", "first\r\nMODELS\r\n" + rest, "MODELS"},
           {"TEK.DAT", "first\r\nC:\\MODELS\\SUB\\\r\n" + rest, "MODELS/SUB"},
           {"TEK.DAT", "first\nmodels/sub/\n", "MODELS/SUB"},
           {"tek.dat", "first\r\n  MODELS  \r\n", "MODELS"},
           {"TEK.DAT", "first\r\nMODELS\r\nno five integers", "MODELS"},
           {"TEK.DAT", "first\r\nNOWHERE\\\r\n" + rest, ""},
           {"TEK.DAT", "first\r\nMODELS\\A.SFK\r\n", ""},
           {"TEK.DAT", "only one line\r\n", ""},
           {"TEK.DAT", "first\r\n\r\n", ""},
           {"NOT.DAT", "first\r\nMODELS\r\n", ""},
       }) {
    RunFolder folder(FolderName("start_file_"));
    fs::create_directories("MODELS/SUB");
    std::ofstream("MODELS/A.SFK") << "x";
    std::ofstream(c.file, std::ios::binary) << c.contents;
    const auto made = ReadStartFile();
    EXPECT_EQ(fs::current_path(), *c.current ? folder.path() / c.current : folder.path()) << c.contents;
    EXPECT_EQ(made.has_value(), *c.current != '\0') << c.contents;
  }
}

// The model of the command line read on the headless screen; the script ends at a message.
struct CommandLineScene {
  explicit CommandLineScene(const Variant& v) : model(v), s("") {
    FrameModel m(v);
    m.nn = 2;
    m.node(2).x = 100;
    std::string message;
    EXPECT_TRUE(SaveModelFile("short" + std::string(v.extension), m, "file title", message)) << message;
    std::ofstream("BAD" + std::string(v.extension)) << "not a model\r\n";
  }
  // True when the program waited for a key (and the script ran out there).
  bool Load(const std::string& parameter) {
    try {
      name = LoadCommandLineModel({parameter}, model, s.screen);
    } catch (const platform::ProgramEnd&) {
      return true;
    }
    return false;
  }
  std::optional<std::string> name;  // what the load returned
  RunFolder folder{FolderName("command_line_")};
  FrameModel model;
  ui::testing::HeadlessScreen s;
};

TEST(CommandLineModel, ANameWithoutOrWithItsOwnExtensionIsRead) {
  for (const char* parameter : {"short", "short.", "short.SFK", "short.sfk", "SHORT", "Short.Sfk"}) {
    CommandLineScene m(kSpaceFrame);
    m.model.title = "before";
    EXPECT_FALSE(m.Load(parameter)) << parameter;
    EXPECT_EQ(m.model.nn, 2) << parameter;
    // Saving with the defaults keeps the file's title and name.
    EXPECT_EQ(m.model.title, "file title") << parameter;
    EXPECT_EQ(m.name, std::filesystem::path(parameter).replace_extension().string()) << parameter;
  }
  CommandLineScene plane(kPlaneFrame);
  EXPECT_FALSE(plane.Load("short.plk"));
  EXPECT_EQ(plane.model.nn, 2);
}

TEST(CommandLineModel, AnotherExtensionLoadsNothingAndSaysNothing) {
  for (const char* parameter : {"short.DXF", "short.PLK"}) {
    CommandLineScene m(kSpaceFrame);
    std::ofstream("short.DXF") << "0\nEOF\n";
    EXPECT_FALSE(m.Load(parameter)) << parameter;
    EXPECT_EQ(m.model.nn, 0) << parameter;
    EXPECT_FALSE(m.name) << parameter;
  }
}

TEST(CommandLineModel, AMissingOrBadFileIsReportedAndTheModelStays) {
  CommandLineScene missing(kSpaceFrame);
  EXPECT_TRUE(missing.Load("shrot"));
  EXPECT_TRUE(missing.s.TextAreaShows({"Файл shrot.SFK не найден"_cp}));
  EXPECT_EQ(missing.model.nn, 0);

  CommandLineScene bad(kSpaceFrame);
  EXPECT_TRUE(bad.Load("BAD"));
  base::FileError error;
  FrameModel scratch(kSpaceFrame);
  ASSERT_FALSE(LoadModelFile("BAD.SFK", scratch, error));
  EXPECT_TRUE(bad.s.TextAreaShows({text::Utf8ToCp866(base::Describe(error))})) << base::Describe(error);
  EXPECT_EQ(bad.model.nn, 0);
}

TEST(Banner, BlockLettersAreSolidCells) {
  // Across the top bar of the first letter: six cells of width a side by side without a gap,
  // starting in column 13 of 80.
  ui::testing::HeadlessScreen s("", {820, 600});
  DrawBanner(s.screen, {"title"_cp, 2.2, 2005});
  const ui::DrawingWindow& w = s.screen.Window();
  const int a = (w.width - 20 + 40) / 80, b = (w.height + 25) / 50;
  const int y = w.top + 2 * b * 5 + b;
  int x = 0;
  while (x < 820 && s.ColourAt(x, y) != 15) ++x;
  const int start = x;
  while (x < 820 && s.ColourAt(x, y) == 15) ++x;
  EXPECT_EQ(x - start, 6 * a);
  EXPECT_NEAR(start - w.left, 1 + 12 * a, 2);
}

TEST(Banner, ShadingRowsAreShaded) {
  // The version row, the 19th: nine shading cells from column 5, a quarter of their dots lit.
  ui::testing::HeadlessScreen s("", {820, 600});
  DrawBanner(s.screen, {"title"_cp, 2.2, 2005});
  const ui::DrawingWindow& w = s.screen.Window();
  const int a = (w.width - 20 + 40) / 80, b = (w.height + 25) / 50;
  const int bottom = w.top + 2 + 2 * b * 19;
  int lit = 0;
  for (int y = bottom - 2 * b + 1; y <= bottom; ++y)
    for (int x = w.left + 2 + 1 + 4 * a; x < w.left + 2 + 1 + 13 * a; ++x) lit += s.ColourAt(x, y) == 15;
  EXPECT_NEAR(lit / double(9 * a * 2 * b), 0.25, 0.05);
}

// Rows of the drawing area with text in them, counted as runs of rows: one run a line when no
// line runs into the next.
int TextLines(ui::testing::HeadlessScreen& s, int top, int bottom) {
  int runs = 0;
  bool before = false;
  for (int y = top; y < bottom; ++y) {
    bool ink = false;
    for (int x = 30; x < s.screen.Window().width - 30 && !ink; ++x) ink = s.ColourAt(x, y) == 15;
    runs += ink && !before;
    before = ink;
  }
  return runs;
}

TEST(KeyHelp, KeepsTheStartUpScreenAndItsLinesApart) {
  for (const platform::Size size : {platform::Size{640, 480}, platform::Size{1920, 1080}}) {
    ui::testing::HeadlessScreen s("key enter", size);
    ShowKeyHelp(s.screen);
    const ui::DrawingWindow& w = s.screen.Window();
    EXPECT_EQ(s.ColourAt(w.left + 1, w.top + w.height / 2), s.screen.Scheme().frame) << size.width;
    EXPECT_EQ(s.ColourAt(w.left + w.width - 1, w.top + w.height / 2), s.screen.Scheme().frame) << size.width;
    EXPECT_EQ(s.ColourAt(w.left + 5, w.top + 5), 15) << "the status box's colour, " << size.width;
    // The title and 22 lines.
    EXPECT_GE(TextLines(s, w.top + 12, w.top + w.height - 3), 23) << size.width;
    fs::create_directories(SCREENS_DIR);
    platform::WritePng(s.window.Pixels(), std::string(SCREENS_DIR) + "/key_help_" + std::to_string(size.width) + ".png");
  }
}

}  // namespace
}  // namespace frame
