#pragma once
// The drawing file (".SGA"): a title line, then entries of blank-separated numbers: k > 0 an
// object of kind k, k = 0 a settings entry, k < 0 (or the end of the file) the end. An object
// entry is the line "status colour level [number]", the command line, P and P integers (one a
// line), R and R reals, T and T text lines.
//
// The whole file is parsed and checked before anything is stored, so that a refused file adds
// nothing.

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "display/view/view_entry.h"
#include "objects/kind_table.h"
#include "objects/object_store.h"

namespace objects {

struct DrawingFile {
  std::string title;  // code page 866, at most 255 characters
  // Records with their final numbers and references, and the settings between them.
  std::vector<std::variant<RecordContent, display::ViewEntry>> entries;
  std::int32_t objects = 0;
  std::int64_t cells = 0;  // the cells of all records
  std::int32_t texts = 0;
};

// Parses a whole drawing file whose numbers are shifted above `base`, the store's highest
// object number. A record that fails is refused with base::FileError "NAME:LINE: expected ...":
// numbers that are not finite, kinds outside 1..10, status outside 1..3, colour outside 0..15,
// level outside 0..255, negative or over-range counts, a record its kind does not accept,
// object numbers that are not positive or not unique, references outside the numbers or to a
// number that no object of the file has.
DrawingFile ParseDrawingFile(std::istream& in, std::string_view name, ObjectNumber base, const KindTable& kinds);

}  // namespace objects
