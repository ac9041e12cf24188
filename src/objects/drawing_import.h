#pragma once
// Reading a drawing file into the object store: all of it or nothing. The objects follow those
// already stored, their numbers and references shifted above the store's highest number; the
// settings entries set the view, the drawing colour and level, the grid and the numbering.

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

#include "display/view/views.h"
#include "objects/object_store.h"

namespace objects {

struct DrawingImport {
  std::string title;
  std::int32_t objects = 0;
};

// Shows the title and the store's object count, then rebuilds and draws the store; nothing
// read can be undone. A file that fails (see ParseDrawingFile), or that the store has no room
// for, throws base::FileError, and a store whose scratch file fails base::IoError; both leave
// the store, its counters and the view as they were. name (UTF-8) names the file in messages.
DrawingImport ReadDrawingFile(std::istream& in, std::string_view name, ObjectStore& store, display::Views& views);

// The File menu's reader: a refused file shows why on message row 0 and waits for a key.
// False when the file was refused.
bool ImportDrawingFile(std::istream& in, std::string_view name, ObjectStore& store, display::Views& views);

}  // namespace objects
