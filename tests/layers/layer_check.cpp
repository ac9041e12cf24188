/*
 * Walks the source trees, reads the quoted includes of each C++ file and reports those whose
 * target lies in a higher layer. The path of a file gives its layer, an include is resolved to an
 * existing file, and the path of that file gives the second layer. A layer is handled as its index
 * in the caller's list, so the order of that list is the whole rule.
 */
#include "layer_check.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>

namespace layers {
namespace {

namespace fs = std::filesystem;

// Serves both the scan and the classification of paths, so a folder added here is searched and its
// files get layers.
const char* const kTrees[] = {"src", "tests"};

// The index of the longest layer that `path` (relative to src/ or tests/) lies in.
std::optional<size_t> LayerOf(const fs::path& path, const std::vector<std::string>& layers) {
  const std::string text = path.generic_string();
  std::optional<size_t> found;
  for (size_t i = 0; i < layers.size(); ++i) {
    const std::string& layer = layers[i];
    // The size test must come first, so that text[layer.size()] is a character of the path. The
    // slash keeps layer "mid" from claiming "middle/a.h".
    const bool inside = text.size() > layer.size() && text.compare(0, layer.size(), layer) == 0 &&
                        text[layer.size()] == '/';
    if (inside && (!found || layer.size() > layers[*found].size())) found = i;
  }
  return found;
}

// The layer of a file given relative to the root, if it lies in src/ or tests/.
std::optional<size_t> LayerOfFile(const fs::path& relative, const std::vector<std::string>& layers) {
  auto part = relative.begin();
  if (part == relative.end()) return std::nullopt;
  const fs::path tree = *part;
  if (std::find(std::begin(kTrees), std::end(kTrees), tree.string()) == std::end(kTrees)) return std::nullopt;
  return LayerOf(relative.lexically_relative(tree), layers);
}

// Where the compiler finds a quoted include: beside the file, under src/, or in a test
// folder put on the include path.
std::optional<fs::path> Resolve(const fs::path& root, const fs::path& file, const std::string& included,
                                const std::vector<std::string>& layers) {
  // The first existing file wins, so a header beside the including file hides one of the same name
  // under src/.
  std::vector<fs::path> candidates = {file.parent_path() / included, root / "src" / included};
  for (const std::string& layer : layers) candidates.push_back(root / "tests" / layer / included);
  for (const fs::path& candidate : candidates) {
    // Normalising folds "tests/low/../high/fixture.h" into "tests/high/fixture.h"; unfolded, the
    // target would count as layer low and the include would go unreported.
    if (fs::is_regular_file(candidate)) return candidate.lexically_normal().lexically_relative(root);
  }
  return std::nullopt;
}

bool IsSource(const fs::path& path) {
  const std::string extension = path.extension().string();
  return extension == ".h" || extension == ".cpp";
}

void ScanFile(const fs::path& root, const fs::path& file, const std::vector<std::string>& layers,
              std::vector<UpwardInclude>& found) {
  const fs::path relative = file.lexically_relative(root);
  const std::optional<size_t> from = LayerOfFile(relative, layers);
  if (!from) return;
  // Anchored at the start of the line, so an include behind // does not match, nor does one in
  // angle brackets.
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::ifstream in(file);
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    std::smatch match;
    if (!std::regex_search(text, match, kInclude)) continue;
    const std::string included = match[1];
    const std::optional<fs::path> target = Resolve(root, file, included, layers);
    // A header found in none of these places, such as a quoted library header, has no layer to
    // compare.
    if (!target) continue;
    const std::optional<size_t> to = LayerOfFile(*target, layers);
    if (to && *to > *from) {
      found.push_back({relative.generic_string(), line, included, layers[*from], layers[*to]});
    }
  }
}

}  // namespace

std::vector<UpwardInclude> FindUpwardIncludes(const fs::path& root, const std::vector<std::string>& layers) {
  std::vector<fs::path> files;
  for (const char* tree : kTrees) {
    // The recursive iterator throws on a folder that does not exist; a root may have just one of
    // the trees.
    if (!fs::is_directory(root / tree)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / tree)) {
      if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    }
  }
  // Directory iteration has no specified order; sorting makes the report repeatable.
  std::sort(files.begin(), files.end());
  std::vector<UpwardInclude> found;
  for (const fs::path& file : files) ScanFile(root, file, layers, found);
  return found;
}

std::string Describe(const UpwardInclude& include) {
  return include.file + ":" + std::to_string(include.line) + ": слой " + include.fromLayer + " включает " +
         include.included + " из слоя выше него, " + include.toLayer;
}

}  // namespace layers
