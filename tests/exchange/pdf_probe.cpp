/*
 * Runs poppler's command-line tools through the shell and turns what they give into values a test
 * can compare. Each function builds a command with its paths quoted and hands it to one helper
 * that returns the standard output. Sizes, text and picture counts are parsed from that output,
 * while a rendered page travels through a temporary PNG. The tools' error output is discarded, so
 * a failed command shows only as an empty or missing result.
 */
#include "pdf_probe.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <regex>

#include "platform/media/png_file.h"

namespace exchange::testing {
namespace {

// A PDF point is 1/72 inch and an inch is 25.4 mm: 612 points give 215.9 mm.
constexpr double kMmPerPoint = 25.4 / 72;

std::string Output(const std::string& command) {
  std::string out;
  // pclose runs on every return and waits for the command to end, so RenderPage finds its PNG
  // finished. unique_ptr does not call it for a null pipe.
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) out.append(buffer, n);
  return out;
}

std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

}  // namespace

std::vector<PageSize> PdfPages(const std::filesystem::path& pdf) {
  // Given a page range, pdfinfo prints a numbered size line for each page, which the pattern below
  // relies on. The high last page covers the whole document.
  const std::string info = Output("pdfinfo -f 1 -l 100000 " + Quoted(pdf) + " 2>/dev/null");
  std::vector<PageSize> pages;
  const std::regex size(R"(Page +\d+ size: +([0-9.]+) x ([0-9.]+) pts)");
  for (auto it = std::sregex_iterator(info.begin(), info.end(), size); it != std::sregex_iterator(); ++it)
    pages.push_back({std::stod((*it)[1]) * kMmPerPoint, std::stod((*it)[2]) * kMmPerPoint});
  return pages;
}

std::string PdfText(const std::filesystem::path& pdf) {
  return Output("pdftotext -layout " + Quoted(pdf) + " - 2>/dev/null");
}

int PdfImageCount(const std::filesystem::path& pdf) {
  // Two header lines, then one line per picture.
  const std::string list = Output("pdfimages -list " + Quoted(pdf) + " 2>/dev/null");
  const long lines = std::count(list.begin(), list.end(), '\n');
  // Five lines mean three pictures; no output at all gives 0 instead of -2.
  return lines >= 2 ? static_cast<int>(lines - 2) : 0;
}

std::optional<platform::Framebuffer> RenderPage(const std::filesystem::path& pdf, int page, int dpi) {
  // The process id and page number keep test processes running side by side from sharing a file.
  const std::filesystem::path stem = std::filesystem::temp_directory_path() /
                                     ("page_" + std::to_string(::getpid()) + "_" + std::to_string(page));
  const std::string n = std::to_string(page);
  Output("pdftoppm -png -singlefile -r " + std::to_string(dpi) + " -f " + n + " -l " + n + " " + Quoted(pdf) + " " +
         Quoted(stem) + " 2>/dev/null");
  std::filesystem::path png = stem;
  // pdftoppm adds .png to the stem itself, and -singlefile leaves out the page number. += extends
  // the file name, where /= would name a file inside a folder.
  png += ".png";
  std::optional<platform::Framebuffer> pixels;
  try {
    pixels = platform::ReadPng(png.string());
  } catch (const std::exception&) {
  }
  std::filesystem::remove(png);
  return pixels;
}

void WritePagePictures(const std::filesystem::path& pdf, const std::filesystem::path& folder,
                       const std::string& stem, int dpi) {
  std::filesystem::create_directories(folder);
  Output("pdftoppm -png -r " + std::to_string(dpi) + " " + Quoted(pdf) + " " + Quoted(folder / stem) +
         " 2>/dev/null");
}

}  // namespace exchange::testing
