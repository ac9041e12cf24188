/*
 * Both reporters take their text from Describe; the window's is converted to code page 866 first.
 */
#include "base/file_error_report.h"

#include "base/code_page.h"

namespace base {

void ReportFileError(MessageHost& host, const FileError& error) {
  Alert(host, text::Cp866View(text::Utf8ToCp866(Describe(error))));
}

void ReportFileError(std::ostream& err, const FileError& error) { err << Describe(error) << '\n'; }

}  // namespace base
