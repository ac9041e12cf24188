/*
 * Holds back at most one message: a row-0 message stays pending until a flush prints it or the
 * next row-0 message overwrites it.
 */
#include "programs/console_host.h"

#include "base/code_page.h"

namespace programs {

void ConsoleHost::ShowMessage(int row, text::Cp866View cp866) {
  if (row != 0) Flush();
  pending_ = text::Cp866ToUtf8(cp866);
  if (row != 0) Flush();
}

void ConsoleHost::WriteLine(std::string_view line) {
  // The pending message came earlier, so it is printed first.
  Flush();
  out_ << text::Cp866ToUtf8(line) << '\n';
}

void ConsoleHost::Flush() {
  if (pending_) out_ << *pending_ << '\n';
  pending_.reset();
}

}  // namespace programs
