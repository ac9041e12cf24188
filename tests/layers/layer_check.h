#pragma once
// Finds the includes that run from a lower layer up to a higher one. The layers are folder
// paths under src/ (and tests/), lowest first; a file belongs to the longest layer its path
// starts with, and files outside every layer are not checked.

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

struct UpwardInclude {
  std::string file;      // relative to the root, e.g. "src/ui/menu.cpp"
  int line = 0;          // 1-based
  std::string included;  // as written between the quotes
  std::string fromLayer;
  std::string toLayer;
};

// Scans root/src and root/tests; the files come in path order, their includes in line order.
std::vector<UpwardInclude> FindUpwardIncludes(const std::filesystem::path& root,
                                              const std::vector<std::string>& layers);

// "FILE:LINE: ..." in the program's language, UTF-8.
std::string Describe(const UpwardInclude& include);

}  // namespace layers
