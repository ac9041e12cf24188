#pragma once
// Printing: the system's default printer and the pages sent to it. The sheets are drawn as
// straight strokes in printer dots into a PDF document held in memory; the spooler hands it to
// the default destination as one job, or the caller writes it to a file.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What a query of the default printer learns. Lengths in millimetres.
struct PrinterInfo {
  std::string name;
  int dpiX = 600;
  int dpiY = 600;
  double mediaWidth = 210;  // the whole sheet of paper
  double mediaLength = 297;
  double left = 0;           // the printable area inside it
  double top = 0;
  double printableWidth = 210;
  double printableLength = 297;
};

// PDF pages are at most 14,400 points a side.
inline constexpr double kLargestPdfPageMm = 5080;

// Where and how big the pages are: every page media_width x media_length mm, the dots
// counted from (left, top) mm, the strokes kept inside clip_width x clip_length dots.
struct PageGeometry {
  double mediaWidth = 210;
  double mediaLength = 297;
  double left = 0;
  double top = 0;
  int dpiX = 600;
  int dpiY = 600;
  long clipWidth = 0;
  long clipLength = 0;
};

// A PDF document of line drawings, page by page.
class PlotDocument {
 public:
  virtual ~PlotDocument() = default;
  virtual void MoveTo(double xDot, double yDot) = 0;
  virtual void LineTo(double xDot, double yDot) = 0;
  // Ends the page and begins the next; false, with the reason, when it could not be drawn.
  virtual bool EndPage(std::string& why) = 0;
  // Ends the document; its bytes, or nothing with the reason.
  virtual std::optional<std::string> Finish(std::string& why) = 0;
};

class PrintSpooler {
 public:
  virtual ~PrintSpooler() = default;
  // The default destination; nothing, with the reason, when there is none or it cannot be
  // reached.
  virtual std::optional<PrinterInfo> DefaultPrinter(std::string& why) = 0;
  // Sends a PDF document as one job; the job's number, or nothing with the reason.
  virtual std::optional<int> Send(const PrinterInfo& printer, std::string_view title, const std::string& pdf,
                                  std::string& why) = 0;
};

// The two below are the media module's (see media_module.h); the programs reach them through
// Media().

// The document drawn by cairo.
std::unique_ptr<PlotDocument> MakePdfDocument(const PageGeometry& page);

// The CUPS default destination (lpoptions, LPDEST, PRINTER, the scheduler's default; the
// scheduler is the one CUPS_SERVER names, if set).
std::unique_ptr<PrintSpooler> MakeCupsSpooler();

}  // namespace platform
