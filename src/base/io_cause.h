#pragma once
// Why an input/output call failed, in the user's words: the Russian cause of an errno value,
// shared by every message that reports a failed file.

#include <string>

namespace base {

// The cause of errno value code in UTF-8, e.g. "диск полон"; an unlisted code is named by its number.
std::string IoCause(int code);

}  // namespace base
