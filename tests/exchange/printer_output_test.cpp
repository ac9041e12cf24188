// The printer's set-up menu and its printout: to a printer as one job, or to a PDF file at the
// sheet size when there is none; pages measured as poppler renders them.

#include "exchange/printer_output.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/code_page.h"
#include "base/io_error.h"
#include "pdf_probe.h"
#include "platform/program_end.h"
#include "print_scene.h"

namespace exchange {
namespace {

using testing::PdfPages;
using testing::PrintScene;
using testing::RenderPage;
using testing::StandInSpooler;

constexpr std::string_view kPrint = "text 9\n";
// 300 x 100 at scale 1: two sheets side by side on the 203.2 mm sheet.
const std::vector<testing::Rectangle> kWide = {{0, 0, 300, 100}};

platform::PrinterInfo A4Printer(int dpi) {
  platform::PrinterInfo p;
  p.name = "office";
  p.dpiX = p.dpiY = dpi;
  p.left = p.top = 5;
  p.printableWidth = 200;
  p.printableLength = 287;
  return p;
}

std::string Script(std::initializer_list<std::string_view> parts) {
  std::string s;
  for (std::string_view p : parts) s += p;
  return s;
}

// Runs the printer hook until the script runs out, as it does at a message waiting for a key.
void PrintUntilTheScriptEnds(PrintScene& scene) {
  try {
    scene.printer.Print();
    FAIL() << "the script should have run out";
  } catch (const platform::ProgramEnd&) {
  }
}

bool Dark(platform::Rgb c) { return (c >> 16 & 0xFF) < 128 && (c >> 8 & 0xFF) < 128 && (c & 0xFF) < 128; }

// The dark pixels across a row or down a column, as their positions.
std::vector<int> DarkAlongRow(const platform::Framebuffer& f, int y) {
  std::vector<int> at;
  for (int x = 0; x < f.width(); ++x)
    if (Dark(f.At(x, y))) at.push_back(x);
  return at;
}
std::vector<int> DarkDownColumn(const platform::Framebuffer& f, int x) {
  std::vector<int> at;
  for (int y = 0; y < f.height(); ++y)
    if (Dark(f.At(x, y))) at.push_back(y);
  return at;
}
// Whether every dark pixel lies within one of the expected positions (and each is hit).
::testing::AssertionResult LinesAt(const std::vector<int>& dark, std::initializer_list<int> lines) {
  for (int line : lines) {
    bool hit = false;
    for (int d : dark) hit |= std::abs(d - line) <= 1;
    if (!hit) return ::testing::AssertionFailure() << "no line at " << line << " in " << ::testing::PrintToString(dark);
  }
  for (int d : dark) {
    bool near = false;
    for (int line : lines) near |= std::abs(d - line) <= 1;
    if (!near) return ::testing::AssertionFailure() << "stray ink at " << d;
  }
  return ::testing::AssertionSuccess();
}

TEST(PrinterOutput, WithoutAPrinterTheSheetsGoTrueToScaleIntoAPdfFile) {
  StandInSpooler spooler;
  // Offsets of 10 mm put the drawing's top left corner 10 mm into the first sheet.
  PrintScene scene(Script({"text 4\ntext 10\nkey enter\n", "text 5\ntext 10\nkey enter\n", kPrint,
                           testing::kPenDefaults}),
                   spooler, kWide);
  PrintUntilTheScriptEnds(scene);
  EXPECT_TRUE(spooler.jobs.empty());
  const auto pages = PdfPages(scene.PdfFile());
  ASSERT_EQ(pages.size(), 2u);
  for (const auto& page : pages) {
    EXPECT_NEAR(page.width, 203.2, 0.05);
    EXPECT_NEAR(page.length, 278.1, 0.05);
  }
  // At 254 dpi a pixel is 0.1 mm: the rectangle's edges at 10 and 310 mm across (the second
  // at 106.8 mm of sheet 2), 10 and 110 mm down.
  const auto first = RenderPage(scene.PdfFile(), 1, 254);
  const auto second = RenderPage(scene.PdfFile(), 2, 254);
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(LinesAt(DarkAlongRow(*first, 600), {100}));
  EXPECT_TRUE(LinesAt(DarkDownColumn(*first, 1000), {100, 1100}));
  EXPECT_TRUE(LinesAt(DarkAlongRow(*second, 600), {1068}));
  EXPECT_TRUE(LinesAt(DarkDownColumn(*second, 500), {100, 1100}));
  // The message names the file.
  EXPECT_TRUE(scene.TextAreaShows({"Принтера нет: no default destination"_cp,
                                   std::string("Листы записаны в файл "_cp) + scene.PdfFile().string()}));
  testing::WritePagePictures(scene.PdfFile(), SCREENS_DIR, "print_pdf_sheet", 40);
}

TEST(PrinterOutput, APrinterGetsOneJobOfAllSheetsInsideItsMargins) {
  StandInSpooler spooler;
  spooler.printer = A4Printer(300);
  PrintScene scene(Script({kPrint, testing::kPenDefaults}), spooler, kWide);
  scene.printer.Print();
  ASSERT_EQ(spooler.jobs.size(), 1u);
  EXPECT_EQ(spooler.titles.front(), "Вывод на принтер");
  EXPECT_EQ(scene.redraws, 1 + 2);  // the extent's redraw, then one a sheet
  EXPECT_FALSE(std::filesystem::exists(scene.PdfFile()));
  EXPECT_EQ(scene.shapes.s.screen.MenuItem(0), " Вывод чертежа на принтер. Разрешение принтера 300"_cp);
  std::ofstream(scene.PdfFile(), std::ios::binary) << spooler.jobs.front();
  const auto pages = PdfPages(scene.PdfFile());
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_NEAR(pages[1].width, 210, 0.05);
  EXPECT_NEAR(pages[1].length, 297, 0.05);
  // The dots count from the printable area's corner, 5 mm in; the sheet stops at 200 mm.
  const auto first = RenderPage(scene.PdfFile(), 1, 254);
  ASSERT_TRUE(first);
  EXPECT_TRUE(LinesAt(DarkDownColumn(*first, 1000), {50, 1050}));
  EXPECT_TRUE(LinesAt(DarkAlongRow(*first, 500), {50}));
  // The pen plot has its own hook and the screen mode back.
  EXPECT_EQ(scene.shapes.renderer.Mode(), objects::OutputMode::kScreen);
  EXPECT_THROW(scene.shapes.renderer.plotPoint(0, 0, 1), base::IoError);
}

// The ink of the columns within 6 pixels of x down rows 200 .. 800, or of such rows across.
double InkAround(const platform::Framebuffer& f, int at, bool column) {
  double ink = 0;
  for (int along = 200; along <= 800; ++along)
    for (int across = std::max(at - 6, 0); across <= at + 6; ++across)
      ink += 255 - (f.At(column ? across : along, column ? along : across) & 0xFF);
  return ink;
}

TEST(PrinterOutput, ALineOnTheEdgeOfTheSheetIsPrintedWhole) {
  // At 64 dpi 127 mm are 320 dots, rendered at 256 dpi as 4 pixels a dot: the square's left and
  // top edges fall on the sheet's first dot, its right and bottom edges on dot 320, inside.
  StandInSpooler spooler;
  spooler.printer = A4Printer(64);
  spooler.printer->left = spooler.printer->top = 0;
  PrintScene scene(Script({kPrint, testing::kPenDefaults}), spooler, {{0, 0, 127, 127}});
  scene.printer.Print();
  ASSERT_EQ(spooler.jobs.size(), 1u);
  std::ofstream(scene.PdfFile(), std::ios::binary) << spooler.jobs.front();
  const auto page = RenderPage(scene.PdfFile(), 1, 256);
  ASSERT_TRUE(page);
  const double inside = InkAround(*page, 1280, true);
  ASSERT_GT(inside, 0);
  EXPECT_NEAR(InkAround(*page, 0, true) / inside, 1, 0.15) << "the left edge";
  EXPECT_NEAR(InkAround(*page, 0, false) / InkAround(*page, 1280, false), 1, 0.15) << "the top edge";
}

TEST(PrinterOutput, ARefusedJobIsToldAndTheSheetsKeptInThePdfFile) {
  StandInSpooler spooler;
  spooler.printer = A4Printer(600);
  spooler.refusal = "paper jam";
  PrintScene scene(Script({kPrint, testing::kPenDefaults}), spooler, kWide);
  PrintUntilTheScriptEnds(scene);
  EXPECT_EQ(PdfPages(scene.PdfFile()).size(), 2u);
  EXPECT_TRUE(scene.TextAreaShows({"Принтер office не принял листы: paper jam"_cp,
                                   std::string("Листы записаны в файл "_cp) + scene.PdfFile().string()}));
}

TEST(PrinterOutput, ASheetOfNoSizeIsRefused) {
  StandInSpooler spooler;
  PrintScene scene("text 7\ntext 0\nkey enter\n", spooler, kWide);
  PrintUntilTheScriptEnds(scene);
  EXPECT_TRUE(scene.TextAreaShows({"Размер листа должен быть больше 0"_cp}));
  EXPECT_FLOAT_EQ(scene.printer.Sheet().width, 203.2f);
}

TEST(PrinterOutput, ANegativeSheetLengthIsRefusedAndTheSetUpGoesOn) {
  StandInSpooler spooler;
  PrintScene scene("text 8\ntext -5\nkey enter\nkey enter\nkey esc\n", spooler, kWide);
  scene.printer.Print();
  EXPECT_FLOAT_EQ(scene.printer.Sheet().length, 278.1f);
}

TEST(PrinterOutput, ASheetLargerThanThePrintablePageIsCutToIt) {
  StandInSpooler spooler;
  spooler.printer = A4Printer(600);
  PrintScene scene("text 7\ntext 500\nkey enter\ntext 8\ntext 100\nkey enter\nkey esc\n", spooler, kWide);
  scene.printer.Print();
  EXPECT_FLOAT_EQ(scene.printer.Sheet().width, 200);
  EXPECT_FLOAT_EQ(scene.printer.Sheet().length, 100);
  EXPECT_TRUE(scene.shapes.s.screen.MenuItem(8).ends_with("     1")) << scene.shapes.s.screen.MenuItem(8);
}

TEST(PrinterOutput, MoreThanAThousandSheetsAreRefusedAndNothingPrinted) {
  StandInSpooler spooler;
  spooler.printer = A4Printer(600);
  // 300 m by 100 m of paper.
  PrintScene scene("text 3\ntext 1000\nkey enter\ntext 9\nkey enter\nkey esc\n", spooler, kWide);
  scene.printer.Print();
  EXPECT_TRUE(spooler.jobs.empty());
  EXPECT_EQ(scene.redraws, 1);
}

TEST(PrinterOutput, TheMessageOfTooManySheetsSaysHowMany) {
  StandInSpooler spooler;
  PrintScene scene("text 3\ntext 100\nkey enter\ntext 9\n", spooler, kWide);
  PrintUntilTheScriptEnds(scene);
  // round(30000 / 203.2 + 0.49) x round(10000 / 278.1 + 0.49) = 148 x 36
  EXPECT_TRUE(scene.TextAreaShows({"Листов 5328 - больше 1000"_cp, "Увеличьте лист или уменьшите масштаб"_cp}));
}

TEST(PrinterOutput, SizeSetsTheScaleAndTheAxisTurnsTheSheetCounts) {
  StandInSpooler spooler;
  PrintScene scene("text 1\ntext 600\nkey enter\ntext 6\nkey esc\n", spooler, kWide);
  scene.printer.Print();
  const ui::TextScreen& screen = scene.shapes.s.screen;
  // 600 by 200 mm at scale 2, turned: 200 across, 600 down over sheets of 278.1.
  EXPECT_NE(screen.MenuItem(3).find("2.000"), std::string::npos) << screen.MenuItem(3);
  EXPECT_EQ(screen.MenuItem(6), "Ось X - по длине листа"_cp);
  EXPECT_EQ(scene.printer.AxisMode(), 1);
  EXPECT_TRUE(screen.MenuItem(7).ends_with("     1")) << screen.MenuItem(7);
  EXPECT_TRUE(screen.MenuItem(8).ends_with("     3")) << screen.MenuItem(8);
}

TEST(PrinterOutput, BatchPdfNeedsNoPrinterAndNoKeys) {
  StandInSpooler spooler;
  spooler.printer = A4Printer(600);
  PrintScene scene("", spooler, {{0, 0, 100, 100}});
  scene.printer.Sheet() = {120, 80};
  std::string why;
  long sheets = 0;
  ASSERT_TRUE(scene.printer.WritePdf(scene.PdfFile(), 2, sheets, why)) << why;
  EXPECT_EQ(sheets, 6);
  const auto pages = PdfPages(scene.PdfFile());
  ASSERT_EQ(pages.size(), 2u * 3u);
  EXPECT_NEAR(pages[0].width, 120, 0.05);
  EXPECT_NEAR(pages[0].length, 80, 0.05);
  EXPECT_TRUE(spooler.jobs.empty());
}

TEST(PrinterOutput, BatchPdfRefusesTooManySheets) {
  StandInSpooler spooler;
  PrintScene scene("", spooler, {{0, 0, 100, 100}});
  std::string why;
  long sheets = 0;
  EXPECT_FALSE(scene.printer.WritePdf(scene.PdfFile(), 1e4f, sheets, why));
  EXPECT_NE(why.find("листов, больше 1000"), std::string::npos) << why;
  EXPECT_FALSE(std::filesystem::exists(scene.PdfFile()));
  EXPECT_EQ(scene.redraws, 0);
}

}  // namespace
}  // namespace exchange
