/*
 * Cuts a path into a short name and extension by searching its bytes; the disk is never touched.
 * The command-line form first trims the parameter, then runs it through the same split and turns
 * the "." that marks a missing extension into an empty string.
 */
#include "platform/file_name.h"

namespace platform {
namespace {

constexpr std::size_t kNameLength = 8;
constexpr std::size_t kExtensionLength = 4;
constexpr std::size_t kParameterLength = 79;
constexpr std::string_view kSeparators = "\\/:";

}  // namespace

SplitName SplitFileName(std::string_view path) {
  const std::size_t separator = path.find_last_of(kSeparators);
  const std::size_t base = separator == std::string_view::npos ? 0 : separator + 1;
  // A point in a directory name is not the start of the extension.
  const std::size_t point = path.rfind('.');
  // In "OLD.DIR\MODEL" the last point is at 3 but the base is 8, so the name runs to the end of
  // the path.
  const bool hasPoint = point != std::string_view::npos && point >= base;
  const std::string_view name = path.substr(base, (hasPoint ? point : path.size()) - base);
  SplitName split;
  split.name = std::string(name.substr(0, kNameLength));
  split.extension = hasPoint ? std::string(path.substr(point, kExtensionLength)) : ".";
  return split;
}

CommandLineModel ModelNameFromCommandLine(const std::vector<std::string>& parameters) {
  CommandLineModel model;
  model.parameterCount = static_cast<int>(parameters.size());
  if (parameters.empty()) return model;
  const SplitName split =
      SplitFileName(std::string_view(parameters.front()).substr(0, kParameterLength));
  model.name = split.name;
  // The parameter "CAR" leaves the extension empty, while "CAR." also splits to "." and so counts
  // as having none.
  if (split.extension != ".") model.extension = split.extension;
  return model;
}

}  // namespace platform
