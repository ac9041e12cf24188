#pragma once
// A printable report on A4 sheets: headings and monospaced lines that keep the columns of the
// fixed-width tables, and pictures of the main window fitted to the sheet's width, as a PDF
// document held in memory. Texts are UTF-8; the sheets are numbered at their foot.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/framebuffer.h"

namespace platform {

class ReportDocument {
 public:
  virtual ~ReportDocument() = default;

  // A heading starts a new sheet when fewer than a few lines are left under it.
  virtual void Heading(std::string_view text) = 0;
  virtual void Line(std::string_view text) = 0;
  // The picture as it is printed: the screen's black ground white and its white lines black.
  virtual void Picture(const Framebuffer& pixels, std::string_view caption) = 0;
  // Ends the document; its bytes, or nothing with the reason.
  virtual std::optional<std::string> Finish(std::string& why) = 0;
};

// The cairo document; reached through Media() (media_module.h).
std::unique_ptr<ReportDocument> MakeCairoReport();

}  // namespace platform
