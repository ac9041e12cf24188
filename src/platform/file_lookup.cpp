/*
 * Finds files whose names may differ from the wanted ones in letter case, and turns paths written
 * with drives and backslashes into local ones. A lookup tries the path as given, then walks it
 * part by part, matching each name in the folder found so far. Names are compared by folding both
 * to capitals.
 */
#include "platform/file_lookup.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "base/code_page.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Lower-case Latin and Cyrillic letters to capitals; other characters as they are.
std::u32string Folded(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = text::DecodeUtf8(utf8, i);
    // The small letters from U+0450 lie 0x50 above their capitals, not 0x20 like the rest: U+0451
    // becomes U+0401.
    if (c >= U'a' && c <= U'z') c -= 0x20;
    else if (c >= 0x0430 && c <= 0x044F) c -= 0x20;
    else if (c >= 0x0450 && c <= 0x045F) c -= 0x50;
    out.push_back(c);
  }
  return out;
}

std::optional<fs::path> MatchInFolder(const fs::path& folder, const std::string& name) {
  std::error_code error;
  const fs::path exact = folder / name;
  // symlink_status looks at the link itself, so a link whose target is gone still counts as an
  // exact match.
  if (fs::exists(fs::symlink_status(exact, error))) return exact;
  std::vector<fs::path> matches;
  // An empty folder is listed as the current directory, but matches are joined to the empty path,
  // so the result gets no leading dot.
  const fs::path where = folder.empty() ? fs::path(".") : folder;
  for (fs::directory_iterator it(where, error), end; !error && it != end; it.increment(error))
    if (SameNameIgnoringCase(it->path().filename().string(), name)) matches.push_back(folder / it->path().filename());
  if (matches.empty()) return std::nullopt;
  // Directory order is unspecified, so the smallest path is taken to make the choice repeatable
  // when several names match.
  return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) { return Folded(a) == Folded(b); }

std::optional<fs::path> FindIgnoringCase(const fs::path& path) {
  std::error_code error;
  if (path.empty()) return std::nullopt;
  if (fs::exists(path, error)) return path;
  fs::path found = path.root_path();
  for (const fs::path& part : path.relative_path()) {
    const std::string name = part.string();
    // These parts are not names to search for in a listing; they are appended as they stand.
    if (name.empty() || name == "." || name == "..") {
      found /= part;
      continue;
    }
    const std::optional<fs::path> next = MatchInFolder(found, name);
    if (!next) return std::nullopt;
    found = *next;
  }
  return found;
}

fs::path PathFromForeignText(std::string_view utf8) {
  std::string text(utf8);
  const bool drive = text.size() >= 2 && text[1] == ':' &&
                     ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
  const bool foreign = drive || text.find('\\') != std::string::npos;
  if (drive) text.erase(0, 2);
  std::replace(text.begin(), text.end(), '\\', '/');
  // The drive's root stands for the directory the program started in.
  if (foreign) text.erase(0, text.find_first_not_of('/') == std::string::npos ? text.size() : text.find_first_not_of('/'));
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text.empty() ? fs::path(".") : fs::path(text);
}

}  // namespace platform
