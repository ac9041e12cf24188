#include "base/message_host.h"

#include <string>

#include "base/code_page.h"

namespace base {

void ReportMissing(MessageHost& host, std::string_view name) {
  // Hook names are ASCII, the same in every code page.
  Alert(host, text::Cp866View(std::string("Не определена процедура "_cp) + std::string(name)));
}

}  // namespace base
