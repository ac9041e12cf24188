#pragma once
// The printer's sheets of a model's picture as a PDF file, without a display or a printer: the
// scheme with its results, tiled at a scale over sheets of a size, true to scale at 100 %.

#include <cstdint>
#include <ostream>
#include <string>

#include "exchange/sheet_layout.h"
#include "frame/model/variant.h"

namespace programs {

struct PdfOptions {
  std::string output;
  std::string model;  // with or without the program's extension
  float scale = 1;    // mm per drawing unit
  exchange::SheetSize sheet;
  std::int64_t heapBudget = 0;
};

// Returns 0, or 2 when the model could not be read or the sheets not written (told on `err`).
int RunPdf(const frame::Variant& variant, const PdfOptions& options, std::ostream& out, std::ostream& err);

}  // namespace programs
