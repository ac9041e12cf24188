/*
 * Writes a plot point as one text line ending in CR LF.
 */
#include "display/geometry/point_line.h"

#include <cerrno>

#include "base/fixed_width.h"
#include "base/io_cause.h"
#include "base/io_error.h"

namespace display {

void WritePointLine(std::ostream& out, float x, float y, int pen) {
  out << text::FormatReal(x, 5, 2) << ' ' << text::FormatReal(y, 5, 2) << ' ' << pen << "\r\n";
  // Tested after the whole line, so a stream that had failed earlier throws here too.
  if (!out)
    throw base::IoError("WritePointLine", errno,
                        "WritePointLine: ошибка записи файла графопостроителя: " + base::IoCause(errno));
}

}  // namespace display
