/*
 * Lists one folder in a single pass and hands the result out entry by entry. First() splits the
 * pattern into folder and wildcard, collects the matching names, sorts them and returns the first
 * through Next(), which walks the stored list. Later changes on the disk therefore don't show
 * until First() runs again, and each First() discards the previous listing.
 */
#include "platform/file_search.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>

#include "base/code_page.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

bool SameLetter(char a, char b) {
  return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

// Recursive match of the whole name. A star tries every length from nothing to the full rest of
// the name: "*.C" on "A.B.C" fails at the first point and succeeds at the second.
bool Match(std::string_view name, std::string_view pattern) {
  if (pattern.empty()) return name.empty();
  if (pattern.front() == '*') {
    for (std::size_t skip = 0; skip <= name.size(); ++skip)
      if (Match(name.substr(skip), pattern.substr(1))) return true;
    return false;
  }
  if (name.empty()) return false;
  if (pattern.front() != '?' && !SameLetter(pattern.front(), name.front())) return false;
  return Match(name.substr(1), pattern.substr(1));
}

// The name as code page 866, or nothing when it has no exact form there. Long names are kept
// whole: a name cut to 8 characters would open nothing on this disk.
std::optional<std::string> Cp866Name(const fs::path& path) {
  const std::string utf8 = path.filename().string();
  std::string cp866 = text::Utf8ToCp866(utf8);
  if (text::Cp866ToUtf8(cp866) != utf8) return std::nullopt;
  return cp866;
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  if (Match(name, pattern)) return true;
  // With the point added, "README" also fits "*.".
  return name.find('.') == std::string_view::npos && Match(std::string(name) + ".", pattern);
}

DirectoryEntry FileSearch::First(bool directories, std::string_view patternCp866) {
  found_.clear();
  next_ = 0;
  std::string pattern = text::Cp866ToUtf8(patternCp866);
  std::replace(pattern.begin(), pattern.end(), '\\', '/');
  const std::size_t slash = pattern.rfind('/');
  const fs::path folder = slash == std::string::npos ? fs::path(".") : fs::path(pattern.substr(0, slash + 1));
  // Without a slash, npos + 1 wraps to 0 and the whole pattern is the wildcard.
  const std::string wanted = directories ? "*.*" : pattern.substr(slash + 1);

  std::error_code error;
  // The root has no parent to offer. canonical() sets the error before it is tested, so a folder
  // that can't be resolved gets no ".." either.
  if (directories && fs::canonical(folder, error) != fs::path("/") && !error)
    found_.push_back({"..", kDirectoryEntry});
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const bool isDirectory = it->is_directory(error);
    if (!isDirectory && !it->is_regular_file(error)) continue;
    if (isDirectory && !directories) continue;
    const auto name = Cp866Name(it->path());
    if (name && MatchesPattern(*name, wanted))
      found_.push_back({*name, isDirectory ? kDirectoryEntry : kOrdinaryFile});
  }
  // Directory iteration has no defined order.
  std::sort(found_.begin(), found_.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return Next();
}

DirectoryEntry FileSearch::Next() {
  // Past the end the position stays put, so further calls keep returning the empty entry.
  if (next_ >= found_.size()) return {};
  return found_[next_++];
}

}  // namespace platform
