/*
 * Reports the default printer and sends finished PDF documents to a printer through CUPS. Both
 * operations look the destination up afresh through Open(), so nothing is kept between calls, and
 * the Destination on the stack frees whatever was obtained on every return. Sending follows the
 * order CUPS requires: create the job, start the document, write the data, finish the document. A
 * failed step returns nothing and leaves a message for the user in why.
 */
#include <cups/cups.h>

#include <cstring>

#include "platform/print_sheets.h"

namespace platform {
namespace {

// CUPS gives media sizes in hundredths of a millimetre: an A4 width of 21000 becomes 210 mm.
constexpr double kHundredthsPerMm = 100;

// The destination list and the destination's details, freed together.
struct Destination {
  cups_dest_t* dest = nullptr;
  cups_dinfo_t* info = nullptr;
  ~Destination() {
    if (info) cupsFreeDestInfo(info);
    // cupsGetNamedDest returns a single destination, which is freed as a list of one.
    if (dest) cupsFreeDests(1, dest);
  }
};

// The scheduler's own text is English; its status number is shown instead.
std::string LastError() { return "код CUPS " + std::to_string(static_cast<int>(cupsLastError())); }

// The default medium: from the media database when the driver has one, otherwise from the
// "media" default keyword; margins only where the printer states them.
void ReadMedia(Destination& d, PrinterInfo& p) {
  cups_size_t size{};
  if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, d.dest, d.info, 0, &size)) {
    p.mediaWidth = size.width / kHundredthsPerMm;
    p.mediaLength = size.length / kHundredthsPerMm;
    p.left = size.left / kHundredthsPerMm;
    p.top = size.top / kHundredthsPerMm;
    // The printable area is the medium less both margins: 21000 with 500 on either side gives 200
    // mm.
    p.printableWidth = (size.width - size.left - size.right) / kHundredthsPerMm;
    p.printableLength = (size.length - size.top - size.bottom) / kHundredthsPerMm;
    return;
  }
  // A default the user saved for this destination goes before the one the printer reports.
  const char* keyword = cupsGetOption("media", d.dest->num_options, d.dest->options);
  if (!keyword)
    if (ipp_attribute_t* a = cupsFindDestDefault(CUPS_HTTP_DEFAULT, d.dest, d.info, "media"))
      keyword = ippGetString(a, 0, nullptr);
  if (const pwg_media_t* media = keyword ? pwgMediaForPWG(keyword) : nullptr) {
    // A keyword tells only the size of the sheet, so the whole sheet counts as printable. If no
    // medium is found, the fields of p stay as they were.
    p.mediaWidth = p.printableWidth = media->width / kHundredthsPerMm;
    p.mediaLength = p.printableLength = media->length / kHundredthsPerMm;
  }
}

void ReadResolution(Destination& d, PrinterInfo& p) {
  ipp_attribute_t* a = cupsFindDestDefault(CUPS_HTTP_DEFAULT, d.dest, d.info, "printer-resolution");
  if (!a || ippGetValueTag(a) != IPP_TAG_RESOLUTION) return;
  ipp_res_t units{};
  int y = 0;
  int x = ippGetResolution(a, 0, &y, &units);
  if (units == IPP_RES_PER_CM) {
    // Dots per centimetre become dots per inch, rounded to the nearest: 118 gives 299.72, hence
    // 300.
    x = static_cast<int>(x * 2.54 + 0.5);
    y = static_cast<int>(y * 2.54 + 0.5);
  }
  // Both values are taken or neither, so a half-read resolution never mixes with the preset one.
  if (x > 0 && y > 0) {
    p.dpiX = x;
    p.dpiY = y;
  }
}

class CupsSpooler : public PrintSpooler {
 public:
  std::optional<PrinterInfo> DefaultPrinter(std::string& why) override {
    Destination d;
    if (!Open(d, nullptr, why)) return std::nullopt;
    PrinterInfo p;
    p.name = d.dest->name;
    ReadMedia(d, p);
    ReadResolution(d, p);
    return p;
  }

  std::optional<int> Send(const PrinterInfo& printer, std::string_view title, const std::string& pdf,
                          std::string& why) override {
    Destination d;
    if (!Open(d, printer.name.c_str(), why)) return std::nullopt;
    int job = 0;
    // CUPS needs a terminated string, which a string_view doesn't promise.
    const std::string name(title);
    if (cupsCreateDestJob(CUPS_HTTP_DEFAULT, d.dest, d.info, &job, name.c_str(), 0, nullptr) != IPP_STATUS_OK) {
      why = "задание не принято: " + LastError();
      return std::nullopt;
    }
    if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, d.dest, d.info, job, name.c_str(), CUPS_FORMAT_PDF, 0, nullptr,
                              1) != HTTP_STATUS_CONTINUE) {
      // The error is read before the cancelling call, which would replace it with its own status.
      // From here on a failure must cancel the job, since it already exists in the queue.
      why = "документ не принят: " + LastError();
      cupsCancelDestJob(CUPS_HTTP_DEFAULT, d.dest, job);
      return std::nullopt;
    }
    const bool written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
    // Finished even after a failed write, to close the request that was started.
    const ipp_status_t finished = cupsFinishDestDocument(CUPS_HTTP_DEFAULT, d.dest, d.info);
    // IPP_STATUS_OK_CONFLICTING is the last of the three plain success codes, so jobs accepted
    // with ignored or conflicting options count as sent.
    if (!written || finished > IPP_STATUS_OK_CONFLICTING) {
      why = "документ не дошел до принтера: " + LastError();
      cupsCancelDestJob(CUPS_HTTP_DEFAULT, d.dest, job);
      return std::nullopt;
    }
    return job;
  }

 private:
  // The named destination, or the default one for nullptr, with its details from the
  // scheduler: a destination the scheduler does not answer for cannot be printed on.
  static bool Open(Destination& d, const char* name, std::string& why) {
    d.dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name, nullptr);
    if (!d.dest) {
      why = name ? std::string("нет принтера ") + name + ": " + LastError()
                 : std::string("не задан принтер по умолчанию");
      return false;
    }
    d.info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, d.dest);
    // The destination found above stays in d and is released by the caller's Destination.
    if (!d.info) {
      why = std::string("принтер ") + d.dest->name + " не отвечает: " + LastError();
      return false;
    }
    return true;
  }
};

}  // namespace

std::unique_ptr<PrintSpooler> MakeCupsSpooler() { return std::make_unique<CupsSpooler>(); }

}  // namespace platform
