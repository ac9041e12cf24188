/*
 * Collects the PDF bytes cairo writes in a string and, at the end, hands that string over or gives
 * the reason for failure.
 */
#include "platform/media/pdf_stream.h"

namespace platform {

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// A full memory and a failed write are named, other failures by number.
std::string CairoStatusText(cairo_status_t status) {
  if (status == CAIRO_STATUS_NO_MEMORY) return "не хватило памяти";
  if (status == CAIRO_STATUS_WRITE_ERROR) return "ошибка записи";
  return "ошибка построения документа, код cairo " + std::to_string(static_cast<int>(status));
}

std::optional<std::string> FinishPdf(cairo_t*& cr, cairo_surface_t*& surface, std::string& bytes, std::string& why) {
  cairo_destroy(cr);
  cr = nullptr;
  // Finishing writes the rest of the document through AppendToString, so bytes must still be alive
  // here, and the status is read after it to catch a failure in those last writes.
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  surface = nullptr;
  if (status != CAIRO_STATUS_SUCCESS) {
    why = CairoStatusText(status);
    return std::nullopt;
  }
  return std::move(bytes);
}

}  // namespace platform
