// The combinations reader on arbitrary bytes. A failed read must leave the combinations as they
// were; combinations that were read must write a text that reads back to the very same
// combinations, factor for factor, and writes the same bytes again.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "frame/model/combination_file.h"

namespace {

bool Read(const std::string& text, std::vector<frame::Combination>& combinations) {
  std::istringstream in(text);
  base::FileError error;
  return frame::ReadCombinations(in, "fuzz.CMB", combinations, error);
}

bool Same(const std::vector<frame::Combination>& a, const std::vector<frame::Combination>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].name != b[i].name || a[i].terms.size() != b[i].terms.size()) return false;
    for (std::size_t t = 0; t < a[i].terms.size(); ++t)
      if (a[i].terms[t].factor != b[i].terms[t].factor || a[i].terms[t].loadCase != b[i].terms[t].loadCase)
        return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<frame::Combination> before = {{"KEPT", {{1.5, 2}}}};
  std::vector<frame::Combination> read = before;
  if (!Read(text, read)) {
    if (!Same(read, before)) std::abort();
    return 0;
  }
  const std::string first = frame::CombinationsText(read);
  std::vector<frame::Combination> again;
  if (!Read(first, again) || !Same(read, again) || frame::CombinationsText(again) != first) std::abort();
  return 0;
}
