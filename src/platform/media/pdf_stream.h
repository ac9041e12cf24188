#pragma once
// What the PDF documents share: their bytes gathered in memory, and why one failed in the
// program's language (the library's own text is English).

#include <cairo.h>

#include <optional>
#include <string>

namespace platform {

// A cairo write function appending to the std::string its closure points to.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length);

std::string CairoStatusText(cairo_status_t status);

// Ends the drawing and the document, both set to null; the bytes gathered, or nothing with the
// reason.
std::optional<std::string> FinishPdf(cairo_t*& cr, cairo_surface_t*& surface, std::string& bytes, std::string& why);

}  // namespace platform
