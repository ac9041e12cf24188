#pragma once
// The one way a refused file reaches the user: in the window on the message rows, in code page
// 866, waiting for the key that dismisses it; in batch as one UTF-8 line on standard error.

#include <ostream>

#include "base/file_error.h"
#include "base/message_host.h"

namespace base {

void ReportFileError(MessageHost& host, const FileError& error);
void ReportFileError(std::ostream& err, const FileError& error);

}  // namespace base
