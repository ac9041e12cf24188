#pragma once
// What poppler's tools say of a PDF file: its pages and their sizes, and a page rendered to
// pixels, so that a test measures the paper as a printer would get it.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/framebuffer.h"

namespace exchange::testing {

struct PageSize {
  double width = 0;  // mm
  double length = 0;
};

// The sizes of every page; empty when pdfinfo cannot read the file.
std::vector<PageSize> PdfPages(const std::filesystem::path& pdf);

// The text of every page as pdftotext lays it out, columns kept; empty when it cannot be read.
std::string PdfText(const std::filesystem::path& pdf);

// How many pictures the pages hold, by pdfimages.
int PdfImageCount(const std::filesystem::path& pdf);

// Page `page` (from 1) at `dpi`; nothing when it cannot be rendered.
std::optional<platform::Framebuffer> RenderPage(const std::filesystem::path& pdf, int page, int dpi);

// Also writes every page as <stem>-<n>.png under folder, for looking at.
void WritePagePictures(const std::filesystem::path& pdf, const std::filesystem::path& folder,
                       const std::string& stem, int dpi);

}  // namespace exchange::testing
