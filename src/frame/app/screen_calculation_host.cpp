/*
 * Converts the calculation's line from code page 866 to UTF-8 and flushes it at once.
 */
#include "frame/app/screen_calculation_host.h"

#include "base/code_page.h"

namespace frame {

void ScreenCalculationHost::WriteLine(std::string_view text) { lines_ << text::Cp866ToUtf8(text) << std::endl; }

}  // namespace frame
