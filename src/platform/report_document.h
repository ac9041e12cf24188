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
  ReportDocument();
  ~ReportDocument();
  ReportDocument(const ReportDocument&) = delete;
  ReportDocument& operator=(const ReportDocument&) = delete;

  // A heading starts a new sheet when fewer than a few lines are left under it.
  void Heading(std::string_view text);
  void Line(std::string_view text);
  // The picture as it is printed: the screen's black ground white and its white lines black.
  void Picture(const Framebuffer& pixels, std::string_view caption);
  // Ends the document; its bytes, or nothing with the reason.
  std::optional<std::string> Finish(std::string& why);

 private:
  struct Cairo;
  std::unique_ptr<Cairo> cairo_;
};

}  // namespace platform
