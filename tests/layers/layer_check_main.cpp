// layer_check ROOT LAYER...: prints every include that runs up the layers, lowest layer first,
// and fails if there is one.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "base/exit_status.h"
#include "layer_check.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "Вызов: layer_check КОРЕНЬ СЛОЙ...\n");
    return base::exit_status::kFileOrUsage;
  }
  try {
    const std::vector<layers::UpwardInclude> found = 
        layers::FindUpwardIncludes(argv[1], std::vector<std::string>(argv + 2, argv + argc));
    for (const layers::UpwardInclude& include : found) std::printf("%s\n", layers::Describe(include).c_str());
    return found.empty() ? base::exit_status::kDone : base::exit_status::kRefused;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "layer_check: %s\n", error.what());
    return base::exit_status::kFileOrUsage;
  }
}
